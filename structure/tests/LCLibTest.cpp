// The load-case library: its default cases and combinations, the generation
// rules, counts, identifiers and its record.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LCLib.h"
#include "StructTestUtil.h"

namespace {

std::vector<std::string> Descs(const CLCLib& lib, const char* name)
{
    std::vector<std::string> out;
    CPtr<CComLCs> set = lib.GetComLCs(CString(name));
    if (!set)
        return out;
    for (auto it = set->GetBegin(); it != set->GetEnd(); ++it)
        out.push_back((*it)->GetDesc().str());
    return out;
}

std::vector<std::string> Symbols(const CLCLib& lib)
{
    std::vector<std::string> out;
    for (auto it = lib.GetBLCBegin(); it != lib.GetBLCEnd(); ++it)
        out.push_back((*it)->GetFullSymbol().str());
    return out;
}

// A library holding only the dead and gravity cases plus the given kinds,
// with the favourable permanent load off: the rules of the other settings
// read plainer without the twins (their own test switches them on).
std::unique_ptr<CLCLib> LibWith(std::initializer_list<const char*> keys)
{
    std::unique_ptr<CLCLib> lib(new CLCLib);
    lib->SetIsDeadAvail(0);
    std::vector<int64_t> remove;
    for (auto it = lib->GetBLCBegin(); it != lib->GetBLCEnd(); ++it) {
        const CString t = (*it)->GetType();
        if (t != "LC.BLC.Dead" && t != "LC.BLC.Gravity")
            remove.push_back((*it)->GetID());
    }
    for (int64_t id : remove)
        lib->RemoveBLC(id);
    for (const char* k : keys)
        lib->AddBLC(k);
    return lib;
}

// Every combination with the permanent load at 1.2 (1.2 on G) has its twin
// at 1.0, where the permanent load relieves (GB 50009-2001 3.2.5).
const std::vector<std::string> kBasic = {
    "1.20*D+1.40*L",         "1.00*D+1.40*L",         "1.20*D+1.40*W1",        "1.00*D+1.40*W1",
    "1.20*D-1.40*W1",        "1.00*D-1.40*W1",        "1.20*D+1.40*W2",        "1.00*D+1.40*W2",
    "1.20*D-1.40*W2",        "1.00*D-1.40*W2",        "1.20*D+1.26*L+1.26*W1", "1.00*D+1.26*L+1.26*W1",
    "1.20*D+1.26*L-1.26*W1", "1.00*D+1.26*L-1.26*W1", "1.20*D+1.26*L+1.26*W2", "1.00*D+1.26*L+1.26*W2",
    "1.20*D+1.26*L-1.26*W2", "1.00*D+1.26*L-1.26*W2", "1.35*D+0.98*L",         "1.20*G+1.30*E1",
    "1.00*G+1.30*E1",        "1.20*G-1.30*E1",        "1.00*G-1.30*E1",        "1.20*G+1.30*E2",
    "1.00*G+1.30*E2",        "1.20*G-1.30*E2",        "1.00*G-1.30*E2"};
const std::vector<std::string> kStandard = {"1.00*D+1.00*L",         "1.00*D+1.00*L+0.60*W1", "1.00*D+0.70*L+1.00*W1",
                                            "1.00*D+1.00*L-0.60*W1", "1.00*D+0.70*L-1.00*W1", "1.00*D+1.00*L+0.60*W2",
                                            "1.00*D+0.70*L+1.00*W2", "1.00*D+1.00*L-0.60*W2", "1.00*D+0.70*L-1.00*W2"};

TEST(LCLib, NewLibraryHoldsTheUsualCasesAndCombinations)
{
    CLCLib lib;
    EXPECT_EQ(Symbols(lib), (std::vector<std::string>{"D", "L", "W1", "W2", "G", "E1", "E2"}));
    std::vector<std::string> names;
    int64_t id = 0;
    for (auto it = lib.GetComLCsBegin(); it != lib.GetComLCsEnd(); ++it) {
        names.push_back((*it)->GetName().str());
        EXPECT_EQ((*it)->GetID(), ++id);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"基本组合", "标准组合", "准永久组合", "楼面梁标准组合"}));
    EXPECT_EQ(lib.GetComLCs(CString("基本组合"))->GetLoadComType(), 0);
    EXPECT_EQ(lib.GetComLCs(CString("标准组合"))->GetLoadComType(), 1);
    EXPECT_EQ(lib.GetComLCs(CString("准永久组合"))->GetLoadComType(), 3);
    EXPECT_EQ(lib.GetComLCs(CString("楼面梁标准组合"))->GetLoadComType(), 2);

    EXPECT_EQ(Descs(lib, "基本组合"), kBasic);
    EXPECT_EQ(Descs(lib, "标准组合"), kStandard);
    EXPECT_EQ(Descs(lib, "准永久组合"), (std::vector<std::string>{"1.00*D+0.50*L"}));
    EXPECT_EQ(Descs(lib, "楼面梁标准组合"), (std::vector<std::string>{"1.00*D+1.00*L", "1.00*L"}));
    EXPECT_FALSE(lib.GetCurLC());
    EXPECT_FALSE(lib.GetIsLCChanged());

    EXPECT_EQ(lib.GetStaticLCTypeNum(), 3);
    EXPECT_EQ(lib.GetSeismLCTypeNum(), 2);
    EXPECT_EQ(lib.GetHSeismLCNum(), 2);
    EXPECT_EQ(lib.GetSeismLCNum(), 3);
    EXPECT_EQ(lib.GetStaticLCNum(), 4);
}

