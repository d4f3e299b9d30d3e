// Every record of every table a section dialog offers, made into a library
// section as the dialog makes it, is taken by a design as read: its published
// properties stand within CSecBase::kLibraryAgreement of the outline its own
// dimensions draw. A record damaged beyond that is refused (see
// profiles/tests/SecLibraryAgreementTest.cpp for the refusals).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "SecBase.h"
#include "TablesTestSupport.h"

namespace {

// The tables of each single-section tool type (CSecBase::CreateSec's ids)
// as the dialogs offer them.
const std::vector<std::pair<int, std::vector<const char*>>> kOffered = {
    {0,
     {"[热轧宽翼缘H型钢]", "[热轧中翼缘H型钢]", "[热轧窄翼缘H型钢]", "[热轧薄壁H型钢]", "[热轧普通工字钢]",
      "[热轧轻型工字钢]", "[大通高频焊接H型钢]", "[HP型工字钢U]", "[M型工字钢U]", "[S型工字钢U]", "[W型工字钢U]",
      "[桩用H型钢E]", "[普通H型钢E]", "[翼缘内表面倾斜5度工字钢E]", "[H型钢J]", "[工字钢J]"}},
    {1,
     {"[热轧等边角钢]", "[热轧不等边角钢]", "[角钢U]", "[等边角钢E]", "[不等边角钢E]", "[等边角钢J]", "[不等边角钢J]",
      "[不等边不等厚角钢J]"}},
    {2,
     {"[冷弯卷边C型钢]", "[热轧普通槽钢]", "[热轧轻型槽钢]", "[焊接槽形钢]", "[标准槽钢U]", "[其它槽钢U]", "[槽钢E]",
      "[槽钢J]"}},
    {3,
     {"[热轧宽翼缘T型钢]", "[热轧中翼缘T型钢]", "[热轧窄翼缘T型钢]", "[MT型钢U]", "[ST型钢U]", "[WT型钢U]",
      "[H型切成T型钢E]", "[工字型切成T型钢E]", "[T型钢J]"}},
    {4, {"[冷弯圆钢管]", "[热轧无缝圆钢管]", "[焊接圆钢管]", "[圆钢管U]", "[碳素钢管J]", "[厚钢管J]"}},
    {5, {"[冷弯方钢管]", "[冷弯矩钢管]", "[正方形钢管U]", "[矩形钢管U]", "[正方形钢管J]", "[矩形钢管J]"}},
    {6, {"[冷弯卷边Z形]", "[冷弯斜卷边Z形]"}},
    {7, {"[热轧圆钢]"}},
    {8, {"[热轧方钢]"}},
};

} // namespace

TEST(RecordAgreement, EveryOfferedRecordIsTakenAsRead)
{
    int records = 0;
    for (const auto& [type, tables] : kOffered) {
        for (const char* name : tables) {
            const proftables::STable& t = tabletest::Table(name);
            CDatabase db;
            ASSERT_TRUE(db.Open((tabletest::kDbDir + "/" + proftables::LibraryDbName(t.library)).c_str()));
            auto rs = tabletest::OpenTable(db, t);
            ASSERT_TRUE(rs) << name;
            for (; !rs->IsEOF(); rs->MoveNext()) {
                std::vector<CString> texts;
                rs->GetRowTexts(texts);
                CSecData dims, values;
                rs->GetAdvanceData(dims);
                rs->GetLibData(values);
                int32_t library = -1, id = -1;
                CString table;
                rs->GetLibParam(library, table, id);
                std::unique_ptr<CSecBase> sec(CSecBase::CreateSec(type));
                ASSERT_TRUE(sec) << type;
                sec->SetAdvanceData(dims);
                sec->SetLibParam(library, table, id);
                sec->SetLibData(values);
                sec->SetMachineType(rs->GetMachineType());
                EXPECT_EQ(sec->StoredRefusal(), CString())
                    << name << " " << (texts.empty() ? "" : texts[0].c_str()) << ": " << sec->StoredRefusal().c_str();
                ++records;
            }
        }
    }
    EXPECT_GT(records, 1000);
}
