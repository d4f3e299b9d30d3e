// The pages of the main bars and stirrups, the studs (one direction or two)
// and the base plate with its shear key.
#include "BarStudPages.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "ElementFields.h"
#include "LibData.h"
#include "LibPick.h"
#include "LinkBaseRE.h"
#include "LinkBaseRP.h"
#include "LinkColumn.h"
#include "LinkSheet.h"
#include "MessageSink.h"
#include "PinNail.h"
#include "SBLibs.h"
#include "SBan.h"
#include "SectionPick.h"
#include "ConcreteBaseParts.h"
#include "WndBase.h"
#include "WndData.h"

namespace {

// Edits the reinforcement, the studs and the base plate with its shear key of a bound column base
// through rows of getter and setter lambdas. Bind finds the parts in the joint and keeps plain
// pointers to them, Refresh shows their values and results, and CheckMore tests rules that span
// several rows. Values go straight into the joint's parts, so a page holds no second copy of them.
// Library picks preset the tool's current entry from the part, take the chosen one back and then
// run OnEditChange. Bind has to come before the other calls can do useful work; until then the
// pointers are null and the rows read 0.
constexpr int32_t kStatic = -1;

// One family of schemes of the reinforcement library: its set of
// libraries in the tool's data and how a library and a scheme are made
// current and read back.
template <class Set, class Lib, class Entry>
struct SSchemeFamily {
    // Written to the library's own kind before the tool opens, so that main bars and stirrups can
    // share one tool.
    int32_t kind;
    // A member pointer, resolved as libs->*set when the pick runs. The tables therefore hold no
    // address of library data and can be constants.
    Set CSBLibs::*set;
    void (Set::*setCurLib)(int64_t);
    CPtr<Lib> (Set::*curLib)() const;
    void (Lib::*setCurEntry)(int64_t);
    // Null when no scheme is current. SchemePick then hands nothing to the element.
    CPtr<Entry> (Lib::*curEntry)() const;
};

const SSchemeFamily<CSBColsLib, CSBCols, CSBCol> kMainBarSchemes = {
    CSBLibs::KIND_COLUMN,      &CSBLibs::colsLib,     &CSBColsLib::SetCurSBCols,
    &CSBColsLib::GetCurSBCols, &CSBCols::SetCurSBCol, &CSBCols::GetCurSBCol};
const SSchemeFamily<CSBHorsLib, CSBHors, CSBHor> kStirrupSchemes = {
    CSBLibs::KIND_STIRRUP,     &CSBLibs::horsLib,     &CSBHorsLib::SetCurSBHors,
    &CSBHorsLib::GetCurSBHors, &CSBHors::SetCurSBHor, &CSBHors::GetCurSBHor};

// The family alone gives the pick's types.
template <class T>
struct TNoDeduce {
    using type = T;
};

// The pick of a scheme of the family, opened on the element's library and
// scheme (held and current); OK hands the library's current scheme to take.
template <class Set, class Lib, class Entry>
SLibPick SchemePick(const SSchemeFamily<Set, Lib, Entry>& family, const char* title,
                    typename TNoDeduce<std::function<CPtr<Lib>()>>::type held,
                    typename TNoDeduce<std::function<CPtr<Entry>()>>::type current,
                    typename TNoDeduce<std::function<void(const CPtr<Lib>&, const CPtr<Entry>&)>>::type take,
                    std::function<void()> after)
{
    // Fetched once, when the pick is built, and kept by both lambdas. It can be null: the preset
    // then returns at once, and the take step ends with empty pointers and calls nothing.
    CSBLibs* libs = GetLibData<CSBLibs>(QD_TOOL_SBLIBS);
    SLibPick pick;
    pick.tool = kToolBars;
    pick.title = title;
    // The family is copied into the lambda, and held and current are called when the preset runs,
    // not when it is built. The tool thus opens on what the element holds at that time.
    pick.preset = [libs, family, held, current] {
        const CPtr<Lib> lib = held();
        if (!libs || !lib)
            return;
        // The order counts: the kind, then the library, then the scheme. The scheme is set on
        // whichever library the set reports as current, so the library has to be chosen before it.
        libs->kind = family.kind;
        Set& set = libs->*family.set;
        (set.*family.setCurLib)(lib->GetID());
        // An element with a library but no scheme still gets its library made current; the
        // library's own current scheme is then left alone. The same holds when the set reports no
        // current library after the call.
        const CPtr<Entry> entry = current();
        if (const CPtr<Lib> cur = (set.*family.curLib)(); cur && entry)
            ((*cur).*family.setCurEntry)(entry->GetID());
    };
    pick.take = [libs, family, take] {
        // A chain of three steps, each giving an empty pointer if the one before it failed. The
        // caller's take function runs only with a scheme in hand, and a scheme needs a library, so
        // it may dereference both arguments without a test.
        const CPtr<Lib> lib = libs ? ((libs->*family.set).*family.curLib)() : CPtr<Lib>();
        const CPtr<Entry> entry = lib ? ((*lib).*family.curEntry)() : CPtr<Entry>();
        if (entry)
            take(lib, entry);
    };
    pick.after = std::move(after);
    return pick;
}

CString NameOf(const CPtr<CSBans>& lib)
{
    return lib ? lib->GetName() : CString();
}

} // namespace

// ---------------------------------------------------------------------------
// CPgSBar