TEST(LCLib, GeneratedFactorsAreTheCodeProducts)
{
    CLCLib lib;
    CPtr<CComLCs> basic = lib.GetComLCs(CString("基本组合"));
    std::vector<CPtr<CComLC>> c(basic->GetBegin(), basic->GetEnd());
    ASSERT_EQ(c.size(), kBasic.size());
    // Live and wind together: 0.9 on each (combination method 0).
    EXPECT_DOUBLE_EQ(c[10]->GetRatio("LC.BLC.Live").toD(), (CReal(0.9) * CReal(1.4)).toD());
    EXPECT_DOUBLE_EQ(c[12]->GetRatio("LC.BLC.Wind").toD(), -(CReal(0.9) * CReal(1.4)).toD());
    // The permanent load favourable: 1.0 D.
    EXPECT_DOUBLE_EQ(c[5]->GetRatio("LC.BLC.Dead").toD(), 1.0);
    EXPECT_DOUBLE_EQ(c[5]->GetRatio("LC.BLC.Wind").toD(), -1.4);
    // Permanent load leading: 1.35 D + 1.4 x 0.7 L.
    EXPECT_DOUBLE_EQ(c[18]->GetRatio("LC.BLC.Dead").toD(), 1.35);
    EXPECT_DOUBLE_EQ(c[18]->GetRatio("LC.BLC.Live").toD(), (CReal(1.4) * CReal(0.7)).toD());
    EXPECT_DOUBLE_EQ(c[19]->GetRatio("LC.BLC.Gravity").toD(), 1.2);
    EXPECT_DOUBLE_EQ(c[19]->GetRatio("LC.BLC.HSeism").toD(), 1.3);
    for (size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(c[i]->GetID(), static_cast<int64_t>(i + 1));
        EXPECT_EQ(c[i]->IsCustom(), 0);
        EXPECT_EQ(c[i]->GetCustomDesc(), "参数生成");
    }
    // The terms share the library's cases.
    EXPECT_EQ(c[0]->GetTerms()[0].m_pBLC.get(), lib.GetDeadLoad().get());
}

TEST(LCLib, GenerationRulesForOneLiveAndOneWind)
{
    struct Case {
        int method;
        std::vector<std::string> basic;
    };
    const Case cases[] = {
        {0,
         {"1.20*D+1.40*L", "1.20*D+1.40*W", "1.20*D-1.40*W", "1.20*D+1.26*L+1.26*W", "1.20*D+1.26*L-1.26*W",
          "1.35*D+0.98*L"}},
        {1,
         {"1.20*D+1.40*L", "1.20*D+1.40*W", "1.20*D-1.40*W", "1.20*D+1.40*L+0.84*W", "1.20*D+0.98*L+1.40*W",
          "1.20*D+1.40*L-0.84*W", "1.20*D+0.98*L-1.40*W", "1.35*D+0.98*L"}},
    };
    for (const Case& c : cases) {
        auto lib = LibWith({"LC.BLC.Live", "LC.BLC.Wind"});
        lib->SetComMethod(c.method);
        lib->ResetLCs(4);
        EXPECT_EQ(Descs(*lib, "基本组合"), c.basic) << "method " << c.method;
    }
}

