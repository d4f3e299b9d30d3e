// The joint drawing framework: layers and blocks of a joint drawing, the
// drawing run over the views with the layout of views and details, and the
// picture of the calculation book.
#include <memory>
#include <typeinfo>

#include "GBlock.h"
#include "GEnv.h"
#include "GMani.h"
#include "Graph.h"
#include "Illustrator.h"
#include "Layer.h"
#include "Link.h"
#include "Output.h"

namespace {

// Colours as COLORREF (red in the lowest byte) for a black background.
struct SLinkLayer {
    const char* name;
    uint32_t colour;
};
const SLinkLayer kLinkLayers[] = {
    {"ReinForce", 0xFF00FF}, {"Hoop", 0xFF0000},   {"Pin", 0xFFFF00},  {"Axis", 0x0000FF},
    {"Beam", 0xFFFFFF},      {"Column", 0xFFFFFF}, {"Dim", 0x00FFFF},  {"Text", 0xFFFF00},
    {"Pannel", 0xFFFFFF},    {"Bolt", 0xFFFFFF},   {"Weld", 0x00FF00}, {"Brace", 0xFFFFFF},
};
const char* const kLinkBlocks[] = {"Left", "Below", "Front", "LEle1", "LEle2", "LEle3", "LEle4"};

// The embedded and encased column bases are drawn at proportion 24.
bool IsEncasedBase(const CString& key)
{
    for (const char* k :
         {"Link.Base.C.RP", "Link.Base.C.RE", "Link.Base.X.RP", "Link.Base.X.RE", "Link.Base.H.RP", "Link.Base.H.RE"})
        if (key == CString(k))
            return true;
    return false;
}

CRt2D BlockRect(const CGraph& graph, const char* name)
{
    const CGBlock* b = graph.GetBlockByName(name);
    return b ? b->GetRt2D() : CRt2D();
}

} // namespace

void CLinkBase::BuildLayerTable(const CPtr<CGraph>& graph, int /*view*/, bool whiteBack)
{
    CGEnv::Inst().SetBkColor(whiteBack ? 0xFFFFFFu : 0u);
    for (const SLinkLayer& l : kLinkLayers)
        graph->AddLayer(CLayer(l.name, whiteBack ? 0u : l.colour, 0, 0.15));
    graph->SetDrawProp(10.0);
    for (const char* name : kLinkBlocks)
        graph->GetMani()->Add(CGBlock(name, 0.0, 0.0, 0.0, 1.0, 1.0));
}

CReal CLinkBase::TextUnit(const CGraph& graph)
{
    return graph.GetDrawProp() * graph.GetMinTextProp();
}

void CLinkBase::GetViews(bool& left, bool& front, bool& below, bool& extra) const
{
    left = true;
    front = below = extra = false;
}

void LinkWeakAxisViews(bool& left, bool& front, bool& below, bool& extra)
{
    left = true;
    front = false;
    below = true;
    extra = true;
}

std::unique_ptr<CLinkBase> CLinkBase::UndesignedCopy() const
{
    // The kind's own copy: new members, plates and sections (none shared
    // with the joint).
    std::unique_ptr<CObj> made;
    s_bMakingCopy = true;
    try {
        made.reset(Clone());
    } catch (...) {
        s_bMakingCopy = false;
        throw;
    }
    s_bMakingCopy = false;
    auto* copy = dynamic_cast<CLinkBase*>(made.get());
    if (!copy || typeid(*copy) != typeid(*this))
        return nullptr;
    made.release();
    return std::unique_ptr<CLinkBase>(copy);
}

std::unique_ptr<CLinkBase> CLinkBase::DrawingCopy()
{
    // A drawing costs a construction and a layout, not a design. A class
    // that gives its base's copy would draw as its base: it draws itself.
    std::unique_ptr<CLinkBase> out = UndesignedCopy();
    if (!out)
        return nullptr;
    out->m_bDrawingCopy = true;
    // The assignment takes the record; the copy is laid out from it, so the
    // drawing shows the geometry the check reads (a joint read and not yet
    // laid out, or one whose record a page has just changed, draws as it
    // will be checked). Refused input is drawn as it stands.
    if (out->InputRefusal().IsEmpty())
        out->Generate();
    return out;
}

