// The material table's lists, its name look-ups, the default steels and
// concretes, and its stored form with the shared identifier counter.
#include "Mats.h"

#include "Tools.h"

namespace {

// Structural steels E 206000 (GB 50017-2003 table 3.4.3); reinforcing bars
// by GB 50010-2002 table 4.2.4: HPB235 2.1e5, the HRB and RRB grades 2.0e5.
struct DefaultSteel {
    int64_t id;
    const char* name;
    int32_t grade;
    double fy;
    double E;
};

const DefaultSteel kSteels[] = {
    {1, "Q235", QD_STEEL_Q235, 235, 206000},     {2, "Q345", QD_STEEL_Q345, 345, 206000},
    {3, "Q390", QD_STEEL_Q390, 390, 206000},     {4, "Q420", QD_STEEL_Q420, 420, 206000},
    {5, "HPB235", QD_STEEL_HPB235, 210, 210000}, {6, "HRB335", QD_STEEL_HRB335, 300, 200000},
    {7, "HRB400", QD_STEEL_HRB400, 360, 200000}, {8, "RRB400", QD_STEEL_RRB400, 360, 200000},
};

// GB 50010-2002 tables 4.1.3, 4.1.4, 4.1.5 and 4.1.6.
struct DefaultConcrete {
    int64_t id;
    const char* name;
    int32_t grade;
    double E, fck, ftk, fc, ft, Ecf;
};

const DefaultConcrete kConcretes[] = {
    {11, "C20", 1, 25500, 13.4, 1.54, 9.6, 1.1, 11000},    {12, "C25", 2, 28000, 16.7, 1.78, 11.9, 1.27, 12000},
    {13, "C30", 3, 30000, 20.1, 2.01, 14.3, 1.43, 13000},  {14, "C35", 4, 31500, 23.4, 2.2, 16.7, 1.57, 14000},
    {15, "C40", 5, 32500, 26.8, 2.39, 19.1, 1.71, 15000},  {16, "C45", 6, 33500, 29.6, 2.51, 21.1, 1.8, 15500},
    {17, "C50", 7, 34500, 32.4, 2.64, 23.1, 1.89, 16000},  {18, "C55", 8, 35500, 35.5, 2.74, 25.3, 1.96, 16500},
    {19, "C60", 9, 36000, 38.5, 2.85, 27.5, 2.04, 17000},  {20, "C65", 10, 36500, 41.5, 2.93, 29.7, 2.09, 17500},
    {21, "C70", 11, 37000, 44.5, 2.99, 31.8, 2.14, 18000}, {22, "C75", 12, 37500, 47.4, 3.05, 33.8, 2.18, 18500},
    {23, "C80", 13, 38000, 50.2, 3.11, 35.9, 2.22, 19000},
};

CString NameOf(const CMat& m)
{
    return m.GetName();
}

// A tool being loaded (a design or a library) that names a material the
// table does not hold (0 names none) is refused rather than given the
// default steel.
void RefuseMissing(int64_t id)
{
    if (id != 0)
        CTools::RefuseToolLoad(
            CString::Formatted("所用材料（编号%lld）不在项目的材料库中", static_cast<long long>(id)));
}

CMatSteel MakeSteel(const DefaultSteel& d)
{
    CMatSteel m;
    m.SetID(d.id);
    m.SetName(d.name);
    m.SetTypeDetail(d.grade);
    m.SetFy(d.fy);
    m.SetDensity(7.85e-5);
    m.SetExpand(12.0);
    m.SetPoisson(0.304);
    m.SetE(d.E);
    return m;
}

CMatConcrete MakeConcrete(const DefaultConcrete& d)
{
    CMatConcrete m;
    m.SetID(d.id);
    m.SetName(d.name);
    m.SetTypeDetail(d.grade);
    m.SetDensity(2.5e-5);
    m.SetExpand(10.0);
    m.SetPoisson(0.2);
    m.SetE(d.E);
    m.SetFck(d.fck);
    m.SetFtk(d.ftk);
    m.SetFc(d.fc);
    m.SetFt(d.ft);
    m.SetEcf(d.Ecf);
    return m;
}

} // namespace

CMats::CMats() : m_steels(QD_TOOL_MATS), m_concretes(QD_TOOL_MATS)
{
    GenDefaultSteelMats();
    GenDefaultConcreteMats();
    m_counter = 23;
    RaiseCounterToMax();
    m_steels.ClearCur();
    m_concretes.ClearCur();
}

CMats::CMats(const CMats& other)
    : m_steels(other.m_steels), m_concretes(other.m_concretes), m_counter(other.m_counter),
      m_bDamaged(other.m_bDamaged), m_lostSteels(other.m_lostSteels), m_lostConcretes(other.m_lostConcretes)
{
    RaiseCounterToMax();
}

CMats& CMats::operator=(const CMats& other)
{
    if (this != &other) {
        m_steels = other.m_steels;
        m_concretes = other.m_concretes;
        m_counter = other.m_counter;
        m_bDamaged = other.m_bDamaged;
        m_lostSteels = other.m_lostSteels;
        m_lostConcretes = other.m_lostConcretes;
        RaiseCounterToMax();
    }
    return *this;
}

CMats::~CMats() = default;

