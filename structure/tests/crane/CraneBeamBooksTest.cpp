// The crane beam's books: the calculation book and the auxiliary report as
// Word documents read by python-docx, their pictures through a rasteriser,
// the arithmetic of every written expression checked by Python, and the
// texts that the reports' parts are made of.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CraneTestSupport.h"
#include "Dib.h"
#include "Output.h"
#include "Rasteriser.h"
#include "ScriptServer.h"
#include "StructTestUtil.h"
#include "TestFiles.h"
#include "codes/CodeTestSupport.h"

using codetest::Has;
using codetest::TextBook;
using cranetest::CraneBeamTest;
using cranetest::CraneProbe;
using D = CCraneBeamDesign;

namespace {

using structtest::BlankRasteriser;
using Folder = qdtest::CTempFolder;

// The paragraphs of a .docx as python-docx reads them, one a line, and the
// number of its pictures in a last line "pictures=N".
std::string DocxText(const std::string& path)
{
    return qdtest::RunScript({"-c",
                              "import docx,sys; d=docx.Document(sys.argv[1]); "
                              "print('\\n'.join(p.text for p in d.paragraphs)); "
                              "print('pictures=%d' % len(d.inline_shapes))",
                              path},
                             nullptr, qdtest::EScriptErrors::Merge);
}

std::string Fixed2(const CReal& v, double scale)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v.toD() * scale);
    return buf;
}

// Writes into a Word document at 2 decimals.
void WriteDocx(const std::string& path, const std::function<void(COutput&)>& write)
{
    COutput out;
    ASSERT_TRUE(out.InitDevice(COutput::DEVICE_WORD, CString(path.c_str()), COutput::MODE_CREATE));
    out.SetPrecision(2);
    write(out);
    ASSERT_TRUE(out.Close()) << out.GetError().str();
}

std::string Arithmetic(const std::string& book)
{
    // The code holder's derivation of a stability factor writes its
    // operands with two decimals; its arithmetic is the code library's own.
    std::string text;
    size_t from = 0;
    while (from < book.size()) {
        size_t end = book.find('\n', from);
        if (end == std::string::npos)
            end = book.size();
        const std::string line = book.substr(from, end - from);
        if (line.find("正则化长细比") == std::string::npos && line.find("φ=1") == std::string::npos)
            text += line + "\n";
        from = end + 1;
    }
    Folder folder;
    const std::string path = folder.File("book.txt");
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return "no file";
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return qdtest::RunScript({QD_TEST_SOURCE_DIR "/crane/book_arithmetic.py", path}, nullptr,
                             qdtest::EScriptErrors::Merge);
}

} // namespace

TEST_F(CraneBeamTest, CalculationBookInWordShowsTheForcesOfARunWithoutWriter)
{
    CraneProbe d;
    d.m_Input.m_nCraneMode = 0;
    d.GuideLoad();
    auto saved = [&]() {
        CStream ar = CStream::CreateMemory();
        d.Save(ar);
        return ar.GetBytes();
    };
    const std::vector<uint8_t> before = saved();
    // The values without a writer, as the book prints them.
    const std::string mv = Fixed2(d.m_Forces.GetMaxMv(nullptr, false), 1e-6);
    const std::string mvk = Fixed2(d.m_Forces.GetMaxMvk(nullptr, false), 1e-6);
    const std::string vd = Fixed2(d.m_Forces.GetVd(nullptr, false), 1e-3);
    const std::string vm = Fixed2(d.m_Forces.GetVm(nullptr, false), 1e-3);
    EXPECT_EQ(mv, "1035.07");
    EXPECT_EQ(mvk, "704.13");
    EXPECT_EQ(vd, "422.48");

    Folder folder;
    const std::string path = folder.File("book.docx");
    WriteDocx(path, [&](COutput& o) { d.Output(&o); });
    const std::string text = DocxText(path);
    EXPECT_TRUE(Has(text, "简支吊车梁验算计算书")) << text;
    EXPECT_TRUE(Has(text, "吊车梁上仅运行一台吊车")) << text;
    EXPECT_TRUE(Has(text, "跨中最大弯矩计算值：Mvm=" + mv + " kN*m")) << text;
    EXPECT_TRUE(Has(text, "跨中最大弯矩计算值：Mvk=" + mvk + " kN*m")) << text;
    EXPECT_TRUE(Has(text, "端部最大剪力计算值：Vd=" + vd + " kN")) << text;
    EXPECT_TRUE(Has(text, "跨中最大弯矩对应的剪力计算值：Vm=" + vm + " kN")) << text;
    EXPECT_TRUE(Has(text, "对中级工作制吊车梁按《钢规》要求进行疲劳验算")) << text;
    EXPECT_FALSE(Has(text, "图Ⅵ")) << "no two-crane pictures";
    EXPECT_TRUE(Has(text, "pictures=0")) << "no rasteriser, no picture";
    // The book changes nothing in the design and gives the writer back.
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(d.m_pOutput, nullptr);
    EXPECT_EQ(Fixed2(d.m_Forces.GetMaxMv(nullptr, false), 1e-6), mv);
}

