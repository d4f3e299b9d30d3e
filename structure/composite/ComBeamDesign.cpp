// The composite beam's data, copying, comparison and stream record; the
// section values and the effective flange width.
#include "ComBeamDesign.h"

#include "ComBeamText.h"
#include "Graph.h"
#include "LibData.h"
#include "Mat.h"
#include "Mats.h"
#include "Obj.h"
#include "SPlate.h"
#include "SecData.h"
#include "SecI.h"
#include "Stream.h"
#include "StoredMembers.h"

using namespace combook;

namespace {

using D = CComBeamDesign;

} // namespace

CComBeamDesign::CComBeamDesign()
{
    Section = CPtr<CSecBase>(new CSecI);
    PinGroup.SetPinNails(1);
    BottomBar.SetSBBan(12, 0);
    // A beam made where the project offers no concrete waits silently for
    // one: its rows say why it cannot be designed.
    if (!Refuse(false))
        PinDesign(1.0);
}

CComBeamDesign::CComBeamDesign(const CComBeamDesign& other) : TStoredDesign()
{
    *this = other;
}

// The stored members in record order (the loads put LiveFactor before
// DeadLoad, unlike the declaration); the section, the concrete and deck and
// the stud and bar records sit in the middle.
template <class V>
void CComBeamDesign::StoredMembers(V& v)
{
    // Section, concrete and deck are shared by a copy and compared by
    // identity; the concrete and deck are stored by identifier, filled as
    // the tool would before they are written.
    struct Middle : stored::PartDefaults {
        static void Save(D& d, CStream& ar)
        {
            d.GetMat();
            d.GetSPlate();
            d.Section->SaveContent(ar);
            ar << static_cast<int64_t>(d.Mat ? d.Mat->GetID() : 0)
               << static_cast<int64_t>(d.SPlate ? d.SPlate->GetID() : 0);
            d.PinGroup.Save(ar);
            d.TopBar.Save(ar);
            d.BottomBar.Save(ar);
        }
        static void Load(D& d, CStream& ar)
        {
            CObj* obj = CObj::LoadContent(ar);
            CSecBase* sec = dynamic_cast<CSecBase*>(obj);
            if (!sec) {
                delete obj;
                CStream::ThrowReadError();
            }
            d.Section = CPtr<CSecBase>(sec);
            int64_t matId = 0, plateId = 0;
            ar >> matId >> plateId;
            CMats* mats = GetLibData<CMats>(QD_TOOL_MATS);
            d.Mat = mats ? mats->GetMatConcrete(matId) : CPtr<CMatConcrete>();
            CSPlates* plates = GetLibData<CSPlates>(QD_TOOL_SPLATES);
            d.SPlate = plates ? plates->GetSPlate(plateId) : CPtr<CSPlate>();
            d.PinGroup.Load(ar);
            d.TopBar.Load(ar);
            d.BottomBar.Load(ar);
        }
        static void Copy(D& d, const D& o)
        {
            d.Section = o.Section;
            d.SPlate = o.SPlate;
            d.Mat = o.Mat;
            d.PinGroup = o.PinGroup;
            d.TopBar = o.TopBar;
            d.BottomBar = o.BottomBar;
        }
        static bool Equal(const D& d, const D& o)
        {
            return d.Section.get() == o.Section.get() && d.Mat.get() == o.Mat.get() &&
                   d.SPlate.get() == o.SPlate.get() && d.PinGroup == o.PinGroup && d.TopBar == o.TopBar &&
                   d.BottomBar == o.BottomBar;
        }
    };
    for (int32_t D::*i : {&D::SlabType, &D::DeckDir, &D::UseDefLimit, &D::ConsDefLimit, &D::TotalDefLimit})
        v.Int(i);
    for (CReal D::*r : {&D::S1, &D::S0, &D::Span, &D::SlabThick})
        v.Real(r);
    v.Int(&D::HasHaunch);
    for (CReal D::*r : {&D::HaunchWidth, &D::HaunchHeight, &D::LiveLoad, &D::DeadFactor, &D::DeadQuasiFactor,
                        &D::LiveFactor, &D::DeadLoad, &D::LiveQuasiFactor, &D::ConsLiveLoad, &D::ConsLiveFactor,
                        &D::ConsLiveQuasiFactor, &D::ConsDeadLoad, &D::ConsDeadFactor, &D::ConsDeadQuasiFactor})
        v.Real(r);
    for (int32_t D::*i : {&D::Reserved, &D::TempSupport, &D::UserNv})
        v.Int(i);
    v.Real(&D::NetFactor);
    v.Int(&D::IsMidBeam);
    v.Part(Middle());
    // The stud capacity, the engineer's or the last computed one; an older
    // record ends before it.
    v.OptionalFrom(sizeof(double));
    v.Real(&D::Nv);
}

