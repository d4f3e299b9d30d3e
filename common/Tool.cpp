// A tool record's plug-in: loaded from the tool folder when the record is
// created and unloaded with the last record that holds it; the record's
// save and load around the plug-in's own data.
#include "Tool.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "AppPath.h"
#include "Stream.h"
#include "ToolRegister.h"
#include "Wnd.h"

namespace fs = std::filesystem;

namespace {

// A plug-in loaded by this process through the loader.
struct Module {
    void* handle = nullptr;
    // Calls into the plug-in the loader has on the stack (making an item,
    // deleting one): the plug-in is never unloaded while one runs.
    int32_t busy = 0;
    // Its ReleaseLib returned 0 while a call was running: unloaded once the
    // last call returns, unless AddLibRef raised the count again meanwhile.
    bool unloadPending = false;
    // Its path in normal form, worked when it is loaded: every record made
    // asks which loaded plug-in serves the tool folder.
    fs::path normal;
};

// The loaded plug-ins by full path. Never destroyed, so records released by
// static destructors still find it.
std::map<std::string, Module>& LoadedModules()
{
    static auto* modules = new std::map<std::string, Module>;
    return *modules;
}

// The plug-in that made each living item (its path), so that its last
// release goes to the module that made it even when the item reports
// another type.
std::map<const IToolItem*, std::string>& ItemModules()
{
    static auto* items = new std::map<const IToolItem*, std::string>;
    return *items;
}

void* LoadedModule(const std::string& path)
{
    auto& modules = LoadedModules();
    auto it = modules.find(path);
    return it == modules.end() ? nullptr : it->second.handle;
}

// The path of the loaded plug-in of that file name that serves the tool
// folder: one loaded from another folder (a plug-in kept loaded after the
// program's folder was changed) makes none of this folder's tools, or its
// items would meet another folder's libraries. Empty when none is loaded.
std::string LoadedModulePath(const std::string& fileName)
{
    // The tool folder in normal form, worked again only when it changes.
    thread_local std::string folderAsSet;
    thread_local fs::path folder;
    const CString toolDir = GetToolDir();
    if (toolDir.str() != folderAsSet || folderAsSet.empty()) {
        folderAsSet = toolDir.str();
        folder = fs::path(folderAsSet).lexically_normal();
    }
    for (const auto& loaded : LoadedModules()) {
        const fs::path& p = loaded.second.normal;
        if (p.filename() == fileName &&
            std::mismatch(folder.begin(), folder.end(), p.begin(), p.end()).first == folder.end())
            return loaded.first;
    }
    return std::string();
}

template <class Fn>
Fn Export(void* module, const char* name)
{
    return reinterpret_cast<Fn>(dlsym(module, name));
}

// Loads the plug-in by full path. Whatever it registers with the object
// factory (through its CObjRuntime) is registered again on every load and
// taken away when it unloads, so the factory never keeps a function of an
// unloaded plug-in.
void* LoadModule(const std::string& path)
{
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

// Frees the plug-in's data and unloads it.
void UnloadModule(const std::string& path)
{
    auto& modules = LoadedModules();
    auto it = modules.find(path);
    if (it == modules.end())
        return;
    void* handle = it->second.handle;
    modules.erase(it);
    if (auto freeData = Export<PFN_FreeData>(handle, "FreeData"))
        freeData();
    dlclose(handle);
}

// Marks a call into the plug-in as running for its lifetime. A plug-in may
// ask for tools while it makes or deletes an item (a library that reads
// another library in its constructor); should such a tool be its last, the
// plug-in is unloaded only after the outer call has returned.
class ModuleCall {
public:
    explicit ModuleCall(std::string name) : m_name(std::move(name))
    {
        auto it = LoadedModules().find(m_name);
        if (it != LoadedModules().end())
            ++it->second.busy;
    }
    ~ModuleCall()
    {
        auto it = LoadedModules().find(m_name);
        if (it == LoadedModules().end())
            return;
        if (--it->second.busy == 0 && it->second.unloadPending)
            UnloadModule(m_name);
    }
    ModuleCall(const ModuleCall&) = delete;
    ModuleCall& operator=(const ModuleCall&) = delete;

private:
    std::string m_name;
};

std::string FindInTree(const fs::path& folder, const std::string& fileName)
{
    std::error_code ec;
    fs::path direct = folder / fileName;
    if (fs::is_regular_file(direct, ec))
        return direct.string();

    std::vector<fs::path> subFolders;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Linked folders are not followed, so the walk cannot loop.
        std::error_code entryEc;
        if (it->is_directory(entryEc) && !it->is_symlink(entryEc))
            subFolders.push_back(it->path());
    }
    std::sort(subFolders.begin(), subFolders.end());
    for (const fs::path& sub : subFolders) {
        std::string found = FindInTree(sub, fileName);
        if (!found.empty())
            return found;
    }
    return std::string();
}

} // namespace

