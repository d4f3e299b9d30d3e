#pragma once
// The basic load cases of one load-case library, kept sorted by kind, with
// the identifiers and per-kind indices it hands out.

#include <cstdint>
#include <map>
#include <vector>

#include "BLC.h"
#include "StoredLists.h"

class CBLCs : public CLC, public CStoredList<CBLC> {
    QD_LC_OBJECT(CBLCs, CLC, "LC.BLCs")

    CBLCs();
    // Shares the same case objects and copies the identifier generator.
    CBLCs(const CBLCs& other);
    ~CBLCs() override;

    CString GetDesc() const override { return CString(); }
    void Save(CStream& ar) override;
    // Destroys the cases held (every holder of them is emptied), then reads.
    void Load(CStream& ar) override;

    // A new case of the kind the key names, placed after the cases of its
    // kind and of the kinds before it; empty for a key that names no kind.
    CPtr<CBLC> AddBLC(const CString& key);
    // Takes the case out of the whole model: every other holder is emptied
    // and the returned holder is the only one left.
    CPtr<CBLC> RemoveBLC(int64_t id);
    CPtr<CBLC> GetBLC(int64_t id) const { return Find(id); }
    bool IsContain(const CString& key) const;

    // Appends 1 .. n.
    void GetSequence(std::vector<int64_t>& seq) const;
    // Identifier to 1-based position.
    void GetIDMap(std::map<int64_t, int64_t>& map) const;

private:
    void ResetBLCIndex();
};