template class TStoredDesign<CComBeamDesign, CMemDesign>;

CComBeamDesign::~CComBeamDesign() = default;

CPtr<CSPlate>& CComBeamDesign::GetSPlate() const
{
    if (!SPlate) {
        if (CSPlates* plates = GetLibData<CSPlates>(QD_TOOL_SPLATES)) {
            SPlate = plates->GetSPlate(49);
            if (!SPlate)
                SPlate = plates->GetDefaultSPlate();
        }
    }
    return SPlate;
}

void CComBeamDesign::SetSPlate(const CPtr<CSPlate>& plate)
{
    if (&plate != &SPlate)
        SPlate = plate;
}

CPtr<CMatConcrete>& CComBeamDesign::GetMat() const
{
    if (!Mat) {
        if (CMats* mats = GetLibData<CMats>(QD_TOOL_MATS)) {
            Mat = mats->GetMatConcreteByName("C25", -1);
            if (!Mat)
                Mat = mats->GetDefaultConcrete();
        }
    }
    return Mat;
}

void CComBeamDesign::SetMat(const CPtr<CMatConcrete>& mat)
{
    if (&mat != &Mat)
        Mat = mat;
}

void CComBeamDesign::Load(CStream& ar)
{
    const auto reader = LoadRecord(ar);
    if (reader.stopped) {
        // Without a stored capacity the computed one holds; a check run
        // computes it without touching the studs.
        UserNv = 0;
        Check();
    }
}

// ------------------------------------------------------------ section values

CReal CComBeamDesign::Be() const
{
    CReal b1, b2;
    return GetBe(b1, b2, nullptr, false);
}

CReal CComBeamDesign::Fc() const
{
    const CPtr<CMatConcrete>& mat = GetMat();
    return mat ? mat->GetFc() : CReal(0.0);
}

CReal CComBeamDesign::InterfaceShear(bool* inSlab) const
{
    const CReal steel = Section->Get(SEC_A) * Section->GetF();
    const CReal slab = Be() * SlabThick * Fc();
    const bool governs = steel <= slab;
    if (inSlab)
        *inSlab = governs;
    return governs ? steel : slab;
}

CReal CComBeamDesign::DeckHeight() const
{
    return SlabType == 1 && GetSPlate() ? GetSPlate()->GetH() : CReal(0.0);
}

CReal CComBeamDesign::SlabGap() const
{
    if (SlabType == 1)
        return DeckHeight();
    return HasHaunch ? HaunchHeight : CReal(0.0);
}

const char* CComBeamDesign::GapSymbol() const
{
    if (SlabGap() <= 0.0)
        return "";
    return SlabType != 0 ? "p" : "c2";
}

