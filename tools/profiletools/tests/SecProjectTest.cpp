// What a section tool leaves in the project and in files: its record in
// the project file (read back with olefile), its section in the project's
// section library, its report as a Word document (read with python-docx)
// and its drawing as DXF (read with ezdxf).
#include "SecToolTestSupport.h"

#include <cstring>
#include <map>
#include <sstream>

#include "../../../common/tests/TestFiles.h"
#include "Codec.h"
#include "FileChooser.h"
#include "Output.h"
#include "ReportView.h"
#include "SecCom.h"
#include "SecData.h"
#include "Secs.h"
#include "ViewPreview.h"

using namespace sectools;

namespace {

std::string Unhex(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// The streams of the project file as olefile reads them, by path.
std::map<std::string, std::string> Streams(const fs::path& file)
{
    std::map<std::string, std::string> streams;
    std::istringstream in(qdtest::RunTestScript("../../../common/tests/ole_dump.py", file.string()));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("S ", 0) != 0)
            continue;
        const size_t space = line.find(' ', 2);
        streams[line.substr(2, space - 2)] = Unhex(line.substr(space + 1));
    }
    return streams;
}

int32_t Int32(const std::string& b, size_t at)
{
    int32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

int64_t Int64(const std::string& b, size_t at)
{
    int64_t v = 0;
    std::memcpy(&v, b.data() + at, 8);
    return v;
}

// A section tool's record: [tool id], description, identifier.
struct SRecord {
    bool hasType = false;
    int32_t type = -1;
    CString desc;
    int64_t id = 0;
    size_t size = 0;
};

// Reads a tool stream: key, version (16 bytes), then the record.
SRecord ParseToolStream(const std::string& s, bool hasType)
{
    SRecord r;
    size_t at = 4 + static_cast<size_t>(Int32(s, 0)) + 1 + 16;
    r.size = s.size() - at;
    r.hasType = hasType;
    if (hasType) {
        r.type = Int32(s, at);
        at += 4;
    }
    const size_t n = static_cast<size_t>(Int32(s, at));
    r.desc = CCodec::FromGB18030(s.substr(at + 4, n));
    EXPECT_EQ(s[at + 4 + n], '\0');
    r.id = Int64(s, at + 4 + n + 1);
    EXPECT_EQ(at + 4 + n + 1 + 8, s.size());
    return r;
}

// Two rectangles of 200 x 100 side by side, their centroids 200 apart.
CPtr<CSecBase> TwoRectangles()
{
    CPtr<CSecBase> com = NewSec(34);
    CPtr<CSecBase> rect = NewSec(8);
    CSecData d;
    d[SEC_H] = 200.0;
    d[SEC_B] = 100.0;
    rect->SetBasicData(d);
    static_cast<CSecCom&>(*com).AddSec(rect, 0, -100.0, 0.0);
    static_cast<CSecCom&>(*com).AddSec(rect, 0, 100.0, 0.0);
    return com;
}

class CChooser : public IFileChooser {
public:
    explicit CChooser(CString path) : m_path(std::move(path)), m_pPrevious(SetFileChooser(this)) {}
    ~CChooser() override { SetFileChooser(m_pPrevious); }
    CString GetSaveFileName(QWidget*, const CString&, const CString&) override { return m_path; }
    CString GetOpenFileName(QWidget*, const CString&) override { return m_path; }

private:
    CString m_path;
    IFileChooser* m_pPrevious;
};

} // namespace

TEST_F(SecToolTest, AProjectKeepsEachToolsRecordAndEachSectionOnceInTheSectionLibrary)
{
    const fs::path file = ProgramDir() / "p.qvt";
    CPtr<CSecBase> i = NewSec(0);
    i->SetDefine();
    CPtr<CSecBase> pair = TwoRectangles();
    int64_t iId = 0, comId = 0;
    {
        CTool iTool = tools.GetTool(0), comTool = tools.GetTool(34);
        iTool.SetDesc("主梁截面");
        comTool.SetDesc("组合柱");
        tools.AddTool(iTool);
        tools.AddTool(comTool);
        iTool.SetParam(3, nullptr, i.get());
        comTool.SetParam(3, nullptr, pair.get());
        iId = iTool.GetID();
        comId = comTool.GetID();
        ASSERT_TRUE(tools.Save()) << tools.GetErrorText().str();
        ASSERT_TRUE(tools.Save()) << tools.GetErrorText().str();
        // Each section once, however often the project is saved.
        ASSERT_EQ(Secs().GetSecNum(), 2u);
    }

    const auto streams = Streams(file);
    const std::string iKey = CString::Formatted("Tools/Tools.Full/%d.Sec.Base.I", static_cast<int>(iId)).str();
    const std::string comKey =
        CString::Formatted("Tools/Tools.Full/%d.Sec.Com.OtherCom", static_cast<int>(comId)).str();
    ASSERT_TRUE(streams.count(iKey)) << iKey;
    ASSERT_TRUE(streams.count(comKey)) << comKey;
    const SRecord iRec = ParseToolStream(streams.at(iKey), true);
    const SRecord comRec = ParseToolStream(streams.at(comKey), false);
    const size_t n1 = CCodec::ToGB18030(CString("主梁截面")).size(), n2 = CCodec::ToGB18030(CString("组合柱")).size();
    EXPECT_EQ(iRec.size, 4 + 4 + n1 + 1 + 8);
    EXPECT_EQ(comRec.size, 4 + n2 + 1 + 8);
    EXPECT_EQ(iRec.type, 0);
    EXPECT_EQ(iRec.desc, CString("主梁截面"));
    EXPECT_EQ(comRec.desc, CString("组合柱"));
    EXPECT_EQ(iRec.id, iId);
    EXPECT_EQ(comRec.id, comId);

    // Reopened: the records come back and keep their descriptions once the
    // tools show their dialogs; the sections are in the section library.
    tools.UnInitial();
    CTools reopened;
    CTools::SetTools(&reopened);
    ASSERT_TRUE(reopened.Initial(CString(file.string()))) << reopened.GetErrorText().str();
    ASSERT_EQ(Secs().GetSecNum(), 2u);
    bool foundI = false, foundCom = false;
    for (auto it = Secs().GetBeginSec(); it != Secs().GetEndSec(); ++it) {
        foundI = foundI || (*it)->GetType() == CString("Sec.Base.I");
        foundCom = foundCom || SameSection(**it, *pair);
    }
    EXPECT_TRUE(foundI && foundCom);
    CQdWnd host;
    host.resize(800, 600);
    for (int k = 0; k < reopened.GetToolNum(); ++k) {
        CTool t = reopened.Get(k);
        if (t.GetType() != 0 && t.GetType() != 34)
            continue;
        t.ShowTool(&host);
        EXPECT_EQ(t.GetID(), t.GetType() == 0 ? iId : comId);
        EXPECT_EQ(t.GetDesc(), CString(t.GetType() == 0 ? "主梁截面" : "组合柱"));
    }
    reopened.UnInitial();
    CTools::SetTools(&tools);
}