CString FindFileInTree(const CString& folder, const CString& fileName)
{
    if (folder.IsEmpty() || fileName.IsEmpty())
        return CString();
    return CString(FindInTree(fs::path(folder.str()), fileName.str()));
}

CString CTool::GetDllName(int32_t type)
{
    if (type <= 42)
        return "ProfileTools.so";
    if (type <= 60)
        return "LibraryTools.so";
    if (type == 61)
        return "SupportTools.so";
    if (type <= 205)
        return "Link.so";
    if (type <= 240)
        return "MemberTools.so";
    if (type <= 264)
        return "CompositeTools.so";
    if (type <= 277)
        return "Base.so";
    return CString();
}

IToolItem* CTool::GreateToolItem(int32_t type)
{
    // The file name comes only from the fixed table above and the search
    // stays inside the tool folder: nothing read from a project decides
    // which code is loaded.
    const std::string name = GetDllName(type).str();
    if (name.empty())
        return nullptr;

    std::string path = LoadedModulePath(name);
    void* module = LoadedModule(path);
    if (!module) {
        path = FindFileInTree(GetToolDir(), CString(name)).str();
        if (path.empty())
            return nullptr;
        module = LoadModule(path);
        if (!module)
            return nullptr;
        Module& loaded = LoadedModules()[path];
        loaded.handle = module;
        loaded.normal = fs::path(path).lexically_normal();
    }

    IToolItem* item = nullptr;
    {
        // The plug-in's count rises only after the item is made; until then
        // the call itself keeps the plug-in loaded.
        ModuleCall call(path);
        if (auto create = Export<PFN_CreateToolItemInModule>(module, "CreateToolItemInModule"))
            item = create(type);
        if (auto addRef = Export<PFN_AddLibRef>(module, "AddLibRef")) {
            if (addRef() > 0)
                LoadedModules()[path].unloadPending = false;
        }
    }
    if (item)
        ItemModules()[item] = path;
    return item;
}

CTool::CTool(const CPPtr<IToolItem>& ptr)
{
    m_Ptr.Share(ptr);
}

CTool::CTool(const CTool& other) : m_TempType(other.m_TempType), m_TempID(other.m_TempID), m_TempName(other.m_TempName)
{
    m_Ptr.Share(other.m_Ptr);
}

CTool& CTool::operator=(const CTool& other)
{
    m_TempType = other.m_TempType;
    m_TempID = other.m_TempID;
    m_TempName = other.m_TempName;
    if (m_Ptr != other.m_Ptr) {
        if (m_Ptr.GetCount() == 1)
            ItemModules().erase(m_Ptr.Get());
        m_Ptr.Release();
        m_Ptr.Share(other.m_Ptr);
    }
    return *this;
}

CTool::~CTool()
{
    Release();
}

bool CTool::Create(int32_t type)
{
    if (!m_Ptr.Get())
        m_Ptr.Attach(GreateToolItem(type));
    return m_Ptr.Get() != nullptr;
}

void CTool::Release()
{
    IToolItem* item = m_Ptr.Get();
    if (!item)
        return;

    if (m_Ptr.GetCount() != 1) {
        m_Ptr.Release();
        return;
    }

    std::string path;
    auto& items = ItemModules();
    auto it = items.find(item);
    if (it != items.end()) {
        path = it->second;
        items.erase(it);
    } else {
        path = LoadedModulePath(GetDllName(item->GetType()).str());
    }
    // The item is destroyed while its plug-in is loaded; a count of 0 unloads
    // the plug-in (its data freed first) once the deletion and every other
    // call into it have returned.
    ModuleCall call(path);
    if (void* module = LoadedModule(path)) {
        auto releaseLib = Export<PFN_ReleaseLib>(module, "ReleaseLib");
        if (releaseLib && releaseLib() == 0)
            LoadedModules()[path].unloadPending = true;
    }
    m_Ptr.Release();
}

int32_t CTool::GetType() const
{
    return IsValid() ? m_Ptr.Get()->GetType() : -1;
}

