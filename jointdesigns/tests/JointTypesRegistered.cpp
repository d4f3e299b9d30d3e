// The joint types are known to the object factory for the whole run, as
// while the joint tools' plug-in is loaded: the tests create, copy and read
// back joints by their keys.
#include "LinkTypes.h"

namespace {

const CObjRuntime g_jointDesignTypes(RegisterLinkTypes, UnregisterLinkTypes);

} // namespace
