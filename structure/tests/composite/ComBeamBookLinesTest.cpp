// Book lines of the composite beam that state a rule: the limit each
// width-to-thickness ratio is held to, with the design basis that gave it,
// and the partial-connection deflection formula as it is computed.
#include <string>

#include <gtest/gtest.h>

#include "ComBeamTestSupport.h"

using namespace combeamtest;

TEST_F(ComBeamTest, BookStatesEachLimitAndTheDeflectionFormula)
{
    // The worked example with the plastic axis in the steel (slab 80) and a
    // partial connection (N_v 20 kN: A_c = (1 678 720 − 29×20 000)/2/215 =
    // 2 555 mm² > A_f1 = 2 400 mm², the web partly compressed): the flange
    // and web are judged in use (plastic, 9·CF and 72·CF) and while cast
    // (elastic, 15·CF and 80·CF).
    Probe d;
    SetExample(d);
    d.SlabThick = 80;
    d.UserNv = 1;
    d.Nv = 20000.0;
    d.Check();
    const std::string book = BookText([&](COutput* out) { d.Output(out); });
    for (const char* piece : {"<=[b/t]=9(按塑性设计)", "<=[h0/tw]=72(按塑性设计)", "<=[b/t]=15(按弹性设计)",
                              "<=[h0/tw]=80(按弹性设计)", "ωd=ωdcom+0.5*(ωds-ωdcom)*(1-1/ξs)"})
        EXPECT_NE(book.find(piece), std::string::npos) << piece << "\n" << book;
}

// A new beam's slab takes the bottom scheme D10@150 (523.6 mm²/m, f_y 300)
// and the top φ8@150 (335.1 mm²/m, f_y 210). Its studs (2 × 49.906 kN at
// 250) shear the slab at V = 399.25 N/mm. Around the studs (u = 2 × 80 +
// 198 = 358 mm, the bottom bars crossed twice): Vs,tr = 2 × 0.5236 × 300 =
// 314.16 N/mm, Vs = min(0.9 × 358 + 0.7 × 314.16, 0.25 × 358 × 11.9) =
// 542.11 ≥ 399.25 (0.736), Vs,tr/u = 0.8775 ≥ 0.75 (1.170). Through the
// slab (u = 150, V = 399.25 × 900/1998 = 179.84): Vs,tr = 157.08 + 70.37 =
// 227.45, Vs = 294.22 (0.611), Vs,tr/u = 1.516 (2.022). Every row passes.
// A project whose library holds no bar scheme leaves the slab without
// bars: those rows say the bars are not given, and do not pass.
TEST_F(ComBeamTest, LongitudinalShearOfANewBeam)
{
    {
        Probe d;
        d.Check();
        const struct {
            const char* item;
            const char* value;
        } rows[] = {{"栓钉包络界面抗剪承载力比值", "0.736"},
                    {"栓钉包络界面横向钢筋配筋量比值", "1.170"},
                    {"翼板纵向界面抗剪承载力比值", "0.611"},
                    {"翼板纵向界面横向钢筋配筋量比值", "2.022"}};
        for (const auto& r : rows) {
            const auto found = RowsOf(d, r.item);
            ASSERT_EQ(found.size(), 1u) << r.item;
            EXPECT_EQ(found[0].m_strValue.str(), r.value) << r.item;
            EXPECT_TRUE(found[0].m_bPassed) << r.item;
        }
        for (const CResultInfo& r : d.Results)
            EXPECT_TRUE(r.m_bPassed) << r.m_strItem.str();
    }
    CLibDataRegistry::Reset();
    CLibDataRegistry::Register(QD_TOOL_SBLIBS, CLibDataRegistry::Maker{});
    Probe bare;
    bare.Check();
    ASSERT_FALSE(bare.BottomBar.GetSBBan(0));
    for (const char* item : {"栓钉包络界面横向钢筋配筋量比值", "翼板纵向界面横向钢筋配筋量比值"}) {
        const auto found = RowsOf(bare, item);
        ASSERT_EQ(found.size(), 1u) << item;
        EXPECT_EQ(found[0].m_strValue.str(), "未给出横向钢筋") << item;
        EXPECT_FALSE(found[0].m_bPassed) << item;
    }
    const std::string book = BookText([&](COutput* out) { bare.Output(out); });
    EXPECT_NE(book.find("翼板的横向钢筋尚未给出"), std::string::npos) << book;
}

// Each symbol of the book one quantity. The flat haunch (top 320 over a
// 200 flange, 50 high) takes b0 = B1 + 2·hc2 = 200 + 2 × 50 = 300; the
// plastic axis in the steel (slab 80, C25) leaves A_c = 0.5·(A − b_e·h_c1·
// f_c/f) = 0.5 × (7808 − 1260 × 80 × 11.9/215) = 1114.4 mm²; the flange's
// free outstand is b = 0.5 × (200 − 8) = 96 (GB 50017-2003 4.3.8), B0 only
// the haunch's top.
TEST_F(ComBeamTest, BookNamesEachQuantityOnce)
{
    Probe d;
    SetExample(d);
    d.HasHaunch = 1;
    d.HaunchHeight = 50;
    d.SlabThick = 80;
    d.Check();
    const std::string book = BookText([&](COutput* out) { d.Output(out); });
    for (const char* line :
         {"b0=B1+2*hc2=300 mm", "Ac=0.5*(A-be*hc1*fc/f)=0.5×(78.08-1199.52/215×10)=11.144 cm^2",
          "上翼缘自由外伸宽度：b=0.5*(B1-tw)-Rw=0.5*(200-8)-0=96 mm", "上翼缘宽厚比：b/Tf1=96/12=8", "[b/t]=15*CF"})
        EXPECT_NE(book.find(line), std::string::npos) << line;
    EXPECT_EQ(book.find("×*"), std::string::npos);
    std::istringstream in(book);
    for (std::string line; std::getline(in, line);)
        if (line.find("B0") != std::string::npos)
            EXPECT_TRUE(line.find("顶部宽度:B0=320") != std::string::npos || line.find("-B0)") != std::string::npos)
                << line;
}
