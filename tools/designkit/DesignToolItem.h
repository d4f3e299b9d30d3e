// The tool items of the design tools: one template over the design class,
// the sheet made by the plug-in's own factory. The item owns the stored copy of its design and the sheet that
// shows a working copy; the two meet when the sheet is made (item to sheet)
// and when the item is saved or its sheet replaced (sheet to item).
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <QPointer>

#include "DesignSheet.h"
#include "Obj.h"
#include "Stream.h"
#include "ToolItemBase.h"

class CFTrussDesign;
class CPTrussDesign;

// What one tool's item does differently.
struct SItemFlags {
    bool copyAtCreate = true;  // CreateUI gives the sheet the item's design
    bool collectAtSave = true; // the sheet collects its pages (UpdateDesign) before its design is taken
    bool renames = false;      // SetDesc renames the sheet's design; CreateUI takes the designation
    bool handsItself = false;  // ShowUI hands the sheet the item
};

// A plug-in's sheet factory: a new sheet of the tool type for the parent
// (null for a type without a sheet).
using FMakeSheet = CDesignSheet* (*)(CWnd* parent, int32_t type);

class CDesignItemBase : public CToolItemWithData {
public:
    CDesignItemBase(int32_t type, const CString& defaultDesc, SItemFlags flags, FMakeSheet makeSheet);
    // The sheet goes first (with its window).
    ~CDesignItemBase() override;
    CDesignItemBase(const CDesignItemBase&) = delete;
    CDesignItemBase& operator=(const CDesignItemBase&) = delete;

    int32_t GetType() const override { return m_nType; }
    // Makes a new sheet in the parent with the item's design. A sheet made
    // earlier gives its pages to the item first, so that a tool view closed
    // and opened again shows the edits made since the last save. A design
    // whose inputs break its rules opens as it is and says why it will not
    // run (its InputRefusal, through the message sink).
    void CreateUI(CWnd* parent) override;
    void ResizeUI(CWnd* parent) override;
    void ShowUI() override;
    void SetDesc(const CString& desc) override;
    // The tool's default description; a renaming tool's is the sheet's
    // designation (empty without a sheet).
    CString GetDefaultDesc() const override;
    // The base record, then the design's (the sheet's pages collected into
    // it first when there is a sheet).
    void Save(CStream& stream) override;
    // The base record, then the design's, unless the record was stored
    // with version 1.0.0.0 (which holds none).
    void Load(CStream& stream, const CVersion& version) override;
    CVersion GetVersion() const override { return CVersion(0, 8, 0, 0); }

    CDesignSheet* GetSheet() const { return m_pSheet.data(); }

protected:
    void DeleteSheet();
    virtual void SaveDesign(CStream& stream) = 0;
    virtual void LoadDesign(CStream& stream) = 0;
    virtual void SheetFromItem() = 0;
    virtual void ItemFromSheet() = 0;

private:
    // The sheet's pages into the item's design, as Save takes them.
    void CollectSheet();

    int32_t m_nType;
    CString m_strDefaultDesc;
    SItemFlags m_Flags;
    FMakeSheet m_pMakeSheet;
    // The item's; a host window that goes first leaves it alone (it is
    // kept, KeepWindow), and one that deleted it anyway leaves this empty.
    QPointer<CDesignSheet> m_pSheet;
};

// Designs that own one section (m_pSec).
template <class D, class = void>
struct HasOwnSection : std::false_type {
};
template <class D>
struct HasOwnSection<D, std::void_t<decltype(std::declval<D&>().m_pSec)>> : std::true_type {
};

// A section without a material takes the project's default steel when it is
// first asked: the item asks before the project is written, so that writing
// never fetches a library tool. A truss asks for its section slots and for
// the copies its bars hold.
template <class D>
void ResolveSectionMaterials(D& design)
{
    if constexpr (HasOwnSection<D>::value) {
        if (design.m_pSec)
            design.m_pSec->GetMat();
    }
}
void ResolveSectionMaterials(CPTrussDesign& design);
void ResolveSectionMaterials(CFTrussDesign& design);

template <class D>
class CDesignToolItem : public CDesignItemBase {
public:
    using CDesignItemBase::CDesignItemBase;
    ~CDesignToolItem() override { DeleteSheet(); }

    // Data, when given, is a design of this tool's class.
    void SetParam(int32_t mode, CWnd* wnd, void* data) override
    {
        CDesignItemBase::SetParam(mode, wnd, data);
        if (data)
            m_Design = *static_cast<D*>(data);
    }
    void* GetData() override { return &m_Design; }
    void PreSave() override { ResolveSectionMaterials(m_Design); }
    // Only an item of the same tool has a design of this class.
    void CopyFrom(IToolItem* other) override
    {
        if (other && other != this && other->GetType() == GetType() && other->GetData())
            m_Design = *static_cast<D*>(other->GetData());
    }

protected:
    void SaveDesign(CStream& stream) override { m_Design.Save(stream); }
    // A design whose stored inputs break its rules refuses the tool's load.
    void LoadDesign(CStream& stream) override
    {
        m_Design.Load(stream);
        m_Design.RefuseLoadedInputs();
    }
    void SheetFromItem() override
    {
        if (D* d = SheetDesign())
            *d = m_Design;
    }
    void ItemFromSheet() override
    {
        if (D* d = SheetDesign())
            m_Design = *d;
    }

private:
    D* SheetDesign() const { return GetSheet() ? dynamic_cast<D*>(&GetSheet()->Design()) : nullptr; }

    D m_Design;
};
