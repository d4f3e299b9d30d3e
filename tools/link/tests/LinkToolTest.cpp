// The plug-in: its exports and use count, the registry, the tool item with
// its record, and the module as the loader loads and unloads it.
#include <dlfcn.h>

#include <memory>

#include "LinkBeamSecI.h"
#include "LinkEntry.h"
#include "LinkTestSupport.h"
#include "LinkTool.h"
#include "MessageSink.h"
#include "ToolRegister.h"

namespace {

// A joint standing in for a tool's joint type: the key and the tool id of
// one of the registry, its own description.
class CToolJoint : public CLinkBeamSecI {
    QD_DECLARE_LINK(CToolJoint)

public:
    CToolJoint& operator=(const CToolJoint& o)
    {
        CLinkBeamSecI::operator=(o);
        return *this;
    }
    bool operator==(const CToolJoint& o) const { return CLinkBeamSecI::operator==(o); }
};

const char* const kToolKey = "Link.BC.HH.SR.W";
const int32_t kToolId = 62;

QD_IMPLEMENT_LINK_KEY(CToolJoint, kToolKey, SLinkKey<CLink_BC_HH_SR_W>::desc)

// The factory as the test found it comes back afterwards.
class LinkToolTest : public LinkTest {
protected:
    void SetUp() override
    {
        LinkTest::SetUp();
        m_Saved.reset(new CObjCreator(CObjCreator::Inst()));
        CObjCreator::Inst().Add(kToolKey, &CToolJoint::CToolJointCreate);
    }
    void TearDown() override
    {
        CObjCreator::Inst() = *m_Saved;
        LinkTest::TearDown();
    }
    std::unique_ptr<CObjCreator> m_Saved;
};

std::unique_ptr<IToolItem> NewItem(int32_t id)
{
    return std::unique_ptr<IToolItem>(CreateToolItemInModule(id));
}

// A sink that keeps the captions.
class CCaptionSink : public IMessageSink {
public:
    CCaptionSink() : m_old(SetMessageSink(this)) {}
    ~CCaptionSink() override { SetMessageSink(m_old); }
    int Show(const CString& text, const CString& caption, uint32_t) override
    {
        texts.push_back(text);
        captions.push_back(caption);
        return IDOK;
    }
    std::vector<CString> texts, captions;

private:
    IMessageSink* m_old;
};

} // namespace

TEST_F(LinkToolTest, UseCountRisesAndFalls)
{
    EXPECT_EQ(AddLibRef(), 1);
    EXPECT_EQ(AddLibRef(), 2);
    EXPECT_EQ(ReleaseLib(), 1);
    EXPECT_EQ(ReleaseLib(), 0);
}

TEST_F(LinkToolTest, IdsWithoutAJointClassGiveNoItem)
{
    for (int32_t id : {136, 137, 138, 205, 0, 99999})
        EXPECT_EQ(NewItem(id), nullptr) << id;
}

TEST_F(LinkToolTest, RegistryRowsCreateTheirKeysWithTheRegistrysIds)
{
    size_t n = 0;
    const SLinkType* rows = LinkTypeTable(n);
    ASSERT_GT(n, 0u);
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(rows[i].key);
        ASSERT_TRUE(CObjCreator::Inst().Has(rows[i].key));
        std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(rows[i].key));
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(obj->GetType(), CString(rows[i].key));
        EXPECT_EQ(obj->GetDesc(), CString(rows[i].desc));
        if (rows[i].toolId != 0) {
            EXPECT_EQ(CToolRegister::Inst().GetType(rows[i].key), rows[i].toolId);
            std::unique_ptr<IToolItem> item = NewItem(rows[i].toolId);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->GetType(), rows[i].toolId);
            EXPECT_EQ(item->GetDesc(), CString(rows[i].desc));
        }
    }
    EXPECT_EQ(FindLinkType("Link.Base.HF.RE"), nullptr);
    EXPECT_EQ(LinkTypeDesc("Link.Nothing"), CString("Link.Nothing"));
}

TEST_F(LinkToolTest, AnItemAroundItsJoint)
{
    std::unique_ptr<IToolItem> item = NewItem(kToolId);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetType(), kToolId);
    EXPECT_EQ(item->GetDesc(), LinkTypeDesc(kToolKey));
    EXPECT_EQ(item->GetDefaultDesc(), LinkTypeDesc(kToolKey));
    EXPECT_TRUE(item->GetVersion() == CVersion(0, 8, 0, 0));
    EXPECT_EQ(item->GetVersion().GetVersion(), CString("0.8.0.0"));
    EXPECT_EQ(item->SendMessageA(1, 1, 1), 0);
    ILink* joint = static_cast<ILink*>(item->GetData());
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->GetType(), CString(kToolKey));
    // Without an editor sheet the UI calls change nothing and the joint
    // handed out stays the item's own.
    item->CreateUI(nullptr);
    item->ResizeUI(nullptr);
    item->ShowUI();
    EXPECT_EQ(item->GetData(), joint);
}

