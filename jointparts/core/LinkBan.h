// The concrete plates on the plate base: the polygon plate (an outline of
// vertices), the rectangular plate (two side lengths; base of the ribs, end
// plates and base plates) and the section-part plate (a flange or web of a
// member end, with its own thickness and steel).
#pragma once

#include <vector>

#include "LinkBanBase.h"

class CLinkBan : public CLinkBanBase {
    QD_DECLARE_LELE(CLinkBan)

public:
    CLinkBan() = default;
    CLinkBan(const CLinkBan& other);
    CLinkBan& operator=(const CLinkBan& other);
    ~CLinkBan() override;

    CString GetDesc() const override;
    void ListLaid(CLaidValues& out) const override;
    // The plate record, the vertex count (int32) and the vertices.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    // The plate base and the vertices (tolerant).
    bool operator==(const CLinkBan& other) const;
    bool operator!=(const CLinkBan& other) const { return !(*this == other); }

    int GetPtNum() const { return static_cast<int>(m_Pts.size()); }
    CPt2D& Pt(int i) { return m_Pts[static_cast<size_t>(i)]; }
    const CPt2D& Pt(int i) const { return m_Pts[static_cast<size_t>(i)]; }
    void AddPt(const CPt2D& p) { m_Pts.push_back(p); }
    void ResizePt(int n) { m_Pts.resize(n > 0 ? static_cast<size_t>(n) : 0); }
    void ClearPt() { m_Pts.clear(); }
    // The lx × ly rectangle centred on the origin, counter-clockwise from
    // the lower-left corner.
    void SetXY(const CReal& lx, const CReal& ly);
    // Appends the vertices rotated back by the element's angle about the
    // centre.
    void GetRealPt(std::vector<CPt2D>& pts) const;

    // Mean of the vertices; (0, 0) without any.
    CPt2D GetCenter() const override;
    using CLinkBanBase::GetRt2D;
    // The un-rotated bounding rectangle; a plate narrower than its thickness
    // (seen edge-on) is widened to the thickness, dim then holding the
    // narrow extent, and the result is true.
    virtual bool GetRt2D(CRt2D& rect, CReal& dim) const;
    void GetInfo(CReal& width, CReal& t, CReal& length) const override;
    // Inside the closed outline of the vertices as stored.
    bool IsPtInLinkBan(const CPt2D& p) const override;

    // The outline face-on, bands as thick as the plate edge-on, on "Pannel".
    void OutputGraph(const CPtr<CGraph>& graph, int n, int view, bool dashed) const override;
    // The open chain of outline edges from vertex first to vertex last
    // (numbers taken modulo the count), face-on only.
    void OutputGraphPart(const CPtr<CGraph>& graph, int n, int view, int first, int last, bool dashed) const;

private:
    std::vector<CPt2D> m_Pts;
};

class CLinkBanRect : public CLinkBanBase {
    QD_DECLARE_LELE(CLinkBanRect)

public:
    // 200 × 200, corner (0, 0).
    CLinkBanRect() = default;
    CLinkBanRect(const CReal& lx, const CReal& ly) : m_Lx(lx), m_Ly(ly) {}
    CLinkBanRect(const CLinkBanRect& other);
    CLinkBanRect& operator=(const CLinkBanRect& other);
    ~CLinkBanRect() override;

    CString GetDesc() const override;
    void ListLaid(CLaidValues& out) const override;
    // The plate record, Lx, Ly and the corner.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CLinkBanRect& other) const;
    bool operator!=(const CLinkBanRect& other) const { return !(*this == other); }

    CReal GetLx() const { return m_Lx; }
    CReal GetLy() const { return m_Ly; }
    void SetLx(const CReal& lx) { m_Lx = lx; }
    void SetLy(const CReal& ly) { m_Ly = ly; }
    void Set(const CReal& lx, const CReal& ly)
    {
        m_Lx = lx;
        m_Ly = ly;
    }
    const CPt2D& GetCorner() const { return m_Corner; }
    void SetCorner(const CPt2D& p) { m_Corner = p; }

    CPt2D GetCenter() const override;
    CRt2D GetRt2D() const override;
    void GetInfo(CReal& width, CReal& t, CReal& length) const override;
    bool IsPtInLinkBan(const CPt2D& p) const override;

    // The green frame of a plate that has the focus, at its last insertion
    // point.
    void OutputGraph(const CPtr<CGraph>& graph, int n, int view, bool dashed) const override;
    // The plate itself, centred on each insertion point.
    virtual void OutputGraphRect(const CPtr<CGraph>& graph, int n, int view, bool dashed) const;

protected:
    // The four corners of the rectangle centred on the origin.
    std::vector<CPt2D> CentredCorners() const;

    CReal m_Lx = 200.0;
    CReal m_Ly = 200.0;
    CPt2D m_Corner;
};

class CLinkBanSec : public CLinkBan {
    QD_DECLARE_LELE(CLinkBanSec)

public:
    // 10 mm, the default steel on first use.
    CLinkBanSec() = default;
    CLinkBanSec(const CLinkBanSec& other);
    CLinkBanSec& operator=(const CLinkBanSec& other);
    ~CLinkBanSec() override;

    CString GetDesc() const override;
    void ListLaid(CLaidValues& out) const override;
    // The polygon record, the thickness and the steel's identifier.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    // The polygon plates, the thickness and the same steel object.
    bool operator==(const CLinkBanSec& other) const;
    bool operator!=(const CLinkBanSec& other) const { return !(*this == other); }

    CReal GetT() const override { return m_T; }
    void SetT(const CReal& t) { m_T = t; }
    // The steel; the material library's default steel until one is set.
    CPtr<CMatSteel> GetMat() const override;
    void SetMat(const CPtr<CMatSteel>& steel) { m_Steel = steel; }
    using CLinkBanBase::SetSBan;
    // Thickness and steel of a library plate (the steel only when it is one).
    void SetSBan(const CPtr<CSBan>& plate) override;
    // The thickness and the steel (the default steel when none is given).
    void SetSBan(const CReal& t, const CPtr<CMatSteel>& steel) override;
    // The same: a plate cut to a section takes any thickness.
    bool PickSBan(const CReal& t, const CPtr<CMatSteel>& steel) override
    {
        SetSBan(t, steel);
        return true;
    }

    // Its own thickness (mm), held to what a page takes: a figure a project
    // stores, never the largest double, which stands for a result with no
    // finite figure.
    enum EInput : int32_t { IN_T = 1 };
    CRuleTable InputRules() const override;
    bool InputValue(int32_t field, double& value) const override;

private:
    void TakeSteel(const CPtr<CMatSteel>& steel);

    CReal m_T = 10.0;
    mutable CPtr<CMatSteel> m_Steel;
};
