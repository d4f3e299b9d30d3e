// The rows of the joint pages that edit the joint's own members: a value
// entered in the row is what the sheet's joint holds once the page is left,
// an entry that does not read leaves the member as it was, and the tool
// item opened again holds and shows the value entered.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <cmath>
#include <functional>

#include "AnchorPages.h"
#include "AnchorRodGroup.h"
#include "BarGroup.h"
#include "BarStudPages.h"
#include "BasePages.h"
#include "BeamBeamPages.h"
#include "BeamColumnPages.h"
#include "BoltPages.h"
#include "BracketWallPages.h"
#include "ColumnTopPages.h"
#include "EndPlatePages.h"
#include "LinkBanEP.h"
#include "LinkBanRing.h"
#include "LinkBeamSecICompositXuan.h"
#include "EditorTestSupport.h"
#include "LinkBaseRE.h"
#include "LinkBaseRP.h"
#include "LinkBeamSecI.h"
#include "LinkBeamSecILinkBan.h"
#include "LinkBeamSecILinkBanEP.h"
#include "LinkBeamSecIWeld.h"
#include "LinkColumn.h"
#include "LinkSecI.h"
#include "Link_Base_H_JN.h"
#include "Link_BC_HH_SR_SV.h"
#include "Link_CC_H_Niutui.h"
#include "Link_WB_H_MJ.h"
#include "MJGroup.h"
#include "PinnailGroup.h"
#include "PlatePage.h"
#include "RingPage.h"
#include "SecBase.h"
#include "WeldButt.h"
#include "WeldFillet.h"
#include "WeldPages.h"
#include "WndData.h"

namespace {

enum class EEntry { Edit, List, Box };

struct SRowCase {
    const char* name;
    int32_t tool;
    std::function<CPgLink*(CShBase&)> page;
    int32_t id;
    EEntry entry;
    const char* typed; // an edit's text
    int32_t index;     // a list's entry; a box is clicked
    std::function<double(CLinkBase&)> member;
    double expected;  // NaN: a box, the member's flag turned over
    double tolerance; // an axis laid anew from a length and an angle
};

template <class P>
std::function<CPgLink*(CShBase&)> Page()
{
    return [](CShBase& sheet) -> CPgLink* { return PageOf<P>(sheet); };
}

int32_t IndexOfPage(CShBase& sheet, const CPgLink* page)
{
    for (int32_t i = 0; i < sheet.GetPageCount(); ++i)
        if (sheet.GetPage(i) == page)
            return i;
    return -1;
}

CLinkSecI& ColumnOf(CLinkBase& j)
{
    return *dynamic_cast<CLinkSecI*>(static_cast<CLinkBeamSecI&>(j).GetColumn());
}

CLinkColumn& BaseOf(CLinkBase& j)
{
    return static_cast<CLinkColumn&>(j);
}

CLink_Base_H_JN& PinnedOf(CLinkBase& j)
{
    return static_cast<CLink_Base_H_JN&>(j);
}

CLink_WB_H_MJ& WallOf(CLinkBase& j)
{
    return static_cast<CLink_WB_H_MJ&>(j);
}

CLink_CC_H_Niutui& BracketOf(CLinkBase& j)
{
    return static_cast<CLink_CC_H_Niutui&>(j);
}

// A beam of a beam joint: its axis's length, its angle in degrees as the
// pages show it (below the axis one turn on for a left beam), whether its
// section is the tapered kind.
CLinkSec& BeamOf(CLinkBase& j)
{
    return static_cast<CLinkBeamSecI&>(j).Beam();
}

CLinkSec& OtherBeamOf(CLinkBase& j)
{
    return *static_cast<CLinkBeamSecI&>(j).GetColumn();
}

double LengthOf(const CLinkSec& beam)
{
    return beam.Line().GetLength().toD();
}

double DegreesOf(const CLinkSec& beam)
{
    const double a = std::atan2(beam.Line().GetEdPt().y.toD() - beam.Line().GetStPt().y.toD(),
                                beam.Line().GetEdPt().x.toD() - beam.Line().GetStPt().x.toD()) *
                     180.0 / 3.14159265358979323846;
    return a < 0.0 ? a + 360.0 : a;
}

CLinkBanEP& EndPlateOf(CLinkBase& j)
{
    return static_cast<CLinkBeamSecILinkBanEP&>(j).EndPlate();
}

CLinkBanRing& RingOf(CLinkBase& j)
{
    return *dynamic_cast<CLinkBeamSecICompositXuan&>(j).Ring();
}

double TaperedKind(const CLinkSec& beam)
{
    return beam.GetSec() && beam.GetSec()->GetType() != CString("Sec.Base.I") ? 1.0 : 0.0;
}

// A setting of both flange welds; −1 when they differ.
double BothButts(CLinkBase& j, int (CWeldButt::*get)() const)
{
    auto& w = dynamic_cast<CLinkBeamSecIWeld&>(j);
    const int top = (w.TopButt().*get)(), bottom = (w.BottomButt().*get)();
    return top == bottom ? top : -1;
}

const double kFlip = std::nan("");

// What the engineer does in the row.
void Enter(CPgLink& page, const SRowCase& c)
{
    CWndData data(&page);
    switch (c.entry) {
    case EEntry::Edit: {
        QLineEdit* edit = data.GetEdit(c.id);
        edit->setText(QString::fromUtf8(c.typed));
        emit edit->editingFinished();
        break;
    }
    case EEntry::List: {
        QComboBox* combo = data.GetComboBox(c.id);
        combo->setCurrentIndex(c.index);
        emit combo->activated(c.index);
        break;
    }
    case EEntry::Box: data.GetButton(c.id)->click(); break;
    }
}

// What the row shows of the value.
double ShownValue(CPgLink& page, const SRowCase& c)
{
    CWndData data(&page);
    switch (c.entry) {
    case EEntry::Edit: return data.GetEdit(c.id)->text().toDouble();
    case EEntry::List: return data.GetCurSel(c.id);
    case EEntry::Box: return data.GetSelected(c.id);
    }
    return 0.0;
}

} // namespace

