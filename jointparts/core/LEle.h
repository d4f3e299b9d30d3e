// The connection element base: every plate, bolt, stud, anchor bar, force and
// member end of a joint is a CLEle, placed by insertion points in one of the
// three coordinate planes, keeping the check rows its checks produced and,
// while a calculation book is written, a borrowed writer. CLEles is the
// joint's list of its elements (never owning them).
#pragma once

#include <cstdint>
#include <vector>

#include "Obj.h"
#include "OutputDevice.h"
#include "Pt2D.h"
#include "Pt3D.h"
#include "Ptr.h"
#include "Real.h"
#include "ResultInfo.h"
#include "RuleTable.h"
#include "String.h"

class CGraph;
class CLine;
class COutput;
struct LMEM_IN_TABLE;

// Second key of an element's check rows.
enum LELE_ROW_KIND { LROW_RATIO = 0, LROW_DETAIL = 1, LROW_HEAD = 2 };

// Book colours (red in the lowest byte) of the verdicts.
constexpr COLORREF kLEleBlue = 0xFF0000;
constexpr COLORREF kLEleRed = 0x0000FF;
// The ratio of a check that cannot be made (no capacity, no layout, a value
// that is not a number): it fails every check.
constexpr double kLEleNoRatio = 99.0;

// A ratio passes when it is a number and at most 1 within the CReal tolerance.
bool LEleRatioPasses(double ratio);
// A value fails a minimum only when below it by more than the tolerance, a
// maximum only when above it by more than the tolerance.
bool LEleBelowMin(double value, double limit);
bool LEleAboveMax(double value, double limit);
// A ratio that is not a finite number becomes kLEleNoRatio.
double LEleGuardRatio(double ratio);
// demand / capacity; kLEleNoRatio when the capacity is not positive beyond
// the tolerance or either value is not finite.
double LEleRatio(double demand, double capacity);
// "满足" or "不满足".
const char* LEleVerdictText(bool passed);
// How far any coordinate or size a joint lays may reach from its origin, in
// mm. The members are drawn at the lengths the model gives and the plates at
// a few member depths: no building's member or plate comes near a kilometre,
// while a reach taken from the joint's own stored sizes would move with the
// very values it is to hold.
constexpr double kLEleLaidReach = 1e6;

// One coordinate or size an element lays, with what it is for the refusal.
struct SLaidValue {
    const char* what;
    double value;
};
using CLaidValues = std::vector<SLaidValue>;
// Adds the section's dimensions (both end sections of a tapered one).
class CSecBase;
void LEleListSecLaid(const CPtr<CSecBase>& sec, CLaidValues& out);
// Adds both ends of a line, each coordinate.
void LEleListLineLaid(const char* what, const CLine& line, CLaidValues& out);

// Reads a stored count of an element (bolts, rows, columns, studs, bars)
// and holds it to what the element holds, least to most: a count outside is
// damage, refused with the stream's read error (the project then names the
// tool and its stream) before a layout loops over it or multiplies it. The
// count keeps its value when refused or when the stream is not attached.
void LoadHeldCount(CStream& ar, int32_t& count, int32_t least, int32_t most);
// The coloured end of a verdict line: "，满足！" in blue or "，不满足！" in
// red, then black again. Nothing without a writer.
void LEleWriteVerdict(COutput* out, bool passed);

class CLEle : public CObj {
public:
    CLEle();
    // Starts without insertion points and takes the other's data.
    CLEle(const CLEle& other);
    // Identifier, plane, beam id, exist flag, points and angle; neither the
    // check rows nor the writer.
    CLEle& operator=(const CLEle& other);
    ~CLEle() override;

    // Plane, beam id, exist flag, angle and the points (tolerant).
    bool operator==(const CLEle& other) const;
    bool operator!=(const CLEle& other) const { return !(*this == other); }

    virtual void CheckConstruct() {}

    // The rules of the element's inputs as its editor page holds them (the
    // page's words and units; bounds that follow other values of the
    // element included), and the value of each field in the table's unit
    // (false: the field takes no part now).
    virtual CRuleTable InputRules() const { return {}; }
    virtual bool InputValue(int32_t field, double& value) const;
    // The message of the first rule its values break, in table order;
    // empty when every value passes. An element that holds others (not in
    // the joint's list) adds their refusals after its own.
    virtual CString InputRefusal() const;
    // What a record holds that the element lays itself from its other
    // stored values and that disagrees with them (a member's outline off its
    // axis and section), or a coordinate or size it lays beyond
    // kLEleLaidReach (ListLaid): the part and the value, for the refusal of a
    // load. Empty when they agree. A kind's own rule calls this first.
    virtual CString LaidOutRefusal() const;
    // The coordinates and sizes the element lays, its insertion points and
    // what its kind adds, with those of the parts it holds that are not in
    // the joint's list.
    virtual void ListLaid(CLaidValues& out) const;
    virtual void CreateTableItem(LMEM_IN_TABLE& /*row*/, int /*n*/) {}
    virtual void OutputRelease() { m_pOutput = nullptr; }
    virtual void OutputBasicInfo(const CString& /*caption*/, COutput* /*out*/) const {}
    // Draws the element into the drawing for view 0 (XY), 1 (XZ) or 2 (YZ);
    // the int is handed through from the joint's drawing.
    virtual void OutputGraph(const CPtr<CGraph>& /*graph*/, int /*n*/, int /*view*/, bool /*dashed*/) const {}

