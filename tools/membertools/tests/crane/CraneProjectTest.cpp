// A crane beam read from a project file with a value its rules refuse is not
// loaded: the engineer is told the tool and the rule, and a save keeps its
// record byte for byte.
#include <algorithm>
#include <cstring>
#include <functional>
#include <fstream>
#include <iterator>
#include <vector>

#include "CraneBeamDesign.h"
#include "MemberToolsTestSupport.h"
#include "ResultInfo.h"
#include "ToolRegister.h"

using namespace mttest;

namespace {

using Bytes = std::vector<char>;

Bytes FileBytes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes DoubleBytes(double v)
{
    Bytes b(sizeof v);
    std::memcpy(b.data(), &v, sizeof v);
    return b;
}

class CraneProject : public ProjectTest {
protected:
    // A project of one new crane beam, set by set, saved into file and
    // closed; stream gets the path of its stream.
    void SaveNewCrane(const std::string& file, const std::function<void(CCraneBeamDesign&)>& set,
                      std::string* stream = nullptr)
    {
        CTool crane;
        ASSERT_TRUE(crane.Create(210));
        set(*static_cast<CCraneBeamDesign*>(crane.GetData()));
        m_Tools.AddTool(crane);
        m_Tools.SetFileName(file.c_str());
        ASSERT_TRUE(m_Tools.Save()) << m_Tools.GetErrorText();
        if (stream)
            *stream = "Tools/Tools.Full/" + crane.GetUniqueString().str();
        crane.Release();
        m_Tools.UnInitial();
    }
    // The crane beam of the project read from file (invalid when none), and
    // the path of its stream.
    CTool ReadCrane(const std::string& file, std::string& stream)
    {
        CTool crane;
        EXPECT_TRUE(m_Tools.Initial(file.c_str())) << m_Tools.GetErrorText();
        for (int i = 0; i < m_Tools.GetToolNum(); ++i)
            if (m_Tools.Get(i).GetType() == 210)
                crane = m_Tools.Get(i);
        if (crane.IsValid())
            stream = "Tools/Tools.Full/" + crane.GetUniqueString().str();
        return crane;
    }
};

} // namespace

