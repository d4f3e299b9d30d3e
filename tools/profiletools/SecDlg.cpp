// The section dialogs' shared frame: mode, working section, buttons,
// report, previews, material list and the tool opened for a part.
#include "SecDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <exception>

#include "DlgForTool.h"
#include "LibData.h"
#include "Mats.h"
#include "Output.h"
#include "ReportView.h"
#include "Tool.h"
#include "ToolRegister.h"
#include "Tools.h"
#include "ViewPreview.h"

const char* const kNoToolText = "对应的项目没有安装！";

CSecDlg::CSecDlg(std::vector<SCtrlDef> controls, int32_t secType, CSecBase* sec)
    : CDialog(std::move(controls)), m_pSec(sec), m_nSecType(secType)
{
}

CSecDlg::~CSecDlg() = default;

void CSecDlg::Guarded(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const char* text) {
        QdMessageBox(text, MB_OK | MB_ICONERROR);
    } catch (const std::exception& e) {
        QdMessageBox(e.what(), MB_OK | MB_ICONERROR);
    } catch (...) {
        QdMessageBox("操作失败。", MB_OK | MB_ICONERROR);
    }
}

bool CSecDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pConfirm = new QPushButton(this);
    m_pClose = new QPushButton(this);
    SetDlgCtrlID(m_pConfirm, IDC_SEC_CONFIRM);
    SetDlgCtrlID(m_pClose, IDC_SEC_CLOSE);
    m_pConfirm->setDefault(true);
    for (QPushButton* b : {m_pConfirm, m_pClose}) {
        const int32_t id = GetDlgCtrlID(b);
        QObject::connect(b, &QPushButton::clicked, this, [this, id] { Guarded([&] { OnCommand(id); }); });
    }
    OnCreate();
    Refresh();
    return true;
}

void CSecDlg::Refresh()
{
    if (!IsCreated() || !m_pConfirm)
        return;
    // The captions follow the mode; in mode 0 the buttons are never placed.
    m_pConfirm->setText(ToQString(CString(IsPickMode() ? "确定" : "添加")));
    m_pClose->setText(ToQString(CString(IsPickMode() ? "取消" : "关闭")));
    m_pConfirm->setVisible(m_nMode != 0);
    m_pClose->setVisible(m_nMode != 0);
    ShowSection();
    Layout(width(), height());
}

void CSecDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    if (IsCreated() && m_pConfirm)
        Guarded([&] { Layout(event->size().width(), event->size().height()); });
}

void CSecDlg::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        event->accept();
        return;
    }
    CDialog::keyPressEvent(event);
}

intptr_t CSecDlg::SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    if (msg == WM_TOOLOK) {
        intptr_t answer = -1;
        Guarded([&] { answer = OnToolCheck(); });
        return answer;
    }
    if (msg == WM_TOOLCANCEL)
        return 0;
    // Commands of the table's buttons arrive here from their click handlers.
    intptr_t answer = 0;
    Guarded([&] { answer = CDialog::SendMessage(msg, wParam, lParam); });
    return answer;
}

intptr_t CSecDlg::OnToolCheck()
{
    if (!IsPickMode())
        return 0;
    if (!ReadForCheck()) {
        QdMessageBox(kInvalidInputText, MB_OK);
        return -1;
    }
    CString msg;
    if (!IsValid(msg)) {
        QdMessageBox(msg, MB_OK);
        return -1;
    }
    return 0;
}

void CSecDlg::OnCommand(int32_t id)
{
    if (id == IDC_SEC_CONFIRM)
        AddOrConfirm();
    else if (id == IDC_SEC_CLOSE) {
        if (CWnd* parent = GetParentWnd())
            parent->SendMessage(WM_COMMAND, IDCANCEL, 0);
    } else
        OnControl(id);
}

void CSecDlg::AddOrConfirm()
{
    if (m_nMode != 2) {
        if (CWnd* parent = GetParentWnd())
            parent->SendMessage(WM_COMMAND, IDOK, 0);
        return;
    }
    // The library editor opened the pick dialog around the container this
    // dialog sits in; the pick dialog passes the request on to it. A
    // section whose data are not valid never reaches the library.
    QWidget* container = parentWidget();
    CWnd* host = container ? ToWnd(container->parentWidget()) : nullptr;
    if (!host)
        return;
    CString msg;
    if (!ReadForCheck()) {
        QdMessageBox(kInvalidInputText, MB_OK);
        return;
    }
    if (!IsValid(msg)) {
        QdMessageBox(msg, MB_OK);
        return;
    }
    const intptr_t answer = host->SendMessage(WM_ADDTOLIB, reinterpret_cast<uintptr_t>(m_pSec.get()), 0);
    if (answer == -1)
        QdMessageBox("截面库中已经存在一个完全一样的截面，添加失败！", MB_OK);
    else
        QdMessageBox(CString("截面") + m_pSec->GetDescWithMat() + "已成功加入截面库！", MB_OK);
}