CPgSBar::CPgSBar()
    : CPgElement("钢筋参数",
                 {IntField([this] { return m_pBars ? static_cast<double>(m_pBars->GetXNum()) : 0.0; },
                           [this](double v) {
                               // The rows are built before Bind supplies a group, so the lambdas
                               // look at m_pBars when they are called and ignore a write while it
                               // is null.
                               if (m_pBars)
                                   m_pBars->SetXNum(static_cast<int32_t>(v));
                           },
                           EditCtrl(IDC_XNUM, "中部主筋数量(根)：X向", 3, 0)),
                  StoredLengthField([this] { return SecondRow(0); }, [this](double v) { SetSecondRow(0, v); },
                                    EditCtrl(IDC_XVALUE, "", 4, 1)),
                  IntField([this] { return m_pBars ? static_cast<double>(m_pBars->GetYNum()) : 0.0; },
                           [this](double v) {
                               if (m_pBars)
                                   m_pBars->SetYNum(static_cast<int32_t>(v));
                           },
                           EditCtrl(IDC_YNUM, "Y向", 3, 2)),
                  StoredLengthField([this] { return SecondRow(1); }, [this](double v) { SetSecondRow(1, v); },
                                    EditCtrl(IDC_YVALUE, "Y向", 4, 2))},
                 {GroupTitle(kStatic, "柱主筋钢筋", 0, 0, 5), CtrlAt(kStatic, ECtrl::Label, "柱主筋库选用", 1, 0),
                  CtrlAt(IDC_COLS_LIB, ECtrl::Label, "", 1, 1, 3), CtrlAt(kStatic, ECtrl::Label, "主筋方案选用", 2, 0),
                  CtrlAt(IDC_COL, ECtrl::Label, "", 2, 1, 3), CtrlAt(IDC_PICK_COL, ECtrl::Button, "...", 2, 4),
                  CtrlAt(IDC_XVALUE_LABEL, ECtrl::Label, kCoverLabel, 4, 0), GroupTitle(kStatic, "柱箍筋", 5, 0, 5),
                  CtrlAt(kStatic, ECtrl::Label, "柱箍筋库选用", 6, 0), CtrlAt(IDC_HORS_LIB, ECtrl::Label, "", 6, 1, 3),
                  CtrlAt(kStatic, ECtrl::Label, "箍筋方案选用", 7, 0), CtrlAt(IDC_HOR, ECtrl::Label, "", 7, 1, 3),
                  CtrlAt(IDC_PICK_HOR, ECtrl::Button, "...", 7, 4),
                  CtrlAt(kStatic, ECtrl::Label, "钢筋群验算结果输出", 8, 0, 2)},
                 true)
{
    SetGridTop(280);
    SetJointView(3);
    // Gives the page a kind and a set of rules before any joint is bound. Bind replaces them
    // according to the joint's type.
    SetBaseKind(KIND_EMBEDDED);
}

// Any value other than KIND_ENCASED counts as KIND_EMBEDDED. The kind settles what the second row
// of each direction means, a cover or a row distance, and SecondRow, SetSecondRow and Refresh all
// follow it. The rules are changed in the same call so that a cover is never tested as a distance.
void CPgSBar::SetBaseKind(int32_t kind)
{
    m_nKind = kind == KIND_ENCASED ? KIND_ENCASED : KIND_EMBEDDED;
    using B = CBarGroup;
    // The group states its rules by its own field numbers. ForFields ties them to this page's
    // controls, and the four ties are the same for both kinds because the controls are shared.
    SetRules(B::InputRulesOf(m_nKind == KIND_ENCASED ? B::INPUT_COVER : B::INPUT_ROW_DISTANCE)
                 .ForFields({{B::IN_X_COUNT, IDC_XNUM},
                             {B::IN_X_VALUE, IDC_XVALUE},
                             {B::IN_Y_COUNT, IDC_YNUM},
                             {B::IN_Y_VALUE, IDC_YVALUE}}));
}

// The bars and stirrups stay the joint's property, and the page must not be used once the joint is
// gone. A joint of neither type leaves the earlier pointers and kind as they were.
void CPgSBar::Bind(CLinkBase& joint)
{
    if (auto* re = dynamic_cast<CLinkBaseRE*>(&joint)) {
        m_pBars = &re->MainBars();
        m_pHoops = &re->Stirrups();
        SetBaseKind(KIND_EMBEDDED);
    } else if (auto* rp = dynamic_cast<CLinkBaseRP*>(&joint)) {
        m_pBars = &rp->MainBars();
        m_pHoops = &rp->Stirrups();
        SetBaseKind(KIND_ENCASED);
    }
}

void CPgSBar::InitResultKeys()
{
    // The result rows to show are named by the keys of the parts. An unbound page sets an empty
    // list, which also drops keys set earlier.
    std::vector<int32_t> keys;
    if (m_pBars)
        keys.push_back(m_pBars->GetRowKey());
    if (m_pHoops)
        keys.push_back(m_pHoops->GetRowKey());
    SetResultKeys(keys);
}

bool CPgSBar::OnInitDialog()
{
    CPgElement::OnInitDialog();
    MakeCommandButton(this, "按选定主筋设计", IDC_DESIGN_COL);
    SetButtonRow({IDC_DESIGN_COL, IDC_DESIGN, IDC_CHECK});
    return true;
}

void CPgSBar::Refresh()
{
    FillResults();
    if (!m_pBars || !m_pHoops)
        return;
    ShowFields();
    // One control serves both kinds, so its caption is written again at each refresh. The
    // constructor lays it out with the cover caption, which does not suit the embedded kind.
    CWndData(this).SetString(IDC_XVALUE_LABEL, m_nKind == KIND_ENCASED ? kCoverLabel : kDistanceLabel);
    ShowSchemes();
}

void CPgSBar::ApplyToEles()
{
    // The counts, the covers and the outer rows' distances are the group's
    // own: their rows wrote them.
}

// Direction 0 is X and anything else is Y. An encased base gives the cover held as a CReal, an
// embedded one the distance of the outer row; without a group the result is 0.
double CPgSBar::SecondRow(int32_t dir) const
{
    if (!m_pBars)
        return 0.0;
    if (m_nKind == KIND_ENCASED)
        return (dir == 0 ? m_pBars->GetCx() : m_pBars->GetCy()).toD();
    return dir == 0 ? m_pBars->GetRowDistX() : m_pBars->GetRowDistY();
}

// The counterpart of SecondRow, writing one direction at a time. SetRowDists wants both distances,
// so the other one is read back from the group: with X at 50, a call with dir 1 and v 60 becomes
// SetRowDists(50, 60).
void CPgSBar::SetSecondRow(int32_t dir, double v)
{
    if (!m_pBars)
        return;
    if (m_nKind == KIND_ENCASED) {
        if (dir == 0)
            m_pBars->SetCx(v);
        else
            m_pBars->SetCy(v);
        return;
    }
    // The cage is built anew at the embedded cover round the outer rows,
    // the other direction's distance kept.
    m_pBars->SetRowDists(dir == 0 ? v : m_pBars->GetRowDistX(), dir == 1 ? v : m_pBars->GetRowDistY());
}

void CPgSBar::ShowSchemes()
{
    if (!m_pBars || !m_pHoops)
        return;
    CWndData data(this);
    // The four names are read from the groups each time and none is cached. A missing library or
    // scheme writes an empty string, which clears the name left by an earlier choice.
    const CPtr<CSBCols> cols = m_pBars->GetSBCols();
    const CPtr<CSBCol> col = m_pBars->GetSBCol();
    const CPtr<CSBHors> hors = m_pHoops->GetSBHors();
    const CPtr<CSBHor> hor = m_pHoops->GetSBHor();
    data.SetString(IDC_COLS_LIB, cols ? cols->GetName() : CString());
    data.SetString(IDC_COL, col ? col->GetDesc() : CString());
    data.SetString(IDC_HORS_LIB, hors ? hors->GetName() : CString());
    data.SetString(IDC_HOR, hor ? hor->GetDesc() : CString());
}

