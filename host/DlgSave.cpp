// The "保存" dialog: its two lists and the moves between them.
#include "DlgSave.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "GridCtrl.h"
#include "MessageSink.h"
#include "QuarvDeskApp.h"
#include "QuarvDeskView.h"

namespace {

// Both lists: read-only rows chosen one at a time, one heading row.
void SetUpGrid(CGridCtrl* grid, int32_t id, const char* heading)
{
    SetDlgCtrlID(grid, id);
    grid->SetListStyle();
    grid->SetRowCol(1, 0, 1, 1);
    grid->SetColumnWidth(0, 100);
    grid->SetItemText(0, 0, heading);
    grid->setMinimumSize(200, 240);
}

} // namespace

CDlgSave::CDlgSave(std::vector<CTool> candidates, QWidget* parent)
    : QDialog(parent), m_pLeftGrid(new CGridCtrl), m_pRightGrid(new CGridCtrl), m_pLabel(new QLabel),
      m_all(std::move(candidates)), m_left(m_all)
{
    setWindowTitle(QString::fromUtf8("保存"));
    const bool sections =
        std::any_of(m_all.begin(), m_all.end(), [](const CTool& t) { return t.GetType() >= 0 && t.GetType() <= 42; });
    m_pLabel->setText(QString::fromUtf8(sections ? "请选择要保存到“结果”列表中的项目(截面查询结果将保存到“截面库”中)"
                                                 : "请选择要保存到“结果”列表中的项目"));
    SetDlgCtrlID(m_pLabel, 1052);
    SetUpGrid(m_pLeftGrid, 1043, "项目");
    SetUpGrid(m_pRightGrid, 1045, "待保存项目");

    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    const struct {
        const char* text;
        int32_t id;
        void (CDlgSave::*act)();
    } buttons[] = {{">", 1044, &CDlgSave::OnAdd},
                   {">>", 1046, &CDlgSave::OnAddAll},
                   {"<", 1047, &CDlgSave::OnRemove},
                   {"<<", 1048, &CDlgSave::OnRemoveAll}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(b.text);
        SetDlgCtrlID(button, b.id);
        auto act = b.act;
        QObject::connect(button, &QPushButton::clicked, this, [this, act] { (this->*act)(); });
        moves->addWidget(button);
    }
    moves->addStretch(1);
    QObject::connect(m_pLeftGrid, &QTableWidget::cellDoubleClicked, this, [this] { OnAdd(); });
    QObject::connect(m_pRightGrid, &QTableWidget::cellDoubleClicked, this, [this] { OnRemove(); });

    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(ok, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(ok, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_pLabel, 0, 0, 1, 3);
    layout->addWidget(m_pLeftGrid, 1, 0);
    layout->addLayout(moves, 1, 1);
    layout->addWidget(m_pRightGrid, 1, 2);
    layout->addWidget(ok, 2, 0, 1, 3);
    Refill();
}

CString CDlgSave::GetLabel() const
{
    return ToCString(m_pLabel->text());
}

void CDlgSave::Fill(CGridCtrl* grid, const std::vector<CTool>& tools)
{
    grid->SetRowCount(static_cast<int32_t>(tools.size()) + 1);
    CQuarvDeskApp* app = CQuarvDeskApp::Get();
    for (size_t i = 0; i < tools.size(); ++i) {
        const QWidget* view = app ? app->FindToolView(tools[i]) : nullptr;
        grid->SetItemText(static_cast<int32_t>(i) + 1, 0, app ? app->GetViewTitle(view) : CString());
    }
    grid->ExpandColumnsToFit();
}

void CDlgSave::Refill()
{
    Fill(m_pLeftGrid, m_left);
    Fill(m_pRightGrid, m_chosen);
    m_pLeftGrid->scrollToBottom();
    m_pRightGrid->scrollToBottom();
}

void CDlgSave::Move(CGridCtrl* grid, std::vector<CTool>& from, std::vector<CTool>& to, const char* nothingSelected)
{
    std::vector<int32_t> rows;
    grid->GetSel(rows);
    if (rows.empty()) {
        QdMessageBox(nothingSelected);
        return;
    }
    std::vector<CTool> moved;
    for (int32_t row : rows)
        if (row >= 1 && static_cast<size_t>(row) <= from.size())
            moved.push_back(from[static_cast<size_t>(row) - 1]);
    for (const CTool& t : moved) {
        if (std::find(to.begin(), to.end(), t) == to.end())
            to.push_back(t);
        from.erase(std::find(from.begin(), from.end(), t));
    }
    Refill();
}

void CDlgSave::OnAdd()
{
    Move(m_pLeftGrid, m_left, m_chosen, "请选择要加入的项目！");
}

void CDlgSave::OnAddAll()
{
    m_chosen = m_all;
    m_left.clear();
    Refill();
}

void CDlgSave::OnRemove()
{
    Move(m_pRightGrid, m_chosen, m_left, "请选择要移除的项目！");
}

void CDlgSave::OnRemoveAll()
{
    m_chosen.clear();
    m_left = m_all;
    Refill();
}
