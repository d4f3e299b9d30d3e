// The joint base: flags, results, book frame, automatic design with
// rollback, the common record, assignment and equality.
#include "Link.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <memory>
#include <vector>

#include "LinkBanBase.h"
#include "LinkBanEP.h"
#include "Bolt.h"
#include "LinkSec.h"
#include "SecBase.h"
#include "InputRefusal.h"
#include "Output.h"
#include "QuarvOutput.h"
#include "Stream.h"
#include "Tool.h"
#include "Tools.h"

CString LinkMethodText(int method)
{
    switch (method) {
    case 0: return "常用设计";
    case 1: return "精确设计";
    case 2: return "等强设计";
    default: return CString();
    }
}

CLinkBase::CLinkBase(const CLinkBase& other) : ILink(other)
{
    *this = other;
}

CLinkBase& CLinkBase::operator=(const CLinkBase& other)
{
    if (this == &other)
        return *this;
    CObj::operator=(other);
    m_bAutoSearchForce = other.m_bAutoSearchForce;
    m_bUserForce = other.m_bUserForce;
    m_strMessage = other.m_strMessage;
    m_bSeismic = other.m_bSeismic;
    m_nDesignMethod = other.m_nDesignMethod;
    m_Results = other.m_Results;
    m_bSpare = other.m_bSpare;
    m_ForceSets = other.m_ForceSets;
    m_Forces = other.m_Forces;
    m_Eles = other.m_Eles;
    return *this;
}

CLinkBase::~CLinkBase() = default;

bool CLinkBase::operator==(const CLinkBase& other) const
{
    return m_bSeismic == other.m_bSeismic && m_bUserForce == other.m_bUserForce &&
           m_bAutoSearchForce == other.m_bAutoSearchForce && m_nDesignMethod == other.m_nDesignMethod &&
           SameForceSets(m_ForceSets, other.m_ForceSets) && SameForces(m_Forces, other.m_Forces) &&
           m_Eles == other.m_Eles;
}