void CPgSBar::OnCommand(int32_t id)
{
    switch (id) {
    case IDC_PICK_COL: OnPickBars(); break;
    case IDC_PICK_HOR: OnPickHoops(); break;
    case IDC_DESIGN_COL: OnDesignWithScheme(); break;
    default: CPgElement::OnCommand(id);
    }
}

void CPgSBar::OnPickBars()
{
    // The pick's lambdas work on this local pointer, so preset and take act on the same group even
    // if the page were bound to another joint in between.
    CBarGroup* bars = m_pBars;
    if (!bars)
        return;
    RunLibPick(this, SchemePick(
                         kMainBarSchemes, "柱脚主筋配置方案选择", [bars] { return bars->GetSBCols(); },
                         [bars] { return bars->GetSBCol(); },
                         [bars](const CPtr<CSBCols>& lib, const CPtr<CSBCol>& scheme) {
                             // The library goes in before the scheme, so that the group already
                             // holds the scheme's library when the scheme arrives.
                             bars->SetSBCols(lib);
                             bars->SetSBCol(scheme);
                         },
                         [this] {
                             // The names stand in labels outside the field rows, so they are
                             // written here before OnEditChange deals with the changed group.
                             ShowSchemes();
                             OnEditChange();
                         }));
}

void CPgSBar::OnPickHoops()
{
    CHoop* hoops = m_pHoops;
    if (!hoops)
        return;
    RunLibPick(this, SchemePick(
                         kStirrupSchemes, "柱脚箍筋配置方案选择", [hoops] { return hoops->GetSBHors(); },
                         [hoops] { return hoops->GetSBHor(); },
                         [hoops](const CPtr<CSBHors>& lib, const CPtr<CSBHor>& scheme) {
                             // The stirrups take their library by ID, whereas the main bars take
                             // the pointer itself. Reading the ID needs no test, because
                             // SchemePick calls this with a library that has just yielded a
                             // scheme.
                             hoops->SetSBHors(lib->GetID());
                             hoops->SetSBHor(scheme);
                         },
                         [this] {
                             ShowSchemes();
                             OnEditChange();
                         }));
}

void CPgSBar::OnDesignWithScheme()
{
    // The group is tested first, so an unbound page asks no question. Any answer but yes ends the
    // command before an entry has been read or the design started.
    if (!m_pBars || QdMessageBox(kAskSchemeDesign, MB_YESNO) != IDYES)
        return;
    // The entries have to pass before the design starts, since it works on the group that the rows
    // write to. A refusal leaves the fix flag untouched.
    if (!ValidateInput(true))
        return;
    ApplyToEles();
    // The design keeps the chosen scheme only while the flag is set; the
    // group's normal state is clear.
    CBarGroup* bars = m_pBars;
    DesignHoldingFixFlag([bars](bool on) { bars->SetFix(on); }, true, false);
}

// ---------------------------------------------------------------------------
// CPgPinnail

namespace {

// Both base types have a stud group but share no interface for it here, so each type is tried in
// turn. Any other joint gives null, which the stud pages treat as having nothing to edit.
CPinnailGroup* StudsOf(CLinkBase& joint)
{
    if (auto* re = dynamic_cast<CLinkBaseRE*>(&joint))
        return &re->Studs();
    if (auto* rp = dynamic_cast<CLinkBaseRP*>(&joint))
        return &rp->Studs();
    return nullptr;
}

} // namespace

// Static, with the page passed in, because it is called while the constructor's arguments are
// still being built. At that point the page may be stored as a pointer but not read; the lambdas
// first use it when a value is shown or written. The 0 in the group's calls is the X direction.
SField CPgPinnail::ColsField(CPgPinnail* page, const char* caption)
{
    return IntField([page] { return static_cast<double>(page->Cols()); },
                    [page](double v) {
                        if (page->m_pStuds)
                            page->m_pStuds->SetColNum(static_cast<int32_t>(v), 0);
                    },
                    EditCtrl(IDC_COLS, caption, 3, 0));
}

SField CPgPinnail::SpacingField(CPgPinnail* page, const char* caption)
{
    // Built the same way as ColsField. The group keeps the spacing as a CReal, so the double from
    // the entry is wrapped on the way in and Spacing turns it back with toD.
    return RealField([page] { return page->Spacing(); },
                     [page](double v) {
                         if (page->m_pStuds)
                             page->m_pStuds->SetColDist(CReal(v), 0);
                     },
                     CtrlAt(IDC_SPACING, ECtrl::Edit, caption, 4, 0));
}

int32_t CPgPinnail::Cols() const
{
    return m_pStuds ? m_pStuds->GetColNum(0) : 0;
}

double CPgPinnail::Spacing() const
{
    return m_pStuds ? m_pStuds->GetColDist(0).toD() : 0.0;
}

CPgPinnail::CPgPinnail()
    : CPgPinnail({ColsField(this, "栓钉群列数："), SpacingField(this, "栓钉群列间距(mm)：")},
                 {GroupTitle(kStatic, "栓钉群", 0, 0, 4), CtrlAt(kStatic, ECtrl::Label, "栓钉库选用：", 1, 0),
                  CtrlAt(IDC_LIB, ECtrl::Label, "", 1, 1, 2), CtrlAt(kStatic, ECtrl::Label, "栓钉选用：", 2, 0),
                  CtrlAt(IDC_STUD, ECtrl::Label, "", 2, 1, 2), CtrlAt(IDC_PICK, ECtrl::Button, "...", 2, 3),
                  CtrlAt(kStatic, ECtrl::Label, "栓钉群验算结果输出", 5, 0, 2)},
                 IDC_PICK, 155)
{
    // The spacing is kept in single precision here.
    FieldOf(IDC_SPACING)->single = true;
}

// The shared constructor behind both stud pages. They differ in their rows, in the grid's top and
// in the button that opens the stud pick, whose id is kept so that OnCommand can serve both.
CPgPinnail::CPgPinnail(std::vector<SField> fields, std::vector<SCtrlDef> other, int32_t pickId, int32_t gridTop)
    : CPgElement("栓钉群参数", std::move(fields), std::move(other), true), m_nPickId(pickId)
{
    SetGridTop(gridTop);
}

void CPgPinnail::Bind(CLinkBase& joint)
{
    // A joint without studs sets the pointer to null and so drops the group of an earlier joint.
    m_pStuds = StudsOf(joint);
}

void CPgPinnail::InitResultKeys()
{
    SetResultKeys(m_pStuds ? std::vector<int32_t>{m_pStuds->GetRowKey()} : std::vector<int32_t>{});
}

