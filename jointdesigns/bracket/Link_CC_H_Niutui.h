// The column bracket ("Link.CC.H.Niutui"): an I-section bracket welded to
// the flange of an H column under a concentrated load, with column
// stiffeners at the bracket's flanges. The bracket element holds the
// bracket, its welds and checks; the joint places the column, writes the
// book around the bracket's chapters and draws the elevation.
#pragma once

#include <cstdint>

#include "BracketHandle.h"
#include "Link.h"
#include "LinkBan.h"
#include "LinkSecI.h"
#include "RuleTable.h"

// The bracket page's inputs as one set, so that the page (on what is typed)
// and the joint (on what it holds) test the same quantities: lengths in mm
// as the page holds them; the section's depth and flange thicknesses.
struct SBracketInputs {
    double columnLength = 0.0;
    double bracketTop = 0.0; // above the column's base
    double H = 0.0, tf1 = 0.0, tf2 = 0.0;
    double H1 = 0.0, L1 = 0.0, L = 0.0, L2 = 0.0;
    double ribHeight = 0.0;
    bool ribs = false;
    bool ribAsWeb = true;
    bool I = true; // an I bracket (H1 and L2 take part), not a box
};

class CLink_CC_H_Niutui : public CLinkBase {
    QD_DECLARE_LINK(CLink_CC_H_Niutui)

public:
    // The inputs and the differences the page tests, in its order.
    enum EInput : int32_t {
        IN_TOP_OVER_LENGTH = 1, // bracket top − column length
        IN_COLUMN_LENGTH,
        IN_TOP_OVER_DEPTH, // bracket top − bracket depth H
        IN_H1_OVER_DEPTH,  // H1 − H
        IN_RIB_OVER_WEB,   // rib height − web height (a rib of its own height)
        IN_RIB_HEIGHT,
        IN_H1_OVER_FLANGE, // H1 − upper flange thickness
        IN_L1,
        IN_L_OVER_L1,
        IN_L2_OVER_L,
        IN_L,
        IN_FORCE, // |F|, the joint's load (not on the bracket page)
    };
    static const CRuleTable& BracketRules();
    // The field of the inputs; false for a field that takes no part (H1
    // of a box bracket, the rib's height without ribs).
    static bool BracketValue(const SBracketInputs& in, int32_t field, double& value);
    SBracketInputs BracketInputs() const;
    CRuleTable InputRules() const override { return BracketRules(); }
    bool InputValue(int32_t field, double& value) const override;

    // Elements in stored order: column, lower column, lower stiffener, upper
    // stiffener, bracket; the load F = 140 kN; the first design.
    CLink_CC_H_Niutui();
    CLink_CC_H_Niutui(const CLink_CC_H_Niutui&) = delete;
    // The common part and the column-section choice.
    CLink_CC_H_Niutui& operator=(const CLink_CC_H_Niutui& other);
    ~CLink_CC_H_Niutui() override;
    bool operator==(const CLink_CC_H_Niutui& other) const
    {
        return CLinkBase::operator==(other) && m_nColumnChoice == other.m_nColumnChoice;
    }

    // The common record, then the column-section choice.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    // The bracket's checks, then the column stiffeners at its flanges;
    // always 1, the verdicts are the rows.
    int RunCheck() override;
    void Generate() override;
    bool SizeElements() override;
    void OutputBasic() override;
    // The joint's load under the name the bracket gives it.
    void OutputForce() override;
    void CheckGeneral() override {}
    void InitEles() override;
    void SetDefaultForce() override { Force(0) = 140000.0; }
    void SetOutput(COutput* out) override;
    void DrawColumn(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawMain(const CPtr<CGraph>& graph, int mode, int view) override;
    void DrawText(const CPtr<CGraph>& graph, int mode, int view) override;

    CLinkSecI& Column() { return m_Column; }
    CLinkSecI& LowerColumn() { return m_LowerColumn; }
    CBracketHandle& Bracket() { return m_Bracket; }
    CLinkBanSec& LowerStiffener() { return m_LowerStiff; }
    CLinkBanSec& UpperStiffener() { return m_UpperStiff; }
    int GetColumnChoice() const { return m_nColumnChoice; }
    void SetColumnChoice(int choice) { m_nColumnChoice = choice; }

    static const char* const kDesignFailure;
    static const char* const kSectionFailure;
    static const char* const kRibFailure;
    static const char* const kRibWeld;
    static const char* const kRibEndWeld;

private:
    // What the bracket's flanges put on the column stiffener laid out
    // against the column member given.
    SColumnStiffeners StiffenerLoad(const CLinkSecI& column) const;
    // The column stiffeners' marks with their welds' leg, on the elevation.
    void LabelStiffeners(const CPtr<CGraph>& graph) const;
    // The bracket's own ribs, a pair across its web under the load, are its
    // bearing stiffeners at a fixed concentrated load (GB 50017-2003
    // 4.3.7): out of the web's plane an axial member under F, the ribs with
    // 15·tw·(235/fy)^0.5 of web each side (no more than the web there),
    // h0 long, N/(φA) against f (φ by curve b, appendix C); each rib takes
    // F/2 through its fillet welds, both faces: along h0 on the web, and at
    // its top end, which no detail planes to bear, across its width on the
    // top flange (7.1.3, 8.2.7), both at one leg. The rows are keyed to the
    // bracket; whether they pass (true without ribs). The book with the
    // rows.
    bool CheckRibs();
    // The first of the ribs' checks that fails as they stand, by its item
    // or its weld's heading; empty when they carry F or without ribs.
    CString RibFailure() const;
    // The ribs' mark with the one leg of their welds, as their rows take
    // it: "-86X8X374 hf=5"; empty without ribs.
    CString RibLabel() const;
    // The ribs from their thickness up, the least library plate whose rows
    // pass; false, the ribs as they were, where none does.
    bool DesignRibs();

    CLinkSecI m_Column;
    CLinkSecI m_LowerColumn;
    CBracketHandle m_Bracket{"LEle.BracketI"};
    CLinkBanSec m_LowerStiff;
    CLinkBanSec m_UpperStiff;
    int32_t m_nColumnChoice = 0;
};