bool CLinkBase::SameForces(const CLinkForces& a, const CLinkForces& b)
{
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

bool CLinkBase::SameForceSets(const CLinkForceSets& a, const CLinkForceSets& b)
{
    if (a.size() != b.size())
        return false;
    for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
        if (x->first != y->first || !SameForces(x->second, y->second))
            return false;
    return true;
}

void CLinkBase::SaveForces(CStream& ar, const CLinkForces& f)
{
    for (const CReal& v : f)
        ar << v.toD();
}

void CLinkBase::LoadForces(CStream& ar, CLinkForces& f)
{
    for (CReal& v : f) {
        double d = 0.0;
        ar >> d;
        v = d;
    }
}

void CLinkBase::SaveForceSets(CStream& ar, const CLinkForceSets& sets)
{
    ar << static_cast<int32_t>(sets.size());
    for (const auto& fs : sets) {
        ar << fs.first;
        SaveForces(ar, fs.second);
    }
}

void CLinkBase::LoadForceSets(CStream& ar, CLinkForceSets& sets)
{
    int32_t n = 0;
    ar >> n;
    if (n < 0)
        throw "文件读取有误，无法完成操作！";
    for (int32_t i = 0; i < n; ++i) {
        int64_t key = 0;
        ar >> key;
        CLinkForces f{};
        LoadForces(ar, f);
        sets[key] = f;
    }
}

bool CLinkBase::IsAllPassed() const
{
    for (const CResultInfo& r : m_Results)
        if (!r.m_bPassed)
            return false;
    return true;
}

int CLinkBase::Check()
{
    // A joint just read holds no more than its record: what its checks also
    // read from the layout (the column flange behind an end plate, the
    // members' thicknesses) comes from laying it out, as every other path
    // does before it checks.
    if (m_bReadNotLaidOut) {
        m_bReadNotLaidOut = false;
        if (InputRefusal().IsEmpty())
            Generate();
    }
    // Whatever a type answers, a failing row is a failing joint.
    const int own = RunCheck();
    AddRefusedPlateRows();
    // A figure that is no finite number passes no row.
    for (CResultInfo& r : m_Results)
        if (r.m_bPassed && (!std::isfinite(r.m_dValue) || !std::isfinite(r.m_dLimit))) {
            r.m_bPassed = false;
            r.m_strResult = LEleVerdictText(false);
        }
    const bool passed = own != 0 && IsAllPassed();
    // A design's failure that the joint as it stands no longer shows (its
    // forces or members changed since) is not left beside rows that all
    // pass: a message speaks of the joint it comes with.
    if (passed)
        m_strMessage = CString();
    return passed ? 1 : 0;
}

void CLinkBase::AddRefusedPlateRows()
{
    // A plate the library could not give keeps an earlier, thinner one: the
    // rows above checked a plate nobody asked for. An end plate's stiffeners
    // are plates of their own.
    std::vector<const CLinkBanBase*> plates;
    for (int i = 0; i < m_Eles.GetSize(); ++i) {
        const auto* plate = dynamic_cast<const CLinkBanBase*>(m_Eles[i]);
        if (!plate || !plate->IsExist())
            continue;
        plates.push_back(plate);
        if (const auto* ep = dynamic_cast<const CLinkBanEP*>(plate))
            for (int k = 0; k < ep->GetRibNum(); ++k)
                plates.push_back(&ep->Rib(k));
    }
    for (const CLinkBanBase* plate : plates) {
        if (!(plate->GetRefusedT() > 0.0))
            continue;
        const CReal t = plate->GetRefusedT();
        CResultInfo r;
        r.m_strItem = "钢板库中无此钢板";
        r.m_strValue = CString::Formatted("%g", t.toD());
        r.m_strLimit = CString::Formatted("现用%g", plate->GetT().toD());
        r.m_dValue = t.toD();
        r.m_dLimit = plate->GetT().toD();
        r.m_nKey1 = plate->GetRowKey();
        r.m_nKey2 = LROW_DETAIL;
        r.m_bPassed = false;
        r.m_strResult = LEleVerdictText(false);
        m_Results.push_back(r);
        if (m_pOutput) {
            *m_pOutput << tab << StockShortText(t);
            Verdict(false);
            *m_pOutput << endl;
        }
    }
}

void CLinkBase::GetResultsByKey(CResultInfos& out, int eleKey, int rowKind) const
{
    out.clear();
    for (const CResultInfo& r : m_Results)
        if ((eleKey == -1 || r.m_nKey1 == eleKey) && (rowKind == -1 || r.m_nKey2 == rowKind))
            out.push_back(r);
}

void CLinkBase::Heading(int level, const CString& text) const
{
    if (!m_pOutput)
        return;
    *m_pOutput << title(level) << title << text << title(0) << endl;
}

void CLinkBase::HeadingRow(const CString& text, int32_t key)
{
    Heading(3, text);
    CResultInfo head;
    head.m_strItem = text;
    head.m_nKey1 = key;
    head.m_nKey2 = LROW_HEAD;
    AddResult(head);
}

void CLinkBase::WriteCalcBook(COutput& out)
{
    // Inputs the pages refuse build no geometry and run no check: the book
    // gives the reason in place of the chapters.
    const bool refused = !InputRefusal().IsEmpty();
    if (!refused)
        Generate();
    SetOutput(&out);
    if (m_pOutput) {
        *m_pOutput << title(1) << title << "“" << GetDesc() << "”节点计算书" << endl << endl << title(0);
        CQuarvOutput::OutputHead(*m_pOutput);
        if (!RefuseInput(false)) {
            OutputBasic();
            OutputForce();
            Check();
        }
    }
    SetOutput(nullptr);
}

void CLinkBase::OutputBasic()
{
    if (!m_pOutput)
        return;
    Heading(2, "节点基本资料");
    *m_pOutput << tab << "采用设计方法为：" << LinkMethodText(m_nDesignMethod) << endl;
    *m_pOutput << tab << "节点类型为：" << GetDesc() << endl;
}

void CLinkBase::OutputForce()
{
    if (!m_pOutput)
        return;
    COutput& o = *m_pOutput;
    o << endl;
    Heading(2, "节点受力验算");
    if (m_nDesignMethod != 0 && m_nDesignMethod != 1)
        return;
    Heading(3, "节点内力");
    o.SetPrecision(3);
    const CReal N = Force(LF_N), V = Force(LF_V), M = Force(LF_M);
    if (N * CReal(0.001) != 0.0)
        o << tab << "轴力：N=" << N.toD() / 1000.0 << " kN" << endl;
    if (V * CReal(0.001) != 0.0)
        o << tab << "剪力：V=" << V.toD() / 1000.0 << " kN" << endl;
    if (M * CReal(1e-6) != 0.0)
        o << tab << "弯矩：M=" << M.toD() / 1000000.0 << " kN·m"
          << (TakesMoment() ? "" : "（铰接节点不传递弯矩，不参与验算）") << endl;
}

bool CLinkBase::InputValue(int32_t /*field*/, double& /*value*/) const
{
    return false;
}

CString CLinkBase::InputRefusal() const
{
    const CRuleTable rules = InputRules();
    if (const SInputRule* broken =
            rules.FirstBroken([this](int32_t field, double& value) { return InputValue(field, value); }))
        return CString(broken->message);
    for (int i = 0; i < m_Eles.GetSize(); ++i) {
        const CLEle* e = m_Eles[i];
        if (!e || !e->IsExist())
            continue;
        CString why = e->InputRefusal();
        if (!why.IsEmpty())
            return why;
    }
    // Then the members' sections, for what no page rule names in its own
    // words: every check divides by their properties, and a section whose
    // data fail its own check gives 0 for them. Asking changes no section.
    for (int i = 0; i < m_Eles.GetSize(); ++i) {
        const CLinkSec* member = dynamic_cast<const CLinkSec*>(m_Eles[i]);
        if (!member || !member->IsExist() || !member->GetSec())
            continue;
        if (CString why = member->GetSec()->StoredRefusal(); !why.IsEmpty())
            return why;
    }
    return CString();
}

namespace {

// The first rule of a table its values break, with the value it tested;
// false when none does.
template <class Owner>
bool FirstBrokenOf(const Owner& owner, CRuleTable& table, const SInputRule*& broken, double& tested)
{
    table = owner.InputRules();
    broken = table.FirstBroken([&owner](int32_t field, double& v) { return owner.InputValue(field, v); });
    return broken && owner.InputValue(broken->field, tested);
}

} // namespace

CString CLinkBase::LaidOutRefusal() const
{
    for (int i = 0; i < m_Eles.GetSize(); ++i)
        if (const CLEle* e = m_Eles[i]; e && e->IsExist())
            if (CString why = e->LaidOutRefusal(); !why.IsEmpty())
                return why;
    return CString();
}

void CLinkBase::RefuseLoadedInputs() const
{
    if (const CString text = LoadedInputsRefusalText(); !text.IsEmpty())
        CTools::RefuseToolLoad(text);
}

CString CLinkBase::LoadedInputsRefusalText() const
{
    const CString why = InputRefusal();
    if (why.IsEmpty()) {
        const CString laid = LaidOutRefusal();
        return laid.IsEmpty() ? CString() : StoredInputsRefusalText(laid, nullptr, 0.0);
    }
    // The rule that refused: the joint's own, else the first existing
    // element's, as InputRefusal asks them; the value only when that rule's
    // words are the refusal's.
    CRuleTable table;
    const SInputRule* broken = nullptr;
    double tested = 0.0;
    bool found = FirstBrokenOf(*this, table, broken, tested);
    for (int i = 0; !found && !broken && i < m_Eles.GetSize(); ++i)
        if (const CLEle* e = m_Eles[i]; e && e->IsExist())
            found = FirstBrokenOf(*e, table, broken, tested);
    return StoredInputsRefusalText(why, found && why == CString(broken->message) ? broken : nullptr, tested);
}

bool CLinkBase::RefuseInput(bool say)
{
    const CString why = InputRefusal();
    if (why.IsEmpty())
        return false;
    RefuseInputRows(why, m_Results, m_pOutput, say);
    return true;
}

const char* const CLinkBase::kCheckFailure = "自动设计结果不满足验算要求,自动设计失败!不满足项：";
const char* const CLinkBase::kFailingRow = "不满足项：";
const char* const CLinkBase::kAttemptFailingRow = "原节点已恢复且各项满足；自动设计所得方案的不满足项：";

bool CLinkBase::DesignPassesCheck(bool say)
{
    Generate();
    COutput* const out = m_pOutput;
    SetOutput(nullptr);
    Check();
    SetOutput(out);
    for (const CResultInfo& r : m_Results)
        if (!r.m_bPassed) {
            if (say)
                SetMessage(CString(kCheckFailure) + FailingRowText(r));
            return false;
        }
    return true;
}

bool CLinkBase::DesignAndCheck()
{
    // A design that fails leaves the joint as it was, its record, layout
    // and rows, with only the message saying why: a copy of the kind (made
    // without a design of its own) is taken before and assigned back.
    std::unique_ptr<CObj> kept(UndesignedCopy());
    if (!kept) {
        s_bMakingCopy = true;
        try {
            kept.reset(CObjCreator::Inst().Create(GetType()));
        } catch (...) {
            s_bMakingCopy = false;
            throw;
        }
        s_bMakingCopy = false;
        if (kept)
            kept->CopyFrom(*this);
    }
    bool checked = false;
    if (DesignOnce(&checked))
        return true;
    if (kept && DesignOverBolts(*kept, checked))
        return true;
    if (kept) {
        const CString why = m_strMessage;
        const CResultInfos tried = m_Results;
        CopyFrom(*kept);
        m_strMessage = why;
        FailedDesignRestored(tried);
    }
    return false;
}

void CLinkBase::FailedDesignRestored(const CResultInfos& tried)
{
    // Words that name no row speak of the attempt alone and stand.
    const std::string text = m_strMessage.str();
    const size_t at = text.find(kFailingRow);
    if (at == std::string::npos)
        return;
    // The row named, up to the end of its figure; words a kind appended
    // after it stay.
    const std::string named = text.substr(at + std::string(kFailingRow).size());
    const size_t close = named.find("）", named.find("（计算值"));
    const size_t end = close == std::string::npos ? named.size() : close + std::string("）").size();
    const std::string row = named.substr(0, end), after = named.substr(end);
    // The part the attempt's row checked, where its rows show it.
    const CResultInfo* was = nullptr;
    for (const CResultInfo& r : tried)
        if (!r.m_bPassed && FailingRowText(r).str() == row) {
            was = &r;
            break;
        }
    // The restored joint laid out and checked as it stands: the rows shown
    // with the message are its own. Its row of the same item on the same
    // part where it fails it, else of the same item, else its first
    // failing row.
    DesignPassesCheck(false);
    const CResultInfo* own = nullptr;
    int rank = 0;
    for (const CResultInfo& r : m_Results) {
        if (r.m_bPassed)
            continue;
        const bool item = row.rfind(r.m_strItem.str() + "（", 0) == 0;
        const int k = !item ? 1 : was && r.m_nKey1 == was->m_nKey1 && r.m_nKey2 == was->m_nKey2 ? 3 : 2;
        if (k > rank) {
            own = &r;
            rank = k;
        }
    }
    // A restored joint that passes every row leaves the attempt's figure,
    // said to be the attempt's.
    m_strMessage = CString(text.substr(0, at).c_str()) +
                   (own ? CString(kFailingRow) + FailingRowText(*own) : CString(kAttemptFailingRow) + row.c_str()) +
                   after.c_str();
}

bool CLinkBase::DesignOverBolts(const CObj& kept, bool checked)
{
    const std::vector<CBolt*> bolts = DesignBolts();
    if (bolts.empty() || !bolts.front())
        return false;
    const CPtr<CDBolts> lib = bolts.front()->GetDBolts();
    const CPtr<CDBolt> own = bolts.front()->GetDBolt();
    if (!lib || !own)
        return false;
    // The nearest size first, of two as near the larger (a thicker plate
    // or a weld that no longer fits is what a smaller bolt mends, a bolt
    // short of capacity what a larger one does), the engineer's grade
    // before another.
    std::vector<CPtr<CDBolt>> others;
    for (auto it = lib->GetBeginDBolt(); it != lib->GetEndDBolt(); ++it)
        if ((*it)->GetID() != own->GetID())
            others.push_back(*it);
    const int d0 = own->Getd();
    std::stable_sort(others.begin(), others.end(), [&](const CPtr<CDBolt>& a, const CPtr<CDBolt>& b) {
        const int da = std::abs(a->Getd() - d0), db = std::abs(b->Getd() - d0);
        if (da != db)
            return da < db;
        if (a->Getd() != b->Getd())
            return a->Getd() > b->Getd();
        return (a->GetMatGrade() == own->GetMatGrade()) > (b->GetMatGrade() == own->GetMatGrade());
    });
    // The items each try leaves failing, laid out and checked: the refusal
    // names a row that no bolt satisfies where there is one. A try that
    // ended with its own check has left those rows already; laying out and
    // checking again (the costliest step of a try) would give them anew.
    const auto failing = [this](bool fresh) {
        std::set<std::string> items;
        if (!fresh)
            DesignPassesCheck(false);
        for (const CResultInfo& r : m_Results)
            if (!r.m_bPassed)
                items.insert(r.m_strItem.str());
        return items;
    };
    const CString why = m_strMessage;
    std::set<std::string> always = failing(checked);
    const CResultInfos ownRows = m_Results;
    for (const CPtr<CDBolt>& entry : others) {
        CopyFrom(kept);
        for (CBolt* b : DesignBolts())
            if (b)
                b->SetDBolt(entry);
        Generate();
        if (DesignOnce(&checked))
            return true;
        const std::set<std::string> now = failing(checked);
        std::set<std::string> both;
        std::set_intersection(always.begin(), always.end(), now.begin(), now.end(), std::inserter(both, both.end()));
        always.swap(both);
    }
    m_strMessage = why;
    // The engineer's bolt's first failing row that every other bolt fails
    // too, in place of the row the words named; where each bolt fails a row
    // of its own, the engineer's bolt's first.
    const CResultInfo* named = nullptr;
    for (const CResultInfo& r : ownRows)
        if (!r.m_bPassed && (always.count(r.m_strItem.str()) != 0 || !named)) {
            named = &r;
            if (always.count(r.m_strItem.str()) != 0)
                break;
        }
    if (named) {
        const std::string text = why.str();
        m_strMessage = CString(text.substr(0, text.find(kFailingRow)).c_str()) + kFailingRow + FailingRowText(*named);
    }
    return false;
}

CString CLinkBase::FailingRowText(const CResultInfo& r)
{
    const auto figure = [](const CString& text, double v) {
        return text.IsEmpty() ? CString::Formatted("%g", v) : text;
    };
    // A limit's text says which side it bounds ("最小限值8.31"); a bare
    // ratio's limit has none.
    const CString limit = r.m_strLimit.IsEmpty() ? CString("限值") + figure(r.m_strLimit, r.m_dLimit) : r.m_strLimit;
    return r.m_strItem + "（计算值" + figure(r.m_strValue, r.m_dValue) + "，" + limit + "）";
}

void CLinkBase::RefuseNamingRow(const CString& words)
{
    CString why = words;
    if (!DesignPassesCheck(false)) {
        for (const CResultInfo& r : m_Results)
            if (!r.m_bPassed) {
                why += CString(kFailingRow) + FailingRowText(r);
                break;
            }
    }
    m_strMessage = why;
}

bool CLinkBase::FinishRefusal()
{
    // A kind appends its words after a line break to whatever the message
    // held: the refusal starts with its words.
    std::string text = m_strMessage.str();
    text.erase(0, std::min(text.size(), text.find_first_not_of("\r\n\t ")));
    if (text.find(kFailingRow) != std::string::npos) {
        m_strMessage = CString(text.c_str());
        return false;
    }
    if (text.empty())
        DesignPassesCheck();
    else
        RefuseNamingRow(CString(text.c_str()));
    return true;
}

bool CLinkBase::DesignOnce(bool* checked)
{
    m_strMessage = CString();
    if (checked)
        *checked = true;
    // A design that fails keeps its own message; one that says success
    // must pass the joint's own full check.
    if (!SizeElements()) {
        const bool laid = FinishRefusal();
        if (checked)
            *checked = laid;
        return false;
    }
    if (!DesignPassesCheck())
        return false;
    m_strMessage = CString();
    return true;
}

bool CLinkBase::AutoDesign()
{
    return DesignOnce();
}

bool CLinkBase::AutoDesignWithBackup()
{
    // Nothing is designed from inputs the pages refuse; the caller shows
    // the message as that of a failed design.
    if (RefuseInput(false)) {
        SetMessage(InputRefusal());
        return false;
    }
    Generate();
    // The design's check has generated the joint and left its rows; a
    // failed one has put the joint back as laid out here.
    return DesignAndCheck();
}

void CLinkBase::FirstDesign()
{
    InitEles();
    // A copy (for a drawing, a backup) takes everything from its joint; a
    // stored joint is read over this one at once and keeps only its record
    // (laid out again at its first check), so a design here would be thrown
    // away, at every joint of every project opened.
    if (s_bMakingCopy || CTool::MakingStoredTool())
        return;
    Generate();
    m_strMessage = CString();
    bool designed = SizeElements();
    if (!designed) {
        ReleaseFixed();
        m_strMessage = CString();
        designed = SizeElements();
        RestoreFixed();
    }
    if (!designed) {
        // The refusal as every design path gives it; the rows stay those the
        // design left.
        const CResultInfos rows = m_Results;
        FinishRefusal();
        m_Results = rows;
        Generate();
        return;
    }
    // The message says whether the joint passes its own check; the rows
    // stay those the design left.
    const CResultInfos rows = m_Results;
    if (DesignPassesCheck())
        m_strMessage = CString();
    m_Results = rows;
}

void CLinkBase::SaveBase(CStream& ar)
{
    SaveID(ar);
    ar << static_cast<int32_t>(m_bUserForce ? 1 : 0) << static_cast<int32_t>(m_bAutoSearchForce ? 1 : 0)
       << static_cast<int32_t>(m_bSeismic ? 1 : 0) << m_nDesignMethod << static_cast<int32_t>(m_bSpare ? 1 : 0);
    ar << m_strMessage;
    m_Eles.Save(ar);
    SaveForces(ar, m_Forces);
    SaveForceSets(ar, m_ForceSets);
}

void CLinkBase::LoadBase(CStream& ar)
{
    LoadID(ar);
    int32_t flags[4] = {0, 0, 0, 0};
    ar >> flags[0] >> flags[1] >> flags[2] >> m_nDesignMethod >> flags[3];
    m_bUserForce = flags[0] != 0;
    m_bAutoSearchForce = flags[1] != 0;
    m_bSeismic = flags[2] != 0;
    m_bSpare = flags[3] != 0;
    ar >> m_strMessage;
    m_Eles.Load(ar);
    LoadForces(ar, m_Forces);
    LoadForceSets(ar, m_ForceSets);
    m_bReadNotLaidOut = true;
}
