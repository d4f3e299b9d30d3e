// The section of a tapered member: a head section at the start and a tail
// section at the end, between which the member changes linearly. It has no
// outline of its own; callers read the two ends and the pair measures.
#pragma once

#include "Ptr.h"
#include "SecBase.h"

class CSecTaper : public CSecBase {
public:
    static CObj* CSecTaperCreate();

    // Two default I sections, the tail 500 mm deep (and user-defined).
    CSecTaper();
    // Copies own their ends: editing a copy never changes the original.
    CSecTaper(const CSecTaper& other);
    CSecTaper& operator=(const CSecTaper& other);
    ~CSecTaper() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override { return CString("Sec.Base.Taper"); }
    CString GetDesc() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    void Output(COutput& out, bool detailed) override;
    CRt2D GetRt2D() const override;
    CString GetDefaultDesc() const override { return CString("变截面"); }
    bool IsBasicData() const override;
    bool CheckData(CString& msg) const override;
    void GenGraph(bool withDims, bool preview) const override;

    bool operator==(const CSecTaper& other) const;
    bool operator!=(const CSecTaper& other) const { return !(*this == other); }

    // The head and tail sections, to change in place or to replace.
    CPtr<CSecBase>& GetSec1() { return m_pSec1; }
    const CPtr<CSecBase>& GetSec1() const { return m_pSec1; }
    CPtr<CSecBase>& GetSec2() { return m_pSec2; }
    const CPtr<CSecBase>& GetSec2() const { return m_pSec2; }
    // Reverses the member: the head becomes the tail.
    void Swap() { m_pSec1.swap(m_pSec2); }

    // Relative change of depth, from the shallower end.
    CReal GetTaperRatio() const;
    // Mean web area over mean flange area of two I ends; 1 for other ends.
    CReal GetFlgtoWebAreaRatio() const;
    // 1 when the head is deeper than the tail, else 0.
    int GetDir() const;

protected:
    bool CompSameType(const CObj& other) const override;
    void GenAdvanceData() override {}
    void GenBasicData() override {}
    void SetAdvanceDataFromBasicData(int) override {}
    void OutputBasic(COutput& out) override { OutputAdvance(out); }
    void OutputAdvance(COutput& out) override;
    // No outline of its own: nothing to integrate.
    void GenMechanic() const override {}

private:
    CPtr<CSecBase> m_pSec1; // head
    CPtr<CSecBase> m_pSec2; // tail
};
