// Helpers of the joint tests: the connection-element fixture (fresh
// libraries under the "C" locale), user-defined sections, books into a text
// window, and the joint types registered as the plug-in registers them.
#pragma once

#include "JointTestSupport.h"
#include "Link.h"
#include "LinkTypes.h"
#include "ends/EndTestSupport.h"

// The fixture of the joint tests.
class LinkTest : public JointTest {};

using sectest::Book;
