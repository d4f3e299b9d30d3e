#include "SecTaper.h"

#include <gtest/gtest.h>

#include <memory>

#include "SecBox.h"
#include "SecDrawnTexts.h"
#include "SecI.h"
#include "SecOutline.h"
#include "SecTestSupport.h"

TEST(SecTaper, NewPairOfISections)
{
    CSecTaper t;
    EXPECT_EQ(t.GetType(), CString("Sec.Base.Taper"));
    EXPECT_EQ(t.GetDefaultDesc(), CString("变截面"));
    EXPECT_TRUE(t.GetSec1()->GetIsLib());
    EXPECT_TRUE(t.GetSec2()->GetIsDefine());
    EXPECT_NEAR(t.GetTaperRatio().toD(), 110.0 / 390.0, 1e-12);
    EXPECT_EQ(t.GetDir(), 0);
    EXPECT_EQ(t.GetDesc(), CString("H-390(500)*198*8*6"));
    EXPECT_NEAR(t.GetFlgtoWebAreaRatio().toD(), 0.8125, 1e-12);
    const CRt2D r = t.GetRt2D();
    EXPECT_DOUBLE_EQ(r.Width().toD(), 198.0);
    EXPECT_DOUBLE_EQ(r.Height().toD(), 500.0);
    EXPECT_TRUE(t.GetData().Empty());

    t.Swap();
    EXPECT_EQ(t.GetDir(), 1);
    EXPECT_NEAR(t.GetTaperRatio().toD(), 110.0 / 390.0, 1e-12);
    EXPECT_EQ(t.GetDesc(), CString("H-500(390)*198*8*6"));

    t.GetSec1()->Set(SEC_H, 390.0);
    EXPECT_EQ(t.GetTaperRatio().toD(), 0.0);
    EXPECT_EQ(t.GetDir(), 0);
    EXPECT_EQ(t.GetDesc(), CString("H-390*198*8*6"));

    t.GetSec2() = CPtr<CSecBase>(new CSecBox);
    EXPECT_EQ(t.GetFlgtoWebAreaRatio().toD(), 1.0);
}

// Copies own their ends: a clone, a copy and an assigned section can be
// edited without touching the original, whatever class the ends are.
TEST(SecTaper, CopiesAreDeep)
{
    CSecTaper src;
    std::unique_ptr<CObj> obj(src.Clone());
    CSecTaper& clone = dynamic_cast<CSecTaper&>(*obj);
    EXPECT_TRUE(clone == src);
    clone.GetSec1()->Set(SEC_H, 300.0);
    EXPECT_DOUBLE_EQ(src.GetSec1()->Get(SEC_H).toD(), 390.0);
    EXPECT_FALSE(clone == src);

    CSecTaper copy(src);
    copy.GetSec2()->Set(SEC_H, 600.0);
    EXPECT_DOUBLE_EQ(src.GetSec2()->Get(SEC_H).toD(), 500.0);

    // Assignment takes the other's ends with their own classes.
    CSecTaper other;
    other.GetSec1() = CPtr<CSecBase>(new CSecBox);
    CSecTaper target;
    target = other;
    EXPECT_EQ(target.GetSec1()->GetType(), CString("Sec.Base.Box"));
    EXPECT_TRUE(target == other);
    target.GetSec1()->Set(SEC_H, 250.0);
    EXPECT_DOUBLE_EQ(other.GetSec1()->Get(SEC_H).toD(), 400.0);
    CSecTaper viaCopyFrom;
    viaCopyFrom.CopyFrom(other);
    EXPECT_EQ(viaCopyFrom.GetSec1()->GetType(), CString("Sec.Base.Box"));
    EXPECT_NE(viaCopyFrom.GetSec1().get(), other.GetSec1().get());
}

TEST(SecTaper, ChecksAndDrawing)
{
    CSecTaper t;
    CString msg("unchanged");
    EXPECT_TRUE(t.CheckData(msg));
    EXPECT_EQ(msg, CString("unchanged"));
    t.GetSec1()->Set(SEC_H, 0.0);
    t.GetSec2()->Set(SEC_TW, 0.0);
    EXPECT_FALSE(t.CheckData(msg));
    EXPECT_EQ(msg, CString("截面高度必须大于零"));

    CSecTaper d;
    const std::vector<std::string> texts = sectest::TextsOn(d, "Dim");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "          变截面图暂不支持！");
    EXPECT_EQ(sectest::CountOn(d, "Sec", "GEle.PolyLine"), 0);
    EXPECT_FALSE(d.IsGraphChanged());
    EXPECT_EQ(d.Get(SEC_A).toD(), 0.0);
}

TEST(SecTaper, StreamRecord)
{
    CSecTaper t;
    t.GetSec2() = CPtr<CSecBase>(new CSecBox);
    t.SetID(5);
    CSecTaper back;
    qdtest::SaveAndLoad([&](CStream& s) { t.Save(s); }, [&](CStream& s) { back.Load(s); });
    EXPECT_TRUE(back == t);
    EXPECT_EQ(back.GetSec2()->GetType(), CString("Sec.Base.Box"));
    EXPECT_TRUE(back.GetSec1()->GetIsLib());

    // An end of an unknown type fails the load and leaves the ends in place.
    CStream out = CStream::CreateMemory();
    t.Save(out);
    const std::vector<uint8_t> raw = out.GetBytes();
    std::string bytes(raw.begin(), raw.end());
    const std::string key = "Sec.Base.Box";
    const size_t at = bytes.find(key);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, key.size(), "Sec.Base.Xyz");
    CStream in = CStream::FromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    CSecTaper broken;
    CSecBase* head = broken.GetSec1().get();
    EXPECT_THROW(broken.Load(in), const char*);
    EXPECT_EQ(broken.GetSec1().get(), head);
    EXPECT_TRUE(broken.GetSec2());
}

// A tapered member's checks read both end sections as they stand, so the
// stored rules of an end refuse the tapered section as they refuse the end
// alone: a library end's stored area ten times what its sizes give, which
// the taper's own sizes rule does not read.
TEST(SecTaper, AnEndsStoredRefusalRefusesTheTaper)
{
    CSecTaper t;
    EXPECT_EQ(t.StoredRefusal(), CString());
    CPtr<CSecBase>& end = t.GetSec1();
    ASSERT_TRUE(end->GetLibRecord());
    CSecData values = end->GetLibRecord()->m_Values;
    ASSERT_TRUE(values.Has(SEC_A));
    values[SEC_A] = values.Value(SEC_A) * 10.0;
    end->SetLibData(values);
    const CString alone = end->StoredRefusal();
    ASSERT_FALSE(alone.IsEmpty());
    EXPECT_EQ(t.StoredRefusal(), alone);
}
