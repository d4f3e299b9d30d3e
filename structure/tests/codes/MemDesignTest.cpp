#include <gtest/gtest.h>

#include "CodeTestSupport.h"
#include "MemDesign.h"

using codetest::FakeSec;
using codetest::Has;
using codetest::TextBook;

namespace {

class TestDesign : public CMemDesign {
public:
    void Design() override {}
    void OutputHead() override {}
};

} // namespace

TEST(MemDesign, SlendernessRowsAboutBothAxes)
{
    struct Case {
        const char* key;
        double lx, ly;
        bool passX, passY;
    } cases[] = {
        {"Sec.Base.I", 200.0, 200.5, true, false}, // λx 200 passes, 200.5 fails
        {"Sec.Base.Z", 100.0, 401.0, true, false}, // v and u radii
    };
    for (const Case& c : cases) {
        FakeSec s(c.key, {{SEC_IXR, 10}, {SEC_IYR, 10}, {SEC_IVR, 20}, {SEC_IUR, 5}});
        TestDesign d;
        d.CheckSlenderness(&s, 2000, 2005);
        ASSERT_EQ(d.m_results.GetSize(), 2);
        EXPECT_DOUBLE_EQ(d.m_results.GetAt(0).m_dValue, c.lx);
        EXPECT_DOUBLE_EQ(d.m_results.GetAt(1).m_dValue, c.ly);
        EXPECT_EQ(d.m_results.GetAt(0).m_strItem, CString("强轴长细比"));
        EXPECT_EQ(d.m_results.GetAt(1).m_strItem, CString("弱轴长细比"));
        EXPECT_EQ(d.m_results.GetAt(0).m_bPassed, c.passX);
        EXPECT_EQ(d.m_results.GetAt(1).m_bPassed, c.passY);
        EXPECT_DOUBLE_EQ(d.m_results.GetAt(1).m_dLimit, 200.0);
    }
    // A zero radius fails its row; the list grows with every call.
    FakeSec s("Sec.Base.I", {{SEC_IXR, 0}, {SEC_IYR, 10}});
    TestDesign d;
    std::string book = TextBook([&](COutput& o) {
        d.m_pOutput = &o;
        d.CheckSlenderness(&s, 1000, 1000);
        d.m_pOutput = nullptr;
    });
    EXPECT_FALSE(d.m_results.GetAt(0).m_bPassed);
    EXPECT_TRUE(d.m_results.GetAt(1).m_bPassed);
    d.CheckSlenderness(&s, 1000, 1000);
    EXPECT_EQ(d.m_results.GetSize(), 4);
    EXPECT_TRUE(Has(book, "长细比")) << book;
    EXPECT_TRUE(Has(book, "λy=1000/10=100\n\t100≤200，合格！")) << book;
}