void CPgPinnail::Refresh()
{
    FillResults();
    if (!m_pStuds)
        return;
    ShowFields();
    ShowStudX();
}

void CPgPinnail::ApplyToEles()
{
    // The X count and spacing are the group's own: their rows wrote them.
}

// Tests the count and spacing of one direction, 0 for X and 1 for Y. The values come in as
// arguments and are not read from the group, which lets the two-direction page test Y entries
// before it stores them. On refusal, message and id are filled by PassesRules.
bool CPgPinnail::CheckColumns(int32_t dir, int32_t n, double s, int32_t countId, int32_t spacingId, CString& message,
                              int32_t& id) const
{
    namespace cb = concretebase;
    const bool y = dir == 1;
    // A single column's spacing and a spacing of more are one control: the
    // count typed decides which of their rows take part.
    const std::vector<SInputRule> rules =
        cb::StudRules(m_bDirWords)
            .ForFields({{y ? cb::IN_STUD_Y_COLS : cb::IN_STUD_COLS, countId},
                        {y ? cb::IN_STUD_Y_TYPED_COLS : cb::IN_STUD_TYPED_COLS, countId},
                        {y ? cb::IN_STUD_Y_SINGLE_SPACING : cb::IN_STUD_SINGLE_SPACING, kSingleSpacing, 1.0, spacingId},
                        {y ? cb::IN_STUD_Y_SPACING : cb::IN_STUD_SPACING, spacingId}});
    // The callback supplies a rule's value and returns whether that rule takes part. With n = 1
    // and s = 100 the single-column rule gets 100 and the ordinary spacing rule is left out; with
    // n = 3 it is the other way round. With n = 0 neither spacing rule applies, and the count
    // rules alone decide.
    return PassesRules(
        rules,
        [&](int32_t field, double& v) {
            // Two rules are tied to this one control, the count itself and the count as typed, and
            // both get the same n.
            if (field == countId) {
                v = n;
                return true;
            }
            v = s;
            return field == kSingleSpacing ? n == 1 : n >= 2;
        },
        message, id);
}

bool CPgPinnail::CheckMore(CString& message, int32_t& id)
{
    return CheckColumns(0, Cols(), Spacing(), IDC_COLS, IDC_SPACING, message, id);
}

void CPgPinnail::ShowStudX()
{
    if (!m_pStuds)
        return;
    const CPtr<CPinNails> lib = m_pStuds->GetPinNails();
    const CPtr<CPinNail> stud = m_pStuds->GetPinNail(0);
    CWndData data(this);
    data.SetString(IDC_LIB, lib ? lib->GetName() : CString());
    data.SetString(IDC_STUD, stud ? stud->GetName() : CString());
}

void CPgPinnail::OnCommand(int32_t id)
{
    // The pick button's id differs between the two stud pages, so it is compared with the stored
    // one. A switch over constants could not do this.
    if (id == m_nPickId)
        OnPickStud();
    else
        CPgElement::OnCommand(id);
}

void CPgPinnail::OnPickStud()
{
    CPinnailGroup* studs = m_pStuds;
    if (!studs)
        return;
    CPinNailLib* libs = GetLibData<CPinNailLib>(QD_TOOL_PINNAILS);
    SLibPick pick;
    pick.tool = kToolStuds;
    pick.title = "柱脚栓钉选择";
    // Makes the group's library current first and then its X stud within that library. Without a
    // stud the library is still chosen; without a library the tool's state stays as it was.
    pick.preset = [libs, studs] {
        const CPtr<CPinNails> lib = studs->GetPinNails();
        if (!libs || !lib)
            return;
        libs->SetCurPinNails(lib->GetID());
        if (const CPtr<CPinNail> stud = studs->GetPinNail(0))
            if (const CPtr<CPinNails> cur = libs->GetCurPinNails())
                cur->SetCurPinNail(stud->GetID());
    };
    pick.take = [libs, studs] {
        const CPtr<CPinNails> lib = libs ? libs->GetCurPinNails() : CPtr<CPinNails>();
        const CPtr<CPinNail> stud = lib ? lib->GetCurPinNail() : CPtr<CPinNail>();
        if (!stud)
            return;
        // The library belongs to the whole group, while the stud is set for direction 0 only. The
        // Y stud is chosen from the same library in the list that FillYStuds fills.
        studs->SetPinNails(lib);
        studs->SetPinNail(stud, 0);
    };
    pick.after = [this] {
        ShowStudX();
        OnEditChange();
    };
    RunLibPick(this, pick);
}

// ---------------------------------------------------------------------------
// CPgPinnailBoth

namespace {

// The Y group's count and spacing: read and tested by the page itself, and
// only while the Y group is on.
std::vector<SField> YFields(int32_t& count, double& spacing)
{
    // The lambdas keep the addresses of the caller's two variables, so the returned rows may be
    // read or written only while those variables live. Callers build the rows afresh around their
    // own locals.
    int32_t* n = &count;
    double* s = &spacing;
    std::vector<SField> fields = {
        IntField([n] { return static_cast<double>(*n); }, [n](double v) { *n = static_cast<int32_t>(v); },
                 CtrlAt(CPgPinnailBoth::IDC_YCOLS, ECtrl::Edit, "栓钉群列数", 8, 0), CPgLink::kNotANumber),
        RealField([s] { return *s; }, [s](double v) { *s = v; },
                  CtrlAt(CPgPinnailBoth::IDC_YSPACING, ECtrl::Edit, "栓钉群列间距(mm)", 9, 0), 1.0,
                  CPgLink::kNotANumber)};
    return fields;
}

std::vector<SCtrlDef> Ctrls(const std::vector<SField>& fields)
{
    std::vector<SCtrlDef> ctrls;
    for (const SField& f : fields)
        ctrls.push_back(f.ctrl);
    return ctrls;
}

} // namespace