TEST(LCLib, FavourablePermanentLoadAndReversalSettings)
{
    auto lib = LibWith({"LC.BLC.Live", "LC.BLC.Wind", "LC.BLC.HSeism"});
    lib->SetIsDeadAvail(1);
    lib->SetIsWMinus(0);
    lib->SetIsEMinus(0);
    EXPECT_DOUBLE_EQ(lib->GetDeadAvailRatio().toD(), 1.0);
    lib->ResetLCs(0);
    EXPECT_EQ(Descs(*lib, "基本组合"),
              (std::vector<std::string>{"1.20*D+1.40*L", "1.00*D+1.40*L", "1.20*D+1.40*W", "1.00*D+1.40*W",
                                        "1.20*D+1.26*L+1.26*W", "1.00*D+1.26*L+1.26*W", "1.35*D+0.98*L",
                                        "1.20*G+1.30*E", "1.00*G+1.30*E"}));
    // The standard set has no twins and keeps its reversal off.
    lib->ResetLCs(1);
    EXPECT_EQ(Descs(*lib, "标准组合"),
              (std::vector<std::string>{"1.00*D+1.00*L", "1.00*D+1.00*L+0.60*W", "1.00*D+0.70*L+1.00*W"}));
}

// A new library has the combinations with the permanent load favourable
// (γG = 1.0 where it relieves, GB 50009-2001 3.2.5); a library saved with
// them switched off keeps that choice and its combinations when it loads.
TEST(LCLib, FavourablePermanentLoadIsOnUnlessTheProjectSwitchedItOff)
{
    CLCLib fresh;
    EXPECT_EQ(fresh.GetIsDeadAvail(), 1);
    EXPECT_DOUBLE_EQ(fresh.GetDeadAvailRatio().toD(), 1.0);
    const std::vector<std::string> basic = Descs(fresh, "基本组合");
    for (const char* uplift : {"1.00*D-1.40*W1", "1.00*D-1.40*W2", "1.00*G-1.30*E1"})
        EXPECT_NE(std::find(basic.begin(), basic.end(), uplift), basic.end()) << uplift;

    qdtest::CTempFolder dir;
    ASSERT_TRUE(dir.Ok());
    CLCLib off;
    off.SetIsDeadAvail(0);
    off.ResetLCs(4);
    uint64_t unread = 1;
    std::unique_ptr<CObj> obj = qdtest::ReadBackByKey(off, &unread, qdtest::ThroughFile(dir.File("off.qvt")));
    EXPECT_EQ(unread, 0u);
    CLCLib* back = dynamic_cast<CLCLib*>(obj.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetIsDeadAvail(), 0);
    EXPECT_EQ(Descs(*back, "基本组合").size(), 14u);
    back->ResetLCs(4);
    for (const std::string& c : Descs(*back, "基本组合"))
        EXPECT_NE(c.rfind("1.00*", 0), 0u) << c;
}