CString CTool::GetDesc() const
{
    return IsValid() ? m_Ptr.Get()->GetDesc() : CString();
}

void CTool::SetDesc(const CString& desc)
{
    if (IsValid())
        m_Ptr.Get()->SetDesc(desc);
}

CString CTool::GetDefaultDesc() const
{
    return IsValid() ? m_Ptr.Get()->GetDefaultDesc() : CString();
}

void CTool::CopyFrom(IToolItem* pOther)
{
    if (IsValid())
        m_Ptr.Get()->CopyFrom(pOther);
}

void CTool::PreSave()
{
    if (IsValid())
        m_Ptr.Get()->PreSave();
}

int64_t CTool::GetID() const
{
    return IsValid() ? m_Ptr.Get()->GetID() : 0;
}

void CTool::CreateUI(CWnd* pParent)
{
    if (IsValid())
        m_Ptr.Get()->CreateUI(pParent);
}

void CTool::ResizeUI(CWnd* pParent)
{
    if (IsValid())
        m_Ptr.Get()->ResizeUI(pParent);
}

void CTool::ShowUI()
{
    if (IsValid())
        m_Ptr.Get()->ShowUI();
}

void CTool::SetParam(int32_t mode, CWnd* pWnd, void* pData)
{
    if (IsValid())
        m_Ptr.Get()->SetParam(mode, pWnd, pData);
}

void* CTool::GetData()
{
    return IsValid() ? m_Ptr.Get()->GetData() : nullptr;
}

intptr_t CTool::SendMessageA(uint32_t message, uintptr_t wParam, intptr_t lParam) const
{
    return IsValid() ? m_Ptr.Get()->SendMessageA(message, wParam, lParam) : 0;
}

void CTool::SetID(int64_t id)
{
    if (IsValid())
        m_Ptr.Get()->SetID(id);
}

CVersion CTool::GetVersion() const
{
    return IsValid() ? m_Ptr.Get()->GetVersion() : CVersion();
}

void CTool::ShowTool(CWnd* pView)
{
    if (!IsValid() || !pView)
        return;
    IToolItem* item = m_Ptr.Get();
    item->CreateUI(pView);
    item->ResizeUI(pView);
    item->ShowUI();
    pView->OnShowTool(this);
}

namespace {

bool g_bMakingStoredTool = false;

class CMakingStoredTool {
public:
    CMakingStoredTool() : m_was(g_bMakingStoredTool) { g_bMakingStoredTool = true; }
    ~CMakingStoredTool() { g_bMakingStoredTool = m_was; }
    CMakingStoredTool(const CMakingStoredTool&) = delete;
    CMakingStoredTool& operator=(const CMakingStoredTool&) = delete;

private:
    bool m_was;
};

} // namespace

bool CTool::MakingStoredTool()
{
    return g_bMakingStoredTool;
}

CString CTool::GetUniqueString() const
{
    if (!IsValid() && !m_TempName.IsEmpty())
        return m_TempName;
    const int64_t id = IsValid() ? GetID() : m_TempID;
    const int32_t type = IsValid() ? GetType() : m_TempType;
    // Only the low 32 bits of the identifier name the stream.
    const int32_t low = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(id)));
    return CString::Formatted("%d.", low) + CToolRegister::Inst().GetStr(type);
}

void CTool::Save(CStream& stream)
{
    if (!IsValid())
        return;
    IToolItem* item = m_Ptr.Get();
    stream << CToolRegister::Inst().GetStr(item->GetType());
    CVersion version = item->GetVersion();
    stream << version;
    item->Save(stream);
}

bool CTool::Load(CStream& stream)
{
    CString key;
    CVersion version;
    stream >> key;
    stream >> version;
    const int32_t type = CToolRegister::Inst().GetType(key);
    // The stream must be one of the tool it is read into: of the item's type,
    // or of the type the project file listed for the record. A key this
    // program does not know, or one of another tool, is kept like a tool
    // whose plug-in is missing: the record keeps its stored stream for the
    // next save, and no item ever reads another tool's data.
    const int32_t expected = IsValid() ? GetType() : m_TempType;
    if (type < 0 || (!CToolRegister::Inst().GetStr(expected).IsEmpty() && type != expected))
        return false;
    if (!IsValid()) {
        const CMakingStoredTool making;
        Create(type);
    }
    if (!IsValid())
        return false;
    m_Ptr.Get()->Load(stream, version);
    return true;
}
