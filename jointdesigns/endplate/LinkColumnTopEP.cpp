#include "LinkColumnTopEP.h"

#include "LinkBan.h"
#include "Link_BC_HH_SR_V.h"
#include "SBan.h"

CLinkColumnTopEP::CLinkColumnTopEP()
{
    SetColumnFlag(0);
    KneeOnColumn(m_Column);
    Eles().AddEle(&m_Column);
}

void CLinkColumnTopEP::ListPlates(std::initializer_list<CLEle*> plates)
{
    for (CLEle* e : plates)
        Eles().AddEle(e);
    Eles().Reset();
}

CLinkColumnTopEP& CLinkColumnTopEP::operator=(const CLinkColumnTopEP& other)
{
    CLinkBeamSecILinkBanEP::operator=(other);
    return *this;
}

CLinkColumnTopEP::~CLinkColumnTopEP() = default;

void CLinkColumnTopEP::DefaultForces(const CReal& M)
{
    Force(LF_N) = 0.0;
    Force(LF_V) = 140219.0;
    Force(LF_M) = M;
}

bool CLinkColumnTopEP::DesignEndPlate(bool ribs, int form)
{
    InitEles();
    CLinkBanEP& ep = EndPlate();
    return ThicknessLoop(
        {&ep},
        [&] {
            // The plate's reading at its current line.
            CReal V, N;
            PlateReading(V, N);
            return ep.AutoDesign(Force(LF_M), V, N, ribs, form);
        },
        CLink_BC_HH_SR_V::kDesignFailure);
}

CReal CLinkColumnTopEP::LibraryT(const CLinkBanSec& plate)
{
    const CPtr<CSBan> b = plate.GetSBan();
    return b ? b->GetT() : plate.GetT();
}
