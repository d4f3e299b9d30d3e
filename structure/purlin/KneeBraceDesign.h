// The knee brace design: a short inclined angle, channel or tube from a
// purlin or girt to the compression flange of a portal-frame beam or column.
// It holds the brace's data, reports the restrained section, gives the fillet
// weld limits, chooses the part-plate library and plate, keeps its own result
// rows and prepares the frame of its joint drawing "隅撑节点图".
#pragma once

#include <cstdint>

#include "MemDesign.h"
#include "StoredDesign.h"
#include "Ptr.h"
#include "Real.h"
#include "ResultInfo.h"
#include "String.h"

class CCode;
class CDBolt;
class CDBolts;
class CGraph;
class COutput;
class CSBan;
class CSBans;
class CSecBase;
class CStream;

class CKneeBraceDesign : public TStoredDesign<CKneeBraceDesign, CMemDesign> {
public:
    CKneeBraceDesign();
    // Copies the data (sections cloned, library items shared); the drawing,
    // the result rows and the code holder stay the target's own.
    CKneeBraceDesign(const CKneeBraceDesign& other);
    CKneeBraceDesign& operator=(const CKneeBraceDesign& other) { return AssignRecord(other); }
    ~CKneeBraceDesign() override;

    // Checks nothing: makes no result rows, except the one failing row of
    // inputs its rules refuse.
    void Design() override;

    // The fields of the rule table, in the units the input page shows
    // (degrees, mm); the drawing's plate, weld and scale have no control
    // there but are refused all the same.
    enum EInput : int32_t {
        IN_ANGLE = 1,
        IN_BOLTEND,
        IN_BOLTTOPURLIN,
        IN_BOLTTOFLANGE,
        IN_EFFLENGTH,
        IN_BOLTSPACING,
        IN_PLATEWIDTH,
        IN_PLATEHEIGHT,
        IN_WELDSIZE,
        IN_DRAWSCALE,
    };
    static const CRuleTable& Rules();
    const CRuleTable& InputRules() const override { return Rules(); }
    bool InputValue(int32_t field, double& value) const override;

    // One block after the (empty) base record: version 1, then the data in
    // field order; sections as a presence flag and their content, library
    // items by identifier. A record without the block loads the defaults.
    // Sections compare by content, library items by identity.
    template <class V>
    static void StoredMembers(V& v);
    struct StoredKinds;
    void Load(CStream& ar) override;

    // Empties the result rows.
    void Check();
    // Writes the book head to out and empties the result rows.
    void Output(COutput* out);
    // The report of the restrained section.
    void OutputSec(COutput* out);

    // Fillet weld leg limits (GB 50017-2003 8.2.7), whole millimetres.
    static CReal GetMaxH(const CReal& t1, const CReal& t2);
    static CReal GetMinH(const CReal& t);

    // The part-plate library: chosen on first use by the beam's steel (Q235
    // library 2, Q345 library 3, else the default); empty without one.
    CPtr<CSBans> GetSBans();
    void SetSBans(int64_t id);
    // The connection plate: the library's default on first use.
    CPtr<CSBan> GetKBBan();

    // Fills the row's texts and verdict (a maximum passes at value ≤ limit,
    // a minimum at value ≥ limit), writes "relation limit，(不)满足" when
    // write is set and a writer is attached, and keeps a copy.
    void AddResult(CResultInfo& row, const CReal& value, const CReal& limit, bool isMax, bool write) const;
    // The rows whose first key is key (every row for 0), in order.
    void ExportResult(CResultInfos& out, int key) const;

    // Builds the joint drawing frame and returns it.
    CPtr<CGraph> OutputGraph(bool print);

    CPtr<CSecBase> m_BeamSec;    // the restrained beam or column
    CPtr<CSecBase> m_BraceSec;   // the brace
    int32_t m_nBraceSecType = 0; // 0 angle, 1 channel, 2 round tube
    CReal m_Angle = 45.0;        // degrees
    int32_t m_nBraceForm = 0;    // 0 one side, 1 both sides
    int32_t m_nAngleLeg = 0;     // 0 short leg connected, 1 long leg
    int32_t m_nJointType = 0;    // 0 plate, 1 flange, 2 web
    CReal m_BoltToPurlin = 80.0;
    CReal m_BoltToFlange = 50.0;
    CReal m_EffLength = 1200.0;
    int32_t m_bUserEffLength = 0;
    CPtr<CDBolt> m_Bolt;
    CPtr<CDBolts> m_BoltLib;
    CReal m_BoltEndDist = 30.0;
    CReal m_BoltSpacing = 50.0;
    int32_t m_bTwoBolts = 0;
    CPtr<CSBan> m_Plate;
    CPtr<CSBans> m_PlateLib;
    CReal m_PlateWidth = 80.0;
    CReal m_PlateHeight = 80.0;
    CReal m_WeldSize = 6.0;
    int32_t m_nDrawScale = 10; // 1 : m_nDrawScale
    CString m_GraphName = "隅撑节点图";
    mutable CPtr<CGraph> m_Graph;
    mutable CResultInfos m_Results;
    CCode* m_pCode;

protected:
    void OutputHead() override;
    // Layers, text styles and the empty view blocks of the joint drawing.
    void InitGraph(bool print) const;
};

extern template class TStoredDesign<CKneeBraceDesign, CMemDesign>;
