// The knee brace: its checks, weld limits, plate choice, result rows, book and
// the frame of its joint drawing.
#include "KneeBraceDesign.h"

#include <vector>

#include "Code.h"
#include "DBolts.h"
#include "GEnv.h"
#include "Graph.h"
#include "LibData.h"
#include "Mat.h"
#include "Output.h"
#include "PurlinHelpers.h"
#include "QuarvOutput.h"
#include "SBan.h"
#include "SecBase.h"
#include "SecI.h"
#include "StoredMembers.h"
#include "StreamFlag.h"
#include "WeldLimits.h"

namespace {

const int32_t kVersion = 1;

CPtr<CSecBase> CloneSec(const CPtr<CSecBase>& sec)
{
    return sec ? CPtr<CSecBase>(CloneSection(sec.get())) : CPtr<CSecBase>();
}

bool SameSec(const CPtr<CSecBase>& a, const CPtr<CSecBase>& b)
{
    return a && b ? a->Comp(*b) : !a && !b;
}

// A section that may be missing: a flag, then the section with its key.
void SaveSec(CStream& ar, const CPtr<CSecBase>& sec)
{
    WriteFlag(ar, static_cast<bool>(sec));
    if (sec)
        sec->SaveContent(ar);
}

CPtr<CSecBase> LoadSec(CStream& ar)
{
    return ReadFlag(ar) ? CPtr<CSecBase>(LoadSection(ar)) : CPtr<CSecBase>();
}

// A library item by its identifier; 0 for none (identifiers start at 1).
template <class T>
void SaveId(CStream& ar, const CPtr<T>& p)
{
    ar << static_cast<int64_t>(p ? p->GetID() : 0);
}

namespace kneestored {

using KB = CKneeBraceDesign;

// The shared visitors, with the knee brace's sections (cloned, compared by
// content), library items (shared, compared by identity, stored by
// identifier) and drawing name.
struct Writer : stored::Writer<KB> {
    void Section(CPtr<CSecBase> KB::*p) { SaveSec(ar, d.*p); }
    template <class T>
    void Item(CPtr<T> KB::*p)
    {
        SaveId(ar, d.*p);
    }
    void Text(CString KB::*p) { ar << d.*p; }
};

// Library identifiers are kept in list order: the design looks them up in
// the project's libraries once the record is read.
struct Reader : stored::Reader<KB> {
    std::vector<int64_t> ids{};
    void Section(CPtr<CSecBase> KB::*p) { d.*p = LoadSec(ar); }
    template <class T>
    void Item(CPtr<T> KB::*)
    {
        int64_t id = 0;
        ar >> id;
        ids.push_back(id);
    }
    void Text(CString KB::*p) { ar >> d.*p; }
};

struct Copier : stored::Copier<KB> {
    void Section(CPtr<CSecBase> KB::*p) { d.*p = CloneSec(o.*p); }
    template <class T>
    void Item(CPtr<T> KB::*p)
    {
        Copy(p);
    }
    void Text(CString KB::*p) { Copy(p); }
};

struct Comparer : stored::Comparer<KB> {
    void Section(CPtr<CSecBase> KB::*p) { equal = equal && SameSec(d.*p, o.*p); }
    template <class T>
    void Item(CPtr<T> KB::*p)
    {
        equal = equal && (d.*p).get() == (o.*p).get();
    }
    void Text(CString KB::*p) { Same(p); }
};

} // namespace kneestored

} // namespace

CKneeBraceDesign::CKneeBraceDesign() : m_BeamSec(new CSecI), m_pCode(new CCode)
{
    m_pCode->SetCodeType(QD_CODE_GB50017);
}

CKneeBraceDesign::CKneeBraceDesign(const CKneeBraceDesign& other) : TStoredDesign(), m_pCode(new CCode)
{
    m_pCode->SetCodeType(QD_CODE_GB50017);
    *this = other;
}

struct CKneeBraceDesign::StoredKinds {
    using Writer = kneestored::Writer;
    using Reader = kneestored::Reader;
    using Copier = kneestored::Copier;
    using Comparer = kneestored::Comparer;
};

