// Ordered lists of a drawing's elements and styles, each entry held once.
#pragma once

#include <cstddef>
#include <vector>

// Takes p out of the list, keeping the order of the others; false when it is
// not there. The search runs from both ends at once: a drawing is cleared
// first element first or last element first, and either way finds its
// entry at once instead of after a walk over the whole list.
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
