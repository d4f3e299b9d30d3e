#pragma once
// The member base (CMem) and its analysis driver, and the point member base
// (CMem0D).
//
// A member owns the elements that model it and can run a small frame analysis
// of itself:
//   1. reset the result store;           5. write the analysis input file;
//   2. check the model;                  6. run the engine (Solver.so);
//   3. guide its loads into nodal forces; 7. read the displacements and end
//   4. make a private work folder;          forces back;
//                                        8. remove the work folder.
// Every step reports a failure through its message and stops the run; the
// work folder is removed whether the run succeeded or not.

#include <utility>
#include <vector>

#include "EndCond.h"
#include "Eles.h"
#include "FEData.h"
#include "Obj.h"
#include "Ptr.h"

class CSecBase;
class CSupport;

class CMem : public CObj {
public:
    CMem();
    // The identifier, the element collection (shared, see CEles) and a copy
    // of the result store.
    CMem(const CMem& other);
    CMem& operator=(const CMem& other);
    ~CMem() override;

    // The element collections hold the same elements.
    bool operator==(const CMem& other) const { return m_Eles == other.m_Eles; }
    bool operator!=(const CMem& other) const { return !(*this == other); }

    // The line element between the two points (ordered, lesser first), made
    // with its nodes when missing.
    virtual CELine* AddELine(const CPt3D& p1, const CPt3D& p2);
    // The whole analysis; false with msg at the first failing step.
    virtual bool FECompute(CString& msg);
    // Reads the engine's displacement and end force files of the work folder.
    virtual bool ProcessReadResult(CString& msg);
    virtual void GetNodes(CPList<CNode>& nodes) const;
    virtual void GetELines(CPList<CELine>& lines) const;
    virtual CPtr<CSupport> GetSupport(const CNode* node) const;
    virtual void GetSecType(std::vector<CSPtr<CSecBase>>& secs) const;
    virtual void GetOffsetType(std::vector<std::pair<COffset, COffset>>& offsets) const;
    virtual void GetEndRlsType(std::vector<std::pair<CEndRls, CEndRls>>& rls) const;
    virtual bool ProcessModelCheck(CString& msg);
    virtual bool ProcessGuide(CFEData& data, CString& msg);
    // Writes the analysis input into the store's work folder; the base writes
    // nothing.
    virtual bool ProcessGenComputeFile(CFEData& data, CString& msg);
    virtual bool ProcessGuidePrepare(CString& msg);
    virtual bool ProcessGuideToLocal(CFEData& data, CString& msg);
    // Equivalent end forces (local axes) to equivalent nodal forces (global).
    virtual bool ProcessGuideToGlobal(CFEData& data, CString& msg);
    virtual bool ProcessGuideClean(CString& msg);

    // Model check, guidance and the input file, on the existing store (made
    // by ResetFEData); a work folder is made first when the store has none.
    bool ProcessFEComputePrepare(CString& msg);
    // Runs the engine on the store's work folder (made when it has none).
    // False with msg when the engine cannot be run or did not complete the
    // static analysis (a mechanism, for instance): the generic failure text,
    // then each message of the engine on a line of its own (the input file's
    // line and field, the unheld node freedoms, ...).
    bool ProcessUseComputeModule(CString& msg);
    // Removes the store's work folder when this program made it: its
    // regular files, then the folder.
    bool ProcessCleanComputeFile(CString& msg);
    // Makes a fresh work folder for the store unless it has one that this
    // program made and has not removed yet.
    bool ProcessWorkFolder(CString& msg);

    void ClearFEData();
    void ResetFEData();
    CFEData* GetFEData() const { return m_pFEData; }
    CEles& GetEles() { return m_Eles; }
    const CEles& GetEles() const { return m_Eles; }

protected:
    CEles m_Eles;
    CFEData* m_pFEData = nullptr;
};

// A point member: the base of break points and joints.
class CMem0D : public CMem {
public:
    CMem0D() = default;
    CMem0D(const CMem0D&) = default;
    CMem0D& operator=(const CMem0D&) = default;
    ~CMem0D() override;
};