CPgPinnailBoth::CPgPinnailBoth()
    : CPgPinnail(
          {ColsField(this, "栓钉群列数"), SpacingField(this, "栓钉群列间距(mm)"),
           // Switching the Y group on or off sizes the group's insertion
           // points for one or two directions; the group keeps its Y values
           // for a later Y group.
           CheckField([this] { return YOn() ? 1.0 : 0.0; },
                      [this](double v) {
                          // The box is reduced to 0 or 1 and compared with the group's flag.
                          // Writing the page's values with an unchanged box therefore does not
                          // size the insertion points again.
                          const int both = v != 0 ? 1 : 0;
                          if (m_pStuds && m_pStuds->GetBoth() != both) {
                              m_pStuds->SetBoth(both);
                              m_pStuds->ResizeInsPt(both ? 4 : 2);
                          }
                      },
                      CtrlAt(IDC_YON, ECtrl::Check, "设置Y向栓钉群", 5, 0, 2))},
          [this] {
              // This lambda runs once, while the arguments for the base are being built, so it may
              // not read any member of the page.
              std::vector<SCtrlDef> c = {GroupTitle(kStatic, "X向栓钉群", 0, 0, 4),
                                         CtrlAt(kStatic, ECtrl::Label, "栓钉库选用", 1, 0),
                                         CtrlAt(IDC_LIB, ECtrl::Label, "", 1, 1, 2),
                                         CtrlAt(kStatic, ECtrl::Label, "栓钉选用", 2, 0),
                                         CtrlAt(IDC_STUD, ECtrl::Label, "", 2, 1, 2),
                                         CtrlAt(IDC_PICK_X, ECtrl::Button, "...", 2, 3),
                                         CtrlAt(IDC_YSTUD, ECtrl::DropList, "栓钉选用", 7, 0, 2)};
              // Throwaway variables that serve only to build the Y rows. Ctrls copies out their
              // layout, and the rows, with their pointers to n and s, are gone before the locals
              // are.
              int32_t n = 0;
              double s = 0.0;
              const std::vector<SCtrlDef> y = Ctrls(YFields(n, s));
              c.insert(c.end(), y.begin(), y.end());
              c.push_back(CtrlAt(kStatic, ECtrl::Label, "栓钉群验算结果输出", 10, 0, 2));
              return c;
          }(),
          IDC_PICK_X, 248)
{
    // CheckColumns hands this flag to StudRules. It is set in the body because the member belongs
    // to the base class, whose constructor has finished by now.
    m_bDirWords = true;
    SetJointView(3);
}

void CPgPinnailBoth::Refresh()
{
    // The base fills the results and the X part first. It copes with a missing group by itself, so
    // the test for the Y part comes after it.
    CPgPinnail::Refresh();
    if (!m_pStuds)
        return;
    // The Y fields show what the group keeps for Y even while it has no Y
    // group, so that switching it on starts from those.
    int32_t n = m_pStuds->GetColNum(1);
    double s = m_pStuds->GetColDist(1).toD();
    ShowFields();
    for (const SField& f : YFields(n, s))
        ShowFieldIn(this, f);
    // The stud list is filled only while the Y group is on. Otherwise it is emptied, so that no
    // stud of an earlier state stays on show.
    if (YOn())
        FillYStuds();
    else if (QComboBox* list = CWndData(this).GetComboBox(IDC_YSTUD))
        list->clear();
    EnableY();
}

bool CPgPinnailBoth::YOn() const
{
    // Reads the group's flag and not the check box. The two can differ from the click until the
    // page's rows have been written; without a group the answer is no.
    return m_pStuds && m_pStuds->GetBoth() != 0;
}

bool CPgPinnailBoth::CheckMore(CString& message, int32_t& id)
{
    // Without a Y group its fields take no part: whatever they hold, the
    // page can be left.
    if (!m_pStuds)
        return true;
    // The Y entries are read into these and reach the group only when they
    // pass (a Y group switched off keeps its own).
    int32_t n = m_pStuds->GetColNum(1);
    // These locals start from the group's values and stand behind the Y rows. That lets a failed
    // read show the kept value again, and the group stays untouched until both directions have
    // passed.
    double s = m_pStuds->GetColDist(1).toD();
    const std::vector<SField> y = YFields(n, s);
    SFieldValues values;
    // Reading is silent and uses an empty rule set, so this step catches only what does not read;
    // the limits follow in CheckColumns. As it comes first, an unreadable Y entry is reported
    // before a broken X rule.
    if (YOn() && !ReadFieldsIn(this, y, CInputRules(), CInputRules::MODE_SILENT, values, &message, &id)) {
        // What does not read shows the value kept again, as every field does.
        for (const SField& f : y)
            if (f.ctrl.id == id)
                ShowFieldIn(this, f);
        return false;
    }
    if (!CheckColumns(0, Cols(), Spacing(), IDC_COLS, IDC_SPACING, message, id))
        return false;
    if (!YOn())
        return true;
    // The values were read only if the Y group is on, so this has to stay below the return for a
    // group that is off. It moves them into n and s, not into the group.
    WriteFields(y, values);
    if (!CheckColumns(1, n, s, IDC_YCOLS, IDC_YSPACING, message, id))
        return false;
    // A value is written only if it changed. With 2 columns at 150 kept and 3 at 150 typed, the
    // count is set and the spacing call is skipped.
    if (n != m_pStuds->GetColNum(1))
        m_pStuds->SetColNum(n, 1);
    if (s != m_pStuds->GetColDist(1).toD())
        m_pStuds->SetColDist(CReal(s), 1);
    return true;
}

void CPgPinnailBoth::FillYStuds()
{
    QComboBox* list = CWndData(this).GetComboBox(IDC_YSTUD);
    if (!list || !m_pStuds)
        return;
    // Clearing first keeps a second call from listing the studs twice. Each entry carries its
    // stud's ID as item data, which is what a later choice is looked up by.
    list->clear();
    const CPtr<CPinNails> lib = m_pStuds->GetPinNails();
    if (lib)
        for (auto it = lib->GetBeginPinNail(); it != lib->GetEndPinNail(); ++it)
            list->addItem(ToQString((*it)->GetName()), QVariant::fromValue<qlonglong>((*it)->GetID()));
    const CPtr<CPinNail> stud = m_pStuds->GetPinNail(1);
    // findData gives -1 for an ID that is not in the list, and a missing stud gives -1 as well. In
    // both cases the list shows no selection, and the group keeps what it has.
    list->setCurrentIndex(stud ? list->findData(QVariant::fromValue<qlonglong>(stud->GetID())) : -1);
}

void CPgPinnailBoth::EnableY()
{
    CWndData data(this);
    // Greys the three Y controls by the group's flag. Their contents are not cleared, so the kept
    // values stay visible.
    for (int32_t id : {IDC_YSTUD, IDC_YCOLS, IDC_YSPACING})
        data.SetEnable(id, YOn());
}

