// The base of every member design: its designation, the result rows of the
// last design run, the calculation-book writer attached while a book is
// written, and the rule table its inputs must keep.
#pragma once

#include "Real.h"
#include "ResultInfo.h"
#include "RuleTable.h"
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

    // Appends the strong- and weak-axis slenderness rows (limit 200 unless a
    // design gives its own, with the clause it comes from, which the book
    // then names) and, with a writer, their lines. A Z section is rated
    // about v and u.
    void CheckSlenderness(CSecBase* sec, const CReal& l0x, const CReal& l0y, double limit = 200.0,
                          const char* clause = nullptr);

    // The rules the inputs keep: the design's own fields, with bounds in the
    // units InputValue gives them (the units its pages show) and the pages'
    // messages. The pages take their rules from it (CRuleTable::ForFields).
    // None by default.
    virtual const CRuleTable& InputRules() const;
    // A field's value in its rules' unit; false when the field takes no part
    // now (its rules are skipped).
    virtual bool InputValue(int32_t field, double& value) const;
    // Why the design cannot take its section (CSecBase::StoredRefusal), or
    // empty; none by default. Asked before the rules: a section's impossible
    // area would otherwise be told as the self weight it gives.
    virtual CString SectionRefusal() const { return CString(); }
    // Why the design cannot run on its inputs: SectionRefusal, else the first
    // broken rule's message; empty when every input keeps its rules.
    virtual CString InputRefusal() const;
    // Each run asks first. With inputs that break a rule the rows give way to
    // one failing row "输入数据" whose text is the reason, the book says it
    // and, when say, so does the message sink; true then, and the run stops.
    bool RefuseInput(bool say = true);
    // What a record just read holds, beyond its inputs, that the design can
    // hold it to: a stored copy of what it works from the inputs (a result
    // every check reads), named with its value when it cannot be. Empty when
    // sound.
    virtual CString LoadedRefusal() const { return CString(); }
    // The design was just read from a project file: inputs that break a rule
    // refuse that tool's load, naming the rule and the value it tested
    // (RefuseStoredInputs), and so does a LoadedRefusal.
    void RefuseLoadedInputs() const;

    CString m_modelName;
    CResultInfos m_results;
    COutput* m_pOutput = nullptr;
};
