// The purlin family's sheets and the design taken from their pages.
#include "PurlinSheets.h"

#include "SecBase.h"

void CSH_WallPurlin::DesignFromPages()
{
    CPurlinSheetT::DesignFromPages();
    CWPurlineDesign& d = m_Design;
    switch (d.m_nCladding) {
    case 0: d.m_bConsiderB = false; break;
    case 1: d.m_bConsiderB = d.m_nSagRods < 1; break;
    case 2:
        d.m_WallWeight = 0.0;
        d.m_bConsiderB = true;
        break;
    default: d.m_bConsiderB = true; break;
    }
    if (d.m_pSec && d.m_pSec->GetType() == "Sec.Base.I")
        d.m_bConsiderB = false;
}

CSH_WindCol::CSH_WindCol(const CString& title, QWidget* parent) : CSectionSheetT(title, 211, parent)
{
    AddInputPage(&m_Param);
    AddInputPage(&m_Result);
    AddOtherPage(&m_Output);
    m_Output.SetKind(3);
}

CSH_KneeBrace::CSH_KneeBrace(const CString& title, QWidget* parent) : CDesignSheetT(title, 213, parent)
{
    AddInputPage(&m_Param);
    AddOtherPage(&m_Output);
    AddOtherPage(&m_Plot);
}