// Variable loads of different kinds combine in every set of two or more
// (GB 50009-2001 3.2.3, 3.2.4), one case of each kind: two cranes never
// act in one combination here, crane and temperature do.
TEST(LCLib, CranesTemperatureAndVerticalEarthquake)
{
    auto lib = LibWith({"LC.BLC.Live", "LC.BLC.Crane", "LC.BLC.Crane", "LC.BLC.Temperature", "LC.BLC.VSeism"});
    lib->ResetLCs(4);
    EXPECT_EQ(Descs(*lib, "基本组合"),
              (std::vector<std::string>{"1.20*D+1.40*L", "1.20*D+1.40*C1", "1.20*D+1.40*C2", "1.20*D+1.40*T",
                                        "1.20*D+1.26*L+1.26*C1", "1.20*D+1.26*L+1.26*C2", "1.20*D+1.26*L+1.26*T",
                                        "1.20*D+1.26*C1+1.26*T", "1.20*D+1.26*C2+1.26*T",
                                        "1.20*D+1.26*L+1.26*C1+1.26*T", "1.20*D+1.26*L+1.26*C2+1.26*T",
                                        "1.35*D+0.98*L+0.98*C1", "1.35*D+0.98*L+0.98*C2", "1.20*G+1.30*VE"}));
    EXPECT_EQ(Descs(*lib, "标准组合"),
              (std::vector<std::string>{
                  "1.00*D+1.00*L", "1.00*D+1.00*L+0.70*C1", "1.00*D+0.70*L+1.00*C1", "1.00*D+1.00*L+0.70*C2",
                  "1.00*D+0.70*L+1.00*C2", "1.00*D+1.00*L+0.70*T", "1.00*D+0.70*L+1.00*T", "1.00*D+1.00*C1+0.70*T",
                  "1.00*D+0.70*C1+1.00*T", "1.00*D+1.00*C2+0.70*T", "1.00*D+0.70*C2+1.00*T",
                  "1.00*D+1.00*L+0.70*C1+0.70*T", "1.00*D+0.70*L+1.00*C1+0.70*T", "1.00*D+0.70*L+0.70*C1+1.00*T",
                  "1.00*D+1.00*L+0.70*C2+0.70*T", "1.00*D+0.70*L+1.00*C2+0.70*T", "1.00*D+0.70*L+0.70*C2+1.00*T"}));
}

// A combination as (factor, case symbol) terms.
typedef std::vector<std::pair<double, std::string>> Terms;

std::vector<Terms> TermsOf(const CLCLib& lib, const char* name)
{
    std::vector<Terms> out;
    CPtr<CComLCs> set = lib.GetComLCs(CString(name));
    for (auto it = set->GetBegin(); it != set->GetEnd(); ++it) {
        Terms t;
        for (const CComLCTerm& term : (*it)->GetTerms())
            t.push_back({term.m_rFactor.toD(), term.m_pBLC->GetFullSymbol().str()});
        out.push_back(t);
    }
    return out;
}

// The combinations of variable loads acting together, enumerated on their
// own: every set of two or more kinds (by size, then in kind order), one
// case of each kind, the wind also reversed; make turns a choice of cases
// (kind, case) and the wind sign into the combinations it gives.
struct KindCases {
    std::vector<std::string> symbols;
    double g, psi;
    bool wind;
};

template <class Make>
std::vector<Terms> Together(const std::vector<KindCases>& kinds, Make make)
{
    std::vector<std::vector<int>> sets;
    for (unsigned mask = 1; mask < (1u << kinds.size()); ++mask) {
        std::vector<int> set;
        for (size_t k = 0; k < kinds.size(); ++k)
            if (mask & (1u << k))
                set.push_back(static_cast<int>(k));
        if (set.size() >= 2)
            sets.push_back(set);
    }
    std::sort(sets.begin(), sets.end(), [](const std::vector<int>& a, const std::vector<int>& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    std::vector<Terms> out;
    for (const std::vector<int>& set : sets) {
        bool wind = false;
        for (int k : set)
            wind = wind || kinds[k].wind;
        // An odometer over the cases, the last kind turning fastest.
        std::vector<size_t> at(set.size(), 0);
        for (;;) {
            std::vector<std::pair<int, std::string>> choice;
            for (size_t i = 0; i < set.size(); ++i)
                choice.push_back({set[i], kinds[set[i]].symbols[at[i]]});
            for (double sign : wind ? std::vector<double>{1, -1} : std::vector<double>{1})
                for (const Terms& t : make(choice, sign))
                    out.push_back(t);
            size_t i = set.size();
            while (i > 0 && ++at[i - 1] == kinds[set[i - 1]].symbols.size())
                at[--i] = 0;
            if (i == 0)
                break;
        }
    }
    return out;
}

void ExpectTerms(const std::vector<Terms>& got, const std::vector<Terms>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i].size(), want[i].size()) << "combination " << i;
        for (size_t j = 0; j < got[i].size(); ++j) {
            EXPECT_EQ(got[i][j].second, want[i][j].second) << "combination " << i;
            EXPECT_DOUBLE_EQ(got[i][j].first, want[i][j].first) << "combination " << i << " " << want[i][j].second;
        }
    }
}

