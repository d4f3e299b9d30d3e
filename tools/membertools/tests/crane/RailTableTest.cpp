// The crane rails: the table file the build writes (read back by python's
// struct), the reader on whole, cut and hostile files, the holes a rail
// asks for, and the rail dialog run as the engineer runs it.
#include <cstdio>
#include <fstream>

#include "Codec.h"
#include "CraneBeamDesign.h"
#include "GridCtrl.h"
#include "MemberToolsTestSupport.h"
#include "RailTable.h"
#include "StructTestUtil.h"

using namespace mttest;

namespace {

struct SRail {
    int32_t id;
    std::string name; // UTF-8
    float h, b, w, iy;
};

void PutInt(std::string& s, int32_t v)
{
    s.append(reinterpret_cast<const char*>(&v), 4);
}

std::string RailBytes(int32_t count, const std::vector<SRail>& rails)
{
    std::string s;
    PutInt(s, count);
    for (const SRail& r : rails) {
        PutInt(s, r.id);
        const std::string name = CCodec::ToGB18030(CString(r.name.c_str()));
        PutInt(s, static_cast<int32_t>(name.size()));
        s += name;
        for (float f : {r.h, r.b, r.w, r.iy})
            s.append(reinterpret_cast<const char*>(&f), 4);
    }
    return s;
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class RailTable : public ProjectTest {};

} // namespace

TEST_F(RailTable, BuiltTableAsPythonStructReadsIt)
{
    const std::string path = GetRailTablePath().str();
    const std::string read = structtest::PythonOutput(
        "import struct,sys\n"
        "b=open(sys.argv[1],'rb').read(); n=struct.unpack_from('<i',b,0)[0]; o=4; out=[str(n)]\n"
        "for i in range(n):\n"
        "  rid,ln=struct.unpack_from('<ii',b,o); name=b[o+8:o+8+ln].decode('gb18030'); "
        "v=struct.unpack_from('<4f',b,o+8+ln); o+=24+ln\n"
        "  out.append('%d %s %.1f %.1f %.2f %.1f'%((rid,name)+v))\n"
        "assert o==len(b); print(';'.join(out))",
        path);
    EXPECT_EQ(read.substr(0, 2), "8;") << read;
    EXPECT_NE(read.find(";7 43kg/m 140.0 114.0 44.70 260.0;"), std::string::npos) << read;
    EXPECT_NE(read.find(";1 自定义 "), std::string::npos) << read;

    CString error;
    const std::vector<CRANE_ORBIT> rails = ReadRailTable(GetRailTablePath(), &error);
    EXPECT_TRUE(error.IsEmpty()) << error.str();
    ASSERT_EQ(rails.size(), 8u);
    const CRANE_ORBIT& r7 = rails[6];
    EXPECT_EQ(r7.m_nID, 7);
    EXPECT_EQ(r7.m_Name, CString("43kg/m"));
    EXPECT_NEAR(r7.m_Iy.toD(), 2600000.0, 0.5);
    EXPECT_NEAR(r7.m_Weight.toD(), 44.7, 1e-5);
}

TEST_F(RailTable, HolesOfTheRailsFootAndWeight)
{
    struct SCase {
        double b, weight;
        double distance, diameter;
    } cases[] = {{114, 44.7, 90, 23.5},
                 {150, 88.96, 110, 23.5},
                 {150, 52.8, 110, 23.5},
                 {114, 38.0, 90, 21.5},
                 {132, 51.514, 100, 23.5}};
    for (const SCase& c : cases) {
        double distance = 0, diameter = 0;
        CCraneBeamDesign::Detailing::RailBoltHoles(c.b, c.weight, distance, diameter);
        EXPECT_EQ(distance, c.distance) << c.b;
        EXPECT_EQ(diameter, c.diameter) << c.weight;
    }
}

TEST_F(RailTable, ReaderKeepsTheWholeRailsOfABadFile)
{
    std::vector<SRail> rails;
    for (int32_t i = 1; i <= 6; ++i)
        rails.push_back({i, "R" + std::to_string(i), 100.0f + i, 90, 30, 200});
    const std::string whole = RailBytes(6, rails);
    const std::string path = m_Dir + "/Orbit.dat";
    // Cut inside rail 5: rails 1 to 4.
    const size_t railBytes = 24 + 2;
    WriteFile(path, whole.substr(0, 4 + 4 * railBytes + 10));
    CString error;
    std::vector<CRANE_ORBIT> read = ReadRailTable(CString(path.c_str()), &error);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[3].m_Name, CString("R4"));
    EXPECT_FALSE(error.IsEmpty());

    WriteFile(path, RailBytes(-3, rails));
    EXPECT_TRUE(ReadRailTable(CString(path.c_str()), &error).empty());
    EXPECT_FALSE(error.IsEmpty());

