// The crane beam's checks over what the engineer gives and what the design
// lays out, with the design forces, the section properties, the wheel rows
// and the load guidance results they need: each check appends its result
// rows and, with the book's writer set, writes its calculation. The
// sources: the result rows (CraneBeamCheck.cpp), section strength,
// stability, deflections and torque (CraneBeamCheckSection.cpp), fatigue
// (CraneBeamCheckFatigue.cpp), flange welds (CraneBeamCheckWeld.cpp), the
// web panels (CraneBeamCheckPanel.cpp), the stiffeners' detailing and the
// support stiffeners (CraneBeamCheckRib.cpp).
#pragma once

#include <functional>
#include <vector>

#include "CraneBeamTypes.h"
#include "Real.h"
#include "ResultInfo.h"
#include "String.h"

class CCode;
class CCraneBeamDetailing;
class CCraneBeamForces;
class CCraneBeamInput;
class CCraneBeamLoads;
class CCraneBeamSection;
struct CCraneBeamResults;
class COutput;

class CCraneBeamChecks : public CraneBeamKinds {
public:
    // Over the design's parts, its gravity factor, its code holder, its
    // book's writer (null: no text), the result rows the checks fill and the
    // plate the stiffener design did not find in the library (empty: none);
    // the pointers are read when a check runs. The pictures of the panel
    // texts are the design's: picture renders one of a kind (caption, kind,
    // panel index, panel view) into the book.
    using PictureFn = void(COutput& out, const CString& caption, CAL_TYPE kind, int index, const PanelView* view);
    CCraneBeamChecks(const CCraneBeamInput& input, const CCraneBeamDetailing& detail, const CCraneBeamResults& result,
                     const CCraneBeamLoads& loads, const CCraneBeamForces& forces, const CCraneBeamSection& section,
                     const CReal& gFactor, CCode* const& code, COutput* const& out, CResultInfos& rows,
                     const CString& plateMissing, std::function<PictureFn> picture)
        : m_Input(input), m_Detail(detail), m_Result(result), m_Loads(loads), m_Forces(forces), m_Section(section),
          m_GFactor(gFactor), m_pCode(code), m_pOutput(out), m_results(rows), m_PlateMissing(plateMissing),
          m_InsertPicture(std::move(picture))
    {
    }
    CCraneBeamChecks(const CCraneBeamChecks&) = delete;
    CCraneBeamChecks& operator=(const CCraneBeamChecks&) = delete;

    // ------------------------------------------------------------ checks
    // Each returns its ratio, appends its rows and, with the book's writer
    // set, writes its text.
    CReal CheckWFStable();
    CReal CheckTFStress();
    CReal CheckBFStress();
    CReal CheckEqualStress();
    CReal CheckV();
    CReal CheckPartPress();
    CReal CheckWholeStab();
    CReal CheckVDef();
    CReal CheckHDef();
    CReal CheckBeamAdd();
    CReal CheckRibAdd();
    // The flange-to-web welds; true when every row holds.
    bool CheckBeamFillet();
    // The bottom flange's and its weld's fatigue, the ratio of the metal's
    // range; the stiffeners' lower ends, true when the row holds.
    CReal CheckBeamFatigue();
    bool CheckRibFatigue();
    // The support stiffeners' strength, stability and welds, and their
    // detailing rows; true when every row holds.
    bool CheckSupportRib();
    bool CheckSupportCons();
    // The stiffeners' detailing rows and the plates the library could not
    // give; always true.
    bool CheckRibCons();

    // ----------------------------------------------------- web panels
    // One web panel of height H and length a under F, V, M; with addRows its
    // rows (key 3), with the book's writer its text. The interaction ratio.
    CReal CheckPartStable(int bVRib, const CReal& F, const CReal& V, const CReal& M, const CReal& H, const CReal& a,
                          const CString& label, bool addRows);
    // The web of the whole beam under the mid-span forces.
    CReal CheckPartStable();
    // For each examined panel (the left half, the middle one included) the
    // governing crane position and panel record.
    void CheckPS(std::vector<CRANE_POS>& positions, std::vector<PartStableInfo>& panels) const;
    // Panel i of the stiffener list (from m_Panels[i] to m_Panels[i + 1])
    // under its worst crane position, which pos takes.
    PartStableInfo CheckPSPanel(int i, CRANE_POS& pos) const;
    // The governing panel of CheckPS: the first one whose ratio no later one
    // exceeds by more than the precision; -1 without panels.
    static int GoverningPanel(const std::vector<PartStableInfo>& panels);
    // The one-panel check of the governing panel with rows; false (with a
    // failing row) when no panel was examined.
    bool CheckGoverningPanel(const std::vector<PartStableInfo>& panels, int index);

