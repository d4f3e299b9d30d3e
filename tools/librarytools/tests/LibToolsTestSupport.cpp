#include "LibToolsTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>

#include "AppPath.h"
#include "GridCtrl.h"
#include "MenuButton.h"
#include "TestFiles.h"
#include "ToolItemBase.h"

namespace lttest {

IToolItem* LibToolTest::Item(int32_t type)
{
    IToolItem* item = m_Tools.GetTool(type).GetToolItem();
    EXPECT_NE(item, nullptr) << "tool " << type;
    return item;
}

CLibEditor* LibToolTest::Open(int32_t type, int32_t mode)
{
    IToolItem* item = Item(type);
    if (!item)
        return nullptr;
    m_View.Open(*item, mode);
    auto* base = dynamic_cast<CToolItemWithDlg*>(item);
    return base ? dynamic_cast<CLibEditor*>(base->GetDlg()) : nullptr;
}

QWidget* Ctl(QWidget* page, int32_t id)
{
    QWidget* w = GetDlgItem(page, id);
    EXPECT_NE(w, nullptr) << "no control " << id;
    return w;
}

CGridCtrl* GridOf(QWidget* page, int32_t id)
{
    return dynamic_cast<CGridCtrl*>(Ctl(page, id));
}

void Type(QWidget* page, int32_t id, const char* text)
{
    auto* edit = dynamic_cast<QLineEdit*>(Ctl(page, id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(QString::fromUtf8(text));
}

std::string Text(QWidget* page, int32_t id)
{
    QWidget* w = Ctl(page, id);
    if (auto* edit = dynamic_cast<QLineEdit*>(w))
        return edit->text().toStdString();
    if (auto* combo = dynamic_cast<QComboBox*>(w))
        return combo->currentText().toStdString();
    return w ? w->property("text").toString().toStdString() : std::string();
}

void Click(QWidget* page, int32_t id)
{
    auto* button = dynamic_cast<QAbstractButton*>(Ctl(page, id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

void Choose(QWidget* page, int32_t id, int32_t index)
{
    auto* combo = dynamic_cast<QComboBox*>(Ctl(page, id));
    ASSERT_NE(combo, nullptr) << id;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void Menu(QWidget* page, int32_t button, int32_t command)
{
    auto* menu = dynamic_cast<CMenuButton*>(Ctl(page, button));
    ASSERT_NE(menu, nullptr) << button;
    menu->Choose(command);
}

void SelectRows(CGridCtrl* grid, const std::vector<int32_t>& rows)
{
    grid->clearSelection();
    grid->SetSel(rows);
}

int32_t FindRow(CGridCtrl* grid, int32_t col, const std::string& text)
{
    for (int32_t r = 1; r < grid->GetRowCount(); ++r)
        if (grid->GetItemText(r, col).str() == text)
            return r;
    return -1;
}

std::string Cell(CGridCtrl* grid, int32_t row, int32_t col)
{
    return grid->GetItemText(row, col).str();
}

void WhenShown(std::function<void(QWidget*)> script)
{
    QTimer::singleShot(0, [script] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        script(w);
    });
}

} // namespace lttest
