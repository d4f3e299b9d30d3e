#pragma once
// The member list (CMems), the sub-structure (CEnsemble) and the structure
// (CStruct), the host's project document: it holds the project's tool list
// and installs it as the process's current list.

#include "Mem.h"
#include "Ptr.h"

class CTools;

// Members in order of addition. The list keeps pointers: copies refer to the
// same members, and the list does not delete them.
class CMems : public CMem {
public:
    typedef CPList<CMem>::iterator Iter;

    CMems() = default;
    CMems(const CMems&) = default;
    CMems& operator=(const CMems&) = default;
    ~CMems() override;

    CObj* Clone() const override { return new CMems(*this); }
    void CopyFrom(const CObj& other) override { *this = dynamic_cast<const CMems&>(other); }
    CString GetType() const override { return "Mem.Mems"; }
    CString GetDesc() const override { return "Mem.Mems"; }
    void Save(CStream&) override {}
    void Load(CStream&) override {}
    static CObj* CMemsCreate() { return new CMems; }

    bool operator==(const CMems& o) const { return m_Mems == o.m_Mems; }
    bool operator!=(const CMems& o) const { return !(*this == o); }

    // A new member of a registered member key under the next identifier;
    // null for any other key.
    CMem* AddMem(const CString& key);
    // Updates the member of the same (non-zero) identifier, else appends a
    // clone (numbered when it has no identifier).
    CMem* AddMem(const CMem& mem);
    CMem* GetMem(int64_t id) const { return m_Mems.GetByID(id); }
    // The member of the identifier, or null; the list is not changed.
    CMem* RemoveMem(int64_t id) const { return m_Mems.GetByID(id); }
    unsigned GetMemNum() const { return static_cast<unsigned>(m_Mems.size()); }
    Iter GetBeginMem() { return m_Mems.begin(); }
    Iter GetEndMem() { return m_Mems.end(); }

protected:
    bool CompSameType(const CObj& other) const override { return *this == dynamic_cast<const CMems&>(other); }

private:
    CPList<CMem> m_Mems;
    int64_t m_nCounter = 0;
};

class CEnsemble : public CMem {
public:
    CEnsemble() = default;
    CEnsemble(const CEnsemble&) = default;
    CEnsemble& operator=(const CEnsemble&) = default;
    ~CEnsemble() override;

    CObj* Clone() const override { return new CEnsemble(*this); }
    void CopyFrom(const CObj& other) override { *this = dynamic_cast<const CEnsemble&>(other); }
    CString GetType() const override { return "Ensemble"; }
    CString GetDesc() const override { return "Ensemble"; }
    void Save(CStream&) override {}
    void Load(CStream&) override {}
    static CObj* CEnsembleCreate() { return new CEnsemble; }

    bool operator==(const CEnsemble& o) const { return CMem::operator==(o) && m_Mems == o.m_Mems; }
    bool operator!=(const CEnsemble& o) const { return !(*this == o); }

    CMems& GetMems() { return m_Mems; }

protected:
    bool CompSameType(const CObj& other) const override { return *this == dynamic_cast<const CEnsemble&>(other); }

private:
    CMems m_Mems;
};

class CStruct : public CEnsemble {
public:
    // A new, empty tool list, installed as the current one.
    CStruct();
    // The sub-structure part only: a copy holds no tool list.
    CStruct(const CStruct& other);
    // The sub-structure part only: the target keeps its tool list.
    CStruct& operator=(const CStruct& other);
    // Releases the tools of the list it holds; the current list is cleared
    // when it is that list.
    ~CStruct() override;

    CObj* Clone() const override { return new CStruct(*this); }
    void CopyFrom(const CObj& other) override { *this = dynamic_cast<const CStruct&>(other); }
    CString GetType() const override { return "Struct"; }
    CString GetDesc() const override { return "Struct"; }
    void Save(CStream&) override {}
    void Load(CStream&) override {}
    static CObj* CStructCreate() { return new CStruct; }

    void InitTools();
    // A fresh, empty tool list for a new project.
    void ResetData();
    // The project file of the held tool list (nothing without one).
    void SetFileName(const CString& path);
    // The held tool list writes or reads the project file; false without a
    // list or when the list reports a failure (see GetErrorText).
    bool Save();
    bool Load();
    CString GetErrorText() const;
    CTools* GetTools() const { return m_pTools.get(); }
    void CheckModel(CString&) {}

protected:
    bool CompSameType(const CObj& other) const override
    {
        return CEnsemble::operator==(dynamic_cast<const CStruct&>(other));
    }

private:
    void ReleaseTools();

    CSPtr<CTools> m_pTools;
};
