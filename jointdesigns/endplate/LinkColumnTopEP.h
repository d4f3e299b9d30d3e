// The single-sided rigid column-top joints (vertical, horizontal and
// sloped end plate): a rafter on the top of an H column through its end
// plate. They share the column member, the default forces, the end plate's
// thickness loop, the panel's least thickness, the elevation of their
// plates, and the steps of a layout that are the same in all of them.
#pragma once

#include <initializer_list>
#include <vector>

#include "LinkBeamSecILinkBanEP.h"
#include "LinkSecI.h"

class CLinkBan;
class CLinkBanSec;

class CLinkColumnTopEP : public CLinkBeamSecILinkBanEP {
public:
    // A rigid joint on a column: its panel keeps 7.4.2-2's thickness.
    bool HasPanelZone() const override { return true; }
    // A column top: the column's length too.
    SBeamInputs BeamInputs() const override { return {SBeamInputs::ANGLE | SBeamInputs::COLUMN_LENGTH}; }

    CLinkSecI& Column() { return m_Column; }

    // N 0, V 140.219 kN and the type's moment.
    void SetDefaultForce() override;
    // On "Pannel": in the elevation the type's plates in stored order, the
    // end plate and the mating plate edge-on; in the front view the end
    // plate's face.
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;

protected:
    // The knee on the column, listed after the beam and the end plate; the
    // type's default moment.
    explicit CLinkColumnTopEP(double defaultMoment);
    CLinkColumnTopEP(const CLinkColumnTopEP&) = delete;
    CLinkColumnTopEP& operator=(const CLinkColumnTopEP& other);
    ~CLinkColumnTopEP() override;

    // The type's plates listed after the column, in stored order.
    void ListPlates(std::initializer_list<CLinkBan*> plates);
    // The end plate's thickness loop under the joint's forces, ribs behind
    // its extension or not, in the plate's layout form; false with the
    // message when no thickness passes.
    bool DesignEndPlate(bool ribs, int form);
    // The thickness of a plate's library part plate; its own without one.
    static CReal LibraryT(const CLinkBanSec& plate);
    // The column stiffener level with the beam's bottom flange: its width
    // from the web to the flange tip, (Bc − twc)/2; the thickness it keeps
    // (KeepColumnStiffenerThickness); its rows under the beam's flange
    // force, which reaches the column through the end plate; its design;
    // its mark.
    CReal TopStiffenerWidth() const;
    void KeepTopStiffener(CLinkBanSec& stiffener);
    bool CheckTopStiffener(const CLinkBanSec& stiffener);
    bool DesignTopStiffener(CLinkBanSec& stiffener);
    CString TopStiffenerMark(const CLinkBanSec& stiffener) const;
    // What loads it: the beam's flange force through the end plate.
    SColumnStiffeners TopStiffenerLoad() const;
    // A pair of stiffeners in the beam's web that continues a column flange
    // into the beam, `outstand` each side of the web: the column flange's
    // force, |M|/(hc − tfc) and half the flanges' share of the column's
    // axial force (the joint's vertical force V), enters the beam's web
    // over be = tfc + 2·tp + 5·tfb (GB 50017-2003 7.4.1, the beam in the
    // column's place), and the pair takes the rest. Its thickness and steel
    // are its library part plate's; its welds where the force enters are
    // laid on the seat given (the beam's flange without one).
    SColumnStiffeners ColumnFlangeIntoBeam(const CReal& outstand, const CLinkBanBase* seat = nullptr) const;

    // The drawing planes and member numbers: the beam's, the column's, the
    // end plate's, the mating plate's in the plane given, then the type's
    // plates'.
    void PlaceOnColumnTop(int matePlane, std::initializer_list<SPlace> plates);
    // Where a layout with the end plate on the beam starts: the elements
    // placed, both members drawn uncut, the column meeting the beam. What it
    // reads: the beam, the end plate, the beam's direction R (+1 towards
    // +x), the end plate's thickness T and extensions L1 and L2, the beam's
    // faces b and the column's c.
    struct SKneeStart {
        CLinkSecI& beam;
        CLinkBanEP& ep;
        int R;
        CReal T, L1, L2;
        SBeamFaces b;
        SColumnFaces c;
    };
    SKneeStart StartOnBeam();
    // The mating plate made from the end plate and set on its line; the end
    // plate laid out on the beam (side R), the mating plate on the column.
    void MateOnColumn(const CLine& mateLine, int R);
    // Whether the end plate reaches past the flange at its L1 end (L1, as
    // the layout read it, above 0 and the plate's first part a bolt row or
    // rib, not the flange), where a rib backs it; and at its L2 end (L2 not
    // 0, its last part).
    bool ExtendsAtL1(const CReal& L1) const;
    bool ExtendsAtL2(const CReal& L2) const;
    // The last step of every layout: the members' outline points drawn
    // again, the end plate's output reversed under a negative moment.
    void FinishMembers();

    CLinkSecI m_Column;

private:
    const double m_DefaultMoment;
    // Not stored: the type's own plates, for the elevation.
    std::vector<CLinkBan*> m_Plates;
};