template <class V>
void CKneeBraceDesign::StoredMembers(V& v)
{
    using KB = CKneeBraceDesign;
    // The version word; the read takes it before the list (see Load).
    struct Version : stored::PartDefaults {
        static void Save(KB&, CStream& ar) { ar << kVersion; }
    };
    v.Part(Version());
    v.Section(&KB::m_BeamSec);
    v.Section(&KB::m_BraceSec);
    v.Int(&KB::m_nBraceSecType);
    v.Real(&KB::m_Angle);
    v.Int(&KB::m_nBraceForm);
    v.Int(&KB::m_nAngleLeg);
    v.Int(&KB::m_nJointType);
    v.Real(&KB::m_BoltToPurlin);
    v.Real(&KB::m_BoltToFlange);
    v.Real(&KB::m_EffLength);
    v.Int(&KB::m_bUserEffLength);
    v.Item(&KB::m_Bolt);
    v.Item(&KB::m_BoltLib);
    v.Real(&KB::m_BoltEndDist);
    v.Real(&KB::m_BoltSpacing);
    v.Int(&KB::m_bTwoBolts);
    v.Item(&KB::m_Plate);
    v.Item(&KB::m_PlateLib);
    v.Real(&KB::m_PlateWidth);
    v.Real(&KB::m_PlateHeight);
    v.Real(&KB::m_WeldSize);
    v.Int(&KB::m_nDrawScale);
    v.Text(&KB::m_GraphName);
}

template class TStoredDesign<CKneeBraceDesign, CMemDesign>;

CKneeBraceDesign::~CKneeBraceDesign()
{
    delete m_pCode;
}

void CKneeBraceDesign::Load(CStream& ar)
{
    // A record written before the block existed ends here, or goes on with
    // what its tool writes after it: the defaults hold then.
    const uint64_t start = ar.GetPosition();
    int32_t version = 0;
    if (ar.GetRemaining() >= sizeof version)
        ar >> version;
    if (version != kVersion) {
        ar.Seek(start);
        *this = CKneeBraceDesign();
        return;
    }
    const kneestored::Reader reader = LoadRecord(ar);
    const int64_t boltId = reader.ids[0], boltLibId = reader.ids[1];
    const int64_t plateId = reader.ids[2], plateLibId = reader.ids[3];

    // Library items come back from the project's libraries; an identifier
    // they no longer hold leaves the holder empty.
    m_BoltLib = CPtr<CDBolts>();
    m_Bolt = CPtr<CDBolt>();
    if (boltLibId != 0) {
        if (CDBoltLibs* libs = GetLibData<CDBoltLibs>(QD_TOOL_DBOLTS))
            m_BoltLib = libs->GetDBolts(boltLibId);
    }
    if (m_BoltLib && boltId != 0)
        m_Bolt = m_BoltLib->GetDBolt(boltId);
    m_PlateLib = CPtr<CSBans>();
    m_Plate = CPtr<CSBan>();
    if (plateLibId != 0)
        SetSBans(plateLibId);
    if (m_PlateLib && plateId != 0)
        m_Plate = m_PlateLib->GetSBan(plateId);
}

void CKneeBraceDesign::Design()
{
    m_results.RemoveAll();
    RefuseInput();
}

const CRuleTable& CKneeBraceDesign::Rules()
{
    // The upper bounds keep numbers no brace has out of its drawing.
    static const CRuleTable table({
        {IN_ANGLE, ERefuse::AtMost, 0.0, "隅撑倾斜角必须在0和90度之间！"},
        {IN_ANGLE, ERefuse::AtLeast, 90.0, "隅撑倾斜角必须在0和90度之间！"},
        {IN_BOLTEND, ERefuse::AtMost, 0.0, "螺栓孔中心到隅撑端部距离必须大于0！"},
        {IN_BOLTEND, ERefuse::Above, 1000.0, "螺栓孔中心到隅撑端部距离太大了！"},
        {IN_BOLTTOPURLIN, ERefuse::AtMost, 0.0, "螺栓孔中心到檩条下翼缘的距离必须大于0！"},
        {IN_BOLTTOPURLIN, ERefuse::Above, 1000.0, "螺栓孔中心到檩条下翼缘的距离太大了！"},
        {IN_BOLTTOFLANGE, ERefuse::AtMost, 0.0, "螺栓孔中心到梁/柱受压翼缘的距离必须大于0！"},
        {IN_BOLTTOFLANGE, ERefuse::Above, 1000.0, "螺栓孔中心到梁/柱受压翼缘的距离太大了！"},
        {IN_EFFLENGTH, ERefuse::AtMost, 0.0, "隅撑的计算长度必须大于0！"},
        {IN_EFFLENGTH, ERefuse::Above, 20000.0, "隅撑的计算长度太大了！"},
        {IN_BOLTSPACING, ERefuse::AtMost, 0.0, "螺栓间距必须大于0！"},
        {IN_BOLTSPACING, ERefuse::Above, 1000.0, "螺栓间距太大了！"},
        {IN_PLATEWIDTH, ERefuse::AtMost, 0.0, "连接板宽度必须大于0！"},
        {IN_PLATEWIDTH, ERefuse::Above, 2000.0, "连接板宽度太大了！"},
        {IN_PLATEHEIGHT, ERefuse::AtMost, 0.0, "连接板高度必须大于0！"},
        {IN_PLATEHEIGHT, ERefuse::Above, 2000.0, "连接板高度太大了！"},
        {IN_WELDSIZE, ERefuse::AtMost, 0.0, "焊脚尺寸必须大于0！"},
        {IN_WELDSIZE, ERefuse::Above, 100.0, "焊脚尺寸太大了！"},
        {IN_DRAWSCALE, ERefuse::Below, 1.0, "绘图比例必须不小于1！"},
        {IN_DRAWSCALE, ERefuse::Above, 1000.0, "绘图比例太大了！"},
    });
    return table;
}

