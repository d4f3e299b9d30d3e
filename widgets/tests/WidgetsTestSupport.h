// Shared pieces of the Widgets tests: the application every test runs in
// (offscreen), a red rectangle drawing, pixel probes, mouse and wheel
// events, and a file chooser that answers from a script.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <deque>
#include <functional>
#include <string>

#include "FileChooser.h"
#include "Graph.h"
#include "Ptr.h"

namespace wt {

constexpr uint32_t kRed = 0x0000FF; // COLORREF

// A drawing of one rectangle's four edges, (0, 0)-(w, h), in red.
CPtr<CGraph> RectangleGraph(double w, double h, uint32_t color = kRed);

bool IsRed(const QImage& image, int x, int y);
bool IsBlack(const QImage& image, int x, int y);
// First and last red pixel along a row or a column; -1 when none.
std::pair<int, int> RedSpanInRow(const QImage& image, int y);
std::pair<int, int> RedSpanInColumn(const QImage& image, int x);

void Press(QWidget* w, QPoint pos, Qt::MouseButton button);
void Release(QWidget* w, QPoint pos, Qt::MouseButton button);
void Move(QWidget* w, QPoint pos, Qt::MouseButtons buttons);
void DoubleClick(QWidget* w, QPoint pos, Qt::MouseButton button);
void Wheel(QWidget* w, QPoint pos, int delta);

// The title of the group the control of window stands in: the titled frame
// nearest above it in the same grid of controls, by row; empty when none.
std::string GroupOf(QWidget* window, int32_t id);

// Runs the script on the modal window as soon as it shows (call before the
// action that opens it).
void WhenShown(std::function<void(QWidget*)> script);

// Answers save and open requests from a queue (empty: cancelled) while it
// is installed.
class CScriptedFileChooser : public IFileChooser {
public:
    explicit CScriptedFileChooser(std::deque<CString> answers);
    ~CScriptedFileChooser() override;
    CString GetSaveFileName(QWidget*, const CString&, const CString& filter) override;
    CString GetOpenFileName(QWidget*, const CString& filter) override;
    std::vector<CString> filters;

private:
    CString Next();
    std::deque<CString> m_Answers;
    IFileChooser* m_pPrevious;
};

} // namespace wt
