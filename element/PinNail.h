#pragma once
// Headed shear studs: the stud, the named stud library with the stud
// material and its production standard, and the set of stud libraries that
// is the data of the stud library tool. The two default libraries come from
// the default stud file PinNailLib.dat in the element data folder.

#include "ElementLib.h"
#include "LibData.h"
#include "Real.h"

class COutput;

class CPinNail : public CObj {
public:
    // H 100, d 19, S 100.
    CPinNail();
    CPinNail(const CPinNail& other);
    CPinNail& operator=(const CPinNail& other);
    ~CPinNail() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    // Identifier, H, d, S.
    void Save(CStream& s) override;
    void Load(CStream& s) override;
    // The values against their physical range: what a load refuses and the
    // library editor refuses at its field.
    CValueRange Range() const;

    bool operator==(const CPinNail& other) const;
    bool operator!=(const CPinNail& other) const { return !(*this == other); }

    CReal GetH() const { return m_H; }
    void SetH(const CReal& h) { m_H = h; }
    int GetD() const { return m_d; }
    void SetD(int d) { m_d = d; }
    CReal GetS() const { return m_S; }
    void SetS(const CReal& s) { m_S = s; }

    // "M<d>*<H>@<S>", e.g. M19*100@100.
    CString GetName() const;
    // Shank area, mm².
    CReal GetA() const;
    // Head height and head diameter, mm.
    CReal GetK() const;
    CReal GetDk() const;
    // The height proposed for a diameter, mm.
    static CReal GetDefaultH(const CReal& d);

    bool CheckData(CString& message) const;
    void Output(COutput& out);

    static CObj* CPinNailCreate();

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CReal m_H;
    int32_t m_d;
    CReal m_S;
};

class CPinNails : public CObj {
public:
    using NailList = TElementList<CPinNail, EElementCopy::CopyCtor>;

    // kind 0 or less: an empty library "栓钉库1"; kind 1: the composite beam
    // studs "组合梁栓钉库"; 2 and more: "型钢砼栓钉库" (the encased-section
    // studs for kind 2). The first stud is current.
    explicit CPinNails(int kind = 0);
    CPinNails(const CPinNails& other);
    CPinNails& operator=(const CPinNails& other);
    ~CPinNails() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& s) override;
    void Load(CStream& s) override;
    // The values against their physical range: what a load refuses and the
    // library editor refuses at its field.
    CValueRange Range() const;

    // Same name, standard, f and γ, and the very same shared studs in order.
    bool operator==(const CPinNails& other) const;
    bool operator!=(const CPinNails& other) const { return !(*this == other); }

    QD_ELEMENT_LIST_OPS(CPinNail, PinNail, m_nails)
    QD_ELEMENT_DEFAULT_OPS(CPinNail, PinNail, m_nails)
    bool IsAlreadyExist(const CPtr<CPinNail>& p) const { return m_nails.IsAlreadyExist(p, true); }
    int64_t GetIDCounter() const { return m_nails.GetCounter(); }

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CReal GetF() const { return m_f; }
    void SetF(const CReal& f) { m_f = f; }
    CReal GetGama() const { return m_gama; }
    void SetGama(const CReal& g) { m_gama = g; }
    int GetStandard() const { return m_standard; }
    void SetStandard(int s) { m_standard = s; }
    CString GetStrStandard() const { return m_strStandard; }
    void SetStrStandard(const CString& s) { m_strStandard = s; }
    // "GB/T 10433" for the standard 0, "其它标准" otherwise.
    CString GetDefStandard() const;

    // Adds the default studs of the kind from PinNailLib.dat under the
    // identifiers 1, 2, 3 ... (overwriting studs that bear them); stud 1
    // becomes default and current. A missing or damaged file is reported
    // and the studs read before the fault stay.
    void GenDefaultPinNails(int kind);

    void Output(COutput& out);

    static CObj* CPinNailsCreate();

protected:
    bool CompSameType(const CObj& other) const override;

private:
    void CopySettings(const CPinNails& other);

    CString m_name;
    NailList m_nails;
    CReal m_f;
    CReal m_gama;
    int32_t m_standard = 0;
    CString m_strStandard;
};

struct PinNailLibTraits {
    static constexpr int toolType = QD_TOOL_PINNAILS;
    static constexpr EElementCopy copy = EElementCopy::CopyCtor;
    static constexpr bool posBeforeDefault = false;
    static CString NameOf(const CPinNails& l) { return l.GetName(); }
};

class CPinNailLib : public TLibrarySet<CPinNails, PinNailLibTraits> {
public:
    // The two default libraries; library 1 default and current.
    CPinNailLib();
    CPinNailLib(const CPinNailLib&) = default;
    CPinNailLib& operator=(const CPinNailLib&) = default;
    ~CPinNailLib();

    QD_ELEMENT_LIST_OPS(CPinNails, PinNails, m_libs)
    CPtr<CPinNails> GetDefaultPinNails() const { return m_libs.GetDefault(); }

    void GenDefaultPinNailLib();
};

// The default stud file in the element data folder.
CString GetPinNailLibPath();

QD_ELEMENT_LIST_TEMPLATES(extern, CPinNail, EElementCopy::CopyCtor);
QD_ELEMENT_LIST_TEMPLATES(extern, CPinNails, EElementCopy::CopyCtor);
