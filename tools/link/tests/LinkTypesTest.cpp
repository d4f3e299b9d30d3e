// Every joint type of the registry as the host uses it: new, save, load and
// compare; check, design with rollback, book and drawing under the
// sanitizers; its drawing audited by ezdxf.
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "Graph.h"
#include "LinkTestSupport.h"
#include "LinkTool.h"
#include "Output.h"
#include "TestFiles.h"
#include "ToolRegister.h"

namespace {

// The tool types of the registry.
std::vector<const SLinkType*> ToolTypes()
{
    size_t n = 0;
    const SLinkType* rows = LinkTypeTable(n);
    std::vector<const SLinkType*> types;
    for (size_t i = 0; i < n; ++i)
        if (rows[i].toolId != 0)
            types.push_back(&rows[i]);
    return types;
}

std::unique_ptr<CLinkBase> NewJoint(const char* key)
{
    return std::unique_ptr<CLinkBase>(static_cast<CLinkBase*>(CObjCreator::Inst().Create(key)));
}

} // namespace

TEST_F(LinkTest, EveryTypeRoundTripsAndRunsItsOperations)
{
    // The drawings are audited together after the loop.
    std::vector<CPtr<CGraph>> drawings;
    std::vector<const CGraph*> graphs;
    std::vector<const char*> keys;
    for (const SLinkType* t : ToolTypes()) {
        SCOPED_TRACE(t->key);
        std::unique_ptr<CLinkBase> j = NewJoint(t->key);
        ASSERT_NE(j, nullptr);
        j->Force(LF_M) = 0.8 * j->Force(LF_M).toD();
        std::unique_ptr<CLinkBase> back = NewJoint(t->key);
        qdtest::ReadBack(*j, *back);
        EXPECT_TRUE(back->Comp(*j));

        j->Generate();
        j->Check();
        j->AutoDesignWithBackup();
        const std::string book = Book([&](COutput& out) { j->WriteCalcBook(out); });
        EXPECT_NE(book.find(std::string("“") + t->desc + "”节点计算书"), std::string::npos);
        EXPECT_EQ(j->GetOutput(), nullptr);

        CPtr<CGraph> g(new CGraph);
        CLinkBase::BuildLayerTable(g, 3, false);
        j->GenGraph(g, 3, 3);
        drawings.push_back(g);
        graphs.push_back(g.get());
        keys.push_back(t->key);
    }
    const std::vector<std::string> audits = AuditDxfOf(graphs);
    for (size_t i = 0; i < audits.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        const std::string& audit = audits[i];
        EXPECT_NE(audit.find("ERRORS 0"), std::string::npos) << audit;
        EXPECT_EQ(audit.find("AUDIT"), std::string::npos) << audit;
        EXPECT_NE(audit.find("COUNT"), std::string::npos) << audit;
    }
}

TEST_F(LinkTest, CalcBookReadByPythonDocx)
{
    std::unique_ptr<CLinkBase> j = NewJoint("Link.BC.HH.SR.V");
    ASSERT_NE(j, nullptr);
    const qdtest::CTempFolder scratch("qd-link-");
    const std::string dir = scratch.Path();
    const std::string path = dir + "/book.docx";
    {
        COutput out;
        ASSERT_TRUE(out.InitDevice(COutput::DEVICE_WORD, CString(path.c_str()), COutput::MODE_CREATE));
        j->WriteCalcBook(out);
        ASSERT_TRUE(out.Close()) << out.GetError().str();
    }
    const std::string text = qdtest::RunTestScript("../../../jointdesigns/tests/readers.py", "docx " + path);
    for (const char* s : {"“梁H形柱强刚端板连接”节点计算书", "节点基本资料", "节点受力验算", "端板验算", "节点域验算",
                          "端板尺寸示意图如下："})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    std::remove(path.c_str());

    // The Word writer carries no pictures; the RTF book holds the one
    // picture of the end plate.
    const std::string rtfPath = dir + "/book.rtf";
    {
        COutput out;
        ASSERT_TRUE(out.InitDevice(COutput::DEVICE_RTF, CString(rtfPath.c_str()), COutput::MODE_CREATE));
        j->WriteCalcBook(out);
        ASSERT_TRUE(out.Close()) << out.GetError().str();
    }
    const std::string rtf = qdtest::ReadAll(rtfPath);
    size_t pictures = 0;
    for (size_t at = rtf.find("{\\pict"); at != std::string::npos; at = rtf.find("{\\pict", at + 1))
        ++pictures;
    EXPECT_EQ(pictures, 1u);
}

TEST_F(LinkTest, ToolStreamReadByOlefile)
{
    std::unique_ptr<IToolItem> item(CreateLinkTool(67));
    ASSERT_NE(item, nullptr);
    const qdtest::CTempFolder scratch("qd-link-");
    const std::string dir = scratch.Path();
    const std::string path = dir + "/joint.qd";
    std::vector<uint8_t> joint;
    {
        CStorage file;
        ASSERT_TRUE(file.CreateFile(CString(path.c_str())));
        CStream ar;
        ASSERT_TRUE(ar.Create("0.Link.BC.HH.SR.V", file));
        // The tool record: type key and version, then the item.
        ar << CToolRegister::Inst().GetStr(item->GetType());
        ar << item->GetVersion();
        item->Save(ar);
        ar.Release();
        ASSERT_TRUE(file.Commit());
        CStream mem = CStream::CreateMemory();
        item->Save(mem);
        joint = mem.GetBytes();
    }
    const std::string out = qdtest::RunTestScript("../../../jointdesigns/tests/readers.py", "ole " + path);
    // "Link.BC.HH.SR.V" as a stored string (length 15, then its characters and a zero), then
    // the version 0, 8, 0, 0, then the item's record.
    CStream head = CStream::CreateMemory();
    head << CString("Link.BC.HH.SR.V") << int32_t(0) << int32_t(8) << int32_t(0) << int32_t(0);
    std::string hex;
    char b[3];
    for (uint8_t c : head.GetBytes()) {
        std::snprintf(b, sizeof b, "%02x", c);
        hex += b;
    }
    EXPECT_EQ(hex.substr(0, 8), "0f000000");
    for (uint8_t c : joint) {
        std::snprintf(b, sizeof b, "%02x", c);
        hex += b;
    }
    EXPECT_NE(out.find("STREAM 0.Link.BC.HH.SR.V " + hex + "\n"), std::string::npos) << out.substr(0, 400);
}