void CLinkBase::GenGraph(const CPtr<CGraph>& graph, int mode, int view)
{
    // Drawing is looking: the views cut and lay the members and plates for
    // the drawing alone (a member ends at a break line, a column at the
    // joint), so they are drawn on a copy and the joint keeps every byte.
    if (!m_bDrawingCopy) {
        if (std::unique_ptr<CLinkBase> copy = DrawingCopy()) {
            copy->GenGraph(graph, mode, view);
            return;
        }
    }
    if (IsEncasedBase(GetType()))
        graph->SetDrawProp(24.0);
    const CReal u = TextUnit(*graph);
    bool left = false, front = false, below = false, extra = false;
    GetViews(left, front, below, extra);
    CGMani& mani = *graph->GetMani();
    auto drawView = [&](const char* block, int id) {
        mani.SetCurBlock(CString(block));
        DrawColumn(graph, mode, id);
        DrawBeam(graph, mode, id);
        DrawMain(graph, mode, id);
        DrawText(graph, mode, id);
    };
    if (left && (view == 1 || view == 3))
        drawView("Left", 1);
    if (front && (view == 2 || view == 3))
        drawView("Front", 2);
    if (below && (view == 0 || view == 3))
        drawView("Below", 0);
    if (extra && view == 3)
        DrawExtra(graph);
    mani.ResetCurBlock();

    // Layout: every rectangle is taken before anything moves.
    const CRt2D rl = BlockRect(*graph, "Left"), rf = BlockRect(*graph, "Front"), rb = BlockRect(*graph, "Below");
    CRt2D re[4];
    const char* const details[4] = {"LEle1", "LEle2", "LEle3", "LEle4"};
    for (int i = 0; i < 4; ++i)
        re[i] = BlockRect(*graph, details[i]);
    const CReal g = CReal(15.0) * u;
    auto move = [&](const char* name, const CReal& dx, const CReal& dy) {
        if (CGBlock* b = graph->GetBlockByName(name))
            b->MoveXY(dx, dy);
    };
    const CReal dy = CReal(0.0) - (rb.top - rl.bottom + g);
    move("Below", 0.0, dy);
    move("Front", rl.right - rf.left + g, 0.0);
    CReal c1 = rb.right, s1 = 0.0, c2 = rb.right, s2 = 0.0;
    int n = rf.bottom != 0.0 ? -4 : 0;
    auto toRow1 = [&](int i) {
        s1 = s1 + (c1 - re[i].left + g);
        move(details[i], s1, dy);
        c1 = re[i].right;
        ++n;
    };
    for (int i = 0; i < 2; ++i)
        if (re[i].left != 0.0)
            toRow1(i);
    for (int i = 2; i < 4; ++i) {
        if (re[i].left == 0.0)
            continue;
        if (n > 1) {
            s2 = s2 + (c2 - re[i].left + g);
            move(details[i], s2, 0.0);
            c2 = re[i].right;
        } else {
            toRow1(i);
        }
    }
}

void CLinkBase::MakeBitmap(int mode, int view)
{
    CPtr<CGraph> graph(new CGraph);
    BuildLayerTable(graph, view, true);
    GenGraph(graph, mode, view);
    CIllustrator ill(graph, GetDrawRect());
    std::unique_ptr<CDib> dib(ill.GetBitmapHandle());
    m_Pictures.clear();
    if (dib)
        m_Pictures.push_back(std::move(dib));
}

void CLinkBase::InsertPicture() const
{
    if (m_pOutput && !m_Pictures.empty())
        m_pOutput->InsertPic(*m_Pictures.front());
}
