// The column bases refuse the values their pages refuse, in the pages'
// words: a table of spoilers per base family on a freshly made joint each
// (its own values and those of its elements), the studs' count and spacing
// rule, and a refused joint checked as the tool checks it.
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "BaseJointTestSupport.h"
#include "ConcreteBaseParts.h"
#include "Line.h"
#include "LinkConcreteColumn.h"
#include "Link_Base_H_JN.h"
#include "Link_Base_H_RE.h"
#include "Link_Base_H_RN.h"
#include "Link_Base_H_RP.h"
#include "Link_Base_X_RE.h"

namespace {

class BaseJointInputsTest : public BaseTest {};

constexpr double kBaseJointNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kBaseJointInf = std::numeric_limits<double>::infinity();

template <class J>
struct SJointSpoil {
    const char* what;
    std::function<void(J&)> spoil;
    const char* message; // "" when the joint stays sound
};

// The joint as made is sound; each spoiler on a joint of its own gives the
// message.
template <class J>
void ExpectJointRefusals(const std::vector<SJointSpoil<J>>& cases)
{
    {
        J sound;
        EXPECT_EQ(sound.InputRefusal(), CString()) << "the joint as made";
    }
    for (const SJointSpoil<J>& c : cases) {
        SCOPED_TRACE(c.what);
        J j;
        c.spoil(j);
        EXPECT_EQ(j.InputRefusal(), CString(c.message));
    }
}

void SetBaseKeyB(CShearResistor& key, double b)
{
    SHEARRESISTOR_PARA_CORSS p = key.GetParam();
    p.B = b;
    key.SetParam(p);
}

} // namespace

// The pinned base: the column's length, the column weld up to 1.5 times the
// plate, the plate, the rods about its centre, the key within the plate
// while it is set.
TEST_F(BaseJointInputsTest, PinnedBase)
{
    using J = CLink_Base_H_JN;
    const auto length = [](double l) {
        return [l](J& j) {
            const CLine axis(0.0, 0.0, 0.0, l);
            j.ColumnEnd().SetLine(&axis);
        };
    };
    ExpectJointRefusals<J>({
        {"column 0", length(0.0), "柱子长度不得小于或等于零！"},
        {"column 30000.5", length(30000.5), "柱子长度不得大于30m！"},
        {"weld 0", [](J& j) { j.FilletWeld().SetH(0.0); }, "角焊缝高度不得小于等于零！"},
        {"weld NaN", [](J& j) { j.FilletWeld().SetH(kBaseJointNaN); }, "角焊缝高度不得小于等于零！"},
        {"weld beyond 1.5 t", [](J& j) { j.FilletWeld().SetH(1.5 * j.BasePlate().GetT().toD() + 0.1); },
         "角焊缝高度太大了！"},
        {"plate NaN", [](J& j) { j.BasePlate().SetLx(kBaseJointNaN); }, "底板长度不得小于等于零！"},
        {"plate 1e300", [](J& j) { j.BasePlate().SetLy(1e300); }, "底板宽度太大了！"},
        {"rods on the centre line", [](J& j) { j.AnchorGroup().SetRowDist(0.0); }, "锚栓离板中心竖向距离必须大于零！"},
        {"key wider than the plate",
         [](J& j) {
             j.ShearKey().SetExist(1);
             j.ShearKey().SetWeldH(6.0);
             SetBaseKeyB(j.ShearKey(), j.BasePlate().GetLy().toD() + 1.0);
         },
         "抗剪键B太大了！"},
        {"a key not set", [](J& j) { SetBaseKeyB(j.ShearKey(), kBaseJointInf); }, ""},
    });
}

// The rigid base: the grid's spacings and the edge ribs' offset.
TEST_F(BaseJointInputsTest, RigidExposedBase)
{
    using J = CLink_Base_H_RN;
    ExpectJointRefusals<J>({
        {"x spacing 0", [](J& j) { j.AnchorGroup().SetColDist(0.0); }, "锚栓X向间距太小！"},
        {"y spacing 1e300", [](J& j) { j.AnchorGroup().SetRowDist(1e300); }, "锚栓Y向间距太大了！"},
        {"edge ribs 1e300 off", [](J& j) { j.SetEdgeRibOffset(1e300); }, "X向边肋离开柱边距离太大了！"},
        {"edge ribs NaN", [](J& j) { j.SetEdgeRibOffset(kBaseJointNaN); }, "X向边肋离开柱边距离太大了！"},
        {"edge ribs back without Y ribs",
         [](J& j) {
             j.YRib1().SetExist(0);
             j.YRib2().SetExist(0);
             j.SetEdgeRibOffset(-1.0);
         },
         "取消Y向加劲肋的情况下，X向边肋离开柱边距离应该大于零！"},
    });
}

