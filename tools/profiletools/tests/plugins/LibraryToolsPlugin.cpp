// A library-tool plug-in for the section tools' tests: the material library
// (45, data CMats) and the section library (53, data CSecs). Each item's
// record is the description, the identifier and the library's own record.
// The material library's item notes the mode it was last opened in as its
// description ("mode 5"), so that a test sees how a section dialog asked
// for a material.
#include "LibraryToolItem.h"
#include "Mats.h"
#include "Secs.h"

namespace {

int32_t g_refs = 0;

template <class T>
class CLibItem : public CTestLibraryItem<T> {
public:
    using CTestLibraryItem<T>::CTestLibraryItem;
    void CopyFrom(IToolItem*) override {}
};

class CMatsItem : public CLibItem<CMats> {
public:
    using CLibItem<CMats>::CLibItem;
    void SetParam(int32_t mode, CWnd*, void*) override { m_desc = CString::Formatted("mode %d", mode); }
};

} // namespace

extern "C" {

IToolItem* CreateToolItemInModule(int32_t type)
{
    switch (type) {
    case QD_TOOL_MATS: return new CMatsItem(type);
    case 53: return new CLibItem<CSecs>(type);
    default: return nullptr;
    }
}

int32_t AddLibRef()
{
    return ++g_refs;
}
int32_t ReleaseLib()
{
    return --g_refs;
}
}