void CPgPinnailBoth::OnControlChanged(int32_t id)
{
    if (id == IDC_YON) {
        // The box goes into the group with the switches, before the Y rows
        // are tested.
        OnEditChange();
        // EnableY and the test below ask the group, not the box, so they have to follow
        // OnEditChange. Before it they would act on the old state.
        EnableY();
        if (YOn())
            FillYStuds();
        return;
    }
    if (id == IDC_YSTUD) {
        QComboBox* list = CWndData(this).GetComboBox(IDC_YSTUD);
        const CPtr<CPinNails> lib = m_pStuds ? m_pStuds->GetPinNails() : CPtr<CPinNails>();
        // An index below 0 means that nothing is chosen. The ID stored with the entry is looked up
        // again in the group's library, and if it is not found the earlier Y stud stays.
        if (list && lib && list->currentIndex() >= 0)
            if (const CPtr<CPinNail> stud = lib->GetPinNail(list->currentData().toLongLong()))
                m_pStuds->SetPinNail(stud, 1);
        OnEditChange();
        return;
    }
    CPgPinnail::OnControlChanged(id);
}

// ---------------------------------------------------------------------------
// CPgShearResistor

namespace {

// A row over a size of the joint's shear key: the key holds its sizes
// whole, so a value goes back in them as it holds them.
SField KeyLengthField(std::function<CLinkColumn*()> joint, CReal SHEARRESISTOR_PARA_CORSS::*size, SCtrlDef ctrl)
{
    // The joint is passed as a function because the rows are built before Bind sets it; each read
    // and write then asks for the present joint. The member pointer picks the size, so one builder
    // serves the five size rows of the key.
    return StoredLengthField(
        [joint, size] {
            const CLinkColumn* j = joint();
            return j ? (j->ShearKey().GetParam().*size).toD() : 0.0;
        },
        [joint, size](double v) {
            CLinkColumn* j = joint();
            if (!j)
                return;
            CShearResistor& key = j->ShearKey();
            // The sizes are set as a whole, so the present set is copied, one member changed and
            // the copy handed back. Starting from an empty set would wipe the other sizes: a new
            // T1 must leave H, B, T2 and Height as they are.
            SHEARRESISTOR_PARA_CORSS p = key.GetParam();
            p.*size = v;
            key.SetParam(p);
        },
        ctrl);
}

// Whether the joint's shear key is set, over its own. A key switched off
// keeps its sizes and weld for a later one; a flag the box shows as it is
// stays as the joint has it.
SField KeySwitchField(std::function<CLinkColumn*()> joint, SCtrlDef ctrl)
{
    return CheckField(
        [joint] {
            const CLinkColumn* j = joint();
            return j && j->ShearKey().IsExist() ? 1.0 : 0.0;
        },
        [joint](double v) {
            CLinkColumn* j = joint();
            if (j && (j->ShearKey().IsExist() != 0) != (v != 0))
                j->ShearKey().SetExist(v != 0 ? 1 : 0);
        },
        ctrl);
}

} // namespace

// Applies one change to both flange welds so that they stay alike. The page shows the first weld
// alone, so a setter that reached only that one would leave a difference nobody sees.
void CPgShearResistor::SetButtWelds(const std::function<void(CWeldButt&)>& set)
{
    if (m_pJoint)
        for (CWeldButt* butt : {&m_pJoint->FlangeWeld1(), &m_pJoint->FlangeWeld2()})
            set(*butt);
}

CPgShearResistor::CPgShearResistor()
    : CPgElement(
          "抗剪键参数",
          {StoredLengthField([this] { return m_pJoint ? m_pJoint->BasePlate().GetLx().toD() : 0.0; },
                             [this](double v) {
                                 if (m_pJoint)
                                     m_pJoint->BasePlate().SetLx(CReal(v));
                             },
                             EditCtrl(IDC_L, "底板长度L(mm)", 3, 0)),
           StoredLengthField([this] { return m_pJoint ? m_pJoint->BasePlate().GetLy().toD() : 0.0; },
                             [this](double v) {
                                 if (m_pJoint)
                                     m_pJoint->BasePlate().SetLy(CReal(v));
                             },
                             EditCtrl(IDC_B, "底板宽度B(mm)", 3, 2)),
           StoredLengthField([this] { return m_pJoint ? m_pJoint->FilletWeld().GetH().toD() : 0.0; },
                             [this](double v) {
                                 if (m_pJoint)
                                     m_pJoint->FilletWeld().SetH(CReal(v));
                             },
                             EditCtrl(IDC_WELD_H, "角焊缝高度(mm)", 4, 2)),
           KeyLengthField([this] { return m_pJoint; }, &SHEARRESISTOR_PARA_CORSS::H,
                          EditCtrl(IDC_KEY_H, "纵向长H(mm)", 9, 0)),
           KeyLengthField([this] { return m_pJoint; }, &SHEARRESISTOR_PARA_CORSS::B,
                          EditCtrl(IDC_KEY_B, "横向长B(mm)", 9, 2)),
           KeyLengthField([this] { return m_pJoint; }, &SHEARRESISTOR_PARA_CORSS::T1,
                          EditCtrl(IDC_KEY_T1, "纵向厚T1(mm)", 10, 0)),
           KeyLengthField([this] { return m_pJoint; }, &SHEARRESISTOR_PARA_CORSS::T2,
                          EditCtrl(IDC_KEY_T2, "横向厚T2(mm)", 10, 2)),
           KeyLengthField([this] { return m_pJoint; }, &SHEARRESISTOR_PARA_CORSS::Height,
                          EditCtrl(IDC_KEY_HEIGHT, "抗剪键高度(mm)", 11, 0)),
           StoredLengthField([this] { return m_pJoint ? m_pJoint->ShearKey().GetWeldH().toD() : 0.0; },
                             [this](double v) {
                                 // This is the weld of the shear key and is kept with the key. The
                                 // weld height further up belongs to the joint's FilletWeld and
                                 // has its own control.
                                 if (m_pJoint)
                                     m_pJoint->ShearKey().SetWeldH(CReal(v));
                             },
                             EditCtrl(IDC_KEY_WELD, "角焊缝高度(mm)", 11, 2)),
           // The joint's weld type as the list shows it (0 or 1): a layout
           // the list shows as its second entry stays as the joint has it.
           ChoiceField(
               [this] { return m_pJoint && m_pJoint->GetWeldType() != 0 ? 1.0 : 0.0; },
               [this](double v) {
                   // Both sides are reduced to 0 or 1 before they are compared. A joint of weld
                   // type 2 shows the second entry; writing 1 back finds 1 equal to 1 and leaves
                   // the 2 alone, while writing 0 sets the type to 0.
                   const int32_t form = v > 0 ? 1 : 0;
                   if (m_pJoint && (m_pJoint->GetWeldType() != 0 ? 1 : 0) != form)
                       m_pJoint->SetWeldType(form);
               },
               CtrlAt(IDC_WELD_FORM, ECtrl::DropList, "焊缝形式", 4, 0, 1, "翼缘,腹板角焊缝;翼缘对接,腹板角焊缝")),
           // The grade and the arc plates are both flange welds' own: the
           // first is shown, both take what is written.
           ChoiceField([this] { return m_pJoint && m_pJoint->FlangeWeld1().GetGrade() ? 1.0 : 0.0; },
                       [this](double v) { SetButtWelds([v](CWeldButt& w) { w.SetGrade(v > 0 ? 1 : 0); }); },
                       CtrlAt(IDC_GRADE12, ECtrl::Radio, "Ⅰ/Ⅱ级", 5, 1, 1, "", true)),
           [] {
               // The second radio of the grade: it holds no value of its own.
               SField second;
               second.ctrl = CtrlAt(IDC_GRADE3, ECtrl::Radio, "Ⅲ级", 5, 2);
               // With neither getter nor setter, this row just places the button. Code that walks
               // over the rows has to test get before calling it, as CheckMore does.
               second.kind = EFieldKind::Text;
               return second;
           }(),
           CheckField([this] { return m_pJoint && m_pJoint->FlangeWeld1().GetEPlate() ? 1.0 : 0.0; },
                      [this](double v) { SetButtWelds([v](CWeldButt& w) { w.SetEPlate(v != 0 ? 1 : 0); }); },
                      CtrlAt(IDC_EPLATE, ECtrl::Check, "焊接时采用引弧板", 6, 0, 2, "", true)),
           KeySwitchField([this] { return m_pJoint; }, CtrlAt(IDC_KEY_ON, ECtrl::Check, "底板下设置抗剪键", 7, 0, 2))},
          {CtrlAt(kStatic, ECtrl::Label, "底板设置", 0, 0), CtrlAt(kStatic, ECtrl::Label, "底板库选用", 1, 0),
           CtrlAt(IDC_PLATELIB_TEXT, ECtrl::Label, "", 1, 1, 3), CtrlAt(kStatic, ECtrl::Label, "底板选用", 2, 0),
           CtrlAt(IDC_PLATE_TEXT, ECtrl::Label, "", 2, 1, 2), CtrlAt(IDC_PICK_PLATE, ECtrl::Button, "...", 2, 3),
           CtrlAt(kStatic, ECtrl::Label, "对接焊缝等级", 5, 0), CtrlAt(IDC_KEY_SKETCH, ECtrl::Label, "", 8, 0, 4),
           CtrlAt(kStatic, ECtrl::Label, "底板验算结果输出", 12, 0, 2)},
          true)
{
    SetGridTop(380);
}

