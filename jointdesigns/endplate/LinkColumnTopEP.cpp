// What the single-sided column-top joints share: the members on the column
// top, the end plate's design and the top stiffener's design and check.
#include "LinkColumnTopEP.h"

#include "GMani.h"
#include "Graph.h"
#include "LinkBan.h"
#include "Link_BC_HH_SR_V.h"
#include "SBan.h"

// Only the moment differs between the types at this level, so it comes in here and is kept const
// for SetDefaultForce. The column is registered in this constructor, so it precedes the plates
// that a derived type lists afterwards.
CLinkColumnTopEP::CLinkColumnTopEP(double defaultMoment) : m_DefaultMoment(defaultMoment)
{
    SetColumnFlag(0);
    KneeOnColumn(m_Column);
    Eles().AddEle(&m_Column);
}

// Each plate goes both into the element list and into m_Plates, which DrawMain walks in the same
// order. Only pointers are kept, so the plates must live as long as the joint. A second call
// appends, and a plate listed twice would be drawn twice.
void CLinkColumnTopEP::ListPlates(std::initializer_list<CLinkBan*> plates)
{
    for (CLinkBan* e : plates) {
        Eles().AddEle(e);
        m_Plates.push_back(e);
    }
    Eles().Reset();
}

CLinkColumnTopEP& CLinkColumnTopEP::operator=(const CLinkColumnTopEP& other)
{
    // m_Plates is left alone because its pointers refer to this joint's own plates; copied, they
    // would make DrawMain draw the other joint's.
    CLinkBeamSecILinkBanEP::operator=(other);
    return *this;
}

CLinkColumnTopEP::~CLinkColumnTopEP() = default;

void CLinkColumnTopEP::SetDefaultForce()
{
    Force(LF_N) = 0.0;
    Force(LF_V) = 140219.0;
    Force(LF_M) = m_DefaultMoment;
}

void CLinkColumnTopEP::DrawMain(const CPtr<CGraph>& graph, int mode, int view)
{
    graph->GetMani()->SetCurLayer(CString("Pannel"));
    if (view == 1) {
        for (CLinkBan* p : m_Plates)
            p->OutputGraph(graph, mode, 1, false);
        EndPlate().OutputGraph(graph, mode, 1, false, false);
        MatePlate().OutputGraphRect(graph, mode, 1, false);
    } else if (view == 2) {
        DrawEndPlateFace(graph, mode);
    }
}

bool CLinkColumnTopEP::DesignEndPlate(bool ribs, int form)
{
    InitEles();
    CLinkBanEP& ep = EndPlate();
    // V and N are read inside the callback, so every try designs with the forces at the plate's
    // line as it then stands.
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

CReal CLinkColumnTopEP::TopStiffenerWidth() const
{
    // With a flange 300 wide and a web 10 thick, this gives (300 - 10) / 2 = 145 each side.
    return (m_Column.Get(SEC_B1) - m_Column.Get(SEC_TW)) / 2.0;
}

void CLinkColumnTopEP::KeepTopStiffener(CLinkBanSec& stiffener)
{
    // Only tf is taken from this load, so the outstand and end plate thickness are passed as zero.
    KeepColumnStiffenerThickness(stiffener, TopStiffenerWidth(), BeamFlangeStiffeners(false, 0.0, 0.0).tf,
                                 MemberSteel(m_Column));
}

bool CLinkColumnTopEP::CheckTopStiffener(const CLinkBanSec& stiffener)
{
    return CheckColumnStiffeners(stiffener, TopStiffenerLoad());
}

bool CLinkColumnTopEP::DesignTopStiffener(CLinkBanSec& stiffener)
{
    return DesignColumnStiffeners(stiffener, TopStiffenerLoad());
}

CString CLinkColumnTopEP::TopStiffenerMark(const CLinkBanSec& stiffener) const
{
    return ColumnStiffenerLabel(stiffener, TopStiffenerWidth(), TopStiffenerLoad());
}

CLinkBase::SColumnStiffeners CLinkColumnTopEP::TopStiffenerLoad() const
{
    // Built afresh on each call, so the check, the design and the mark share one load that follows
    // the end plate's current thickness. Settle that thickness before designing the stiffener.
    return BeamFlangeStiffeners(false, TopStiffenerWidth(), EndPlate().GetT());
}

CLinkBase::SColumnStiffeners CLinkColumnTopEP::ColumnFlangeIntoBeam(const CReal& outstand,
                                                                    const CLinkBanBase* seat) const
{
    SColumnStiffeners s = FlangeStiffeners(m_Column, Force(LF_M), Force(LF_V), false, outstand, EndPlate().GetT());
    // The column went in above as the member whose flange delivers the force; from here the beam
    // is the member that receives it. The result points into this joint and must not outlive it.
    s.column = &Beam();
    s.partPlate = true;
    s.seat = seat;
    s.name = "竖向加劲肋";
    s.member = "梁";
    return s;
}

void CLinkColumnTopEP::PlaceOnColumnTop(int matePlane, std::initializer_list<SPlace> plates)
{
    Place({{&Beam(), 1, 2}, {&m_Column, 1, 1}, {&EndPlate(), 2, 3}, {&MatePlate(), 2, matePlane}});
    Place(plates);
}

CLinkColumnTopEP::SKneeStart CLinkColumnTopEP::StartOnBeam()
{
    InitEles();
    UncutMembers({&Beam(), &m_Column});
    CLinkSecI& beam = Beam();
    m_Column.InterSecS(beam);
    const int R = beam.RunsTowardsPlusX() ? 1 : -1;
    CLinkBanEP& ep = EndPlate();
    // The beam and end plate are returned by reference, but T, L1 and L2 are copies that don't
    // follow later changes to the plate.
    return {beam, ep, R, ep.GetT(), ep.GetL1(), ep.GetL2(), BeamFaces(beam, R), ColumnFaces(m_Column, R)};
}

void CLinkColumnTopEP::MateOnColumn(const CLine& mateLine, int R)
{
    CLinkBanEP& ep = EndPlate();
    CLinkBanEP& mate = MatePlate();
    // The copy must come before the line and side are set, or it would overwrite them. With R = 1
    // the end plate takes side 1 and the mating plate side -1.
    mate = ep;
    mate.SetLine(mateLine);
    ep.SetSide(R);
    mate.SetSide(-R);
    ep.Generate(Beam(), R, true);
    mate.Generate(m_Column, -R, true);
}

bool CLinkColumnTopEP::ExtendsAtL1(const CReal& L1) const
{
    const CLinkBanEP& ep = EndPlate();
    return L1 > 0.0 && ep.GetPartNum() > 0 && ep.GetType(0) != 0;
}

bool CLinkColumnTopEP::ExtendsAtL2(const CReal& L2) const
{
    const CLinkBanEP& ep = EndPlate();
    const int parts = ep.GetPartNum();
    // The count is tested before the type is read, since a plate with no parts would ask for index
    // -1; with five parts, index 4 is read.
    return L2 != 0.0 && parts > 0 && ep.GetType(parts - 1) != 0;
}

void CLinkColumnTopEP::FinishMembers()
{
    Beam().SetDefaultPts();
    m_Column.SetDefaultPts();
    // Set on every layout, so the reversal is cleared once the moment is zero or positive again.
    EndPlate().SetReverseOutput(Force(LF_M) < 0.0);
}
