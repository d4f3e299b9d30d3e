#include "WidgetsTestSupport.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QTimer>

#include "GLine.h"
#include "GMani.h"
#include "Widgets.h"
#include "WndBase.h"

namespace {

// One application for the whole run; the library's sinks installed as the
// program installs them.
class CQtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "WidgetsTests";
        static char* argv[] = {name, nullptr};
        m_pApp = new QApplication(argc, argv);
        InitWidgets();
    }
    void TearDown() override
    {
        delete m_pApp;
        m_pApp = nullptr;
    }

private:
    QApplication* m_pApp = nullptr;
};

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CQtEnvironment);

void Send(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

namespace wt {

CPtr<CGraph> RectangleGraph(double w, double h, uint32_t color)
{
    CPtr<CGraph> g(new CGraph);
    CGMani* m = g->GetMani();
    const CPt2D corners[] = {CPt2D(0, 0), CPt2D(w, 0), CPt2D(w, h), CPt2D(0, h)};
    for (int i = 0; i < 4; ++i)
        m->AddLine(corners[i], corners[(i + 1) % 4])->SetColor(2, color);
    return g;
}

bool IsRed(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

bool IsBlack(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.red() < 30 && c.green() < 30 && c.blue() < 30;
}

std::pair<int, int> RedSpanInRow(const QImage& image, int y)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        if (IsRed(image, x, y)) {
            if (first < 0)
                first = x;
            last = x;
        }
    return {first, last};
}

std::pair<int, int> RedSpanInColumn(const QImage& image, int x)
{
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        if (IsRed(image, x, y)) {
            if (first < 0)
                first = y;
            last = y;
        }
    return {first, last};
}

void Press(QWidget* w, QPoint pos, Qt::MouseButton button)
{
    Send(w, QEvent::MouseButtonPress, pos, button, button);
}

void Release(QWidget* w, QPoint pos, Qt::MouseButton button)
{
    Send(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

void Move(QWidget* w, QPoint pos, Qt::MouseButtons buttons)
{
    Send(w, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}

void DoubleClick(QWidget* w, QPoint pos, Qt::MouseButton button)
{
    Send(w, QEvent::MouseButtonDblClick, pos, button, button);
}

void Wheel(QWidget* w, QPoint pos, int delta)
{
    QWheelEvent e(QPointF(pos), QPointF(w->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

CScriptedFileChooser::CScriptedFileChooser(std::deque<CString> answers)
    : m_Answers(std::move(answers)), m_pPrevious(SetFileChooser(this))
{
}

CScriptedFileChooser::~CScriptedFileChooser()
{
    SetFileChooser(m_pPrevious);
}

CString CScriptedFileChooser::Next()
{
    if (m_Answers.empty())
        return CString();
    CString a = m_Answers.front();
    m_Answers.pop_front();
    return a;
}

CString CScriptedFileChooser::GetSaveFileName(QWidget*, const CString&, const CString& filter)
{
    filters.push_back(filter);
    return Next();
}

CString CScriptedFileChooser::GetOpenFileName(QWidget*, const CString& filter)
{
    filters.push_back(filter);
    return Next();
}

void WhenShown(std::function<void(QWidget*)> script)
{
    QTimer::singleShot(0, [script] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        script(w);
    });
}

} // namespace wt

std::string wt::GroupOf(QWidget* window, int32_t id)
{
    QWidget* control = GetDlgItem(window, id);
    auto* grid =
        control && control->parentWidget() ? dynamic_cast<QGridLayout*>(control->parentWidget()->layout()) : nullptr;
    if (!grid || grid->indexOf(control) < 0)
        return std::string();
    int row = 0, col = 0, rows = 0, cols = 0;
    grid->getItemPosition(grid->indexOf(control), &row, &col, &rows, &cols);
    const int column = col;
    std::string title;
    int best = -1;
    for (int i = 0; i < grid->count(); ++i) {
        auto* box = dynamic_cast<QGroupBox*>(grid->itemAt(i)->widget());
        if (!box)
            continue;
        grid->getItemPosition(i, &row, &col, &rows, &cols);
        // A frame over the control's column, on a row above it.
        if (row < 0 || col > column || col + cols <= column)
            continue;
        int controlRow = 0;
        grid->getItemPosition(grid->indexOf(control), &controlRow, &col, &rows, &cols);
        if (row < controlRow && row > best) {
            best = row;
            title = box->title().toUtf8().toStdString();
        }
    }
    return title;
}