void CPgShearResistor::Bind(CLinkBase& joint)
{
    // The cast gives null for a joint that is not a CLinkColumn, and the other methods test for
    // that before they touch the joint.
    m_pJoint = dynamic_cast<CLinkColumn*>(&joint);
}

void CPgShearResistor::InitResultKeys()
{
    if (!m_pJoint) {
        SetResultKeys({});
        return;
    }
    // The results cover the plate, the column's fillet weld, the key and the first flange weld.
    // The second flange weld adds no key, although it takes the same grade and arc plate setting.
    SetResultKeys({m_pJoint->BasePlate().GetRowKey(), m_pJoint->FilletWeld().GetRowKey(),
                   m_pJoint->ShearKey().GetRowKey(), m_pJoint->FlangeWeld1().GetRowKey()});
}

bool CPgShearResistor::OnInitDialog()
{
    CPgElement::OnInitDialog();
    // Set once here and not in Refresh, because the sketch is drawn with fixed proportions and
    // does not depend on the joint's sizes.
    if (QLabel* sketch = CWndData(this).GetStatic(IDC_KEY_SKETCH))
        sketch->setPixmap(QPixmap::fromImage(KeySketch()));
    return true;
}

void CPgShearResistor::Refresh()
{
    FillResults();
    if (!m_pJoint)
        return;
    ShowFields();
    ShowPlate();
    // Any weld type but 0 counts as one with butt welds. This matches the list, which shows such
    // types as its second entry.
    EnableButtWelds(m_pJoint->GetWeldType() != 0);
    EnableKey(m_pJoint->ShearKey().IsExist() != 0);
}

void CPgShearResistor::ApplyToEles()
{
    // The rows wrote the joint's own; the key switch may wait in its box
    // (refused with the page's values), and goes in as the box shows it.
    double on = 0.0;
    if (const SField* f = FieldOf(IDC_KEY_ON); f && ReadFieldIn(this, *f, on))
        f->set(on);
}

// Gathers the rules of three parts into one list and runs it over the values that the joint now
// holds. The key's rules join only while the key is set, so the sizes kept by a switched-off key
// cannot block the page.
bool CPgShearResistor::CheckMore(CString& message, int32_t& id)
{
    if (!m_pJoint)
        return true;
    using P = CLinkBanSolo;
    using K = CShearResistor;
    // The plate's size, the column's weld, then the key while it is set.
    std::vector<SInputRule> rules =
        m_pJoint->BasePlate().InputRules().ForFields({{P::IN_LX, IDC_L}, {P::IN_LY, IDC_B}});
    const std::vector<SInputRule> weld = m_pJoint->InputRules().ForFields({{CLinkColumn::IN_WELD_H, IDC_WELD_H}});
    rules.insert(rules.end(), weld.begin(), weld.end());
    const CShearResistor& shearKey = m_pJoint->ShearKey();
    if (shearKey.IsExist()) {
        // The three rules on ratios and overhangs use field numbers that no control has, and each
        // names beside it the control whose entry it concerns. Their values come from the derived
        // table below.
        const std::vector<SInputRule> key = m_pJoint->ShearKey().InputRules().ForFields(
            {{K::IN_H, IDC_KEY_H},
             {K::IN_B, IDC_KEY_B},
             {K::IN_B_OVER_PLATE, kKeyBOverPlate, 1.0, IDC_KEY_B},
             {K::IN_T1, IDC_KEY_T1},
             {K::IN_T2, IDC_KEY_T2},
             {K::IN_HEIGHT, IDC_KEY_HEIGHT},
             {K::IN_HEIGHT_OVER_PLATE, kKeyHeightOverPlate, 1.0, IDC_KEY_HEIGHT},
             {K::IN_WELD_H, IDC_KEY_WELD},
             {K::IN_WELD_OVER_T1, kKeyWeldOverT1, 1.0, IDC_KEY_WELD}});
        rules.insert(rules.end(), key.begin(), key.end());
    }
    // The key's bounds follow the plate and T1 as typed.
    const double plateL = m_pJoint->BasePlate().GetLx().toD();
    const double plateB = m_pJoint->BasePlate().GetLy().toD();
    // The key's values in single precision, as an entry holds them.
    const auto single = [](const CReal& v) { return static_cast<double>(static_cast<float>(v.toD())); };
    const SHEARRESISTOR_PARA_CORSS& p = shearKey.GetParam();
    // These are differences, so a positive value means that the bound is passed. A key of B 300
    // under a plate of B 500 gives -200; a weld of 12 at T1 = 10 gives 12 - 15 = -3, and a weld of
    // 16 would give +1.
    const std::pair<int32_t, double> derived[] = {{kKeyBOverPlate, single(p.B) - plateB},
                                                  {kKeyHeightOverPlate, single(p.Height) - plateL},
                                                  {kKeyWeldOverT1, single(shearKey.GetWeldH()) - 1.5 * single(p.T1)}};
    return PassesRules(
        rules,
        [this, &derived](int32_t field, double& v) {
            // The derived numbers are tried first because no row holds them. The remaining fields
            // are answered by the getter of the row with that control id, which reads the joint
            // and not the text in the control.
            for (const auto& [key, value] : derived)
                if (field == key) {
                    v = value;
                    return true;
                }
            for (const SField& f : Fields())
                if (f.ctrl.id == field && f.get) {
                    v = f.get();
                    return true;
                }
            // Reached when neither the table nor a row with a getter knows the field; the callback
            // then supplies no value.
            return false;
        },
        message, id);
}

