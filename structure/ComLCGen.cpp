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

} // namespace

void CLCGen::GenLCs(int kind)
{
    if (!m_pLib || kind < 0 || kind > 3)
        return;
    CPtr<CComLCs> set = m_pLib->GetComLCs(CString(GetSetName(kind)));
    if (!set)
        return;
    set->RemoveGens();

    const Case D = m_pLib->GetDeadLoad();
    const Case G = m_pLib->GetGravityLoad();
    std::vector<Case> Q[VAR_KINDS], E, V;
    std::vector<Case>& L = Q[LIVE];
    std::vector<Case>& W = Q[WIND];
    std::vector<Case>& C = Q[CRANE];
    std::vector<Case>& T = Q[TEMPERATURE];
    for (auto it = m_pLib->GetBLCBegin(); it != m_pLib->GetBLCEnd(); ++it) {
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

    Builder b(*set);
    const CReal one(1.0);
    const bool wMinus = m_nWMinus != 0;
    const std::vector<std::vector<int>> kindSets = KindSets();
    // Calls f(choice, negate) for every choice of cases of every kind set,
    // with negate true for the reversed-wind repetition of a choice that
    // holds a wind case.
    auto forEachCombination = [&](auto f) {
        for (const std::vector<int>& kinds : kindSets) {
            const bool wind = std::find(kinds.begin(), kinds.end(), int(WIND)) != kinds.end();
            ForEachChoice(Q, kinds, [&](const std::vector<Case>& choice) {
                f(choice, false);
                if (wind && wMinus)
                    f(choice, true);
            });
        }
    };
    // The factor of a case's term: the wind's negated in a reversed-wind
    // combination.
    auto signedFactor = [](const Case& x, const CReal& f, bool negate) {
        return negate && CBLC::KindOf(x->GetType()) == CBLC::KIND_WIND ? -f : f;
    };

    if (kind == CComLCs::BASIC) {
        const bool twin = m_nDeadAvail != 0;
        const CReal fav = m_rDeadAvailRatio;
        const CReal k09(0.9);
        // Without a dead case (or a gravity case) the rules that need it make
        // nothing.
        if (D) {
            const CReal gD = D->GetEntryRatio();
            // One variable load X with factor f (and its twin on the dead load).
            auto single = [&](const Case& X, const CReal& f) {
                b.Add({{gD, D}, {f, X}});
                if (twin)
                    b.Add({{fav, D}, {f, X}});
            };
            for (const Case& l : L)
                single(l, l->GetEntryRatio());
            for (const Case& w : W) {
                single(w, w->GetEntryRatio());
                if (wMinus)
                    single(w, -w->GetEntryRatio());
            }
            for (const Case& c : C)
                single(c, c->GetEntryRatio());
            for (const Case& t : T)
                single(t, t->GetEntryRatio());

            // Two or more variable loads together.
            forEachCombination([&](const std::vector<Case>& choice, bool negate) {
                if (m_nComMethod == 0) {
                    // Frames and bents: 0.9 on every variable load.
                    std::vector<Term> terms{{gD, D}};
                    for (const Case& x : choice)
                        terms.push_back({signedFactor(x, k09 * x->GetEntryRatio(), negate), x});
                    b.Add(terms);
                    if (twin) {
                        terms[0].first = fav;
                        b.Add(terms);
                    }
                    return;
                }
                // Each variable load leads in turn at its full factor; the
                // others take their combination values.
                std::vector<std::vector<Term>> leads;
                for (const Case& lead : choice) {
                    std::vector<Term> terms{{gD, D}};
                    for (const Case& x : choice) {
                        const CReal g = x->GetEntryRatio();
                        terms.push_back({signedFactor(x, x.get() == lead.get() ? g : g * x->GetComRatio(), negate), x});
                    }
                    b.Add(terms);
                    leads.push_back(terms);
                }
                if (twin)
                    for (std::vector<Term>& terms : leads) {
                        terms[0].first = fav;
                        b.Add(terms);
                    }
            });

            // Permanent load leading.
            const CReal k135(1.35);
            for (const Case& l : L) {
                const CReal fl = l->GetEntryRatio() * l->GetComRatio();
                if (C.empty())
                    b.Add({{k135, D}, {fl, l}});
                for (const Case& c : C)
                    b.Add({{k135, D}, {fl, l}, {c->GetEntryRatio() * c->GetComRatio(), c}});
            }
        }

        if (G) {
            const CReal gG = G->GetEntryRatio();
            auto seism = [&](const Case& X, const CReal& f) {
                b.Add({{gG, G}, {f, X}});
                if (twin)
                    b.Add({{fav, G}, {f, X}});
            };
            for (const Case& e : E) {
                seism(e, e->GetEntryRatio());
                if (m_nEMinus != 0)
                    seism(e, -e->GetEntryRatio());
            }
            for (const Case& v : V)
                seism(v, v->GetEntryRatio());
        }
        return;
    }

    if (kind == CComLCs::FLOORBEAM) {
        for (const Case& l : L) {
            if (D)
                b.Add({{one, D}, {one, l}});
            b.Add({{one, l}});
        }
        return;
    }
    if (!D)
        return;
    if (kind == CComLCs::STANDARD) {
        for (const Case& l : L)
            b.Add({{one, D}, {one, l}});
        // Each variable load of a combination leads in turn.
        forEachCombination([&](const std::vector<Case>& choice, bool negate) {
            for (const Case& lead : choice) {
                std::vector<Term> terms{{one, D}};
                for (const Case& x : choice)
                    terms.push_back({signedFactor(x, x.get() == lead.get() ? one : x->GetComRatio(), negate), x});
                b.Add(terms);
            }
        });
    } else {
        for (const Case& l : L)
            b.Add({{one, D}, {CReal(0.5), l}});
    }
}
