// The table classes, one per table of the catalogue, and the factory.
#include <cstring>
#include <new>

#include "TableRS.h"

namespace {

const proftables::STable& TableOfClass(const char* className)
{
    for (const proftables::STable& t : proftables::TableCatalogue())
        if (std::strcmp(t.className, className) == 0)
            return t;
    // Every class below has its table; the catalogue test checks both lists.
    static const proftables::STable none{};
    return none;
}

} // namespace

// One class a line: clang-format does not settle on a wrapped list.
// clang-format off
#define QD_TABLE_CLASSES(X) \
    X(CChsC_B_RS) \
    X(CChsC_R_RS) \
    X(CChsC_RLg_RS) \
    X(CChsC_W_RS) \
    X(CChsEL_R_RS) \
    X(CChsER_RS) \
    X(CChsEX_B_RS) \
    X(CChsH_LR_RS) \
    X(CChsH_MR_RS) \
    X(CChsH_R_RS) \
    X(CChsH_RLg_RS) \
    X(CChsH_SR_RS) \
    X(CChsH_TR_RS) \
    X(CChsH_TDGP_RS) \
    X(CChsH_W_RS) \
    X(CChsI_R_RS) \
    X(CChsI_RLg_RS) \
    X(CChsI_W_RS) \
    X(CChsL_R_RS) \
    X(CChsO_RS) \
    X(CChsP_B_RS) \
    X(CChsP_R_RS) \
    X(CChsP_W_RS) \
    X(CChsS_RS) \
    X(CChsX_B_RS) \
    X(CChsZ_RS) \
    X(CChsT_WH_RS) \
    X(CChsT_MH_RS) \
    X(CChsT_NH_RS) \
    X(CAmeC_ELSE_RS) \
    X(CAmeC_RS) \
    X(CAmeEX_RS) \
    X(CAmeI_HP_RS) \
    X(CAmeI_M_RS) \
    X(CAmeI_S_RS) \
    X(CAmeI_W_RS) \
    X(CAmeL_RS) \
    X(CAmeP_RS) \
    X(CAmeT_M_RS) \
    X(CAmeT_S_RS) \
    X(CAmeT_W_RS) \
    X(CAmeX_RS) \
    X(CEngC_RS) \
    X(CEngEL_RS) \
    X(CEngH_Co_RS) \
    X(CEngH_RS) \
    X(CEngI_5_RS) \
    X(CEngL_RS) \
    X(CEngT_H_RS) \
    X(CEngT_I_RS) \
    X(CJpnC_RS) \
    X(CJpnEL_RS) \
    X(CJpnEX_Co_RS) \
    X(CJpnEX_L_RS) \
    X(CJpnEX_RS) \
    X(CJpnH_RS) \
    X(CJpnI_RS) \
    X(CJpnL_RS) \
    X(CJpnNL_RS) \
    X(CJpnP_C_RS) \
    X(CJpnP_T_RS) \
    X(CJpnT_RS) \
    X(CJpnX_Co_RS) \
    X(CJpnX_RS)
// clang-format on

#define QD_DECLARE_TABLE_CLASS(cls)                                                                                    \
    class cls final : public CTableRS {                                                                                \
    public:                                                                                                            \
        cls() : CTableRS(TableOfClass(#cls)) {}                                                                        \
    };
QD_TABLE_CLASSES(QD_DECLARE_TABLE_CLASS)

namespace {

struct Maker {
    const char* className;
    IProfileTables* (*make)();
};

#define QD_TABLE_MAKER(cls) {#cls, []() -> IProfileTables* { return new (std::nothrow) cls(); }},
const Maker kMakers[] = {QD_TABLE_CLASSES(QD_TABLE_MAKER)};

} // namespace

IProfileTables* CreateTableRS(int32_t library, const CString& table)
{
    for (const proftables::STable& t : proftables::TableCatalogue()) {
        if (t.library != library || t.name != table.str())
            continue;
        for (const Maker& m : kMakers)
            if (std::strcmp(m.className, t.className) == 0)
                return m.make();
        return nullptr;
    }
    return nullptr;
}

std::vector<const char*> TableClassNames()
{
    std::vector<const char*> names;
    for (const Maker& m : kMakers)
        names.push_back(m.className);
    return names;
}
