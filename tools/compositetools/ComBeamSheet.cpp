#include "ComBeamSheet.h"

#include "Stream.h"

namespace {

using CD = CComBeamDesign;
using Pg = CPgComBeamParam;

// Exact bounds are "above" tests: the bound itself passes. Zero and the
// slab's 60 mm fail within 0.001.
std::vector<SInputRule> ParamRules()
{
    return {
        {Pg::IDC_NETFACTOR, ERefuse::AtMost, 0.0, "梁截面净截面系数必须介于0~1之间！", 0.001},
        {Pg::IDC_NETFACTOR, ERefuse::Above, 1.0001, "梁截面净截面系数必须介于0~1之间！", 0.0},
        {Pg::IDC_SPAN, ERefuse::AtMost, 0.0, "梁的计算跨度必须大于零！", 0.001},
        {Pg::IDC_SPAN, ERefuse::Above, 100000.0, "梁的计算跨度太大了！", 0.0},
        {Pg::IDC_HC1, ERefuse::AtMost, 60.0, "楼板现浇混凝土厚度必须大于60mm！", 0.001},
        {Pg::IDC_HC1, ERefuse::Above, 2000.0, "楼板现浇混凝土厚度太大了！", 0.0},
        {Pg::IDC_S0, ERefuse::Above, 10000.0, "梁右侧翼板中心距太大了！", 0.0},
    };
}

} // namespace

CPgComBeamParam::CPgComBeamParam()
    : CPgDesign("模型参数",
                {
                    RealField(&m_Span, EditCtrl(IDC_SPAN, "组合梁计算跨度(mm)", 0), Member(&CD::Span)),
                    RealField(&m_NetFactor, EditCtrl(IDC_NETFACTOR, "钢梁净截面折减系数", 1), Member(&CD::NetFactor)),
                    RealField(&m_Hc1, EditCtrl(IDC_HC1, "楼板厚度hc1(mm)", 2), Member(&CD::SlabThick)),
                    RealField(&m_HaunchB0, EditCtrl(IDC_HAUNCHB0, "板托顶面宽度b0(mm)", 3), Member(&CD::HaunchWidth)),
                    RealField(&m_HaunchHc2, EditCtrl(IDC_HAUNCHHC2, "板托高度hc2(mm)", 4),
                              Member(&CD::HaunchHeight)),
                    RealField(&m_S1, EditCtrl(IDC_S1, "S1(mm)", 5), Member(&CD::S1)),
                    RealField(&m_S0, EditCtrl(IDC_S0, "S0(mm)", 6), Member(&CD::S0)),
                },
                {}, ParamRules())
{
}

CSH_ComBeam::CSH_ComBeam(const CString& title, QWidget* parent) : CDesignSheetT(title, CComBeamTool::kType, parent)
{
    AddInputPage(&m_Param);
}

bool CSH_ComBeam::CheckPages()
{
    // A refused value goes back to the one the page held before; the
    // message says why.
    return m_Param.TakeInput(CInputRules::MODE_MESSAGEBOX).empty();
}

void CSH_ComBeam::Calculate()
{
    if (!CheckPages())
        return;
    CDesignSheetT::Calculate();
}

CComBeamTool::CComBeamTool() : CDesignToolItem(kType, "组合梁设计", SItemFlags{}, &CreateComBeamSheet) {}

void CComBeamTool::SaveDesign(CStream& stream)
{
    CDesignToolItem::SaveDesign(stream);
    auto& d = *static_cast<CComBeamDesign*>(GetData());
    stream << d.Nv;
}

void CComBeamTool::LoadDesign(CStream& stream)
{
    CDesignToolItem::LoadDesign(stream);
    auto& d = *static_cast<CComBeamDesign*>(GetData());
    if (stream.GetRemaining() >= sizeof(double)) {
        stream >> d.Nv;
        return;
    }
    // A check run computes the capacity without touching the studs.
    d.UserNv = 0;
    d.Check();
}

CDesignSheet* CreateComBeamSheet(CWnd* parent, int32_t type)
{
    return type == CComBeamTool::kType ? new CSH_ComBeam("简支组合梁", ToWidget(parent)) : nullptr;
}
