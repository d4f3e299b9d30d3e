// Every stored field of a design through copy, compare, save and reload:
// the design's own field list (the members its sheet's input pages edit,
// plus any members a test names), each set to a value unlike its default
// that the design's rules and its pages accept, then compared bit for bit.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DesignSheet.h"
#include "DesignToolItem.h"
#include "ToolTestHost.h"
#include "Tools.h"
#include "ResultInfo.h"

namespace roundtrip {

// One stored member: how the test names it, its link, and the page that
// edits it (null for a member no page shows).
struct SStoredField {
    std::string name;
    SDesignLink link;
    EFieldKind kind = EFieldKind::Real;
    int32_t id = 0;
    int32_t choices = 0; // entries of a list or radio group; 0 when unknown
    CPgDesign* page = nullptr;
    // A member the design keeps in a float (no page links one).
    std::function<float&(CMemDesign&)> single;
};

inline uint64_t Bits(double v)
{
    uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

inline const void* Address(const SStoredField& f, CMemDesign& d)
{
    if (f.single)
        return &f.single(d);
    if (f.link.real)
        return &f.link.real(d);
    if (f.link.integer)
        return &f.link.integer(d);
    return &f.link.flag(d);
}

inline double Get(const SStoredField& f, CMemDesign& d)
{
    if (f.single)
        return f.single(d);
    if (f.link.real)
        return f.link.real(d).toD();
    if (f.link.integer)
        return f.link.integer(d);
    return f.link.flag(d) ? 1.0 : 0.0;
}

inline void Set(const SStoredField& f, CMemDesign& d, double v)
{
    if (f.single)
        f.single(d) = static_cast<float>(v);
    else if (f.link.real)
        f.link.real(d) = v;
    else if (f.link.integer)
        f.link.integer(d) = static_cast<int32_t>(v);
    else
        f.link.flag(d) = v != 0.0;
}

// A stored member reached through a function of the design of class D (an
// element of a list, a member of a panel).
template <class D, class F>
SStoredField RealOf(const char* name, F f)
{
    SStoredField s;
    s.name = name;
    s.link.real = [f](CMemDesign& d) -> CReal& { return f(static_cast<D&>(d)); };
    return s;
}
template <class D, class F>
SStoredField IntOf(const char* name, F f)
{
    SStoredField s;
    s.name = name;
    s.kind = EFieldKind::Int;
    s.link.integer = [f](CMemDesign& d) -> int32_t& { return f(static_cast<D&>(d)); };
    return s;
}
template <class D, class F>
SStoredField FlagOf(const char* name, F f)
{
    SStoredField s;
    s.name = name;
    s.kind = EFieldKind::Check;
    s.link.flag = [f](CMemDesign& d) -> bool& { return f(static_cast<D&>(d)); };
    return s;
}

template <class D, class F>
SStoredField FloatOf(const char* name, F f)
{
    SStoredField s;
    s.name = name;
    s.single = [f](CMemDesign& d) -> float& { return f(static_cast<D&>(d)); };
    return s;
}

// The linked fields of the sheet's input pages, each member once.
inline std::vector<SStoredField> LinkedFields(CDesignSheet& sheet)
{
    std::vector<SStoredField> out;
    std::set<const void*> seen;
    for (int32_t p = 0; p < sheet.GetPageCount(); ++p) {
        auto* page = dynamic_cast<CPgDesign*>(sheet.GetPage(p));
        if (!page)
            continue;
        const std::vector<SField>& fields = page->Table().Fields();
        for (size_t i = 0; i < fields.size(); ++i) {
            const SField& pf = fields[i];
            const SDesignLink* link = LinkOf(pf);
            if (!pf.IsValue() || !link)
                continue;
            SStoredField f;
            f.name =
                page->windowTitle().toStdString() + ": " + pf.ctrl.caption + " (" + std::to_string(pf.ctrl.id) + ")";
            f.link = *link;
            f.kind = pf.kind;
            f.id = pf.ctrl.id;
            f.page = page;
            if (pf.kind == EFieldKind::Choice) {
                if (pf.ctrl.items && *pf.ctrl.items)
                    f.choices = 1 + static_cast<int32_t>(
                                        std::count(pf.ctrl.items, pf.ctrl.items + std::strlen(pf.ctrl.items), ';'));
                else if (pf.ctrl.kind == ECtrl::Radio) {
                    f.choices = 1;
                    for (size_t j = i + 1; j < fields.size() && !fields[j].IsValue() &&
                                           fields[j].ctrl.kind == ECtrl::Radio && !fields[j].ctrl.group;
                         ++j)
                        ++f.choices;
                }
            }
            if (seen.insert(Address(f, sheet.Design())).second)
                out.push_back(f);
        }
    }
    return out;
}

// Values unlike the default, most natural first.
inline std::vector<double> Candidates(const SStoredField& f, double d)
{
    if (f.link.flag || f.kind == EFieldKind::Check)
        return {d != 0.0 ? 0.0 : 1.0};
    if (f.link.integer) {
        std::vector<double> out;
        for (double c : {d + 1, d - 1, d + 2, d - 2, d * 2, d + 5})
            if (c != d && (f.choices == 0 || (c >= 0 && c < f.choices)))
                out.push_back(c);
        return out;
    }
    const double u = f.link.unit.toDesign;
    if (d == 0.0)
        return {u, 0.5 * u, 2 * u, 10 * u, 0.1 * u, 0.01 * u, -u, 100 * u};
    return {d * 1.07, d * 0.93, d * 1.5, d * 0.5, d * 2, d * 0.25, -d, d + u, d - u, d * 10};
}

// Whether the design's own rules and the field's page take the value now.
inline bool Accepted(const SStoredField& f, CMemDesign& design, CDesignSheet& sheet)
{
    if (!design.InputRefusal().IsEmpty())
        return false;
    if (!f.page)
        return true;
    sheet.UpdatePages();
    return f.page->TakeInput(CInputRules::MODE_SILENT).count(f.id) == 0;
}

// Sets every field of design to a value unlike its default that its rules
// accept (kept in step on the sheet's own design, whose pages judge it);
// the values set, by field. A field no candidate suits keeps its default and
// is named in refused.
inline std::vector<double> SetEveryField(const std::vector<SStoredField>& fields, CMemDesign& design,
                                         CDesignSheet& sheet, std::vector<std::string>& refused)
{
    std::vector<double> values;
    for (const SStoredField& f : fields) {
        const double def = Get(f, design);
        Set(f, sheet.Design(), def);
        bool taken = false;
        for (double c : Candidates(f, def)) {
            Set(f, design, c);
            Set(f, sheet.Design(), c);
            if (Bits(Get(f, design)) != Bits(def) && Accepted(f, design, sheet)) {
                taken = true;
                break;
            }
        }
        if (!taken) {
            Set(f, design, def);
            Set(f, sheet.Design(), def);
            refused.push_back(f.name);
        }
        values.push_back(Get(f, design));
    }
    // A later field's value may have narrowed an earlier one's bounds.
    EXPECT_TRUE(design.InputRefusal().IsEmpty()) << design.InputRefusal().str();
    return values;
}

// The fields whose value is not the one set, with both values.
inline std::vector<std::string> Lost(const std::vector<SStoredField>& fields, const std::vector<double>& set,
                                     CMemDesign& design)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < fields.size(); ++i) {
        const double v = Get(fields[i], design);
        if (Bits(v) != Bits(set[i]))
            out.push_back(fields[i].name + " = " + std::to_string(v) + ", set " + std::to_string(set[i]));
    }
    return out;
}

