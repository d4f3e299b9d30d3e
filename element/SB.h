#pragma once
// Reinforcing bars, and the frame the five reinforcement scheme families
// share: a named library of schemes, the set of such libraries (the data of
// the reinforcement library tool) and the reading of the default files
// beside the program (Tool/ele/Data/SBBans.dat, SBCols.dat, SBBeams.dat,
// SBHors.dat, SBRoundCols.dat).
//
// A family plugs in with its scheme class X, a named library
//   class CSBCols : public TSBSchemes<CSBCol, CSBCols> {
//       QD_SB_SCHEMES_OPS(CSBCol, SBCol)     // AddSBCol ... GetSBColByName
//   };
// and a set
//   struct SBColsLibTraits : TSBLibTraits<CSBCols, CSBCol> { ... };  // see TSBSchemeSet
//   class CSBColsLib : public TSBSchemeSet<CSBCols, SBColsLibTraits> {
//       QD_SB_SET_OPS(CSBCols, SBCols)       // AddSBCols ... GenDefaultSBCols
//   };
// The text sources of the default files are turned into the binary files
// at build time (element/rebargen); the libraries only ever read them.

#include "DataFile.h"
#include "ElementLib.h"
#include "LibData.h"
#include "Real.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class COutput;

class CSB : public CObj {
public:
    enum GRADE { GRADE_USERS = 0, GRADE_HPB235 = 1, GRADE_HRB335 = 2, GRADE_HRB400 = 3, GRADE_RRB400 = 4 };
    enum SURFACE { SURFACE_SMOOTH = 0, SURFACE_RIBBED = 1 };

    // HPB235, 12 mm, smooth, identifier 0.
    CSB();
    CSB(const CSB& other) = default;
    CSB& operator=(const CSB& other) = default;
    ~CSB() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    // The designation: φ12, D25, E20, F16, U8.2; empty for an unknown grade.
    CString GetDesc() const override;
    // Identifier, grade (int32), diameter (double), surface (int32).
    void Save(CStream& s) override;
    void Load(CStream& s) override;
    // The values against their physical range: what a load refuses and the
    // library editor refuses at its field.
    CValueRange Range() const;

    // Same grade, diameter (within the CReal tolerance) and surface; the
    // identifier is not compared.
    bool operator==(const CSB& other) const;
    bool operator!=(const CSB& other) const { return !(*this == other); }

    int GetGrade() const { return m_grade; }
    void SetGrade(int grade) { m_grade = grade; }
    CReal GetDiameter() const { return m_d; }
    // The surface is left alone (see SetSurface).
    void SetDiameter(const CReal& d) { m_d = d; }
    int GetSurface() const { return m_surface; }
    // An 8.2 mm bar (cold-rolled ribbed wire) is ribbed whatever is asked;
    // the rule looks at the diameter held at the time of the call.
    void SetSurface(int surface);

    CString GetGradeName() const;
    CString GetSurfaceName() const;
    // Design tensile strength fy and elastic modulus Es, N/mm²; fy is 0 for
    // the user grade and for an unknown grade.
    CReal GetFy() const;
    CReal GetEs() const;
    // Cross-section area, mm² (52.8 for the 8.2 mm wire).
    CReal GetArea() const;

    // Six lines: grade, surface, diameter, area, fy, Es.
    void Output(COutput& out) const;

    static CObj* CSBCreate();

    // The names and strengths of a grade code (empty / 0 when unknown).
    static CString GradeName(int grade);
    static CReal GradeFy(int grade);

protected:
    bool CompSameType(const CObj& other) const override;

private:
    int32_t m_grade = GRADE_HPB235;
    CReal m_d = 12.0;
    int32_t m_surface = SURFACE_SMOOTH;
};