TEST_F(CraneProject, AValueItsRuleRefusesIsNotLoadedButNamedAndKept)
{
    // A good project whose crane beam holds a value found once in the file,
    // which is then spoilt: the span, the first crane's dynamic factor of
    // the load page's grid, and a drawing value.
    const struct {
        const char* what;
        std::function<CReal&(CCraneBeamDesign&)> field;
        double marker, spoilt;
        const char* said;
    } cases[] = {
        // (A span of 1e300 mm is no quantity at all: the stream refuses it.)
        {"span", [](CCraneBeamDesign& d) -> CReal& { return d.m_Input.m_Span; }, 12345.5, 1e30,
         "吊车梁跨度(mm)为1e+30，必须大于0且不大于150000！"},
        {"dynamic factor", [](CCraneBeamDesign& d) -> CReal& { return d.m_Input.m_Mu[0]; }, 1.0625, 0.5,
         "吊车一的动力系数不能小于1.0！"},
        {"end offset", [](CCraneBeamDesign& d) -> CReal& { return d.m_Detail.m_EndOff; }, 12.375, 0.0,
         "吊车梁端部偏离轴线的距离必须大于零"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = m_Dir + "/crane.qvt";
        std::string stream;
        SaveNewCrane(
            file, [&c](CCraneBeamDesign& d) { c.field(d) = c.marker; }, &stream);
        Bytes bytes = FileBytes(file);
        const Bytes from = DoubleBytes(c.marker), to = DoubleBytes(c.spoilt);
        const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
        ASSERT_NE(at, bytes.end());
        ASSERT_EQ(std::search(at + 1, bytes.end(), from.begin(), from.end()), bytes.end());
        std::copy(to.begin(), to.end(), at);
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
        const std::string stored = OleStreamHex(file, stream);
        ASSERT_FALSE(stored.empty());

        std::string read;
        EXPECT_FALSE(ReadCrane(file, read).IsValid()) << "the beam was loaded with the value";
        EXPECT_TRUE(m_Said.Said(("工具：" + CToolRegister::Inst().GetStr(210)).c_str())) << m_Said.Joined().str();
        EXPECT_TRUE(m_Said.Said(c.said)) << m_Said.Joined().str();

        const std::string again = m_Dir + "/again.qvt";
        m_Tools.SetFileName(again.c_str());
        ASSERT_TRUE(m_Tools.Save()) << m_Tools.GetErrorText();
        EXPECT_EQ(OleStreamHex(again, stream), stored);
        m_Tools.UnInitial();
        m_Said.Clear();
    }
}

TEST_F(CraneProject, ASaveWithNoEditKeepsEveryStoredNumberBitForBit)
{
    // A beam whose values no float holds, on every page that writes back
    // what it shows (the load page's edits and both its grids, the section,
    // end, stiffener and drawing pages): opened, shown with each of those
    // pages in front and saved with no edit, its record is the same bytes.
    const std::string file = m_Dir + "/exact.qvt";
    SaveNewCrane(file, [](CCraneBeamDesign& d) {
        for (int i = 0; i < 2; ++i) {
            d.m_Input.GetCrane(i);
            d.m_Input.m_Mu[i] = 1.05;
            d.m_Input.m_Beta[i] = 0.123456789;
            d.m_Input.m_Alpha[i] = 0.1;
        }
        d.m_Input.m_Span = 12345.678;
        d.m_Input.m_OutLen = 12345.678;
        d.m_Input.m_Eta = 1.05;
        d.m_Input.m_Gamma = 1.4;
        d.m_Input.m_AddVLoad = 0.1;
        d.m_Input.m_AddHLoad = 0.3;
        d.m_Input.m_VDefLimit = 600.7;
        d.m_Input.m_HDefLimit = 1234.567;
        d.m_Input.m_bUserForce = 1;
        d.m_Input.m_UserMv = 123.456789e6;
        d.m_Input.m_UserVd = 98.7654321e3;
        d.m_Detail.m_RailHoleD = 21.7;
        d.m_Detail.m_RailHoleE = 90.1;
        d.m_Detail.m_AddHoleE = 60.3;
        d.m_Detail.m_Hfu = 8.1;
        d.m_Detail.m_Hfd = 8.3;
        d.m_Detail.m_EndL1 = 500.1;
        d.m_Detail.m_HRibGap = 80.1;
        d.m_Detail.m_FRibHf = 8.1;
        d.m_Detail.m_EndOff = 12.3;
        d.m_Detail.m_HRibCutH = 20.1;
    });
    const struct {
        int32_t tab;
        const char* page;
    } fronts[] = {{0, "荷载参数"}, {1, "截面参数"}, {2, "梁端与焊缝参数"}, {3, "加劲肋参数"}, {6, "绘图参数"}};
    for (const auto& f : fronts) {
        SCOPED_TRACE(f.page);
        std::string stream;
        CTool crane = ReadCrane(file, stream);
        ASSERT_TRUE(crane.IsValid());
        const std::string stored = OleStreamHex(file, stream);
        ASSERT_FALSE(stored.empty());
        {
            CHostView view;
            crane.SetParam(0, &view, nullptr);
            crane.ShowTool(&view);
            auto* item = dynamic_cast<CDesignItemBase*>(crane.GetToolItem());
            ASSERT_NE(item, nullptr);
            ASSERT_EQ(ShowTab(item->GetSheet(), f.tab), f.tab);
            const std::string again = m_Dir + "/again.qvt";
            m_Tools.SetFileName(again.c_str());
            ASSERT_TRUE(m_Tools.Save()) << m_Tools.GetErrorText();
            EXPECT_EQ(OleStreamHex(again, stream), stored);
        }
        EXPECT_TRUE(m_Said.Texts().empty()) << m_Said.Joined().str();
        crane.Release();
        m_Tools.UnInitial();
    }
}
