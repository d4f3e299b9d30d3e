// What a design or a joint does with inputs one of its rules refuses.
#pragma once

#include "ResultInfo.h"
#include "RuleTable.h"
#include "String.h"

class COutput;

// Nothing may run on refused inputs, and the rows of an earlier run would not
// belong to them: the rows become one failing row "输入数据" naming why, the
// book (when one is being written) says it on its own line, and with say the
// message sink says it too.
void RefuseInputRows(const CString& why, CResultInfos& rows, COutput* out, bool say);

// A design or a joint just read from a project file whose inputs break one
// of its rules (why: its InputRefusal) is refused as that tool's load
// (CTools::RefuseToolLoad): it is not loaded, its stream is kept as it is,
// and the engineer is told the tool, the rule in the field's words and,
// when the broken rule is known, the value that rule tested (in its unit).
// A stored value no page would take is damage, and a run would only refuse
// it later, after the tool had been opened and saved as if sound. Nothing
// when why is empty, or outside a project's load.
void RefuseStoredInputs(const CString& why, const SInputRule* rule = nullptr, double value = 0.0);
// The text that refusal gives.
CString StoredInputsRefusalText(const CString& why, const SInputRule* rule, double value);
