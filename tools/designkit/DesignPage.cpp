// The design page: its field table bound to the sheet's design, the fields
// kept left of the page's pane and scrolled where the page is too small, and
// leaving the page refused while a value is refused.
#include "DesignPage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QResizeEvent>

#include <algorithm>

#include "DesignSheet.h"
#include "FieldScroll.h"
#include "TextFit.h"

CDesignSheet* SheetOf(const QWidget* page)
{
    for (QWidget* w = page ? page->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* sheet = dynamic_cast<CDesignSheet*>(w))
            return sheet;
    return nullptr;
}

CPgDesign::CPgDesign(const CString& caption, std::vector<SField> fields, std::vector<SCtrlDef> other,
                     std::vector<SInputRule> rules)
    : CPgDesign(caption, CFieldTable(std::move(fields), std::move(rules)), std::move(other))
{
}

CPgDesign::CPgDesign(const CString& caption, CFieldTable table, std::vector<SCtrlDef> other)
    : CPropertyPage(caption, table.Controls(std::move(other))), m_Table(std::move(table))
{
    // The rows over a design's member edit the sheet's working copy.
    m_Table.BindDesign([this]() -> CMemDesign* {
        CDesignSheet* sheet = Sheet();
        return sheet ? &sheet->Design() : nullptr;
    });
}

bool CPgDesign::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The field table sits at the top left; what is left stays empty.
    if (auto* grid = dynamic_cast<QGridLayout*>(layout())) {
        m_nSpareRow = grid->rowCount();
        grid->setRowStretch(m_nSpareRow, 1);
        grid->setColumnStretch(grid->columnCount(), 1);
    }
    ShowValues();
    return true;
}

std::set<int32_t> CPgDesign::TakeInput(int32_t mode)
{
    if (!IsCreated())
        return {};
    return m_Table.TakeInput(this, mode, [this](int32_t id) { return FieldApplies(id); });
}

bool CPgDesign::OnKillActive()
{
    return TakeInput(CInputRules::MODE_MESSAGEBOX).empty();
}

bool CPgDesign::IsSheetReady() const
{
    const CDesignSheet* sheet = Sheet();
    return sheet && sheet->IsWndCreated();
}

void CPgDesign::KeepFieldsLeftOf(int32_t x)
{
    m_nFieldsRight = x;
}

void CPgDesign::GrowRow(int32_t row)
{
    QGridLayout* grid = FieldGrid(this);
    if (!grid)
        return;
    if (m_nSpareRow >= 0)
        grid->setRowStretch(m_nSpareRow, 0);
    grid->setRowStretch(row, 1);
}

int32_t CPgDesign::FieldsRight() const
{
    if (m_nFieldsRight <= 0 || !FieldGrid(this))
        return m_nFieldsRight;
    // The fields' least width, up to half the page; they scroll where they
    // need more.
    return std::max(m_nFieldsRight, std::min(FieldsLeastRight(this), width() / 2));
}

void CPgDesign::ShowNamesWhole(std::initializer_list<int32_t> ids)
{
    for (int32_t id : ids) {
        KeepTextWhole(dynamic_cast<QLineEdit*>(GetDlgItem(id)), [this] {
            if (layout())
                layout()->invalidate();
            QResizeEvent same(size(), size());
            resizeEvent(&same);
        });
    }
}

void CPgDesign::resizeEvent(QResizeEvent* event)
{
    if (m_nFieldsRight > 0 && layout())
        layout()->setContentsMargins(10, 10, std::max(0, width() - FieldsRight()), 10);
    if (isVisible())
        ScrollFieldsWhenCramped(this);
    CPropertyPage::resizeEvent(event);
}

void CPgDesign::showEvent(QShowEvent* event)
{
    // Laid out by now (a page adds its sketch to the fields as it opens),
    // the fields scroll where the page is too small for them.
    ScrollFieldsWhenCramped(this);
    CPropertyPage::showEvent(event);
}

void CPgDesign::OnControl(int32_t id, std::function<void()> handler)
{
    QWidget* w = GetDlgItem(id);
    if (auto* button = dynamic_cast<QAbstractButton*>(w))
        QObject::connect(button, &QAbstractButton::clicked, this, [handler] { handler(); });
    else if (auto* combo = dynamic_cast<QComboBox*>(w))
        QObject::connect(combo, &QComboBox::activated, this, [handler] { handler(); });
    else if (auto* edit = dynamic_cast<QLineEdit*>(w))
        // Only a finished entry: every keystroke's prefix ("1" of "1e10")
        // would be a value of its own, taken into the design when its rules
        // pass.
        QObject::connect(edit, &QLineEdit::editingFinished, this, [handler] { handler(); });
}
