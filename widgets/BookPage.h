// A calculation-book page: shown, it has its owner write the book into a
// read-only report view (from the top); two buttons save the book, as rich
// text (what the view shows) or as plain text written anew through Common's
// writer. A save that fails says why; "计算书输出完毕！" only after a
// complete write.
#pragma once

#include <cstdint>

#include "PropertySheet.h"

class COutput;
class CReportView;
class QPushButton;

class CBookPage : public CPropertyPage {
public:
    enum : int32_t { IDC_BOOK = 29016, IDC_RTF = 29013, IDC_TXT = 29014 };

    explicit CBookPage(const CString& caption = "计算书");

    CReportView* GetView() const { return m_pView; }
    // The two buttons: each asks the file chooser for a path (cancel: nothing).
    void SaveRtf();
    void SaveTxt();

    // Rebuilds the book in the view (emptied first), shown from its top.
    bool OnSetActive() override;
    bool OnKillActive() override;

protected:
    // Writes the whole book through the writer (the view's or a text file's).
    virtual void WriteBook(COutput& out) = 0;
    // Whether the book can be written now (the owner's data exist).
    virtual bool CanWrite() const { return true; }

    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CReportView* m_pView = nullptr; // children of the page
    QPushButton* m_pRtf = nullptr;
    QPushButton* m_pTxt = nullptr;
};