// Every picture of the book goes through the rasteriser into the book: the
// cranes, the load diagrams and the stiffener layout, each at its size.
// Writing the book runs the check: it leaves the same rows, headings
// included, as the check run for the tool's pages.
TEST_F(CraneBeamTest, TheBookAndTheCheckLeaveOneListOfRows)
{
    BlankRasteriser raster;
    CraneProbe d;
    d.Check();
    std::vector<std::string> checked;
    for (const CResultInfo& r : d.m_results)
        checked.push_back(r.m_strItem.str());
    Folder folder;
    {
        COutput out;
        ASSERT_TRUE(
            out.InitDevice(COutput::DEVICE_RTF, CString(folder.File("book.rtf").c_str()), COutput::MODE_CREATE));
        d.Output(&out);
        ASSERT_TRUE(out.Close());
    }
    std::vector<std::string> written;
    for (const CResultInfo& r : d.m_results)
        written.push_back(r.m_strItem.str());
    EXPECT_EQ(written, checked);
    EXPECT_NE(std::find(written.begin(), written.end(), "肋端金属疲劳验算"), written.end());
}

TEST_F(CraneBeamTest, BookPicturesGoThroughTheRasteriser)
{
    BlankRasteriser raster;
    struct Case {
        int mode;
        int64_t crane2;
        size_t cranePictures;
    } cases[] = {{0, 37, 1}, {1, 37, 1}, {2, 48, 2}};
    size_t picturesOfOneCrane = 0;
    for (const Case& c : cases) {
        CraneProbe d;
        d.m_Input.m_nCraneMode = c.mode;
        d.m_Input.SetCrane(GetLibData<CCranes>(QD_TOOL_CRANES)->GetCrane(c.crane2), 1);
        d.GuideLoad();
        raster.sizes.clear();
        Folder folder;
        const std::string path = folder.File("book.rtf");
        {
            COutput out;
            ASSERT_TRUE(out.InitDevice(COutput::DEVICE_RTF, CString(path.c_str()), COutput::MODE_CREATE));
            d.Output(&out);
            ASSERT_TRUE(out.Close());
        }
        ASSERT_GT(raster.sizes.size(), c.cranePictures);
        EXPECT_EQ(d.m_TempFiles.size(), raster.sizes.size()) << c.mode;
        for (size_t i = 0; i < c.cranePictures; ++i)
            EXPECT_EQ(raster.sizes[i], std::make_pair(400, 200));
        // The stiffener layout picture and the panel diagrams are there.
        EXPECT_EQ(std::count(raster.sizes.begin(), raster.sizes.end(), std::make_pair(560, 180)), 1) << c.mode;
        std::ifstream f(path, std::ios::binary);
        const std::string rtf((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        size_t pictures = 0;
        for (size_t at = rtf.find("{\\pict"); at != std::string::npos; at = rtf.find("{\\pict", at + 1))
            ++pictures;
        EXPECT_EQ(pictures, raster.sizes.size()) << c.mode;
        if (c.mode == 0) {
            picturesOfOneCrane = pictures;
        } else if (c.mode == 2) {
            EXPECT_GT(pictures, picturesOfOneCrane) << "the second crane's picture";
        }
    }
}

// Every expression the book writes evaluates to the value it ends with.
TEST_F(CraneBeamTest, WrittenExpressionsEvaluateToTheirValues)
{
    struct Case {
        const char* name;
        int mode;
        int64_t crane2;
        double q;
        int support;
    } cases[] = {{"one crane", 0, 37, 2.0, 2},
                 {"identical cranes", 1, 37, 0.0, 1},
                 {"different cranes", 2, 48, 1.5, 0},
                 {"heavy crane 2", 2, 53, 0.0, 2}};
    for (const Case& c : cases) {
        CraneProbe d;
        d.m_Input.m_nCraneMode = c.mode;
        d.m_Input.m_AddVLoad = c.q;
        d.m_Input.m_AddHLoad = c.q;
        d.m_Detail.m_nSupport = c.support;
        d.m_Input.m_bTorque = 1;
        CPtr<CCrane> crane2 = GetLibData<CCranes>(QD_TOOL_CRANES)->GetCrane(c.crane2);
        d.m_Input.SetCrane(crane2, 1);
        d.m_Input.m_Mu[1] = crane2->GetDynFactor();
        d.m_Input.m_Alpha[1] = crane2->GetSwayFactor();
        d.m_Input.m_Beta[1] = crane2->GetHFactor();
        d.GuideLoad();
        const std::string text = TextBook([&](COutput& o) {
            o.SetPrecision(6);
            d.Output(&o);
            for (auto g : {&D::GetMaxMv, &D::GetVm, &D::GetMaxMh, &D::GetMaxMvk, &D::GetMaxMhk, &D::GetMaxMvp,
                           &D::GetMaxMhp, &D::GetVp, &D::GetVd})
                (d.*g)(&o, true);
        });
        const std::string result = Arithmetic(text);
        EXPECT_TRUE(Has(result, " bad 0")) << c.name << "\n" << result;
        int checked = 0;
        std::sscanf(result.c_str(), "checked %d", &checked);
        EXPECT_GT(checked, 40) << c.name << "\n" << result;
    }
}

TEST_F(CraneBeamTest, ForceTextShapes)
{
    CraneProbe d;
    d.m_Input.m_nCraneMode = 0;
    d.GuideLoad();
    std::string text = TextBook([&](COutput& o) { d.m_Forces.GetMaxMv(&o, true); });
    EXPECT_EQ(text.rfind("跨中最大竖向弯矩Mvm计算：(计算简图参上图)\n", 0), 0u) << text;
    EXPECT_TRUE(Has(text, "\t竖向附加恒载作用下跨中弯矩Mva=0 kN*m\n")) << text;
    EXPECT_TRUE(Has(text, "\t\tMvc=1.4×1.05×9.8×")) << text;
    text = TextBook([&](COutput& o) { d.m_Forces.GetMaxMvk(&o, false); });
    EXPECT_EQ(text.rfind("\n\t竖向附加恒载作用下跨中弯矩Mvka=0 kN*m\n", 0), 0u) << text;
    EXPECT_TRUE(Has(text, "\t\tMvkc=1.05×9.8×")) << text;
    text = TextBook([&](COutput& o) { d.m_Forces.GetMaxMhk(&o, false); });
    EXPECT_TRUE(Has(text, "\t\tMhkc=9.8×")) << text;

    // The additional load's shears, the signed one at the maximum moment.
    d.m_Input.m_AddVLoad = 2.0;
    d.GuideLoad();
    text = TextBook([&](COutput& o) { d.m_Forces.GetVd(&o, false); });
    EXPECT_TRUE(Has(text, "\t\tVda=1.4*0.5*gv*l0=1.4×0.5×2×12000×10^-3=16.8 kN\n")) << text;
    text = TextBook([&](COutput& o) { d.m_Forces.GetVm(&o, false); });
    EXPECT_TRUE(Has(text, "\t\tVma=1.4*gv*(l0/2-S)=1.4×2×(12000/2-4900)×10^-3=3.08 kN\n")) << text;

    // The user's value follows the computed text.
    d.m_Input.m_bUserForce = 1;
    text = TextBook([&](COutput& o) { EXPECT_EQ(d.m_Forces.GetVd(&o, false).toD(), 1.5e5); });
    EXPECT_TRUE(Has(text, "\t端部最大剪力计算值：Vd=")) << text;
    EXPECT_TRUE(Has(text, "\t用户取端部最大剪力：Vd=150 kN\n")) << text;
}

TEST_F(CraneBeamTest, AuxiliaryReport)
{
    CraneProbe d;
    d.m_Detail.m_bCtrl = 1;
    d.m_Detail.m_nCtrlType = 0;
    // Bolts: the quotient V/μ/155/0.9 rounded up from 0.01 on.
    struct Case {
        double quotient;
        int bolts;
    } cases[] = {{2.0, 2}, {2.005, 2}, {2.5, 3}};
    for (const Case& c : cases) {
        d.m_Result.m_Rh = c.quotient * 0.30 * 155.0 * 0.9 / (1.4 * 9.8 * 0.001);
        const std::string text = TextBook([&](COutput& o) {
            o.SetPrecision(6);
            d.OutputR(&o, false);
        });
        EXPECT_TRUE(Has(text, "/155/0.3/0.9=" + std::to_string(c.bolts) + " 个\n")) << text;
        EXPECT_TRUE(Has(text, "\t螺栓与钢材表面之间的摩擦系数为：μ=0.3\n")) << text;
    }
    d.GuideLoad();
    Folder folder;
    const std::string path = folder.File("aux.docx");
    WriteDocx(path, [&](COutput& o) { d.OutputR(&o, true); });
    const std::string text = DocxText(path);
    EXPECT_TRUE(Has(text, "简支吊车梁辅助信息")) << text;
    EXPECT_TRUE(Has(text, "包括加劲肋，支座等吊车梁总质量：")) << text;
    EXPECT_TRUE(Has(text, "最大轮压传至柱牛腿的反力:Rmax=" + Fixed2(d.m_Result.m_Rmax * 9.8, 1e-3) + " kN")) << text;
    EXPECT_TRUE(Has(text, "最小轮压传至柱牛腿的反力Rmin计算简图同Rmax")) << text;
    EXPECT_TRUE(Has(text, "跨中水平弯矩标准值：Mhp=" + Fixed2(d.m_Forces.GetMaxMhp(nullptr, true), 1e-6) + " kN*m"))
        << text;
    EXPECT_TRUE(Has(text, "制动板与柱的连接计算")) << text;
    d.m_Detail.m_nCtrlType = 1;
    EXPECT_FALSE(Has(TextBook([&](COutput& o) { d.OutputR(&o, false); }), "制动板与柱的连接计算"));
}

TEST_F(CraneBeamTest, SectionAndBrakeBlocks)
{
    CraneProbe d;
    std::string text = TextBook([&](COutput& o) { d.OutputHeadSec(&o); });
    EXPECT_EQ(text.rfind("\t吊车梁采用等截面梁:\n", 0), 0u) << text;
    EXPECT_NE(text.back(), '\n') << "the last line stays open";
    text = TextBook([&](COutput& o) {
        o.SetPrecision(2);
        d.OutputSec(&o);
    });
    EXPECT_TRUE(Has(text, "\tx轴净截面惯性矩     Inx  =" + Fixed2(d.m_Result.m_Inx, 1e-4) + " cm^4\n")) << text;

    struct Case {
        int ctrl, type, row;
        std::vector<const char*> present, absent;
    } cases[] = {
        {0, 0, 1, {"\t吊车梁不采用任何制动结构\n"}, {"制动结构宽度"}},
        {1, 1, 0, {"\t吊车梁采用制动桁架结构\n", "边弦杆面积", "制动结构绕y轴毛截面惯性矩"}, {"边弦杆截面选用"}},
        {1, 1, 1, {"边弦杆截面选用："}, {"制动板厚度"}},
        {1, 3, 1, {"\t制动板厚度：8mm\n", "边梁截面选用："}, {"吊车梁采用"}},
    };
    for (const Case& c : cases) {
        d.m_Detail.m_bCtrl = c.ctrl;
        d.m_Detail.m_nCtrlType = c.type;
        d.m_Detail.m_nColumnRow = c.row;
        text = TextBook([&](COutput& o) { d.OutputCtrl(&o); });
        for (const char* p : c.present)
            EXPECT_TRUE(Has(text, p)) << c.type << "\n" << text;
        for (const char* a : c.absent)
            EXPECT_FALSE(Has(text, a)) << c.type << "\n" << text;
    }
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);
}

TEST_F(CraneBeamTest, PanelLoadTextBreaksItsLinesByTheCounter)
{
    CraneProbe d;
    d.m_Input.m_nCraneMode = 0;
    CPtr<CCrane> eight(new CCrane(*d.m_Input.GetCrane(0)));
    eight->SetWheelCount(8);
    eight->SetCraneTread1(800.0);
    eight->SetCraneTread2(800.0);
    eight->SetCraneTread3(800.0);
    eight->SetCraneWidth(6400.0);
    d.m_Input.SetCrane(eight, 0);
    CRANE_POS pos;
    pos.m_nLead = 0;
    pos.m_nFirst = 0;
    pos.m_nLast = 7;
    pos.m_nKey = 0;
    auto meanLines = [&](double x0, double XL, double XR) {
        pos.m_Pos = x0;
        const std::string text = TextBook([&](COutput& o) {
            o.SetPrecision(6);
            d.m_pOutput = &o;
            d.m_Checks.OutputRtfPSLoad(pos, "Ⅱ", XL, XR);
            d.m_pOutput = nullptr;
        });
        // The lines from the V line up to its value.
        std::vector<std::string> out;
        std::istringstream in(text);
        std::string line;
        bool on = false;
        while (std::getline(in, line)) {
            if (line.rfind("\t\tVmean=", 0) == 0)
                on = true;
            if (on && line.rfind("\t\t\t=", 0) == 0)
                break;
            if (on)
                out.push_back(line);
        }
        EXPECT_TRUE(Has(Arithmetic(text), " bad 0")) << text;
        return out;
    };
    // Eight wheels left of the panel: breaks before the 3rd and 6th term.
    std::vector<std::string> lines = meanLines(100.0, 9000.0, 10000.0);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), '+'), 2);
    EXPECT_EQ(std::count(lines[1].begin(), lines[1].end(), '+'), 3);
    EXPECT_EQ(std::count(lines[2].begin(), lines[2].end(), '+'), 3);
    // Eight wheels right of it: the counter runs 3, 7, 11 … 31, so the
    // breaks come before the 2nd, 5th and 7th term.
    lines = meanLines(3000.0, 1000.0, 2000.0);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), '+'), 1);
    EXPECT_EQ(std::count(lines[1].begin(), lines[1].end(), '+'), 3);
    EXPECT_EQ(std::count(lines[2].begin(), lines[2].end(), '+'), 2);
    EXPECT_EQ(std::count(lines[3].begin(), lines[3].end(), '+'), 2);
    // A wheel inside starts a line of its own; the only wheel in the panel
    // gives the single force form.
    const std::string text = TextBook([&](COutput& o) {
        d.m_pOutput = &o;
        pos.m_Pos = 100.0;
        d.m_Checks.OutputRtfPSLoad(pos, "Ⅰ", 50.0, 600.0);
        d.m_Checks.OutputPSAffectLine();
        d.m_pOutput = nullptr;
    });
    EXPECT_TRUE(Has(text, "\t吊车轮压力仅有P1作用于Ⅰ内\n")) << text;
    EXPECT_TRUE(Has(text, "\t\t\t+(17955×((")) << text;
    EXPECT_TRUE(Has(text, "吊车梁局稳验算内力影响线输出：")) << text;
    EXPECT_TRUE(Has(text, "\t当X>=XR时：Mmean=0.5*(L-X)*(XL+XR)/L\n")) << text;
}

