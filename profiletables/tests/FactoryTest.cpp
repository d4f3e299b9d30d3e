// The table classes, the factory and the module's export.
#include <dlfcn.h>

#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "SecBase.h"
#include "TablesTestSupport.h"

using proftables::FeedOp;
using proftables::STable;

namespace {

std::unique_ptr<IProfileTables> Make(int32_t library, const char* name)
{
    return std::unique_ptr<IProfileTables>(CreateTableRS(library, name));
}

// The tables of each library in the order the factory compares them, with
// their classes and the machine types other than rolled.
TEST(TableFactory, EveryTableHasItsClassNameAndMachineType)
{
    const struct {
        int32_t library;
        std::vector<std::pair<const char*, const char*>> tables;
    } libraries[] = {
        {0, {{"[冷弯卷边C型钢]", "CChsC_B_RS"},    {"[热轧普通槽钢]", "CChsC_R_RS"},
             {"[热轧轻型槽钢]", "CChsC_RLg_RS"},   {"[焊接槽形钢]", "CChsC_W_RS"},
             {"[热轧等边角钢]", "CChsEL_R_RS"},    {"[热轧方钢]", "CChsER_RS"},
             {"[冷弯方钢管]", "CChsEX_B_RS"},      {"[热轧宽翼缘H型钢]", "CChsH_LR_RS"},
             {"[热轧中翼缘H型钢]", "CChsH_MR_RS"}, {"[热轧H型钢桩]", "CChsH_R_RS"},
             {"[热轧轻型H型钢]", "CChsH_RLg_RS"},  {"[热轧窄翼缘H型钢]", "CChsH_SR_RS"},
             {"[热轧薄壁H型钢]", "CChsH_TR_RS"},   {"[大通高频焊接H型钢]", "CChsH_TDGP_RS"},
             {"[普通焊接H型钢]", "CChsH_W_RS"},    {"[热轧普通工字钢]", "CChsI_R_RS"},
             {"[热轧轻型工字钢]", "CChsI_RLg_RS"}, {"[焊接工字钢]", "CChsI_W_RS"},
             {"[热轧不等边角钢]", "CChsL_R_RS"},   {"[热轧圆钢]", "CChsO_RS"},
             {"[冷弯圆钢管]", "CChsP_B_RS"},       {"[热轧无缝圆钢管]", "CChsP_R_RS"},
             {"[焊接圆钢管]", "CChsP_W_RS"},       {"[冷弯斜卷边Z形]", "CChsS_RS"},
             {"[冷弯矩钢管]", "CChsX_B_RS"},       {"[冷弯卷边Z形]", "CChsZ_RS"},
             {"[热轧宽翼缘T型钢]", "CChsT_WH_RS"}, {"[热轧中翼缘T型钢]", "CChsT_MH_RS"},
             {"[热轧窄翼缘T型钢]", "CChsT_NH_RS"}}},
        {1,
         {{"[其它槽钢U]", "CAmeC_ELSE_RS"},
          {"[标准槽钢U]", "CAmeC_RS"},
          {"[正方形钢管U]", "CAmeEX_RS"},
          {"[HP型工字钢U]", "CAmeI_HP_RS"},
          {"[M型工字钢U]", "CAmeI_M_RS"},
          {"[S型工字钢U]", "CAmeI_S_RS"},
          {"[W型工字钢U]", "CAmeI_W_RS"},
          {"[角钢U]", "CAmeL_RS"},
          {"[圆钢管U]", "CAmeP_RS"},
          {"[MT型钢U]", "CAmeT_M_RS"},
          {"[ST型钢U]", "CAmeT_S_RS"},
          {"[WT型钢U]", "CAmeT_W_RS"},
          {"[矩形钢管U]", "CAmeX_RS"}}},
        {2,
         {{"[槽钢E]", "CEngC_RS"},
          {"[等边角钢E]", "CEngEL_RS"},
          {"[桩用H型钢E]", "CEngH_Co_RS"},
          {"[普通H型钢E]", "CEngH_RS"},
          {"[翼缘内表面倾斜5度工字钢E]", "CEngI_5_RS"},
          {"[不等边角钢E]", "CEngL_RS"},
          {"[H型切成T型钢E]", "CEngT_H_RS"},
          {"[工字型切成T型钢E]", "CEngT_I_RS"}}},
        {3,
         {{"[槽钢J]", "CJpnC_RS"},
          {"[等边角钢J]", "CJpnEL_RS"},
          {"[正方形钢管柱J]", "CJpnEX_Co_RS"},
          {"[大型钢管柱J]", "CJpnEX_L_RS"},
          {"[正方形钢管J]", "CJpnEX_RS"},
          {"[H型钢J]", "CJpnH_RS"},
          {"[工字钢J]", "CJpnI_RS"},
          {"[不等边角钢J]", "CJpnL_RS"},
          {"[不等边不等厚角钢J]", "CJpnNL_RS"},
          {"[碳素钢管J]", "CJpnP_C_RS"},
          {"[厚钢管J]", "CJpnP_T_RS"},
          {"[T型钢J]", "CJpnT_RS"},
          {"[矩形钢管柱J]", "CJpnX_Co_RS"},
          {"[矩形钢管J]", "CJpnX_RS"}}},
    };
    const std::set<std::string> welded{"CChsC_W_RS", "CChsH_TDGP_RS", "CChsH_W_RS",
                                       "CChsI_W_RS", "CChsP_W_RS",    "CJpnX_Co_RS"};
    const std::set<std::string> cold{"CChsC_B_RS", "CChsEX_B_RS", "CChsP_B_RS", "CChsS_RS", "CChsX_B_RS", "CChsZ_RS"};

    size_t count = 0;
    std::set<std::string> classes;
    for (const auto& lib : libraries) {
        for (const auto& [name, cls] : lib.tables) {
            ++count;
            auto rs = Make(lib.library, name);
            ASSERT_TRUE(rs) << name;
            EXPECT_STREQ(rs->GetRuntimeClassName(), cls);
            EXPECT_EQ(rs->GetDefaultSQL(), name);
            int32_t library = -1, id = -1;
            CString table;
            rs->GetLibParam(library, table, id);
            EXPECT_EQ(library, lib.library);
            EXPECT_EQ(table, name);
            EXPECT_EQ(id, 0);
            const int32_t machine = welded.count(cls) ? SEC_MACHINE_WELD
                                    : cold.count(cls) ? SEC_MACHINE_COLD
                                                      : SEC_MACHINE_ROLL;
            EXPECT_EQ(rs->GetMachineType(), machine) << cls;
            // A table's name under any other library gives nothing.
            for (int32_t other = -1; other <= 4; ++other) {
                if (other != lib.library) {
                    EXPECT_FALSE(Make(other, name)) << other << name;
                }
            }
            classes.insert(cls);
        }
    }
    EXPECT_EQ(count, 64u);
    EXPECT_EQ(classes.size(), 64u);
    EXPECT_EQ(proftables::TableCatalogue().size(), 64u);
    EXPECT_EQ(TableClassNames().size(), 64u);
}

TEST(TableFactory, NamesMatchOnlyExactlyAndEachCallMakesANewObject)
{
    EXPECT_FALSE(Make(0, "热轧普通工字钢")); // without brackets
    EXPECT_FALSE(Make(0, "[热轧普通工字钢] "));
    EXPECT_FALSE(Make(1, "[热轧普通工字钢]")); // a Chinese name under America
    EXPECT_FALSE(Make(2, "[w型工字钢U]"));
    EXPECT_FALSE(Make(0, ""));
    for (int32_t library : {4, -1})
        EXPECT_FALSE(Make(library, "[槽钢J]"));
    auto c = Make(3, "[槽钢J]");
    ASSERT_TRUE(c);
    EXPECT_STREQ(c->GetRuntimeClassName(), "CJpnC_RS");

    auto a = Make(0, "[热轧普通工字钢]");
    auto b = Make(0, "[热轧普通工字钢]");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_STREQ(a->GetRuntimeClassName(), "CChsI_R_RS");
}

// Every feed reads a column of its table, and a copy reads an entry that an
// earlier feed of the same operation wrote.
TEST(TableCatalogue, FeedsReadTheirOwnTablesColumns)
{
    for (const STable& t : proftables::TableCatalogue()) {
        EXPECT_EQ(t.headings.size(), t.grid.size() + 1) << t.name;
        for (const auto& g : t.grid)
            EXPECT_TRUE(g.col >= 0 || t.special == proftables::Special::WeldedITw) << t.name;
        for (const auto* feeds : {&t.advance, &t.lib}) {
            std::set<int32_t> written;
            for (const auto& f : *feeds) {
                if (f.op == FeedOp::Copy) {
                    EXPECT_TRUE(written.count(f.src)) << t.name << " copy to " << f.id;
                } else if (f.op != FeedOp::Const) {
                    EXPECT_GT(f.src, 1) << t.name << " feed of " << f.id;
                }
                EXPECT_EQ(f.id < 26, feeds == &t.advance) << t.name << " id " << f.id;
                written.insert(f.id);
            }
        }
    }
}

TEST(TableFactory, GridTitlesOfTheAmericanWShapes)
{
    auto rs = Make(1, "[W型工字钢U]");
    std::vector<CString> titles{"old"};
    rs->GetColTitles(titles);
    EXPECT_EQ(titles, (std::vector<CString>{"型号", "H(in.)", "B(in.)", "Tw(in.)", "Tf(in.)"}));
    rs = Make(0, "[冷弯方钢管]");
    rs->GetColTitles(titles);
    EXPECT_EQ(titles, (std::vector<CString>{"型号", "B", "T"}));
}

// The module exports CreateRS alone; what it makes is deleted by the host
// through the interface before the module goes.
TEST(TableModule, ExportsCreateRSOnly)
{
    void* module = dlopen(QD_BIN_DIR "/Tool/Sec/ProfileTables.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(module) << dlerror();
    auto create = reinterpret_cast<IProfileTables::CreateRSFunc>(dlsym(module, "CreateRS"));
    ASSERT_TRUE(create);
    EXPECT_FALSE(dlsym(module, "_Z13CreateTableRSiRK7CString"));
    EXPECT_FALSE(dlsym(module, "_ZN10proftables14TableCatalogueEv"));
    {
        std::unique_ptr<IProfileTables> rs(create(2, "[普通H型钢E]"));
        ASSERT_TRUE(rs);
        EXPECT_STREQ(rs->GetRuntimeClassName(), "CEngH_RS");
        EXPECT_FALSE(create(2, "[普通H型钢]"));
        EXPECT_FALSE(create(7, "[普通H型钢E]"));
    }
    EXPECT_EQ(dlclose(module), 0);
}

} // namespace
