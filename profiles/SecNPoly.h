// The regular polygon of N sides given by the diameter of its circumscribed
// circle: solid, or a tube of wall thickness T measured square to the sides.
#pragma once

#include "SecBase.h"

class CSecNPoly : public CSecBase {
    QD_DECLARE_SEC(CSecNPoly)
    QD_SEC_OUTLINE

public:
    // The default: a solid hexagon inscribed in a circle of 400 mm.
    CSecNPoly();

    CReal GetMaxT() const override { return m_Data.Value(SEC_T); }
    CString GetDefaultDesc() const override { return CString("正多边形"); }

protected:
    void GenBasicData() override {}
    void SetAdvanceDataFromBasicData(int) override {}
    void GenMechanic() const override;
};
