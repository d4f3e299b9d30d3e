// The failing row and message of refused inputs, and the refusal of a tool
// whose stored inputs break a rule.
#include "InputRefusal.h"

#include "MessageSink.h"
#include "Output.h"
#include "Tools.h"

void RefuseInputRows(const CString& why, CResultInfos& rows, COutput* out, bool say)
{
    rows.RemoveAll();
    CResultInfo row;
    row.m_strItem = "输入数据";
    row.m_strValue = why;
    // A member design's results list shows a row's load case as text but
    // its value only as a figure (m_dValue): the reason goes in the load case
    // too, so that list says it; the lists that show the value text say it
    // there.
    row.m_strLoadCase = why;
    row.m_strResult = "不满足";
    row.m_bPassed = false;
    rows.Add(row);
    if (out)
        *out << endl << title(0) << why << endl;
    if (say)
        QdMessageBox(why, MB_OK | MB_ICONWARNING);
}

CString StoredInputsRefusalText(const CString& why, const SInputRule* rule, double value)
{
    CString text = "项目文件中读出的输入数据不合其输入规则：" + why;
    if (rule)
        text += CString::Formatted("（该规则所核的值为%g）", value);
    return text;
}

void RefuseStoredInputs(const CString& why, const SInputRule* rule, double value)
{
    if (!why.IsEmpty())
        CTools::RefuseToolLoad(StoredInputsRefusalText(why, rule, value));
}