QGridLayout* CSecDlg::TableLayout() const
{
    return dynamic_cast<QGridLayout*>(layout());
}

void CSecDlg::KeepTableLeft(int W, int width)
{
    if (QGridLayout* grid = TableLayout()) {
        const QMargins m = grid->contentsMargins();
        grid->setContentsMargins(m.left(), m.top(), std::max(0, W - width), m.bottom());
        // The table's rows stay at the top: with the dimension rows hidden
        // (a library section) the selectors would otherwise sink to the
        // middle, behind the record grid.
        grid->setAlignment(Qt::AlignTop);
    }
}

void CSecDlg::PlaceButtons(int W, int y)
{
    if (m_nMode == 0)
        return;
    m_pConfirm->setGeometry(W - 180, y, 80, 22);
    m_pClose->setGeometry(W - 90, y, 80, 22);
}

CViewPreview* CSecDlg::MakePreview(int32_t id)
{
    auto* preview = new CViewPreview(this);
    preview->Create(QRect(), this, id);
    return preview;
}

void CSecDlg::MakeSketch(int32_t frameId)
{
    constexpr int kWidth = 345, kHeight = 174;
    m_nSketchFrame = frameId;
    if (QWidget* frame = GetDlgItem(frameId)) {
        frame->setFixedSize(kWidth, kHeight);
        m_pSketch = new CViewPreview(frame);
        m_pSketch->setGeometry(0, 0, kWidth, kHeight);
    }
}

void CSecDlg::SetSketch(int32_t n, int32_t secType)
{
    if (QWidget* frame = GetDlgItem(m_nSketchFrame))
        frame->setProperty("sketch", n);
    if (n == m_nSketch || !m_pSketch)
        return;
    m_nSketch = n;
    CPtr<CSecBase> sample(CSecBase::CreateSec(secType));
    if (sample)
        ShowDrawing(m_pSketch, sample->GetGraph(true, true));
}

CReportView* CSecDlg::MakeReport(int32_t id)
{
    auto* report = new CReportView(this);
    report->setFontFamily("Arial");
    CreateChildWindow(report, QRect(), this, id);
    return report;
}

void CSecDlg::WriteReport(CReportView* report, bool detailed)
{
    if (!report)
        return;
    report->Clear();
    COutput out;
    out.InitDevice(COutput::DEVICE_RICHEDIT, report);
    out.SetTitle(0);
    out.SetTabString(CString());
    CString msg;
    if (m_pSec->CheckData(msg)) {
        m_pAccepted = CPtr<CSecBase>(static_cast<CSecBase*>(m_pSec->Clone()));
        m_pSec->Output(out, detailed);
    } else
        out << tab << msg << endl;
    out.Close();
}

void CSecDlg::ShowDrawing(CViewPreview* preview, const CPtr<CGraph>& graph)
{
    if (preview && graph)
        preview->SetGraph(graph);
}

void CSecDlg::ShowPart(CViewPreview* preview, const CPtr<CSecBase>& part)
{
    if (!part)
        return;
    part->GenGraph(true, true);
    ShowDrawing(preview, part->GetGraph(true, true));
}

void CSecDlg::AddToTable(std::initializer_list<QWidget*> windows, int row)
{
    if (QGridLayout* grid = TableLayout())
        for (QWidget* w : windows)
            grid->addWidget(w, row++, 0, 1, 4);
}

// ---------------------------------------------------------------- materials

void CSecDlg::FillMatCombo(QComboBox* combo, EMats mats)
{
    if (!combo)
        return;
    combo->clear();
    auto add = [combo](const CMat& m) {
        combo->addItem(ToQString(m.GetName()), static_cast<int32_t>(static_cast<uint32_t>(m.GetID())));
    };
    if (CMats* lib = GetLibData<CMats>(QD_TOOL_MATS)) {
        if (mats != EMats::Concretes)
            for (auto it = lib->GetBeginMatSteel(); it != lib->GetEndMatSteel(); ++it)
                add(**it);
        if (mats != EMats::Steels)
            for (auto it = lib->GetBeginMatConcrete(); it != lib->GetEndMatConcrete(); ++it)
                add(**it);
    }
    combo->addItem(ToQString(CString("其它...")), kOtherMat);
}

