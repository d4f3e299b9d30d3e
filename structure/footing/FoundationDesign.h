// The isolated column footing: one column, or two side by side along X, on a
// sloped or stepped concrete footing of one to three steps, joined by a
// pedestal or set in a cup; its soil profile, the column forces of every load
// case, its concrete and its bottom and pedestal reinforcement. It gives
// default dimensions for its shape, writes the head of its calculation book
// and draws the ground profile, its section and plan and its reinforcement.
// It checks nothing.
//
// Units: lengths and levels mm, forces N, moments N·mm, unit weight kN/m³.
// Force vectors (CD6): 0 N, 1 Vx, 2 Vy, 3 unused, 4 Mx, 5 My.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "FEData.h"
#include "MemDesign.h"
#include "StoredDesign.h"
#include "Pt2D.h"
#include "Ptr.h"
#include "Real.h"
#include "String.h"

class CGraph;
class CMatConcrete;
class CMatSteel;
class CSBBan;
class CSBBans;
class CSBCol;
class CSBCols;
class CSBHor;
class CSBHors;
class CSecBase;
class CSoil;
class CSoils;
class CStream;

// Keys of the combination entries of the force maps; a basic load case is
// keyed by the low 32 bits of its identifier, widened with their sign.
enum {
    QD_FOOTING_BASIC = -1,       // "基本组合"
    QD_FOOTING_STANDARD = -2,    // "标准组合"
    QD_FOOTING_STANDARD_EQ = -3, // "标准组合(地震)"
    QD_FOOTING_QUASI = -4,       // "准永久组合"
    QD_FOOTING_EXTRA_DEAD = -5,  // "附加恒载"
    QD_FOOTING_EXTRA_LIVE = -6,  // "附加活载"
};

class CFoundationDesign : public TStoredDesign<CFoundationDesign, CMemDesign> {
public:
    typedef std::map<int64_t, CD6> ForceMap;

    // The defaults, the libraries' default profile, materials and schemes
    // (a library the project cannot give leaves its members empty) and the
    // forces of InitialLoad.
    CFoundationDesign();
    // A full copy of the data (the drawing and the base part are not copied).
    CFoundationDesign(const CFoundationDesign& other);
    // Copies every data member: sections, soils, materials and schemes
    // shared, the force maps entry by entry. The target keeps its own
    // drawing, rows and base part (name, writer).
    CFoundationDesign& operator=(const CFoundationDesign& other) { return AssignRecord(other); }
    ~CFoundationDesign() override;

    // The footing checks nothing; with a writer set it writes the head of
    // its calculation book, so that its book is never empty. Inputs its
    // rules refuse give the one failing row instead.
    void Design() override;

    // The fields of the rule table, in the units the pages show: kN/m³,
    // m for the depth and the levels, mm for the spacing, the pedestal and
    // the dimensions; IN_FORCES is the largest force or moment of either
    // column in kN or kN·m (not a number when one is not).
    enum EInput : int32_t {
        IN_GAMMA = 1,
        IN_DEPTH,
        IN_INDOOR,
        IN_OUTDOOR,
        IN_FORCELEVEL,
        IN_SPACING,
        IN_PEDHEIGHT,
        IN_BX1,
        IN_BX11,
        IN_BX2,
        IN_BX21,
        IN_BY1,
        IN_BY11,
        IN_BY2,
        IN_BY21,
        IN_H1,
        IN_H2,
        IN_H3,
        IN_DX1,
        IN_DX2,
        IN_DY1,
        IN_DY2,
        IN_DT1,
        IN_DT2,
        IN_MIDX,
        IN_MIDY,
        IN_RMIDX,
        IN_RMIDY,
        IN_FORCES,
    };
    // The seventeen dimensions, IN_BX1 to IN_DT2, in the order of their
    // members above.
    static constexpr int32_t kDimensionFields = IN_DT2 - IN_BX1 + 1;
    static const CRuleTable& Rules();
    const CRuleTable& InputRules() const override { return Rules(); }
    bool InputValue(int32_t field, double& value) const override;
    void Check() {}
    void Compute() {}
    void Category() {}

