// The record functions every member design shares, written once. A design
// D derives from TStoredDesign<D, Base> and lists its stored members once,
// in stream order, in a public static function template its source defines
// over the visitors of StoredMembers.h:
//
//     template <class V> static void StoredMembers(V& v);
//
// Its source then instantiates the functions below for it:
//
//     template class TStoredDesign<CRPurlineDesign, CPurlineDesign>;
//
// The record (Save, Load), the comparison (==, !=) and the assignment walk
// that list. A design whose own members are values copies them with the
// implicit copy; a design that owns more (a section, a code, working values
// a copy must not take) keeps its constructor and assigns with
// AssignRecord:
//
//     D& operator=(const D& other) { return AssignRecord(other); }
//
// A design whose list holds kinds of its own declares `struct StoredKinds;`
// and defines it in its source with the four visitors (Writer, Reader,
// Copier, Comparer). A design with a read of its own (a version word, a
// record read whole before it replaces the design) overrides Load and reads
// the list with LoadRecord.
#pragma once

class CStream;

template <class D, class Base>
class TStoredDesign : public Base {
public:
    TStoredDesign() = default;
    TStoredDesign(const TStoredDesign&) = default;
    TStoredDesign& operator=(const TStoredDesign&) = default;

    virtual void Save(CStream& ar);
    virtual void Load(CStream& ar);

    bool operator==(const D& other) const;
    bool operator!=(const D& other) const { return !(*this == other); }

protected:
    // Assigns the list; an assignment to itself does nothing.
    D& AssignRecord(const D& other);
    void SaveRecord(CStream& ar);
    // The reader, with what it gathered (the shared reader's `stopped`:
    // an older record ended before the optional tail).
    auto LoadRecord(CStream& ar);
};
