// The about box, the rename dialog, the tray options and the splash.
#include "SmallDialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Art.h"
#include "MessageSink.h"
#include "WndBase.h"

namespace {

QDialogButtonBox* OkCancel(QDialog* dlg)
{
    auto* buttons = new QDialogButtonBox(dlg);
    buttons->addButton(QString::fromUtf8("确定"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QString::fromUtf8("取消"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dlg, &QDialog::reject);
    return buttons;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("About QuarvDesk");
    auto* layout = new QHBoxLayout(this);
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap::fromImage(art::SplashImage()).scaledToWidth(120, Qt::SmoothTransformation));
    layout->addWidget(picture);
    auto* column = new QVBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(art::AppIcon().pixmap(32, 32));
    column->addWidget(icon);
    for (const char* line :
         {"QuarvDesk工具箱", "Ver 1.5.1.2", "日期: 2006年2月22日", "钢结构构件、组合构件与节点的设计和验算", "Dravik"})
        column->addWidget(new QLabel(QString::fromUtf8(line)));
    column->addStretch(1);
    auto* close = new QPushButton(QString::fromUtf8("关闭"));
    QObject::connect(close, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(close, 0, Qt::AlignRight);
    layout->addLayout(column);
}

CDlgChgName::CDlgChgName(const CString& name, QWidget* parent) : QDialog(parent), m_pEdit(new QLineEdit)
{
    setWindowTitle(QString::fromUtf8("更名为"));
    m_pEdit->setText(ToQString(name));
    m_pEdit->setMinimumWidth(240);
    SetDlgCtrlID(m_pEdit, 1050);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QString::fromUtf8("更名为:")));
    row->addWidget(m_pEdit, 1);
    layout->addLayout(row);
    layout->addWidget(OkCancel(this));
}

CString CDlgChgName::GetName() const
{
    return ToCString(m_pEdit->text());
}

void CDlgChgName::accept()
{
    if (m_pEdit->text().trimmed().isEmpty()) {
        QdMessageBox("名称不能为空！", MB_OK);
        m_pEdit->setFocus();
        return;
    }
    QDialog::accept();
}

CDlgOption::CDlgOption(bool minToTray, bool closeToTray, QWidget* parent)
    : QDialog(parent), m_pMin(new QCheckBox(QString::fromUtf8("最小化时到系统托盘"))),
      m_pClose(new QCheckBox(QString::fromUtf8("关闭时到系统托盘")))
{
    setWindowTitle(QString::fromUtf8("选项"));
    m_pMin->setChecked(minToTray);
    m_pClose->setChecked(closeToTray);
    SetDlgCtrlID(m_pMin, 1052);
    SetDlgCtrlID(m_pClose, 1051);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pMin);
    layout->addWidget(m_pClose);
    layout->addWidget(OkCancel(this));
}

bool CDlgOption::MinToTray() const
{
    return m_pMin->isChecked();
}

bool CDlgOption::CloseToTray() const
{
    return m_pClose->isChecked();
}

CSplashWnd::CSplashWnd() : QSplashScreen(QPixmap::fromImage(art::SplashImage())) {}