    // The data block after the tool's own record: version 1 (int32), then
    // the data members in declaration order up to m_CupGap3, then m_Text and
    // m_Texts. Sections by key and record (an empty key for none), library
    // entries by identifier (0 for none), ints as int32, reals as doubles,
    // a force map as its count (int32) and its entries (key int64, six
    // doubles). Load reads nothing when the stream holds no more bytes (a
    // record of a tool that stored no block), so the design keeps its
    // defaults; an entry the project's libraries no longer hold keeps the
    // current one. A damaged block throws the read error and leaves the
    // design as it was. The comparison takes sections, soils, materials and
    // schemes by identity, reals within the CReal tolerance, force maps key
    // by key.
    template <class V>
    static void StoredMembers(V& v);
    struct StoredKinds;
    void Load(CStream& ar) override;

    // Resets the dimensions to the defaults of the shape (columns, cup kind,
    // footing type, steps).
    void InitialFigureData();
    // Width (along X) and height (along Y) of a column section: B and H of a
    // rectangle, the diameter of a round section, 400 for any other.
    static CReal GetColSecB(const CPtr<CSecBase>& sec);
    static CReal GetColSecH(const CPtr<CSecBase>& sec);

    // Empties rows, then appends the rows of m_Results of the group key (all
    // for key 0); nothing fills m_Results.
    void ExportResult(CResultInfos& rows, int key) const;

    // Fills both force maps: the basic cases of the load-case library and
    // the six combination entries. Adds or overwrites, removes nothing.
    void InitialLoad();
    // Transfers nothing: six zeros.
    CD6 GuideLoad(const CD6& force) const;

    // Drawings into m_Graph (type 0 ground profile, 1 dimensions, 2
    // reinforcement, any other the result marks added to the drawing held,
    // or to a new one when there is none). flag2 marks a new drawing as the
    // preview drawing with fill mode 0; flag1 is not used.
    bool InitGraph(bool flag1, bool flag2) const;
    void GenGraph(bool flag1, bool flag2, int type) const;
    CPtr<CGraph> GetGraph(bool flag1, bool flag2, int type) const;
    void GenGroundGraph(bool flag1, bool flag2) const;
    void GenBaseFigureGraph(bool flag1, bool flag2) const;
    // The dimensions and titles of the dimension drawing: section at the
    // section's insertion point, plan at the plan's.
    void GenBaseFigureDims(const CPt2D& section, const CPt2D& plan) const;
    // The draw proportion of the footing's drawings: it sizes their texts
    // and symbols in proportion to the footing (the geometry is 1:1).
    CReal TextProportion() const;
    static constexpr double kTextPerMM = 0.0125;
    void GenBaseSBsGraph(bool flag1, bool flag2) const;

    // Pieces of the ground profile, at points in drawing units.
    void GenSoilGraph(const CPt2D& at, const CPtr<CSoil>& layer) const;
    void GenWaterGraph(const CPt2D& at) const;
    void GenPL(const CPt2D& at, CReal halfWidth) const;
    void GenSurfaceLine(const CPt2D& at, CReal length) const;

    // The section cut along X (insertion on the column axis, or midway
    // between two columns, at the outdoor ground; the footing bottom lies
    // m_Depth below) and the plan (insertion on the column axis). The
    // section makes "Sec" current; the plan draws on the current layer.
    void GenBaseSection(const CPt2D& at) const;
    void GenBasePlane(const CPt2D& at) const;
    // The reinforcement in the section (on the current layer) and in the
    // plan (switching layers, "Sec" left current); one column only.
    void GenBaseSectionSB(const CPt2D& at) const;
    void GenBasePlaneSB(const CPt2D& at) const;
    // The row of fillet-weld end tags of the result drawing.
    void GenBaseResult(const CPt2D& at) const;

