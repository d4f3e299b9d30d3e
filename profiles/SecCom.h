// The combined (built-up) cross section: member sections, each placed in the
// section plane by a placement record. It is both the user-defined
// combination ("Sec.Com.OtherCom") and the base of every fixed combination,
// which makes its members in its constructor and computes their placements
// from a few combination dimensions (GenSecPosList).
#pragma once

#include <vector>

#include "Ptr.h"
#include "SecBase.h"

// The placement of one member: the code (0 to 7) of the mirrors applied to
// the member's outline about its own centroid, and the point that centroid
// is moved to.
struct SEC_POS {
    int32_t type = 0;
    CReal x = 0.0;
    CReal y = 0.0;
};

// The names the section tools show for the placement codes 0 to 7; empty for
// any other code.
CString SecPosName(int code);

class CSecCom : public CSecBase {
public:
    static CObj* CSecComCreate();

    CSecCom();
    CSecCom(const CSecCom& other);
    CSecCom& operator=(const CSecCom& other);
    ~CSecCom() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CSecCom& other) const;
    bool operator!=(const CSecCom& other) const { return !(*this == other); }
    bool CompSameType(const CObj& other) const override;

    void Output(COutput& out, bool detailed) override;
    CString GetMatDesc() const override;
    // A combination keeps no making of its own: cold-formed when it has
    // members and every one of them is.
    bool IsColdFormed() const override;
    CReal GetLinearWeight() override;
    CRt2D GetRt2D() const override;
    CString GetDefaultDesc() const override;
    bool IsBasicData() const override { return true; }
    bool CheckData(CString& msg) const override;
    void GenGraph(bool withDims, bool preview) const override;

    // Members and placements. Indexes outside 0 .. GetSecNum() - 1 change
    // nothing (GetSec by index then gives an empty pointer).
    void AddSec(const CPtr<CSecBase>& sec, int type, const CReal& x, const CReal& y);
    void DelSec(int index);
    void ReplaceSec(int index, const CPtr<CSecBase>& sec, int type, const CReal& x, const CReal& y);
    // Every member of sec's key takes its content; the placements follow.
    void ReplaceSec(const CPtr<CSecBase>& sec);
    // A private copy of member index and its placement.
    CPtr<CSecBase> GetSec(int index, int& type, CReal& x, CReal& y) const;
    // Member index where it is, to be read without a copy; null when there
    // is none.
    const CSecBase* MemberAt(int index) const { return index >= 0 ? Member(static_cast<size_t>(index)) : nullptr; }
    // The first member of the key, shared; an empty pointer when none.
    const CPtr<CSecBase>& GetSec(const CString& key) const;
    CPtr<CSecBase>& GetSec(const CString& key);
    void ClearSec();
    unsigned GetSecNum() const { return static_cast<unsigned>(m_SecList.size()); }
    const std::vector<SEC_POS>& GetPosList() const { return m_PosList; }

    // Combination dimensions.
    CReal GetCom(int id) const { return m_ComData.Value(id); }
    const CSecData& GetComData() const { return m_ComData; }
    void SetComData(const CSecData& data);

    virtual CReal GetCx(int /*index*/) const { return 0.0; }
    virtual CReal GetCy(int /*index*/) const { return 0.0; }
    virtual void GenSecPosList() {}

