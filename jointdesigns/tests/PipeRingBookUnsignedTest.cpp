// The pipe-column kinds' stiffening ring under a negative moment: the book
// line of the ring's tension prints the moment unsigned, so that the
// printed operands give the printed result (T = |Mf|/(h − tf) + Nf/2).
#include <cmath>
#include <memory>
#include <regex>
#include <string>

#include "LinkTestSupport.h"

TEST_F(LinkTest, PipeRingTensionLineOfEveryPipeKindAddsUpUnderANegativeMoment)
{
    // H-390×198×6×8 beams: lever 390 − 8 = 382 mm. At M −130 kN·m, N 0 the
    // ring at the column face takes T = 130e6/382 = 340.314 kN.
    const std::regex operands(R"(=(-?[0-9.]+)/\(([0-9.]+)-([0-9.]+)\) ?×(1000|1e3)\+(-?[0-9.]+)/2)");
    const std::regex result(R"(=(-?[0-9.]+)kN)");
    for (const char* key : {"Link.BC.HP.R.C", "Link.BC.HP.R.X", "Link.BC.HP.R.XC1", "Link.BC.HP.R.XC2"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create(CString(key))));
        ASSERT_NE(j, nullptr);
        j->Force(LF_N) = 0.0;
        j->Force(LF_M) = -130e6;
        j->Generate();
        const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
        const size_t at = book.find("|/(h-t");
        ASSERT_NE(at, std::string::npos) << book;
        const std::string rest = book.substr(at);
        std::smatch m, t;
        ASSERT_TRUE(std::regex_search(rest, m, operands)) << rest.substr(0, 300);
        const double Mf = std::stod(m[1]), h = std::stod(m[2]), tf = std::stod(m[3]), Nf = std::stod(m[5]);
        EXPECT_NEAR(Mf, 130.0, 1e-6);
        EXPECT_NEAR(h - tf, 382.0, 1e-6);
        const std::string after = m.suffix();
        ASSERT_TRUE(std::regex_search(after, t, result)) << after.substr(0, 200);
        const double T = std::stod(t[1]);
        EXPECT_NEAR(T, Mf / (h - tf) * 1000.0 + Nf / 2.0, 0.01);
        EXPECT_NEAR(T, 130e3 / 382.0 + Nf / 2.0, 0.01);
    }
}
