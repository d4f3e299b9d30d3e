// The bracket on an H column with one case worked by hand from the clauses,
// by someone who has not read the kind's code: its section at the column
// face in bending and in shear (GB 50017-2003 4.1.1, 4.1.2, 4.1.4). The
// case is the bracket as a new joint lays it out (rolled H 390×198×6×8, root
// radius 13, F 140 kN at 0.2 m); the book must show those inputs.
#include <memory>
#include <string>

#include "LinkFamilyTestSupport.h"

// M = 140 × 0.2 = 28 kN·m, V 140 kN.
// Bending (4.1.1): Ix of the plates (198·390³ − 192·374³)/12 = 141 745 516
// and four root fillets 13 (area 0.2146·13² = 36.27 each, centroid 2.904
// from the corner, at 184.10): + 4 916 900 = 146 662 400; W = I/195 =
// 752 115; 28e6/752 115 = 37.228, 37.228/215 = 0.17315.
// Shear (4.1.2, on the plates' I without the fillets, the safe side):
// S = 198·8·191 + 6·187·93.5 = 407 451; τ = 140e3·407 451/(141 745 516·6) =
// 67.072, 0.53658.
// Reduced stress at the web's edge (4.1.4, β1 1.1): σ1 = 28e6·187/I =
// 36.939, τ1 = 140e3·302 544/(I·6) = 49.803; √(σ1² + 3τ1²) = 93.838,
// 93.838/236.5 = 0.39678.
TEST_F(LinkTest, HandWorkedBracket)
{
    std::unique_ptr<CLinkBase> j(static_cast<CLinkBase*>(CObjCreator::Inst().Create("Link.CC.H.Niutui")));
    ASSERT_NE(j, nullptr);
    j->Generate();
    j->Check();
    const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
    for (const char* in : {"柱边截面：H-390*198*6*8-Q235", "集中力至柱边的距离：0.2 m", "集中力：F=140 kN"})
        EXPECT_NE(book.find(in), std::string::npos) << in << "\n" << book;
    const struct {
        const char* item;
        double value;
    } rows[] = {{"抗拉应力比", 0.17315}, {"抗剪应力比", 0.53658}, {"折算应力比", 0.39678}};
    for (const auto& r : rows) {
        const CResultInfo* row = RowOf(*j, r.item);
        ASSERT_NE(row, nullptr) << r.item;
        EXPECT_NEAR(row->m_dValue, r.value, 0.003 * r.value) << r.item;
        EXPECT_TRUE(row->m_bPassed) << r.item;
    }
}