// The embedded base: the foundation beam's shear areas, the stiffener
// within the embedment, the embedment, the studs, the bars, and plate, weld
// and rods in the plate page's words.
TEST_F(BaseJointInputsTest, EmbeddedBase)
{
    using J = CLink_Base_H_RE;
    ExpectJointRefusals<J>({
        {"shear x 0", [](J& j) { j.SetShearAreas(0.0, j.GetShearAreaY()); }, "基础梁X向抗剪面积不得小于或等于零！"},
        {"shear y 1e300", [](J& j) { j.SetShearAreas(j.GetShearAreaX(), 1e300); },
         "基础梁Y向抗剪面积不得超过100000000 mm2！"},
        {"stiffener NaN", [](J& j) { j.SetStiffenerDepth(kBaseJointNaN); }, "加劲板距离基础梁顶面不得小于或者等于零！"},
        {"stiffener below the embedment", [](J& j) { j.SetStiffenerDepth(j.GetEmbedDepth() + 1.0); },
         "加劲板距离基础梁顶面不得大于柱脚埋深长度！"},
        {"embedment inf", [](J& j) { j.SetEmbedDepth(kBaseJointInf); }, "柱脚埋深不得小于或者等于零！"},
        {"embedment 1e300", [](J& j) { j.SetEmbedDepth(1e300); }, "柱脚埋深不得大于10 m！"},
        {"no studs", [](J& j) { j.Studs().SetColNum(0, 0); }, "栓钉列数不得小于或者等于零！"},
        {"one stud column spaced", [](J& j) { j.Studs().Set(j.Studs().GetRowNum(0), 1, 50.0, 0); },
         "向仅一列栓钉时，列间距必须等于零！"},
        {"bar rows 3000.5 apart", [](J& j) { j.MainBars().SetRowDists(3000.5, 300.0); }, "X向钢筋中心间距太大了！"},
        {"weld 0", [](J& j) { j.FilletWeld().SetH(0.0); }, "角焊缝高度不得小于或等于零！"},
        {"plate 0", [](J& j) { j.BasePlate().SetLx(0.0); }, "底板长度不得小于或等于零！"},
        {"two rod columns at 0", [](J& j) { j.AnchorGroup().Set(1, 0.0, 2, 0.0); },
         "X向布置两排时，其间距必须大于零！"},
    });
}

// The box column's studs on four faces: the Y group while it is set, in
// the words that name the direction.
TEST_F(BaseJointInputsTest, EmbeddedBoxStudsOnFourFaces)
{
    using J = CLink_Base_X_RE;
    ExpectJointRefusals<J>({
        {"x spacing 1000.5", [](J& j) { j.Studs().Set(j.Studs().GetRowNum(0), 2, 1000.5, 0); },
         "X向栓钉列间距太大了！"},
        {"y columns 0 unset",
         [](J& j) {
             j.Studs().SetBoth(0);
             j.Studs().SetColNum(0, 1);
         },
         ""},
        {"y columns 0",
         [](J& j) {
             j.Studs().SetBoth(1);
             j.Studs().SetColNum(0, 1);
         },
         "Y向栓钉列数不得小于或者等于零！"},
        {"y spacing 1e300",
         [](J& j) {
             j.Studs().SetBoth(1);
             j.Studs().Set(j.Studs().GetRowNum(1), 3, 1e300, 1);
         },
         "Y向栓钉列间距太大了！"},
    });
}