// A bent with a crane: dead + wind + crane and dead + live + wind + crane
// are combined too, both wind directions.
TEST(LCLib, WindAndCraneActTogether)
{
    CLCLib lib;
    lib.SetIsDeadAvail(0); // the twins have their own test
    lib.AddBLC("LC.BLC.Crane");
    lib.ResetLCs(4);
    EXPECT_EQ(Descs(lib, "基本组合"), (std::vector<std::string>{"1.20*D+1.40*L",
                                                                "1.20*D+1.40*W1",
                                                                "1.20*D-1.40*W1",
                                                                "1.20*D+1.40*W2",
                                                                "1.20*D-1.40*W2",
                                                                "1.20*D+1.40*C",
                                                                "1.20*D+1.26*L+1.26*W1",
                                                                "1.20*D+1.26*L-1.26*W1",
                                                                "1.20*D+1.26*L+1.26*W2",
                                                                "1.20*D+1.26*L-1.26*W2",
                                                                "1.20*D+1.26*L+1.26*C",
                                                                "1.20*D+1.26*W1+1.26*C",
                                                                "1.20*D-1.26*W1+1.26*C",
                                                                "1.20*D+1.26*W2+1.26*C",
                                                                "1.20*D-1.26*W2+1.26*C",
                                                                "1.20*D+1.26*L+1.26*W1+1.26*C",
                                                                "1.20*D+1.26*L-1.26*W1+1.26*C",
                                                                "1.20*D+1.26*L+1.26*W2+1.26*C",
                                                                "1.20*D+1.26*L-1.26*W2+1.26*C",
                                                                "1.35*D+0.98*L+0.98*C",
                                                                "1.20*G+1.30*E1",
                                                                "1.20*G-1.30*E1",
                                                                "1.20*G+1.30*E2",
                                                                "1.20*G-1.30*E2"}));

    const std::vector<KindCases> kinds = {
        {{"L"}, 1.4, 0.7, false}, {{"W1", "W2"}, 1.4, 0.6, true}, {{"C"}, 1.4, 0.7, false}};
    const double g09 = (CReal(0.9) * CReal(1.4)).toD();
    // Singles first, then the loads together, then the permanent load
    // leading and the earthquakes.
    auto basic = [&](std::vector<Terms> together) {
        std::vector<Terms> all = {{{1.2, "D"}, {1.4, "L"}},  {{1.2, "D"}, {1.4, "W1"}},  {{1.2, "D"}, {-1.4, "W1"}},
                                  {{1.2, "D"}, {1.4, "W2"}}, {{1.2, "D"}, {-1.4, "W2"}}, {{1.2, "D"}, {1.4, "C"}}};
        all.insert(all.end(), together.begin(), together.end());
        const std::vector<Terms> tail = {{{1.35, "D"}, {1.4 * 0.7, "L"}, {1.4 * 0.7, "C"}},
                                         {{1.2, "G"}, {1.3, "E1"}},
                                         {{1.2, "G"}, {-1.3, "E1"}},
                                         {{1.2, "G"}, {1.3, "E2"}},
                                         {{1.2, "G"}, {-1.3, "E2"}}};
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    auto sign = [&](int kind, double s) { return kinds[kind].wind ? s : 1.0; };

    // Method 0: 0.9 on every variable load.
    ExpectTerms(TermsOf(lib, "基本组合"), basic(Together(kinds, [&](const auto& choice, double s) {
                    Terms t{{1.2, "D"}};
                    for (const auto& c : choice)
                        t.push_back({sign(c.first, s) * g09, c.second});
                    return std::vector<Terms>{t};
                })));
    EXPECT_EQ(TermsOf(lib, "基本组合").size(), 24u);

    // Method non-zero: each load leads at its factor, the others at γ·ψ.
    lib.SetComMethod(1);
    lib.ResetLCs(0);
    const std::vector<Terms> leading = Together(kinds, [&](const auto& choice, double s) {
        std::vector<Terms> out;
        for (const auto& lead : choice) {
            Terms t{{1.2, "D"}};
            for (const auto& c : choice) {
                const KindCases& k = kinds[c.first];
                t.push_back({sign(c.first, s) * (c.second == lead.second ? k.g : k.g * k.psi), c.second});
            }
            out.push_back(t);
        }
        return out;
    });
    EXPECT_EQ(leading.size(), 8u + 2u + 8u + 12u); // L+W, L+C, W+C, L+W+C
    ExpectTerms(TermsOf(lib, "基本组合"), basic(leading));

    // Standard set: 1.0·D, the leading load 1.0, the others ψ.
    std::vector<Terms> standard = {{{1.0, "D"}, {1.0, "L"}}};
    for (const Terms& t : Together(kinds, [&](const auto&choice, double s) {
             std::vector<Terms> out;
             for (const auto& lead : choice) {
                 Terms t{{1.0, "D"}};
                 for (const auto& c : choice)
                     t.push_back({sign(c.first, s) * (c.second == lead.second ? 1.0 : kinds[c.first].psi), c.second});
                 out.push_back(t);
             }
             return out;
         }))
        standard.push_back(t);
    ExpectTerms(TermsOf(lib, "标准组合"), standard);

    // The favourable permanent load twins every combination of loads acting
    // together, directly after it.
    lib.SetIsDeadAvail(1);
    lib.SetDeadAvailRatio(0.9);
    for (int method : {0, 1}) {
        lib.SetComMethod(method);
        lib.ResetLCs(0);
        const std::vector<Terms> got = TermsOf(lib, "基本组合");
        std::vector<Terms> twins;
        for (size_t i = 0; i < got.size(); ++i)
            if (got[i].size() >= 3 && got[i][0] == std::make_pair(0.9, std::string("D")))
                twins.push_back(got[i]);
        EXPECT_EQ(twins.size(), method == 0 ? 13u : 30u) << "method " << method;
        for (size_t i = 0; i < got.size(); ++i) {
            if (got[i].size() < 3 || got[i][0].first != 1.2)
                continue;
            // Method 0 twins each combination at once; the leading-load
            // method after the combinations of one choice of cases.
            Terms twin = got[i];
            twin[0].first = 0.9;
            EXPECT_TRUE(std::find(got.begin() + static_cast<long>(i), got.end(), twin) != got.end())
                << "method " << method << " combination " << i;
            if (method == 0) {
                ASSERT_LT(i + 1, got.size());
                EXPECT_EQ(got[i + 1], twin) << "combination " << i;
            }
        }
    }
}

TEST(LCLib, OnlyDeadAndGravityLeaveTheCustomCombinations)
{
    auto lib = LibWith({});
    CPtr<CComLCs> basic = lib->GetComLCs(CString("基本组合"));
    CComLC custom;
    custom.SetIsCustom(1);
    custom.Add(1.0, lib->GetDeadLoad());
    basic->AddComLC(custom);
    lib->ResetLCs(4);
    EXPECT_EQ(Descs(*lib, "基本组合"), (std::vector<std::string>{"1.00*D"}));
    EXPECT_TRUE(Descs(*lib, "标准组合").empty());
    EXPECT_TRUE(Descs(*lib, "准永久组合").empty());
    EXPECT_TRUE(Descs(*lib, "楼面梁标准组合").empty());
}

TEST(LCLib, WithoutDeadOrGravityCaseOnlyTheRulesNotNeedingThemRun)
{
    CLCLib lib;
    lib.RemoveBLC(lib.GetDeadLoad()->GetID());
    lib.ResetLCs(4);
    EXPECT_EQ(Descs(lib, "基本组合"),
              (std::vector<std::string>{"1.20*G+1.30*E1", "1.00*G+1.30*E1", "1.20*G-1.30*E1", "1.00*G-1.30*E1",
                                        "1.20*G+1.30*E2", "1.00*G+1.30*E2", "1.20*G-1.30*E2", "1.00*G-1.30*E2"}));
    EXPECT_TRUE(Descs(lib, "标准组合").empty());
    EXPECT_TRUE(Descs(lib, "准永久组合").empty());
    EXPECT_EQ(Descs(lib, "楼面梁标准组合"), (std::vector<std::string>{"1.00*L"}));
    lib.RemoveBLC(lib.GetGravityLoad()->GetID());
    lib.ResetLCs(0);
    EXPECT_TRUE(Descs(lib, "基本组合").empty());
}

TEST(LCLib, RegeneratingKeepsCustomFirstAndGivesNewIdentifiers)
{
    CLCLib lib;
    CPtr<CComLCs> basic = lib.GetComLCs(CString("基本组合"));
    CComLC custom;
    custom.SetIsCustom(1);
    custom.Add(1.0, lib.GetDeadLoad());
    const int64_t customID = basic->AddComLC(custom)->GetID();
    EXPECT_EQ(customID, 28);
    lib.ResetLCs(0);
    std::vector<CPtr<CComLC>> c(basic->GetBegin(), basic->GetEnd());
    ASSERT_EQ(c.size(), 28u);
    EXPECT_EQ(c[0]->GetID(), customID);
    EXPECT_EQ(c[1]->GetID(), 29);
    EXPECT_EQ(c[1]->GetDesc(), "1.20*D+1.40*L");
    // Kinds outside 0 .. 4 change nothing.
    lib.ResetLCs(5);
    lib.GenLCs(-1);
    EXPECT_EQ(basic->GetNum(), 28);
    EXPECT_EQ(basic->GetBegin()->get()->GetID(), customID);
}

TEST(LCLib, CountsFollowTheCases)
{
    CLCLib lib;
    lib.AddBLC("LC.BLC.Temperature");
    EXPECT_EQ(lib.GetStaticLCTypeNum(), 4);
    lib.AddBLC("LC.BLC.Temperature");
    EXPECT_EQ(lib.GetStaticLCTypeNum(), 4);
    EXPECT_EQ(lib.GetStaticLCNum(), 6);
    EXPECT_EQ(lib.GetBLCByFullSymbol("T2")->GetType(), "LC.BLC.Temperature");
    EXPECT_FALSE(lib.GetBLCByFullSymbol("T"));
}

TEST(LCLib, RemovingACaseRemovesEveryCombinationOnIt)
{
    CLCLib lib;
    CPtr<CComLCs> basic = lib.GetComLCs(CString("基本组合"));
    CComLC custom;
    custom.SetIsCustom(1);
    custom.Add(1.0, lib.GetBLCByFullSymbol("L"));
    basic->AddComLC(custom);
    const int64_t liveID = lib.GetBLCByFullSymbol("L")->GetID();
    CPtr<CBLC> removed = lib.RemoveBLC(liveID);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed.GetCount(), 1);
    for (auto s = lib.GetComLCsBegin(); s != lib.GetComLCsEnd(); ++s)
        for (auto c = (*s)->GetBegin(); c != (*s)->GetEnd(); ++c)
            EXPECT_FALSE((*c)->IsContain("LC.BLC.Live")) << (*c)->GetDesc().str();
    EXPECT_EQ(basic->GetNum(), 16); // the 27 less eleven with live terms and the custom one
    EXPECT_FALSE(lib.RemoveBLC(9999));
}

