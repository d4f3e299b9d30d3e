// One section, one set of properties: a section given a record's own
// dimensions (its root radii; a cold-formed one without bends, which takes
// those of its table as on its page) answers as the library section of that record does, within 1 %,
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

#include "SecBox.h"
#include "SecC.h"
#include "SecI.h"
#include "SecL.h"
#include "SecHelpers.h"
#include "SecPipe.h"
#include "SecT.h"
#include "SecZ.h"
#include "TablesTestSupport.h"

namespace {

struct OwnCase {
    const char* table;
    std::function<CSecBase*()> make;
    std::vector<int> ids;
    int every = 1; // every n-th row
    // Figures the table's own model puts further from the drawn outline
    // (row and id, "name:id"), held to 2 %; figures it keeps as doubts
    // (a tolerance of 0: not compared).
    std::map<std::string, double> wide = {};
};

template <class T>
CSecBase* NewSection()
{
    return new T();
}

const std::vector<int> kPrincipal = {SEC_A,  SEC_IX,  SEC_IY,  SEC_IXY, SEC_WX,  SEC_WY,  SEC_IXR, SEC_IYR, SEC_IU,
                                     SEC_IV, SEC_IUR, SEC_IVR, SEC_TAN, SEC_WU1, SEC_WU2, SEC_WV1, SEC_WV2};
// The lipped shapes' warping figures, from the walls' centre lines with
// rounded bends as the tables have them.
const std::vector<int> kWarping = {SEC_IW, SEC_WW1, SEC_WW2};
const std::vector<int> kLippedZ = [] {
    std::vector<int> ids = kPrincipal;
    ids.insert(ids.end(), kWarping.begin(), kWarping.end());
    ids.push_back(SEC_IT);
    return ids;
}();
const std::vector<int> kEqualAngle = {SEC_A,  SEC_IX, SEC_IY,  SEC_IXY, SEC_WX,  SEC_WXMAX, SEC_IXR,   SEC_IYR,
                                      SEC_IU, SEC_IV, SEC_IUR, SEC_IVR, SEC_TAN, SEC_WU,    SEC_WUMAX, SEC_WV};
const std::vector<int> kAngle = {SEC_A,   SEC_IX,  SEC_IY, SEC_IXY, SEC_WX,  SEC_WXMAX, SEC_WY, SEC_WYMAX,
                                 SEC_IXR, SEC_IYR, SEC_IU, SEC_IV,  SEC_IUR, SEC_TAN,   SEC_WU};
const std::vector<int> kSymmetric = {SEC_A, SEC_IX, SEC_IY, SEC_IXY, SEC_WX, SEC_WY, SEC_IXR, SEC_IYR};
const std::vector<int> kChannel = {SEC_A, SEC_IX, SEC_IY, SEC_IXY, SEC_WX, SEC_WY, SEC_WYMAX, SEC_IXR, SEC_IYR, SEC_CX};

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

// Rows whose printed figures are out of step with their own other figures
// (and so with the outline, which agrees with those): GB/T 6728's
// □80x40x5 Iy 24.27 cm⁴ (its Wy·B/2 and A·iy² give 24.56), □90x50x4 Wx
// 22.42 cm³ (Ix/(H/2) 22.82), □160x80x6 Iy 286.8 (Wy·B/2 280.8), □160x80x8 A
// 33.64 cm² (its mass gives 34.15), □200x150x8 Wx 283 (Ix/(H/2) 289.2).
// Typed by its dimensions a tube takes the corner its wall's band of the
// tables is worked with; the 8 mm tubes □120, □140, □160, □150x100,
// □160x80, □180x100 and □200x100 are worked with the 2t of the thinner walls
// where their neighbours have 2.5t, and stand up to 3.5 % below their record
// (the safe side).
const std::map<std::string, double> kRectTubeWide = {
    {"□80x40x5:32", 0.02},    {"□90x50x4:42", 0.02},    {"□160x80x6:32", 0.03},   {"□160x80x8:28", 0.02},
    {"□200x150x8:28", 0.02},  {"□200x150x8:31", 0.025}, {"□200x150x8:32", 0.02},  {"□200x150x8:42", 0.02},
    {"□200x150x8:44", 0.02},  {"□150x100x8:28", 0.02},  {"□150x100x8:31", 0.035}, {"□150x100x8:32", 0.035},
    {"□150x100x8:42", 0.035}, {"□150x100x8:44", 0.035}, {"□160x80x8:31", 0.035},  {"□160x80x8:32", 0.035},
    {"□160x80x8:42", 0.035},  {"□160x80x8:44", 0.035},  {"□180x100x8:31", 0.035}, {"□180x100x8:32", 0.035},
    {"□180x100x8:42", 0.035}, {"□180x100x8:44", 0.035}, {"□200x100x8:28", 0.02},  {"□200x100x8:31", 0.035},
    {"□200x100x8:32", 0.035}, {"□200x100x8:42", 0.035}, {"□200x100x8:44", 0.035}};
const std::map<std::string, double> kSquareTubeWide = {
    {"□120x8:28", 0.02}, {"□120x8:31", 0.035}, {"□120x8:32", 0.035}, {"□120x8:42", 0.035}, {"□120x8:44", 0.035},
    {"□140x8:28", 0.02}, {"□140x8:31", 0.035}, {"□140x8:32", 0.035}, {"□140x8:42", 0.035}, {"□140x8:44", 0.035},
    {"□160x8:28", 0.02}, {"□160x8:31", 0.035}, {"□160x8:32", 0.035}, {"□160x8:42", 0.035}, {"□160x8:44", 0.035}};
// GB/T 706's channels whose z0, Iy or Ix stand up to 5 % from their nominal
// outline, which an outline worked apart from this program confirms ([25c:
// z0 19.61 mm, Ix 3880 cm⁴ against the printed 19.2 and 3690); the maximum
// modulus Iy/z0 follows z0. YB 164's [5 prints Wy 2.8 cm³ for its Iy/(B - z0)
// 2.745.
const std::map<std::string, double> kChannelWide = {
    {"[6.3:44", 0.02}, {"[6.3:45", 0.03}, {"[6.3:26", 0.03}, {"[6.5:32", 0.02}, {"[6.5:45", 0.04}, {"[25b:31", 0.03},
    {"[25b:42", 0.03}, {"[25b:46", 0.02}, {"[25c:31", 0.06}, {"[25c:42", 0.06}, {"[25c:45", 0.04}, {"[25c:46", 0.03},
    {"[25c:26", 0.03}, {"[28c:32", 0.02}, {"[28c:45", 0.04}, {"[28c:26", 0.03}, {"[30a:45", 0.02}, {"[30a:26", 0.02},
    {"[32a:31", 0.02}, {"[32a:42", 0.02}, {"[32b:31", 0.02}, {"[32b:42", 0.02}, {"[32c:31", 0.02}, {"[32c:32", 0.03},
    {"[32c:44", 0.02}, {"[32c:45", 0.05}, {"[32c:26", 0.02}, {"[5:44", 0.02}};
// GB/T 706-2008's I-beams whose Iy, Wy and iy stand 2-7 % above their
// nominal outline (the 1988 handbook agrees with the outline), and rows out
// of step with themselves: I50a iy 3.01 cm (√(Iy/A) 3.064), I50c Wx 2080
// cm³ (Ix/(H/2) 2024), I63b and I63c Wx 3160 and 3300 (3114, 3238).
const std::map<std::string, double> kIBeamWide = {
    {"I25b:32", 0.04}, {"I25b:44", 0.04}, {"I25b:47", 0.02}, {"I28b:32", 0.05}, {"I28b:44", 0.05}, {"I28b:47", 0.02},
    {"I32b:32", 0.04}, {"I32b:44", 0.04}, {"I32b:47", 0.02}, {"I32c:32", 0.07}, {"I32c:44", 0.07}, {"I32c:47", 0.04},
    {"I50a:47", 0.02}, {"I50c:42", 0.03}, {"I56b:32", 0.05}, {"I56b:44", 0.03}, {"I56b:47", 0.02}, {"I56c:32", 0.05},
    {"I56c:44", 0.05}, {"I56c:47", 0.03}, {"I63b:32", 0.03}, {"I63b:42", 0.02}, {"I63b:44", 0.03}, {"I63c:32", 0.05},
    {"I63c:42", 0.02}, {"I63c:44", 0.05}, {"I63c:47", 0.03}};

const OwnCase kOwnCases[] = {
    {"[冷弯卷边Z形]",
     NewSection<CSecZ>,
     kLippedZ,
     1,
     {{"Z400x120x40x10:48", 0.02}, {"Z400x120x40x10:52", 0.02}, {"Z400x120x40x10:53", 0.02}}},
    {"[冷弯卷边C型钢]",
     NewSection<CSecC>,
     {SEC_A, SEC_IX, SEC_IY, SEC_IXY, SEC_WX, SEC_WY, SEC_WYMAX, SEC_IXR, SEC_IYR, SEC_IW, SEC_WW1, SEC_WW2, SEC_E0,
      SEC_IT},
     1,
     kLippedCWide},
    {"[热轧等边角钢]", NewSection<CSecL>, kEqualAngle, 3},
    {"[热轧不等边角钢]", NewSection<CSecL>, kAngle, 1, {{"L100x63x7:50", 0.0}, {"L70x45x4:48", 0.02}}},
    {"[热轧宽翼缘H型钢]", NewSection<CSecI>, kSymmetric, 2},
    {"[热轧宽翼缘T型钢]", NewSection<CSecT>, {SEC_A, SEC_IX, SEC_IY, SEC_IXY, SEC_WX, SEC_WY, SEC_IXR, SEC_IYR}, 2},
    {"[冷弯圆钢管]", NewSection<CSecPipe>, {SEC_A, SEC_IX, SEC_IY, SEC_IXY, SEC_WX, SEC_WY, SEC_IXR}, 5},
    {"[热轧无缝圆钢管]", NewSection<CSecPipe>, {SEC_A, SEC_IX, SEC_IY, SEC_IXY, SEC_WX, SEC_WY, SEC_IXR}, 7},
    {"[焊接圆钢管]", NewSection<CSecPipe>, {SEC_A, SEC_IX, SEC_IY, SEC_IXY, SEC_WX, SEC_WY, SEC_IXR}, 7},
    {"[冷弯方钢管]", NewSection<CSecBox>, kSymmetric, 1, kSquareTubeWide},
    {"[冷弯矩钢管]", NewSection<CSecBox>, kSymmetric, 1, kRectTubeWide},
    {"[热轧普通槽钢]", NewSection<CSecC>, kChannel, 1, kChannelWide},
    {"[热轧轻型槽钢]", NewSection<CSecC>, kChannel, 1, kChannelWide},
    {"[热轧普通工字钢]", NewSection<CSecI>, kSymmetric, 1, kIBeamWide},
    {"[热轧轻型工字钢]", NewSection<CSecI>, kSymmetric, 1},
    {"[热轧中翼缘H型钢]", NewSection<CSecI>, kSymmetric, 1},
    {"[热轧窄翼缘H型钢]", NewSection<CSecI>, kSymmetric, 1},
    {"[热轧薄壁H型钢]", NewSection<CSecI>, kSymmetric, 1},
    {"[热轧H型钢桩]", NewSection<CSecI>, kSymmetric, 1},
    {"[大通高频焊接H型钢]", NewSection<CSecI>, kSymmetric, 1},
    {"[热轧中翼缘T型钢]", NewSection<CSecT>, {SEC_A, SEC_IX, SEC_IY, SEC_IXY, SEC_WX, SEC_WY, SEC_IXR, SEC_IYR}, 1},
    {"[热轧窄翼缘T型钢]", NewSection<CSecT>, {SEC_A, SEC_IX, SEC_IY, SEC_IXY, SEC_WX, SEC_WY, SEC_IXR, SEC_IYR}, 1},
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
    for (const OwnCase& c : kOwnCases) {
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
            std::unique_ptr<CSecBase> lib(c.make());
            tabletest::TakeRecord(*rs, *lib);
            // Typed as on its page: a cold-formed section without bends
            // takes those of its table.
            CSecData dims;
            rs->GetAdvanceData(dims);
            std::unique_ptr<CSecBase> own(c.make());
            own->SetDefine();
            own->SetAdvanceData(dims);
            own->SetMachineType(rs->GetMachineType());
            TakeTableBends(*own);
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