// GB 50017-2003 4.3.1 reduces the wheels of a light- or medium-duty beam
// only: on a beam an A6 crane makes heavy-duty the A5 crane's wheel, too,
// enters a panel unreduced (ψ' = 1), whichever crane's wheel governs.
TEST_F(CraneBeamTest, PanelForcesOfAHeavyDutyBeamAreUnreduced)
{
    CraneProbe d;
    d.m_Input.m_nCraneMode = 2;
    CPtr<CCrane> heavy = GetLibData<CCranes>(QD_TOOL_CRANES)->GetCrane(53); // A6: ψ' 1.0
    d.m_Input.SetCrane(heavy, 1);
    d.m_Input.m_Mu[1] = 1.1;
    CRANE_POS pos;
    pos.m_nLead = 0;
    pos.m_nFirst = 0;
    pos.m_nLast = 3;
    pos.m_nKey = 2; // crane 2's first wheel, at 5550; crane 1's second wheel at 4400
    pos.m_Pos = 0.0;
    const std::string text = TextBook([&](COutput& o) {
        o.SetPrecision(6);
        d.m_pOutput = &o;
        d.m_Checks.OutputRtfPSLoad(pos, "Ⅲ", 4000.0, 6000.0);
        d.m_pOutput = nullptr;
    });
    EXPECT_TRUE(Has(text, "\t吊车轮压力P2和P1均作用于Ⅲ内\n")) << text;
    const size_t f2 = text.find("\t\tF2=");
    ASSERT_NE(f2, std::string::npos) << text;
    EXPECT_TRUE(Has(text.substr(f2, text.find('\n', f2) - f2), "×1×10^-3=")) << text;
    const size_t f1 = text.find("\t\tF1=");
    ASSERT_NE(f1, std::string::npos) << text;
    EXPECT_TRUE(Has(text.substr(f1, text.find('\n', f1) - f1), "×1×10^-3=")) << text;
    EXPECT_TRUE(Has(Arithmetic(text), " bad 0")) << text;
}

