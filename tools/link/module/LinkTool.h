// The joint tool item: binds one joint to the host. The joint is shared
// through a counted holder with whoever made it; the item stores it after
// its own part of the tool record.
#pragma once

#include <cstdint>
#include <memory>

#include "Link.h"
#include "Ptr.h"
#include "ToolItemBase.h"

class CShBase;

class CLinkTool : public CToolItemWithData {
public:
    explicit CLinkTool(const CSPtr<ILink>& joint);
    CLinkTool(const CLinkTool&) = delete;
    CLinkTool& operator=(const CLinkTool&) = delete;
    // Deletes the editor with its joint; the item's joint stays its own.
    ~CLinkTool() override;

    // The tool id of the joint's key.
    int32_t GetType() const override;
    // The editor: the sheet of the tool id (a previous sheet's work goes
    // into the item's joint first, then the sheet goes), the item's joint
    // copied into the sheet's, the sheet's window filling the view. Nothing
    // for a tool without a sheet.
    void CreateUI(CWnd* parent) override;
    // The sheet keeps filling the view.
    void ResizeUI(CWnd* parent) override;
    void ShowUI() override;
    // The joint type's display name.
    CString GetDefaultDesc() const override;
    // Copies the joint of another item of the same tool; the description
    // stays.
    void CopyFrom(IToolItem* other) override;
    // Description and identifier, then the joint; with an editor its open
    // page goes into its joint first and that joint is copied back.
    void Save(CStream& stream) override;
    // Description and identifier, then the joint unless the record was
    // written by version 1.0.0.0.
    void Load(CStream& stream, const CVersion& version) override;
    // With data (a joint): the joint copies it when it is of the same type,
    // and so does the editor's joint.
    void SetParam(int32_t mode, CWnd* wnd, void* data) override;
    // The joint, with what the editor's joint holds copied back first.
    void* GetData() override;
    CVersion GetVersion() const override { return CVersion(0, 8, 0, 0); }

    ILink* GetJoint() const { return m_Joint.get(); }
    CShBase* GetSheet() const { return m_pSheet; }

private:
    // What the editor's open page holds goes into the editor's joint, and
    // that joint into the item's when the engineer changed it.
    void TakeSheet();
    // The editor's joint into the item's, unless it is still the one the
    // item last gave or took: showing results and drawings regenerates a
    // joint's geometry, and that alone must not change what it stores.
    void TakeSheetJoint();

    CSPtr<ILink> m_Joint;
    CShBase* m_pSheet = nullptr;
    // The editor's joint when the item last gave it or took it, its
    // geometry generated from its inputs (null: none to compare).
    std::unique_ptr<CObj> m_pSheetTaken;
};

// A new item around a new default joint of the tool id's type; null when
// the registry names no joint class that the object factory knows.
IToolItem* CreateLinkTool(int32_t toolId);
