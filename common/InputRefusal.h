// What a design or a joint does with inputs one of its rules refuses.
#pragma once

#include "ResultInfo.h"
#include "String.h"

class COutput;

// Nothing may run on refused inputs, and the rows of an earlier run would not
// belong to them: the rows become one failing row "输入数据" naming why, the
// book (when one is being written) says it on its own line, and with say the
// message sink says it too.
void RefuseInputRows(const CString& why, CResultInfos& rows, COutput* out, bool say);
