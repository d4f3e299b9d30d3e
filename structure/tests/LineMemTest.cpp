// Member parameters: records, comparisons and calculation-book lines.
#include <gtest/gtest.h>

#include "LineMem.h"
#include "Output.h"
#include "OutputDevice.h"
#include "Stream.h"

namespace {

class FakeWindow : public IOutputWindow {
public:
    void SetText(const CString& text) override { text_ = text.str(); }
    IRichEdit* GetRichEdit() override { return nullptr; }
    std::string text_;
};

template <class F>
std::string Book(F&& write)
{
    FakeWindow wnd;
    {
        COutput out;
        EXPECT_TRUE(out.InitDevice(COutput::DEVICE_WND, &wnd));
        write(out);
        out.Close();
    }
    return wnd.text_;
}

TEST(LineMemTest, CalculationBookLines)
{
    CStructPara s;
    s.SetIsAutoSelCode(false);
    s.SetCode(5);
    const std::string a = Book([&](COutput& out) { s.Output(out); });
    EXPECT_NE(a.find("采用《冷弯薄壁型钢结构技术规范 GB50018-2002》进行验算；"), std::string::npos) << a;
    EXPECT_NE(a.find("叠加自重；"), std::string::npos);
    EXPECT_NE(a.find("2轴的挠度限值为：L/150"), std::string::npos) << a;
    CMemLinePara p;
    p.SetIsAutoCalLenCoef2(false);
    p.SetIsCalWithCoef2(false);
    p.SetLen2(4200.0);
    const std::string b = Book([&](COutput& out) { p.Output(out); });
    EXPECT_NE(b.find("绕2轴的计算长度为：4200"), std::string::npos) << b;
    EXPECT_NE(b.find("mm；"), std::string::npos);
    EXPECT_NE(b.find("自动计算绕3轴的计算长度系数；"), std::string::npos);
}

TEST(LineMemTest, DefaultParameterRecord)
{
    CMemLinePara p;
    CStream s = CStream::CreateMemory();
    p.Save(s);
    const std::vector<uint8_t> bytes = s.GetBytes();
    ASSERT_EQ(bytes.size(), 96u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 0);
    CStream in = CStream::FromBytes(bytes);
    CMemLinePara q;
    q.SetIsAddSelfWeight(false);
    q.SetLen3(10.0);
    q.Load(in);
    EXPECT_TRUE(q == p);
    EXPECT_TRUE(q.GetIsAddSelfWeight());
    EXPECT_DOUBLE_EQ(q.GetDeflectLimit2().toD(), 150.0);
    EXPECT_DOUBLE_EQ(q.GetLen3().toD(), 3000.0);
    q.SetLenCoef2(1.0004);
    EXPECT_TRUE(q == p);
    q.SetSeqNum(3);
    EXPECT_FALSE(q == p);
    // A short record throws.
    CStream cut = CStream::FromBytes(bytes.data(), 50);
    EXPECT_THROW(q.Load(cut), const char*);
}

} // namespace