TEST_F(LinkToolTest, RecordOfTheToolAndTheOldVersion)
{
    std::unique_ptr<IToolItem> item = NewItem(kToolId);
    item->SetDesc("节点一");
    item->SetID(41);
    ILink* joint = static_cast<ILink*>(item->GetData());
    joint->SetSeismic(true);
    joint->SetDesignMethod(1);

    CStream s = CStream::CreateMemory();
    item->Save(s);
    const std::vector<uint8_t> bytes = s.GetBytes();
    // Description and identifier first, then the joint's own record.
    CStream head = CStream::CreateMemory();
    head << CString("节点一") << int64_t(41);
    CStream body = CStream::CreateMemory();
    joint->Save(body);
    std::vector<uint8_t> expected = head.GetBytes();
    const std::vector<uint8_t> b = body.GetBytes();
    expected.insert(expected.end(), b.begin(), b.end());
    EXPECT_EQ(bytes, expected);

    std::unique_ptr<IToolItem> back = NewItem(kToolId);
    CStream in = CStream::FromBytes(bytes);
    back->Load(in, CVersion(0, 8, 0, 0));
    EXPECT_EQ(in.GetRemaining(), 0u);
    EXPECT_EQ(back->GetDesc(), CString("节点一"));
    EXPECT_EQ(back->GetID(), 41);
    EXPECT_TRUE(static_cast<ILink*>(back->GetData())->Comp(*joint));

    // A record of version 1.0.0.0 holds the item's part only.
    std::unique_ptr<IToolItem> old = NewItem(kToolId);
    CStream in2 = CStream::FromBytes(head.GetBytes());
    old->Load(in2, CVersion(1, 0, 0, 0));
    EXPECT_EQ(old->GetDesc(), CString("节点一"));
    EXPECT_EQ(old->GetID(), 41);
    EXPECT_FALSE(static_cast<ILink*>(old->GetData())->IsSeismic());
}

TEST_F(LinkToolTest, CopiesBetweenItemsAndFromData)
{
    std::unique_ptr<IToolItem> a = NewItem(kToolId), b = NewItem(kToolId);
    static_cast<ILink*>(a->GetData())->SetSeismic(true);
    a->SetDesc("a");
    b->SetDesc("b");
    b->CopyFrom(a.get());
    EXPECT_TRUE(static_cast<ILink*>(b->GetData())->IsSeismic());
    EXPECT_EQ(b->GetDesc(), CString("b"));

    // Data of the same type is copied; a joint of another type is left.
    CToolJoint data;
    data.SetDesignMethod(2);
    b->SetParam(1, nullptr, &data);
    EXPECT_EQ(static_cast<ILink*>(b->GetData())->GetDesignMethod(), 2);
    CLinkBeamSecI other;
    other.SetDesignMethod(1);
    b->SetParam(1, nullptr, &other);
    EXPECT_EQ(static_cast<ILink*>(b->GetData())->GetDesignMethod(), 2);
}

TEST_F(LinkToolTest, MessagesCarryTheCaption)
{
    CCaptionSink sink;
    LinkMessageBox("端板设计失败", MB_OK);
    ASSERT_EQ(sink.captions.size(), 1u);
    EXPECT_EQ(sink.captions[0], CString("QUARV"));
    EXPECT_EQ(sink.texts[0], CString("端板设计失败"));
}

TEST_F(LinkToolTest, TheModuleRegistersWhileLoaded)
{
    const std::string path = QD_BIN_DIR "/Tool/Link.so";
    size_t n = 0;
    const SLinkType* rows = LinkTypeTable(n);
    // The test program's own registrations go first, so that only the
    // module's can be seen.
    UnregisterLinkTypes();
    ASSERT_FALSE(CObjCreator::Inst().Has(rows[0].key));
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    for (size_t i = 0; i < n; ++i)
        EXPECT_TRUE(CObjCreator::Inst().Has(rows[i].key)) << rows[i].key;
    auto create = reinterpret_cast<PFN_CreateToolItemInModule>(dlsym(h, "CreateToolItemInModule"));
    auto addRef = reinterpret_cast<PFN_AddLibRef>(dlsym(h, "AddLibRef"));
    auto release = reinterpret_cast<PFN_ReleaseLib>(dlsym(h, "ReleaseLib"));
    ASSERT_TRUE(create && addRef && release);
    EXPECT_EQ(dlsym(h, "RegisterLinkTypes"), nullptr);
    EXPECT_EQ(create(136), nullptr);
    EXPECT_EQ(addRef(), 1);
    EXPECT_EQ(release(), 0);
    dlclose(h);
    void* still = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(still, nullptr);
    if (still)
        dlclose(still);
    // Unloading leaves no key of the module behind.
    for (size_t i = 0; i < n; ++i)
        EXPECT_FALSE(CObjCreator::Inst().Has(rows[i].key)) << rows[i].key;
}
