// The base of every cross section.
//
// A section holds its dimensions and cached properties in a CSecData, how
// it is made (machine type), an optional link to a record of a national
// rolled-section library, its material and its outline drawing. Callers
// read everything through Get(id): when the data changed since the last
// read, the outline is redrawn and the properties regenerated first.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "Obj.h"
#include "Ptr.h"
#include "Real.h"
#include "Rt2D.h"
#include "SecData.h"
#include "String.h"

class CGraph;
class CMat;
class COutput;
class CPolyLine;
class CRegion;

// How a section is made.
enum SEC_MACHINE_TYPE : int32_t {
    SEC_MACHINE_WELD = 0,
    SEC_MACHINE_ROLL = 1,
    SEC_MACHINE_COLD = 2,
    SEC_MACHINE_OTHER = 3,
};

// The national rolled-section libraries.
enum SECLIB_COUNTRY : int32_t {
    SECLIB_CHINA = 0,
    SECLIB_AMERICA = 1,
    SECLIB_BRITAIN = 2,
    SECLIB_JAPAN = 3,
};

// "中国", "美国", "英国", "日本"; empty for any other value.
CString SecCountryName(int library);

// The link of a section to one record of a rolled-section library.
class CSecLibRecord {
public:
    bool operator==(const CSecLibRecord& o) const
    {
        return m_nLib == o.m_nLib && m_strTable == o.m_strTable && m_nRecord == o.m_nRecord;
    }
    bool operator!=(const CSecLibRecord& o) const { return !(*this == o); }

    int32_t m_nLib = 0;    // SECLIB_COUNTRY
    CString m_strTable;    // bracketed table name, "[热轧普通工字钢]"
    int32_t m_nRecord = 0; // record key in that table
    CSecData m_Values;     // the library's property values (mm units)
};

class CSecBase : public CObj {
    friend class CSecDimHelper;
    // Combined and steel-concrete sections regenerate the sections they own.
    friend class CSecCom;
    friend class CSecRCBase;

public:
    CSecBase();
    CSecBase(const CSecBase& other);
    // The copy takes the source's measured outline along (as a read of the
    // copy would measure it again from the same data); see Measure.
    CSecBase& operator=(const CSecBase& other);
    ~CSecBase() override;

    // CObj slots Clone, CopyFrom, GetType, GetDesc, Save, Load and
    // CompSameType stay pure: every shape gives them.

