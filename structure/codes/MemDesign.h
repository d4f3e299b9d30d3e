// The base of every member design: its designation, the result rows of the
// last design run and the calculation-book writer attached while a book is
// written.
#pragma once

#include "Real.h"
#include "ResultInfo.h"
#include "String.h"

class COutput;
class CSecBase;

class CMemDesign {
public:
    CMemDesign() = default;
    CMemDesign(const CMemDesign&) = delete;
    CMemDesign& operator=(const CMemDesign&) = delete;
    virtual ~CMemDesign() = default;

    // The member's designation as the engineer gave it.
    CString GetModelName() const { return m_modelName; }

    // Runs every check of the member.
    virtual void Design() = 0;
    // Writes the head of the calculation book.
    virtual void OutputHead() = 0;

    // Appends the strong- and weak-axis slenderness rows (limit 200) and,
    // with a writer, their lines. A Z section is rated about v and u.
    void CheckSlenderness(CSecBase* sec, const CReal& l0x, const CReal& l0y);

    CString m_modelName;
    CResultInfos m_results;
    COutput* m_pOutput = nullptr;
};
