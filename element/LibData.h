#pragma once
// Finding a library's data object by its library tool type (45 materials,
// 48 bolts, 50 part plates, 51 anchor rods ...).
//
// The project's current tool list is asked first: its library tool's data is
// the project's library. When there is no current list, or no plug-in makes
// the tool, an in-process object stands in: each family registers a maker
// for its tool type, and the first request makes the object, which then
// lives until ResetLibData or the end of the process. So the model libraries
// and their tests work without plug-ins.

#include <functional>

// The library tools whose data the element library provides, by tool type
// (the types the project's tool list knows them by).
enum {
    QD_TOOL_MATS = 45,       // steels and concretes (CMats)
    QD_TOOL_CRANES = 46,     // overhead cranes (CCranes)
    QD_TOOL_SPLATES = 47,    // section plates (CSPlates)
    QD_TOOL_DBOLTS = 48,     // joint bolts (CDBoltLibs)
    QD_TOOL_SBLIBS = 49,     // reinforcement: the five scheme sets (CSBLibs)
    QD_TOOL_SBANS = 50,      // part plates (CSBansLib)
    QD_TOOL_ANCHORRODS = 51, // anchor rods (CAnchorRodLibs)
    QD_TOOL_PINNAILS = 52,   // shear studs (CPinNailLib)
    QD_TOOL_SOILS = 54,      // soils (CSoilsLib)
};

class CLibDataRegistry {
public:
    // Makes a new data object; deleter frees it.
    struct Maker {
        std::function<void*()> make;
        std::function<void(void*)> destroy;
    };

    // Registers (or replaces) the in-process maker of a tool type.
    static void Register(int toolType, Maker maker);
    template <class T>
    static void Register(int toolType)
    {
        Register(toolType, Maker{[] { return static_cast<void*>(new T); }, [](void* p) { delete static_cast<T*>(p); }});
    }

    // The data object of the tool type: the current tool list's, else the
    // in-process one; null when neither exists (or while it is being made).
    static void* Get(int toolType);

    // The in-process object only (made on first request), never the tool
    // list's.
    static void* GetInProcess(int toolType);

    // Frees the in-process object of a type (all types for -1), so that the
    // next request makes a fresh one with its defaults.
    static void Reset(int toolType = -1);
};

// The library data of a tool type as its class.
template <class T>
T* GetLibData(int toolType)
{
    return static_cast<T*>(CLibDataRegistry::Get(toolType));
}

// Lets the project create a library tool (or the in-process stand-in) and
// lets go of it again.
void ElementFetchLibTool(int toolType);
