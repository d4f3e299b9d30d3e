// The drawing preview on an offscreen back buffer: fitting, panning, window
// and wheel zoom read off the painted pixels, the zoom factors that must
// never reach zero, and the DXF export read back with ezdxf.
#include "WidgetsTestSupport.h"

#include <algorithm>

#include <QDir>
#include <QFile>

#include "../../common/tests/TestFiles.h"
#include "AppPath.h"
#include "MessageSink.h"
#include "GText.h"
#include "ViewPreview.h"

using namespace wt;

namespace {

struct SPreview {
    CViewPreview view;
    explicit SPreview(int w, int h, double gw = 100, double gh = 50)
    {
        view.resize(w, h);
        view.show();
        view.SetGraph(RectangleGraph(gw, gh));
    }
    const QImage& Image() { return view.RenderBuffer(); }
    // The drawing's x and y scale in pixels per millimetre (y up).
    double Scale() const { return view.Renderer().GetMx().GetScale().first.toD(); }
};

} // namespace

TEST(ViewPreview, ZoomAllPanAndWindowZoomPlaceTheRectangle)
{
    SPreview p(420, 320);
    // 4 px/mm: 400 x 200 px centred in the client less 10 px on each side.
    const QImage& img = p.Image();
    EXPECT_NEAR(RedSpanInRow(img, 160).first, 10, 1);
    EXPECT_NEAR(RedSpanInRow(img, 160).second, 410, 1);
    EXPECT_NEAR(RedSpanInColumn(img, 210).first, 60, 1);
    EXPECT_NEAR(RedSpanInColumn(img, 210).second, 260, 1);
    EXPECT_TRUE(IsBlack(img, 5, 5));

    // A middle-button drag of (+50, -30) pans in any operation.
    p.view.OnWindow();
    Press(&p.view, QPoint(200, 200), Qt::MiddleButton);
    EXPECT_EQ(p.view.CursorId(), 10013);
    Move(&p.view, QPoint(250, 170), Qt::MiddleButton);
    Release(&p.view, QPoint(250, 170), Qt::MiddleButton);
    EXPECT_EQ(p.view.CursorId(), 10011); // back to the window zoom's cursor
    const QImage& panned = p.Image();
    EXPECT_NEAR(RedSpanInRow(panned, 160).first, 60, 1);
    EXPECT_NEAR(RedSpanInColumn(panned, 210).first, 30, 1);
    EXPECT_NEAR(RedSpanInColumn(panned, 210).second, 230, 1);

    // Window zoom on (10, 60)-(110, 260) after fitting again: 6.4 px/mm.
    p.view.OnZoomAll();
    p.view.OnWindow();
    Press(&p.view, QPoint(10, 60), Qt::LeftButton);
    Release(&p.view, QPoint(10, 60), Qt::LeftButton);
    Move(&p.view, QPoint(110, 260), Qt::NoButton);
    Press(&p.view, QPoint(110, 260), Qt::LeftButton);
    EXPECT_NEAR(p.Scale(), 6.4 * 2540 / 96, 0.01);
    EXPECT_NEAR(RedSpanInRow(p.Image(), 160).first, 130, 1);

    // A second click on the spot of the first gives no window to fit.
    const double before = p.Scale();
    Press(&p.view, QPoint(50, 50), Qt::LeftButton);
    Press(&p.view, QPoint(50, 50), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(p.Scale(), before);

    // Resizing fits the whole drawing again.
    p.view.resize(420, 320 + 1);
    p.view.resize(420, 320);
    EXPECT_NEAR(RedSpanInRow(p.Image(), 160).first, 10, 1);
}

TEST(ViewPreview, WheelNotchZoomsByATenthAboutTheCentre)
{
    struct SCase {
        int delta;
        double top, bottom;
    } cases[] = {{0, 105, 495}, {120, 85.5, 514.5}, {-120, 124.5, 475.5}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.delta);
        SPreview p(800, 600);
        if (c.delta)
            Wheel(&p.view, QPoint(400, 300), c.delta);
        const auto span = RedSpanInColumn(p.Image(), 400);
        EXPECT_NEAR(span.first, c.top, 1);
        EXPECT_NEAR(span.second, c.bottom, 1);
    }
}