// A scheme of one kind of bar (stirrups, round columns): the bar's
// properties are read and set through the scheme.
class CSBOneBarScheme : public CObj {
public:
    int GetGrade() const { return m_bar.GetGrade(); }
    void SetGrade(int g) { m_bar.SetGrade(g); }
    CReal GetDiameter() const { return m_bar.GetDiameter(); }
    void SetDiameter(const CReal& d) { m_bar.SetDiameter(d); }
    int GetSurface() const { return m_bar.GetSurface(); }
    void SetSurface(int s) { m_bar.SetSurface(s); }
    CString GetGradeName() const { return m_bar.GetGradeName(); }
    CString GetSurfaceName() const { return m_bar.GetSurfaceName(); }
    CReal GetFy() const { return m_bar.GetFy(); }
    CReal GetEs() const { return m_bar.GetEs(); }
    const CSB& GetSB() const { return m_bar; }

protected:
    CSB m_bar;
};

// The path of a reinforcement default file in the element data folder.
CString GetSBDataPath(const char* fileName);
// How the messages of a reinforcement default file name it.
constexpr const char* kSBDataKind = "钢筋库数据文件";
// A reader of the reinforcement default file fileName.
CDataFile OpenSBDataFile(const char* fileName);
// Hands a fault of a default file to the element library's problem
// handler; nothing when the reader is fine.
void ReportSBDataFault(const CDataFile& file);

// The book lines of a library of schemes: its name, then noneText, or
// countHead, the number of schemes and countTail.
void OutputSBLibLines(COutput& out, const CString& name, unsigned count, const char* noneText, const char* countHead,
                      const char* countTail);

// The record a scheme's rows and a library's schemes share, after the
// holder's identifier: the entry count (int32), the entries with their keys,
// the name, the identifier counter (int64), the default identifier (int64,
// a library's only) and the position of the current entry (int32, the count
// for none). The count is read before the entries are destroyed, so a
// record whose count cannot be read leaves the list as it was; a stored
// current position outside the list leaves no current entry.
template <class L>
void SaveNamedList(CStream& s, const L& list, const CString& name, bool withDefault)
{
    list.SaveEntries(s, true);
    s << name << list.GetCounter();
    if (withDefault)
        s << list.GetDefaultId();
    s << list.GetCurPos();
}

template <class L>
void LoadNamedList(CStream& s, L& list, CString& name, bool withDefault, const char* what)
{
    int32_t n = 0;
    s >> n;
    if (n < 0)
        CStream::ThrowReadError();
    list.Destroy();
    list.LoadEntriesCounted(s, n, true);
    int64_t counter = 0, defaultId = 0;
    int32_t pos = 0;
    s >> name >> counter;
    if (withDefault)
        s >> defaultId;
    s >> pos;
    // Entries are added under the counter, as the libraries' are; a counter
    // read below the entries held is raised past them (never handing one
    // out again), so their number bounds them too.
    list.CheckLoadedIds(counter, static_cast<int64_t>(list.size()), CString(what) + "“" + name + "”的");
    list.SetCounter(counter);
    if (withDefault)
        list.SetDefaultId(defaultId);
    list.SetCurPos(pos);
}

// The same name and the same number of entries, equal pairwise in order as
// CObj (identifiers and current entries are not compared).
template <class L>
bool SameNamedList(const L& a, const CString& aName, const L& b, const CString& bName)
{
    if (aName != bName || a.size() != b.size())
        return false;
    auto q = b.begin();
    for (auto p = a.begin(); p != a.end(); ++p, ++q)
        if (!(*p)->Comp(**q))
            return false;
    return true;
}

// A named library of reinforcement schemes X (Derived is the library class).
// Record: identifier, scheme count (int32), schemes with their keys, name,
// identifier counter (int64), default identifier (int64), position of the
// current scheme (int32, the count for none).
template <class X, class Derived>
class TSBSchemes : public CObj {
public:
    using SchemeList = TElementList<X, EElementCopy::CopyCtor>;

    TSBSchemes() : m_schemes(QD_TOOL_SBLIBS) {}
    TSBSchemes(const TSBSchemes& other) : CObj(other), m_schemes(other.m_schemes), m_name(other.m_name) {}
    TSBSchemes& operator=(const TSBSchemes& other)
    {
        if (this != &other) {
            SetID(other.GetID());
            m_schemes = other.m_schemes;
            m_name = other.m_name;
        }
        return *this;
    }
    ~TSBSchemes() override = default;

