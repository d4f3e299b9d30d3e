// The joint pages keep the one rule of every window that edits values (the
// table of the other kinds of window is the member tools' FieldRule test):
// a keystroke is not taken, a finished entry (the edit left, the tab left)
// is taken into the joint, and a refused one is said and goes back, in the
// page and in its edit, so that nothing refused is written later.
#include "FieldRuleSupport.h"
#include "InfoPages.h"
#include "PageGridTestSupport.h"
#include "PlatePage.h"

using wt::EditIn;
using wt::ExpectTheRule;
using wt::TypeInto;

TEST_F(EditorTest, JointPagesTakeAFinishedEntryAndGiveARefusedOneBack)
{
    const struct {
        const char* kind;
        int32_t tool;
        int32_t id;
        bool leaveTab; // finished by leaving the tab, else by leaving the edit
        const char* refused;
        const char* said;
        const char* accepted;
        double value;
    } cases[] = {
        {"beam length, edit left", 67, CPgBCInfo::IDC_LENGTH, false, "1000", "梁构件长度太小了", "7000", 7000.0},
        {"beam length, tab left", 67, CPgBCInfo::IDC_LENGTH, true, "1000", "梁构件长度太小了", "8000", 8000.0},
        {"beam length no number, tab left", 67, CPgBCInfo::IDC_LENGTH, true, "6000x", "梁构件长度输入不对", "9000",
         9000.0},
        {"base plate length, edit left", 124, CPgPlate::IDC_L, false, "5000.5", "底板长度太大了！", "600", 600.0},
        {"base plate length, tab left", 124, CPgPlate::IDC_L, true, "0.005", "底板长度不得小于或等于零！", "650",
         650.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<CLinkTool> item = Open(c.tool);
        ASSERT_TRUE(item);
        CShBase& sheet = *item->GetSheet();
        const int32_t tab = c.tool == 124 ? IndexOf<CPgPlate>(sheet) : 0;
        ASSERT_TRUE(sheet.SetActivePage(tab));
        QWidget* page = sheet.GetPage(tab);
        QLineEdit* edit = EditIn(page, c.id);
        ASSERT_NE(edit, nullptr);
        auto* linkPage = static_cast<CPgLink*>(page);
        const auto held = [linkPage, &c] {
            for (const SField& f : linkPage->Fields())
                if (f.ctrl.id == c.id)
                    return f.get();
            ADD_FAILURE() << "no field " << c.id;
            return 0.0;
        };
        const auto finish = [&](const char* t) {
            if (edit->text() != QString::fromUtf8(t))
                TypeInto(edit, t);
            if (!c.leaveTab) {
                emit edit->editingFinished();
                return;
            }
            if (sheet.SetActivePage(sheet.GetPageCount() - 3)) {
                ASSERT_TRUE(sheet.SetActivePage(tab));
            }
        };
        ExpectTheRule({c.kind, [edit](const char* t) { TypeInto(edit, t); }, finish, held,
                       [edit] { return edit->text().toStdString(); }, c.refused, c.said, c.accepted, c.value});
        // A refused entry leaves nothing behind that a save (the page's
        // unchecked writing) would put into the joint.
        {
            CMessageCollector sink;
            finish(c.refused);
        }
        linkPage->ApplyToLink();
        EXPECT_EQ(sheet.Joint()->InputRefusal(), CString());
        EXPECT_DOUBLE_EQ(held(), c.value);
    }
}
