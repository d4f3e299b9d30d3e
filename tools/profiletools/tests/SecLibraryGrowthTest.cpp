// A section library changes only when the engineer changes it: saving a
// project again and again never adds a section the library already holds.
#include "SecToolTestSupport.h"

#include <cstring>

#include "Mat.h"
#include "Mats.h"
#include "SecBase.h"
#include "Secs.h"
#include "Stream.h"

using namespace sectools;

namespace {

// The section library's stream of a project file: its name and bytes.
std::vector<uint8_t> GrowthLibraryBytes(const fs::path& file, CString& name)
{
    CStorage root, stg, full;
    if (!root.OpenFile(CString(file.string())) || !stg.Open("Tools", root) || !full.Open("Tools.Full", stg))
        return {};
    for (const CStorageElement& e : full.EnumElements())
        if (e.m_strName.str().find("EleType.SecLib") != std::string::npos)
            name = e.m_strName;
    CStream s;
    return s.Open(name, full) ? s.GetBytes() : std::vector<uint8_t>();
}

bool GrowthWriteLibrary(const fs::path& file, const CString& name, const std::vector<uint8_t>& bytes)
{
    CStorage root, stg, full;
    CStream s;
    if (!root.OpenFile(CString(file.string())) || !stg.Open("Tools", root) || !full.Open("Tools.Full", stg) ||
        !s.Create(name, full))
        return false;
    s.Write(bytes.data(), bytes.size());
    s.Release();
    return root.Commit();
}

// Shows every section tool of the list in the view, as the engineer opens
// them, editing nothing; the box tool is given `box` when there is one.
void GrowthOpenSectionTools(CTools& list, CQdWnd& host, CSecBase* box = nullptr)
{
    host.resize(800, 600);
    for (int i = 0; i < list.GetToolNum(); ++i) {
        CTool t = list.Get(i);
        if (!t.IsValid() || (t.GetType() != 36 && t.GetType() != 5 && t.GetType() != 10 && t.GetType() != 14))
            continue;
        if (box && t.GetType() == 5)
            t.SetParam(3, nullptr, box);
        t.ShowTool(&host);
    }
}

} // namespace

TEST_F(SecToolTest, SavingAgainNeverAddsASectionTheLibraryHolds)
{
    const fs::path file = ProgramDir() / "grow.qvt";
    tools.SetFileName(CString(file.string()));
    CTool rc = tools.GetTool(36);
    ASSERT_TRUE(rc.IsValid());
    rc.SetDesc("钢管砼柱");
    tools.AddTool(rc);
    rc.SetParam(3, nullptr, nullptr);
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText().str();
    const unsigned first = Secs().GetSecNum();
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(tools.Save()) << tools.GetErrorText().str();
    EXPECT_EQ(Secs().GetSecNum(), first);
    // A steel row edited in the material library.
    CPtr<CMatSteel> steel = Mats().GetDefaultSteel();
    ASSERT_TRUE(steel.get());
    CMatSteel edited(*steel);
    Mats().RemoveMatSteel(steel->GetID());
    Mats().AddMatSteel(edited);
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(tools.Save()) << tools.GetErrorText().str();
    EXPECT_EQ(Secs().GetSecNum(), first);

    // Reopened with a damaged material library, which falls back to its
    // defaults: saved again and again, the section library stays.
    tools.UnInitial();
    {
        CStorage root, stg, full;
        ASSERT_TRUE(root.OpenFile(CString(file.string())));
        ASSERT_TRUE(stg.Open("Tools", root) && full.Open("Tools.Full", stg));
        CString mats;
        for (const CStorageElement& e : full.EnumElements())
            if (e.m_strName.str().find("EleType.Mat") != std::string::npos)
                mats = e.m_strName;
        ASSERT_FALSE(mats.IsEmpty());
        CStream s;
        ASSERT_TRUE(s.Create(mats, full));
        s << CString("EleType.Mat") << static_cast<int32_t>(1);
        ASSERT_TRUE(root.Commit());
    }
    CTools reopened;
    CTools::SetTools(&reopened);
    ASSERT_TRUE(reopened.Initial(CString(file.string()))) << reopened.GetErrorText().str();
    const unsigned loaded = Secs().GetSecNum();
    EXPECT_EQ(loaded, first);
    for (int k = 0; k < 6; ++k)
        ASSERT_TRUE(reopened.Save()) << reopened.GetErrorText().str();
    EXPECT_EQ(Secs().GetSecNum(), loaded);
    reopened.UnInitial();
    CTools::SetTools(&tools);
}

// A section of the library whose stored int was changed in the file (1 to
// 3: a valid value, so the section loads as another one, without a word)
// no longer matches the section of the tool it came from. Saving without
// editing that tool leaves the library as the file held it; a tool edited
// after the load still adds its section.
TEST_F(SecToolTest, SavingALoadedToolUneditedKeepsTheLibraryAsStored)
{
    const fs::path file = ProgramDir() / "kept.qvt";
    tools.SetFileName(CString(file.string()));
    for (int32_t type : {36, 5, 10, 14}) {
        CTool t = tools.GetTool(type);
        ASSERT_TRUE(t.IsValid());
        tools.AddTool(t);
        t.SetParam(3, nullptr, nullptr);
    }
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText().str();
    ASSERT_EQ(Secs().GetSecNum(), 4u);
    tools.UnInitial();
    CString name;
    const std::vector<uint8_t> stored = GrowthLibraryBytes(file, name);
    ASSERT_FALSE(stored.empty());

    const fs::path damaged = ProgramDir() / "kept-damaged.qvt";
    int silent = 0;
    for (size_t at = 0; at + 4 <= stored.size(); ++at) {
        int32_t v = 0;
        std::memcpy(&v, stored.data() + at, 4);
        if (v != 1)
            continue;
        std::vector<uint8_t> bytes = stored;
        const int32_t three = 3;
        std::memcpy(bytes.data() + at, &three, 4);
        fs::copy_file(file, damaged, fs::copy_options::overwrite_existing);
        ASSERT_TRUE(GrowthWriteLibrary(damaged, name, bytes));
        messages->Clear();
        CQdWnd host;
        CTools reopened;
        CTools::SetTools(&reopened);
        if (reopened.Initial(CString(damaged.string())) && messages->Texts().empty()) {
            ++silent;
            const unsigned loaded = Secs().GetSecNum();
            GrowthOpenSectionTools(reopened, host);
            EXPECT_TRUE(reopened.Save()) << reopened.GetErrorText().str();
            EXPECT_EQ(Secs().GetSecNum(), loaded) << "int at " << at << " of the library";
        }
        reopened.UnInitial();
        CTools::SetTools(&tools);
    }
    EXPECT_GT(silent, 0);

    // Edited after the load: the box's new section joins the library.
    CQdWnd host;
    CTools reopened;
    CTools::SetTools(&reopened);
    ASSERT_TRUE(reopened.Initial(CString(file.string()))) << reopened.GetErrorText().str();
    CPtr<CSecBase> box = NewSec(5);
    box->SetDefine();
    box->Set(SEC_H, 333.0);
    GrowthOpenSectionTools(reopened, host, box.get());
    ASSERT_TRUE(reopened.Save()) << reopened.GetErrorText().str();
    EXPECT_EQ(Secs().GetSecNum(), 5u);
    reopened.UnInitial();
    CTools::SetTools(&tools);
}