    CObj* Clone() const override { return new Derived(static_cast<const Derived&>(*this)); }
    void CopyFrom(const CObj& other) override { static_cast<Derived&>(*this) = dynamic_cast<const Derived&>(other); }
    // The library's name.
    CString GetDesc() const override { return m_name; }

    void Save(CStream& s) override
    {
        SaveID(s);
        SaveNamedList(s, m_schemes, m_name, true);
    }
    void Load(CStream& s) override
    {
        LoadID(s);
        LoadNamedList(s, m_schemes, m_name, true, "配筋方案库");
    }

    bool operator==(const TSBSchemes& other) const
    {
        return SameNamedList(m_schemes, m_name, other.m_schemes, other.m_name);
    }
    bool operator!=(const TSBSchemes& other) const { return !(*this == other); }

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    // The counter never goes below an identifier held.
    void SetIDGen(long counter) { m_schemes.SetCounter(static_cast<int64_t>(counter)); }
    int64_t GetIDCounter() const { return m_schemes.GetCounter(); }
    int64_t GetDefaultId() const { return m_schemes.GetDefaultId(); }
    void SetDefaultId(int64_t id) { m_schemes.SetDefaultId(id); }
    // Another scheme (another identifier) with the same values.
    bool IsAlreadyExist(const CPtr<X>& p) const { return m_schemes.IsAlreadyExist(p, true); }

    SchemeList& GetSchemeList() { return m_schemes; }
    const SchemeList& GetSchemeList() const { return m_schemes; }

protected:
    bool CompSameType(const CObj& other) const override { return *this == dynamic_cast<const TSBSchemes&>(other); }
    // The first scheme whose description is desc (an automatic scheme by
    // its generated description).
    CPtr<X> FindByDesc(const CString& desc) const
    {
        return m_schemes.FindByName(desc, false, [](const X& x) { return x.GetDesc(); });
    }
    // The library's two book lines.
    void OutputLib(COutput& out, const char* noneText, const char* countHead, const char* countTail) const
    {
        OutputSBLibLines(out, m_name, m_schemes.size(), noneText, countHead, countTail);
    }

    SchemeList m_schemes;
    CString m_name;
};

// The scheme operations of a named library under the family's word:
// AddX, RemoveX, GetX, GetCurX, SetCurX, GetBeginX, GetEndX, GetXNum,
// GetDefaultX and GetXByName.
#define QD_SB_SCHEMES_OPS(T, X)                                                                                        \
    QD_ELEMENT_LIST_OPS(T, X, m_schemes)                                                                               \
    CPtr<T> GetDefault##X() const                                                                                      \
    {                                                                                                                  \
        return m_schemes.GetDefault();                                                                                 \
    }                                                                                                                  \
    CPtr<T> Get##X##ByName(const CString& desc) const                                                                  \
    {                                                                                                                  \
        return FindByDesc(desc);                                                                                       \
    }

// What the five families' sets have in common: their libraries are the
// reinforcement library tool's, are copied by Clone, keep the current
// position after the default identifier in their record and are named by
// GetName. A family's traits derive from it.
template <class Xs, class X>
struct TSBLibTraits {
    using Scheme = X;
    static constexpr int toolType = QD_TOOL_SBLIBS;
    static constexpr EElementCopy copy = EElementCopy::Clone;
    static constexpr bool posBeforeDefault = false;
    static CString NameOf(const Xs& l) { return l.GetName(); }
};

// The set of named libraries of one family. Traits, beyond TSBLibTraits:
//   static constexpr const char* fileName;        the default file
//   static constexpr bool addByNameMakesCurrent;  AddXs(name) makes it current
//   static constexpr int64_t minSchemeBytes;      least bytes of a file scheme
//   static bool ReadScheme(CDataFile&, X&);       one scheme of the file
//   static bool SkipScheme(CDataFile&);           steps over one
// Record: library count (int32), libraries with their keys, identifier
// counter (int64), default identifier (int64), current position (int32).
template <class Xs, class Traits>
class TSBSchemeSet : public TLibrarySet<Xs, Traits> {
    using Base = TLibrarySet<Xs, Traits>;
    using Scheme = typename Traits::Scheme;

public:
    // The default libraries of the default file, identifiers 1 to L;
    // library 1 default and current, the counter at L.
    TSBSchemeSet()
    {
        this->m_libs.SetDefaultId(1);
        GenDefaultLib();
        this->m_libs.SetCounter(this->m_libs.size());
    }
    TSBSchemeSet(const TSBSchemeSet&) = default;
    TSBSchemeSet& operator=(const TSBSchemeSet&) = default;
    ~TSBSchemeSet() = default;

