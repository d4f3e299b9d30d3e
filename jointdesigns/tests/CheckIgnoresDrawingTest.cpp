// A joint's check reads the geometry its own layout gives, never what a
// drawing left or what a record leaves out: every kind, laid out and
// checked, then drawn and checked, then read back from its bytes and
// checked, gives the same rows (items, figures, limits and verdicts); and
// the book, which draws the joint's picture before its check chapter,
// lists the rows the check gives alone.
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "Graph.h"
#include "LinkTestSupport.h"
#include "Output.h"
#include "Stream.h"
#include "endplate/LinkBeamSecILinkBanEP.h"

namespace {

std::unique_ptr<CLinkBase> NewJoint(const char* key)
{
    return NewJointOf(key);
}

std::unique_ptr<CLinkBase> ReadBack(CLinkBase& j, const char* key)
{
    std::unique_ptr<CLinkBase> read = NewJoint(key);
    CStream st = CStream::CreateMemory();
    j.Save(st);
    st.SeekToBegin();
    read->Load(st);
    return read;
}

// Empty when both lists hold the same rows: texts and verdicts alike, the
// figures within the last digits a second layout may move.
std::string RowsApart(const CResultInfos& a, const CResultInfos& b)
{
    std::ostringstream o;
    if (a.size() != b.size())
        o << a.size() << " rows and " << b.size() << " rows\n";
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const CResultInfo &x = a[i], &y = b[i];
        const auto near = [](double p, double q) { return std::fabs(p - q) <= 1e-9 * std::max(1.0, std::fabs(p)); };
        if (x.m_strItem != y.m_strItem || x.m_strValue != y.m_strValue || x.m_strLimit != y.m_strLimit ||
            x.m_strResult != y.m_strResult || x.m_bPassed != y.m_bPassed || x.m_nKey1 != y.m_nKey1 ||
            x.m_nKey2 != y.m_nKey2 || !near(x.m_dValue, y.m_dValue) || !near(x.m_dLimit, y.m_dLimit))
            o << "row " << i << ": " << x.m_strItem.c_str() << " " << x.m_strValue.c_str() << " "
              << x.m_strLimit.c_str() << " / " << y.m_strItem.c_str() << " " << y.m_strValue.c_str() << " "
              << y.m_strLimit.c_str() << "\n";
    }
    return o.str();
}

void DrawAll(CLinkBase& j)
{
    CPtr<CGraph> g(new CGraph);
    CLinkBase::BuildLayerTable(g, 3, false);
    j.GenGraph(g, 3, 3);
}

} // namespace

TEST_F(LinkTest, CheckRowsIgnoreDrawingAndReading)
{
    for (const char* key : JointKindKeys()) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j = NewJoint(key);
        ASSERT_NE(j, nullptr);
        j->Generate();
        j->Check();
        const CResultInfos laid = j->Results();

        DrawAll(*j);
        j->Check();
        EXPECT_EQ(RowsApart(j->Results(), laid), "") << "drawn, then checked";

        std::unique_ptr<CLinkBase> read = ReadBack(*j, key);
        read->Check();
        EXPECT_EQ(RowsApart(read->Results(), laid), "") << "read back, then checked";

        std::unique_ptr<CLinkBase> booked = NewJoint(key);
        booked->Generate();
        Book([&](COutput& out) { booked->WriteCalcBook(out); });
        EXPECT_EQ(RowsApart(booked->Results(), laid), "") << "rows of the book";
    }
}

// The gap between tension bolt rows of an end plate on a column flange is
// limited by the thinner outer ply, the column flange (GB 50017-2003 table
// 8.3.4, middle rows of a member in tension: 16 d0 or 24 t, the smaller):
// d0 = 22, t = min(end plate 20, flange 8) = 8, so min(352, 192) = 192. A
// joint read back and checked keeps that limit (it took 16 d0 = 352, the
// flange left out of the record).
TEST_F(LinkTest, ReadEndPlateKeepsColumnFlangeInBoltGapLimit)
{
    for (const char* key : {"Link.BC.HH.SR.V", "Link.BC.HX.R.V"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<CLinkBase> j = NewJoint(key);
        j->Generate();
        auto* ep = dynamic_cast<CLinkBeamSecILinkBanEP*>(j.get());
        ASSERT_NE(ep, nullptr);
        ASSERT_NE(ep->GetColumn(), nullptr);
        EXPECT_DOUBLE_EQ(ep->EndPlate().BoltGroup().Bolt().Getdo().toD(), 22.0);
        EXPECT_DOUBLE_EQ(ep->GetColumn()->Get(SEC_TF1).toD(), 8.0);
        EXPECT_GT(ep->EndPlate().GetT().toD(), 8.0);

        std::unique_ptr<CLinkBase> read = ReadBack(*j, key);
        read->Check();
        int gaps = 0;
        for (const CResultInfo& r : read->Results())
            if (std::string(r.m_strItem.c_str()).find("受拉螺栓最大间距") != std::string::npos) {
                ++gaps;
                EXPECT_DOUBLE_EQ(r.m_dLimit, 192.0) << r.m_strItem.c_str();
                EXPECT_EQ(r.m_strLimit, CString("最大限值192"));
            }
        EXPECT_GT(gaps, 0);
    }
}
