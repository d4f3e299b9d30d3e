// The all-welded joint of an I-beam to a pipe column ("Link.BC.HP.R.W"),
// with a stiffening ring at the beam flange levels that its own page edits
// and the joint checks.
#pragma once

#include "LinkBan.h"
#include "LinkBanRing.h"
#include "LinkBeamSecIWeld.h"
#include "LinkSecPipe.h"

class CLink_BC_HP_R_W : public CLinkBeamSecIWeld {
    QD_DECLARE_LINK(CLink_BC_HP_R_W)

public:
    // The welded base's elements, then the lower column, the upper column,
    // the ring (two) and a rectangular plate.
    CLink_BC_HP_R_W();
    CLink_BC_HP_R_W(const CLink_BC_HP_R_W&) = delete;
    CLink_BC_HP_R_W& operator=(const CLink_BC_HP_R_W& other);
    ~CLink_BC_HP_R_W() override;
    bool operator==(const CLink_BC_HP_R_W& other) const { return CLinkBeamSecIWeld::operator==(other); }

    void Generate() override;
    void InitEles() override;
    void SetDefaultForce() override;
    void SetOutput(COutput* out) override;
    // The welded base's rows, then the stiffening ring: the beam flange
    // meets it with no outstanding plate, so its two sides beside the pipe
    // carry the flange force.
    int RunCheck() override;
    // The welds as the base designs them, then the ring widened until its
    // sides carry the flange force.
    bool SizeElements() override;
    // The pipe runs on through the joint above the beam.
    void DrawColumn(const CPtr<CGraph>& graph, int mode, int view) override;
    // The stiffening ring edge-on at both flange levels.
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    // The ring's and the pipe's marks, the web weld's mark, the ring width
    // and the web weld's length.
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkSecPipe& LowerColumn() { return m_Lower; }
    CLinkBanRing& Ring() { return m_Ring; }
    // Its page edits the ring's stubs as the other pipe-column kinds' do:
    // their widths are held to the same bound.
    const CLinkBanRing* PipeRing() const override { return &m_Ring; }

private:
    // The flanges' shares of the forces, without the book.
    SShares QuietShares();
    // The flanges' share of N that the ring carries (LinkRingFlangeShare).
    CReal RingFlangeShare(COutput* book);

    CLinkSecPipe m_Lower;
    CLinkSecPipe m_Upper;
    CLinkBanRect m_Plate;
    CLinkBanRing m_Ring;
};
