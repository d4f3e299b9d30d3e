// "吊车梁自动设计": the section optimiser of the crane beam. The engineer
// sets the search (steps, web slenderness aim, size limits, reduced ends),
// runs it, clicks through the candidates (each is applied to the design's
// section at once, to be seen) and keeps one with "选定截面", which designs
// the rest of the beam for it. Cancelling gives the design back the
// section, optimiser settings, candidates, reduced-ends switch and plate
// library it had when the dialog opened.
#pragma once

#include <cstdint>
#include <vector>

#include "CraneBeamDesign.h"
#include "CraneGrids.h"
#include "ModalDialog.h"
#include "Ptr.h"

class CGridCtrl;
class CReportView;
class CSBans;
class CSecBase;
class CViewPreview;

class CDlgCraneBeamDesign : public CModalDialog {
public:
    enum : int32_t {
        IDC_HSTEP = 11012,
        IDC_AIM = 11026,
        IDC_LIMITH = 23080,
        IDC_HMAX = 23070,
        IDC_VAREND = 23100,
        IDC_BSTEP = 11018,
        IDC_B1MIN = 11024,
        IDC_B2MIN = 11025,
        IDC_LIMITS = 19015,
        IDC_CANDIDATES = 19016,
        IDC_OPTIMISE = 3,
        IDC_GROUP = 23126,
        IDC_LIBRARY = 21077,
        IDC_LIBBUTTON = 21078,
        IDC_PREVIEW = 22061,
        IDC_REPORT = 22064,
    };

    CDlgCraneBeamDesign(CCraneBeamDesign& design, CWnd* parent);
    ~CDlgCraneBeamDesign() override;

    CGridCtrl* Limits() const { return GridOf(this, IDC_LIMITS); }
    CGridCtrl* Candidates() const { return GridOf(this, IDC_CANDIDATES); }
    bool IsOptimised() const { return m_bOptimised != 0; }
    CViewPreview* Preview() const { return m_pPreview; }
    CReportView* Report() const { return m_pReport; }

    // "<<  进行截面优化设计", or, once optimised, back to the settings.
    void OnOptimise();
    // "选择...": a plate library picked in the library tool becomes the
    // optimiser's plate library after the engineer confirms how many of its
    // plates are of the beam's steel; the field shows the design's library
    // either way.
    void OnPlateLibrary();

    int32_t m_bOptimised = 0;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnCommand(int32_t id) override;

private:
    // The advised ranges: each value outside says so, focused; all are used.
    void CheckParameters();
    void FillLimitHead();
    void FillLimitValues();
    void FillCandidates();
    void ApplyCandidate();
    int32_t SelectedCandidate() const;
    void EnableParameters(bool enable);
    void ShowLibrary();
    // The design's section as it stands: its drawing in the preview and its
    // report under "截面信息", so that a clicked candidate is seen.
    void ShowSection();

    CCraneBeamDesign& m_Design;
    CViewPreview* m_pPreview = nullptr; // children of the dialog
    CReportView* m_pReport = nullptr;
    // What cancelling gives back.
    struct SSnapshot {
        CPtr<CSecBase> sec;
        int32_t bOptHLimit, bOptVarEnd, nOptHRound, nOptBRound, bVarEnd;
        CReal optHMax, optB1Min, optB2Min, optWebRatio;
        std::vector<SEC_DESIGN> candidates;
        CPtr<CSBans> plates;
    } m_Snapshot;
};
