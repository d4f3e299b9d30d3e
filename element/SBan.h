#pragma once
// Part plates: flat steel plates of one thickness in one material of the
// project's material table, their named libraries and the set of libraries
// that is the data of the part plate library tool.

#include "ElementLib.h"
#include "LibData.h"
#include "Mat.h"

#include <map>
#include <vector>

class CSBan : public CObj {
    // The library's pick reads the material it holds without a shared copy.
    friend class CSBans;

public:
    // 8 mm, no material yet.
    CSBan();
    // Copies share the source's material (the default steel when it had
    // none).
    CSBan(const CSBan& other);
    CSBan& operator=(const CSBan& other);
    ~CSBan() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    // Identifier, the material's identifier, the thickness.
    void Save(CStream& s) override;
    // The material is looked up again in the project's material table.
    void Load(CStream& s) override;
    // The values against their physical range: what a load refuses and the
    // library editor refuses at its field.
    CValueRange Range() const;

    // The material; a plate without one takes the table's default steel and
    // keeps it.
    virtual CPtr<CMat> GetMat() const;
    // The material's name; empty when the plate holds no material.
    virtual CString GetMatDesc() const;

    // Same material object and same thickness.
    bool operator==(const CSBan& other) const;
    bool operator!=(const CSBan& other) const { return !(*this == other); }

    CReal GetT() const { return m_t; }
    void SetT(const CReal& t) { m_t = t; }
    void SetMat(const CPtr<CMat>& mat) { m_mat = mat; }
    bool IsMatValid() const { return m_mat.get() != nullptr; }

    // "SB<t>_<material>", e.g. SB8_Q235.
    CString GetDefaultName() const;

    // Design strengths of a steel plate under GB 50017 at its thickness,
    // N/mm²; 0 for any other material.
    CReal GetF() const;
    CReal GetFv() const;
    CReal GetFu() const;
    CReal GetFce() const;

    bool CheckData(CString& message) const;

    void Output(COutput& out);

    static CObj* CSBanCreate();

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CPtr<CMatSteel> Steel() const;

    CReal m_t;
    mutable CPtr<CMat> m_mat;
};

class CSBans : public CObj {
public:
    using PlateList = TElementList<CSBan, EElementCopy::CopyCtor>;

    // Empty, named "缺省零件钢板库", no current or default plate.
    CSBans();
    CSBans(const CSBans& other);
    CSBans& operator=(const CSBans& other);
    ~CSBans() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& s) override;
    void Load(CStream& s) override;

    bool operator==(const CSBans& other) const;
    bool operator!=(const CSBans& other) const { return !(*this == other); }

    QD_ELEMENT_LIST_OPS(CSBan, SBan, m_plates)
    QD_ELEMENT_DEFAULT_OPS(CSBan, SBan, m_plates)
    bool IsAlreadyExist(const CPtr<CSBan>& p) const { return m_plates.IsAlreadyExist(p, true); }
    int64_t GetIDCounter() const { return m_plates.GetCounter(); }

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }

    // Adds 19 plates 6 to 40 mm for each steel of the material table whose
    // grade code equals gradeCode (0: every steel), under the identifiers
    // 1, 2, 3 ...; plate 2 becomes default and current. setCounter sets the
    // counter to the plate count.
    void GenDefaultSBans(bool setCounter, int gradeCode);

    // The thinnest plate at least t thick in the requested steel (Q420 and
    // the bar grades ask for Q390), else in the next higher grade; never one
    // of a lower grade. With nothing that fits, the thickest plate of the
    // lowest grade at or above the one asked (lastOfGradeIfNone), or an
    // empty pointer: the caller says what it could not find.
    CPtr<CSBan> SelSBan(const CReal& t, const CPtr<CMatSteel>& steel, bool lastOfGradeIfNone) const;

    void Output(COutput& out);

    static CObj* CSBansCreate();

protected:
    bool CompSameType(const CObj& other) const override;

private:
    // What a pick reads of one plate, in library order: identifier,
    // thickness and the material's grade (kNoMat: no material).
    struct SPickPlate {
        int64_t id;
        double t;
        int grade;
        bool operator==(const SPickPlate& o) const { return id == o.id && t == o.t && grade == o.grade; }
    };
    struct SPickKey {
        double t;
        int grade;
        bool lastOfGradeIfNone;
        bool operator<(const SPickKey& o) const;
    };
    struct SPicked {
        bool found;
        int64_t id;
    };
    static constexpr int kNoMat = -1000000;

    // Compares the plates and the comparison tolerance with the ones the
    // kept picks were made from and forgets those picks on any difference
    // (plates edited in place, added, removed, a library loaded, a material
    // gone or regraded).
    void RefreshPickState() const;
    SPicked PickFromState(const CReal& t, int g, bool lastOfGradeIfNone) const;

    CString m_name;
    PlateList m_plates;
    // Design loops ask the same thicknesses many times over: the picks made
    // for the present plates, never copied with the library.
    mutable std::vector<SPickPlate> m_pickState;
    mutable double m_pickPrecision = -1.0;
    mutable std::map<SPickKey, SPicked> m_picks;
};

struct SBansLibTraits {
    static constexpr int toolType = QD_TOOL_SBANS;
    static constexpr EElementCopy copy = EElementCopy::CopyCtor;
    static constexpr bool posBeforeDefault = true;
    static CString NameOf(const CSBans& l) { return l.GetName(); }
};

class CSBansLib : public TLibrarySet<CSBans, SBansLibTraits> {
public:
    // The three default libraries; library 1 default and current.
    CSBansLib();
    CSBansLib(const CSBansLib&) = default;
    CSBansLib& operator=(const CSBansLib&) = default;
    ~CSBansLib();

    QD_ELEMENT_LIST_OPS(CSBans, SBans, m_libs)
    CPtr<CSBans> GetDefaultSBans() const { return m_libs.GetDefault(); }

    void GenDefaultSBansLib();
};

QD_ELEMENT_LIST_TEMPLATES(extern, CSBan, EElementCopy::CopyCtor);
QD_ELEMENT_LIST_TEMPLATES(extern, CSBans, EElementCopy::CopyCtor);