bool CMats::operator==(const CMats& other) const
{
    return m_steels.SameEntries(other.m_steels) && m_concretes.SameEntries(other.m_concretes);
}

CPtr<CMatSteel> CMats::AddMatSteel(const CMatSteel& m)
{
    if (m.GetID() != 0) {
        CPtr<CMatSteel> p = m_steels.Add(m);
        RaiseCounterToMax();
        return p;
    }
    CMatSteel copy(m);
    do
        ++m_counter;
    while (m_steels.Get(m_counter).get() || m_concretes.Get(m_counter).get());
    copy.SetID(m_counter);
    return m_steels.Add(copy);
}

CPtr<CMatConcrete> CMats::AddMatConcrete(const CMatConcrete& m)
{
    if (m.GetID() != 0) {
        CPtr<CMatConcrete> p = m_concretes.Add(m);
        RaiseCounterToMax();
        return p;
    }
    CMatConcrete copy(m);
    do
        ++m_counter;
    while (m_steels.Get(m_counter).get() || m_concretes.Get(m_counter).get());
    copy.SetID(m_counter);
    return m_concretes.Add(copy);
}

CPtr<CMatSteel> CMats::GetMatSteelByName(const CString& name, int id) const
{
    return m_steels.FindByName(name, static_cast<int64_t>(id), false, NameOf);
}

CPtr<CMatConcrete> CMats::GetMatConcreteByName(const CString& name, int id) const
{
    return m_concretes.FindByName(name, static_cast<int64_t>(id), false, NameOf);
}

CPtr<CMat> CMats::GetMat(int64_t id) const
{
    if (CPtr<CMatSteel> s = FindSteel(id); s.get())
        return CPtr<CMat>(s);
    if (CPtr<CMatConcrete> c = FindConcrete(id); c.get())
        return CPtr<CMat>(c);
    RefuseMissing(id);
    return CPtr<CMat>();
}

void CMats::GenDefaultSteelMats()
{
    for (const DefaultSteel& d : kSteels)
        m_steels.Add(MakeSteel(d));
    m_steels.SetDefaultId(1);
    m_steels.SetCur(1);
    RaiseCounterToMax();
}

void CMats::GenDefaultConcreteMats()
{
    for (const DefaultConcrete& d : kConcretes)
        m_concretes.Add(MakeConcrete(d));
    m_concretes.SetDefaultId(11);
    m_concretes.SetCur(11);
    RaiseCounterToMax();
}

CPtr<CMatSteel> CMats::GetMatSteel(int64_t id) const
{
    CPtr<CMatSteel> found = FindSteel(id);
    if (!found.get())
        RefuseMissing(id);
    return found;
}

CPtr<CMatConcrete> CMats::GetMatConcrete(int64_t id) const
{
    CPtr<CMatConcrete> found = FindConcrete(id);
    if (!found.get())
        RefuseMissing(id);
    return found;
}

CPtr<CMatSteel> CMats::FindSteel(int64_t id) const
{
    if (CPtr<CMatSteel> held = m_steels.Get(id); held.get() || !m_bDamaged)
        return held;
    CPtr<CMatSteel>& lost = m_lostSteels[id];
    if (!lost.get())
        for (const DefaultSteel& d : kSteels)
            if (d.id == id)
                lost = CPtr<CMatSteel>(new CMatSteel(MakeSteel(d)));
    return lost;
}

CPtr<CMatConcrete> CMats::FindConcrete(int64_t id) const
{
    if (CPtr<CMatConcrete> held = m_concretes.Get(id); held.get() || !m_bDamaged)
        return held;
    CPtr<CMatConcrete>& lost = m_lostConcretes[id];
    if (!lost.get())
        for (const DefaultConcrete& d : kConcretes)
            if (d.id == id)
                lost = CPtr<CMatConcrete>(new CMatConcrete(MakeConcrete(d)));
    return lost;
}

void CMats::RaiseCounterToMax()
{
    m_steels.RaiseCounterToMax();
    m_concretes.RaiseCounterToMax();
    if (m_steels.GetCounter() > m_counter)
        m_counter = m_steels.GetCounter();
    if (m_concretes.GetCounter() > m_counter)
        m_counter = m_concretes.GetCounter();
}

void CMats::Save(CStream& s)
{
    m_steels.SaveEntries(s, false);
    m_concretes.SaveEntries(s, false);
    s << m_counter << m_steels.GetDefaultId() << m_concretes.GetDefaultId();
}

void CMats::Load(CStream& s)
{
    m_steels.LoadEntries(s, false);
    m_concretes.LoadEntries(s, false);
    int64_t stl = 0, con = 0;
    s >> m_counter >> stl >> con;
    m_steels.SetDefaultId(stl);
    m_concretes.SetDefaultId(con);
    m_steels.CheckDefault();
    m_concretes.CheckDefault();
    m_bDamaged = m_steels.GetSkipped() + m_concretes.GetSkipped() > 0;
    m_lostSteels.clear();
    m_lostConcretes.clear();
    RaiseCounterToMax();
}

QD_ELEMENT_LIST_TEMPLATES(, CMatSteel, EElementCopy::CopyCtor);
QD_ELEMENT_LIST_TEMPLATES(, CMatConcrete, EElementCopy::CopyCtor);
