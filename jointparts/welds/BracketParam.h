// The parameters of a column bracket (corbel) as the joint editor fills and
// reads them: the side it projects to, the level of its top, its section at
// the column face, its stiffening rib, the load and the lengths along it.
// Lengths mm, the load N.
#pragma once

#include "LinkBan.h"
#include "Mat.h"
#include "Ptr.h"
#include "Real.h"
#include "SecBase.h"

class BRACKET_PARAM {
public:
    // Direction 1, LevelUp 0, no section, a default rib with its height
    // computed, N 500000, H1 250, LUp 300, LDnCut 50, LN 200.
    BRACKET_PARAM() = default;
    BRACKET_PARAM(const BRACKET_PARAM& other) { *this = other; }
    virtual ~BRACKET_PARAM();
    // Shares the other's section object.
    BRACKET_PARAM& operator=(const BRACKET_PARAM& other);
    // Equal sections (by content), ribs and values (tolerant).
    bool operator==(const BRACKET_PARAM& other) const;
    bool operator!=(const BRACKET_PARAM& other) const { return !(*this == other); }

    // 1 projects towards +x, -1 towards -x.
    int GetDirection() const { return m_nDirection; }
    void SetDirection(int d) { m_nDirection = d; }
    // The level of the bracket's top face above the joint origin; the
    // overload of SetDirection taking a real sets it.
    CReal GetLevelUp() const { return m_LevelUp; }
    void SetDirection(const CReal& levelUp) { m_LevelUp = levelUp; }
    void SetLevelUp(const CReal& levelUp) { m_LevelUp = levelUp; }
    CReal GetN() const { return m_N; }
    void SetN(const CReal& v) { m_N = v; }
    CReal GetH1() const { return m_H1; }
    void SetH1(const CReal& v) { m_H1 = v; }
    CReal GetLUp() const { return m_LUp; }
    void SetLUp(const CReal& v) { m_LUp = v; }
    CReal GetLDnCut() const { return m_LDnCut; }
    void SetLDnCut(const CReal& v) { m_LDnCut = v; }
    CReal GetLN() const { return m_LN; }
    void SetLN(const CReal& v) { m_LN = v; }
    CLinkBanRect& GetRib() { return m_Rib; }
    const CLinkBanRect& GetRib() const { return m_Rib; }
    void SetRib(const CLinkBanRect& rib) { m_Rib = rib; }
    // Nonzero: the user gives the rib's height; zero: an I-section bracket
    // computes it.
    int RibHSelfDefine() const { return m_nRibHSelfDefine; }
    void SetRibHSelfDefine(int v) { m_nRibHSelfDefine = v; }

    CPtr<CSecBase> GetSec() const { return m_Sec; }
    void SetSec(const CPtr<CSecBase>& sec);
    // The section's material, its name, the section's type key and its
    // description with the material; empty without a section.
    CPtr<CMat> GetMat() const;
    CString GetMatDesc() const;
    CString GetSecType() const;
    CString GetSecDesc() const;

    // Section sizes by their ids: depth, web thickness, upper and lower
    // flange widths and thicknesses; 0 without a section.
    CReal GetH() const;
    CReal GetT() const;
    CReal GetB1() const;
    CReal GetB2() const;
    CReal GetTf1() const;
    CReal GetTf2() const;
    CReal GetWebH() const { return GetH() - GetTf1() - GetTf2(); }

    // Direction, LevelUp, the section with its key (an empty key for none),
    // N, H1, LUp, LDnCut, LN, RibHSelfDefine and the rib's record.
    void Save(CStream& ar);
    void Load(CStream& ar);

private:
    CReal Sec(int id) const;

    int32_t m_nDirection = 1;
    CReal m_LevelUp;
    CPtr<CSecBase> m_Sec;
    CLinkBanRect m_Rib;
    int32_t m_nRibHSelfDefine = 0;
    CReal m_N = 500000.0;
    CReal m_H1 = 250.0;
    CReal m_LUp = 300.0;
    CReal m_LDnCut = 50.0;
    CReal m_LN = 200.0;
};