// The checks' part of the book read back by python-docx: the deflection and
// fatigue sections with their verdicts, the web panel summary; the book's
// run leaves the rows of a run without a writer and the design's data.
TEST_F(CraneBeamTest, CalculationBookInWordHoldsTheChecks)
{
    CraneProbe d;
    d.m_Input.m_nCraneMode = 0;
    d.m_Input.m_bFatigue = 1;
    d.GuideLoad();
    d.Check();
    const CReal span = d.m_Input.m_Span;
    const int support = d.m_Detail.m_nSupport, bay = d.m_Detail.m_nBayType;
    const size_t ribs = d.m_Detail.m_Panels.size();

    Folder folder;
    const std::string path = folder.File("checks.docx");
    WriteDocx(path, [&](COutput& o) { d.Output(&o); });
    const std::string text = DocxText(path);
    for (const char* s : {"吊车梁变形计算:", "吊车梁疲劳计算:", "吊车梁截面强度验算:", "吊车梁腹板局部稳定验算:",
                          "吊车梁腹板局部稳定由区格", "翼缘与腹板的连接焊缝验算", "梁端支座强度验算:"})
        EXPECT_TRUE(Has(text, s)) << s << "\n" << text;
    EXPECT_TRUE(Has(text, "，满足")) << text;
    // Every verdict of the rows stands in the book.
    int verdicts = 0;
    for (size_t at = text.find("，满足"); at != std::string::npos; at = text.find("，满足", at + 1))
        ++verdicts;
    for (size_t at = text.find("，不满足"); at != std::string::npos; at = text.find("，不满足", at + 1))
        ++verdicts;
    EXPECT_GE(verdicts, 15);
    // The web slenderness line carries its value; the panel's force section
    // names its own picture.
    const double h0 =
        (d.m_Detail.m_Sec->Get(SEC_H) - d.m_Detail.m_Sec->Get(SEC_TF1) - d.m_Detail.m_Sec->Get(SEC_TF2)).toD();
    const double tw = d.m_Detail.m_Sec->Get(SEC_TW).toD();
    auto trim = [](std::string v) {
        while (v.find('.') != std::string::npos && (v.back() == '0' || v.back() == '.'))
            v.pop_back();
        return v;
    };
    const std::string web = "腹板高厚比：h0/Tw=" + trim(Fixed2(h0, 1.0)) + "/" + trim(Fixed2(tw, 1.0)) + "=" +
                            trim(Fixed2(h0 / tw, 1.0)) + "≤250，满足";
    EXPECT_TRUE(Has(text, web)) << web << "\n" << text;
    EXPECT_TRUE(Has(text, "局稳验算内力计算(参图Ⅹ)：")) << text;
    EXPECT_EQ(d.m_Input.m_Span.toD(), span.toD());
    EXPECT_EQ(d.m_Detail.m_nSupport, support);
    EXPECT_EQ(d.m_Detail.m_nBayType, bay);
    EXPECT_EQ(d.m_Detail.m_Panels.size(), ribs);
    EXPECT_EQ(d.m_pOutput, nullptr);
}

