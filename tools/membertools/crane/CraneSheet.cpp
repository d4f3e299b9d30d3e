// The crane beam sheet's design transfer and its book.
#include "CraneSheet.h"

CSH_CraneBeam::CSH_CraneBeam(const CString& title, QWidget* parent) : CDesignSheetT(title, 210, parent)
{
    AddOtherPage(&m_Load);
    AddOtherPage(&m_Sec);
    AddOtherPage(&m_Fillet);
    AddOtherPage(&m_Rib);
    AddOtherPage(&m_Result);
    AddOtherPage(&m_Output);
    AddOtherPage(&m_Plot);
    AddOtherPage(&m_Draw);
    m_Output.SetKind(4);
}

void CSH_CraneBeam::UpdateDesign()
{
    if (auto* page = dynamic_cast<CPgCraneBase*>(GetActivePage()))
        page->CollectForSave();
}

void CSH_CraneBeam::WriteBook(COutput& out)
{
    m_Design.Output(&out);
}
