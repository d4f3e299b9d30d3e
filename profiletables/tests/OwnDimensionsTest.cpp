// One section, one set of properties: a section given a record's own
// dimensions, with the bend and root radii the table's figures were worked
// out with, answers as the library section of that record does, within 1 %,
// for every property a design reads (area, second moments, the product of
// inertia with its sign, the moduli at each edge, the radii, the principal
// angle with its sign and the principal moduli at each extreme point).
#include <cmath>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SecC.h"
#include "SecI.h"
#include "SecL.h"
#include "SecPipe.h"
#include "SecT.h"
#include "SecZ.h"
#include "TablesTestSupport.h"

namespace {

struct OwnCase {
    const char* table;
    std::function<CSecBase*()> make;
    // The radii the table assumes, set on the record's dimensions.
    std::function<void(CSecData&)> radii;
    std::vector<int> ids;
    int every = 1; // every n-th row
    // Figures the table's own model puts further from the drawn outline
    // (row and id, "name:id"), held to 2 %; figures it keeps as doubts
    // (a tolerance of 0: not compared).
    std::map<std::string, double> wide = {};
};

template <class T>
CSecBase* New()
{
    return new T();
}

void NoRadii(CSecData&) {}

// Cold-formed bends of inner radius 2t.
void Bends2t(CSecData& d)
{
    const double t = d.Has(SEC_T) ? d.Value(SEC_T).toD() : d.Value(SEC_TW).toD();
    d[SEC_RW] = 2.0 * t;
}

const std::vector<int> kPrincipal = {SEC_A,  SEC_IX,  SEC_IY,  SEC_IXY, SEC_WX,  SEC_WY,  SEC_IXR, SEC_IYR, SEC_IU,
                                     SEC_IV, SEC_IUR, SEC_IVR, SEC_TAN, SEC_WU1, SEC_WU2, SEC_WV1, SEC_WV2};
// The lipped shapes' warping figures, from the walls' centre lines with
// rounded bends as the tables have them.
const std::vector<int> kWarping = {SEC_IW, SEC_WW1, SEC_WW2};
const std::vector<int> kLippedZ = [] {
    std::vector<int> ids = kPrincipal;
    ids.insert(ids.end(), kWarping.begin(), kWarping.end());
    return ids;
}();
const std::vector<int> kEqualAngle = {SEC_A,  SEC_IX, SEC_IY,  SEC_IXY, SEC_WX,  SEC_WXMAX, SEC_IXR,   SEC_IYR,
                                      SEC_IU, SEC_IV, SEC_IUR, SEC_IVR, SEC_TAN, SEC_WU,    SEC_WUMAX, SEC_WV};
const std::vector<int> kAngle = {SEC_A,   SEC_IX,  SEC_IY, SEC_IXY, SEC_WX,  SEC_WXMAX, SEC_WY, SEC_WYMAX,
                                 SEC_IXR, SEC_IYR, SEC_IU, SEC_IV,  SEC_IUR, SEC_TAN,   SEC_WU};
const std::vector<int> kSymmetric = {SEC_A, SEC_IX, SEC_IY, SEC_IXY, SEC_WX, SEC_WY, SEC_IXR, SEC_IYR};

// The cold-formed tables' figures come from a model along the walls' centre
// lines: for the thickest walls its weak-axis moments stand up to 1.9 %
// below the outline's (Z400x120x40x10 Iu +1.0 %, C600x150x60x16 Iy +1.3 %,
// C60x30x10x3 Iy +1.1 %). GB/T 706's L100x63x7 prints Wu 6.20 cm³, out of
// step with its neighbours (Iu / Wu 35.1, 33.9, 34.7, 34.4 mm for t = 6, 7,
// 8, 10): the outline gives 6.02. Its L70x45x4, whose A and I stand 1-3 %
// from the outline, prints Iu 4.40 cm⁴ against the outline's 4.47.
const std::map<std::string, double> kLippedCWide = {
    {"C60x30x10x3:32", 0.02},    {"C60x30x10x3:44", 0.02},    {"C60x30x10x3:45", 0.02},    {"C450x70x30x8:32", 0.02},
    {"C450x70x30x8:44", 0.02},   {"C450x70x30x8:45", 0.02},   {"C500x100x40x10:32", 0.02}, {"C500x100x40x10:44", 0.02},
    {"C500x100x40x10:45", 0.02}, {"C550x120x50x12:32", 0.02}, {"C550x120x50x12:44", 0.02}, {"C550x120x50x12:45", 0.02},
    {"C600x150x60x16:32", 0.02}, {"C600x150x60x16:44", 0.02}, {"C600x150x60x16:45", 0.02}};

const OwnCase kCases[] = {
    {"[冷弯卷边Z形]",
     New<CSecZ>,
     Bends2t,
     kLippedZ,
     1,
     {{"Z400x120x40x10:48", 0.02}, {"Z400x120x40x10:52", 0.02}, {"Z400x120x40x10:53", 0.02}}},
    {"[冷弯卷边C型钢]",
     New<CSecC>,
     Bends2t,
     {SEC_A, SEC_IX, SEC_IY, SEC_IXY, SEC_WX, SEC_WY, SEC_WYMAX, SEC_IXR, SEC_IYR, SEC_IW, SEC_WW1, SEC_WW2},
     1,
     kLippedCWide},
    {"[热轧等边角钢]", New<CSecL>, NoRadii, kEqualAngle, 3},
    {"[热轧不等边角钢]", New<CSecL>, NoRadii, kAngle, 1, {{"L100x63x7:50", 0.0}, {"L70x45x4:48", 0.02}}},
    {"[热轧宽翼缘H型钢]", New<CSecI>, NoRadii, kSymmetric, 2},
    {"[热轧宽翼缘T型钢]", New<CSecT>, NoRadii, {SEC_A, SEC_IX, SEC_IY, SEC_IXY, SEC_WX, SEC_WY, SEC_IXR, SEC_IYR}, 2},
    {"[冷弯圆钢管]", New<CSecPipe>, NoRadii, {SEC_A, SEC_IX, SEC_IY, SEC_IXY, SEC_WX, SEC_WY, SEC_IXR}, 5},
};

// The scale an id's difference is measured against: its own size, or for a
// product of inertia (0 for a symmetric section) the section's larger
// second moment, and for an angle's tangent 1.
double Scale(const CSecBase& lib, int id)
{
    if (id == SEC_IXY)
        return std::max(lib.Get(SEC_IX).toD(), lib.Get(SEC_IY).toD());
    return std::fabs(lib.Get(id).toD());
}

TEST(OwnDimensions, GiveTheirRecordsPropertiesWithinOnePerCent)
{
    for (const OwnCase& c : kCases) {
        const proftables::STable& t = tabletest::Table(c.table);
        CDatabase db;
        ASSERT_TRUE(db.Open((tabletest::kDbDir + "/" + proftables::LibraryDbName(t.library)).c_str()));
        auto rs = tabletest::OpenTable(db, t);
        ASSERT_TRUE(rs);
        int rows = 0;
        for (int k = 0; !rs->IsEOF(); rs->MoveNext(), ++k) {
            std::vector<CString> texts;
            rs->GetRowTexts(texts);
            const std::string name = texts.empty() ? std::string() : texts[0].c_str();
            if (k % c.every != 0)
                continue;
            CSecData dims, values;
            rs->GetAdvanceData(dims);
            rs->GetLibData(values);
            int32_t library = -1, id = -1;
            CString table;
            rs->GetLibParam(library, table, id);
            std::unique_ptr<CSecBase> lib(c.make());
            lib->SetAdvanceData(dims);
            lib->SetLibParam(library, table, id);
            lib->SetLibData(values);
            lib->SetMachineType(rs->GetMachineType());
            c.radii(dims);
            std::unique_ptr<CSecBase> own(c.make());
            own->SetDefine();
            own->SetAdvanceData(dims);
            own->SetMachineType(rs->GetMachineType());
            for (int p : c.ids) {
                const auto wide = c.wide.find(name + ":" + std::to_string(p));
                const double tolerance = wide == c.wide.end() ? 0.01 : wide->second;
                if (tolerance <= 0.0)
                    continue;
                // Beyond the share, one unit of the table's last printed
                // digit (0.01 in cm units): the small angles print 0.29 cm³.
                const double digit = p == SEC_TAN ? 0.001 : 0.01 * std::pow(10.0, GetUnitPower(p));
                const double want = lib->Get(p).toD(), got = own->Get(p).toD();
                EXPECT_LE(std::fabs(got - want), tolerance * Scale(*lib, p) + digit)
                    << c.table << " " << name << " id " << p << ": own " << got << ", record " << want;
            }
            ++rows;
        }
        EXPECT_GT(rows, 0) << c.table;
    }
}

} // namespace

