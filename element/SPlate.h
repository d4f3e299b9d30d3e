#pragma once
// Profiled deck plates: cold-formed steel sheets with trapezoidal ribs on
// which the slab of a composite beam is cast, and the project's library of
// them, the data of the deck plate library tool, filled from the deck plate
// database in the element data folder.
//
// Section properties are per metre of width in centimetre units: I and Ie in
// cm⁴/m, W and We in cm³/m, as the database holds them, the calculation book
// labels them and CalMechanic computes them.

#include "ElementLib.h"
#include "LibData.h"
#include "Real.h"

class COutput;

class CSPlate : public CObj {
public:
    // YX-75-200-600-0.6 of the national standard.
    CSPlate();
    CSPlate(const CSPlate& other);
    CSPlate& operator=(const CSPlate& other);
    ~CSPlate() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    CString GetDesc() const override;
    void Save(CStream& s) override;
    void Load(CStream& s) override;
    // The values against their physical range: what a load refuses and the
    // library editor refuses at its field.
    CValueRange Range() const;

    bool operator==(const CSPlate& other) const;
    bool operator!=(const CSPlate& other) const { return !(*this == other); }

    CString GetSPlateDesc() const { return m_desc; }
    void SetSPlateDesc(CString desc) { m_desc = desc; }
    CString GetStandard() const { return m_standard; }
    void SetStandard(CString standard) { m_standard = standard; }
    // Developed (unfolded) width, mm.
    CReal GetB() const { return m_B; }
    void SetB(const CReal& v) { m_B = v; }
    // Effective width, mm.
    CReal GetBe() const { return m_Be; }
    void SetBe(const CReal& v) { m_Be = v; }
    // Top and bottom flange widths of a rib, mm.
    CReal Getb1() const { return m_b1; }
    void Setb1(const CReal& v) { m_b1 = v; }
    CReal Getb2() const { return m_b2; }
    void Setb2(const CReal& v) { m_b2 = v; }
    // Rib pitch, rib height and thickness, mm.
    CReal GetS() const { return m_S; }
    void SetS(const CReal& v) { m_S = v; }
    CReal GetH() const { return m_H; }
    void SetH(const CReal& v) { m_H = v; }
    CReal GetT() const { return m_t; }
    void SetT(const CReal& v) { m_t = v; }
    CReal GetI() const { return m_I; }
    void SetI(const CReal& v) { m_I = v; }
    CReal GetIe() const { return m_Ie; }
    void SetIe(const CReal& v) { m_Ie = v; }
    CReal GetW() const { return m_W; }
    void SetW(const CReal& v) { m_W = v; }
    CReal GetWe() const { return m_We; }
    void SetWe(const CReal& v) { m_We = v; }
    // Self-weight per square metre, kg/m².
    CReal GetSquareW() const { return m_squareW; }
    void SetSquareW(const CReal& v) { m_squareW = v; }
    // Design tensile strength of the steel, N/mm².
    CReal GetFy() const { return m_Fy; }
    void SetFy(const CReal& v) { m_Fy = v; }
    CReal GetE() const { return 206000.0; }
    CReal GetDensity() const { return 7850.0; }

    bool CheckData(CString& message) const;
    // Self-weight of the sheet with and without its coating, kg/m².
    CReal CalSquareW() const;
    CReal CalSquareNetW() const;
    // Recomputes I, Ie, W and We from the geometry (cm⁴/m, cm³/m).
    void CalMechanic();

    void Output(COutput& out);

    static CObj* CSPlateCreate();

protected:
    bool CompSameType(const CObj& other) const override;

private:
    CString m_desc;
    CString m_standard;
    CReal m_B;
    CReal m_Be;
    CReal m_b1;
    CReal m_b2;
    CReal m_S;
    CReal m_H;
    CReal m_t;
    CReal m_I;
    CReal m_Ie;
    CReal m_W;
    CReal m_We;
    CReal m_squareW;
    CReal m_Fy;
};

// The project's deck plates: a list with the operations of a library set
// that holds plates directly.
class CSPlates {
public:
    using PlateList = TElementList<CSPlate, EElementCopy::CopyCtor>;

    // The plates of the deck plate database; default and current plate 15.
    CSPlates();
    CSPlates(const CSPlates& other);
    CSPlates& operator=(const CSPlates& other);
    ~CSPlates();

    // The very same shared plates in the same order.
    bool operator==(const CSPlates& other) const { return m_plates.SameEntries(other.m_plates); }
    bool operator!=(const CSPlates& other) const { return !(*this == other); }

    QD_ELEMENT_LIST_OPS(CSPlate, SPlate, m_plates)
    QD_ELEMENT_DEFAULT_OPS(CSPlate, SPlate, m_plates)
    bool IsAlreadyExist(const CPtr<CSPlate>& p) const { return m_plates.IsAlreadyExist(p, true); }
    int64_t GetIDCounter() const { return m_plates.GetCounter(); }

    // Adds a plate per row of the database under the row's identifier
    // (overwriting plates that bear it). A database that cannot be opened
    // or read is reported; the rows read before the fault stay.
    void GenDefaultSPlates();

    void Save(CStream& s);
    void Load(CStream& s);

    PlateList& GetPlateList() { return m_plates; }
    const PlateList& GetPlateList() const { return m_plates; }

private:
    PlateList m_plates;
};

QD_ELEMENT_LIST_TEMPLATES(extern, CSPlate, EElementCopy::CopyCtor);
