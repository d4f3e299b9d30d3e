// Book pictures painted by the QImage rasteriser that InitWidgets installs:
// the drawing fitted 10 px inside a white picture, read off the bitmap.
#include "WidgetsTestSupport.h"

#include <memory>

#include "Dib.h"
#include "Illustrator.h"

using namespace wt;

namespace {

QImage ToImage(const CDib& dib)
{
    std::vector<uint8_t> rgba;
    std::string error;
    EXPECT_TRUE(dib.ToRgba(rgba, error)) << error;
    const CDib::Size size = dib.GetDimensions();
    return QImage(rgba.data(), size.cx, size.cy, QImage::Format_RGBA8888).copy();
}

} // namespace

TEST(Illustrator, PictureOfAGivenRectangleFitsTheDrawingTenPixelsInside)
{
    CIllustrator ill(RectangleGraph(280, 180), CRt2D(0, 0, 300, 200));
    std::unique_ptr<CDib> dib(ill.GetBitmapHandle());
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->GetDimensions().cx, 300);
    EXPECT_EQ(dib->GetDimensions().cy, 200);
    const QImage img = ToImage(*dib);
    EXPECT_NEAR(RedSpanInRow(img, 100).first, 10, 1);
    EXPECT_NEAR(RedSpanInRow(img, 100).second, 290, 1);
    EXPECT_NEAR(RedSpanInColumn(img, 150).first, 10, 1);
    EXPECT_NEAR(RedSpanInColumn(img, 150).second, 190, 1);
    EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::white));

    // Each call is a new bitmap of its own.
    std::unique_ptr<CDib> again(ill.GetBitmapHandle());
    ASSERT_TRUE(again);
    EXPECT_NE(again.get(), dib.get());
}

TEST(Illustrator, WithoutARectangleTheLongerSideIs450Pixels)
{
    CIllustrator ill(RectangleGraph(2000, 1000), CRt2D());
    std::unique_ptr<CDib> dib(ill.GetBitmapHandle());
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->GetDimensions().cx, 450);
    EXPECT_EQ(dib->GetDimensions().cy, 225);
    const QImage img = ToImage(*dib);
    EXPECT_NEAR(RedSpanInRow(img, 112).first, 20, 1);
    EXPECT_NEAR(RedSpanInRow(img, 112).second, 430, 1);
    EXPECT_NEAR(RedSpanInColumn(img, 225).first, 10, 1);
    EXPECT_NEAR(RedSpanInColumn(img, 225).second, 215, 1);

    // White lines of the drawing come out black on the book's white.
    CIllustrator white(RectangleGraph(100, 100, 0xFFFFFF), CRt2D());
    std::unique_ptr<CDib> w(white.GetBitmapHandle());
    ASSERT_TRUE(w);
    const QImage wi = ToImage(*w);
    EXPECT_TRUE(IsBlack(wi, 10, 225));
}
