// The registry of in-process library makers, asked only when the project has
// no library tool of the type.
#include "LibData.h"

#include "Tools.h"

#include <map>
#include <set>

namespace {

struct Entry {
    CLibDataRegistry::Maker maker;
    void* object = nullptr;
};

std::map<int, Entry>& Entries()
{
    static std::map<int, Entry>* entries = new std::map<int, Entry>;
    return *entries;
}

// Types whose in-process object is being made: a maker that asks for its own
// type (a default asked of an empty list) gets null instead of recursing.
std::set<int>& Making()
{
    static std::set<int> making;
    return making;
}

void* ToolListData(int toolType)
{
    CTools* tools = CTools::GetTools();
    if (!tools)
        return nullptr;
    CTool tool = tools->GetTool(toolType);
    return tool.GetData();
}

} // namespace

void CLibDataRegistry::Register(int toolType, Maker maker)
{
    Entries()[toolType].maker = std::move(maker);
}

void* CLibDataRegistry::GetInProcess(int toolType)
{
    auto it = Entries().find(toolType);
    if (it == Entries().end() || !it->second.maker.make)
        return nullptr;
    if (it->second.object)
        return it->second.object;
    if (!Making().insert(toolType).second)
        return nullptr;
    void* made = nullptr;
    try {
        made = it->second.maker.make();
    } catch (...) {
        Making().erase(toolType);
        throw;
    }
    Making().erase(toolType);
    // The maker may have registered again meanwhile; look the entry up anew.
    Entries()[toolType].object = made;
    return made;
}

void* CLibDataRegistry::Get(int toolType)
{
    if (void* data = ToolListData(toolType))
        return data;
    return GetInProcess(toolType);
}

void CLibDataRegistry::Reset(int toolType)
{
    for (auto& [type, entry] : Entries()) {
        if ((toolType == -1 || type == toolType) && entry.object) {
            void* p = entry.object;
            entry.object = nullptr;
            if (entry.maker.destroy)
                entry.maker.destroy(p);
        }
    }
}

void ElementFetchLibTool(int toolType)
{
    CLibDataRegistry::Get(toolType);
}