    virtual void Output(COutput& out, bool detailed);
    // The material; without one, the project's default steel is taken and kept.
    virtual CPtr<CMat> GetMat() const;
    // The material's name; empty when there is no material at all.
    virtual CString GetMatDesc() const;
    virtual CReal GetMaxT() const { return 0.0; }
    virtual CReal GetHo() const { return 0.0; }
    // Density times area: a weight per mm (kg/m after × 100).
    virtual CReal GetLinearWeight();
    virtual CRt2D GetRt2D() const = 0;
    virtual CString GetDefaultDesc() const = 0;
    virtual bool IsBasicData() const = 0;
    // True when the data can be drawn; otherwise msg says why.
    virtual bool CheckData(CString& msg) const = 0;
    // Why a design cannot take this section as it was read from a project
    // file: dimensions CheckData refuses (with the stored dimensions), or a
    // property it or its library record stores that no section has
    // (CSecData::ImpossibleProperty); the
    // section and the value are named. Empty when it is sound. A design asks
    // it of its own section at its load and at each run: every check divides
    // by these properties, and a section whose data fail its check gives 0
    // for them. alsoPositive: further properties the asking design divides
    // by, refused when stored and not above 0.
    // A library record's property that stands further than a factor of
    // kLibraryAgreement from the one its own dimensions draw is refused
    // too, and so is a combined section's member that its own refusal
    // refuses. A fixed combination's stored placements must be those its
    // combination dimensions and members give, and its stored properties
    // stand within kLibraryAgreement of that drawing. Last, a stored radius
    // of gyration must stand within that factor of √(I/A) of the stored
    // inertia and area: a section that stores its properties without an
    // outline is held by this alone.
    CString StoredRefusal(std::initializer_list<int32_t> alsoPositive = {}) const;
    // How far a library record's property may stand from the same property
    // of the outline its dimensions draw (a factor either way). The tables
    // work with root and toe radii, tapered flanges and bends the outline
    // leaves out, yet every record of every table stands within 1.33 of it
    // (a tapered channel flange's Wy); a record beyond this is damaged.
    static constexpr double kLibraryAgreement = 1.5;
    // A dimension or a property as Get answers it, learned without drawing
    // the outline: a dimension as Dimension gives it; a property 0 while the
    // data fail CheckData, else the value the section or its library record
    // holds, or the one a measure already gave. False when only a measure
    // would give it. Rules on a section just read take it, so that reading a
    // project draws no outline.
    bool HeldProperty(int id, double& value) const;
    virtual void GenGraph(bool withDims, bool preview) const = 0;

protected:
    virtual void GenAdvanceData() = 0;
    virtual void GenBasicData() = 0;
    virtual void SetAdvanceDataFromBasicData(int id) = 0;
    virtual void OutputBasic(COutput& out) = 0;
    virtual void OutputAdvance(COutput& out) = 0;
    virtual void OutputOther(COutput& /*out*/) {}
    virtual CReal GetMechanic(int id) const;
    virtual void GenMechanic() const;
    virtual CReal GetSpecial(int /*id*/) const { return 0.0; }

public:
    // A dimension or a property by id (see SecData.h).
    CReal Get(int id) const;
    // A dimension (id below 25) as Get gives it, without measuring the
    // outline: checks and descriptions read them and leave the section as
    // it was.
    CReal Dimension(int id) const;
    // Sets a property (id 25 or more) or a dimension the store holds; either
    // makes the section user-defined.
    void Set(int id, const CReal& value);
    // Regenerates the properties, when the data changed, from the outline
    // alone: a copy made only to be measured (a check trying many heights)
    // skips drawing the dimensions. Get then gives the values it would have
    // given; the drawing stays without dimensions until the data change.
    void Measure() const;
    // True when the section holds every dimension of the list (ids below
    // 25) bit for bit, has no library record, and has the properties and
    // drawing a read (Get) made from its present data, nothing set, read in
    // or drawn since: setting those values again would only have the next
    // read measure the same outline again.
    bool HoldsAsRead(std::initializer_list<std::pair<int, double>> dims) const;
    void SetBasicData(const CSecData& data);
    void SetAdvanceData(const CSecData& data);
    const CSecData& GetData() const { return m_Data; }

    // Library record.
    void SetLibData(const CSecData& values);
    void SetLibParam(int library, const CString& table, long record);
    void GetLibParam(int& library, CString& table, long& record) const;
    const CSecLibRecord* GetLibRecord() const { return m_pLib.get(); }
    void SetDefine()
    {
        m_pLib.reset();
        m_bReadFresh = false;
    }
    bool GetIsDefine() const { return !m_pLib; }
    bool GetIsLib() const { return m_pLib != nullptr; }

    void SetMachineType(int type) { m_nMachineType = type; }
    int GetMachineType() const { return m_nMachineType; }
    // Whether the cold-formed steel code (GB 50018-2002) designs the
    // section: its strengths (table 4.2.1) and its stability factor φ.
    virtual bool IsColdFormed() const { return m_nMachineType == SEC_MACHINE_COLD; }

    void SetMat(const CPtr<CMat>& mat) { m_pMat = mat; }
    bool IsMatValid() const { return static_cast<bool>(GetMat()); }
    CString GetDescWithMat();

    // Strengths of the material for GetMaxT(): cold-formed sections
    // (IsColdFormed) by the cold-formed steel code (5), the others by the
    // steel structures code (4).
    CReal GetF();
    CReal GetFv();
    CReal GetFu();

    // The outline drawing, rebuilt first when the data changed (after a
    // Get alone: with its dimensions, as a preview).
    CPtr<CGraph> GetGraph(bool withDims, bool preview);
    // Declares the present drawing up to date.
    void SetGraphChgFit()
    {
        m_bGraphChg = false;
        m_bReadFresh = false;
    }
    bool IsGraphChanged() const { return m_bGraphChg; }

    // Four head lines of a report (designation, library, material, weight).
    void OutputHead(COutput& out);

