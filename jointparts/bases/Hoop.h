// The stirrups of the concrete block around the foot of a steel column in
// an embedded or encased base: a stirrup scheme of the project's
// reinforcement library (tool 49) giving bar, legs and spacing. Checks the
// shear of the encasement in x and y and the stirrup detailing, chooses a
// scheme, and draws the stirrups around the longitudinal bars.
#pragma once

#include "BarGroup.h"

struct SBHorRefTraits {
    using Set = CSBLibs;
    using Lib = CSBHors;
    using Entry = CSBHor;
    static constexpr int toolType = QD_TOOL_SBLIBS;
    static CPtr<Lib> DefaultLib(const Set& s) { return s.horsLib.GetDefaultSBHors(); }
    static CPtr<Lib> LibById(const Set& s, int64_t id) { return s.horsLib.GetSBHors(id); }
    static CPtr<Entry> DefaultEntry(const Lib& l) { return l.GetDefaultSBHor(); }
    static CPtr<Entry> EntryById(const Lib& l, int64_t id) { return l.GetSBHor(id); }
};

class CHoop : public CLEle {
    QD_DECLARE_LELE(CHoop)

public:
    CHoop() = default;
    CHoop(const CHoop& other);
    CHoop& operator=(const CHoop& other);
    ~CHoop() override;

    CString GetDesc() const override;
    // The element record, the library's and the scheme's identifiers.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CHoop& other) const;
    bool operator!=(const CHoop& other) const { return !(*this == other); }

    CPtr<CSBHors> GetSBHors() const { return m_Ref.GetLib(); }
    void SetSBHors(int64_t id) { m_Ref.SetLib(id); }
    CPtr<CSBHor> GetSBHor() const { return m_Ref.GetEntry(); }
    void SetSBHor(const CPtr<CSBHor>& s) { m_Ref.SetEntry(s); }
    void SetSBHor(int64_t id) { m_Ref.SetEntry(id); }
    CString GetTextDesc() const;
    void OutputBasicInfo(const CString& label, COutput* out) const override;

    // The encasement's shear in x and y: h0 effective depths, b the column
    // section's width term (0 or less for a box-type section), b' the
    // encasement's; the larger ratio, 99 without a scheme.
    virtual CReal CalShear(const CReal& Vx, const CReal& Vy, const CReal& fc, const CReal& h0x, const CReal& h0y,
                           const CReal& bx, const CReal& by, CReal& bx2, CReal& by2);
    // One direction (0 x, else y).
    virtual CReal CalShear(const CReal& V, const CReal& fc, const CReal& h0, const CReal& b, const CReal& b2, int dir);
    // The scheme (bars of 6 and more, spacing up to 250) with the fullest
    // ratio not above 1; false with the default scheme when none.
    virtual bool AutoDesignShear(const CReal& Vx, const CReal& Vy, const CReal& fc, const CReal& h0x, const CReal& h0y,
                                 const CReal& bx, const CReal& by, CReal& bx2, CReal& by2);
    // Spacing and diameter against the largest longitudinal bar D.
    void CheckConstruct(const CReal& D);
    using CLEle::CheckConstruct;

    // The stirrups around the bar group, in section or elevation; below the
    // bar group's level the spacing doubles (up to 250) when asked.
    void OutputGraphHoop(const CBarGroup& bars, bool widen, const CPtr<CGraph>& graph, int n, int view,
                         bool dashed) const;

private:
    // The stirrup ratio 2·As/(b + b')/s, and the ratio capped for the
    // section kind.
    double Rho(int dir, double b, double b2) const;
    static double CapRho(double rho, double b);

    TLibRef<SBHorRefTraits> m_Ref;
};

extern template class TLibRef<SBHorRefTraits>;
