// The column bracket as a group of connection elements: its upper and lower
// flange plates and web plate seen in the joint's drawing plane, the fillet
// weld to the column and its parameters (with the stiffening rib). The plain
// bracket generates nothing; the I-section and box-section brackets lay out
// their plates, rib and weld from the parameters and the two member ends of
// the column. The kinds stay inside the library: the joints reach a bracket
// through CBracketHandle only.
#pragma once

#include "BracketParam.h"
#include "LEle.h"
#include "LinkBan.h"
#include "WeldFillet.h"

class CLinkSec;
class CLinkSecI;
class CGraph;
class CLinkForce;

#define QD_HIDDEN __attribute__((visibility("hidden")))

class QD_HIDDEN CBracket : public CLEle {
    QD_DECLARE_LELE(CBracket)

public:
    CBracket();
    // The data, not the relations to the column.
    CBracket(const CBracket& other);
    CBracket& operator=(const CBracket& other);
    ~CBracket() override;

    CString GetDesc() const override { return GetType(); }
    void ListLaid(CLaidValues& out) const override;
    // The element's common record, the upper flange, the web, the lower
    // flange, the weld and the parameters.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CBracket& other) const;
    bool operator!=(const CBracket& other) const { return !(*this == other); }

    CLinkBanSec& FlangeTop() { return m_FlangeTop; }
    const CLinkBanSec& FlangeTop() const { return m_FlangeTop; }
    CLinkBanSec& FlangeBottom() { return m_FlangeBottom; }
    const CLinkBanSec& FlangeBottom() const { return m_FlangeBottom; }
    CLinkBanSec& Web() { return m_Web; }
    const CLinkBanSec& Web() const { return m_Web; }
    CWeldFillet& Weld() { return m_Weld; }
    const CWeldFillet& Weld() const { return m_Weld; }
    const BRACKET_PARAM& Param() const { return m_Param; }
    const CLinkSec* GetUpperColumn() const { return m_pUpper; }
    const CLinkSec* GetLowerColumn() const { return m_pLower; }

    // The plain bracket's flange width rows; nothing for the other kinds.
    void CheckConstruct() override;
    // The bill rows of the plates and the rib.
    void CreateTableItem(LMEM_IN_TABLE& table, int n) override;
    // The section, the rib and the load's distance from the column.
    void OutputBasicInfo(const CString& title, COutput* out) const override;
    // The plates and the rib's rectangle on "Pannel".
    void OutputGraph(const CPtr<CGraph>& graph, int mode, int view, bool dashed) const override;
    // The dimension chains of the bracket (nothing for a plain bracket).
    virtual void GenDim(const CPtr<CGraph>& graph, int mode, int view) const;
    // On the drawing sheet (mode 3) the plate marks and the fillet weld tag
    // at the face of the column above the origin; the rib's label as given
    // (its mark with what its check adds), its mark alone where none is.
    virtual void GenText(const CPtr<CGraph>& graph, const CLinkSecI& column, int mode, int view,
                         const CString& ribLabel = CString()) const;
    // The writer of the bracket, its plates and its weld.
    virtual void SetOutput(COutput* out);

    virtual void Generate();
    virtual void SetParameter(const BRACKET_PARAM& param) { m_Param = param; }
    virtual void GetParameter(BRACKET_PARAM& param) const { param = m_Param; }
    // The column's member ends above and below the joint origin (not
    // owned), the planes and beam ids of the parts and their identifiers
    // counted on from the bracket's.
    virtual void SetRelation(const CLinkSec* upper, const CLinkSec* lower);
    // The column stiffeners level with the upper and the lower flange.
    virtual void InterSecRibBanInCol(CLinkBanSec& top, CLinkBanSec& bottom);
    // The column stiffeners of two brackets on opposite faces, those of
    // flanges less than 150 apart merged into one.
    virtual void InterSecRibBanInCol(CLinkBanSec& s1, CLinkBanSec& s2, CLinkBanSec& s3, CLinkBanSec& s4,
                                     CBracket* other);
    // Sizes the weld for the load; false when no leg carries it.
    virtual bool AutoDesign();
    // The weld and the section at the column face under the load and its
    // moment, and the kind's detailing; false when any row fails.
    virtual bool Check();
    virtual void SetLoad(const CReal& n) { m_Param.SetN(n); }
    virtual void SetDirection(int d) { m_Param.SetDirection(d); }
    virtual int GetDirection() const { return m_Param.GetDirection(); }
    virtual int GetBracketType() const { return -1; }

