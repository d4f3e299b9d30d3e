#include "LinkTool.h"

#include <memory>

#include "Stream.h"
#include "ToolRegister.h"

CLinkTool::CLinkTool(const CSPtr<ILink>& joint) : m_Joint(joint)
{
    SetDesc(GetDefaultDesc());
}

int32_t CLinkTool::GetType() const
{
    return CToolRegister::Inst().GetType(m_Joint->GetType());
}

CString CLinkTool::GetDefaultDesc() const
{
    return m_Joint->GetDesc();
}

void CLinkTool::CopyFrom(IToolItem* other)
{
    // Only an item of the same tool hands out a joint of this type.
    if (!other || other == this || other->GetType() != GetType())
        return;
    if (const ILink* joint = static_cast<const ILink*>(other->GetData()))
        m_Joint->CopyFrom(*joint);
}

void CLinkTool::Save(CStream& stream)
{
    CToolItemWithData::Save(stream);
    m_Joint->Save(stream);
}

void CLinkTool::Load(CStream& stream, const CVersion& version)
{
    CToolItemWithData::Load(stream, version);
    if (version == CVersion(1, 0, 0, 0))
        return;
    m_Joint->Load(stream);
}

void CLinkTool::SetParam(int32_t mode, CWnd* wnd, void* data)
{
    CToolItemWithData::SetParam(mode, wnd, data);
    if (data)
        m_Joint->CopyFrom(*static_cast<const ILink*>(data));
}

IToolItem* CreateLinkTool(int32_t toolId)
{
    const CString key = CToolRegister::Inst().GetStr(toolId);
    if (key.IsEmpty() || !CObjCreator::Inst().Has(key))
        return nullptr;
    std::unique_ptr<CObj> obj(CObjCreator::Inst().Create(key));
    ILink* joint = dynamic_cast<ILink*>(obj.get());
    if (!joint)
        return nullptr;
    obj.release();
    return new CLinkTool(CSPtr<ILink>(joint));
}
