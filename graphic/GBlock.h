// Blocks: placed groups of drawing elements that own their ordered children
// and carry a placement transform, a name and a drawing proportion; and
// editable blocks, which regenerate their children from their own parameters
// whenever they were changed.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "GEle.h"

class CGBlock : public TGEle<CGBlock> {
public:
    static CObj* CGBlockCreate();

    CGBlock(const CString& name = CString(), CReal x = 0.0, CReal y = 0.0, CReal angle = 0.0, CReal sx = 1.0,
            CReal sy = 1.0);
    CGBlock(const CGBlock& other);
    CGBlock& operator=(const CGBlock& other);
    ~CGBlock() override;

    bool operator==(const CGBlock& other) const;

    CString GetType() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;

    void SetSelect(bool select) override;
    bool IsClosed() const override;

    // Name, proportion and placement.
    const CString& GetName() const { return m_Name; }
    void SetName(const CString& name) { m_Name = name; }
    CReal GetDrawProp() const { return m_DrawProp; }
    void SetDrawProp(const CReal& prop) { m_DrawProp = prop; }
    bool GetIsFixedScale() const { return m_bFixedScale; }
    void SetIsFixedScale(bool fixed) { m_bFixedScale = fixed; }
    const CMx3& GetPlacement() const { return m_Mx; }
    void SetInfo(CReal x, CReal y, CReal angle, CReal sx, CReal sy);
    void SetInfo(const CPt2D& p, CReal angle, CReal sx, CReal sy) { SetInfo(p.x, p.y, angle, sx, sy); }
    void SetInfo(CReal x, CReal y, CReal angle, CReal s) { SetInfo(x, y, angle, s, s); }
    void SetInfo(const CPt2D& p, CReal angle, CReal s) { SetInfo(p.x, p.y, angle, s, s); }
    void GetInfo(CReal& x, CReal& y, CReal& angle, CReal& sx, CReal& sy) const;
    void GetInfo(CPt2D& p, CReal& angle, CReal& sx, CReal& sy) const;
    CPt2D GetPosition() const;
    CReal GetAngle() const;
    std::pair<CReal, CReal> GetScale() const;
    // A relative move, like MoveXY.
    void SetPosition(CReal x, CReal y) { MoveXY(x, y); }
    void SetPosition(const CPt2D& p) { CGBlock::MoveXY(p.x, p.y); }
    void SetAngle(CReal a);
    void SetScale(CReal sx, CReal sy);
    void SetScale(CReal s) { SetScale(s, s); }
    // The placement as shown (scaled to the drawing's proportion when the
    // scale is not fixed), and composed up to the drawing.
    CMx3 GetMxL() const;
    CMx3 GetMxG() const;

    // Children.
    const std::vector<CGEle*>& GetChildren() const { return m_Children.Items(); }
    int GetCount() const { return static_cast<int>(m_Children.size()); }
    CGEle* GetAt(int i) const { return m_Children[static_cast<size_t>(i)]; }
    CGEle* GetFromBlock(int64_t id) const;
    CGBlock* GetBlockByName(const CString& name) const;
    void ClearData();

    // Depth-first, pre-order walk over the element tree below the block;
    // only plain blocks ("GEle.GBlock") are entered.
    template <class Ele, class Blk>
    class IteratorT {
    public:
        IteratorT() = default;
        explicit IteratorT(Blk* b)
        {
            if (b != nullptr && !b->m_Children.empty())
                m_Stack.push_back({b, 0});
        }
        Ele* operator*() const { return m_Stack.back().first->m_Children[m_Stack.back().second]; }
        IteratorT& operator++();
        bool operator==(const IteratorT& o) const { return m_Stack == o.m_Stack; }
        bool operator!=(const IteratorT& o) const { return !(*this == o); }

    private:
        std::vector<std::pair<Blk*, size_t>> m_Stack;
        bool m_bReturn = false;
    };
    using iterator = IteratorT<CGEle, CGBlock>;
    using const_iterator = IteratorT<const CGEle, const CGBlock>;
    iterator begin() { return iterator(this); }
    iterator end() { return iterator(); }
    const_iterator begin() const { return const_iterator(this); }
    const_iterator end() const { return const_iterator(); }