TEST_F(SecToolTest, ToolItemsHandOutTheirLastValidSectionAndCopyOneAnother)
{
    CPtr<CSecBase> given = NewSec(5);
    given->SetDefine();
    given->Set(SEC_H, 333.0);
    {
        auto o = Open(5, 3, given.get());
        // Edits passing their check, then one refused: the last that passed
        // is handed out, not the section the tool opened with.
        o->Type(14003, "340");
        o->Type(14003, "0");
        EXPECT_DOUBLE_EQ(o->Sec()->Get(SEC_H).toD(), 340.0);
        o->Type(14003, "333");
        EXPECT_TRUE(SameSection(*o->Sec(), *given));
        o->Type(14003, "0");
        EXPECT_DOUBLE_EQ(o->Sec()->Get(SEC_H).toD(), 333.0);
        o->Type(14003, "350");
        EXPECT_DOUBLE_EQ(o->Sec()->Get(SEC_H).toD(), 350.0);

        // Another box tool takes this one's section, also into its dialog.
        CTool copy = tools.GetTool(5);
        copy.SetParam(3, nullptr, nullptr);
        copy.CopyFrom(o->tool.GetToolItem());
        EXPECT_DOUBLE_EQ(static_cast<CSecBase*>(copy.GetData())->Get(SEC_H).toD(), 350.0);
        // A tool of another kind is not copied.
        CTool angle = tools.GetTool(1);
        angle.CopyFrom(o->tool.GetToolItem());
        EXPECT_EQ(static_cast<CSecBase*>(angle.GetData())->GetType(), CString("Sec.Base.L"));
    }
    // A tool whose dialog was never made adds nothing to the section
    // library.
    CTool unopened = tools.GetTool(5);
    unopened.PreSave();
    EXPECT_EQ(Secs().GetSecNum(), 0u);
    EXPECT_EQ(unopened.GetDefaultDesc(), NewSec(5)->GetDefaultDesc());
}

TEST_F(SecToolTest, TheReportReadsTheSameInTheDialogAndInAWordDocument)
{
    const qdtest::CTempFolder scratch("qd-secreport-");
    const std::string dir = scratch.Path();
    const std::string docx = dir + "/report.docx";
    auto o = Open(0, 3);
    const std::string shown = ReportText(o->Report(14111));
    ASSERT_FALSE(shown.empty());
    {
        COutput out;
        ASSERT_TRUE(out.InitDevice(COutput::DEVICE_WORD, CString(docx), COutput::MODE_CREATE));
        out.SetTitle(0);
        out.SetTabString(CString());
        o->Sec()->Output(out, false);
        ASSERT_TRUE(out.Close());
    }
    // python-docx's paragraphs, one per report line.
    const std::string json = qdtest::RunTestScript("../../../common/tests/docx_dump.py", docx);
    std::istringstream lines(shown);
    size_t from = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string quoted = "\"p\": \"" + line + "\"";
        const size_t at = json.find(quoted, from);
        EXPECT_NE(at, std::string::npos) << line << "\n" << json;
        if (at != std::string::npos)
            from = at;
    }
}

TEST_F(SecToolTest, TheDrawingExportsAsDxfWithItsOutlineAndDimensionLayers)
{
    const qdtest::CTempFolder scratch("qd-secdxf-");
    const std::string dir = scratch.Path();
    const std::string dxf = dir + "/section.dxf";
    auto o = Open(0, 3);
    auto* preview = dynamic_cast<CViewPreview*>(o->Ctl(14110));
    ASSERT_TRUE(preview);
    {
        CChooser chooser{CString(dxf)};
        preview->SendMessage(WM_COMMAND, CViewPreview::ID_DXFOUT, 0);
    }
    EXPECT_EQ(messages->Joined(), CString("输出完毕！"));
    const std::string reading = qdtest::RunTestScript("dxf_layers.py", dxf);
    EXPECT_NE(reading.find("ERRORS 0\n"), std::string::npos) << reading;
    EXPECT_NE(reading.find("LAYER Sec\n"), std::string::npos) << reading;
    EXPECT_NE(reading.find("LAYER Dim\n"), std::string::npos) << reading;
}
