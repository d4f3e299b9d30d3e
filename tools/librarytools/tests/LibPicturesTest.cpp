// The editors' pictures: the crane drawing and wheel sketches, the deck
// profile and the anchor rod end types, drawn by the plug-in.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "AnchorRodEditor.h"
#include "CraneEditor.h"
#include "DeckEditor.h"
#include "GridCtrl.h"
#include "LibPictures.h"
#include "LibToolsTestSupport.h"
#include "ReportView.h"
#include "ViewPreview.h"

using namespace lttest;

namespace {

class LibPictures : public LibToolTest {};

// A picture is drawn when it holds more than its ground.
bool Drawn(const QPixmap& pm)
{
    const QImage img = pm.toImage();
    const QRgb ground = img.pixel(0, 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != ground)
                return true;
    return false;
}

} // namespace

TEST_F(LibPictures, PicturesAreDrawnAtTheirSizes)
{
    for (int wheels : {2, 4, 6, 8}) {
        const QPixmap pm = libpic::CraneWheels(wheels);
        EXPECT_EQ(pm.size(), QSize(260, 110));
        EXPECT_TRUE(Drawn(pm));
    }
    EXPECT_NE(libpic::CraneWheels(2).toImage(), libpic::CraneWheels(8).toImage());
    for (int end = 0; end < 5; ++end) {
        EXPECT_EQ(libpic::AnchorEnd(end, true).size(), QSize(110, 110));
        EXPECT_NE(libpic::AnchorEnd(end, true).toImage(), libpic::AnchorEnd(end, false).toImage());
    }
    EXPECT_NE(libpic::AnchorEnd(0, false).toImage(), libpic::AnchorEnd(4, false).toImage());
    EXPECT_TRUE(Drawn(libpic::Deck(302, 68)));
}

TEST_F(LibPictures, CraneDrawingAndWheelSketch)
{
    CLibEditor* page = Open(46);
    SelectRows(GridOf(page, CCraneLibDlg::IDC_GRID), {1});
    page->ShowInfo(0);
    ASSERT_NE(page->Preview(0), nullptr);
    EXPECT_TRUE(page->Preview(0)->GetGraph());
    WhenShown([](QWidget* w) {
        auto* sketch = dynamic_cast<QLabel*>(Ctl(w, CDlgCrane::IDC_SKETCH));
        ASSERT_NE(sketch, nullptr);
        const QImage two = sketch->pixmap().toImage();
        EXPECT_EQ(two.size(), QSize(260, 110));
        Choose(w, CDlgCrane::IDC_WHEELS, 1);
        EXPECT_NE(sketch->pixmap().toImage(), two);
        Click(w, IDCANCEL);
    });
    Menu(page, CCraneLibDlg::IDC_MENU, CCraneLibDlg::ID_EDIT);
}

TEST_F(LibPictures, DeckProfileStandsAboveThePane)
{
    CLibEditor* page = Open(47);
    QLabel* picture = page->Picture(0);
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->pixmap().isNull());
    EXPECT_LT(picture->geometry().bottom(), page->Pane(0)->geometry().top());
    // The entry dialog shows the profile its fields name.
    WhenShown([](QWidget* w) {
        auto* profile = dynamic_cast<QLabel*>(Ctl(w, CDlgSPlate::IDC_PICTURE));
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(profile->pixmap().size(), QSize(302, 68));
        Click(w, CDlgSPlate::IDC_CANCEL);
    });
    Menu(page, CSPlateLibDlg::IDC_MENU, CSPlateLibDlg::ID_ADD);
}

// The end types as pictures: a double click on the welded plate chooses it,
// and the proposed name follows.
TEST_F(LibPictures, AnchorEndTypePictures)
{
    CLibEditor* page = Open(51);
    std::string before, after;
    WhenShown([&](QWidget* w) {
        before = Text(w, CDlgAnchorRodLib::IDC_NAME);
        QTimer::singleShot(0, [] {
            QWidget* picker = QApplication::activeModalWidget();
            ASSERT_NE(picker, nullptr);
            QWidget* hook = Ctl(picker, CPictureChoiceDlg::IDC_FIRST + 2);
            QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
            QApplication::sendEvent(hook, &dbl);
        });
        Click(w, CDlgAnchorRodLib::IDC_ENDPICK);
        after = Text(w, CDlgAnchorRodLib::IDC_NAME);
        Click(w, IDCANCEL);
    });
    Menu(page, CAnchorRodDlg::IDC_LIB_MENU, CAnchorRodDlg::ID_ADD_LIB);
    EXPECT_NE(before, after);
    EXPECT_NE(after.find("焊板锚栓库"), std::string::npos) << after;
}