    // The horizontal distance of the load from the column face (negative
    // for a bracket facing -x).
    CReal GetLoadArm() const;

protected:
    virtual void GeneratePlates() {}
    virtual void GenerateRib() {}
    virtual void GenerateWeld() {}

    // The column face point at level y on the bracket's side: the upper
    // member end above the origin, the lower one otherwise (always the
    // lower one with lowerOnly).
    CPt2D FacePoint(const CReal& y, bool lowerOnly = false) const;
    CLine FaceLine(bool upper) const;
    const CLinkSecI* UpperI() const;
    const CLinkSecI* LowerI() const;
    // Plates are laid out only for a side the bracket knows and against a
    // column of I member ends.
    bool CanLayOut() const;
    // The upper flange's points and every plate's thickness and steel.
    void GenerateTopFlange();
    void SetPlateSteels();
    // The weld's lines replaced by the outline, its point at (D/2, 0, 0).
    void SetWeldLines(const std::vector<CLine>& lines, const CReal& D);
    // The depth at the column face.
    CReal FaceDepth() const;
    // One bill row of a plate.
    static void AddBillRow(LMEM_IN_TABLE& table, const CLinkBanBase& plate, int count1, int count2);
    // The web's largest shear and its reduced stress at the edges of its
    // depth under the shear F and the moment M; nothing for a section
    // other than an I or a box.
    void CheckWeb(const CReal& F, const CReal& M);
    // Places stiffener s level with the flange plate (upper or lower).
    void InterSecRibBan(CLinkBanSec& s, bool upperFlange) const;
    // One stiffener across the column between the flange pL of a bracket
    // facing -x and the flange pR of one facing +x.
    void InterSecRibBanMerge(const CLinkBanSec& pL, const CLinkBanSec& pR, CLinkBanSec& s) const;

    CLinkBanSec m_FlangeTop;
    CLinkBanSec m_FlangeBottom;
    CLinkBanSec m_Web;
    CWeldFillet m_Weld;
    BRACKET_PARAM m_Param;
    const CLinkSec* m_pUpper = nullptr;
    const CLinkSec* m_pLower = nullptr;
};

class QD_HIDDEN CBracketI : public CBracket {
    QD_DECLARE_LELE(CBracketI)

public:
    // Four-point flanges, a five-point web, eight weld lines, a default
    // welded I section.
    CBracketI();
    CBracketI(const CBracketI& other) = default;
    CBracketI& operator=(const CBracketI& other) = default;
    ~CBracketI() override;

    void CheckConstruct() override {}
    void CreateTableItem(LMEM_IN_TABLE& table, int n) override;
    void GenDim(const CPtr<CGraph>& graph, int mode, int view) const override;

protected:
    void GeneratePlates() override;
    void GenerateRib() override;
    void GenerateWeld() override;
};

class QD_HIDDEN CBracketX : public CBracket {
    QD_DECLARE_LELE(CBracketX)

public:
    // Four-point plates, a web with two insertion points (the two webs),
    // eight weld lines, a default box section.
    CBracketX();
    CBracketX(const CBracketX& other) = default;
    CBracketX& operator=(const CBracketX& other) = default;
    ~CBracketX() override;

    void CheckConstruct() override {}
    void CreateTableItem(LMEM_IN_TABLE& table, int n) override;
    void GenDim(const CPtr<CGraph>& graph, int mode, int view) const override;

protected:
    void GeneratePlates() override;
    void GenerateRib() override;
    void GenerateWeld() override;
};
