// The default combinations worked out from the cases and the generator's
// settings, and the generator's stored form.
#include "ComLCGen.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ComLC.h"
#include "LCLib.h"

const char* CLCGen::GetSetName(int kind)
{
    static const char* const names[] = {"基本组合", "标准组合", "楼面梁标准组合", "准永久组合"};
    return kind >= 0 && kind <= 3 ? names[kind] : "";
}

void CLCGen::Save(CStream& ar) const
{
    ar << m_nComMethod << m_nWMinus << m_nEMinus << m_nDeadAvail << m_rDeadAvailRatio;
}

void CLCGen::Load(CStream& ar)
{
    ar >> m_nComMethod >> m_nWMinus >> m_nEMinus >> m_nDeadAvail >> m_rDeadAvailRatio;
}

namespace {

typedef CPtr<CBLC> Case;
typedef std::pair<CReal, Case> Term;

// The kinds of variable load that combine, in the order their cases enter a
// combination.
enum VarKind { LIVE, WIND, CRANE, TEMPERATURE, VAR_KINDS };

class Builder {
public:
    explicit Builder(CComLCs& set) : m_set(set) {}

    void Add(std::initializer_list<Term> terms) { Add(std::vector<Term>(terms)); }
    void Add(const std::vector<Term>& terms)
    {
        CComLC c;
        for (const Term& t : terms)
            c.Add(t.first, t.second);
        m_set.AddComLC(c);
    }

private:
    CComLCs& m_set;
};

// Every set of two or more kinds that act together (GB 50009-2001 3.2.3 and
// 3.2.4), by size and then in kind order: the pairs with live load first,
// the other pairs, the triples, the four kinds together.
std::vector<std::vector<int>> KindSets()
{
    std::vector<std::vector<int>> sets;
    std::vector<int> pick;
    for (size_t size = 2; size <= VAR_KINDS; ++size) {
        // Combinations of size kinds in lexicographic order.
        auto walk = [&](auto&& self, int from) -> void {
            if (pick.size() == size) {
                sets.push_back(pick);
                return;
            }
            for (int k = from; k < VAR_KINDS; ++k) {
                pick.push_back(k);
                self(self, k + 1);
                pick.pop_back();
            }
        };
        walk(walk, 0);
    }
    return sets;
}

// One variable case of each kind of the set, taken in turn; the cases of
// the first kind change slowest. f gets the cases in kind order.
template <class F>
void ForEachChoice(const std::vector<Case> (&cases)[VAR_KINDS], const std::vector<int>& kinds, F f)
{
    std::vector<Case> choice;
    auto walk = [&](auto&& self, size_t i) -> void {
        if (i == kinds.size()) {
            f(choice);
            return;
        }
        for (const Case& c : cases[kinds[i]]) {
            choice.push_back(c);
            self(self, i + 1);
            choice.pop_back();
        }
    };
    walk(walk, 0);
}

// The factor of a case's term: the wind's negated in a reversed-wind
// combination.
CReal SignedFactor(const Case& x, const CReal& f, bool negate)
{
    return negate && CBLC::KindOf(x->GetType()) == CBLC::KIND_WIND ? -f : f;
}

} // namespace

// The library's cases of one generation sorted by kind, the set they fill
// and the reversed-wind setting the combinations of kinds follow.
struct CLCGen::SGenCases {
    SGenCases(CLCLib& lib, CComLCs& set, bool wMinus_);

    Builder b;
    Case D, G;
    std::vector<Case> Q[VAR_KINDS], E, V;
    std::vector<Case>& L = Q[LIVE];
    std::vector<Case>& W = Q[WIND];
    std::vector<Case>& C = Q[CRANE];
    std::vector<Case>& T = Q[TEMPERATURE];
    bool wMinus;
    std::vector<std::vector<int>> kindSets = KindSets();

    // Calls f(choice, negate) for every choice of cases of every kind set,
    // with negate true for the reversed-wind repetition of a choice that
    // holds a wind case.
    template <class F>
    void ForEachCombination(F f) const
    {
        for (const std::vector<int>& kinds : kindSets) {
            const bool wind = std::find(kinds.begin(), kinds.end(), int(WIND)) != kinds.end();
            ForEachChoice(Q, kinds, [&](const std::vector<Case>& choice) {
                f(choice, false);
                if (wind && wMinus)
                    f(choice, true);
            });
        }
    }
};

CLCGen::SGenCases::SGenCases(CLCLib& lib, CComLCs& set, bool wMinus_)
    : b(set), D(lib.GetDeadLoad()), G(lib.GetGravityLoad()), wMinus(wMinus_)
{
    for (auto it = lib.GetBLCBegin(); it != lib.GetBLCEnd(); ++it) {
        if (!*it)
            continue;
        switch (CBLC::KindOf((*it)->GetType())) {
        case CBLC::KIND_LIVE: L.push_back(*it); break;
        case CBLC::KIND_WIND: W.push_back(*it); break;
        case CBLC::KIND_CRANE: C.push_back(*it); break;
        case CBLC::KIND_TEMPERATURE: T.push_back(*it); break;
        case CBLC::KIND_HSEISM: E.push_back(*it); break;
        case CBLC::KIND_VSEISM: V.push_back(*it); break;
        default: break;
        }
    }
}