namespace {

// A new section of each kind that names a library record holds that
// record's figures, so the section an engineer starts from answers as the
// same size picked from the table.
template <class T>
void ExpectDefaultIsItsRecord(const std::vector<int>& ids)
{
    const T made;
    int32_t library = -1;
    long record = -1;
    CString table;
    made.GetLibParam(library, table, record);
    const proftables::STable& t = tabletest::Table(table.c_str());
    CDatabase db;
    ASSERT_TRUE(db.Open((tabletest::kDbDir + "/" + proftables::LibraryDbName(t.library)).c_str()));
    auto rs = tabletest::OpenTable(db, t);
    ASSERT_TRUE(rs);
    for (long k = 1; k < record && !rs->IsEOF(); ++k)
        rs->MoveNext();
    ASSERT_FALSE(rs->IsEOF()) << table.c_str() << " has no record " << record;
    CSecData dims, values;
    rs->GetAdvanceData(dims);
    rs->GetLibData(values);
    T lib;
    lib.SetAdvanceData(dims);
    lib.SetLibParam(library, table, record);
    lib.SetLibData(values);
    lib.SetMachineType(rs->GetMachineType());
    for (int p : ids) {
        const double want = lib.Get(p).toD(), got = made.Get(p).toD();
        EXPECT_NEAR(got, want, 1e-3 * std::fabs(want) + 1e-9)
            << table.c_str() << " record " << record << " id " << p << ": default " << got << ", record " << want;
    }
}

} // namespace

TEST(OwnDimensions, ANewSectionHoldsTheRecordItNames)
{
    ExpectDefaultIsItsRecord<CSecZ>(kPrincipal);
    ExpectDefaultIsItsRecord<CSecC>({SEC_A, SEC_IX, SEC_IY, SEC_WX, SEC_WY, SEC_WYMAX, SEC_IXR, SEC_IYR});
    ExpectDefaultIsItsRecord<CSecL>(kEqualAngle);
    ExpectDefaultIsItsRecord<CSecI>(kSymmetric);
    ExpectDefaultIsItsRecord<CSecT>({SEC_A, SEC_IX, SEC_IY, SEC_WX, SEC_WY, SEC_IXR, SEC_IYR});
    ExpectDefaultIsItsRecord<CSecPipe>({SEC_A, SEC_IX, SEC_IY, SEC_WX, SEC_WY, SEC_IXR});
}
