#pragma once
// Overhead travelling cranes as the crane runway beam design sees them: the
// crane with its load factors, wheel distances and side-view drawing, and the
// project's crane list, the data of the crane library tool, filled from the
// default crane file CraneLib.dat in the element data folder.

#include "ElementLib.h"
#include "LibData.h"
#include "Real.h"

#include <vector>

class CGraph;
class COutput;

class CCrane : public CObj {
public:
    enum CRANE_TYPE { CRANE_SOFT_HOOK = 0, CRANE_HARD_HOOK = 1, CRANE_MANUAL = 2 };
    enum WORK_GRADE { GRADE_A1_A3 = 0, GRADE_A4_A5 = 1, GRADE_A6 = 2, GRADE_A7 = 3, GRADE_A8 = 4 };

    // A 5 t soft-hook crane of span 10.5 m, two wheels a side, named by
    // GetCraneDesc.
    CCrane();
    // Copies share no drawing.
    CCrane(const CCrane& other);
    CCrane& operator=(const CCrane& other);
    ~CCrane() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& s) override;
    void Load(CStream& s) override;
    // The values against their physical range: what a load refuses and the
    // library editor refuses at its field.
    CValueRange Range() const;

    // Every field within the tolerance and the same name; the identifier
    // and the drawing are not compared.
    bool operator==(const CCrane& other) const;
    bool operator!=(const CCrane& other) const { return !(*this == other); }

    CReal GetSpan() const { return m_span; }
    void SetSpan(const CReal& v) { m_span = v; }
    CReal GetHoistLoad() const { return m_hoistLoad; }
    void SetHoistLoad(const CReal& v) { m_hoistLoad = v; }
    CReal GetMaxWheelPress() const { return m_maxWheelPress; }
    void SetMaxWheelPress(const CReal& v) { m_maxWheelPress = v; }
    CReal GetMinWheelPress() const { return m_minWheelPress; }
    void SetMinWheelPress(const CReal& v) { m_minWheelPress = v; }
    CReal GetTotalWeight() const { return m_totalWeight; }
    void SetTotalWeight(const CReal& v) { m_totalWeight = v; }
    CReal GetLittleCraneWeight() const { return m_trolleyWeight; }
    void SetLittleCraneWeight(const CReal& v) { m_trolleyWeight = v; }
    CReal GetCraneTread1() const { return m_c1; }
    void SetCraneTread1(const CReal& v) { m_c1 = v; }
    CReal GetCraneTread2() const { return m_c2; }
    void SetCraneTread2(const CReal& v) { m_c2 = v; }
    CReal GetCraneTread3() const { return m_c3; }
    void SetCraneTread3(const CReal& v) { m_c3 = v; }
    CReal GetCraneWidth() const { return m_width; }
    void SetCraneWidth(const CReal& v) { m_width = v; }
    CReal GetCraneHeight() const { return m_height; }
    void SetCraneHeight(const CReal& v) { m_height = v; }
    int GetWheelCount() const { return m_wheelCount; }
    void SetWheelCount(int n) { m_wheelCount = n; }
    int GetCraneType() const { return m_craneType; }
    void SetCraneType(int t) { m_craneType = t; }
    int GetWorkGrade() const { return m_workGrade; }
    void SetWorkGrade(int g) { m_workGrade = g; }
    CString GetCraneName() const { return m_name; }
    void SetCraneName(const CString& name) { m_name = name; }

    CString GetCraneTypeDesc() const;
    CString GetWorkGradeDesc() const;
    CString GetWorkGradeSimpleDesc() const;
    // "<Q>t<span/100>_<grade><hook>", e.g. 5t105_轻级软钩吊车.
    CString GetCraneDesc() const;

    // Dynamic factor of the vertical wheel loads.
    CReal GetDynFactor() const;
    CReal GetVFactor() const;
    // Lateral sway factor of heavy-duty cranes.
    CReal GetSwayFactor() const;
    // Transverse horizontal (braking) load factor.
    CReal GetHFactor() const;

    // Appends the distance from the crane's end to its first wheel, then
    // the wheel spacings along the rail.
    void GetLoad(std::vector<CReal>& distances) const;

    // The first failing check's message; true when the data hold.
    bool CheckData(CString& message) const;
    void Output(COutput& out);

    // A fresh side view of the crane (printing colours when mono) with label
    // at every wheel load and caption under it when not empty; the crane
    // keeps the drawing it made last.
    CPtr<CGraph> GetGraph(bool mono, const CString& label, const CString& caption) const;

    static CObj* CCraneCreate();

protected:
    bool CompSameType(const CObj& other) const override;
    void GenGraph(const CString& label, const CString& caption) const;

private:
    mutable CPtr<CGraph> m_graph;
    CReal m_span;
    CReal m_hoistLoad;
    CReal m_maxWheelPress;
    CReal m_minWheelPress;
    CReal m_totalWeight;
    CReal m_trolleyWeight;
    CReal m_c1;
    CReal m_c2;
    CReal m_c3;
    CReal m_width;
    CReal m_height;
    int32_t m_wheelCount;
    int32_t m_craneType;
    int32_t m_workGrade;
    CString m_name;
};

// The project's cranes: a list with the operations of a named library but
// without a name or identifier of its own.
class CCranes {
public:
    using CraneList = TElementList<CCrane, EElementCopy::CopyCtor>;

    // The default cranes from CraneLib.dat; no current; default crane 37.
    CCranes();
    CCranes(const CCranes& other);
    CCranes& operator=(const CCranes& other);
    ~CCranes();

    // The very same shared cranes in the same order.
    bool operator==(const CCranes& other) const { return m_cranes.SameEntries(other.m_cranes); }
    bool operator!=(const CCranes& other) const { return !(*this == other); }

    QD_ELEMENT_LIST_OPS(CCrane, Crane, m_cranes)
    int64_t GetDefaultId() const { return m_cranes.GetDefaultId(); }
    void SetDefaultId(int64_t id) { m_cranes.SetDefaultId(id); }
    int64_t GetIDCounter() const { return m_cranes.GetCounter(); }
    // The default crane, never empty: when no crane bears the default
    // identifier (the default file missing or without it, or the crane
    // removed) a crane in the default state with identifier 0 stands in,
    // so the runway beam design always finds factors to read.
    CPtr<CCrane> GetDefaultCrane() const;
    bool IsAlreadyExist(const CPtr<CCrane>& p) const { return m_cranes.IsAlreadyExist(p, true); }
    // The last crane bearing the name.
    CPtr<CCrane> GetLibByName(CString name) const;

    // Adds the cranes of CraneLib.dat under their identifiers (overwriting
    // cranes that bear them), sets the default identifier to 37 and makes
    // crane 1 current. A missing or damaged file, or one without crane 37,
    // is reported; the cranes read before a fault stay.
    void GenDefaultCranes();

    // Count, cranes with their keys, counter, default identifier; no
    // current position.
    void Save(CStream& s);
    void Load(CStream& s);

    CraneList& GetCraneList() { return m_cranes; }
    const CraneList& GetCraneList() const { return m_cranes; }

    // Where the default cranes come from, for the library's display: they
    // are representative values, not a maker's data.
    static CString GetDefaultSourceNote();

private:
    CraneList m_cranes;
};

// The default crane file in the element data folder.
CString GetCraneLibPath();

QD_ELEMENT_LIST_TEMPLATES(extern, CCrane, EElementCopy::CopyCtor);