TEST_F(EditorTest, JointPageRowsEditTheJointsOwnMembers)
{
    using BC = CPgBCInfo;
    const SRowCase cases[] = {
        {"design method", 65, Page<CPg_BC_HH_EE>(), BC::IDC_METHOD, EEntry::List, "", 1,
         [](CLinkBase& j) { return j.GetDesignMethod(); }, 1, 0},
        {"seismic check", 65, Page<CPg_BC_HH_EE>(), BC::IDC_SEISMIC, EEntry::Box, "", 0,
         [](CLinkBase& j) { return j.IsSeismic() ? 1.0 : 0.0; }, kFlip, 0},
        {"column given", 65, Page<CPg_BC_HH_EE>(), CPgBCColumn::IDC_GIVEN_COLUMN, EEntry::Box, "", 0,
         [](CLinkBase& j) { return static_cast<CLinkBeamSecI&>(j).GetColumnFlag(); }, 1, 0},
        {"web weld leg", 62, Page<CPgWeld>(), CPgWeld::IDC_LEG, EEntry::Edit, "9.5", 0,
         [](CLinkBase& j) { return dynamic_cast<CLinkBeamSecIWeld&>(j).WebWeld().GetH().toD(); }, 9.5, 0},
        {"flange welds' run-off plates", 62, Page<CPgWeld>(), CPgWeldButt::IDC_EPLATE, EEntry::Box, "", 0,
         [](CLinkBase& j) { return BothButts(j, &CWeldButt::GetEPlate); }, kFlip, 0},
        {"flange welds' grade", 62, Page<CPgWeld>(), CPgWeldButt::IDC_GRADE3, EEntry::Box, "", 0,
         [](CLinkBase& j) { return BothButts(j, &CWeldButt::GetGrade); }, 1, 0},
        {"fillet weld leg", 152, Page<CPgWeldFillet>(), CPgWeldFillet::IDC_LEG, EEntry::Edit, "7.5", 0,
         [](CLinkBase& j) { return dynamic_cast<CLinkBeamSecILinkBan&>(j).WebWeld().GetH().toD(); }, 7.5, 0},
        {"framing column taper", 86, Page<CPg_BC_HH_ET_X>(), CPgBCEdge::IDC_TAPER, EEntry::List, "", 2,
         [](CLinkBase& j) { return ColumnOf(j).GetTaperType(); }, 2, 0},
        {"column-top taper", 68, Page<CPg_BC_HH_TTJ>(), CPgColumnTop::IDC_TAPER, EEntry::List, "", 1,
         [](CLinkBase& j) { return ColumnOf(j).GetTaperType(); }, 1, 0},
        {"column-top column length", 68, Page<CPg_BC_HH_TTJ>(), BC::IDC_COLUMN_LENGTH, EEntry::Edit, "2750.5", 0,
         [](CLinkBase& j) { return ColumnOf(j).GetLength().toD(); }, 2750.5, 0},
        {"second stiffener", 68, Page<CPg_BC_HH_TTJ>(), CPg_BC_HH_TTJ::IDC_DIAG_CHECK, EEntry::Box, "", 0,
         [](CLinkBase& j) { return static_cast<CLink_BC_HH_SR_SV&>(j).DiagonalStiffener().IsExist() ? 1.0 : 0.0; },
         kFlip, 0},
        {"pinned base taper", 125, Page<CPg_Base_JN>(), CPg_Base_JN::IDC_TAPER, EEntry::List, "", 2,
         [](CLinkBase& j) { return dynamic_cast<CLinkSecI&>(*BaseOf(j).GetColumn()).GetTaperType(); }, 2, 0},
        {"base plate L", 124, Page<CPgPlate>(), CPgPlate::IDC_L, EEntry::Edit, "812.5", 0,
         [](CLinkBase& j) { return BaseOf(j).BasePlate().GetLx().toD(); }, 812.5, 0},
        {"base plate B", 124, Page<CPgPlate>(), CPgPlate::IDC_B, EEntry::Edit, "737.5", 0,
         [](CLinkBase& j) { return BaseOf(j).BasePlate().GetLy().toD(); }, 737.5, 0},
        {"base plate weld leg", 124, Page<CPgPlate>(), CPgPlate::IDC_WELD_SIZE, EEntry::Edit, "11.5", 0,
         [](CLinkBase& j) { return BaseOf(j).FilletWeld().GetH().toD(); }, 11.5, 0},
        {"base plate weld form", 124, Page<CPgPlate>(), CPgPlate::IDC_WELD_FORM, EEntry::List, "", 1,
         [](CLinkBase& j) { return BaseOf(j).GetWeldType(); }, 1, 0},
        // The embedded cage is built at the 30 cover round the outer rows.
        {"embedded bar rows X", 124, Page<CPgSBar>(), CPgSBar::IDC_XVALUE, EEntry::Edit, "412.5", 0,
         [](CLinkBase& j) { return static_cast<CLinkBaseRE&>(j).MainBars().GetRowDistX(); }, 412.5, 1e-9},
        {"encased bar cover X", 123, Page<CPgSBar>(), CPgSBar::IDC_XVALUE, EEntry::Edit, "42.5", 0,
         [](CLinkBase& j) { return static_cast<CLinkBaseRP&>(j).MainBars().GetCx().toD(); }, 42.5, 0},
        {"Y studs", 126, Page<CPgPinnailBoth>(), CPgPinnailBoth::IDC_YON, EEntry::Box, "", 0,
         [](CLinkBase& j) { return static_cast<CLinkBaseRE&>(j).Studs().GetBoth(); }, kFlip, 0},
        {"base plate two rod rows", 124, Page<CPgPlate>(), CPgPlate::IDC_TWO_ROWS, EEntry::Box, "", 0,
         [](CLinkBase& j) { return BaseOf(j).AnchorGroup().GetRowNum() == 2 ? 1.0 : 0.0; }, kFlip, 0},
        {"shear key", 125, Page<CPgShearResistor>(), CPgShearResistor::IDC_KEY_ON, EEntry::Box, "", 0,
         [](CLinkBase& j) { return BaseOf(j).ShearKey().IsExist() != 0 ? 1.0 : 0.0; }, kFlip, 0},
        // The wall beam's length and angle lay its axis once the page is
        // left.
        {"wall beam length", 152, Page<CPgWallBeam>(), CPgWallBeam::IDC_LENGTH, EEntry::Edit, "1250.5", 0,
         [](CLinkBase& j) { return WallOf(j).Beam().Line().GetLength().toD(); }, 1250.5, 1e-9},
        {"wall beam angle", 152, Page<CPgWallBeam>(), CPgWallBeam::IDC_ANGLE, EEntry::Edit, "12.5", 0,
         [](CLinkBase& j) { return DegreesOf(WallOf(j).Beam()); }, 12.5, 1e-9},
        // The bracket top is the length of the column member below the
        // bracket.
        {"bracket top", 147, Page<CPgNiutui>(), CPgNiutui::IDC_BRACKET_TOP, EEntry::Edit, "3250.5", 0,
         [](CLinkBase& j) { return BracketOf(j).LowerColumn().GetLength().toD(); }, 3250.5, 0},
        {"bracket column length", 147, Page<CPgNiutui>(), CPgNiutui::IDC_COLUMN_LENGTH, EEntry::Edit, "7250.5", 0,
         [](CLinkBase& j) { return BracketOf(j).Column().GetLength().toD(); }, 7250.5, 0},
        {"bracket column slope", 147, Page<CPgNiutui>(), CPgNiutui::IDC_SLOPE, EEntry::List, "", 2,
         [](CLinkBase& j) { return BracketOf(j).LowerColumn().GetTaperType(); }, 2, 0},
        {"anchor bar steel", 152, Page<CPgAnchorWall>(), CPgAnchorWall::IDC_STEEL, EEntry::List, "", 1,
         [](CLinkBase& j) { return WallOf(j).AnchorBars().GetSBar().GetGrade(); }, 2, 0},
        // A beam's length or angle lays its axis anew keeping the other:
        // the joint holds no length or angle but the axis's.
        {"beam length", 79, Page<CPg_BC_HH_TEJ_EP>(), BC::IDC_LENGTH, EEntry::Edit, "4250.5", 0,
         [](CLinkBase& j) { return LengthOf(BeamOf(j)); }, 4250.5, 1e-9},
        {"beam angle", 79, Page<CPg_BC_HH_TEJ_EP>(), BC::IDC_ANGLE, EEntry::Edit, "12.5", 0,
         [](CLinkBase& j) { return DegreesOf(BeamOf(j)); }, 12.5, 1e-5},
        {"beam kind", 79, Page<CPg_BC_HH_TEJ_EP>(), BC::IDC_BEAM_KIND, EEntry::List, "", 1,
         [](CLinkBase& j) { return TaperedKind(BeamOf(j)); }, 1, 0},
        {"level beam length", 86, Page<CPg_BC_HH_ET_X>(), BC::IDC_LENGTH, EEntry::Edit, "4750.5", 0,
         [](CLinkBase& j) { return BeamOf(j).Line().GetEdPt().x.toD(); }, 4750.5, 0},
        {"splice left beam length", 113, Page<CPg_BB_HH_E>(), BC::IDC_LEFT_LENGTH, EEntry::Edit, "3250.5", 0,
         [](CLinkBase& j) { return LengthOf(OtherBeamOf(j)); }, 3250.5, 0},
        {"lap beam length", 116, Page<CPg_BB_HH_EE>(), BC::IDC_LENGTH, EEntry::Edit, "2250.5", 0,
         [](CLinkBase& j) { return LengthOf(BeamOf(j)); }, 2250.5, 0},
        {"lapped main beam length", 116, Page<CPg_BB_HH_EE>(), CPgBBLap::IDC_MAIN_LENGTH, EEntry::Edit, "7250.5", 0,
         [](CLinkBase& j) { return LengthOf(OtherBeamOf(j)); }, 7250.5, 0},
        {"left beam length", 114, Page<CPg_BB_HH_TTJ>(), BC::IDC_LEFT_LENGTH, EEntry::Edit, "5250.5", 0,
         [](CLinkBase& j) { return LengthOf(OtherBeamOf(j)); }, 5250.5, 1e-9},
        {"left beam angle", 114, Page<CPg_BB_HH_TTJ>(), BC::IDC_LEFT_ANGLE, EEntry::Edit, "195.5", 0,
         [](CLinkBase& j) { return DegreesOf(OtherBeamOf(j)); }, 195.5, 1e-5},
        {"column-top left beam angle", 71, Page<CPg_BC_HH_TTT>(), BC::IDC_LEFT_ANGLE, EEntry::Edit, "165.5", 0,
         [](CLinkBase& j) { return DegreesOf(*static_cast<CLinkBeamSecILinkBanEP&>(j).GetSecondBeam()); }, 165.5, 1e-5},
        {"end plate L1", 67, Page<CPgEP>(), CPgEndPlate::IDC_L1, EEntry::Edit, "85.5", 0,
         [](CLinkBase& j) { return EndPlateOf(j).GetL1().toD(); }, 85.5, 0},
        {"end plate L2", 67, Page<CPgEP>(), CPgEndPlate::IDC_L2, EEntry::Edit, "75.5", 0,
         [](CLinkBase& j) { return EndPlateOf(j).GetL2().toD(); }, 75.5, 0},
        {"end plate lateral extension", 67, Page<CPgEP>(), CPgEndPlate::IDC_LATERAL, EEntry::Edit, "22.5", 0,
         [](CLinkBase& j) { return EndPlateOf(j).GetExtraWidth().toD() / 2.0; }, 22.5, 0},
        {"ring width C", 101, Page<CPgRibRing>(), CPgRibRing::IDC_C, EEntry::Edit, "85.5", 0,
         [](CLinkBase& j) { return RingOf(j).GetC().toD(); }, 85.5, 0},
        {"ring outline type", 101, Page<CPgRibRing>(), CPgRibRing::IDC_TYPE0 + 1, EEntry::Box, "", 0,
         [](CLinkBase& j) { return static_cast<double>(RingOf(j).GetRingType()); }, 1, 0},
        {"ring upper beam", 101, Page<CPgRibRing>(), CPgRibRing::IDC_UPPER, EEntry::Box, "", 0,
         [](CLinkBase& j) { return RingOf(j).GetPerType() == 1 || RingOf(j).GetPerType() == 2 ? 1.0 : 0.0; }, kFlip, 0},
        {"web bolts' top row", 116, Page<CPgBolt>(), CPgBoltBase::IDC_TOP, EEntry::Edit, "95.5", 0,
         [](CLinkBase& j) { return static_cast<CLinkBeamSecI&>(j).GetBoltDist().toD(); }, 95.5, 0},
        // The pinned base's rods stand in two rows about the plate centre:
        // the distance shown is half the group's row spacing.
        {"pinned base rods' distance", 125, Page<CPgAnchorJN>(), CPgAnchorJN::IDC_VERTICAL, EEntry::Edit, "152.5", 0,
         [](CLinkBase& j) { return PinnedOf(j).AnchorGroup().GetRowDist().toD() / 2.0; }, 152.5, 0},
        {"pinned base two columns", 125, Page<CPgAnchorJN>(), CPgAnchorJN::IDC_TWO_COLUMNS, EEntry::Box, "", 0,
         [](CLinkBase& j) { return static_cast<double>(PinnedOf(j).GetAnchorLayout()); }, 1, 0},
        {"anchor bar end", 152, Page<CPgAnchorWall>(), CPgAnchorWall::IDC_END_FORM, EEntry::List, "", 1,
         [](CLinkBase& j) { return WallOf(j).AnchorBars().GetMJType(); }, 1, 0},
    };
    // A row that stands only under another choice is entered once the
    // page has that choice.
    const auto expectRow = [this](const SRowCase& c, const std::function<void(CPgLink&)>& choose) {
        SCOPED_TRACE(c.name);
        m_Item.reset(static_cast<CLinkTool*>(CreateLinkTool(c.tool)));
        ASSERT_NE(m_Item, nullptr);
        m_Item->CreateUI(View());
        CShBase* sheet = m_Item->GetSheet();
        ASSERT_NE(sheet, nullptr);
        CPgLink* page = c.page(*sheet);
        ASSERT_NE(page, nullptr);
        const int32_t at = IndexOfPage(*sheet, page);
        const int32_t other = at == 0 ? 1 : 0;
        ASSERT_TRUE(sheet->SetActivePage(at));
        if (choose)
            choose(*page);
        const double before = c.member(*sheet->Joint());
        const double expected = std::isnan(c.expected) ? 1.0 - before : c.expected;
        ASSERT_NE(before, expected) << "the case changes nothing";
        CMessageCollector sink;
        if (c.entry == EEntry::Edit) {
            // An entry that does not read is refused and goes back: the
            // member stays as it was.
            SRowCase unreadable = c;
            unreadable.typed = "12a";
            Enter(*page, unreadable);
            EXPECT_EQ(c.member(*sheet->Joint()), before);
            EXPECT_FALSE(sink.Joined().IsEmpty());
            EXPECT_NEAR(ShownValue(*page, c), before, 1e-3 * std::fabs(before));
            sink.Clear();
        }
        Enter(*page, c);
        ASSERT_TRUE(sheet->SetActivePage(other));
        EXPECT_EQ(sink.Joined(), CString(""));
        EXPECT_NEAR(c.member(*sheet->Joint()), expected, c.tolerance);
        // Opened again: the item took the sheet's joint, the row shows it.
        m_Item->CreateUI(View());
        EXPECT_NEAR(c.member(*static_cast<CLinkBase*>(m_Item->GetJoint())), expected, c.tolerance);
        CShBase* again = m_Item->GetSheet();
        CPgLink* shown = c.page(*again);
        ASSERT_TRUE(again->SetActivePage(IndexOfPage(*again, shown)));
        const double entry = c.entry == EEntry::List ? c.index : expected;
        EXPECT_NEAR(ShownValue(*shown, c), entry, 1e-6 * std::fmax(1.0, std::fabs(entry)));
        EXPECT_NEAR(c.member(*again->Joint()), expected, c.tolerance);
    };
    for (const SRowCase& c : cases)
        expectRow(c, {});
    // The web ribs' switch stands with the second column.
    const std::pair<SRowCase, std::function<void(CPgLink&)>> switched[] = {
        {{"pinned base web ribs", 125, Page<CPgAnchorJN>(), CPgAnchorJN::IDC_RIBS, EEntry::Box, "", 0,
          [](CLinkBase& j) { return PinnedOf(j).WebRib1().IsExist() && PinnedOf(j).WebRib2().IsExist() ? 1.0 : 0.0; },
          kFlip, 0},
         [](CPgLink& p) { CWndData(&p).GetButton(CPgAnchorJN::IDC_TWO_COLUMNS)->click(); }},
    };
    for (const auto& [c, choose] : switched)
        expectRow(c, choose);
}
