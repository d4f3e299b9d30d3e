// What the purlin family's designs share beyond the member design base: how
// a check becomes a result row, what a code check that could not run leaves,
// the deflection coefficient of equal continuous spans, the recurring forms
// of their books, how their owned sections are copied and read back, and
// how their stored values compare.
#pragma once

#include "MemDesign.h"
#include "Real.h"
#include "StoredDesign.h"
#include "String.h"

class CCode;
class COutput;
class CSecBase;
class CStream;

// Appends the row item / load case / value / limit, passing when the value
// does not exceed the limit by more than the CReal precision, and, when write
// is set and the design has a writer, writes its verdict line ("≤").
void AddCheckRow(CMemDesign& design, const CString& item, const CString& loadCase, const CReal& value,
                 const CReal& limit, bool write = true);

// A row that fails whatever its value: a check that could not be carried
// out. No line is written.
void AddFailedRow(CMemDesign& design, const CString& item, const CString& loadCase, const CReal& value,
                  const CReal& limit);

// The row of a strength or stability check that returned false. GB 50017
// refuses a stability check only where none is required (bending alone, a
// beam exempt by l1/b1): that row passes with the value the code left (0).
// Any other refusal (no effective section, no steel) fails. No line is
// written either way: the code wrote its own text.
void AddUncheckedRow(CMemDesign& design, CCode& code, CSecBase* sec, const CString& item, const CString& loadCase,
                     const CReal& limit);

// The greatest end-span deflection of a beam continuous over equal spans
// under a uniform load, as v = num / den × q·l⁴ / (E·I): 5/384 for one span,
// 1/185 for two, 1/145.3 for three, 1/154.8 for four, 1/152.2 for five or
// more. False (and 0/1) for fewer than one span.
struct CDeflCoef {
    double num = 0.0;
    double den = 1.0;
    double Value() const { return num / den; }
};
bool ContBeamDeflCoef(int spans, CDeflCoef& coef);

// The greatest sagging moment of equal continuous spans all under one
// uniform load, times q·l²: 0.125 for one span, 0.070 for two, 0.080 for
// three, 0.077 for four, 0.078 for five or more (the end span's); 0 for no
// span. Uplift on such a purlin compresses its free flange there.
double ContBeamSpanMomentCoef(int spans);

// The greatest lateral bending moment of a free flange on an elastic
// foundation, pinned at both ends and at every inner support of `bays`
// equal bays and under one uniform load, times q·l² of one bay; R =
// K·l⁴/(π⁴·E·I) the foundation's stiffness against the bay's. 0 for no bay.
double SpringBeamPeakMomentCoef(int bays, double R);

// Equality in the unit the engineer edits: area loads and pressures in
// kN/m² (N/mm² × 1000), angles in degrees. In their stored units every
// usual area load or slope change lies within the CReal precision.
bool SameAreaLoad(const CReal& a, const CReal& b);
bool SameAngle(const CReal& a, const CReal& b);

// title(level), the heading, title(0); the caller writes what surrounds it.
void WriteHeading(COutput& out, int level, const CString& text);
// A section of a check book: [end], the level-2 heading, [end], then [tab]
// unless tabAfter is cleared. Nothing without a writer.
void WriteSection(COutput* out, const CString& text, bool tabAfter = true);

// A new copy of the section (null for none), owned by the caller.
CSecBase* CloneSection(const CSecBase* sec);
// Reads a section stored with its key; the caller owns it. A key of
// anything but a section throws the read error.
CSecBase* LoadSection(CStream& ar);

// The section a purlin or a wind column owns, as a part of its record (see
// StoredMembers.h): stored with its key, read whole before the old one
// goes, cloned by a copy and compared by content.
template <class D>
struct OwnedSection : stored::PartDefaults {
    CSecBase* D::*sec;
    void Save(D& d, CStream& ar) const { (d.*sec)->SaveContent(ar); }
    void Load(D& d, CStream& ar) const
    {
        CSecBase* read = LoadSection(ar);
        delete (d.*sec);
        d.*sec = read;
    }
    void Copy(D& d, const D& o) const
    {
        CSecBase* copy = CloneSection(o.*sec);
        delete (d.*sec);
        d.*sec = copy;
    }
    bool Equal(const D& d, const D& o) const { return d.*sec && o.*sec ? (d.*sec)->Comp(*(o.*sec)) : d.*sec == o.*sec; }
};

// The wind block of a book head (pressures shown in kN/m²): basic pressure,
// the factors and their product w_k; a w_k the factors do not give was
// entered by hand and is shown alone, said to be entered. Nothing without
// wind (|w_k| below the CReal precision).
void WriteWindLines(COutput& out, const CReal& w0, const CReal& muS, const CReal& muZ, const CReal& betaZ,
                    const CReal& adjust, const CReal& wk);

// A dead line load from area loads on the strip s plus a line load, after
// "q" sub(...): "=(P+O)×s+S=q kN/m" with the terms that are not zero (area
// loads in kN/m², s in m, S and q in kN/m), then [end][tab]; nothing when
// every term is zero.
void WriteStripLoad(COutput& out, const CReal& P, const CReal& O, const CReal& s, const CReal& S, const CReal& q);
