// The drawings tab of the truss sheets on a sheet of its own: its places,
// its menu by drawing kind, and the drawing each choice asks of the design.
#include <QMenu>

#include "DrawPages.h"
#include "MemberToolsTestSupport.h"
#include "ViewPreview.h"
#include "WidgetsTestSupport.h"
#include "WindColDesign.h"

using namespace mttest;

namespace {

// A sheet whose design's drawings are rectangles of width 1 + kind.
class CDrawingSheet : public CDesignSheetT<CWindColDesign> {
public:
    CDrawingSheet() : CDesignSheetT("出图", 239, nullptr)
    {
        AddOtherPage(&m_Other);
        AddOtherPage(&m_Draw);
    }
    CPtr<CGraph> GetDrawing(int32_t kind) override
    {
        asked.push_back(kind);
        return wt::RectangleGraph(1 + kind, 1);
    }
    CPropertyPage m_Other{"其它"};
    CPgSubDraw m_Draw;
    std::vector<int32_t> asked;
};

std::vector<std::string> MenuTexts(CMenuButton* button)
{
    std::vector<std::string> texts;
    for (QAction* a : button->GetMenu()->actions())
        texts.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return texts;
}

} // namespace

TEST(DrawPages, PlacesOnAClientOf800By500)
{
    CPgSubDraw page;
    page.Create(nullptr);
    page.resize(800, 500);
    page.show();
    EXPECT_EQ(page.GetPreview()->geometry(), QRect(10, 10, 780, 447));
    EXPECT_EQ(Ctl(&page, CViewPreview::ID_DXFOUT)->geometry(), QRect(10, 467, 100, 23));
    EXPECT_EQ(Ctl(&page, CViewPreview::ID_CANCEL)->geometry(), QRect(690, 467, 100, 23));
    EXPECT_EQ(Ctl(&page, CViewPreview::ID_ZOOMALL)->geometry(), QRect(250, 467, 100, 23));
    EXPECT_EQ(Text(&page, CViewPreview::ID_ZOOMALL), "全 图(A)");
    EXPECT_EQ(page.GetMenuButton()->geometry(), QRect(90, 467, 150, 23));
}

TEST(DrawPages, MenuByDrawingKind)
{
    CDrawingSheet sheet;
    sheet.m_Draw.SetDrawKind(3);
    EXPECT_EQ(MenuTexts(sheet.m_Draw.GetMenuButton()),
              (std::vector<std::string>{"计算简图", "拉力包络图", "压力包络图", "1.2D+1.4L内力图", "-", "取消操作"}));
    sheet.m_Draw.SetDrawKind(4);
    EXPECT_EQ(
        MenuTexts(sheet.m_Draw.GetMenuButton()),
        (std::vector<std::string>{"计算简图", "使用阶段包络图", "施工阶段包络图", "1.2D+1.4L内力图", "-", "取消操作"}));
}

TEST(DrawPages, EachChoiceAsksItsDrawingAndCancelKeepsTheShownOne)
{
    CDrawingSheet sheet;
    sheet.m_Draw.SetDrawKind(4);
    CHostView view;
    ASSERT_TRUE(sheet.CreateWnd(&view));
    ASSERT_EQ(ShowTab(&sheet, 1), 1);
    EXPECT_EQ(sheet.asked, (std::vector<int32_t>{0})) << "the calculation diagram first";
    CMenuButton* menu = sheet.m_Draw.GetMenuButton();
    for (int32_t command : {32841, 32842, 32771, 32843})
        menu->Choose(command);
    EXPECT_EQ(sheet.asked, (std::vector<int32_t>{0, 1, 2, 4, 0}));
    const CGraph* shown = sheet.m_Draw.GetPreview()->GetGraph().get();
    menu->Choose(32773);
    menu->Choose(0);
    EXPECT_EQ(sheet.asked.size(), 5u);
    EXPECT_EQ(sheet.m_Draw.GetPreview()->GetGraph().get(), shown);
    // Back on the tab: the calculation diagram again.
    menu->Choose(32842);
    ASSERT_EQ(ShowTab(&sheet, 0), 0);
    ASSERT_EQ(ShowTab(&sheet, 1), 1);
    EXPECT_EQ(sheet.asked.back(), 0);
    // Another drawing kind shows nothing.
    sheet.m_Draw.SetDrawKind(0);
    sheet.m_Draw.ShowDrawing(1);
    EXPECT_FALSE(sheet.m_Draw.GetPreview()->GetGraph());
}