// The rows of a check: text, load case, value and limit bit for bit, verdict.
inline std::vector<std::string> Rows(const CResultInfos& rows)
{
    std::vector<std::string> out;
    for (const CResultInfo& r : rows)
        out.push_back(r.m_strItem.str() + "|" + r.m_strLoadCase.str() + "|" + r.m_strValue.str() + "|" +
                      r.m_strLimit.str() + "|" + r.m_strResult.str() + "|" + std::to_string(Bits(r.m_dValue)) + "|" +
                      std::to_string(Bits(r.m_dLimit)) + "|" + (r.m_bPassed ? "pass" : "fail"));
    return out;
}

inline std::string Joined(const std::vector<std::string>& lines)
{
    std::string s;
    for (const std::string& l : lines)
        s += "\n  " + l;
    return s;
}

// What a kind needs besides its pages' fields.
template <class D>
struct SKind {
    std::vector<SStoredField> extra;  // stored members no page links
    std::set<int32_t> keep;           // controls left at their defaults
    std::function<void(D&)> afterSet; // what the sheet does after such edits
    bool rows = true;                 // the kind has check rows
    // The check rows of the sheet's design after a run; its m_results when
    // not given.
    std::function<std::vector<std::string>(D&)> rowsOf;
};

// Where a test program keeps its tools.
struct SContext {
    // A new item of the tool made by the test's own copy of its code (so
    // that its sheet and pages are reached).
    std::function<std::unique_ptr<CDesignItemBase>()> newItem;
    CTools* tools = nullptr;           // the project (empty)
    std::string file;                  // where it is saved
    std::function<std::string()> said; // what the message sink heard
};

// The item's sheet opened in the host's tool view.
inline CDesignSheet* Open(CDesignItemBase& item, tooltest::CHostView& view)
{
    view.Open(item);
    return item.GetSheet();
}

// The check rows of a design as a sheet of its tool shows them after a run.
template <class D>
std::vector<std::string> SheetRows(const SContext& ctx, D& design, const SKind<D>& kind)
{
    std::unique_ptr<CDesignItemBase> item = ctx.newItem();
    tooltest::CHostView view;
    item->SetParam(0, &view, &design);
    CDesignSheet* sheet = Open(*item, view);
    EXPECT_NE(sheet, nullptr);
    if (!sheet)
        return {};
    sheet->Calculate();
    if (kind.rowsOf)
        return kind.rowsOf(static_cast<D&>(sheet->Design()));
    return Rows(sheet->Design().m_results);
}