void CPgShearResistor::EnableButtWelds(bool on)
{
    CWndData data(this);
    // Includes both radios of the grade, though only the first carries the value. They have to be
    // greyed together, or the second could still be clicked.
    for (int32_t id : {IDC_GRADE12, IDC_GRADE3, IDC_EPLATE})
        data.SetEnable(id, on);
}

void CPgShearResistor::EnableKey(bool on)
{
    CWndData data(this);
    for (int32_t id : {IDC_KEY_H, IDC_KEY_B, IDC_KEY_T1, IDC_KEY_T2, IDC_KEY_HEIGHT, IDC_KEY_WELD})
        data.SetEnable(id, on);
}

void CPgShearResistor::ShowPlate()
{
    if (!m_pJoint)
        return;
    const CLinkBanSolo& plate = m_pJoint->BasePlate();
    const CPtr<CSBan> sban = plate.GetSBan();
    CWndData data(this);
    data.SetString(IDC_PLATELIB_TEXT, NameOf(plate.GetSBans()));
    data.SetString(IDC_PLATE_TEXT, sban ? sban->GetDefaultName() : CString());
}

void CPgShearResistor::OnCommand(int32_t id)
{
    if (id == IDC_PICK_PLATE)
        OnPickPlate();
    else
        CPgElement::OnCommand(id);
}

void CPgShearResistor::OnPickPlate()
{
    if (!m_pJoint)
        return;
    CLinkBanSolo& plate = m_pJoint->BasePlate();
    // The two lines after this call run whatever comes of the choice. ShowPlate reads the names
    // back from the plate itself, so it is right with or without a new one.
    ChooseElementPlate(this, plate, kPlateTitle, 3, EPlatePreset::Element, EPlateTakes::LibraryAndPlate);
    ShowPlate();
    OnEditChange();
}

void CPgShearResistor::OnControlChanged(int32_t id)
{
    switch (id) {
    case IDC_WELD_FORM:
        // Only the butt welds' controls follow; the joint takes the form
        // with the next change of the page.
        EnableButtWelds(CWndData(this).GetCurSel(IDC_WELD_FORM) == 1);
        return;
    case IDC_GRADE12:
    case IDC_GRADE3:
    case IDC_EPLATE: return;
    case IDC_KEY_ON: {
        // Follows the box at once, before the key itself has changed. If the page is refused, the
        // size fields are still open for the entry that has to be corrected.
        EnableKey(CWndData(this).GetSelected(IDC_KEY_ON) == 1);
        // The switch brings the key's rules into force: it reaches the key
        // only with a page that passes, and waits in its box till then.
        CShearResistor* key = m_pJoint ? &m_pJoint->ShearKey() : nullptr;
        // The flag is saved before validation because validating can write the rows, the switch
        // among them. Without it a refused page could leave the key switched over.
        const int was = key ? key->IsExist() : 0;
        if (!ValidateInput(false)) {
            // Puts back the key's flag but not the box, which keeps the user's choice. ApplyToEles
            // reads the box later and brings the choice in.
            if (key)
                key->SetExist(was);
            return;
        }
        OnEditChange();
        return;
    }
    default: CPgElement::OnControlChanged(id);
    }
}

QImage CPgShearResistor::KeySketch()
{
    // The key in plan: the longitudinal plate H × T1 along the page's
    // vertical, the transverse plate B × T2 across it, with their sizes.
    QImage image(160, 120, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the background is filled before anything is drawn.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(80.0, 56.0);
    // Around the centre (80, 56) the longitudinal plate covers x 75 to 85 and y 16 to 96, and the
    // transverse one x 40 to 120 and y 51 to 61. The centre sits above the middle of the 120
    // pixels to leave room for the lower dimension.
    const double h = 80.0, b = 80.0, t1 = 10.0, t2 = 10.0;
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(200, 200, 200));
    QPainterPath cross;
    cross.addRect(QRectF(c.x() - t1 / 2, c.y() - h / 2, t1, h));
    cross.addRect(QRectF(c.x() - b / 2, c.y() - t2 / 2, b, t2));
    // simplified() merges the two rectangles into one outline. Drawn unmerged, their edges would
    // run through the crossing and the key would look like two separate plates.
    p.drawPath(cross.simplified());
    // Dimension lines: H on the right, B below, T1 and T2 as leaders.
    p.setPen(QPen(Qt::blue, 0.8));
    p.setBrush(Qt::NoBrush);
    // The lines stand clear of the cross, at x = 80 + 40 + 12 = 132 and y = 56 + 40 + 8 = 104. The
    // B below then has its baseline at 115, still inside the image.
    const double xr = c.x() + b / 2 + 12, yb = c.y() + h / 2 + 8;
    p.drawLine(QPointF(xr, c.y() - h / 2), QPointF(xr, c.y() + h / 2));
    p.drawLine(QPointF(c.x() - b / 2, yb), QPointF(c.x() + b / 2, yb));
    QFont font = p.font();
    // Sized in pixels and not in points, so the letters keep their proportion to the fixed image
    // at any screen resolution.
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(xr + 3, c.y() + 4), "H");
    p.drawText(QPointF(c.x() - 4, yb + 11), "B");
    p.drawText(QPointF(c.x() + t1 / 2 + 3, c.y() - h / 2 + 12), "T1");
    p.drawText(QPointF(c.x() - b / 2 + 2, c.y() - t2 / 2 - 3), "T2");
    return image;
}
