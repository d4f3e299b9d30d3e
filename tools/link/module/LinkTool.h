// The joint tool item: binds one joint to the host. The joint is shared
// through a counted holder with whoever made it; the item stores it after
// its own part of the tool record.
#pragma once

#include <cstdint>

#include "Link.h"
#include "Ptr.h"
#include "ToolItemBase.h"

class CLinkTool : public CToolItemWithData {
public:
    explicit CLinkTool(const CSPtr<ILink>& joint);
    CLinkTool(const CLinkTool&) = delete;
    CLinkTool& operator=(const CLinkTool&) = delete;
    ~CLinkTool() override = default;

    // The tool id of the joint's key.
    int32_t GetType() const override;
    // The joint editor's sheets are not part of the module yet: there is no
    // sheet to build, so these change nothing.
    void CreateUI(CWnd* /*parent*/) override {}
    void ResizeUI(CWnd* /*parent*/) override {}
    void ShowUI() override {}
    // The joint type's display name.
    CString GetDefaultDesc() const override;
    // Copies the joint of another item of the same tool; the description
    // stays.
    void CopyFrom(IToolItem* other) override;
    // Description and identifier, then the joint.
    void Save(CStream& stream) override;
    // Description and identifier, then the joint unless the record was
    // written by version 1.0.0.0.
    void Load(CStream& stream, const CVersion& version) override;
    // With data (a joint): the joint copies it when it is of the same type.
    void SetParam(int32_t mode, CWnd* wnd, void* data) override;
    void* GetData() override { return m_Joint.get(); }
    CVersion GetVersion() const override { return CVersion(0, 8, 0, 0); }

    ILink* GetJoint() const { return m_Joint.get(); }

private:
    CSPtr<ILink> m_Joint;
};

// A new item around a new default joint of the tool id's type; null when
// the registry names no joint class that the object factory knows.
IToolItem* CreateLinkTool(int32_t toolId);
