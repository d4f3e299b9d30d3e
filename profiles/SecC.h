// The channel family: hot-rolled channels (sloped or parallel flanges, root
// fillets, toe roundings), welded channels and cold-formed channels, plain
// or with lips (C sections) that may be turned by an angle. The bends of a
// cold-formed channel are rounded on both faces, Rw inside and Rw + t
// outside; the other channels keep sharp outer corners.
#pragma once

#include "SecBase.h"

class CPolyLine;

class CSecC : public CSecBase {
    QD_DECLARE_SEC(CSecC)
    QD_SEC_OUTLINE

public:
    // The default: C-200*70*20*2 of "[冷弯卷边C型钢]", record 15, cold-formed.
    CSecC();

    CReal GetMaxT() const override;
    CReal GetHo() const override;
    CString GetDefaultDesc() const override { return CString("槽形"); }

protected:
    void GenBasicData() override;
    void SetAdvanceDataFromBasicData(int id) override;
    void GenMechanic() const override;

private:
    // The outline of a channel without lips, with lips up to a right angle
    // outward, and with lips turned past the flange plane.
    void DrawPlain(CPolyLine& poly, bool withDims) const;
    void DrawLipped(CPolyLine& poly, bool withDims) const;
    void DrawTurned(CPolyLine& poly, bool withDims) const;
    // The root fillets between web and flanges, shared by all outlines.
    void DrawRoots(CPolyLine& poly, bool withDims) const;
};