    int32_t m_TwoColumns = 0;   // "基顶设两根柱子"
    CReal m_ColSpacing = 600.0; // "柱距(mm)"
    int32_t m_ColDir = 0;       // second column along 0 X, 1 Y (pages only)
    int32_t m_ColShape = 0;     // 0 rectangle, 1 round (pages only)
    int32_t m_RightColShape = 0;
    CPtr<CSecBase> m_ColSec;      // "柱子截面"
    CPtr<CSecBase> m_RightColSec; // "右柱截面"
    CPtr<CSoils> m_Soils;
    CReal m_Depth = 1500.0;     // "基础埋深d(m)"
    CReal m_IndoorLevel = 0.0;  // "室内标高(m)"
    CReal m_OutdoorLevel = 0.0; // "室外标高(m)"
    CReal m_ForceLevel = 0.0;   // "作用力标高(m)"
    CReal m_Gamma = 20.0;       // kN/m³, footing and backfill
    int32_t m_Reserved1 = 1;
    int32_t m_Reserved2 = 0;
    CReal m_Reserved3 = 150.0;
    CReal m_Reserved4 = 0.02;
    int32_t m_LoadMode = 0;         // 0 combined, 1 basic load cases
    int32_t m_AddForces = 0;        // "有基础附加内力"
    int32_t m_Seismic = 0;          // "进行抗震设计"
    ForceMap m_ColForces;           // bottom of the (left) column
    ForceMap m_RightColForces;      // bottom of the right column
    int32_t m_BaseType = 0;         // 0 sloped, otherwise stepped
    int32_t m_HasPedestal = 1;      // "基顶柱子为基础短柱"
    int32_t m_CupJoint = 0;         // "基础采用杯口连接"
    CReal m_PedestalHeight = 500.0; // "短柱高度(mm)"
    int32_t m_CupKind = 0;          // 0 no cup, 1 cup, other a cup with taller defaults
    int32_t m_Symmetric = 1;        // "基础双轴对称"
    int32_t m_HasCushion = 1;       // bedding layer under the footing
    int32_t m_Steps = 2;            // steps minus one
    CPtr<CMatConcrete> m_Concrete;  // "基础材料"
    CPtr<CMatSteel> m_Steel;
    CReal m_BX1 = 2500.0;  // footing length along X
    CReal m_BX11 = 1000.0; // (left) column axis to the left edge
    CReal m_BX2 = 2000.0;  // second step along X
    CReal m_BX21 = 700.0;
    CReal m_BY1 = 2000.0;  // footing width along Y
    CReal m_BY11 = 1000.0; // column axis to the lower edge
    CReal m_BY2 = 1500.0;
    CReal m_BY21 = 750.0;
    CReal m_H1 = 250.0; // step heights
    CReal m_H2 = 250.0;
    CReal m_H3 = 250.0;
    CReal m_DX1 = 250.0; // top step past the left column face
    CReal m_DX2 = 250.0; // ... past the right face
    CReal m_DY1 = 250.0; // ... past the lower face
    CReal m_DY2 = 250.0; // ... past the upper face
    CReal m_DT1 = 200.0; // cup bottom slab thickness
    CReal m_DT2 = 200.0; // the same under the right column
    CReal m_Cover = 40.0;
    CPtr<CSBBan> m_SlabBarX; // bottom bars along X ("板底X向")
    CPtr<CSBBans> m_SlabBars;
    CPtr<CSBBan> m_SlabBarY;   // bottom bars along Y ("板底Y向")
    CPtr<CSBHor> m_PedStirrup; // "短柱箍筋"
    CPtr<CSBHors> m_PedStirrups;
    CPtr<CSBCol> m_PedBar; // "短柱纵筋"
    CPtr<CSBCols> m_PedBars;
    int32_t m_PedMidBarsX = 1; // middle bars of the pedestal along X
    int32_t m_PedMidBarsY = 1;
    CPtr<CSBHor> m_RightPedStirrup;
    CPtr<CSBHors> m_RightPedStirrups;
    CPtr<CSBCol> m_RightPedBar;
    CPtr<CSBCols> m_RightPedBars;
    int32_t m_RightPedMidBarsX = 1;
    int32_t m_RightPedMidBarsY = 1;
    CReal m_CushionThick = 100.0; // bedding layer
    CReal m_CushionOut = 100.0;   // bedding past the footing edges
    CReal m_CupGap1 = 50.0;       // column end above the cup bottom
    CReal m_CupGap2 = 50.0;       // column face to cup wall at the bottom
    CReal m_CupGap3 = 75.0;       // ... at the rim
    mutable CPtr<CGraph> m_Graph; // the drawing last built
    CString m_Text;
    CResultInfos m_Results;
    std::vector<CString> m_Texts;

protected:
    // "柱下独立基础验算计算书" with its basis lines, through m_pOutput.
    void OutputHead() override;
};

extern template class TStoredDesign<CFoundationDesign, CMemDesign>;
