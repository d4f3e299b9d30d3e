// Stream contents for the stream tests: bytes that differ at every position
// a unit boundary could shift, and a file of a stream past the small-stream
// cut-off beside one inside it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Stream.h"

inline std::vector<uint8_t> StreamPattern(size_t size, uint8_t seed)
{
    std::vector<uint8_t> b(size);
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<uint8_t>(seed + i * 7 + i / 253);
    return b;
}

// A file of the streams "Big" and "Small" holding the bytes.
inline bool WriteBigAndSmall(const std::string& path, const std::vector<uint8_t>& big,
                             const std::vector<uint8_t>& small)
{
    CStorage root;
    CStream s;
    if (!root.CreateFile(path) || !s.Create("Big", root))
        return false;
    s.Write(big.data(), big.size());
    if (!s.Create("Small", root))
        return false;
    s.Write(small.data(), small.size());
    s.Release();
    return root.Commit();
}