protected:
    void GenAdvanceData() override {}
    void GenBasicData() override {}
    void SetAdvanceDataFromBasicData(int) override {}
    void OutputBasic(COutput& out) override;
    void OutputAdvance(COutput&) override {}
    void OutputOther(COutput& out) override;
    CReal GetMechanic(int id) const override;
    void GenMechanic() const override;

    // The member keys a fixed combination is built of, in list order; empty
    // for the user-defined combination, which takes any members.
    virtual std::vector<const char*> MemberKeys() const { return {}; }
    // True when the members are those MemberKeys names; otherwise msg says
    // what is wrong. Fixed combinations test this before their own rules.
    bool CheckMembers(CString& msg) const;

    // Member index, or null when there is none.
    CSecBase* Member(size_t index) const;
    // The member's value of an id (a dimension without measuring the
    // member); 0 when the member is missing.
    CReal M(size_t index, int id) const;

    // Appends a new member the combination takes over, without a placement.
    void AppendMember(CSecBase* sec);
    // True when the last GenGraph drew the members (and so may be dimensioned).
    bool Drawn() const { return m_bDrawn; }

    // Sets the placement list to n records, keeping what the first hold.
    void ResizePos(size_t n) { m_PosList.resize(n); }
    void SetPos(size_t index, int type, const CReal& x, const CReal& y);

    // A dimension with empty text on the layer "Dim" of this drawing.
    void AddDim(double x1, double y1, double x2, double y2, double px, double py) const;
    // The dimension layer becomes current; with adjust, the dimensions added
    // after it put their texts at the adjust position 10.
    void BeginDims(bool adjust) const;

    CSecData m_ComData;
    CPtrlist<CSecBase> m_SecList;
    std::vector<SEC_POS> m_PosList;

private:
    // Stays empty: GetSec(key) answers with it when no member has the key.
    mutable CPtr<CSecBase> m_NoSec;
    mutable bool m_bDrawn = false;
    // Set on the section's own dimensions only: the drawing defaults that
    // every later drawing takes stay as they were.
    mutable int m_DimAdjust = 0;
};

// Choice rule of the fixed combinations: p only when larger (smaller) than
// q by more than the tolerance, otherwise q.
inline CReal SecMax(const CReal& p, const CReal& q)
{
    return p > q ? p : q;
}
inline CReal SecMin(const CReal& p, const CReal& q)
{
    return p < q ? p : q;
}

// One line of a combination's report: tab, label, strwidth(3), symbol,
// strwidth(1), the subscript, "=", the value, "mm".
void OutputComLine(COutput& out, const char* label, const char* symbol, const char* subscript, const CReal& value);
// The three report lines of a pair side by side: the gap D between the top
// flanges, then the height and width of the outer rectangle.
void OutputComGapLines(COutput& out, const CReal& D, const CRt2D& outer);

// The persistent slots each fixed combination (and each steel-concrete
// shape) fills the same way: its create function (RegisterProfilesTypes
// registers it under the class's key), a copy of its own class,
// assignment from an object of its own class (another class is a cast
// failure), its key, and equality as its base defines it.
#define QD_DECLARE_SECCOM(Class)                                                                                       \
public:                                                                                                                \
    static CObj* Class##Create();                                                                                      \
    CObj* Clone() const override;                                                                                      \
    void CopyFrom(const CObj& other) override;                                                                         \
    CString GetType() const override;                                                                                  \
                                                                                                                       \
protected:                                                                                                             \
    bool CompSameType(const CObj& other) const override;                                                               \
                                                                                                                       \
public:

#define QD_IMPLEMENT_SECCOM(Class, Base, Key)                                                                          \
    CObj* Class::Class##Create()                                                                                       \
    {                                                                                                                  \
        return new Class;                                                                                              \
    }                                                                                                                  \
    CObj* Class::Clone() const                                                                                         \
    {                                                                                                                  \
        return new Class(*this);                                                                                       \
    }                                                                                                                  \
    void Class::CopyFrom(const CObj& other)                                                                            \
    {                                                                                                                  \
        Base::operator=(dynamic_cast<const Class&>(other));                                                            \
    }                                                                                                                  \
    CString Class::GetType() const                                                                                     \
    {                                                                                                                  \
        return CString(Key);                                                                                           \
    }                                                                                                                  \
    bool Class::CompSameType(const CObj& other) const                                                                  \
    {                                                                                                                  \
        const Class* p = dynamic_cast<const Class*>(&other);                                                           \
        return p && Base::operator==(*p);                                                                              \
    }