void CSecDlg::SelectSecMat(QComboBox* combo)
{
    if (!combo)
        return;
    int index = -1;
    const CPtr<CMat> mat = m_pSec->GetMat();
    // Only identifiers that fit the list's item data can be found.
    if (mat && (static_cast<uint64_t>(mat->GetID()) >> 32) == 0)
        index = combo->findData(static_cast<int32_t>(mat->GetID()));
    combo->setCurrentIndex(index);
}

void CSecDlg::ChooseMat(QComboBox* combo, EMats mats)
{
    CMats* lib = GetLibData<CMats>(QD_TOOL_MATS);
    const int index = combo->currentIndex();
    if (index < 0 || !lib)
        return;
    if (index != combo->count() - 1) {
        const int32_t id = combo->itemData(index).toInt();
        if (CPtr<CMat> mat = lib->GetMat(static_cast<uint32_t>(id)))
            m_pSec->SetMat(mat);
        return;
    }

    // "其它...": the material library, starting from the section's material.
    if (const CPtr<CMat> mat = m_pSec->GetMat()) {
        lib->SetCurMatSteel(mat->GetID());
        lib->SetCurMatConcrete(mat->GetID());
    }
    const int32_t mode = mats == EMats::Steels ? 4 : mats == EMats::Concretes ? 5 : 3;
    CTools* tools = CTools::GetTools();
    CTool tool = tools ? tools->GetTool(QD_TOOL_MATS) : CTool();
    if (!tool.IsValid()) {
        QdMessageBox(kNoToolText, MB_OK);
        SelectSecMat(combo);
        return;
    }
    tool.SetParam(mode, this, nullptr);
    int result = IDCANCEL;
    {
        CDlgForTool dlg(tool.GetToolItem(), mode, "材料表", this, 0);
        result = dlg.exec();
    }
    if (result == IDOK) {
        FillMatCombo(combo, mats);
        // A list of one kind takes that kind's current material, so that a
        // concrete section never receives a steel.
        CPtr<CMat> chosen;
        if (mats != EMats::Concretes)
            if (CPtr<CMatSteel> steel = lib->GetCurMatSteel())
                chosen = steel;
        if (!chosen && mats != EMats::Steels)
            if (CPtr<CMatConcrete> concrete = lib->GetCurMatConcrete())
                chosen = concrete;
        if (chosen)
            m_pSec->SetMat(chosen);
    }
    SelectSecMat(combo);
}

// ------------------------------------------------------------ section tools

CPtr<CSecBase> EditSecInTool(const CSecBase& sec, int32_t mode, CWnd* owner)
{
    const int32_t type = CToolRegister::Inst().GetType(sec.GetType());
    CTool tool;
    if (type < 0 || !tool.Create(type)) {
        QdMessageBox(kNoToolText, MB_OK);
        return CPtr<CSecBase>();
    }
    tool.SetParam(mode, owner, const_cast<CSecBase*>(&sec));
    int result = IDCANCEL;
    {
        CDlgForTool dlg(tool.GetToolItem(), mode, sec.GetDefaultDesc(), owner, 0);
        result = dlg.exec();
    }
    if (result != IDOK)
        return CPtr<CSecBase>();
    auto* picked = static_cast<CSecBase*>(tool.GetData());
    return picked ? CPtr<CSecBase>(static_cast<CSecBase*>(picked->Clone())) : CPtr<CSecBase>();
}

void CSecDlg::OnActivated(int32_t comboId, std::function<void()> fn)
{
    auto* combo = dynamic_cast<QComboBox*>(GetDlgItem(comboId));
    if (!combo)
        return;
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), this,
                     [fn = std::move(fn)](int) { Guarded(fn); });
}

void CSecDlg::TakeWhenFinished(QLineEdit* edit, std::function<bool()> read, std::function<void()> show,
                               std::function<void()> refill)
{
    QObject::connect(edit, &QLineEdit::editingFinished, this, [this, read, show, refill] {
        // The box below takes the focus, which finishes the entry again.
        if (m_bFinishing)
            return;
        m_bFinishing = true;
        Guarded([&] {
            // A box that holds no number leaves the section as it was.
            if (!read()) {
                QdMessageBox("请输入数值！", MB_OK);
                refill();
                return;
            }
            CString refusal;
            if (!IsValid(refusal)) {
                QdMessageBox(refusal.IsEmpty() ? CString("输入数据不合法，请检查数据！") : refusal, MB_OK);
                if (m_pAccepted)
                    m_pSec->CopyFrom(*m_pAccepted);
                refill();
            }
            show();
        });
        m_bFinishing = false;
    });
}