// The web-panel report: one section per examined panel, each with its rows;
// the data it changes for the pictures are back afterwards.
TEST_F(CraneBeamTest, WebPanelReportCoversEveryExaminedPanel)
{
    CraneProbe d;
    d.m_Detail.m_nSupport = 2;
    d.m_Detail.m_nBayType = 1;
    d.m_Detail.GetRibPos();
    const CRANE_POS pos = d.m_Result.m_PosVd;
    const CReal span = d.m_Input.m_Span;
    std::vector<CRANE_POS> positions;
    std::vector<CCraneBeamDesign::PartStableInfo> panels;
    d.m_Checks.CheckPS(positions, panels);
    ASSERT_FALSE(panels.empty());
    const std::string text = TextBook([&](COutput& o) { d.OutputPS(&o); });
    EXPECT_TRUE(Has(text, "简支吊车梁局稳验算计算书")) << text;
    for (size_t i = 0; i < panels.size(); ++i)
        EXPECT_TRUE(Has(text, "吊车梁区格" + std::string(CCraneBeamDesign::GetLatinNum(static_cast<int>(i))) +
                                  "局部稳定验算："))
            << i;
    int rows = 0;
    for (const CResultInfo& r : d.m_results)
        rows += r.m_nKey2 == 2 ? 1 : 0;
    EXPECT_EQ(rows, static_cast<int>(panels.size()));
    EXPECT_EQ(d.m_Detail.m_nSupport, 2);
    EXPECT_EQ(d.m_Detail.m_nBayType, 1);
    EXPECT_EQ(d.m_Input.m_Span.toD(), span.toD());
    EXPECT_TRUE(d.m_Result.m_PosVd == pos);
    EXPECT_EQ(d.m_pOutput, nullptr);
}