TEST(ViewPreview, ZoomFactorsStayPositiveOnSmallPreviewsAndOutsideDrags)
{
    // One notch down over a 60 px preview would be a factor of 0 (120 px:
    // also 0, below: negative); the view stays regular and unmirrored.
    for (int h : {60, 40}) {
        SPreview p(200, h);
        const double before = p.Scale();
        Wheel(&p.view, QPoint(100, h / 2), -120);
        EXPECT_GT(p.Scale(), 0.0) << h;
        EXPECT_LT(p.Scale(), before) << h;
    }
    // No client height: nothing to zoom against.
    {
        SPreview p(200, 0);
        const double before = p.Scale();
        Wheel(&p.view, QPoint(100, 0), 120);
        EXPECT_DOUBLE_EQ(p.Scale(), before);
    }
    // A dynamic zoom drag that leaves the window far below.
    SPreview p(420, 320);
    const double before = p.Scale();
    p.view.OnZoom();
    EXPECT_EQ(p.view.CursorId(), 10012);
    Press(&p.view, QPoint(200, 10), Qt::LeftButton);
    Move(&p.view, QPoint(200, 2000), Qt::LeftButton);
    EXPECT_GT(p.Scale(), 0.0);
    EXPECT_NEAR(p.Scale(), before * (1 - 0.5 * 310 / 320), before * 1e-9);
    Release(&p.view, QPoint(200, 2000), Qt::LeftButton);
    // Above the start the view grows.
    Press(&p.view, QPoint(200, 160), Qt::LeftButton);
    const double mid = p.Scale();
    Move(&p.view, QPoint(200, 0), Qt::LeftButton);
    EXPECT_NEAR(p.Scale(), mid * 1.25, mid * 1e-9);
    p.view.OnCancel();
    EXPECT_EQ(p.view.CursorId(), 0);
}

TEST(ViewPreview, CreateKeepsTheBackgroundBlackAndCommandsArriveAsMessages)
{
    CQdWnd parent;
    CViewPreview view;
    view.SetBkColor(0xFFFFFF);
    EXPECT_FALSE(view.Create(QRect(0, 0, 100, 80), nullptr, 5));
    EXPECT_TRUE(view.Create(QRect(0, 0, 100, 80), &parent, 1234));
    EXPECT_EQ(view.GetBkColor(), 0u);
    EXPECT_EQ(GetDlgItem(&parent, 1234), &view);
    EXPECT_EQ(view.SendMessage(WM_COMMAND, CViewPreview::ID_PAN, 0), 1);
    EXPECT_EQ(view.GetOP(), CViewPreview::OP_PAN);
    view.SetOP(CViewPreview::OP_ZOOMALL);
    EXPECT_EQ(view.GetOP(), CViewPreview::OP_NONE);
    // Without a drawing the commands do nothing and nothing is asked.
    CScriptedFileChooser chooser({"/tmp/never.dxf"});
    view.OnDXFOut();
    EXPECT_TRUE(chooser.filters.empty());
}

TEST(ViewPreview, DxfExportWritesTheRectangleFromTheTemplate)
{
    const qdtest::CTempFolder scratch("qd-preview-");
    const std::string dir = scratch.Path();
    const std::string out = dir + "/rect.dxf";
    SPreview p(420, 320);
    {
        CScriptedFileChooser chooser({CString(out)});
        CMessageCollector messages;
        p.view.SendMessage(WM_COMMAND, CViewPreview::ID_DXFOUT, 0);
        EXPECT_EQ(messages.Joined(), CString("输出完毕！"));
        ASSERT_EQ(chooser.filters.size(), 1u);
        EXPECT_EQ(chooser.filters[0], CString("dxf Files (*.dxf)|*.dxf|All Files (*.*)|*.*||"));
    }
    const std::string reading = qdtest::RunTestScript("dxf_lines.py", out);
    EXPECT_NE(reading.find("ERRORS 0\n"), std::string::npos) << reading;
    EXPECT_NE(reading.find("FIXES 0\n"), std::string::npos) << reading;
    for (const char* line : {"LINE 0 0 100 0", "LINE 100 0 100 50", "LINE 100 50 0 50", "LINE 0 50 0 0"})
        EXPECT_NE(reading.find(line), std::string::npos) << line << "\n" << reading;

    // A program folder without the template: the message, and no file.
    const std::string noTemplate = dir + "/bare";
    QDir().mkpath(QString::fromStdString(noTemplate));
    SetExeDir(CString(noTemplate));
    const std::string missing = dir + "/missing.dxf";
    {
        CScriptedFileChooser chooser({CString(missing)});
        CMessageCollector messages;
        p.view.OnDXFOut();
        EXPECT_EQ(messages.Joined(), CString("找不到模板文件，无法进行DXF导出！"));
    }
    SetExeDir(CString());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(missing)));
    QDir(QString::fromStdString(dir)).removeRecursively();
}

TEST(ViewPreview, ZoomAllKeepsAWholeTextInsideTheMargins)
{
    // The fit counts a text at its measured width; the ink must cover no
    // more than that, or a label that stands at the drawing's right edge is
    // cut (this one was, by about a ninth of its width: Arial's cell is
    // 1.117 em).
    CPtr<CGraph> g(new CGraph);
    g->GetMani()->Add(CText(CPt2D(0, 0), CString("4Φ22(圆形内设2*2拉筋箍φ10@100)"), CReal(0.0)));
    CViewPreview view;
    view.resize(420, 320);
    view.show();
    view.SetGraph(g);
    const QImage& img = view.RenderBuffer();
    int left = img.width(), right = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!IsBlack(img, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // Fitted into the client less 10 px each side, its ink reaches close
    // to both margins and past neither.
    EXPECT_GE(left, 9);
    EXPECT_LE(right, 411);
    EXPECT_GE(right - left, 370);
}