    QD_DECLARE_GELE_GEOMETRY

    void BuildRelation() override;
    void UnBuildRelation() override;

    // Appends an outline piece: parent link set, no identifier, no layer entry.
    void AddPiece(CGEle* ele);
    std::unique_ptr<CGEle> RemoveGEle(int64_t id);
    void SaveGEle(CStream& ar);
    void LoadGEle(CStream& ar);
    // The placement is changed after the existing one.
    virtual void Placed(const CMx3& m);
    // For a block that reorders or takes out its children itself: the
    // look-ups above it are made again when next asked.
    void ChildrenChanged();

    friend class CGEle;
    friend class CGMani;

    TPtrList<CGEle, &ChildPos> m_Children;

private:
    // Look-up by identifier, in the order of the walk, made when the block
    // is first asked and kept in step with every change below it.
    struct CIDIndex;
    mutable std::unique_ptr<CIDIndex> m_pIDIndex;
    // The changes an element tells the blocks whose walk reaches it: it was
    // appended to its parent's children, it is about to leave them, its
    // identifier changed from old.
    static void Listed(CGEle* ele);
    static void Leaving(CGEle* ele);
    static void Renamed(CGEle* ele, int64_t old);
    // The blocks whose walk reaches the children of this one, this first.
    template <class F>
    void ForWalkers(F f);

    CString m_Name;
    CMx3 m_Mx;
    bool m_bFixedScale = true;
    CReal m_DrawProp = 100.0;
};

template <class Ele, class Blk>
CGBlock::IteratorT<Ele, Blk>& CGBlock::IteratorT<Ele, Blk>::operator++()
{
    if (m_Stack.empty())
        return *this;
    Ele* e = **this;
    auto* b = dynamic_cast<Blk*>(e);
    if (!m_bReturn && b != nullptr && e->GetType() == "GEle.GBlock" && !b->m_Children.empty()) {
        m_Stack.push_back({b, 0});
        return *this;
    }
    ++m_Stack.back().second;
    m_bReturn = false;
    while (!m_Stack.empty() && m_Stack.back().second >= m_Stack.back().first->m_Children.size()) {
        m_Stack.pop_back();
        m_bReturn = true;
        if (m_Stack.empty())
            break;
        ++m_Stack.back().second;
        m_bReturn = false;
    }
    return *this;
}

class CGEditableBlock : public CGBlock {
public:
    static CObj* CGEditableBlockCreate();

    CGEditableBlock();
    CGEditableBlock(const CGEditableBlock& other);
    CGEditableBlock& operator=(const CGEditableBlock& other);
    ~CGEditableBlock() override = default;

    CObj* Clone() const override;
    void CopyFrom(const CObj& other) override;
    CString GetType() const override;
    void Save(CStream& ar) override;
    void Load(CStream& ar) override;
    bool IsClosed() const override;

    bool GetIsChg() const { return m_bChg; }
    void SetIsChg(bool chg = true) { m_bChg = chg; }
    // Attaches a generated child and files it under the block's own layer.
    void SetGEleProp(CGEle* ele);
    // Regenerates the children from the block's parameters while the block
    // is marked changed; the base class generates nothing.
    virtual void GenBlock() {}

protected:
    bool CompSameType(const CObj& other) const override;
    CRt2D GetRt2DMx(const CMx3& m) const override;
    void DXF(CDXFOut& out, const CMx3& m) const override;
    void OutIt(CGOut& out, const CMx3& m) const override;
    void Placed(const CMx3& m) override;

    // For derived GenBlock: makes the children those of the layout given by
    // their class keys. Existing children are reused only when there are
    // exactly as many of the same classes in the same order; otherwise all
    // are replaced by new ones, attached with SetGEleProp (a child made for
    // another layout must not be given a role it was not made for). Returns
    // true when the children were made anew.
    bool PrepareChildren(const std::vector<const char*>& keys);

private:
    bool m_bChg = true;
};