    // The book's summary of the web panels around the governing panel
    // index, and panel i under the crane position pos that its check found
    // (x0: the calculation span's origin).
    void OutputPSSummary(const std::vector<CRANE_POS>& positions, int index);
    void OutputPSOne(const PartStableInfo& panel, const CRANE_POS& pos, int i, const CReal& x0);
    // The mean shear and moment influence lines of a web panel, and the
    // loads of a panel from a crane position; both through the book's
    // writer (CraneBeamBooks.cpp).
    void OutputPSAffectLine() const;
    void OutputRtfPSLoad(const CRANE_POS& pos, const CString& name, const CReal& XL, const CReal& XR) const;
    // The panel's mean shear and moment (kN, kN·m) scaled by the engineer's
    // forces over the computed ones.
    void UserPanelForceLines(const CReal& Vmean, const CReal& Mmean) const;

    // Coefficient pairs (key, first, second) of the web panel stiffening,
    // keys ascending; the look-ups interpolate and keep the end rows outside.
    static const double m_K1K2[34][3];
    static const double m_K3K4[30][3];
    static const double m_C1C2[9][3];
    static void CalculateK12(const CReal& key, CReal& k1, CReal& k2);
    static void CalculateK34(const CReal& key, CReal& k3, CReal& k4);
    static void CalculateC12(const CReal& key, CReal& c1, CReal& c2);
    // Critical stress over strength for bending, local compression and
    // shear of a web panel of normalised slenderness lambda; with a writer
    // the case with the subscripts s (slenderness) and r (stress).
    static CReal GetCetaLimit(const CReal& lambda, const CString& s, const CString& r, COutput* out);
    static CReal GetCetaCLimit(const CReal& lambda, const CString& s, const CString& r, COutput* out);
    static CReal GetTaoLimit(const CReal& lambda, const CString& s, const CString& r, COutput* out);

    // The fatigue option is on and every crane is light-duty: one row and
    // the book's word that fatigue is not required.
    void NoFatigueRow();

    // ------------------------------------------------------- result rows
    // A row's limit as the row prints it.
    static CString LimitText(double limit, bool isMaxLimit);
    // Fills the row's value, limit and verdict, ends the book's line with the
    // relation when write is set, and appends the row.
    void AddResult(CResultInfo& row, const CReal& value, const CReal& limit, bool isMaxLimit, bool writeRelation);

    // ------------------------------------------------------ what they use
    // The compression flange is restrained against torsion (GB 50017-2003
    // 4.3.2): a brake plate or a welded rail; and the h0/tw limit without
    // longitudinal stiffeners it gives (170, else 150; times ε).
    bool TopFlangeRestrained() const;
    double WebSlendernessLimit() const;
    // The length over which a wheel load spreads at the web's upper edge.
    CReal GetLz(COutput* out) const;
    // The crane number (1 or 2) whose wheel load F the local web checks take:
    // the larger design wheel load, crane 1 on a tie or with like cranes.
    int LocalCraneNumber() const;
    // The crane index (0 or 1) whose duty and hook give the fatigue factor:
    // the crane leading the fatigue moment's arrangement (shear: the support
    // shear's arrangement); for the engineer's ranges the larger αf.
    int FatigueCraneIndex(bool shear = false) const;
    // The crane number of the report crane position (its lead crane).
    int ReportCraneNumber() const;
    // GB 50017-2003 7.1.1: the web's T joint to the top flange of a heavy-duty
    // beam, or of a medium-duty one for 50 t and more, is fully penetrated.
    bool TopWeldMustPenetrate() const;
    // The ratio of the support stiffener's welds to the web at the leg hf:
    // the protruding plate's welds or the flat stiffener's welds.
    CReal SupportWeldRatio(bool protruding, const CReal& hf) const;
    // The support stiffener weld's length on a web of height h0: less the
    // stiffener's cuts and 2hf.
    CReal SupportWeldLength(const CReal& h0, const CReal& hf) const;
    void WeldLengthLine(COutput& o, const CReal& h0, const CReal& hf, const char* leg) const;

private:
    const CCraneBeamInput& m_Input;
    const CCraneBeamDetailing& m_Detail;
    const CCraneBeamResults& m_Result;
    const CCraneBeamLoads& m_Loads;
    const CCraneBeamForces& m_Forces;
    const CCraneBeamSection& m_Section;
    const CReal& m_GFactor;
    CCode* const& m_pCode;
    COutput* const& m_pOutput;
    CResultInfos& m_results;
    const CString& m_PlateMissing;
    std::function<PictureFn> m_InsertPicture;
};
