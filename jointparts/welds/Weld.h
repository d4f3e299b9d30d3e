// The weld group base: straight weld lines in the plane of one connection,
// one weld size for the whole group, and the two plates the weld joins (not
// owned). Every section property is summed from the effective lengths the
// weld kind gives per line (along x and along y) and the effective throat
// he. While a calculation-book writer is lent to the weld, each property
// also writes the numeric terms it sums onto the open line, from the same
// loop that sums them.
#pragma once

#include <vector>

#include "LEle.h"
#include "Line.h"

class ILinkBan;

class CWeld : public CLEle {
public:
    CWeld() = default;
    // Starts without plates and takes the other's data.
    CWeld(const CWeld& other);
    // The element part, h, he, the lines and the flags; the plates stay.
    CWeld& operator=(const CWeld& other);
    ~CWeld() override;

    // The element parts, the lines point by point, the flags, h and he
    // (tolerant); the plates are not compared.
    bool operator==(const CWeld& other) const;
    bool operator!=(const CWeld& other) const { return !(*this == other); }

    // The weld size; the kinds also set he.
    virtual void SetH(const CReal& h) { m_H = h; }
    // Effective length of line i along x and along y.
    virtual CReal GetELenX(int /*i*/) const { return 0.0; }
    virtual CReal GetELenY(int /*i*/) const { return 0.0; }

    void AddLine(const CLine& l) { m_Lines.push_back(l); }
    void ClearLine() { std::vector<CLine>().swap(m_Lines); }
    void ResizeLine(int n) { m_Lines.resize(n > 0 ? static_cast<size_t>(n) : 0); }
    CLine& GetLine(int i) { return m_Lines[static_cast<size_t>(i)]; }
    const CLine& GetLine(int i) const { return m_Lines[static_cast<size_t>(i)]; }
    int GetLineNum() const { return static_cast<int>(m_Lines.size()); }
    // Geometric length of line i counted from 1.
    CReal Len(int i) const { return GetLine(i - 1).GetLength(); }

    void AddValid(int32_t v) { m_Valid.push_back(v); }
    void ClearValid() { std::vector<int32_t>().swap(m_Valid); }
    void ResizeValid(int n) { m_Valid.resize(n > 0 ? static_cast<size_t>(n) : 0); }
    int32_t GetValid(int i) const { return m_Valid[static_cast<size_t>(i)]; }
    int GetValidNum() const { return static_cast<int>(m_Valid.size()); }

    void SetLinkBan1(ILinkBan* plate) { m_pLinkBan1 = plate; }
    ILinkBan* GetLinkBan1() const { return m_pLinkBan1; }
    void SetLinkBan2(ILinkBan* plate) { m_pLinkBan2 = plate; }
    ILinkBan* GetLinkBan2() const { return m_pLinkBan2; }

    CReal GetH() const { return m_H; }
    CReal GetHe() const { return m_He; }

    // Sum of the geometric lengths.
    CReal GetLength() const;
    // Sums of the effective lengths and of he times them.
    CReal GetLx() const;
    CReal GetLy() const;
    CReal GetAx() const;
    CReal GetAy() const;
    CReal GetA() const;
    // Each coordinate weighted by the effective lengths along its own axis;
    // 0 where they sum to 0. Writes nothing.
    CPt2D GetCenter() const;
    // First moments of the x-measured and y-measured areas about the centre.
    CReal GetSx() const;
    CReal GetSy() const;
    // Moments of inertia about the axes through the centre.
    CReal GetIx() const;
    CReal GetIy() const;
    // Section moduli: the inertia over the largest distance of the weld's
    // extreme fibre from the centre: a line's end points, and for a line
    // with an extent along the axis (a flange weld about x) the outer face
    // of its throat, he/2 beyond the line; 0 (and nothing written) when that
    // distance is 0. With the effective fibre the ends are those of a line's
    // effective length instead (GB 50017-2003 7.1.3 takes lw): a group set
    // up by a check that works on the clause's own lengths. Not stored.
    CReal GetWx() const;
    CReal GetWy() const;
    void SetEffectiveFibre(bool on) { m_bEffectiveFibre = on; }
    bool GetEffectiveFibre() const { return m_bEffectiveFibre; }

    // The element's common record, the lines, the flags, h and he.
    void SaveCommon(CStream& ar);
    void LoadCommon(CStream& ar);

protected:
    void SetHe(const CReal& he) { m_He = he; }

