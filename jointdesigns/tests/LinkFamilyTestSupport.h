// Helpers of the bolted and welded joint tests: the user-defined beam of
// their hand calculations, the look-up of a check row and the book as Word
// shows it.
#pragma once

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "LinkTestSupport.h"
#include "ScriptServer.h"
#include "Output.h"
#include "SecData.h"

// The 400×200×8×13 beam in Q235 (bottom flange tf2), its flange width and
// thickness also in the basic data, as the section editor keeps them.
inline CPtr<CSecBase> Beam400(double tf2 = 13.0)
{
    CPtr<CSecBase> s = ISection(400, 200, 13, tf2, 8);
    s->Set(SEC_B, 200.0);
    s->Set(SEC_TF, 13.0);
    s->Set(SEC_TF2, tf2);
    return s;
}

// The first row of the item; null when there is none.
// A new joint of the kind, its forces scaled; null for an unknown key.
template <class TJoint = CLinkBase>
std::unique_ptr<TJoint> ScaledJoint(const char* key, double scale)
{
    std::unique_ptr<TJoint> j(static_cast<TJoint*>(CObjCreator::Inst().Create(CString(key))));
    if (j) {
        for (CReal& f : j->Forces())
            f = f * scale;
    }
    return j;
}

inline const CResultInfo* RowOf(const CLinkBase& j, const char* item)
{
    for (const CResultInfo& r : j.Results())
        if (r.m_strItem == CString(item))
            return &r;
    return nullptr;
}

// The items of the rows that fail, one a line.
inline std::string FailedRows(const CLinkBase& j)
{
    std::string items;
    for (const CResultInfo& r : j.Results())
        if (!r.m_bPassed)
            items += r.m_strItem.str() + "\n";
    return items;
}

// Every row as text, one a line: item, load case, keys, value and limit,
// verdict (to compare a joint's rows as a whole).
inline std::string RowsText(const CResultInfos& rows)
{
    std::ostringstream o;
    for (const CResultInfo& r : rows)
        o << r.m_strItem.str() << " | " << r.m_strLoadCase.str() << " | " << r.m_nKey1 << "/" << r.m_nKey2 << " | "
          << r.m_strValue.str() << " " << r.m_dValue << " / " << r.m_strLimit.str() << " " << r.m_dLimit
          << (r.m_bPassed ? "" : " FAIL") << "\n";
    return o.str();
}

// The row after the first row of the item (the first row under a heading).
inline const CResultInfo* RowAfter(const CLinkBase& j, const char* heading)
{
    const CResultInfos& rows = j.Results();
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        if (rows[i].m_strItem == CString(heading))
            return &rows[i + 1];
    return nullptr;
}

// The first row of the item after the heading row (the rows of one
// element follow its heading); null when there is none.
inline const CResultInfo* RowUnder(const CLinkBase& j, const char* heading, const char* item)
{
    bool under = false;
    for (const CResultInfo& r : j.Results()) {
        if (r.m_strItem == CString(heading))
            under = true;
        else if (under && r.m_strItem == CString(item))
            return &r;
    }
    return nullptr;
}

// The row of the item keyed to the plate, the nth of them.
inline const CResultInfo* KeyedRow(const CLinkBase& j, const CLEle& plate, const char* item, int nth = 0)
{
    for (const CResultInfo& r : j.Results())
        if (r.m_nKey1 == plate.GetRowKey() && r.m_strItem == CString(item) && nth-- == 0)
            return &r;
    return nullptr;
}

// The row of the item under a heading keyed to the plate, the first whose
// limit text starts as given.
inline const CResultInfo* RowUnder(const CLinkBase& j, const CLEle& plate, const char* heading, const char* item,
                                   const char* limit = "")
{
    bool under = false;
    for (const CResultInfo& r : j.Results()) {
        if (r.m_nKey1 != plate.GetRowKey())
            continue;
        if (r.m_nKey2 == LROW_HEAD)
            under = r.m_strItem == CString(heading);
        else if (under && r.m_strItem == CString(item) && r.m_strLimit.Find(limit) == 0)
            return &r;
    }
    return nullptr;
}

// The joint's calculation book written as a Word document and read back by
// python-docx; empty when the document could not be written.
// Writes the joint's book as a Word document; false when it could not.
inline bool WriteDocxBook(CLinkBase& j, const std::string& path)
{
    COutput out;
    if (!out.InitDevice(COutput::DEVICE_WORD, CString(path.c_str()), COutput::MODE_CREATE))
        return false;
    j.WriteCalcBook(out);
    return out.Close();
}

inline std::string DocxBookText(CLinkBase& j)
{
    const qdtest::CTempFolder scratch("qd-link-");
    const std::string dir = scratch.Path();
    const std::string path = dir + "/book.docx";
    const bool written = WriteDocxBook(j, path);
    // The joint design tests' reader, whichever test program includes this.
    const std::string text = written ? qdtest::RunScript({QD_SOURCE_DIR "/jointdesigns/tests/readers.py", "docx", path},
                                                         nullptr, qdtest::EScriptErrors::Pass)
                                     : std::string();
    return text;
}
