// Closed regions: an outer closed polyline with holes. Drawn as its
// outlines or filled as the outer area less the holes; its area properties
// are those of the outer outline less those of the holes.
#pragma once

#include <vector>

#include "GBlock.h"
#include "GFillProp.h"

class CPolyLine;

class CRegion : public CGBlock, public CGFilled {
public:
    static CObj* CRegionCreate();

    CRegion();
    explicit CRegion(const CPolyLine& outline);
    CRegion(const CRegion& other);
    CRegion& operator=(const CRegion& other);
    ~CRegion() override = default;

    bool operator==(const CRegion& other) const;
    bool operator!=(const CRegion& other) const { return !(*this == other); }

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;
    bool IsClosed() const override { return true; }

    CReal GetArea() override;
    CReal GetPerimeter() override;
    CReal GetIx() override;
    CReal GetIy() override;
    CReal GetIxy() override;
    CReal GetSx() override;
    CReal GetSy() override;

    void SetPolygonOut(const CPolyLine& p);
    void AddPolygonInner(const CPolyLine& p);
    // Takes out the hole at position i (0 is the first hole).
    void RemovePolygonInner(int i);
    CPolyLine* GetOut() const;
    void GetInner(std::vector<CPolyLine*>& holes) const;
    void EmptyData() { ClearData(); }

    // The part on one side of a cutting segment, added to r.
    void GetPartRegion(CRegion& r, const CLine& cut) const;

protected:
    bool CompSameType(const CObj& other) const override;
    CRt2D GetRt2DMx(const CMx3& m) const override;
    void OutIt(CGOut& out, const CMx3& m) const override;

private:
    template <class F>
    CReal OuterLessHoles(F f) const;
};