    // The force lines that open a check: each non-zero force, in kN or kN·m.
    void WriteForces(const CReal& N, const CReal& Vx, const CReal& Vy, const CReal& Mx, const CReal& My) const;
    // A check that cannot be made (a force on an effective section of zero,
    // no design strength): the line that says it fails.
    void WriteCannotCheck(const char* why) const;
    void WriteNoSection() const { WriteCannotCheck("有效截面为零"); }
    // The book's words for the stresses of the two weld kinds.
    enum STRESS_TEXT { TEXT_BUTT, TEXT_FILLET };
    // The axial stress N/A and the bending stress |M|/W about x or y of a
    // check: 0 (and the zero line) without the force; else the section value
    // with its terms and the stress. A force on a zero section sets lost.
    CReal AxialStress(const CReal& N, STRESS_TEXT text, bool& lost) const;
    CReal BendingStress(bool aboutX, const CReal& M, STRESS_TEXT text, bool& lost) const;
    // A shear taken directly over the whole weld, V/A, where the weld offers
    // no section of its own along it: the stress and its line (τ with the
    // stress's subscript, V with the force's). A weld without area sets
    // lost.
    CReal DirectShear(const CReal& V, const char* tau, const char* force, bool& lost) const;
    // The material type code and thickness of the first plate; false
    // without a first plate or without its steel.
    bool FirstPlateSteel(int& code, CReal& t) const;

    // How a sum of effective lengths is summed and written: the lengths
    // along x, along y (x first), he times them or the lengths alone, "/100"
    // after each term; areas write each term at precision 3 and break after
    // every sixth term and, from five terms, after the last.
    struct SumRule {
        SumRule(bool alongX, bool alongY, bool areas = true, bool inCm2 = false)
            : x(alongX), y(alongY), area(areas), cm2(inCm2), precision3(areas), every(areas ? 6 : 0),
              atEnd(areas ? 5 : 0)
        {
        }
        bool x, y;
        bool area;
        bool skipZeroHe = true; // no term where he is 0
        bool cm2;
        bool precision3;
        int every; // a line break after every n-th term (0 none)
        int atEnd; // a break after the loop from n terms (0 none)
    };
    CReal SumLengths(const SumRule& rule, COutput* out) const;

private:
    CReal SumInertia(bool aboutX, COutput* out) const;
    CReal Modulus(bool aboutX) const;

    std::vector<CLine> m_Lines;
    std::vector<int32_t> m_Valid;
    bool m_bEffectiveFibre = false;
    ILinkBan* m_pLinkBan1 = nullptr;
    ILinkBan* m_pLinkBan2 = nullptr;
    CReal m_H;
    CReal m_He;
};

// The terms of a sum written onto the open book line: "+" between them, a
// line break (endl, tab, tab) after every `every`-th term unless the term
// belongs to the last line, and, at Finish, one more when at least `atEnd`
// were written (0: never). Nothing without a writer.
class CWeldTerms {
public:
    CWeldTerms(COutput* out, int every, int atEnd) : m_pOut(out), m_nEvery(every), m_nAtEnd(atEnd) {}
    CWeldTerms(const CWeldTerms&) = delete;
    CWeldTerms& operator=(const CWeldTerms&) = delete;

    // Opens a term ("+" before all but the first) and returns the writer;
    // null without one.
    COutput* Open(bool precision3);
    // Closes the term: the break rule of `every`.
    void Close(bool lastLine);
    void Finish();

private:
    COutput* m_pOut;
    int m_nEvery;
    int m_nAtEnd;
    int m_nCount = 0;
};

// The element's writer detached for the length of a scope: values computed
// inside write nothing.
class CWeldQuiet {
public:
    explicit CWeldQuiet(CLEle& e) : m_Ele(e), m_pOut(e.GetOutput()) { e.SetOutput(nullptr); }
    ~CWeldQuiet() { m_Ele.SetOutput(m_pOut); }
    CWeldQuiet(const CWeldQuiet&) = delete;
    CWeldQuiet& operator=(const CWeldQuiet&) = delete;

private:
    CLEle& m_Ele;
    COutput* m_pOut;
};

// The line break of the weld formulas: endl, tab, tab.
void WeldBreak(COutput& out);
