// Ordered lists of a drawing's elements and styles, each entry held once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// Takes p out of the list, keeping the order of the others; false when it is
// not there. The search runs from both ends at once: a short list is
// cleared first entry first or last entry first, and either way finds its
// entry at once.
template <class T, class U>
bool EraseOnce(std::vector<T*>& list, const U* p)
{
    for (size_t lo = 0, hi = list.size(); lo < hi; ++lo) {
        if (list[lo] == p) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(lo));
            return true;
        }
        if (list[--hi] == p) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(hi));
            return true;
        }
    }
    return false;
}

// Where an entry stands in one TPtrList, kept by the entry itself. A copy of
// an entry stands nowhere.
class CListPos {
public:
    CListPos() = default;
    CListPos(const CListPos&) {}
    CListPos& operator=(const CListPos&) { return *this; }

private:
    template <class T, CListPos& (*Pos)(T*)>
    friend class TPtrList;
    size_t m_At = static_cast<size_t>(-1);
};

// An ordered list of entries that leave it one at a time in constant time:
// an entry knows its place (Pos gives it), and leaving leaves a gap that the
// next read closes, the order of the rest kept. Reads see the list as a
// vector without gaps.
template <class T, CListPos& (*Pos)(T*)>
class TPtrList {
public:
    TPtrList() = default;
    TPtrList(const TPtrList& o) : m_Items(o.Items()) { Renumber(0); }
    TPtrList& operator=(const TPtrList& o)
    {
        if (this != &o) {
            m_Items = o.Items();
            m_Gaps = 0;
            Renumber(0);
        }
        return *this;
    }

    const std::vector<T*>& Items() const
    {
        Close();
        return m_Items;
    }
    typename std::vector<T*>::const_iterator begin() const { return Items().begin(); }
    typename std::vector<T*>::const_iterator end() const { return Items().end(); }
    typename std::vector<T*>::const_reverse_iterator rbegin() const { return Items().rbegin(); }
    typename std::vector<T*>::const_reverse_iterator rend() const { return Items().rend(); }
    size_t size() const { return m_Items.size() - m_Gaps; }
    bool empty() const { return size() == 0; }
    T* operator[](size_t i) const { return Items()[i]; }
    T* front() const { return Items().front(); }
    // The last entry; no gap follows it.
    T* back() const { return m_Items.back(); }

    void push_back(T* p)
    {
        Pos(p).m_At = m_Items.size();
        m_Items.push_back(p);
    }
    // Takes p out; false when it is not in the list.
    bool Erase(T* p)
    {
        const size_t at = Pos(p).m_At;
        if (at < m_Items.size() && m_Items[at] == p) {
            Pos(p).m_At = CListPos().m_At;
            m_Items[at] = nullptr;
            ++m_Gaps;
            // Gaps at the end go at once, so that the last entry is the last.
            while (!m_Items.empty() && m_Items.back() == nullptr) {
                m_Items.pop_back();
                --m_Gaps;
            }
            return true;
        }
        // Not where it says (entered twice, or its place was taken over by
        // another list of the kind): looked for.
        Close();
        auto it = std::find(m_Items.begin(), m_Items.end(), p);
        if (it == m_Items.end())
            return false;
        const size_t from = static_cast<size_t>(it - m_Items.begin());
        m_Items.erase(it);
        Renumber(from);
        return true;
    }
    // Empties the list and hands over its entries, in order.
    std::vector<T*> TakeAll()
    {
        Close();
        std::vector<T*> out;
        out.swap(m_Items);
        return out;
    }
    void clear() { TakeAll(); }
    // Lets f rearrange or thin out the entries as a vector.
    template <class F>
    void Rearrange(F f)
    {
        Close();
        f(m_Items);
        Renumber(0);
    }

private:
    void Close() const
    {
        if (m_Gaps == 0)
            return;
        auto first = std::find(m_Items.begin(), m_Items.end(), nullptr);
        const size_t from = static_cast<size_t>(first - m_Items.begin());
        m_Items.erase(std::remove(first, m_Items.end(), nullptr), m_Items.end());
        m_Gaps = 0;
        Renumber(from);
    }
    void Renumber(size_t from) const
    {
        for (size_t i = from; i < m_Items.size(); ++i)
            Pos(m_Items[i]).m_At = i;
    }

    // Reads close the gaps.
    mutable std::vector<T*> m_Items;
    mutable size_t m_Gaps = 0;
};
