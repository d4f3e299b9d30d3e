// The member list, and the structure document's save, load and tool list
// set-up.
#include "Struct.h"

#include "Tools.h"

CMems::~CMems() = default;

CMem* CMems::AddMem(const CString& key)
{
    CObj* obj = CObjCreator::Inst().Create(key);
    CMem* mem = dynamic_cast<CMem*>(obj);
    if (!mem) {
        delete obj;
        return nullptr;
    }
    mem->SetID(++m_nCounter);
    m_Mems.push_back(mem);
    return mem;
}

CMem* CMems::AddMem(const CMem& mem)
{
    if (mem.GetID() != 0) {
        if (CMem* found = m_Mems.GetByID(mem.GetID())) {
            found->CopyFrom(mem);
            return found;
        }
    }
    CMem* copy = static_cast<CMem*>(mem.Clone());
    if (copy->GetID() == 0)
        copy->SetID(++m_nCounter);
    m_Mems.push_back(copy);
    return copy;
}

CEnsemble::~CEnsemble() = default;

CStruct::CStruct()
{
    InitTools();
}

CStruct::CStruct(const CStruct& other) : CEnsemble(other) {}

CStruct& CStruct::operator=(const CStruct& other)
{
    CEnsemble::operator=(other);
    return *this;
}

CStruct::~CStruct()
{
    ReleaseTools();
}

void CStruct::ReleaseTools()
{
    if (!m_pTools)
        return;
    m_pTools->UnInitial();
    // Nobody may reach a list that is about to go.
    if (CTools::GetTools() == m_pTools.get() && m_pTools.GetCount() == 1)
        CTools::SetTools(nullptr);
    m_pTools.reset();
}

void CStruct::InitTools()
{
    // The new list is current before an old one is let go.
    CSPtr<CTools> tools(new CTools);
    CTools::SetTools(tools.get());
    m_pTools = tools;
}

void CStruct::ResetData()
{
    ReleaseTools();
    InitTools();
}

void CStruct::SetFileName(const CString& path)
{
    if (m_pTools)
        m_pTools->SetFileName(path);
}

bool CStruct::Save()
{
    return m_pTools && m_pTools->Save();
}

bool CStruct::Load()
{
    return m_pTools && m_pTools->Load();
}

CString CStruct::GetErrorText() const
{
    return m_pTools ? m_pTools->GetErrorText() : CString();
}
