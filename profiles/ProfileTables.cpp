// The section table interface's out-of-line destructor.
#include "ProfileTables.h"

// Defined here, in a library both the host and the table module link, so
// that a record set made by the module can be deleted by the host.
IProfileTables::~IProfileTables() = default;
