#include "PurlinSheets.h"

#include "PurlinHelpers.h"
#include "SecBase.h"

namespace {

// The design's owned section takes a clone of the page's.
void SectionToDesign(CSecBase*& owned, const CSecBase* page)
{
    if (!page)
        return;
    delete owned;
    owned = CloneSection(page);
}

} // namespace

CSH_Purlin::CSH_Purlin(const CString& title, QWidget* parent) : CDesignSheetT(title, 206, parent)
{
    AddInputPage(&m_Figure);
    AddInputPage(&m_Load);
    AddInputPage(&m_Wind);
    AddInputPage(&m_Result);
    AddOtherPage(&m_Output);
    m_Wind.SetKind(1);
    m_Output.SetKind(1);
}

void CSH_Purlin::PagesFromDesign()
{
    if (m_Design.m_pSec)
        m_Figure.SetSection(CloneSec(m_Design.m_pSec));
}

void CSH_Purlin::DesignFromPages()
{
    SectionToDesign(m_Design.m_pSec, m_Figure.GetSection());
}

CSH_WallPurlin::CSH_WallPurlin(const CString& title, QWidget* parent) : CDesignSheetT(title, 208, parent)
{
    AddInputPage(&m_Figure);
    AddInputPage(&m_Load, true);
    AddInputPage(&m_Wind);
    AddInputPage(&m_Result);
    AddOtherPage(&m_Output);
    m_Wind.SetKind(2);
    m_Output.SetKind(2);
}

void CSH_WallPurlin::PagesFromDesign()
{
    if (m_Design.m_pSec)
        m_Figure.SetSection(CloneSec(m_Design.m_pSec));
}

void CSH_WallPurlin::DesignFromPages()
{
    SectionToDesign(m_Design.m_pSec, m_Figure.GetSection());
    CWPurlineDesign& d = m_Design;
    switch (d.m_nCladding) {
    case 0:
        d.m_bConsiderB = false;
        break;
    case 1:
        d.m_bConsiderB = d.m_nSagRods < 1;
        break;
    case 2:
        d.m_WallWeight = 0.0;
        d.m_bConsiderB = true;
        break;
    default:
        d.m_bConsiderB = true;
        break;
    }
    if (d.m_pSec && d.m_pSec->GetType() == "Sec.Base.I")
        d.m_bConsiderB = false;
}

CSH_WindCol::CSH_WindCol(const CString& title, QWidget* parent) : CDesignSheetT(title, 211, parent)
{
    AddInputPage(&m_Param);
    AddInputPage(&m_Result);
    AddOtherPage(&m_Output);
    m_Output.SetKind(3);
}

void CSH_WindCol::PagesFromDesign()
{
    if (m_Design.m_pSec)
        m_Param.SetSection(CloneSec(m_Design.m_pSec));
}

void CSH_WindCol::DesignFromPages()
{
    SectionToDesign(m_Design.m_pSec, m_Param.GetSection());
}

CSH_KneeBrace::CSH_KneeBrace(const CString& title, QWidget* parent) : CDesignSheetT(title, 213, parent)
{
    AddInputPage(&m_Param);
    AddOtherPage(&m_Output);
    AddOtherPage(&m_Plot);
}
