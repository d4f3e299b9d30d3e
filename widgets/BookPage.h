// A calculation-book page: shown, it has its owner write the book into a
// read-only report view (from the top); two buttons save the book, as rich
// text (what the view shows) or as plain text written anew through Common's
// writer. A save that fails says why; "计算书输出完毕！" only after a
// complete write.
#pragma once

#include <cstdint>
#include <functional>

#include "PropertySheet.h"

class COutput;
class CReportView;
class QPushButton;

// The ids of the view and the two buttons, and the buttons' width and the
// step between their right edges, from the page's right edge. A page whose
// rich-text button is wider or further left gives its own width and right
// offset for it. These are least widths: a caption wider at the page's font
// widens its button, and the rich-text button moves left to keep its gap.
struct SBookLayout {
    int32_t viewId;
    int32_t rtfId;
    int32_t txtId;
    int32_t buttonWidth;
    int32_t buttonStep;
    int32_t rtfWidth = 0; // 0: buttonWidth
    int32_t rtfRight = 0; // 0: twice buttonStep
};

class CBookPage : public CPropertyPage {
public:
    CBookPage(const CString& caption, const SBookLayout& layout);

    CReportView* GetView() const { return m_pView; }
    // The two buttons: each asks the file chooser for a path (cancel: nothing).
    void SaveRtf();
    void SaveTxt();

    // Rebuilds the book in the view (emptied first), shown from its top.
    bool OnSetActive() override;
    bool OnKillActive() override;

protected:
    // Writes the whole book through the writer (the view's writer or a text
    // file's writer).
    virtual void WriteBook(COutput& out) = 0;
    // Whether the book can be written now (the owner's data exist).
    virtual bool CanWrite() const { return true; }

    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    SBookLayout m_Layout;
    CReportView* m_pView = nullptr; // children of the page
    QPushButton* m_pRtf = nullptr;
    QPushButton* m_pTxt = nullptr;
};

// A book page whose book is written by a function its owner gives.
class CBookPageFn : public CBookPage {
public:
    using FWrite = std::function<void(COutput* out)>;
    using CBookPage::CBookPage;
    void SetWriter(FWrite write) { m_Write = std::move(write); }

protected:
    void WriteBook(COutput& out) override { m_Write(&out); }
    bool CanWrite() const override { return static_cast<bool>(m_Write); }

private:
    FWrite m_Write;
};
