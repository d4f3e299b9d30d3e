// Whole-number entries of every member tool's pages and dialogs: a text
// that reads as no whole number an int holds (an infinity, not a number, a
// figure beyond the int's range) is refused by name and changes nothing, on
// the page, in the design and in a dialog. The test build runs under the
// undefined-behaviour sanitizer, so a conversion of such a figure to int on
// the way fails it too.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <set>

#include "DesignSheet.h"
#include "MemberToolsTestSupport.h"
#include "ModalDialog.h"

using namespace mttest;

namespace {

const char* const kTexts[] = {"inf", "-inf", "nan", "1e300", "-1e300", "3e9"};

// The caption's name as an engineer reads it: up to its unit in brackets.
std::string NameOf(const char* caption)
{
    std::string name(caption ? caption : "");
    const size_t open = name.find('(');
    if (open != std::string::npos)
        name.resize(open);
    return name;
}

// The edit a whole-number field is typed into; null when it has none (a
// drop-down list, a check box or radio takes no typing).
QLineEdit* EditOf(QWidget* wnd, const SField& f)
{
    if (!f.IsShownValue() || f.kind == EFieldKind::Real)
        return nullptr;
    QWidget* w = GetDlgItem(wnd, f.ctrl.id);
    if (!w || !w->isEnabled())
        return nullptr;
    if (auto* edit = dynamic_cast<QLineEdit*>(w))
        return edit;
    auto* combo = dynamic_cast<QComboBox*>(w);
    return combo && combo->isEditable() ? combo->lineEdit() : nullptr;
}

class FieldEntries : public ProjectTest {
protected:
    // Types each text into every whole-number field of the table and leaves
    // it through leave() (false: the window refused to be left; a window
    // that said so as the entry was finished may be left); the field
    // keeps its value and its text, and the message names it.
    // watch gives, for a field, the test that what its window passes on
    // (a design) still holds what it held.
    using Watch = std::function<std::function<void()>(const SField&)>;
    void TypeEveryText(QWidget* wnd, const CFieldTable& table, const std::function<bool()>& leave, const Watch& watch)
    {
        for (const SField& f : table.Fields()) {
            QLineEdit* edit = EditOf(wnd, f);
            if (!edit)
                continue;
            SCOPED_TRACE(f.ctrl.caption);
            ++m_nFields;
            double before = 0.0;
            ASSERT_TRUE(table.GetValue(f.ctrl.id, before));
            const QString shown = edit->text();
            const std::function<void()> keeps = watch(f);
            for (const char* text : kTexts) {
                SCOPED_TRACE(text);
                const size_t heard = m_Said.Texts().size();
                edit->setText(QString::fromUtf8(text));
                emit edit->editingFinished();
                // A window that says the refusal as the entry is finished
                // puts the value before it back, and may then be left.
                const bool toldAtOnce = m_Said.Texts().size() > heard;
                const bool left = leave();
                if (!toldAtOnce) {
                    EXPECT_FALSE(left);
                }
                ASSERT_GT(m_Said.Texts().size(), heard) << "refused without a word";
                const std::string said = m_Said.Texts().back().str();
                EXPECT_NE(said.find(NameOf(f.ctrl.caption)), std::string::npos) << said;
                double after = 0.0;
                table.GetValue(f.ctrl.id, after);
                EXPECT_EQ(after, before);
                EXPECT_EQ(edit->text(), shown);
                keeps();
                edit->setText(shown);
            }
        }
    }

    size_t m_nFields = 0;
};

} // namespace

TEST_F(FieldEntries, FiguresNoIntHoldsAreRefusedByNameAndChangeNothing)
{
    std::set<std::string> dialogs;
    for (int32_t type : {206, 208, 210, 211, 213, 221, 222, 239, 240}) {
        SCOPED_TRACE(type);
        CHostView view;
        std::unique_ptr<CDesignItemBase> item = NewItem(type);
        CDesignSheet* sheet = Open(*item, view);
        ASSERT_NE(sheet, nullptr);
        const Watch design = [sheet](const SField& f) -> std::function<void()> {
            const SDesignLink* link = LinkOf(f);
            if (!link || !link->integer)
                return [] {};
            // What reaches the design: the sheet's transfer of its pages.
            sheet->UpdateDesign();
            const int32_t was = link->integer(sheet->Design());
            return [sheet, link, was] {
                sheet->UpdateDesign();
                EXPECT_EQ(link->integer(sheet->Design()), was);
            };
        };
        for (int32_t i = 0; i < sheet->GetPageCount(); ++i) {
            ASSERT_EQ(ShowTab(sheet, i), i);
            auto* page = dynamic_cast<CPgDesign*>(sheet->GetPage(i));
            if (!page)
                continue;
            SCOPED_TRACE(page->GetCaption().str());
            TypeEveryText(
                page, page->Table(), [page] { return page->OnKillActive(); }, design);

            // The dialogs the page's buttons open, each once.
            QList<QPointer<QPushButton>> buttons;
            for (QPushButton* b : page->findChildren<QPushButton*>())
                if (b->isVisibleTo(page) && b->isEnabled())
                    buttons.push_back(b);
            for (const QPointer<QPushButton>& b : buttons) {
                if (!b)
                    continue;
                QTimer watch;
                watch.setInterval(10);
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    QWidget* modal = QApplication::activeModalWidget();
                    if (!modal)
                        return;
                    watch.stop();
                    for (QWidget* w : modal->findChildren<QWidget*>()) {
                        auto* dlg = dynamic_cast<CModalDialog*>(w);
                        if (!dlg || !dialogs.insert(modal->windowTitle().toStdString()).second)
                            continue;
                        SCOPED_TRACE(modal->windowTitle().toStdString());
                        TypeEveryText(
                            dlg, dlg->Table(),
                            [modal, dlg] {
                                dlg->SendMessage(WM_COMMAND, IDOK, 0);
                                return !modal->isVisible();
                            },
                            [](const SField&) { return [] {}; });
                    }
                    if (modal->isVisible())
                        modal->close();
                });
                watch.start();
                b->click();
                watch.stop();
                QApplication::processEvents();
            }
        }
        item.reset();
    }
    // Whole numbers were typed somewhere: pages and dialogs that hold some.
    EXPECT_NE(m_nFields, 0u);
    EXPECT_FALSE(dialogs.empty());
}
