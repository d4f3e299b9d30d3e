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
// and its header declares that instantiation after the class, so that no
// other source makes its own:
//
//     extern template class TStoredDesign<CRPurlineDesign, CPurlineDesign>;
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

namespace stored {

// A part of a record that no kind of member covers (a section the design
// owns, a library item stored by its identifier, a check before the record
// is written, what a read or a copy sets up after it): an object derived
// from PartDefaults with any of
//
//     void Save(D& d, CStream& ar);  void Load(D& d, CStream& ar);
//     void Copy(D& d, const D& o);   bool Equal(const D& d, const D& o);
//
// called where the part stands in the list; what it leaves out does
// nothing (and compares equal), and one it declares with the wrong
// parameters does not compile. A part is walked by a read that an older
// record ended before it too: it reads what it needs itself.
struct PartDefaults {
    template <class D>
    static void Save(D&, CStream&)
    {
    }
    template <class D>
    static void Load(D&, CStream&)
    {
    }
    template <class D>
    static void Copy(D&, const D&)
    {
    }
    template <class D>
    static bool Equal(const D&, const D&)
    {
        return true;
    }
};

} // namespace stored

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