    // Same number of libraries, equal pairwise in order by content.
    bool operator==(const TSBSchemeSet& other) const
    {
        const auto& a = this->m_libs;
        const auto& b = other.m_libs;
        if (a.size() != b.size())
            return false;
        auto j = b.begin();
        for (auto i = a.begin(); i != a.end(); ++i, ++j)
            if (!(*i)->Comp(**j))
                return false;
        return true;
    }
    bool operator!=(const TSBSchemeSet& other) const { return !(*this == other); }

    // The count is read before the libraries are destroyed, so a record
    // whose count cannot be read leaves the set as it was.
    void Load(CStream& s)
    {
        int32_t n = 0;
        s >> n;
        if (n < 0)
            CStream::ThrowReadError();
        this->m_libs.Destroy();
        this->m_libs.LoadEntriesCounted(s, n, true);
        int64_t counter = 0, defaultId = 0;
        int32_t pos = 0;
        s >> counter >> defaultId >> pos;
        // The file's libraries are added under 1 to L, raising the counter.
        this->m_libs.CheckLoadedIds(counter, 0, "各库中");
        this->m_libs.SetCounter(counter);
        this->m_libs.SetDefaultId(defaultId);
        this->m_libs.SetCurPos(pos);
        this->m_libs.CheckDefault();
    }

    // A new empty library named name under the next identifier.
    CPtr<Xs> AddLibByName(const CString& name)
    {
        Xs lib;
        lib.SetName(name);
        CPtr<Xs> added = this->m_libs.Add(lib);
        if (Traits::addByNameMakesCurrent)
            this->m_libs.SetCur(added->GetID());
        return added;
    }
    // The first library named name exactly.
    CPtr<Xs> GetLibByNameFirst(const CString& name) const
    {
        return this->m_libs.FindByName(name, false, Traits::NameOf);
    }

    // Builds or restores every default library from the default file:
    // library i of the file goes to the library with identifier i (appended
    // when missing), its name and schemes 1 to S overwrite those with the
    // same identifiers, schemes the user added stay. Library 1 becomes
    // default and current. A fault in the file is reported; what was read
    // before it is kept.
    void GenDefaultLib()
    {
        CDataFile file = OpenSBDataFile(Traits::fileName);
        int32_t count = 0;
        if (file.ReadCount(count, 8, "钢筋库个数")) {
            for (int32_t i = 1; i <= count; ++i)
                if (!ReadLib(file, i))
                    break;
        }
        this->m_libs.SetDefaultId(1);
        this->m_libs.SetCur(1);
        Report(file);
    }

