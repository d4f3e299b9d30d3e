// The joint tool item: its making, storage, copying, description and the
// editor window it opens.
#include "LinkTool.h"

#include <memory>

#include "LinkSheet.h"
#include "MessageSink.h"
#include "SheetRows.h"
#include "Stream.h"
#include "ToolRegister.h"
#include "WndBase.h"

namespace {

// A copy of the joint with its geometry generated again from its inputs
// (one whose inputs are refused as it stands): two joints whose copies
// compare equal differ only in what a look at them regenerates and in the
// last bits of what a page reads back.
std::unique_ptr<CObj> Generated(const CLinkBase& joint)
{
    // Made without the design a new joint of the kind runs first, which the
    // copy's assignment would replace: the editor takes one at each opening
    // and each look at what the engineer changed.
    std::unique_ptr<CObj> copy = joint.UndesignedCopy();
    if (!copy)
        copy.reset(joint.Clone());
    if (auto* generated = dynamic_cast<CLinkBase*>(copy.get()); generated && generated->InputRefusal().IsEmpty())
        generated->Generate();
    return copy;
}

// Whether the same parts are there in both: a joint's equality compares
// its plates without their exist flags, so a plate switched on or off (a
// page's rib switch) would otherwise pass for no change and be lost.
bool SameParts(const CObj& a, const CObj& b)
{
    const auto* x = dynamic_cast<const CLinkBase*>(&a);
    const auto* y = dynamic_cast<const CLinkBase*>(&b);
    if (!x || !y || x->Eles().GetSize() != y->Eles().GetSize())
        return false;
    for (int i = 0; i < x->Eles().GetSize(); ++i)
        if (x->Eles()[i]->IsExist() != y->Eles()[i]->IsExist())
            return false;
    return true;
}

} // namespace

CLinkTool::CLinkTool(const CSPtr<ILink>& joint) : m_Joint(joint)
{
    SetDesc(GetDefaultDesc());
}

CLinkTool::~CLinkTool()
{
    delete m_pSheet;
}

void CLinkTool::CreateUI(CWnd* parent)
{
    // The view is shown again (another view was on top, a dialog came and
    // went): what the open editor holds is the engineer's latest work and
    // goes into the joint before a new sheet is made from it.
    TakeSheet();
    CShBase* sheet = CreateToolSheet(ToWidget(parent), GetType());
    if (!sheet)
        return;
    if (m_pSheet != sheet)
        delete m_pSheet;
    m_pSheet = sheet;
    m_pSheet->GetLink()->CopyFrom(*m_Joint);
    m_pSheet->CreateWnd(parent);
    m_pSheetTaken = Generated(*m_pSheet->Joint());
    // A joint stored with values its pages refuse (a damaged or older file)
    // opens with them kept, and says why it will not be checked.
    const CString why = m_pSheet->Joint()->InputRefusal();
    if (!why.IsEmpty())
        QdMessageBox(why, MB_OK | MB_ICONWARNING);
}

void CLinkTool::ResizeUI(CWnd* parent)
{
    if (QWidget* host = ToWidget(parent); host && m_pSheet)
        m_pSheet->setGeometry(host->rect());
}

void CLinkTool::ShowUI()
{
    if (m_pSheet)
        m_pSheet->showNormal();
}

void* CLinkTool::GetData()
{
    TakeSheetJoint();
    return m_Joint.get();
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

void CLinkTool::TakeSheet()
{
    if (!m_pSheet)
        return;
    m_pSheet->ApplyPages();
    TakeSheetJoint();
}

void CLinkTool::TakeSheetJoint()
{
    if (!m_pSheet)
        return;
    std::unique_ptr<CObj> now = Generated(*m_pSheet->Joint());
    if (now && m_pSheetTaken && now->Comp(*m_pSheetTaken) && SameParts(*now, *m_pSheetTaken))
        return;
    m_Joint->CopyFrom(*m_pSheet->GetLink());
    m_pSheetTaken = std::move(now);
}

void CLinkTool::Save(CStream& stream)
{
    TakeSheet();
    CToolItemWithData::Save(stream);
    m_Joint->Save(stream);
}

void CLinkTool::Load(CStream& stream, const CVersion& version)
{
    CToolItemWithData::Load(stream, version);
    if (version == CVersion(1, 0, 0, 0))
        return;
    m_Joint->Load(stream);
    // A joint whose stored inputs break its rules refuses the tool's load.
    if (const auto* joint = dynamic_cast<const CLinkBase*>(m_Joint.get()))
        joint->RefuseLoadedInputs();
}

void CLinkTool::SetParam(int32_t mode, CWnd* wnd, void* data)
{
    CToolItemWithData::SetParam(mode, wnd, data);
    if (!data)
        return;
    m_Joint->CopyFrom(*static_cast<const ILink*>(data));
    if (m_pSheet) {
        m_pSheet->GetLink()->CopyFrom(*m_Joint);
        m_pSheet->RefreshActivePage();
        m_pSheetTaken = Generated(*m_pSheet->Joint());
    }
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
