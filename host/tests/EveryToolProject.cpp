#include "EveryToolProject.h"

#include <cstdio>

#include "BraceDesign.h"
#include "Commands.h"
#include "Link.h"
#include "MemDesign.h"
#include "PageCheck.h"
#include "SecBase.h"
#include "ToolRegister.h"
#include "Tools.h"

namespace ht {

namespace {

std::string CheckNumber(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

// A value the tool would not start with, where every tool of the family has
// one: a joint's first design force that is not zero, a design's
// designation.
void ChangeAnInput(CTool& tool, const CString& name)
{
    const int32_t type = tool.GetType();
    void* data = tool.GetData();
    if (!data)
        return;
    if (IsJointType(type)) {
        auto* joint = static_cast<CLinkBase*>(static_cast<ILink*>(data));
        for (int i = 0; i < 6; ++i)
            if (joint->Force(i) != 0.0) {
                joint->Force(i) = joint->Force(i) * 1.5;
                break;
            }
    } else if (!IsSectionType(type)) {
        static_cast<CMemDesign*>(data)->m_modelName = name;
    }
}

} // namespace

bool IsSectionType(int32_t type)
{
    return type <= 42;
}

bool IsJointType(int32_t type)
{
    return type >= 62 && type <= 205;
}

std::string CheckRowText(const CResultInfo& r)
{
    return r.m_strItem.str() + " | " + r.m_strLoadCase.str() + " | " + r.m_strValue.str() + " (" +
           CheckNumber(r.m_dValue) + ") | " + r.m_strLimit.str() + " (" + CheckNumber(r.m_dLimit) + ") | " +
           r.m_strResult.str() + (r.m_bPassed ? " | 通过" : " | 未通过");
}

std::vector<std::string> CheckTexts(const SToolCheck& check)
{
    std::vector<std::string> texts;
    for (const CResultInfo& r : check.rows)
        texts.push_back(CheckRowText(r));
    texts.insert(texts.end(), check.figures.begin(), check.figures.end());
    return texts;
}

SToolCheck RunToolCheck(CTool& tool)
{
    SToolCheck out;
    const int32_t type = tool.GetType();
    void* data = tool.GetData();
    if (!data || CTool::IsDefaultTool(type))
        return out;
    if (IsSectionType(type)) {
        const auto* sec = static_cast<const CSecBase*>(data);
        for (int id : {SEC_A, SEC_IX, SEC_IY, SEC_IT, SEC_WX})
            out.figures.push_back(std::to_string(id) + " = " + CheckNumber(sec->Get(id).toD()));
        return out;
    }
    if (IsJointType(type)) {
        // As the editor re-checks: laid out first (unless its input is
        // refused), then checked. CLinkBase is ILink's one implementation.
        auto* joint = static_cast<CLinkBase*>(static_cast<ILink*>(data));
        if (joint->InputRefusal().IsEmpty())
            joint->Generate();
        joint->Check();
        joint->GetResults(out.rows);
        return out;
    }
    auto* design = static_cast<CMemDesign*>(data);
    out.rows = RunPageCheck(*design);
    // A bracing's results are its bars' forces, stresses and slenderness.
    if (const auto* brace = dynamic_cast<const CBraceDesign*>(design))
        for (const CBraceLine& l : brace->m_Lines)
            if (l.m_bActive)
                out.figures.push_back(std::to_string(l.m_nID) + " " + std::to_string(l.m_nType) + ": N " +
                                      CheckNumber(l.m_Force.toD()) + ", σ " + CheckNumber(l.m_Stress.toD()) + ", λ " +
                                      CheckNumber(l.m_Lambda.toD()) + ", σE " + CheckNumber(l.m_SeismStress.toD()));
    return out;
}

void EveryToolHost::SetUp()
{
    shipped = true;
    HostApp::SetUp();
}

void EveryToolHost::Show(CTool& tool) const
{
    if (CTool::IsDefaultTool(tool.GetType())) {
        Choose(tool.GetType());
        return;
    }
    app->ShowToolInView(tool);
}

std::map<std::string, CTool> EveryToolHost::ProjectTools()
{
    std::map<std::string, CTool> tools;
    CTools* list = CTools::GetTools();
    for (int i = 0; list && i < list->GetToolNum(); ++i)
        tools[list->Get(i).GetUniqueString().str()] = list->Get(i);
    return tools;
}

void EveryToolHost::CloseWithoutSaving() const
{
    {
        CMessageCollector no({IDNO});
        Command(cmd::FileClose);
    }
    Settle();
}

std::map<std::string, SMadeTool> EveryToolHost::MakeEveryTool(std::vector<int32_t>& notMade) const
{
    std::map<std::string, SMadeTool> made;
    for (int32_t type = 0; type < 300; ++type) {
        if (CToolRegister::Inst().GetStr(type).IsEmpty() || CTool::GetDllName(type).IsEmpty())
            continue;
        SCOPED_TRACE(type);
        CTool tool;
        const CString name = CString::Formatted("往返%d", type);
        if (CTool::IsDefaultTool(type)) {
            tool = CTools::GetTools()->GetTool(type);
        } else if (tool.Create(type)) {
            ChangeAnInput(tool, name);
            tool.SetDesc(name);
            CTools::GetTools()->AddTool(tool);
        }
        if (!tool.IsValid()) {
            notMade.push_back(type);
            continue;
        }
        Show(tool);
        Settle();
        made[tool.GetUniqueString().str()] = {type, tool.GetDesc(), {}};
    }
    return made;
}

} // namespace ht