    // A new section of the tool type id (0 I, 3 T, 7 round ...), owned by
    // the caller; null when no section class is registered for the id.
    static CSecBase* CreateSec(int toolId);
    // A copy in a new shared holder made by this library: a plug-in that
    // hands a copy to a long-lived list (the project's section library)
    // leaves no deleter of its own behind when it is unloaded.
    CPtr<CSecBase> CloneShared() const;

    bool operator==(const CSecBase& other) const;
    bool operator!=(const CSecBase& other) const { return !(*this == other); }

protected:
    // Checks the data and starts a new drawing with the layers "Sec" and "Dim".
    bool InitGraph(bool withDims, bool preview) const;
    // The drawing settings a new drawing sets.
    static void InitGraphSettings(bool preview);
    // InitGraph, then the drawing is the current one, drawn on layer "Sec".
    bool BeginOutline(bool withDims, bool preview) const;
    // Why the data are refused: msg gets the text; false, for CheckData to
    // return.
    static bool Refuse(CString& msg, const char* text);
    // The first checks of a shape of a web (Tw) and one flange (B, Tf)
    // within its height H: sizes above zero (H and B up to 10 m), then the
    // toe and root radii Rf and Rw not negative.
    bool CheckWebAndFlangeSizes(CString& msg) const;
    // The thicker of the web (Tw) and the flange (Tf).
    CReal ThickerOfTwTf() const;
    // First moments of the half sections (66, 67) of a drawn outline.
    void GenS(const CPolyLine& outline) const;
    void GenRegionS(const CRegion& outline) const;
    // The outline's extent on axes through its centroid turned by angle
    // (radians, counter-clockwise) from x and y: the farthest fibres on
    // either side of each turned axis (left, bottom negative). The null
    // rectangle without an outline.
    CRt2D TurnedExtent(double angle) const;

    // For the classes whose outline also comes from sections or values of
    // their own: the copy measures its outline again at its first read.
    void ForgetMeasured() { m_pMeasured.reset(); }
    // True when the outline and properties follow from the type, the
    // machine type, the data and the library record alone (see Measure):
    // the single shapes, not a class derived from one.
    virtual bool MeasuredFromDataAlone() const { return false; }

    void SaveCommon(CStream& ar);
    void LoadCommon(CStream& ar);

    // True while the data changed since the last drawing and fail CheckData.
    bool IsDataInvalid() const;
    // Stores a first moment unless a library record already gives it.
    void StoreS(int id, const CReal& value) const;

    int32_t m_nMachineType = SEC_MACHINE_WELD;
    std::unique_ptr<CSecLibRecord> m_pLib;
    mutable CSecData m_Data;
    mutable CPtr<CMat> m_pMat;
    mutable CPtr<CGraph> m_pGraph;
    mutable bool m_bGraphChg = true;
    // Get measured the outline without the dimensions: GetGraph draws them
    // before it hands the drawing out.
    mutable bool m_bDimsOwed = false;
    // The properties and the drawing are those the last Get measured from
    // the present data (see HoldsAsRead).
    mutable bool m_bReadFresh = false;

private:
    // An outline a read measured, with the data it left and what else the
    // outline is drawn from; shared by the copies made of that section.
    struct SMeasured;
    // Gives this copy the outline and properties measured for equal data.
    bool TakeMeasured() const;
    // The bytes of every datum a measure of a section MeasuredFromDataAlone
    // reads: its type, the process-wide precision of comparisons, the
    // machine type, every stored value and the library record.
    std::string MeasureKey() const;
    // Gives this section what a measure of the key left; false when none
    // is remembered.
    bool TakeRemembered(const std::string& key) const;
    // Remembers what the measure just made left, under the key.
    void Remember(const std::string& key) const;
    // What a copy of this section takes along: the outline a read measured
    // from the present data, or the one this unread copy holds; else none.
    std::shared_ptr<const SMeasured> MeasuredForCopy() const;
    // Holds the present outline, data and record as the measured ones.
    void HoldMeasured() const;
    // A copy keeps the outline its source measured, unless the copy's class
    // draws from more than the base holds (SecBase.cpp).
    mutable std::shared_ptr<const SMeasured> m_pMeasured;
};