bool CKneeBraceDesign::InputValue(int32_t field, double& value) const
{
    switch (field) {
    case IN_ANGLE: value = m_Angle.toD(); return true;
    case IN_BOLTEND: value = m_BoltEndDist.toD(); return true;
    case IN_BOLTTOPURLIN: value = m_BoltToPurlin.toD(); return true;
    case IN_BOLTTOFLANGE: value = m_BoltToFlange.toD(); return true;
    case IN_EFFLENGTH: value = m_EffLength.toD(); return true;
    // The spacing counts only between two bolts.
    case IN_BOLTSPACING: value = m_BoltSpacing.toD(); return m_bTwoBolts != 0;
    case IN_PLATEWIDTH: value = m_PlateWidth.toD(); return true;
    case IN_PLATEHEIGHT: value = m_PlateHeight.toD(); return true;
    case IN_WELDSIZE: value = m_WeldSize.toD(); return true;
    case IN_DRAWSCALE: value = m_nDrawScale; return true;
    }
    return CMemDesign::InputValue(field, value);
}

void CKneeBraceDesign::Check()
{
    m_Results.RemoveAll();
}

void CKneeBraceDesign::Output(COutput* out)
{
    m_pOutput = out;
    OutputHead();
    m_Results.RemoveAll();
    m_pOutput = nullptr;
}

void CKneeBraceDesign::OutputHead()
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    o << endl << title(1) << title << "隅撑设计计算书" << endl << endl << title(0);
    CQuarvOutput::OutputHead(o);
    o << title(2) << title << " 设计资料" << endl << title(0);
    o << endl << title(3) << title << "基本信息:" << endl << title(0);
    o << tab << "验算依据：钢结构设计规范(GB 50017-2003)" << endl;
    o << tab << "          建筑结构荷载规范(GB 50009-2001)" << endl;
}

void CKneeBraceDesign::OutputSec(COutput* out)
{
    if (!out || !m_BeamSec)
        return;
    COutput& o = *out;
    CSecBase& s = *m_BeamSec;
    s.OutputHead(o);
    o << endl << tab << "截面几何参数如下:" << endl;
    struct Dim {
        const char* label;
        int width;
        const char* symbol;
        const char* index;
        int id;
    };
    static const Dim kDims[] = {
        {"截面高度", 7, "H", "  ", SEC_H},     {"上翼缘宽度", 5, "B", "1 ", SEC_B1},
        {"下翼缘宽度", 5, "B", "2 ", SEC_B2},  {"腹板厚度", 7, "T", "w ", SEC_TW},
        {"上翼缘厚度", 5, "T", "f1", SEC_TF1}, {"下翼缘厚度", 5, "T", "f2", SEC_TF2},
    };
    for (const Dim& d : kDims)
        o << tab << d.label << strwidth(d.width) << d.symbol << strwidth(1) << sub(d.index) << "=" << s.Get(d.id)
          << " mm" << endl;
    o << endl << tab << "截面力学参数如下:" << endl;
    o << tab << "x轴毛截面惯性矩" << strwidth(6) << "I" << strwidth(1) << sub("x   ") << "="
      << s.Get(SEC_IX) * CReal(0.0001) << " cm" << super("^4") << endl;
}

CReal CKneeBraceDesign::GetMaxH(const CReal& t1, const CReal& t2)
{
    return FilletWeldMaxH(t1, t2);
}

CReal CKneeBraceDesign::GetMinH(const CReal& t)
{
    return FilletWeldMinH(t);
}