// The tool of the type in the project (invalid when none).
inline CTool Find(CTools& tools, int32_t type)
{
    for (int i = 0; i < tools.GetToolNum(); ++i)
        if (tools.Get(i).GetType() == type)
            return tools.Get(i);
    return CTool();
}

// Every field set, then compared through comparison, the task pane's copy
// and a save, close and reopen; the check rows of each against the source's.
template <class D>
void RoundTrip(int32_t type, const SKind<D>& kind, const SContext& ctx)
{
    // The field list: what the pages edit, and the members they do not.
    std::unique_ptr<CDesignItemBase> judge = ctx.newItem();
    ASSERT_NE(judge, nullptr);
    tooltest::CHostView judgeView;
    CDesignSheet* sheet = Open(*judge, judgeView);
    ASSERT_NE(sheet, nullptr);
    std::vector<SStoredField> fields = LinkedFields(*sheet);
    ASSERT_FALSE(fields.empty());
    fields.erase(std::remove_if(fields.begin(), fields.end(),
                                [&kind](const SStoredField& f) { return f.page && kind.keep.count(f.id); }),
                 fields.end());
    for (const SStoredField& e : kind.extra)
        if (std::none_of(fields.begin(), fields.end(), [&](const SStoredField& f) {
                return Address(f, sheet->Design()) == Address(e, sheet->Design());
            }))
            fields.push_back(e);

    CTools& tools = *ctx.tools;
    CTool source;
    ASSERT_TRUE(source.Create(type));
    tools.AddTool(source);
    D& s = *static_cast<D*>(source.GetData());
    std::vector<double> defaults;
    for (const SStoredField& f : fields)
        defaults.push_back(Get(f, s));
    std::vector<std::string> refused;
    std::vector<double> set = SetEveryField(fields, s, *sheet, refused);
    EXPECT_TRUE(refused.empty()) << "no value but the default accepted:" << Joined(refused);
    // The judge's design may hold library entries: it goes before them.
    judge.reset();
    if (kind.afterSet) {
        kind.afterSet(s);
        for (size_t i = 0; i < fields.size(); ++i)
            set[i] = Get(fields[i], s);
    }
    const std::vector<std::string> rows = SheetRows(ctx, s, kind);
    if (std::getenv("QD_ROUNDTRIP_LIST"))
        for (size_t i = 0; i < fields.size(); ++i)
            std::printf("%s: %.17g -> %.17g\n", fields[i].name.c_str(), defaults[i], set[i]);
    if (kind.rows) {
        EXPECT_FALSE(rows.empty()) << (ctx.said ? ctx.said() : std::string());
        EXPECT_TRUE(rows.empty() || rows[0].rfind("输入数据", 0) != 0) << rows[0];
    }

    // Comparison sees each single field that differs.
    {
        D other;
        other = s;
        EXPECT_TRUE(other == s);
        std::vector<std::string> unseen;
        for (size_t i = 0; i < fields.size(); ++i) {
            if (Bits(set[i]) == Bits(defaults[i]))
                continue;
            Set(fields[i], other, defaults[i]);
            if (other == s)
                unseen.push_back(fields[i].name);
            Set(fields[i], other, set[i]);
        }
        EXPECT_TRUE(unseen.empty()) << "comparison misses:" << Joined(unseen);
    }

    // The task pane's copy.
    {
        CTool copy;
        ASSERT_TRUE(copy.Create(type));
        copy.CopyFrom(source.GetToolItem());
        D& c = *static_cast<D*>(copy.GetData());
        EXPECT_TRUE(Lost(fields, set, c).empty()) << "the copy lost:" << Joined(Lost(fields, set, c));
        EXPECT_EQ(SheetRows(ctx, c, kind), rows);
        copy.Release();
    }

    // Saved, closed and reopened. The design goes before the libraries
    // whose entries it holds.
    tools.SetFileName(ctx.file.c_str());
    ASSERT_TRUE(tools.Save()) << tools.GetErrorText().str();
    tools.RemoveTool(source.GetID());
    source.Release();
    tools.UnInitial();
    ASSERT_TRUE(tools.Initial(ctx.file.c_str())) << tools.GetErrorText().str();
    CTool back = Find(tools, type);
    ASSERT_TRUE(back.IsValid());
    D& r = *static_cast<D*>(back.GetData());
    EXPECT_TRUE(Lost(fields, set, r).empty()) << "the reopened project lost:" << Joined(Lost(fields, set, r));
    EXPECT_EQ(SheetRows(ctx, r, kind), rows);
    tools.RemoveTool(back.GetID());
    back.Release();
    tools.UnInitial();
}

} // namespace roundtrip