// Torsion constant of a solid rectangle (sides in any order).
CReal GetRectIt(const CReal& a, const CReal& b);
// Torsion constant of a closed single-cell box.
CReal GetBoxIt(const CReal& H, const CReal& B, const CReal& Tw, const CReal& Tf1, const CReal& Tf2);

// The persistent slots every single shape fills the same way: a copy by the
// copy constructor, assignment from an object of the class, the type key,
// the common record as the whole stream record, equality as sections, and
// the create function the factory registers.
#define QD_DECLARE_SEC(Class)                                                                                          \
public:                                                                                                                \
    static CObj* Class##Create();                                                                                      \
    CObj* Clone() const override;                                                                                      \
    void CopyFrom(const CObj& other) override;                                                                         \
    CString GetType() const override;                                                                                  \
    void Save(CStream& ar) override;                                                                                   \
    void Load(CStream& ar) override;                                                                                   \
                                                                                                                       \
protected:                                                                                                             \
    bool CompSameType(const CObj& other) const override;                                                               \
    bool MeasuredFromDataAlone() const override                                                                        \
    {                                                                                                                  \
        return typeid(*this) == typeid(Class);                                                                         \
    }                                                                                                                  \
                                                                                                                       \
public:

// The overrides every single shape with an outline of its own defines in
// its source: description, extent, the basic-data test, the checks, the
// drawing, the detailed data from the basic, the book's lines and the
// properties worked out from the dimensions.
#define QD_SEC_OUTLINE                                                                                                 \
public:                                                                                                                \
    CString GetDesc() const override;                                                                                  \
    CRt2D GetRt2D() const override;                                                                                    \
    bool IsBasicData() const override;                                                                                 \
    bool CheckData(CString& msg) const override;                                                                       \
    void GenGraph(bool withDims, bool preview) const override;                                                         \
                                                                                                                       \
protected:                                                                                                             \
    void GenAdvanceData() override;                                                                                    \
    void OutputBasic(COutput& out) override;                                                                           \
    void OutputAdvance(COutput& out) override;                                                                         \
    CReal GetMechanic(int id) const override;                                                                          \
                                                                                                                       \
public:

#define QD_IMPLEMENT_SEC(Class, Key)                                                                                   \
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
        if (const Class* p = dynamic_cast<const Class*>(&other))                                                       \
            *this = *p;                                                                                                \
    }                                                                                                                  \
    CString Class::GetType() const                                                                                     \
    {                                                                                                                  \
        return CString(Key);                                                                                           \
    }                                                                                                                  \
    void Class::Save(CStream& ar)                                                                                      \
    {                                                                                                                  \
        SaveCommon(ar);                                                                                                \
    }                                                                                                                  \
    void Class::Load(CStream& ar)                                                                                      \
    {                                                                                                                  \
        LoadCommon(ar);                                                                                                \
    }                                                                                                                  \
    bool Class::CompSameType(const CObj& other) const                                                                  \
    {                                                                                                                  \
        const CSecBase* p = dynamic_cast<const CSecBase*>(&other);                                                     \
        return p && CSecBase::operator==(*p);                                                                          \
    }

// One dimension line of a shape's report: tab, label, strwidth(width),
// symbol, strwidth(symWidth), subscript, "=", the stored value, "mm".
void OutputSecDimLine(COutput& out, const char* label, int width, const char* symbol, const char* subscript,
                      const CReal& value, int symWidth = 1);
// The slope line: "=1:" and the inverse slope, without unit.
void OutputSecSlopeLine(COutput& out, const char* label, int width, const char* symbol, const char* subscript,
                        const CReal& slope);

// The report lines the flanged shapes (I, T, channel, angle, box) share.
// Height H, width B, web and flange thicknesses Tw and Tf.
void OutputSecSizeLines(COutput& out, const CSecData& d);
// Those four, then the root radius Rw when there is one.
void OutputSecFlangedBasic(COutput& out, const CSecData& d);
// Height H, top and bottom flange widths B1 and B2, web thickness Tw, top
// and bottom flange thicknesses Tf1 and Tf2.
void OutputSecTwoFlanges(COutput& out, const CSecData& d);
// Those of the root radius Rw, the toe radius Rf and the flange slope S that
// are set; the slope line under the shape's own label.
void OutputSecFlangeArcs(COutput& out, const CSecData& d, const char* slopeLabel);
