// Gathering an I section's dimensions, properties and steel strengths.
#include "ISectionValues.h"

#include <algorithm>

#include "Mat.h"
#include "SecBase.h"

SISectionValues ISectionValues(CSecBase* sec)
{
    SISectionValues v;
    if (!sec)
        return v;
    v.H = sec->Get(SEC_H);
    v.B1 = sec->Get(SEC_B1);
    v.Tf1 = sec->Get(SEC_TF1);
    v.Tw = sec->Get(SEC_TW);
    v.B2 = sec->Get(SEC_B2);
    v.Tf2 = sec->Get(SEC_TF2);
    v.Rw = sec->Get(SEC_RW);
    v.Ix = sec->Get(SEC_IX);
    v.Wx = sec->Get(SEC_WX);
    v.Sx = sec->Get(SEC_SX);
    v.A = sec->Get(SEC_A);
    v.Cy = sec->Get(SEC_CY);
    const CPtr<CMat> mat = sec->GetMat();
    const CMatSteel* steel = dynamic_cast<const CMatSteel*>(mat.get());
    v.E = mat ? mat->GetE() : CReal(0.0);
    if (steel) {
        v.fy = steel->GetFy();
        v.fv = steel->GetFv(v.Tw, 4);
        v.ff = steel->GetF(std::max(v.Tf1.toD(), v.Tf2.toD()), 4);
    }
    v.f = sec->GetF();
    return v;
}
