// The stored key and the display name of each joint class of the joint tool
// list (SLinkKey<Class>::value and ::desc), known at compile time, so a joint
// names itself without asking the type registry above it.
#pragma once

#include "JointToolRows.h"

template <class J>
struct SLinkKey;
#define QD_LINK_KEY_TOOL(id, key, Class, caption)                                                                      \
    class Class;                                                                                                       \
    template <>                                                                                                        \
    struct SLinkKey<Class> {                                                                                           \
        static constexpr const char* value = key;                                                                      \
        static constexpr const char* desc = caption;                                                                   \
    };
#define QD_LINK_KEY_BASE(key, Class, caption) QD_LINK_KEY_TOOL(0, key, Class, caption)
#define QD_LINK_KEY_RESERVED(id, key)
QD_JOINT_TOOLS(QD_LINK_KEY_TOOL, QD_LINK_KEY_BASE, QD_LINK_KEY_RESERVED)
#undef QD_LINK_KEY_TOOL
#undef QD_LINK_KEY_BASE
#undef QD_LINK_KEY_RESERVED
