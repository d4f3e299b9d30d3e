#pragma once
// The project's material table: steels and concretes, each list with its own
// current and default, one identifier counter shared by both. It is the data
// of the materials library tool.

#include <map>

#include "ElementLib.h"
#include "LibData.h"
#include "Mat.h"

class CMats {
public:
    using SteelList = TElementList<CMatSteel, EElementCopy::CopyCtor>;
    using ConcreteList = TElementList<CMatConcrete, EElementCopy::CopyCtor>;

    // Generates the default steels and concretes; no current entries.
    CMats();
    CMats(const CMats& other);
    CMats& operator=(const CMats& other);
    ~CMats();

    // Equal when both lists hold the very same shared materials in order.
    bool operator==(const CMats& other) const;
    bool operator!=(const CMats& other) const { return !(*this == other); }

    // Adding with identifier 0 takes the shared counter's next value.
    CPtr<CMatSteel> AddMatSteel(const CMatSteel& m);
    CPtr<CMatConcrete> AddMatConcrete(const CMatConcrete& m);
    CPtr<CMatSteel> RemoveMatSteel(int64_t id) { return m_steels.Remove(id); }
    CPtr<CMatConcrete> RemoveMatConcrete(int64_t id) { return m_concretes.Remove(id); }
    // A material by identifier. After a load that left damaged entries out,
    // a built-in identifier the lists no longer hold gives that grade's own
    // built-in values (the same object each time): a tool that chose Q235
    // keeps Q235, never the default steel in its place. Any other identifier
    // (not 0) the lists do not hold, asked for while the project file loads
    // a tool (a library too), refuses that tool (CTools::RefuseToolLoad): it
    // is not checked with another steel in its material's place.
    CPtr<CMatSteel> GetMatSteel(int64_t id) const;
    CPtr<CMatConcrete> GetMatConcrete(int64_t id) const;
    CPtr<CMatSteel> GetCurMatSteel() const { return m_steels.GetCur(); }
    CPtr<CMatConcrete> GetCurMatConcrete() const { return m_concretes.GetCur(); }
    void SetCurMatSteel(int64_t id) { m_steels.SetCur(id); }
    void SetCurMatConcrete(int64_t id) { m_concretes.SetCur(id); }
    CPtr<CMatSteel> GetDefaultSteel() const { return m_steels.GetDefault(); }
    CPtr<CMatConcrete> GetDefaultConcrete() const { return m_concretes.GetDefault(); }
    int64_t GetDefaultStlId() const { return m_steels.GetDefaultId(); }
    void SetDefaultStlId(int64_t id) { m_steels.SetDefaultId(id); }
    int64_t GetDefaultConId() const { return m_concretes.GetDefaultId(); }
    void SetDefaultConId(int64_t id) { m_concretes.SetDefaultId(id); }
    auto GetBeginMatSteel() { return m_steels.begin(); }
    auto GetEndMatSteel() { return m_steels.end(); }
    auto GetBeginMatSteel() const { return m_steels.begin(); }
    auto GetEndMatSteel() const { return m_steels.end(); }
    auto GetBeginMatConcrete() { return m_concretes.begin(); }
    auto GetEndMatConcrete() { return m_concretes.end(); }
    auto GetBeginMatConcrete() const { return m_concretes.begin(); }
    auto GetEndMatConcrete() const { return m_concretes.end(); }
    unsigned GetMatSteelNum() const { return m_steels.size(); }
    unsigned GetMatConcreteNum() const { return m_concretes.size(); }

    // The first material of that exact name whose identifier is not id.
    CPtr<CMatSteel> GetMatSteelByName(const CString& name, int id) const;
    CPtr<CMatConcrete> GetMatConcreteByName(const CString& name, int id) const;

    // A steel or concrete by identifier, steels first.
    CPtr<CMat> GetMat(int64_t id) const;

    void GenDefaultSteelMats();
    void GenDefaultConcreteMats();

    // The shared identifier counter.
    int64_t GetIDCounter() const { return m_counter; }

    void Save(CStream& s);
    void Load(CStream& s);

private:
    void RaiseCounterToMax();
    // GetMatSteel and GetMatConcrete without the refusal.
    CPtr<CMatSteel> FindSteel(int64_t id) const;
    CPtr<CMatConcrete> FindConcrete(int64_t id) const;

    SteelList m_steels;
    ConcreteList m_concretes;
    int64_t m_counter = 0;
    // The last load left entries out for their values.
    bool m_bDamaged = false;
    // The built-in materials handed out for entries lost that way.
    mutable std::map<int64_t, CPtr<CMatSteel>> m_lostSteels;
    mutable std::map<int64_t, CPtr<CMatConcrete>> m_lostConcretes;
};

QD_ELEMENT_LIST_TEMPLATES(extern, CMatSteel, EElementCopy::CopyCtor);
QD_ELEMENT_LIST_TEMPLATES(extern, CMatConcrete, EElementCopy::CopyCtor);