CReal CComBeamDesign::GetBe(CReal& b1, CReal& b2, COutput* out, bool wrap) const
{
    const CReal B1 = Section->Get(SEC_B1);
    const CReal hp = DeckHeight();
    const bool haunch = HasHaunch && SlabType == 0;
    const CReal b0s = haunch ? HaunchWidth : B1;
    const CReal s0 = 0.5 * (S0 - b0s);
    const CReal s1 = IsMidBeam ? 0.5 * (S1 - b0s) : S1 - 0.5 * b0s;
    const CReal bl = Span / 6.0;
    const CReal bh = 6.0 * (SlabThick + hp);
    const CReal K = bl < bh ? bl : bh;
    b1 = K > s1 ? s1 : K;
    b2 = s0 < K ? s0 : K;
    int b0Kind = 0; // 0 the flange, 1 a flat haunch, 2 the haunch width
    CReal b0 = B1;
    if (haunch) {
        if (HaunchWidth - B1 > 2.0 * HaunchHeight) {
            b0 = B1 + 2.0 * HaunchHeight;
            b0Kind = 1;
        } else {
            b0 = HaunchWidth;
            b0Kind = 2;
        }
    }
    const CReal be = (b1 + b2) + b0;
    if (!out)
        return be;

    // The wrap flag breaks a heading or a formula from what follows.
    auto brk = [&](const char* indent) {
        if (wrap)
            *out << endl << tab << tab << indent;
    };
    const char* k = haunch ? "0" : "1";
    *out << tab << tab << "按组合梁跨度计算翼缘计算宽度：";
    brk("    ");
    Line(out, 0, "b", sub("l"), "=", kSpanL, "/6=", Span, "/6=", bl, " mm");
    *out << tab << tab << "按翼板厚度计算翼缘计算宽度：";
    brk("    ");
    if (SlabType != 0)
        Line(out, 0, "b", sub("h"), "=(h", sub("c1"), "+h", sub("p"), ")×6=(", SlabThick, "+", hp, ")×6=", bh, " mm");
    else
        Line(out, 0, "b", sub("h"), "=h", sub("c1"), "×6=", SlabThick, "×6=", bh, " mm");
    const bool mid = IsMidBeam != 0;
    Line(out, 2, mid ? "按中间梁的间距计算翼缘计算宽度：" : "按边梁的间距计算翼缘计算宽度：");
    // The two side limits.
    *out << tab << tab << tab << (mid ? "左侧翼缘计算宽度：" : "外侧翼缘允许宽度：");
    brk("    ");
    if (mid)
        *out << "s" << sub("1") << "=0.5×(S" << sub("1") << "-B" << sub(k) << ")";
    else
        *out << "s" << sub("1") << "=S" << sub("1") << "-0.5×B" << sub(k);
    brk("          ");
    if (mid)
        Line(out, 0, "=0.5×(", S1, "-", b0s, ")=", s1, " mm");
    else
        Line(out, 0, "=", S1, "-0.5×", b0s, "=", s1, " mm");
    *out << tab << tab << tab << (mid ? "右侧翼缘计算宽度：" : "内侧翼缘允许宽度：");
    brk("    ");
    *out << "s" << sub("0") << "=0.5×(S" << sub("0") << "-B" << sub(k) << ")";
    brk("          ");
    Line(out, 0, "=0.5×(", S0, "-", b0s, ")=", s0, " mm");
    // The two widths taken.
    const std::pair<const char*, const char*> takes[2] = {
        {mid ? "取梁左侧翼缘计算宽度：" : "取梁外侧翼缘计算宽度：", "1"},
        {mid ? "取梁右侧翼缘计算宽度：" : "取梁内侧翼缘计算宽度：", "2"}};
    for (int i = 0; i < 2; ++i) {
        *out << tab << tab << takes[i].first;
        brk("    ");
        *out << "b" << sub(takes[i].second) << "=min(s" << sub(i == 0 ? "1" : "0") << ", b" << sub("l") << ", b"
             << sub("h") << ")";
        brk("          ");
        Line(out, 0, "=min(", i == 0 ? s1 : s0, ",", bl, ",", bh, ")=", i == 0 ? b1 : b2, " mm");
    }
    // The width over the beam.
    if (b0Kind == 0) {
        Line(out, 2, "梁顶不设板托，取：b", sub("0"), "=B", sub("1"), "=", B1, " mm");
    } else if (b0Kind == 1) {
        Line(out, 2, "b", sub("0"), ">B", sub("1"), "+2*h", sub("c2"), "=", B1 + 2.0 * HaunchHeight,
             "mm，即板托倾角小于45°");
        Line(out, 3, wrap ? "      " : "", "b", sub("0"), "=B", sub("1"), "+2*h", sub("c2"), "=", b0, " mm");
    } else {
        Line(out, 2, "b", sub("0"), "<=B", sub("1"), "+2*h", sub("c2"), "=", B1 + 2.0 * HaunchHeight,
             "mm，即板托倾角大于45°");
        Line(out, 3, wrap ? "          " : "", "b", sub("0"), "=", HaunchWidth, "mm(板托顶部宽度)");
    }
    *out << tab << tab << "混凝土翼板的有效宽度:";
    brk("    ");
    *out << "b" << sub("e") << "=b" << sub("0") << "+b" << sub("1") << "+b" << sub("2");
    brk("          ");
    Line(out, 0, "=", b0, "+", b1, "+", b2, "=", be, " mm");
    return be;
}