TEST(LCLib, CombinedIdentifiers)
{
    EXPECT_EQ(CLCLib::GetCombineID(12, 7), 12007);
    int64_t a = 0, b = 0;
    CLCLib::GetBreakDownID(12007, a, b);
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 7);
    CLCLib::GetBreakDownID(-1234, a, b);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -234);
    // Beyond 32 bits.
    CLCLib::GetBreakDownID(CLCLib::GetCombineID(5000000000LL, 999), a, b);
    EXPECT_EQ(a, 5000000000LL);
    EXPECT_EQ(b, 999);
}

TEST(LCLib, CurrentObject)
{
    CLCLib lib;
    lib.SetCurBLC(2);
    EXPECT_EQ(lib.GetCurLC()->GetID(), 2);
    lib.SetCurBLC(999);
    EXPECT_EQ(lib.GetCurLC()->GetID(), 2);
    lib.SetCurComLC(2, 3);
    EXPECT_EQ(lib.GetCurComLCs()->GetID(), 2);
    EXPECT_EQ(lib.GetCurLC()->GetType(), "LC.ComLC");
    lib.SetCurComLC(2, 999);
    EXPECT_EQ(lib.GetCurLC()->GetID(), 3);
    lib.SetCurComLC(99, 1);
    EXPECT_FALSE(lib.GetCurComLCs());
    EXPECT_EQ(lib.GetCurLC()->GetID(), 3);
}

