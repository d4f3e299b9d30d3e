// What every section tool's dialog shares: the mode the tool item gives it,
// the working section it edits, the confirm and close buttons, the report,
// the previews, the material choice and the opening of another section tool
// for a part of the section.
//
// Modes: 0 the tool's own window in the host (no confirm buttons), 2 adding
// sections to the section library editor ("添加", "关闭"), 3 picking or
// editing a section ("确定", "取消"), 4 as 3 with steels only, 5 as 3 with
// concretes only.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "Dialog.h"
#include "Ptr.h"
#include "SecBase.h"

class CGraph;
class CReportView;
class CViewPreview;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

// Control ids every section dialog uses.
enum : int32_t {
    IDC_SKETCH = 14002,      // the frame of the sketch
    IDC_SEC_CONFIRM = 14117, // "添加" or "确定"
    IDC_SEC_CLOSE = 14118,   // "关闭" or "取消"
};

// Item data of the material list's last entry, "其它...".
constexpr int32_t kOtherMat = -99;

// The text shown when a section tool is missing.
extern const char* const kNoToolText;

// Opens the section tool of the section's kind as a pick dialog in the mode
// (owned by owner), on a copy of the section. A copy of what was confirmed,
// or an empty pointer after Cancel or when the tool is missing (said).
CPtr<CSecBase> EditSecInTool(const CSecBase& sec, int32_t mode, CWnd* owner);

class CSecDlg : public CDialog {
public:
    // The dialog takes over the section.
    CSecDlg(std::vector<SCtrlDef> controls, int32_t secType, CSecBase* sec);
    ~CSecDlg() override;

    int32_t GetMode() const { return m_nMode; }
    void SetMode(int32_t mode) { m_nMode = mode; }
    int32_t GetSecType() const { return m_nSecType; }
    // The working section.
    const CPtr<CSecBase>& GetSec() const { return m_pSec; }
    // A copy of the working section as it last passed its check (shown in
    // the report); null before any report.
    const CPtr<CSecBase>& GetAccepted() const { return m_pAccepted; }

    // Shows the working section anew once the window exists.
    void Refresh();

    // WM_TOOLOK: the confirmation check; WM_TOOLCANCEL: 0; WM_COMMAND as
    // the base.
    intptr_t SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

    // Runs a handler of an engineer's action: nothing it throws leaves it;
    // what it throws is shown.
    static void Guarded(const std::function<void()>& fn);

protected:
    // Creates the confirm and close buttons, then OnCreate and ShowSection.
    bool OnInitDialog() override;
    // Enter and Escape never end a section dialog.
    void OnOK() override {}
    void OnCancel() override {}
    void OnCommand(int32_t id) override;
    void resizeEvent(QResizeEvent* event) override;
    // Enter and Escape stay here: they never end the pick dialog around.
    void keyPressEvent(QKeyEvent* event) override;

    // Makes the windows of the dialog that are not in its control table.
    virtual void OnCreate() {}
    // Shows the working section in every control.
    virtual void ShowSection() = 0;
    // Places the windows for a client area of W x H pixels.
    virtual void Layout(int W, int H) = 0;
    // Commands of the dialog's own buttons.
    virtual void OnControl(int32_t /*id*/) {}
    // Takes the controls' values into the section before it is confirmed or
    // added; false when an entry is no number.
    virtual bool ReadForCheck() { return true; }
    // In modes 3 to 5: the section read and valid gives 0, anything else
    // shows why and gives -1. Other modes give 0.
    virtual intptr_t OnToolCheck();
    // Whether the working section may be confirmed or added; msg says why
    // not.
    virtual bool IsValid(CString& msg) const { return m_pSec->CheckData(msg); }

    bool IsPickMode() const { return m_nMode >= 3 && m_nMode <= 5; }
    // The mode in which a part of the section is edited: this dialog's mode
    // when it is 4 or 5, else 3.
    int32_t PartMode() const { return m_nMode == 4 || m_nMode == 5 ? m_nMode : 3; }

    // The control-table controls stay in the left column, width pixels wide.
    void KeepTableLeft(int W, int width);
    QGridLayout* TableLayout() const;
    // Confirm and close buttons at (W - 180, y) and (W - 90, y), 80 x 22,
    // in every mode but 0.
    void PlaceButtons(int W, int y);

    CViewPreview* MakePreview(int32_t id);
    // The sketch inside a frame of the control table.
    void MakeSketch(int32_t frame = IDC_SKETCH);
    // Shows sketch number n: the outline of a section of the type with its
    // dimensions. The frame keeps the number as its property "sketch".
    void SetSketch(int32_t n, int32_t secType);
    CReportView* MakeReport(int32_t id);
    // The section's report, or a tab, the check's message and a line end
    // while its data are not valid.
    void WriteReport(CReportView* report, bool detailed);
    static void ShowDrawing(CViewPreview* preview, const CPtr<CGraph>& graph);
    // A part of the section (member, end, steel part) drawn anew in its
    // preview.
    static void ShowPart(CViewPreview* preview, const CPtr<CSecBase>& part);
    // Previews that stand in the left column below the control table, each
    // in a row of its own from row on.
    void AddToTable(std::initializer_list<QWidget*> windows, int row);

    // Which materials a material list offers.
    enum class EMats { Both, Steels, Concretes };
    // The materials of the project's material library by name with their
    // identifiers' low 32 bits, then "其它...".
    void FillMatCombo(QComboBox* combo, EMats mats);
    // Selects the section's material; nothing when the list lacks it.
    void SelectSecMat(QComboBox* combo);
    // A new choice in the material list: a material becomes the section's
    // material; "其它..." opens the material library.
    void ChooseMat(QComboBox* combo, EMats mats);

    CPtr<CSecBase> EditInTool(const CSecBase& sec, int32_t mode) { return EditSecInTool(sec, mode, this); }

    // A dimension box takes an entry when it is finished (Tab, Enter, the
    // focus leaving, a save), never keystroke by keystroke: read() takes
    // the boxes into the section (false, the section untouched: a box holds
    // no number); a section its check accepts is shown by show(); a refused
    // entry is said, and the section and the boxes (refill()) go back to
    // the section last accepted.
    void TakeWhenFinished(QLineEdit* edit, std::function<bool()> read, std::function<void()> show,
                          std::function<void()> refill);

    // Connects a combo box's choices by the engineer to a handler.
    void OnActivated(int32_t comboId, std::function<void()> fn);

    QPushButton* m_pConfirm = nullptr;
    CViewPreview* m_pSketch = nullptr;
    int32_t m_nSketchFrame = IDC_SKETCH;
    int32_t m_nSketch = 0;
    QPushButton* m_pClose = nullptr;
    CPtr<CSecBase> m_pSec;
    CPtr<CSecBase> m_pAccepted;
    int32_t m_nMode = 0;
    int32_t m_nSecType;

private:
    void AddOrConfirm();

    bool m_bFinishing = false;
};
