// The base of the pinned joints whose beam web is joined to the support by
// angle cleats: one angle, or a pair of angles on both faces of the web.
// One leg of each angle is bolted to the beam web, the other to the support
// face. It owns the angles, the two bolt groups and the rectangles that
// stand for the bolted legs in their checks, and carries what the concrete
// types share: the force distribution to both bolt groups, the checks, the
// automatic design of both groups and the cleat length, the general checks,
// the basic-data chapter and the left and front drawings. The concrete types
// add the column members and the geometry.
#pragma once

#include "BoltGroupRect.h"
#include "LinkBan.h"
#include "LinkBeamSecI.h"
#include "LinkSecL.h"

class CLinkBeamSecIL : public CLinkBeamSecI {
    QD_DECLARE_LINK(CLinkBeamSecIL)

public:
    // The pinned angles pass shear and axial force: an entered moment is
    // not taken.
    bool TakesMoment() const override { return false; }
    SBeamInputs BeamInputs() const override { return {SBeamInputs::ANGLE | SBeamInputs::GAP}; }
    bool InputValue(int32_t field, double& value) const override;

    // Elements after the beam: angle, second angle, web cut outline, web
    // bolts, web leg rectangle, spare outline, support bolts (two positions),
    // support leg rectangle.
    CLinkBeamSecIL();
    CLinkBeamSecIL(const CLinkBeamSecIL&) = delete;
    // The I-beam part, the angle form, the gap and the bolt distance.
    CLinkBeamSecIL& operator=(const CLinkBeamSecIL& other);
    ~CLinkBeamSecIL() override;
    bool operator==(const CLinkBeamSecIL& other) const;
    bool operator!=(const CLinkBeamSecIL& other) const { return !(*this == other); }

    // The I-beam record, then the gap, the angle form and the bolt distance.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    int RunCheck() override;
    bool SizeElements() override;
    // The web and support bolts the design may take from their library
    // where the engineer's fails.
    std::vector<CBolt*> DesignBolts() override { return {&m_WebBolts.Bolt(), &m_FlangeBolts.Bolt()}; }
    void OutputBasic() override;
    void CheckGeneral() override;
    // Planes and members of the elements, and the plies of both bolt groups;
    // the beam's section is never copied into the column.
    void InitEles() override;
    void SetOutput(COutput* out) override;
    void GetViews(bool& left, bool& front, bool& below, bool& extra) const override;
    void DrawColumn(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawBeam(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;
    // The centre lines of the support bolt rows through the support leg and
    // the column flange.
    void DrawAxis(const CPtr<CGraph>& graph);

    // Distances of the beam's top and bottom faces from the upper and lower
    // edges of the web leg rectangle.
    CReal GetTopClearance() const;
    CReal GetBottomClearance() const;

    // The beam's top and bottom face lines, whichever way the beam runs (a
    // beam toward -x has its first line on top).
    const CLine& BeamTop() const;
    const CLine& BeamBottom() const;

    // The number of angles: 1 single, 2 double.
    int AngleCount() const { return m_nAngleForm + 1; }

    // Whether the angle's longer leg lies along the beam web. The axial
    // flag lays leg H there, otherwise leg B, so the flag alone says
    // nothing about the long leg of an angle whose B is the longer; with
    // equal legs it is the axial flag itself.
    static bool LongLegAlongWeb(const CLinkSecL& angle);
    // The axial flag that lays the angle's longer leg along the web, or
    // across it.
    static void SetLongLegAlongWeb(CLinkSecL& angle, bool along);

    CLinkBan& WebCutOutline() { return m_WebCutOutline; }
    CBoltGroupRect& WebBolts() { return m_WebBolts; }
    const CBoltGroupRect& WebBolts() const { return m_WebBolts; }
    CBoltGroupRect& FlangeBolts() { return m_FlangeBolts; }
    const CBoltGroupRect& FlangeBolts() const { return m_FlangeBolts; }
    CLinkBan& SpareOutline() { return m_SpareOutline; }
    CLinkSecL& Angle() { return m_Angle; }
    const CLinkSecL& Angle() const { return m_Angle; }
    CLinkSecL& Angle2() { return m_Angle2; }
    CLinkBanRect& WebLegRect() { return m_WebLegRect; }
    const CLinkBanRect& WebLegRect() const { return m_WebLegRect; }
    CLinkBanRect& FlangeLegRect() { return m_FlangeLegRect; }
    const CLinkBanRect& FlangeLegRect() const { return m_FlangeLegRect; }
    int GetAngleForm() const { return m_nAngleForm; }
    void SetAngleForm(int form) { m_nAngleForm = form; }
    const CReal& GetGap() const { return m_Gap; }
    void SetGap(const CReal& g) { m_Gap = g; }
    const CReal& GetBoltTop() const { return m_BoltTop; }
    void SetBoltTop(const CReal& d) { m_BoltTop = d; }

    static const char* const kBoltFailure;

protected:
    // Both bolt groups keep their bolt while fixed; the first design's retry
    // lets them choose another.
    void ReleaseFixed() override;
    void RestoreFixed() override;

private:
    CLinkBan m_WebCutOutline;
    CBoltGroupRect m_WebBolts;
    CBoltGroupRect m_FlangeBolts;
    CLinkBan m_SpareOutline;
    CLinkSecL m_Angle;
    CLinkSecL m_Angle2;
    CLinkBanRect m_WebLegRect;
    CLinkBanRect m_FlangeLegRect;
    int32_t m_nAngleForm = 1;
    CReal m_Gap = 10.0;
    CReal m_BoltTop = 80.0;
};