TEST(LCLib, RecordRoundTripsThroughACompoundFile)
{
    qdtest::CTempFolder dir;
    ASSERT_TRUE(dir.Ok());
    CLCLib lib;
    lib.SetIsLCChanged(true);
    lib.SetComMethod(1);
    lib.SetDeadAvailRatio(0.9);
    lib.AddBLC("LC.BLC.Crane");
    lib.ResetLCs(4);
    const int64_t comID = std::next(lib.GetComLCs(2)->GetBegin(), 4)->get()->GetID();
    lib.SetCurComLC(2, comID);
    ASSERT_EQ(lib.GetCurLC()->GetID(), comID);

    uint64_t unread = 1;

    std::unique_ptr<CObj> obj = qdtest::ReadBackByKey(lib, &unread, qdtest::ThroughFile(dir.File("lib.qvt")));

    EXPECT_EQ(unread, 0u);
    // An independent reader finds the same record in the file.
    EXPECT_EQ(structtest::OleStreamHex(dir.File("lib.qvt")), structtest::ContentHex(lib));
    CLCLib* back = dynamic_cast<CLCLib*>(obj.get());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->GetIsLCChanged());
    EXPECT_EQ(back->GetComMethod(), 1);
    EXPECT_DOUBLE_EQ(back->GetDeadAvailRatio().toD(), 0.9);
    EXPECT_EQ(Symbols(*back), Symbols(lib));
    for (const char* name : {"基本组合", "标准组合", "准永久组合", "楼面梁标准组合"})
        EXPECT_EQ(Descs(*back, name), Descs(lib, name)) << name;
    ASSERT_TRUE(back->GetCurComLCs());
    EXPECT_EQ(back->GetCurComLCs()->GetID(), 2);
    ASSERT_TRUE(back->GetCurLC());
    EXPECT_EQ(back->GetCurLC().get(), back->GetCurComLCs()->GetComLC(comID).get());
    // The terms refer to the cases of the loaded list.
    CPtr<CComLC> first = *back->GetComLCs(CString("基本组合"))->GetBegin();
    EXPECT_EQ(first->GetTerms()[0].m_pBLC.get(), back->GetDeadLoad().get());
    // Identifiers continue where the saved library stopped.
    EXPECT_EQ(back->AddBLC("LC.BLC.Other")->GetID(), lib.AddBLC("LC.BLC.Other")->GetID());
    EXPECT_EQ(back->AddComLCs("x", 0)->GetID(), 5);

    // A current basic case restores the current object only.
    lib.SetCurBLC(1);
    CStream ar = CStream::CreateMemory();
    CLCLib fresh;
    fresh.SetCurBLC(3);
    lib.Save(ar);
    ar.SeekToBegin();
    fresh.Load(ar);
    EXPECT_EQ(fresh.GetCurLC()->GetType(), "LC.BLC.Dead");
    EXPECT_FALSE(fresh.GetCurComLCs());
}

TEST(LCLib, CopiesShareTheSetsAndOutliveEachOther)
{
    auto lib = std::make_unique<CLCLib>();
    std::unique_ptr<CLCLib> copy(static_cast<CLCLib*>(lib->Clone()));
    EXPECT_EQ(copy->GetComLCs(1).get(), lib->GetComLCs(1).get());
    // The copy's generator works on the copy.
    copy->AddBLC("LC.BLC.Crane");
    copy->ResetLCs(0);
    EXPECT_EQ(copy->GetComLCs(1)->GetNum(), lib->GetComLCs(1)->GetNum());
    CPtr<CComLCs> held = copy->GetComLCs(1);
    lib.reset();
    EXPECT_GT(copy->GetComLCs(1)->GetNum(), 14);
    // The last library holding the sets destroys them for every holder.
    copy.reset();
    EXPECT_FALSE(held);
}

} // namespace
