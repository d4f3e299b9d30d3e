// The bill of materials: weights of lines, rows and tables.
#include "JointTestSupport.h"
#include "LEleTable.h"

using TableTest = JointTest;

TEST_F(TableTest, WeightsAtSteelDensity)
{
    LELE_IN_TABLE line;
    line.m_strSpec = "-200X10";
    line.m_Length = 300;
    line.m_Volume = 600000;
    line.m_nCount1 = 1;
    line.m_nCount2 = 1;
    EXPECT_NEAR(line.GetSingleWeight().toD(), 4710, 1e-9);
    EXPECT_EQ(line.GetNum(), 2);
    EXPECT_NEAR(line.GetTotalWeight().toD(), 9420, 1e-9);
    LMEM_IN_TABLE row;
    EXPECT_EQ(row.GetWeight().toD(), 0);
    row.m_Eles = {line, line};
    EXPECT_NEAR(row.GetWeight().toD(), 18840, 1e-9);
    CLEleTable table;
    EXPECT_EQ(table.GetWeight().toD(), 0);
    table.AddLMem(row);
    table.AddLMem(LMEM_IN_TABLE());
    EXPECT_NEAR(table.GetWeight().toD(), 18840, 1e-9);
    LELE_IN_TABLE other = line;
    other.m_strSpec = "-200x10";
    EXPECT_FALSE(other == line);
}

TEST_F(TableTest, CreateItemAppendsAnEmptyRowAndNothingIsStored)
{
    CLEleTable table;
    table.ResizeLMem(2);
    CLEles eles;
    table.CreateItem(eles, 7);
    ASSERT_EQ(table.GetLMemNum(), 3);
    EXPECT_TRUE(table.GetLMem(2).m_Eles.empty());
    EXPECT_TRUE(qdtest::SaveToBytes(table).empty());
    CStream in = CStream::FromBytes(std::vector<uint8_t>{1, 2, 3});
    table.Load(in);
    EXPECT_EQ(in.GetPosition(), 0u);
    EXPECT_EQ(table.GetLMemNum(), 3);
    std::unique_ptr<CObj> copy(table.Clone());
    EXPECT_TRUE(copy->Comp(table));
}
