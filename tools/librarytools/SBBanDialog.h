// The slab scheme dialog: one bar layer or two, each a diameter and a
// spacing (batch fields), a grade and a surface; it adds a batch of schemes
// to the current slab library or rewrites its current scheme.
#pragma once

#include "SBBan.h"
#include "SBSchemeDialog.h"

class CDlgSBBan : public CSBSchemeDlgOf<CSBBans, CSBBan> {
public:
    enum : int32_t {
        IDC_DESC = 19066,
        IDC_D1 = 19104,
        IDC_GRADE1 = 19029,
        IDC_GAP1 = 19013,
        IDC_SURFACE1 = 19030,
        IDC_TWO = 19084,
        IDC_D2 = 19105,
        IDC_GRADE2 = 19031,
        IDC_GAP2 = 19073,
        IDC_SURFACE2 = 19032,
        IDC_HELP = 19141,
        IDC_OK = 14054,
        IDC_CANCEL = 14053,
    };
    CDlgSBBan(const CPtr<CSBBans>& lib, bool add, CWnd* parent);

    const CSBBan& Scheme() const { return m_Scheme; }

protected:
    bool OnInitDialog() override;
    void OnChoiceChanged(int32_t id) override;
    void Apply() override;

private:
    void OnTwoBars();
    bool TwoBars() const;
    // The first bar the lower grade code.
    static void Order(CSBBan& s);
};
