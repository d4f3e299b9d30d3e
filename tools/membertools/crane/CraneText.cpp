// The crane pages' file output: the file menu, the chosen writer run, and
// the message that says whether the file was written.
#include "CraneText.h"

#include "FileChooser.h"
#include "MessageSink.h"
#include "Output.h"
#include "ReportView.h"

std::vector<SMenuEntry> CraneFileMenu()
{
    return {{ID_FILE_RTF, "RTf输出(推荐)", {}},
            {ID_FILE_WORD, "Word输出", {}},
            {ID_FILE_TXT, "Txt输出", {}},
            SMenuEntry::Separator(),
            {ID_FILE_CANCEL, "取消操作", {}}};
}

bool CraneFileOfCommand(int32_t command, ECraneFile& kind)
{
    switch (command) {
    case ID_FILE_RTF: kind = ECraneFile::Rtf; return true;
    case ID_FILE_WORD: kind = ECraneFile::Word; return true;
    case ID_FILE_TXT: kind = ECraneFile::Txt; return true;
    default: return false;
    }
}

bool SaveCraneText(QWidget* parent, ECraneFile kind, const std::function<void(COutput&)>& write)
{
    struct SForm {
        const char* ext;
        const char* filter;
        COutput::DEVICE_TYPE device;
    };
    static const SForm forms[] = {
        {".rtf", "RTF Files (*.rtf)|*.rtf|All Files (*.*)|*.*||", COutput::DEVICE_RTF},
        {".docx", "Word Files (*.docx)|*.docx|All Files (*.*)|*.*||", COutput::DEVICE_WORD},
        {".TXT", "TXT Files (*.txt)|*.txt|All Files (*.*)|*.*||", COutput::DEVICE_TXT},
    };
    const SForm& f = forms[static_cast<int32_t>(kind)];
    const CString path = GetFileChooser().GetSaveFileName(parent, f.ext, f.filter);
    if (path.IsEmpty())
        return false;
    COutput out;
    if (!out.InitDevice(f.device, path, COutput::MODE_CREATE)) {
        QdMessageBox(out.GetError(), MB_OK | MB_ICONERROR);
        return false;
    }
    write(out);
    if (!out.Close()) {
        QdMessageBox(out.GetError(), MB_OK | MB_ICONERROR);
        return false;
    }
    QdMessageBox("计算书输出完毕！", MB_OK);
    return true;
}

void WriteIntoView(CReportView* view, const std::function<void(COutput&)>& write)
{
    if (!view)
        return;
    view->Clear();
    COutput out;
    out.InitDevice(COutput::DEVICE_RICHEDIT, view);
    out.SetTitle(0);
    out.SetTabString(CString());
    out.SetPrecision(3);
    write(out);
    out.Close();
}
