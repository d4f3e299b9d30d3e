// The relation record of a layer or style: the identifiers of the elements or
// styles that use it, in the order of its list.
//
// Each user's own record names its layer or style, and loading that record
// enters the user in the list; the user is the one owner of the relation. The
// relation record is still written, so that the stored form stays as it is,
// but reading it only restores the order of the list: an identifier that
// names no listed user is passed over, and nobody is entered twice.
#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "Stream.h"

template <class T>
void SaveRelationRecord(CStream& ar, const std::vector<T*>& users)
{
    ar << static_cast<int32_t>(users.size());
    for (const T* u : users)
        ar << static_cast<int64_t>(u->GetID());
}

template <class T>
void LoadRelationRecord(CStream& ar, std::vector<T*>& users)
{
    int32_t count = 0;
    ar >> count;
    if (count < 0)
        CStream::ThrowReadError();
    // Identifiers of copied elements need not be unique: the first user
    // not yet placed takes the place. Each identifier's users wait in list
    // order, so a long list is read in one pass.
    std::unordered_map<int64_t, std::deque<size_t>> waiting;
    for (size_t i = 0; i < users.size(); ++i)
        waiting[users[i]->GetID()].push_back(i);
    std::vector<bool> placed(users.size(), false);
    std::vector<T*> ordered;
    ordered.reserve(users.size());
    for (int32_t i = 0; i < count; ++i) {
        int64_t id = 0;
        ar >> id;
        auto found = waiting.find(id);
        if (found == waiting.end() || found->second.empty())
            continue;
        const size_t at = found->second.front();
        found->second.pop_front();
        placed[at] = true;
        ordered.push_back(users[at]);
    }
    for (size_t i = 0; i < users.size(); ++i)
        if (!placed[i])
            ordered.push_back(users[i]);
    users.swap(ordered);
}
