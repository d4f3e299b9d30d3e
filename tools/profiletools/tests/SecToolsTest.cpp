// The plug-in's exports and its tool items through the tool loader: which
// ids make items, the module count, the pick protocol of every section tool,
// the project record, and the two copies of a tool's section.
#include "SecToolTestSupport.h"

#include <dlfcn.h>

#include "SecCom.h"
#include "SecData.h"
#include "SecHelpers.h"
#include "SecRCBase.h"
#include "SecTaper.h"
#include "Stream.h"
#include "Secs.h"
#include "ToolItem.h"

using namespace sectools;

namespace {

// Tool ids of the section tools.
std::vector<int32_t> SectionToolIds()
{
    std::vector<int32_t> ids;
    for (int32_t t = 0; t <= 41; ++t)
        if (t != 12 && t != 13 && t != 35)
            ids.push_back(t);
    return ids;
}

// A section of the type that its check refuses, for the kinds whose
// dialogs cannot type one in.
CPtr<CSecBase> InvalidSection(int32_t type)
{
    CPtr<CSecBase> sec = NewSec(type);
    if (type == 10) {
        static_cast<CSecTaper&>(*sec).GetSec1()->Set(SEC_H, 0.0);
    } else if (type == 26 || type == 27) {
        // An I member too shallow for the tee's web.
        auto& com = static_cast<CSecCom&>(*sec);
        CPtr<CSecBase> i(static_cast<CSecBase*>(com.GetSec(CString("Sec.Base.I"))->Clone()));
        i->Set(SEC_H, 30.0);
        com.ReplaceSec(i);
    } else if (type == 36 || type == 37) {
        auto& rc = static_cast<CSecRCBase&>(*sec);
        CPtr<CSecBase> steel(static_cast<CSecBase*>(rc.GetSec()->Clone()));
        steel->Set(type == 36 ? SEC_D : SEC_H, 0.0);
        rc.ReplaceSec(steel);
    }
    return sec;
}

// The edit into which "0" or "-5" makes the section invalid; 0 for none.
std::pair<int32_t, const char*> InvalidEntry(int32_t type)
{
    if (type == 4 || type == 7 || type == 9)
        return {14044, "0"};
    if (type <= 11 && type != 10)
        return {14003, "0"};
    if (type >= 14 && type <= 33 && type != 26 && type != 27)
        return {14056, "-5"};
    if (type >= 38)
        return {14003, "0"};
    return {0, nullptr};
}

} // namespace

TEST_F(SecToolTest, ExportsCountReferencesAndMakeItemsOnlyForSectionIds)
{
    void* module = dlopen(ToolFile("ProfileTools.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto addRef = reinterpret_cast<PFN_AddLibRef>(dlsym(module, "AddLibRef"));
    auto release = reinterpret_cast<PFN_ReleaseLib>(dlsym(module, "ReleaseLib"));
    auto create = reinterpret_cast<PFN_CreateToolItemInModule>(dlsym(module, "CreateToolItemInModule"));
    auto freeData = reinterpret_cast<PFN_FreeData>(dlsym(module, "FreeData"));
    ASSERT_TRUE(addRef && release && create && freeData);
    EXPECT_EQ(addRef(), 1);
    EXPECT_EQ(addRef(), 2);
    EXPECT_EQ(release(), 1);
    EXPECT_EQ(release(), 0);
    for (int32_t type : {12, 13, 35, 42, 43, -1, 1000})
        EXPECT_EQ(create(type), nullptr) << type;
    for (int32_t type : SectionToolIds()) {
        IToolItem* item = create(type);
        ASSERT_NE(item, nullptr) << type;
        EXPECT_EQ(item->GetType(), type);
        EXPECT_EQ(item->GetVersion().GetVersion(), CString("0.8.0.0"));
        delete item;
    }

    // A record whose tool id belongs to another kind of section tool is a
    // read error, not an item without a dialog.
    IToolItem* item = create(0);
    CStream record = CStream::CreateMemory();
    record << int32_t(34) << CString("梁") << int64_t(7);
    CStream in = CStream::FromBytes(record.GetBytes());
    try {
        item->Load(in, CVersion(0, 8, 0, 0));
        ADD_FAILURE() << "loaded";
    } catch (const char* text) {
        EXPECT_STREQ(text, CStream::ReadErrorText);
    }
    EXPECT_EQ(item->GetType(), 0);
    delete item;
    freeData();
    dlclose(module);
}

TEST_F(SecToolTest, EveryToolConfirmsAValidSectionAndRefusesAnInvalidOne)
{
    for (int32_t type : SectionToolIds()) {
        SCOPED_TRACE(testing::Message() << "tool " << type);
        CPtr<CSecBase> valid = NewSec(type);
        // Typed in, so that the dialog reads what it shows; a cold-formed
        // one with the bends of its table, which its page gives it.
        valid->SetDefine();
        TakeTableBends(*valid);
        if (type == 34)
            static_cast<CSecCom&>(*valid).AddSec(NewSec(8), 0, 0.0, 0.0);
        {
            auto o = Open(type, 3, valid.get());
            EXPECT_TRUE(o->Ok());
            EXPECT_TRUE(SameSection(*o->Sec(), *valid));
        }
        EXPECT_TRUE(messages->Texts().empty()) << messages->Joined().str();

        const auto [edit, text] = InvalidEntry(type);
        CPtr<CSecBase> start = edit ? valid : InvalidSection(type);
        auto o = Open(type, 3, start.get());
        // OK reads the boxes as they stand, the entry not yet finished.
        if (edit)
            o->Keys(edit, text);
        EXPECT_FALSE(o->Ok());
        EXPECT_TRUE(o->dlg->isVisible());
        EXPECT_EQ(messages->Texts().size(), 1u) << messages->Joined().str();
        messages->Clear();
    }
}