    // Restores the default library k from the default file and makes it
    // current; nothing changes when the file holds fewer than k libraries.
    void GenDefaultOne(int k)
    {
        CDataFile file = OpenSBDataFile(Traits::fileName);
        int32_t count = 0;
        if (!file.ReadCount(count, 8, "钢筋库个数") || count < k) {
            Report(file);
            return;
        }
        for (int32_t i = 1; i <= count && i <= k; ++i) {
            if (i == k) {
                ReadLib(file, i);
                break;
            }
            CString name;
            int32_t n = 0;
            if (!file.ReadName(name, "钢筋库名称") || !file.ReadCount(n, Traits::minSchemeBytes, "配筋方案个数"))
                break;
            bool ok = true;
            for (int32_t j = 0; j < n && ok; ++j)
                ok = Traits::SkipScheme(file);
            if (!ok)
                break;
        }
        this->m_libs.SetCur(k);
        Report(file);
    }

protected:
    // Library i of the file: its name, its scheme count and its schemes.
    bool ReadLib(CDataFile& file, int32_t i)
    {
        CString name;
        int32_t n = 0;
        if (!file.ReadName(name, "钢筋库名称") || !file.ReadCount(n, Traits::minSchemeBytes, "配筋方案个数"))
            return false;
        CPtr<Xs> lib = this->m_libs.Get(i);
        if (!lib.get()) {
            Xs fresh;
            fresh.SetID(i);
            lib = this->m_libs.Add(fresh);
        }
        lib->SetName(name);
        auto& schemes = lib->GetSchemeList();
        const int64_t oldCounter = schemes.GetCounter();
        int32_t read = 0;
        for (; read < n; ++read) {
            Scheme working;
            if (!Traits::ReadScheme(file, working))
                break;
            working.SetID(read + 1);
            schemes.Add(working);
        }
        schemes.SetDefaultId(1);
        schemes.SetCur(1);
        // A library of the file's schemes alone counts from its last one;
        // one that also holds the user's schemes keeps a counter above
        // every identifier it ever handed out.
        schemes.SetCounter(schemes.size() == static_cast<unsigned>(read) ? read : std::max<int64_t>(oldCounter, read));
        return read == n;
    }

    static void Report(const CDataFile& file) { ReportSBDataFault(file); }

private:
    // A set has no look-up by name leaving an identifier out, and no
    // duplicate test.
    using Base::GetLibByName;
    using Base::IsAlreadyExist;
};

// The set operations under the family's library word: AddXs (a name or a
// library), RemoveXs, GetXs, GetCurXs, SetCurXs, GetBeginXs, GetEndXs,
// GetXsNum, GetDefaultXs, GetXsByName, GenDefaultXsLib and GenDefaultXs.
#define QD_SB_SET_OPS(T, Xs)                                                                                           \
    QD_ELEMENT_LIST_OPS(T, Xs, m_libs)                                                                                 \
    CPtr<T> Add##Xs(const CString& name)                                                                               \
    {                                                                                                                  \
        return AddLibByName(name);                                                                                     \
    }                                                                                                                  \
    CPtr<T> Add##Xs(const char* name)                                                                                  \
    {                                                                                                                  \
        return AddLibByName(CString(name));                                                                            \
    }                                                                                                                  \
    CPtr<T> GetDefault##Xs() const                                                                                     \
    {                                                                                                                  \
        return m_libs.GetDefault();                                                                                    \
    }                                                                                                                  \
    CPtr<T> Get##Xs##ByName(const CString& name) const                                                                 \
    {                                                                                                                  \
        return GetLibByNameFirst(name);                                                                                \
    }                                                                                                                  \
    void GenDefault##Xs##Lib()                                                                                         \
    {                                                                                                                  \
        GenDefaultLib();                                                                                               \
    }                                                                                                                  \
    void GenDefault##Xs(int id)                                                                                        \
    {                                                                                                                  \
        GenDefaultOne(id);                                                                                             \
    }

// Reads a float32 diameter, a grade and a surface code into a bar: the
// surface through SetSurface after the diameter (the 8.2 mm rule).
bool ReadSBFromFile(CDataFile& file, CSB& bar, const char* what);

// A family's scheme list, its library and its set of libraries compiled once,
// in the family's source (see QD_ELEMENT_LIST_TEMPLATES): the header ends
// with QD_SB_TEMPLATES(extern, CSBBan, CSBBans, SBBansLibTraits), the source
// with QD_SB_TEMPLATES(, CSBBan, CSBBans, SBBansLibTraits).
#define QD_SB_TEMPLATES(how, X, Xs, Traits)                                                                            \
    QD_ELEMENT_LIST_TEMPLATES(how, X, EElementCopy::CopyCtor);                                                         \
    QD_ELEMENT_LIST_TEMPLATES(how, Xs, Traits::copy);                                                                  \
    how template class TSBSchemes<X, Xs>;                                                                              \
    how template class TLibrarySet<Xs, Traits>;                                                                        \
    how template class TSBSchemeSet<Xs, Traits>
