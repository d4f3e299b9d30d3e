// The illustrator's picture size and its use of the installed rasteriser,
// on a recording surface: no window system involved.
#include <gtest/gtest.h>

#include <memory>

#include "Dib.h"
#include "DrawTestSupport.h"
#include "GLine.h"
#include "GMani.h"
#include "Illustrator.h"
#include "Rasteriser.h"

namespace {

// The surface draws on the rasteriser's recording device, which outlives it.
class CRecordingSurface : public IRasterSurface {
public:
    CRecordingSurface(CRecordingDevice& dev, int32_t w, int32_t h) : m_Dev(dev), m_W(w), m_H(h)
    {
        dev = CRecordingDevice();
        dev.client = CRect(0, 0, w, h);
    }
    IRenderDevice& Device() override { return m_Dev; }
    CDib* TakeDib() override { return new CDib(m_W, m_H, 24); }

private:
    CRecordingDevice& m_Dev;
    int32_t m_W, m_H;
};

class CRecordingRasteriser : public IRasteriser {
public:
    CRecordingRasteriser() : m_pOld(IRasteriser::Install(this)) {}
    ~CRecordingRasteriser() override { IRasteriser::Install(m_pOld); }
    std::unique_ptr<IRasterSurface> CreateSurface(int32_t w, int32_t h) override
    {
        ++surfaces;
        return std::make_unique<CRecordingSurface>(dev, w, h);
    }
    CRecordingDevice dev;
    int surfaces = 0;

private:
    IRasteriser* m_pOld;
};

CPtr<CGraph> Drawing(std::initializer_list<std::pair<CPt2D, CPt2D>> lines)
{
    CPtr<CGraph> g(new CGraph);
    for (const auto& l : lines)
        g->GetMani()->AddLine(l.first, l.second);
    return g;
}

CPtr<CGraph> Box(double w, double h)
{
    return Drawing({{CPt2D(0, 0), CPt2D(w, 0)}, {CPt2D(w, 0), CPt2D(w, h)}});
}

} // namespace

TEST(Illustrator, PictureSizeFollowsTheRectangleOrTheDrawing)
{
    struct SCase {
        const char* name;
        CPtr<CGraph> graph;
        CRt2D rect;
        int32_t w, h;
    } cases[] = {
        {"given rectangle", Box(280, 180), CRt2D(0, 0, 300, 200), 300, 200},
        {"wide", Box(2000, 1000), CRt2D(), 450, 225},
        {"tall", Box(1000, 2000), CRt2D(), 225, 450},
        {"square", Box(500, 500), CRt2D(), 450, 450},
        // One horizontal or vertical line keeps a side of one pixel.
        {"horizontal line", Drawing({{CPt2D(0, 0), CPt2D(300, 0)}}), CRt2D(), 450, 1},
        {"vertical line", Drawing({{CPt2D(0, 0), CPt2D(0, 300)}}), CRt2D(), 1, 450},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CIllustrator ill(c.graph, c.rect);
        int32_t w = 0, h = 0;
        ASSERT_TRUE(ill.GetPictureSize(w, h));
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        CRecordingRasteriser raster;
        std::unique_ptr<CDib> dib(ill.GetBitmapHandle());
        ASSERT_TRUE(dib);
        EXPECT_EQ(dib->GetDimensions().cx, c.w);
        EXPECT_EQ(dib->GetDimensions().cy, c.h);
    }
}

TEST(Illustrator, NoPictureWithoutSizeDrawingOrRasteriser)
{
    CRecordingRasteriser raster;
    // A drawing without extent and no rectangle: nothing to size by.
    CIllustrator empty(CPtr<CGraph>(new CGraph), CRt2D());
    int32_t w = 0, h = 0;
    EXPECT_FALSE(empty.GetPictureSize(w, h));
    EXPECT_EQ(empty.GetBitmapHandle(), nullptr);
    EXPECT_EQ(raster.surfaces, 0);
    CIllustrator none(CPtr<CGraph>(), CRt2D(0, 0, 10, 10));
    EXPECT_EQ(none.GetBitmapHandle(), nullptr);

    IRasteriser* mine = IRasteriser::Install(nullptr);
    CIllustrator ill(Box(10, 10), CRt2D());
    EXPECT_EQ(ill.GetBitmapHandle(), nullptr);
    IRasteriser::Install(mine);
}

TEST(Illustrator, PaintsWhiteThenTheDrawingFittedTenPixelsInside)
{
    CRecordingRasteriser raster;
    CIllustrator ill(Box(280, 180), CRt2D(0, 0, 300, 200));
    std::unique_ptr<CDib> dib(ill.GetBitmapHandle());
    ASSERT_EQ(raster.surfaces, 1);
    const CRecordingDevice& dev = raster.dev;
    ASSERT_FALSE(dev.calls.empty());
    EXPECT_EQ(dev.calls.front().rfind("fill 1 16777215", 0), 0u) << dev.calls.front();
    // The layer's white is drawn black on the picture's white.
    ASSERT_FALSE(dev.pens.empty());
    EXPECT_EQ(dev.pens[0].color, 0u);
    // The first line starts at the picture's bottom-left corner less 10 px.
    const double k = CRecordingDevice::kUnitsPerPixel;
    const std::vector<std::string> moves = dev.Named("moveto");
    ASSERT_FALSE(moves.empty());
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(moves[0].c_str(), "moveto %d %d", &x, &y), 2);
    EXPECT_NEAR(x / k, 10, 0.1);
    EXPECT_NEAR(-y / k, 190, 0.1);
}
