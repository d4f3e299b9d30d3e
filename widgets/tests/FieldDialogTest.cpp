// The modal field dialog: values shown through their factors, and OK taken
// all or nothing (unreadable text, then the rules, then the dialog's test).
#include "WidgetsTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "FieldDialog.h"
#include "MessageSink.h"
#include "WndData.h"

namespace {

enum : int32_t { DENSITY = 101, NAME = 102, COUNT = 103 };

void WhenShown(std::function<void(QWidget*)> script)
{
    QTimer::singleShot(0, [script] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        script(w);
    });
}

void Type(QWidget* w, int32_t id, const char* text)
{
    auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(w, id));
    ASSERT_NE(edit, nullptr);
    edit->setText(QString::fromUtf8(text));
}

void ClickOk(QWidget* w)
{
    dynamic_cast<QPushButton*>(GetDlgItem(w, IDOK))->click();
}

struct SValues {
    double density = 7.85e-5;
    CString name = "Q235";
    double count = 3;
};

std::vector<SField> FieldsOf(SValues& v)
{
    return {
        RealField(SCtrlDef(DENSITY, ECtrl::Edit, "density", "kg/m3", {}, {}, SPlace(0, 0)), [&v] { return v.density; },
                  [&v](double d) { v.density = d; }, 1e8),
        TextField(SCtrlDef(NAME, ECtrl::Edit, "name", "", {}, {}, SPlace(1, 0)), [&v] { return v.name; },
                  [&v](const CString& s) { v.name = s; }),
        IntField(SCtrlDef(COUNT, ECtrl::Edit, "count", "", {}, {}, SPlace(2, 0)), [&v] { return v.count; },
                 [&v](double d) { v.count = d; }),
    };
}

std::vector<SCtrlDef> Buttons()
{
    return {SCtrlDef(IDOK, ECtrl::Button, "OK", "", {}, {}, SPlace(3, 0)),
            SCtrlDef(IDCANCEL, ECtrl::Button, "Cancel", "", {}, {}, SPlace(3, 1))};
}

} // namespace

TEST(FieldDialog, ShowsThroughTheFactorAndTakesAllOrNothing)
{
    const struct {
        const char* density;
        const char* name;
        const char* count;
        const char* said; // empty: taken
    } cases[] = {
        {"7800", "Q345", "4", ""},
        {"78x0", "Q345", "4", "输入数据不合法，请检查数据！"},
        {"7800", "Q345", "4.5", "输入数据不合法，请检查数据！"},
        {"7800", "Q345", "0", "at least one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.density + std::string(" ") + c.count);
        SValues v;
        CFieldDialog dlg("fields", FieldsOf(v), Buttons(), nullptr);
        dlg.SetRules({{COUNT, ERefuse::AtMost, 0.0, "at least one"}});
        CMessageCollector said;
        WhenShown([&c](QWidget* w) {
            EXPECT_EQ(GetControlText(GetDlgItem(w, DENSITY)), CString("7850"));
            Type(w, DENSITY, c.density);
            Type(w, NAME, c.name);
            Type(w, COUNT, c.count);
            ClickOk(w);
            if (w->isVisible())
                QMetaObject::invokeMethod(w, "reject");
        });
        const int32_t result = dlg.DoModal();
        EXPECT_EQ(said.Joined(), CString(c.said));
        if (*c.said) {
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_DOUBLE_EQ(v.density, 7.85e-5) << "nothing written";
            EXPECT_EQ(v.name, CString("Q235"));
            EXPECT_EQ(v.count, 3);
        } else {
            EXPECT_EQ(result, IDOK);
            EXPECT_DOUBLE_EQ(v.density, 7.8e-5);
            EXPECT_EQ(v.name, CString("Q345"));
            EXPECT_EQ(v.count, 4);
        }
    }
}