CPtr<CSBans> CKneeBraceDesign::GetSBans()
{
    if (m_PlateLib)
        return m_PlateLib;
    CSBansLib* libs = GetLibData<CSBansLib>(QD_TOOL_SBANS);
    if (!libs)
        return CPtr<CSBans>();
    CPtr<CMatSteel> steel = SectionSteel(m_BeamSec.get());
    const int grade = steel ? steel->GetTypeDetail() : 0;
    if (grade == QD_STEEL_Q235)
        m_PlateLib = libs->GetSBans(2);
    else if (grade == QD_STEEL_Q345)
        m_PlateLib = libs->GetSBans(3);
    if (!m_PlateLib)
        m_PlateLib = libs->GetDefaultSBans();
    return m_PlateLib;
}

void CKneeBraceDesign::SetSBans(int64_t id)
{
    if (CSBansLib* libs = GetLibData<CSBansLib>(QD_TOOL_SBANS))
        m_PlateLib = libs->GetSBans(id);
}

CPtr<CSBan> CKneeBraceDesign::GetKBBan()
{
    if (!m_Plate) {
        CPtr<CSBans> lib = GetSBans();
        if (lib)
            m_Plate = lib->GetDefaultSBan();
    }
    return m_Plate;
}

void CKneeBraceDesign::AddResult(CResultInfo& row, const CReal& value, const CReal& limit, bool isMax, bool write) const
{
    // Holds fails a value or limit that is no finite number.
    const bool pass = CResultInfo::Holds(value.toD(), limit.toD(), isMax ? "≤" : "≥");
    row.m_strValue = CString::Formatted("%.2f", value.toD());
    row.m_strLimit = CString::Formatted(isMax ? "最大限值%.1f" : "最小限值%.1f", limit.toD());
    row.m_strResult = pass ? "满足" : "不满足";
    row.m_bPassed = pass;
    row.m_dValue = value.toD();
    row.m_dLimit = limit.toD();
    if (write && m_pOutput) {
        const char* relation = isMax ? (pass ? "≤" : "＞") : (pass ? "≥" : "<");
        *m_pOutput << relation << limit << (pass ? "，满足" : "，不满足") << endl;
    }
    m_Results.Add(row);
}

void CKneeBraceDesign::ExportResult(CResultInfos& out, int key) const
{
    out.RemoveAll();
    for (const CResultInfo& r : m_Results)
        if (key == 0 || r.m_nKey1 == key)
            out.Add(r);
}

CPtr<CGraph> CKneeBraceDesign::OutputGraph(bool print)
{
    InitGraph(print);
    return m_Graph;
}

void CKneeBraceDesign::InitGraph(bool print) const
{
    const uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kCyan = 0xFFFF00, kGreen = 0x00FF00, kYellow = 0x00FFFF,
                   kRed = 0x0000FF;
    CGEnv& env = CGEnv::Inst();
    env.SetIsAutoSelFrame(false);
    m_Graph = CPtr<CGraph>(new CGraph);
    env.SetBkColor(print ? kWhite : kBlack);
    CGraph& g = *m_Graph;
    struct Layer {
        const char* name;
        uint32_t color;
        int lineType;
        bool keepColorInPrint;
    };
    static const Layer kLayers[] = {
        {"Beam", kCyan, 0, false},  {"BeamDot", kCyan, 1, true},   {"Dim", kGreen, 0, false},
        {"Weld", kGreen, 0, false}, {"Brace", kCyan, 0, false},    {"Support", kYellow, 0, false},
        {"Text", kGreen, 0, false}, {"Section", kWhite, 0, false}, {"Axis", kRed, 2, false},
    };
    for (const Layer& l : kLayers) {
        CLayer layer;
        layer.SetInfo(l.name, print && !l.keepColorInPrint ? kBlack : l.color, l.lineType, 0.15);
        g.AddLayer(layer);
    }
    struct Style {
        const char* name;
        double height;
    };
    static const Style kStyles[] = {{"MapName", 5.0}, {"MapName1", 7.0}, {"MapName2", 10.0}};
    for (const Style& s : kStyles) {
        CTextStyle style;
        style.SetName(s.name);
        style.SetTextH(s.height);
        g.AddTextStyle(style);
    }
    // No style of this name exists, so the drawing's default stays current.
    g.SetCurTextStyle(CString("文字样式1"));
    g.SetDrawProp(m_nDrawScale);
    g.SetMinTextH(16.0);
    for (const char* name : {"Left", "Up", "Front", "Below", "Section1", "Section2", "Section3", "Section4"})
        g.GetMani()->Add(CGBlock(name, 0.0, 0.0, 0.0, 1.0, 1.0));
}
