#include "LinkBeamSecI.h"
#include "LinkTestSupport.h"

TEST_F(LinkTest, Placeholder) { CLinkBeamSecI j; EXPECT_EQ(j.Eles().GetSize(), 1); }