// The encased base: the encasement's widths, the embedment and the covers.
TEST_F(BaseJointInputsTest, EncasedBase)
{
    using J = CLink_Base_H_RP;
    ExpectJointRefusals<J>({
        {"h1 0", [](J& j) { j.SetEncase(0.0, 180.0, 180.0, 180.0); }, "柱脚外包尺寸h1不得小于或等于零！"},
        {"b2 1000.5", [](J& j) { j.SetEncase(180.0, 180.0, 180.0, 1000.5); }, "柱脚外包尺寸b2不得大于1000 mm！"},
        {"embedment NaN", [](J& j) { j.SetEmbedDepth(kBaseJointNaN); }, "柱脚埋深不得小于或者等于零！"},
        {"cover 0", [](J& j) { j.MainBars().SetCx(0.0); }, "X向钢筋包护层厚度不得小于或等于零！"},
        {"middle bars -1", [](J& j) { j.MainBars().SetYNum(-1); }, "Y向中部钢筋数量不得小于零！"},
    });
}

// One line of studs: at least one column (the page's bound of ten is not
// the design's: it lays out more); a single column at spacing 0 within
// 0.01, more at 0.01 to 1000.
TEST_F(BaseJointInputsTest, StudCountAndSpacingOfOneLine)
{
    const char* const single = "向仅一列栓钉时，列间距必须等于零！";
    const char* const notPositive = "向栓钉列间距不得小于或等于零！";
    const struct {
        int n;
        double s;
        const char* message;
    } cases[] = {
        {1, 0.0, ""},
        {1, 0.01, ""},
        {1, -0.01, ""},
        {1, -0.0101, single},
        {1, 100.0, single},
        {2, 0.0, notPositive},
        {2, 0.009, notPositive},
        {2, 0.01, ""},
        {3, 0.0101, ""},
        {0, 100.0, "栓钉列数不得小于或者等于零！"},
        {-1, 0.0, "栓钉列数不得小于或者等于零！"},
        {10, 100.0, ""},
        {11, 100.0, ""},
        {10, 1000.0, ""},
        {3, 1000.5, "向栓钉列间距太大了！"},
        {3, kBaseJointNaN, notPositive},
    };
    CPinnailGroup studs;
    for (const auto& c : cases) {
        studs.SetColNum(c.n, 0);
        studs.SetColDist(c.s, 0);
        const SInputRule* broken = concretebase::StudRules(false).FirstBroken(
            [&studs](int32_t field, double& v) { return concretebase::StudValue(studs, false, field, v); });
        EXPECT_EQ(CString(broken ? broken->message : ""), CString(c.message)) << c.n << " at " << c.s;
    }
}

// The welds of column to plate are laid from the column's section at each
// design and stored: an end moved off the plate (the load campaign's
// flange-face coordinate of ±1e50, 195 as designed, under which a weld row
// failing at 2.35 read 0) is refused at the load, and a run is refused
// instead of checking a weld group of any size. Each concrete base kind,
// each weld it lays.
TEST_F(BaseJointInputsTest, AColumnWeldOffThePlateIsRefused)
{
    const char* const kinds[] = {"Link.Base.H.RP", "Link.Base.H.RE", "Link.Base.X.RP",
                                 "Link.Base.X.RE", "Link.Base.C.RP", "Link.Base.C.RE"};
    for (const char* key : kinds) {
        for (int weldType : {0, 1}) {
            for (double at : {1e50, -1e50, kBaseJointNaN}) {
                SCOPED_TRACE(std::string(key) + " weld type " + std::to_string(weldType) + " at " + std::to_string(at));
                std::unique_ptr<CLinkConcreteColumn> j(
                    dynamic_cast<CLinkConcreteColumn*>(CObjCreator::Inst().Create(CString(key))));
                ASSERT_TRUE(j);
                j->SetWeldType(weldType);
                j->Generate();
                ASSERT_EQ(j->InputRefusal(), CString());
                CWeld* laid = nullptr;
                for (CWeld* w : std::initializer_list<CWeld*>{&j->FilletWeld(), &j->FlangeWeld1(), &j->FlangeWeld2(),
                                                              j->GetFlangeWeld3(), j->GetFlangeWeld4()})
                    if (w && w->IsExist() && w->GetLineNum() > 0)
                        laid = w;
                ASSERT_NE(laid, nullptr);
                CLine& l = laid->GetLine(0);
                l = CLine(CPt2D(l.GetStPt().x, at), l.GetEdPt());
                EXPECT_EQ(j->InputRefusal(), CString("柱与底板的焊缝必须位于底板之内！"));
                EXPECT_TRUE(j->RefuseInput(false));
            }
        }
    }
}
