// The basic load cases' symbols, kinds and stored form, and the look-up of a
// case's loads.
#include "BLC.h"

#include "Load.h"
#include "LoadLink.h"
#include "StreamFlag.h"

#include <vector>

CLC::~CLC() = default;

namespace {

struct KindInfo {
    const char* key;
    const char* full;
    const char* simple;
    const char* symbol;
    double entry;
    double com;
    bool seism;
};

const KindInfo kKinds[] = {
    {"LC.BLC.Dead", "恒载", "恒", "D", 1.2, 1.0, false},
    {"LC.BLC.Live", "活载", "活", "L", 1.4, 0.7, false},
    {"LC.BLC.Wind", "风载", "风", "W", 1.4, 0.6, false},
    {"LC.BLC.Crane", "吊车", "吊", "C", 1.4, 0.7, false},
    {"LC.BLC.Temperature", "温度", "温", "T", 1.4, 0.7, false},
    {"LC.BLC.Other", "其他", "其他", "O", 1.0, 1.0, false},
    {"LC.BLC.Gravity", "重力代表值", "重力", "G", 1.2, 1.0, true},
    {"LC.BLC.HSeism", "水平地震", "地震", "E", 1.3, 1.0, true},
    {"LC.BLC.VSeism", "竖向地震", "竖向地震", "VE", 1.3, 0.5, true},
};

} // namespace

CBLC::Kind CBLC::KindOf(const CString& key)
{
    for (int i = 0; i < KIND_NONE; ++i)
        if (key == kKinds[i].key)
            return static_cast<Kind>(i);
    return KIND_NONE;
}

const char* CBLC::KindKey(Kind kind)
{
    return kind >= 0 && kind < KIND_NONE ? kKinds[kind].key : "";
}

CBLC::CBLC(Kind kind)
{
    const KindInfo& k = kKinds[kind];
    m_rEntry = k.entry;
    m_rCom = k.com;
    m_bSeism = k.seism;
}

CBLC::CBLC(const CBLC& other)
    : CLC(other), m_Loads(other.m_Loads), m_nIndex(other.m_nIndex), m_bSeism(other.m_bSeism), m_rEntry(other.m_rEntry),
      m_rCom(other.m_rCom)
{
}

CBLC& CBLC::operator=(const CBLC& other)
{
    if (this != &other) {
        CLC::operator=(other);
        m_Loads = other.m_Loads;
    }
    return *this;
}

CBLC::~CBLC()
{
    CLoadLinks::Forget(this);
}

CString CBLC::GetFullSymbol() const
{
    CString s = GetSimpleSymbol();
    if (m_nIndex != 0)
        s.AppendFormat("%d", m_nIndex);
    return s;
}

bool CBLC::operator<(const CBLC& other) const
{
    return KindOf(GetType()) < KindOf(other.GetType());
}

bool CBLC::operator==(const CBLC& other) const
{
    return m_Loads == other.m_Loads;
}

CPtr<CLoad> CBLC::GetLoad(int64_t id) const
{
    return m_Loads.GetPtrByID(id);
}

void CBLC::SaveCommon(CStream& ar) const
{
    SaveID(ar);
    ar << static_cast<int32_t>(m_Loads.size());
    for (const CPtr<CLoad>& p : m_Loads)
        ar << static_cast<int64_t>(p ? p->GetID() : 0);
    ar << static_cast<int32_t>(m_nIndex);
    WriteFlag(ar, m_bSeism);
    ar << m_rEntry << m_rCom;
}

void CBLC::LoadCommon(CStream& ar)
{
    CLoadLinks::CScope scope;
    LoadID(ar);
    int32_t n = 0;
    ar >> n;
    if (n < 0 || static_cast<uint64_t>(n) * 8 > ar.GetRemaining())
        CStream::ThrowReadError();
    std::vector<int64_t> ids(static_cast<size_t>(n));
    for (int64_t& id : ids)
        ar >> id;
    int32_t index = 0;
    ar >> index;
    m_nIndex = index;
    m_bSeism = ReadFlag(ar);
    ar >> m_rEntry >> m_rCom;
    CLoadLinks::LinkCase(this, ids);
    scope.Done();
}

#define QD_BLC_TEXTS(Class, KindValue)                                                                                 \
    CString Class::GetFullDesc() const                                                                                 \
    {                                                                                                                  \
        return kKinds[KindValue].full;                                                                                 \
    }                                                                                                                  \
    CString Class::GetSimpleDesc() const                                                                               \
    {                                                                                                                  \
        return kKinds[KindValue].simple;                                                                               \
    }                                                                                                                  \
    CString Class::GetSimpleSymbol() const                                                                             \
    {                                                                                                                  \
        return kKinds[KindValue].symbol;                                                                               \
    }

QD_BLC_TEXTS(CBLCDead, KIND_DEAD)
QD_BLC_TEXTS(CBLCLive, KIND_LIVE)
QD_BLC_TEXTS(CBLCWind, KIND_WIND)
QD_BLC_TEXTS(CBLCCrane, KIND_CRANE)
QD_BLC_TEXTS(CBLCTemperature, KIND_TEMPERATURE)
QD_BLC_TEXTS(CBLCOther, KIND_OTHER)
QD_BLC_TEXTS(CBLCGravity, KIND_GRAVITY)
QD_BLC_TEXTS(CBLCHSeism, KIND_HSEISM)
QD_BLC_TEXTS(CBLCVSeism, KIND_VSEISM)
