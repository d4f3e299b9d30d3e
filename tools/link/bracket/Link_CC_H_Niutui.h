// The column bracket ("Link.CC.H.Niutui"): an I-section bracket welded to
// the flange of an H column under a concentrated load, with column
// stiffeners at the bracket's flanges. The bracket, its welds and checks are
// the bracket element's; the joint places the column, writes the book around
// the bracket's chapters and draws the elevation.
#pragma once

#include <cstdint>

#include "BracketHandle.h"
#include "Link.h"
#include "LinkBan.h"
#include "LinkSecI.h"

class CLink_CC_H_Niutui : public CLinkBase {
    QD_DECLARE_LINK(CLink_CC_H_Niutui)

public:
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

    // The bracket's checks; always 1, the verdicts are the rows.
    int Check() override;
    void Generate() override;
    bool AutoDesign() override;
    void OutputBasic() override;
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

private:
    CLinkSecI m_Column;
    CLinkSecI m_LowerColumn;
    CBracketHandle m_Bracket{"LEle.BracketI"};
    CLinkBanSec m_LowerStiff;
    CLinkBanSec m_UpperStiff;
    int32_t m_nColumnChoice = 0;
};