// A book is read by an engineer who checks it by hand: each line names the
// book's own symbols (g for the local gravity) and never a member of the
// program ("m_…", or any word joined by an underscore). The torque line
// printed "γc*m_GFactor*(…)".
TEST_F(CraneBeamTest, BooksNameNoIdentifierOfTheProgram)
{
    struct Case {
        const char* name;
        int64_t crane; // a library crane in place of the default, or -1
    } cases[] = {{"default beam", -1}, {"library crane", 53}};
    const std::regex identifier("[A-Za-z0-9]_[A-Za-z0-9]|m_");
    for (const Case& c : cases) {
        CraneProbe d;
        d.m_Input.m_nCraneMode = 0;
        d.m_Input.m_bTorque = 1;
        if (c.crane >= 0) {
            CPtr<CCrane> crane = GetLibData<CCranes>(QD_TOOL_CRANES)->GetCrane(c.crane);
            d.m_Input.SetCrane(crane, 0);
            d.m_Input.m_Mu[0] = crane->GetDynFactor();
            d.m_Input.m_Alpha[0] = crane->GetSwayFactor();
            d.m_Input.m_Beta[0] = crane->GetHFactor();
        }
        d.GuideLoad();
        const std::string text = TextBook([&](COutput& o) {
            d.Output(&o);
            d.OutputR(&o, true);
        });
        ASSERT_TRUE(Has(text, "吊车侧向力和轨道偏心引起扭矩：")) << c.name << "\n" << text;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            // A plate chosen from the library is named as the library
            // names it ("SB6_Q235"): the engineer's data, not the program's.
            const size_t chosen = line.find("选用：");
            EXPECT_FALSE(std::regex_search(line.substr(0, chosen), identifier)) << c.name << ": " << line;
        }
        EXPECT_TRUE(Has(text, "*g*(P")) << c.name;
    }
}
