// What a joint holds of a column bracket: a connection element that owns
// one bracket of some kind (plain, I-section or box-section), forwards every
// operation to it and replaces it by a bracket of the other kind when the
// parameters name a section of the other shape.
#pragma once

#include "BracketParam.h"
#include "LEle.h"

class CBracket;
class CGraph;
class CLinkBanSec;
class CLinkForce;
class CLinkSec;
class CLinkSecI;
class CWeldFillet;

class CBracketHandle : public CLEle {
public:
    static CObj* CBracketHandleCreate();
    // A handle of an I-section bracket ("LEle.BracketI").
    CBracketHandle();
    // The bracket made by the factory under the key ("LEle.Bracket",
    // "LEle.BracketI" or "LEle.BracketX"); none for another key.
    explicit CBracketHandle(const CString& key);
    CBracketHandle(const CBracketHandle& other);
    CBracketHandle& operator=(const CBracketHandle& other);
    ~CBracketHandle() override;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    // The bracket's key; "LEle.BracketHandle" without a bracket.
    CString GetType() const override;
    CString GetDesc() const override { return GetType(); }
    // The element's common record and the bracket's record. Load reads into
    // the bracket the handle has, then makes it the kind its section names.
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    bool operator==(const CBracketHandle& other) const;
    bool operator!=(const CBracketHandle& other) const { return !(*this == other); }

    // The bracket (for the library's own use: its kinds are not exported).
    CBracket* GetBracket();
    const CBracket* GetBracket() const;
    // The bracket's plates and weld as laid out; null without a bracket.
    const CLinkBanSec* GetFlangeTop() const;
    const CLinkBanSec* GetFlangeBottom() const;
    const CLinkBanSec* GetWeb() const;
    const CWeldFillet* GetWeld() const;
    // The bracket's weld to edit (its leg size); null without a bracket.
    // Not to be kept: a change of the section's kind replaces the bracket.
    CWeldFillet* GetWeld();

    // Its section's stored refusal (CSecBase::StoredRefusal), then its
    // weld's (its leg is typed on a weld page).
    CString InputRefusal() const override;
    void ListLaid(CLaidValues& out) const override;

    // Gives the bracket the handle's identifier.
    void SetID();
    using CLEle::SetID;

    // A box section makes the bracket a box-section bracket, an I section
    // turns a box-section one into an I-section bracket; then the bracket
    // takes the parameters.
    void SetParameter(const BRACKET_PARAM& param);
    void GetParameter(BRACKET_PARAM& param) const;

    // Forwarded to the bracket; nothing without one.
    void Generate();
    void CheckConstruct() override;
    void CreateTableItem(LMEM_IN_TABLE& table, int n) override;
    void OutputBasicInfo(const CString& title, COutput* out) const override;
    void CopyID(const CBracketHandle& other);
    void SetRelation(const CLinkSec* upper, const CLinkSec* lower);
    void InterSecRibBanInCol(CLinkBanSec& top, CLinkBanSec& bottom);
    void InterSecRibBanInCol(CLinkBanSec& s1, CLinkBanSec& s2, CLinkBanSec& s3, CLinkBanSec& s4, CBracketHandle& other);
    // Every bracket kind ignores the joint's forces here.
    void InterSecLinkForce(const CPtr<CLinkForce>&) {}
    void SetLoad(const CReal& n);
    void SetDirection(int d);
    void OutputGraph(const CPtr<CGraph>& graph, int mode, int view, bool dashed) const override;
    void GenDim(const CPtr<CGraph>& graph, int mode, int view) const;
    void GenText(const CPtr<CGraph>& graph, const CLinkSecI& column, int mode, int view,
                 const CString& ribLabel = CString()) const;
    // The handle's writer and the bracket's.
    void SetOutput(COutput* out);

    // True without a bracket.
    bool AutoDesign();
    // The bracket's check rows copied to the handle; false when any fails,
    // true without a bracket.
    bool Check();
    // 0 without a bracket.
    int GetDirection() const;
    // -1 for every kind.
    int GetBracketType() const;
    // The horizontal distance of the load from the column face; 0 without
    // a bracket.
    CReal GetLoadArm() const;

protected:
    bool CompSameType(const CObj& other) const override;

private:
    // Replaces the bracket by one of the kind the parameters' section
    // names; true when it did.
    bool FitKind(const BRACKET_PARAM& param);

    // The bracket, held by its base: its kinds stay inside the library.
    CLEle* m_pBracket = nullptr;
};
