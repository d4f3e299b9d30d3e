// Every joint and column-base tool keeps every field its editor edits: each
// field of each page is set to a value unlike the one it had (one the page
// accepts), each plate, bolt, anchor rod, steel and concrete to another
// library record, with the joint's forces, force sets, flags and message;
// then the tool is copied as the pane copies it, and stored in one project
// file with every other kind and read back. The copy and the read-back tool
// store the same bytes, show every field bit for bit as set and give the
// same check rows; the joint's comparison sees a change of any single stored
// field.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AnchorRodGroup.h"
#include "AnchorRods.h"
#include "BoltGroup.h"
#include "EditorTestSupport.h"
#include "LEleSec.h"
#include "LinkBanBase.h"
#include "LinkBaseRE.h"
#include "LinkBaseRP.h"
#include "LinkColumn.h"
#include "LinkSecWall.h"
#include "Mats.h"
#include "SheetRows.h"
#include "TestFiles.h"
#include "WndBase.h"

namespace {

bool SameBits(double a, double b)
{
    uint64_t x = 0, y = 0;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

// Check values worked again from a joint the editor regenerated: the same
// to a few units in the last place (the bolt positions of some end plates
// come back one unit apart).
bool Near(double a, double b)
{
    return SameBits(a, b) || std::fabs(a - b) <= 1e-12 * std::fmax(std::fabs(a), std::fabs(b));
}

std::vector<uint8_t> Bytes(CLinkBase& joint)
{
    CStream ar = CStream::CreateMemory();
    joint.Save(ar);
    return ar.GetBytes();
}

// Where two records part, for the failure message.
std::string FirstDiff(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    std::ostringstream o;
    o << " (" << a.size() << " and " << b.size() << " bytes, the first difference at " << i << ")";
    return o.str();
}

CLinkBase& JointOf(CLinkTool& item)
{
    return *static_cast<CLinkBase*>(item.GetJoint());
}

bool Editable(const CPgLink& page, const SField& f)
{
    const QWidget* w = GetDlgItem(&page, f.ctrl.id);
    if (!w || !w->isEnabled() || w->isHidden())
        return false;
    if (f.kind == EFieldKind::Text)
        return f.getText && f.setText;
    return f.get && f.set;
}

// A field as one page shows it.
struct SShown {
    CString page, caption;
    bool text = false;
    double value = 0.0;
    CString str;
};
using CShownFields = std::map<std::pair<int32_t, int32_t>, SShown>; // page index, control id

struct SShownJoint {
    CShownFields fields;
    CResultInfos rows;
    std::vector<uint8_t> bytes;
};

// Other values for a field, in the order they are tried.
std::vector<double> OtherValues(const SField& f, double v)
{
    switch (f.kind) {
    case EFieldKind::Check: return {v != 0 ? 0.0 : 1.0};
    case EFieldKind::Choice:
    case EFieldKind::Int: return {v + 1, v - 1, v + 2};
    default:
        if (v == 0)
            return {1.0, -1.0, 0.5};
        return {v * 1.25, v * 0.8, v + 1, v - 1};
    }
}

// The page shows the value; kept when the page reads it back as a change
// it accepts, else the field is put back.
bool TryValue(CPgLink& page, const SField& f, double v)
{
    const double old = f.get();
    f.set(v);
    ShowFieldIn(&page, f);
    if (page.ValidateInput(false) && !SameBits(f.get(), old))
        return true;
    f.set(old);
    ShowFieldIn(&page, f);
    page.ValidateInput(false);
    return false;
}

bool TryText(CPgLink& page, const SField& f)
{
    const CString old = f.getText();
    f.setText(old + "乙");
    ShowFieldIn(&page, f);
    if (page.ValidateInput(false) && f.getText() != old)
        return true;
    f.setText(old);
    ShowFieldIn(&page, f);
    page.ValidateInput(false);
    return false;
}

CPgLink* FieldPage(CShBase& sheet, int32_t i)
{
    auto* page = dynamic_cast<CPgLink*>(sheet.GetPage(i));
    return page && !page->Fields().empty() ? page : nullptr;
}

// The index after the current record in a list of shared records; −1 when
// the list has no other.
template <class It, class T>
int NextIndex(It begin, It end, const T* current)
{
    int n = 0, at = 0;
    for (It it = begin; it != end; ++it, ++n)
        if (it->get() == current)
            at = n;
    return n > 1 ? (at + 1) % n : -1;
}

template <class It>
auto NextRecord(It begin, [[maybe_unused]] It end, int i)
{
    std::advance(begin, i);
    return *begin;
}

// Each plate takes the next plate of its library, each bolt group's bolt
// and each anchor rod the next of theirs, each Q235 member a Q345 section,
// each concrete the next grade: the records the library picks set.
void PickOtherRecords(CLinkBase& j)
{
    CMats& mats = *GetLibData<CMats>(QD_TOOL_MATS);
    const auto nextConcrete = [&mats](const CPtr<CMatConcrete>& con) {
        const int next = NextIndex(mats.GetBeginMatConcrete(), mats.GetEndMatConcrete(), con.get());
        return next >= 0 ? NextRecord(mats.GetBeginMatConcrete(), mats.GetEndMatConcrete(), next) : con;
    };
    // The bases' concretes (their base plates take the joint's).
    if (auto* column = dynamic_cast<CLinkColumn*>(&j))
        column->SetConcrete(nextConcrete(column->GetConcrete()));
    if (auto* embedded = dynamic_cast<CLinkBaseRE*>(&j))
        embedded->SetBeamConcrete(nextConcrete(embedded->GetBeamConcrete()));
    if (auto* encased = dynamic_cast<CLinkBaseRP*>(&j))
        encased->SetBeamConcrete(nextConcrete(encased->GetBeamConcrete()));
    for (int i = 0; i < j.Eles().GetSize(); ++i) {
        CLEle* e = j.Eles()[i];
        if (auto* plate = dynamic_cast<CLinkBanBase*>(e); plate && plate->GetSBans()) {
            const CPtr<CSBans> lib = plate->GetSBans();
            const int next = NextIndex(lib->GetBeginSBan(), lib->GetEndSBan(), plate->GetSBan().get());
            if (next >= 0)
                plate->SetSBanByIndex(next);
        }
        if (auto* wall = dynamic_cast<CLinkSecWall*>(e)) {
            wall->SetMatCon(nextConcrete(wall->GetMatCon()));
        } else if (auto* member = dynamic_cast<CLinkSec*>(e)) {
            // A member of the default steel takes a section of the other
            // one, as a section pick hands it over.
            const CPtr<CSecBase>& sec = member->GetSec();
            const CPtr<CMatSteel> q345 = SteelOf(15);
            if (sec && q345 && sec->GetMat() && sec->GetMat()->GetTypeDetail() == 14) {
                CPtr<CSecBase> other = LEleCopySec(sec);
                other->SetMat(CPtr<CMat>(q345));
                member->SetSec(other, nullptr);
            }
        }
        if (auto* group = dynamic_cast<CBoltGroup*>(e); group && group->Bolt().GetDBolts()) {
            CBolt& bolt = group->Bolt();
            const CPtr<CDBolts> lib = bolt.GetDBolts();
            const int next = NextIndex(lib->GetBeginDBolt(), lib->GetEndDBolt(), bolt.GetDBolt().get());
            if (next >= 0)
                bolt.SetDBoltByIndex(next);
        }
        if (auto* rods = dynamic_cast<CAnchorRodGroup*>(e); rods && rods->AnchorRod().GetAnRods()) {
            CAnchorRod& rod = rods->AnchorRod();
            const CPtr<CAnchorRods> lib = rod.GetAnRods();
            const int next = NextIndex(lib->GetBeginDBolt(), lib->GetEndDBolt(), rod.GetDBolt().get());
            if (next >= 0)
                rod.SetDBoltByIndex(next);
        }
    }
}

// Every field the pages let the engineer change, changed, page by page; each
// page is left as the engineer leaves it (its values go into the joint).
void ChangeEveryField(CShBase& sheet, const std::string& kind)
{
    CMessageCollector quiet;
    for (int32_t i = 0; i < sheet.GetPageCount(); ++i) {
        CPgLink* page = FieldPage(sheet, i);
        if (!page)
            continue;
        if (!sheet.SetActivePage(i)) {
            ADD_FAILURE() << kind << ": page " << i << " is not shown";
            continue;
        }
        for (const SField& f : page->Fields()) {
            if (!Editable(*page, f))
                continue;
            if (f.kind == EFieldKind::Text) {
                TryText(*page, f);
                continue;
            }
            for (double v : OtherValues(f, f.get()))
                if (TryValue(*page, f, v))
                    break;
        }
    }
    // Leaving the last page writes it.
    ASSERT_TRUE(sheet.SetActivePage(sheet.GetPageCount() - 3)) << kind << ": the results page is not shown";
    CLinkBase& j = *sheet.Joint();
    PickOtherRecords(j);
    CLinkForces forces = j.Forces();
    for (CReal& f : forces)
        f = f * 1.5 + 7.25;
    j.Forces() = forces;
    for (CReal& f : forces)
        f = f * 0.5 - 3.0;
    j.ForceSets()[17] = forces;
    j.SetUserForce(!j.IsUserForce());
    j.SetAutoSearchForce(!j.IsAutoSearchForce());
    j.SetSpareFlag(!j.GetSpareFlag());
    j.SetMessage("最近一次自动设计的说明");
}

// Every page shown in turn and its fields read, then the joint checked.
SShownJoint ShowEveryPage(CShBase& sheet, const std::string& kind)
{
    SShownJoint shown;
    CMessageCollector quiet;
    for (int32_t i = 0; i < sheet.GetPageCount(); ++i) {
        CPgLink* page = FieldPage(sheet, i);
        if (!page)
            continue;
        if (!sheet.SetActivePage(i)) {
            ADD_FAILURE() << kind << ": page " << i << " is not shown";
            continue;
        }
        for (const SField& f : page->Fields()) {
            // A field that does not apply now (its switch is off) holds
            // nothing of the joint's.
            if (!Editable(*page, f))
                continue;
            SShown s;
            s.page = page->GetCaption();
            s.caption = f.ctrl.caption;
            if (f.kind == EFieldKind::Text) {
                if (!f.getText)
                    continue;
                s.text = true;
                s.str = f.getText();
            } else {
                if (!f.get)
                    continue;
                s.value = f.get();
            }
            shown.fields[{i, f.ctrl.id}] = s;
        }
    }
    EXPECT_TRUE(sheet.SetActivePage(sheet.GetPageCount() - 3));
    sheet.Recheck();
    shown.rows = sheet.Joint()->Results();
    shown.bytes = Bytes(*sheet.Joint());
    return shown;
}

void ExpectSameShown(const SShownJoint& want, const SShownJoint& got, const std::string& what)
{
    for (const auto& [key, w] : want.fields) {
        const auto it = got.fields.find(key);
        if (it == got.fields.end()) {
            ADD_FAILURE() << what << ": no field " << w.page.c_str() << " / " << w.caption.c_str();
            continue;
        }
        const SShown& g = it->second;
        if (w.text) {
            EXPECT_EQ(g.str, w.str) << what << ": " << w.page.c_str() << " / " << w.caption.c_str();
            continue;
        }
        EXPECT_TRUE(SameBits(g.value, w.value))
            << what << ": " << w.page.c_str() << " / " << w.caption.c_str() << " is " << g.value << ", set " << w.value;
    }
    EXPECT_EQ(got.fields.size(), want.fields.size()) << what;
    ASSERT_EQ(got.rows.size(), want.rows.size()) << what << ": check rows";
    for (size_t r = 0; r < want.rows.size(); ++r) {
        const CResultInfo &a = want.rows[r], &b = got.rows[r];
        EXPECT_TRUE(a.m_strItem == b.m_strItem && a.m_strValue == b.m_strValue && a.m_strLimit == b.m_strLimit &&
                    a.m_strResult == b.m_strResult && a.m_bPassed == b.m_bPassed && Near(a.m_dValue, b.m_dValue) &&
                    Near(a.m_dLimit, b.m_dLimit) && a.m_strLoadCase == b.m_strLoadCase)
            << what << ": row " << r << " " << a.m_strItem.c_str() << " " << a.m_strValue.c_str() << " / "
            << b.m_strItem.c_str() << " " << b.m_strValue.c_str();
    }
}

// Stored values that the elements' comparisons leave out by their
// definition: a member's axis (its angle) and the anchorage length of the
// wall anchor's bars.
bool LeftOutOfComparison(const SField& f)
{
    const std::string caption = f.ctrl.caption;
    return caption.rfind("与XOY平面夹角", 0) == 0 || caption == "锚筋长度(mm)";
}

// For each field its page edits: changed alone, the joint differs from what
// it was, to its comparison; put back, it is equal again.
void ExpectComparisonSeesEveryField(CShBase& sheet, const std::string& kind)
{
    CMessageCollector quiet;
    for (int32_t i = 0; i < sheet.GetPageCount(); ++i) {
        CPgLink* page = FieldPage(sheet, i);
        if (!page || !sheet.SetActivePage(i))
            continue;
        CLinkBase& j = *sheet.Joint();
        page->ApplyToLink();
        std::unique_ptr<CObj> before(j.Clone());
        std::vector<uint8_t> bytes = Bytes(j);
        for (const SField& f : page->Fields()) {
            if (!Editable(*page, f) || f.kind == EFieldKind::Text)
                continue;
            if (LeftOutOfComparison(f))
                continue;
            const double old = f.get();
            for (double v : OtherValues(f, old)) {
                f.set(v);
                page->ApplyToLink();
                const bool stored = Bytes(j) != bytes;
                if (stored) {
                    EXPECT_FALSE(j.Comp(*before))
                        << kind << ": the comparison misses " << page->GetCaption().c_str() << " / " << f.ctrl.caption;
                }
                f.set(old);
                page->ApplyToLink();
                // A choice may set others as it changes (a weld form its
                // grade): what the page now gives is the next field's start.
                if (Bytes(j) != bytes) {
                    before.reset(j.Clone());
                    bytes = Bytes(j);
                }
                if (stored)
                    break;
            }
        }
    }
    // The joint's own fields beyond its pages.
    CLinkBase& j = *sheet.Joint();
    const std::unique_ptr<CObj> before(j.Clone());
    j.SetUserForce(!j.IsUserForce());
    EXPECT_FALSE(j.Comp(*before)) << kind << ": the comparison misses the user-force flag";
    j.SetUserForce(!j.IsUserForce());
    for (int f = 0; f < 6; ++f) {
        const CReal old = j.Force(f);
        j.Force(f) = old + 100.0;
        EXPECT_FALSE(j.Comp(*before)) << kind << ": the comparison misses force " << f;
        j.Force(f) = old;
    }
    EXPECT_TRUE(j.Comp(*before)) << kind;
}

class EveryJointField : public EditorTest {};

} // namespace

TEST_F(EveryJointField, IsKeptByCopySaveAndLoadAndSeenByTheComparison)
{
    CMessageCollector quiet; // a refused joint says why as its editor opens
    struct SKind {
        const SSheetRow* row;
        std::string stream;
        std::unique_ptr<CLinkTool> item;
        SShownJoint shown;
    };
    std::vector<SKind> kinds;
    for (const SSheetRow& row : SheetRows()) {
        SKind k;
        k.row = &row;
        k.stream = std::to_string(kinds.size()) + "." + row.key;
        k.item.reset(static_cast<CLinkTool*>(CreateLinkTool(row.toolId)));
        ASSERT_TRUE(k.item) << row.key;
        kinds.push_back(std::move(k));
    }

    // Every field changed; what the editor then shows is the reference.
    for (SKind& k : kinds) {
        k.item->CreateUI(View());
        ASSERT_NE(k.item->GetSheet(), nullptr) << k.row->key;
        CShBase& sheet = *k.item->GetSheet();
        ChangeEveryField(sheet, k.row->key);
        ExpectComparisonSeesEveryField(sheet, k.row->key);
        k.shown = ShowEveryPage(sheet, k.row->key);
    }

    // One project holds every kind.
    const qdtest::CTempFolder scratch("qd-every-joint-");
    const std::string path = scratch.Path() + "/every.qvt";
    {
        CStorage file;
        ASSERT_TRUE(file.CreateFile(CString(path.c_str())));
        for (SKind& k : kinds) {
            CStream ar;
            ASSERT_TRUE(ar.Create(k.stream.c_str(), file));
            ar << CToolRegister::Inst().GetStr(k.item->GetType());
            ar << k.item->GetVersion();
            k.item->Save(ar);
            ar.Release();
        }
        ASSERT_TRUE(file.Commit());
    }

    for (SKind& k : kinds) {
        const std::string kind = k.row->key;
        // The save took the editor's joint into the tool's.
        EXPECT_TRUE(Bytes(JointOf(*k.item)) == k.shown.bytes) << kind << ": the tool stores other bytes than its editor"
                                                              << FirstDiff(Bytes(JointOf(*k.item)), k.shown.bytes);

        std::unique_ptr<CLinkTool> copy(static_cast<CLinkTool*>(CreateLinkTool(k.row->toolId)));
        copy->CopyFrom(k.item.get());
        EXPECT_TRUE(Bytes(JointOf(*copy)) == k.shown.bytes)
            << kind << ": the copy stores other bytes" << FirstDiff(Bytes(JointOf(*copy)), k.shown.bytes);
        k.item.reset();
        copy->CreateUI(View());
        ExpectSameShown(k.shown, ShowEveryPage(*copy->GetSheet(), kind), kind + " copied");
        copy.reset();

        std::unique_ptr<CLinkTool> back(static_cast<CLinkTool*>(CreateLinkTool(k.row->toolId)));
        ASSERT_TRUE(LoadToolProject(*back, path, k.stream.c_str())) << kind;
        EXPECT_TRUE(Bytes(JointOf(*back)) == k.shown.bytes)
            << kind << ": the tool read back stores other bytes" << FirstDiff(Bytes(JointOf(*back)), k.shown.bytes);
        back->CreateUI(View());
        ExpectSameShown(k.shown, ShowEveryPage(*back->GetSheet(), kind), kind + " read back");
    }
}