    // A name of 255 bytes is read whole; one of 256 ends the list.
    const std::string n255(255, 'a'), n256(256, 'b');
    WriteFile(path, RailBytes(3, {{1, n255, 1, 2, 3, 4}, {2, n256, 1, 2, 3, 4}, {3, "C", 1, 2, 3, 4}}));
    read = ReadRailTable(CString(path.c_str()), &error);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].m_Name.str(), n255);
    EXPECT_FALSE(error.IsEmpty());

    EXPECT_TRUE(ReadRailTable(CString((m_Dir + "/none.dat").c_str())).empty());
}

TEST_F(RailTable, DialogListsTheTableWithTheCurrentRail)
{
    CHostView view;
    CDlgOrbit dlg(&view);
    dlg.m_Rail.m_nID = 3;
    dlg.m_Rail.m_Name = "QU100";
    dlg.m_Rail.m_H = 151;
    dlg.m_Rail.m_B = 150;
    dlg.m_Rail.m_Weight = 88.96;
    dlg.m_Rail.m_Iy = 9409800;
    WhenShown([&](QWidget*) {
        CGridCtrl* grid = dlg.GetGrid();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->GetRowCount(), 9);
        EXPECT_EQ(grid->GetItemText(0, 5), CString("Iy(cm4)"));
        // The current rail's row shows the current rail.
        EXPECT_EQ(grid->GetItemText(3, 2), CString("151.0"));
        EXPECT_EQ(grid->GetItemText(3, 5), CString("941.0"));
        EXPECT_EQ(grid->GetItemText(7, 1), CString("43kg/m"));
        EXPECT_EQ(grid->GetItemText(7, 5), CString("260.0"));
        EXPECT_TRUE(grid->GetItemState(7, 1) & GVIS_READONLY);
        EXPECT_FALSE(grid->GetItemState(1, 1) & GVIS_READONLY);
        // Row 1 is the engineer's own: a height of 0 is refused.
        ASSERT_TRUE(grid->CommitEdit(1, 1, "我的轨道"));
        ASSERT_TRUE(grid->CommitEdit(1, 2, "0"));
        grid->SelectRow(1);
        Click(&dlg, IDOK);
        EXPECT_TRUE(m_Said.Said("所选吊车轨道高度必须大于零，请修改！")) << m_Said.Joined();
        ASSERT_TRUE(grid->CommitEdit(1, 2, "150"));
        ASSERT_TRUE(grid->CommitEdit(1, 3, "120"));
        ASSERT_TRUE(grid->CommitEdit(1, 4, "50"));
        ASSERT_TRUE(grid->CommitEdit(1, 5, "300"));
        Click(&dlg, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_Rail.m_nID, 1);
    EXPECT_EQ(dlg.m_Rail.m_Name, CString("我的轨道"));
    EXPECT_DOUBLE_EQ(dlg.m_Rail.m_H.toD(), 150.0);
    EXPECT_DOUBLE_EQ(dlg.m_Rail.m_B.toD(), 120.0);
    EXPECT_DOUBLE_EQ(dlg.m_Rail.m_Weight.toD(), 50.0);
    EXPECT_DOUBLE_EQ(dlg.m_Rail.m_Iy.toD(), 3000000.0);
}

TEST_F(RailTable, DialogWithoutASelectedRowStaysOpen)
{
    CHostView view;
    CDlgOrbit dlg(&view);
    dlg.m_Rail.m_nID = 0;
    WhenShown([&](QWidget*) {
        dlg.GetGrid()->clearSelection();
        Click(&dlg, IDOK);
        EXPECT_TRUE(m_Said.Said("请选择一个吊车轨道！"));
        Click(&dlg, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// The dialog shows one decimal; OK with no edit gives the chosen row's rail
// as stored, bit for bit, not its rounding (123.45 would come back 123.5,
// an Iy of 12345678.9 mm4 as 12346000).
TEST_F(RailTable, OkWithNoEditKeepsEveryStoredValue)
{
    const std::vector<CRANE_ORBIT> table = ReadRailTable(GetRailTablePath());
    ASSERT_GE(table.size(), 2u);
    CRANE_ORBIT own;
    own.m_nID = 1;
    own.m_Name = "自定义轨道";
    own.m_H = 123.45;
    own.m_B = 76.54;
    own.m_Weight = 12.345;
    own.m_Iy = 12345678.9;
    CHostView view;
    for (size_t i = 0; i < table.size(); ++i) {
        const int32_t row = static_cast<int32_t>(i) + 1;
        SCOPED_TRACE(row);
        CDlgOrbit dlg(&view);
        dlg.m_Rail = own;
        WhenShown([&](QWidget*) {
            dlg.GetGrid()->SelectRow(row);
            Click(&dlg, IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        const CRANE_ORBIT& want = row == 1 ? own : table[i];
        EXPECT_EQ(dlg.m_Rail.m_Name, want.m_Name);
        for (CReal CRANE_ORBIT::*m : {&CRANE_ORBIT::m_H, &CRANE_ORBIT::m_B, &CRANE_ORBIT::m_Weight, &CRANE_ORBIT::m_Iy})
            EXPECT_EQ((dlg.m_Rail.*m).toD(), (want.*m).toD());
    }
}
