#include "ConcreteBaseParts.h"

#include <cfloat>
#include <cmath>

#include "BaseColumnShapes.h"
#include "BaseRules.h"
#include "LinkColumn.h"
#include "SBCol.h"

namespace concretebase {

void UseDetailingRod(CAnchorRod& rod)
{
    const CAnchorRod before = rod;
    rod.SetAnRods(3);
    rod.SetDBolt(1);
    if (!rod.GetDBolt())
        rod = before;
    rod.SetConstruct(true);
}

void IntersectColumnWelds(CLinkColumn& joint, CBaseColumnShape* shape, CWeldButt* w3, CWeldButt* w4)
{
    CLinkSec* column = joint.GetColumn();
    if (!column)
        return;
    column->InterSecFillet(joint.FilletWeld(), joint.GetWeldType());
    if (joint.GetWeldType() != 1)
        return;
    if (shape)
        shape->InterSecButt(joint.FlangeWeld1(), joint.FlangeWeld2());
    else
        column->InterSecButt(joint.FlangeWeld1(), joint.FlangeWeld2(), w3, w4);
}

void AlignRodsWithPlate(CLinkColumn& joint)
{
    CAnchorRodGroup& group = joint.AnchorGroup();
    if (group.GetInsPtNum() < 1)
        group.ResizeInsPt(1);
    if (joint.BasePlate().GetInsPtNum() > 0)
        group.GetInsPt(0).x = joint.BasePlate().GetInsPt(0).x;
}

void PlaceStuds(CPinnailGroup& studs, double H, double B1, double z)
{
    const bool both = studs.GetBoth() != 0;
    studs.ResizeInsPt(both ? 4 : 2);
    studs.GetInsPt(0) = CPt3D(H / 2.0, 0.0, z);
    studs.GetInsPt(1) = CPt3D(-H / 2.0, 0.0, z);
    if (both) {
        studs.GetInsPt(2) = CPt3D(0.0, B1 / 2.0, z);
        studs.GetInsPt(3) = CPt3D(0.0, -B1 / 2.0, z);
    }
}

void AnchorMainBars(CBarGroup& bars, double m)
{
    double DX = 0.0, DY = 0.0;
    if (CPtr<CSBCol> scheme = bars.GetSBCol()) {
        DX = scheme->GetDiameter1() > scheme->GetDiameter3() ? scheme->GetDiameter1().toD()
                                                             : scheme->GetDiameter3().toD();
        DY = scheme->GetDiameter2().toD();
    }
    double vert = 0.0, turn = 0.0;
    baserules::BarAnchorage(m, DX, vert, turn);
    bars.SetVertLenX(vert);
    bars.SetTurnLenX(turn);
    baserules::BarAnchorage(m, DY, vert, turn);
    bars.SetVertLenY(vert);
    bars.SetTurnLenY(turn);
}

double StudShear(double M, double h, double t)
{
    const double lever = h - t;
    if (lever > 0.0)
        return std::fabs(M) / lever;
    return CReal(M) == CReal(0.0) ? 0.0 : DBL_MAX;
}

} // namespace concretebase