    int GetInsPtNum() const { return static_cast<int>(m_InsPts.size()); }
    CPt3D& GetInsPt(int i) { return m_InsPts[static_cast<size_t>(i)]; }
    const CPt3D& GetInsPt(int i) const { return m_InsPts[static_cast<size_t>(i)]; }
    void AddInsPt(const CPt3D& p) { m_InsPts.push_back(p); }
    void ClearInsPt() { m_InsPts.clear(); }
    void ResizeInsPt(int n) { m_InsPts.resize(n > 0 ? static_cast<size_t>(n) : 0); }

    int GetPlane() const { return m_nPlane; }
    void SetPlane(int plane) { m_nPlane = plane; }
    int GetBeamId() const { return m_nBeamId; }
    void SetBeamId(int id) { m_nBeamId = id; }
    int IsExist() const { return m_nExist; }
    void SetExist(int exist) { m_nExist = exist; }
    CReal GetAngle() const { return m_Angle; }
    void SetAngle(const CReal& angle) { m_Angle = angle; }
    COutput* GetOutput() const { return m_pOutput; }
    void SetOutput(COutput* out) { m_pOutput = out; }

    void AddResult(const CResultInfo& r) { m_Results.push_back(r); }
    void ClearResult() { m_Results.clear(); }
    const CResultInfos& GetResults() const { return m_Results; }
    // Appends copies of the rows to the list (not emptied first).
    void ExportResult(CResultInfos& list) const;

    // Identifier, points, plane, beam id, exist flag, angle.
    void SaveCommon(CStream& ar);
    void LoadCommon(CStream& ar);

    // A point (u, v) of the element's plane placed at insertion point i and
    // projected into the view.
    CPt2D GetPt(const CPt2D& p, int view, int i) const;
    CPt2D GetPt2D(int i, int view) const;
    // Insertion point i of this element minus the first of the other.
    CPt2D GetRelativePt(const CLEle& other, int i, int view) const;
    // 0 face-on; edge-on 1 when the u axis lies in the view, 2 when v does;
    // -1 for a view or plane outside 0 to 2.
    int GetProjectType(int view) const;

    bool IsLinkBan() const;
    bool IsLinkSec() const { return true; }

    // The first key of the element's rows: the identifier's low 32 bits.
    int32_t GetRowKey() const;

protected:
    // One check row of this element, appended and returned.
    CResultInfo& AddCheckRow(int kind, const CString& item, const CString& valueText, const CString& limitText,
                             double value, double limit, bool passed);
    // A heading row that carries only its item.
    void AddHeadRow(const CString& item);
    // A strength ratio row (limit 1): the ratio is guarded first; returns
    // whether it passes.
    bool AddRatioRow(const CString& item, double ratio, const char* valueFormat);
    // Detailing rows against a minimum or a maximum; return the verdict.
    bool AddMinRow(const CString& item, double value, const CString& valueText, double limit, const CString& limitText);
    bool AddMaxRow(const CString& item, double value, const CString& valueText, double limit, const CString& limitText);
    // A maximum on a size that only a positive value has (a weld leg, a bolt
    // pitch): zero or less is no such size and passes no maximum.
    bool AddSizeMaxRow(const CString& item, double value, const CString& valueText, double limit,
                       const CString& limitText);
    // The verdict end of a book line on the borrowed writer.
    void WriteVerdict(bool passed) const { LEleWriteVerdict(m_pOutput, passed); }

private:
    std::vector<CPt3D> m_InsPts;
    int32_t m_nPlane = 0;
    int32_t m_nBeamId = 0;
    int32_t m_nExist = 1;
    CResultInfos m_Results;
    CReal m_Angle;
    COutput* m_pOutput = nullptr;
};

// A space point projected into view 0 (X, Y), 1 (X, Z) or 2 (Y, Z).
CPt2D LEleProject(const CPt3D& p, int view);

// The persistent slots every element class fills alike: the create function
// that the library registers under the key, a copy by the copy constructor,
// assignment and comparison through the class's own operators (an object of
// another class is neither copied nor equal), and the type key.
#define QD_DECLARE_LELE(Class)                                                                                         \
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

#define QD_IMPLEMENT_LELE(Class, Key)                                                                                  \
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
    bool Class::CompSameType(const CObj& other) const                                                                  \
    {                                                                                                                  \
        const Class* p = dynamic_cast<const Class*>(&other);                                                           \
        return p && *this == *p;                                                                                       \
    }

class CLEles {
public:
    CLEles() = default;
    // A copy starts empty: the elements belong to the joint that lists them.
    CLEles(const CLEles&) {}
    ~CLEles() = default;

    void AddEle(CLEle* e) { m_Eles.push_back(e); }
    void RemoveEle(int i) { m_Eles.erase(m_Eles.begin() + i); }
    void RemoveAll() { m_Eles.clear(); }
    int GetSize() const { return static_cast<int>(m_Eles.size()); }
    CLEle* operator[](int i) { return m_Eles[static_cast<size_t>(i)]; }
    const CLEle* operator[](int i) const { return m_Eles[static_cast<size_t>(i)]; }

    // The element at position i gets the identifier i + 1.
    void Reset();
    bool IsAlreadyExist(const CLEle* e) const;
    // Kind 0 keeps everything; any other kind keeps the bracket handles and
    // the existing elements other than ring and section-part plates, for 1
    // and 2 only the plates among them.
    void Filter(int kind);
    // Adds the insertion points of an existing plate to the first listed
    // element that equals it.
    void AddtoTable(CLEle* e);

    void Save(CStream& ar);
    void Load(CStream& ar);

    // Element i copies element i of the other list; the pointers stay.
    CLEles& operator=(const CLEles& other);
    bool operator==(const CLEles& other) const;
    bool operator!=(const CLEles& other) const { return !(*this == other); }

private:
    std::vector<CLEle*> m_Eles;
};
