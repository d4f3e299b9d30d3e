// The book pictures: a drawing rendered through the installed rasteriser,
// fitted inside the picture, as a bitmap the caller owns.
#include "Illustrator.h"

#include <algorithm>
#include <cmath>

#include "Dib.h"
#include "GEnv.h"
#include "GOut.h"
#include "Rasteriser.h"

CWnd* CIllustrator::m_pMainWnd = nullptr;

namespace {

IRasteriser* g_pRasteriser = nullptr;

constexpr double kPictureSide = 450.0;

int32_t AtLeastOnePixel(double v)
{
    return std::max<int32_t>(1, static_cast<int32_t>(std::lround(v)));
}

// Keeps the drawing environment's background for the duration of a picture:
// elements in the background colour are drawn in its inverse, so white
// lines come out black on the book's white.
class CBackgroundScope {
public:
    explicit CBackgroundScope(uint32_t colour) : m_Old(CGEnv::Inst().GetBkColor()) { CGEnv::Inst().SetBkColor(colour); }
    ~CBackgroundScope() { CGEnv::Inst().SetBkColor(m_Old); }
    CBackgroundScope(const CBackgroundScope&) = delete;
    CBackgroundScope& operator=(const CBackgroundScope&) = delete;

private:
    uint32_t m_Old;
};

} // namespace

IRasteriser* IRasteriser::Inst()
{
    return g_pRasteriser;
}

IRasteriser* IRasteriser::Install(IRasteriser* rasteriser)
{
    std::swap(g_pRasteriser, rasteriser);
    return rasteriser;
}

bool CIllustrator::GetPictureSize(int32_t& width, int32_t& height) const
{
    if (!m_Rect.IsRectEmpty()) {
        width = AtLeastOnePixel(m_Rect.Width().toD());
        height = AtLeastOnePixel(m_Rect.Height().toD());
        return true;
    }
    if (!m_Graph)
        return false;
    const CRt2D extent = m_Graph->GetRt2D();
    const CReal w = extent.Width(), h = extent.Height();
    // One horizontal or vertical line still has a length to show; only a
    // drawing without any extent has no proportion to keep.
    if (w <= CReal(0.0) && h <= CReal(0.0))
        return false;
    if (w > h) {
        width = static_cast<int32_t>(kPictureSide);
        height = AtLeastOnePixel(kPictureSide * h.toD() / w.toD());
    } else {
        height = static_cast<int32_t>(kPictureSide);
        width = AtLeastOnePixel(kPictureSide * w.toD() / h.toD());
    }
    return true;
}

CDib* CIllustrator::GetBitmapHandle() const
{
    int32_t width = 0, height = 0;
    IRasteriser* rasteriser = IRasteriser::Inst();
    if (!m_Graph || rasteriser == nullptr || !GetPictureSize(width, height))
        return nullptr;
    std::unique_ptr<IRasterSurface> surface = rasteriser->CreateSurface(width, height);
    if (!surface)
        return nullptr;
    IRenderDevice& dev = surface->Device();

    // White background over the whole picture.
    double l = 0, t = 0, r = width, b = height;
    dev.DPtoLP(l, t);
    dev.DPtoLP(r, b);
    SRenderOutline page;
    page.x0 = l;
    page.y0 = t;
    for (const auto& corner :
         {std::make_pair(r, t), std::make_pair(r, b), std::make_pair(l, b), std::make_pair(l, t)}) {
        SRenderPiece p;
        p.x = corner.first;
        p.y = corner.second;
        page.pieces.push_back(p);
    }
    dev.FillOutlines({page}, 0xFFFFFF);
    dev.SetBkMode(false);

    {
        CBackgroundScope white(0xFFFFFF);
        CGOut out(&dev, m_Graph.Get());
        out.ZoomAll();
        out.Out(&dev);
    }
    return surface->TakeDib();
}