void CLCGen::GenLCs(int kind)
{
    if (!m_pLib || kind < 0 || kind > 3)
        return;
    CPtr<CComLCs> set = m_pLib->GetComLCs(CString(GetSetName(kind)));
    if (!set)
        return;
    set->RemoveGens();
    SGenCases c(*m_pLib, *set, m_nWMinus != 0);
    const CReal one(1.0);
    if (kind == CComLCs::BASIC) {
        // Without a dead case (or a gravity case) the rules that need it make
        // nothing.
        if (c.D) {
            AddBasicSingles(c);
            AddBasicTogether(c);
            AddPermanentLeading(c);
        }
        if (c.G)
            AddSeismic(c);
        return;
    }
    if (kind == CComLCs::FLOORBEAM) {
        for (const Case& l : c.L) {
            if (c.D)
                c.b.Add({{one, c.D}, {one, l}});
            c.b.Add({{one, l}});
        }
        return;
    }
    if (!c.D)
        return;
    if (kind == CComLCs::STANDARD) {
        AddStandard(c);
    } else {
        // Quasi-permanent (GB 50009-2001 3.2.10).
        for (const Case& l : c.L)
            c.b.Add({{one, c.D}, {CReal(0.5), l}});
    }
}

// One variable load with the permanent load (GB 50009-2001 3.2.3-1), each
// with its twin at the favourable factor (3.2.5) when that is on.
void CLCGen::AddBasicSingles(SGenCases& c) const
{
    const bool twin = m_nDeadAvail != 0;
    const CReal fav = m_rDeadAvailRatio, gD = c.D->GetEntryRatio();
    auto single = [&](const Case& X, const CReal& f) {
        c.b.Add({{gD, c.D}, {f, X}});
        if (twin)
            c.b.Add({{fav, c.D}, {f, X}});
    };
    for (const Case& l : c.L)
        single(l, l->GetEntryRatio());
    for (const Case& w : c.W) {
        single(w, w->GetEntryRatio());
        if (c.wMinus)
            single(w, -w->GetEntryRatio());
    }
    for (const Case& x : c.C)
        single(x, x->GetEntryRatio());
    for (const Case& t : c.T)
        single(t, t->GetEntryRatio());
}

// Two or more variable loads together: 0.9 on each for frames and bents
// (GB 50009-2001 3.2.4), or each leading in turn with the others at their
// combination values (3.2.3-1); twins as for one load.
void CLCGen::AddBasicTogether(SGenCases& c) const
{
    const bool twin = m_nDeadAvail != 0;
    const CReal fav = m_rDeadAvailRatio, gD = c.D->GetEntryRatio();
    const CReal k09(0.9);
    c.ForEachCombination([&](const std::vector<Case>& choice, bool negate) {
        if (m_nComMethod == 0) {
            std::vector<Term> terms{{gD, c.D}};
            for (const Case& x : choice)
                terms.push_back({SignedFactor(x, k09 * x->GetEntryRatio(), negate), x});
            c.b.Add(terms);
            if (twin) {
                terms[0].first = fav;
                c.b.Add(terms);
            }
            return;
        }
        std::vector<std::vector<Term>> leads;
        for (const Case& lead : choice) {
            std::vector<Term> terms{{gD, c.D}};
            for (const Case& x : choice) {
                const CReal g = x->GetEntryRatio();
                terms.push_back({SignedFactor(x, x.get() == lead.get() ? g : g * x->GetComRatio(), negate), x});
            }
            c.b.Add(terms);
            leads.push_back(terms);
        }
        if (twin)
            for (std::vector<Term>& terms : leads) {
                terms[0].first = fav;
                c.b.Add(terms);
            }
    });
}

// The permanent load leading at 1.35 with the live load, and each crane,
// at their combination values (GB 50009-2001 3.2.3-2).
void CLCGen::AddPermanentLeading(SGenCases& c) const
{
    const CReal k135(1.35);
    for (const Case& l : c.L) {
        const CReal fl = l->GetEntryRatio() * l->GetComRatio();
        if (c.C.empty())
            c.b.Add({{k135, c.D}, {fl, l}});
        for (const Case& x : c.C)
            c.b.Add({{k135, c.D}, {fl, l}, {x->GetEntryRatio() * x->GetComRatio(), x}});
    }
}

// The gravity load with each earthquake (GB 50011-2001 5.4.1), the
// horizontal one reversed too when that is on; twins on the gravity load.
void CLCGen::AddSeismic(SGenCases& c) const
{
    const bool twin = m_nDeadAvail != 0;
    const CReal fav = m_rDeadAvailRatio, gG = c.G->GetEntryRatio();
    auto seism = [&](const Case& X, const CReal& f) {
        c.b.Add({{gG, c.G}, {f, X}});
        if (twin)
            c.b.Add({{fav, c.G}, {f, X}});
    };
    for (const Case& e : c.E) {
        seism(e, e->GetEntryRatio());
        if (m_nEMinus != 0)
            seism(e, -e->GetEntryRatio());
    }
    for (const Case& v : c.V)
        seism(v, v->GetEntryRatio());
}

// The standard set (GB 50009-2001 3.2.8): the permanent load with the live
// load, then each variable load of a combination leading in turn.
void CLCGen::AddStandard(SGenCases& c)
{
    const CReal one(1.0);
    for (const Case& l : c.L)
        c.b.Add({{one, c.D}, {one, l}});
    c.ForEachCombination([&](const std::vector<Case>& choice, bool negate) {
        for (const Case& lead : choice) {
            std::vector<Term> terms{{one, c.D}};
            for (const Case& x : choice)
                terms.push_back({SignedFactor(x, x.get() == lead.get() ? one : x->GetComRatio(), negate), x});
            c.b.Add(terms);
        }
    });
}
