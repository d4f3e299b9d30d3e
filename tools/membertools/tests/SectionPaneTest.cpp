// Editing a section in the section tool of its type: the pick dialog's
// title, the tool's result, and a missing tool; the pane's preview and
// report of a section.
#include <QImage>

#include <cmath>

#include "AppPath.h"
#include "Graph.h"
#include "Layer.h"
#include "MemberToolsTestSupport.h"
#include "QtRenderDevice.h"
#include "ReportView.h"
#include "SecC.h"
#include "SecZ.h"
#include "SectionPane.h"
#include "ViewPreview.h"

using namespace mttest;

class SectionEditing : public ProjectTest {};

TEST_F(SectionEditing, TheToolOfTheSectionsTypeEditsIt)
{
    CHostView page;
    struct SCase {
        std::unique_ptr<CSecBase> sec;
        bool isNew;
        const char* title;
        const char* desc; // afterwards
    };
    SCase cases[] = {{std::make_unique<CSecC>(), false, "编辑槽形", "C-200*70*20*3"},
                     {std::make_unique<CSecC>(), true, "添加槽形", "C-200*70*20*3"},
                     {std::make_unique<CSecZ>(), false, "编辑Z形", nullptr}};
    for (SCase& c : cases) {
        SCOPED_TRACE(c.title);
        const CString before = c.sec->GetDesc();
        std::string title;
        WhenShown([&](QWidget* dlg) { title = dlg->windowTitle().toStdString(); });
        EXPECT_TRUE(EditSectionInTool(&page, *c.sec, c.isNew));
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(c.sec->GetDesc(), c.desc ? CString(c.desc) : before);
    }
    EXPECT_TRUE(m_Said.Texts().empty());
}

TEST_F(SectionEditing, WithoutTheToolANewSectionIsTold)
{
    // A program folder whose tool folder holds no section tools.
    SetExeDir(m_Dir.c_str());
    CHostView page;
    CSecC sec;
    EXPECT_FALSE(EditSectionInTool(&page, sec, false));
    EXPECT_TRUE(m_Said.Texts().empty());
    EXPECT_FALSE(EditSectionInTool(&page, sec, true));
    EXPECT_EQ(m_Said.Joined(), CString("对应的项目没有安装！"));
}

TEST_F(SectionEditing, PaneShowsTheSectionAndItsReport)
{
    CHostView page;
    CSectionPane pane;
    pane.Create(&page, 22061, 22062);
    pane.Layout(1000, 700);
    EXPECT_EQ(pane.Preview()->geometry(), QRect(450, 10, 540, 350));
    EXPECT_EQ(pane.Report()->geometry(), QRect(450, 370, 540, 320));
    CSecC sec;
    pane.Show(&sec, true);
    EXPECT_TRUE(pane.Preview()->GetGraph());
    const std::string report = pane.Report()->GetDocument().PlainText();
    EXPECT_NE(report.find(sec.GetDesc().str()), std::string::npos) << report;
}

namespace {

// Draws only the texts that read as the one asked for, as the preview draws
// them.
class COneTextDevice : public CQtRenderDevice {
public:
    COneTextDevice(QImage* target, std::string text) : CQtRenderDevice(target), m_Text(std::move(text)) {}
    void LineTo(int32_t x, int32_t y) override { MoveTo(x, y); }
    void Arc(int32_t, int32_t, int32_t, double, double) override {}
    void Ellipse(int32_t, int32_t, int32_t, int32_t, bool, uint32_t) override {}
    void FillOutlines(const std::vector<SRenderOutline>&, uint32_t) override {}
    void TextOut(int32_t x, int32_t y, const std::string& utf8, const SRenderFont& font, int32_t align) override
    {
        if (utf8 == m_Text) {
            ++drawn;
            CQtRenderDevice::TextOut(x, y, utf8, font, align);
        }
    }
    int drawn = 0;

private:
    std::string m_Text;
};

std::vector<QPoint> Lit(const QImage& image)
{
    std::vector<QPoint> lit;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 0)
                lit.push_back(QPoint(x, y));
    return lit;
}

// The preview's drawing as it stands, with only the layers named on, into
// an image of the preview's size (its pixels of ink).
template <class Device, class... Args>
std::vector<QPoint> InkOf(CViewPreview* preview, const std::vector<CString>& layers, Args&&... args)
{
    CGraph* graph = preview->GetGraph().get();
    std::vector<std::pair<CLayer*, int>> was;
    for (const char* name : {"Sec", "Dim"})
        if (CLayer* l = graph->GetLayerByName(name)) {
            was.emplace_back(l, l->GetIsOn());
            l->SetIsOn(std::find(layers.begin(), layers.end(), CString(name)) != layers.end() ? 1 : 0);
        }
    QImage image(preview->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    Device dev(&image, std::forward<Args>(args)...);
    if (dev.Begin()) {
        dev.SetBkMode(false);
        preview->Renderer().SetDC(nullptr);
        preview->Renderer().Out(&dev);
        preview->Renderer().SetDC(nullptr);
        dev.End();
    }
    for (auto& [l, on] : was)
        l->SetIsOn(on);
    return Lit(image);
}

} // namespace

// A small preview (a short page, as on a screen at 150 %) keeps its texts at
// their least height while the section shrinks: the Z's lip "20", too long
// for its 20 mm there, hung from its dimension line onto the lip; the C's
// stood between its line and the lip, in 0.12H of room.
TEST_F(SectionEditing, LipTextKeepsClearOfTheOutlineInASmallPreview)
{
    CHostView page;
    CSectionPane pane;
    pane.Create(&page, 22061, 22062);
    pane.Layout(1000, 700);
    struct SCase {
        const char* name;
        bool z;
        double h, b, t; // 0: the type's default section
        QSize preview;
    };
    const SCase cases[] = {
        {"Z180x70x20x3 (the default) 300x60", true, 0, 0, 0, {300, 60}},
        {"Z180x70x20x3 (the default) 600x80", true, 0, 0, 0, {600, 80}},
        {"Z180x70x20x3 (the default) 1000x90", true, 0, 0, 0, {1000, 90}},
        {"C100x50x20x2.5 400x90", false, 100, 50, 2.5, {400, 90}},
        {"C120x50x20x2.5 700x100", false, 120, 50, 2.5, {700, 100}},
        {"C200x70x20x2 (the default) 600x300", false, 0, 0, 0, {600, 300}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CSecBase> sec;
        if (c.z)
            sec = std::make_unique<CSecZ>();
        else
            sec = std::make_unique<CSecC>();
        if (c.h > 0) {
            sec->Set(SEC_H, c.h);
            sec->Set(SEC_B1, c.b);
            sec->Set(SEC_B2, c.b);
            for (int id : {SEC_T, SEC_TW, SEC_TF1, SEC_TF2})
                sec->Set(id, c.t);
        }
        pane.Show(sec.get(), true);
        CViewPreview* preview = pane.Preview();
        preview->resize(c.preview);
        preview->RenderBuffer();
        const std::vector<QPoint> outline = InkOf<CQtRenderDevice>(preview, {"Sec"});
        const std::vector<QPoint> text = InkOf<COneTextDevice>(preview, {"Dim"}, std::string("20"));
        ASSERT_FALSE(outline.empty());
        ASSERT_FALSE(text.empty()) << "the lip's dimension is drawn";
        double nearest = HUGE_VAL;
        for (const QPoint& p : text)
            for (const QPoint& q : outline)
                nearest = std::min(nearest, std::hypot(p.x() - q.x(), p.y() - q.y()));
        // A pixel of black between them at least.
        EXPECT_GE(nearest, 2.0);
    }
}
