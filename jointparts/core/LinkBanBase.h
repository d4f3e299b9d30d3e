// The plate interface of every plate element of a joint (ILinkBan) and the
// plate base (CLinkBanBase) that takes its thickness, steel and strengths
// from a part plate of the project's plate libraries (library tool 50).
#pragma once

#include "LEle.h"
#include "LibRef.h"
#include "Rt2D.h"
#include "SBan.h"

class ILinkBan : public CLEle {
public:
    ILinkBan() = default;
    ILinkBan(const ILinkBan& other);
    // The element base, the reference point and the focus flag.
    ILinkBan& operator=(const ILinkBan& other);
    ~ILinkBan() override;

    // The reference point and the focus flag only: where a plate stands is
    // not part of what it is.
    bool operator==(const ILinkBan& other) const;
    bool operator!=(const ILinkBan& other) const { return !(*this == other); }

    bool GetFocus() const { return m_bFocus; }
    void SetFocus(bool focus) { m_bFocus = focus; }
    const CPt3D& GetRefPt() const { return m_RefPt; }
    void SetRefPt(const CPt3D& p) { m_RefPt = p; }

    // Thickness, mm.
    virtual CReal GetT() const { return 0.0; }
    // Centre in the plate's own plane.
    virtual CPt2D GetCenter() const { return CPt2D(); }
    virtual CRt2D GetRt2D() const { return CRt2D(); }
    // Width (smaller extent), thickness and length (larger extent); left
    // unchanged here.
    virtual void GetInfo(CReal& /*width*/, CReal& /*t*/, CReal& /*length*/) const {}
    virtual bool IsPtInLinkBan(const CPt2D& /*p*/) const { return true; }
    // Size text (such as -200X10), length and volume of one piece;
    // left unchanged here.
    virtual void GetSpec(CString& /*spec*/, CReal& /*length*/, CReal& /*volume*/) const {}
    // Chooses the plate by thickness and steel.
    virtual void SetSBan(const CReal& /*t*/, const CPtr<CMatSteel>& /*steel*/) {}
    virtual CPtr<CMatSteel> GetMat() const { return CPtr<CMatSteel>(); }

protected:
    // The element's common record, the reference point and the focus flag
    // (4 bytes, the first holding it).
    virtual void SaveCommon(CStream& ar);
    virtual void LoadCommon(CStream& ar);

private:
    CPt3D m_RefPt;
    bool m_bFocus = false;
};

struct SBanRefTraits {
    using Set = CSBansLib;
    using Lib = CSBans;
    using Entry = CSBan;
    static constexpr int toolType = QD_TOOL_SBANS;
    static CPtr<Lib> DefaultLib(const Set& s) { return s.GetDefaultSBans(); }
    static CPtr<Lib> LibById(const Set& s, int64_t id) { return s.GetSBans(id); }
    static CPtr<Entry> DefaultEntry(const Lib& l) { return l.GetDefaultSBan(); }
    static CPtr<Entry> EntryById(const Lib& l, int64_t id) { return l.GetSBan(id); }
};

// The text that tells the engineer the plate library holds no plate of the
// thickness t or more.
CString StockShortText(const CReal& t);

class CLinkBanBase : public ILinkBan {
public:
    CLinkBanBase() = default;
    CLinkBanBase(const CLinkBanBase& other);
    // Also shares the other's library plate and library.
    CLinkBanBase& operator=(const CLinkBanBase& other);
    ~CLinkBanBase() override;

    // The interface's comparison and the same library plate and library
    // objects.
    bool operator==(const CLinkBanBase& other) const;
    bool operator!=(const CLinkBanBase& other) const { return !(*this == other); }

    // The library (the set's default one until another is set) and the
    // library plate (the library's default one until another is set).
    CPtr<CSBans> GetSBans() const { return m_Ref.GetLib(); }
    void SetSBans(const CPtr<CSBans>& lib) { m_Ref.SetLib(lib); }
    void SetSBans(int64_t id) { m_Ref.SetLib(id); }
    CPtr<CSBan> GetSBan() const { return m_Ref.GetEntry(); }
    virtual void SetSBan(const CPtr<CSBan>& plate)
    {
        m_Ref.SetEntry(plate);
        m_RefusedT = 0.0;
    }
    void SetSBan(int64_t id)
    {
        m_Ref.SetEntry(id);
        m_RefusedT = 0.0;
    }
    // The i-th plate of the library in its order (none outside it).
    void SetSBanByIndex(int i);
    // The library's plate for the thickness and steel. A thickness beyond
    // the library's thickest plate is refused: the plate stays as it was
    // rather than become a thinner stock plate unseen.
    void SetSBan(const CReal& t, const CPtr<CMatSteel>& steel) override;
    // The same, false when refused (or without a library), so that the
    // caller can tell the engineer (StockShortText).
    virtual bool PickSBan(const CReal& t, const CPtr<CMatSteel>& steel);
    // The thickness the last SetSBan by thickness could not get from the
    // library (the plate kept is not the one asked for); 0 once a plate is
    // set as asked. Not stored: the geometry or the design asks again.
    CReal GetRefusedT() const { return m_RefusedT; }

    CReal GetT() const override;
    CPtr<CMatSteel> GetMat() const override;
    // Strengths of the library plate at its thickness, N/mm²; 0 when it is
    // not a steel plate.
    CReal GetF() const;
    CReal GetFu() const;
    CReal GetFv() const;
    CReal GetFce() const;

    // "-<width>X<t>": t with one decimal, or none when that decimal is 0;
    // length and volume (length × width × t) of the piece.
    void GetSpec(CString& spec, CReal& length, CReal& volume) const override;
    // The size text, "X" and the length.
    virtual CString GetNo() const;
    // tab, caption, length " mm×" width " mm，厚：" t " mm".
    void OutputBasicInfo(const CString& caption, COutput* out) const override;

protected:
    // The interface's record, then the library's and the plate's identifiers.
    void SaveCommon(CStream& ar) override;
    void LoadCommon(CStream& ar) override;

private:
    TLibRef<SBanRefTraits> m_Ref;
    CReal m_RefusedT = 0.0;
};

extern template class TLibRef<SBanRefTraits>;
