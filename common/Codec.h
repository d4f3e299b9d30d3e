// CCodec: conversion between the UTF-8 text in memory and the GB18030 bytes
// of stored text (GB18030 is a superset of GBK, so every GBK text keeps its
// bytes). Conversion never fails: a byte sequence that is not valid in the
// source encoding becomes a replacement character ('?') in the result.
#pragma once

#include <cstddef>
#include <string>

#include "String.h"

class CCodec {
public:
    // UTF-8 (the CString bytes) to the stored GB18030 bytes.
    static std::string ToGB18030(const char* pch, size_t n);
    static std::string ToGB18030(const CString& s) { return ToGB18030(s.c_str(), static_cast<size_t>(s.GetLength())); }

    // Stored GB18030 bytes to UTF-8.
    static CString FromGB18030(const char* pch, size_t n);
    static CString FromGB18030(const std::string& s) { return FromGB18030(s.data(), s.size()); }

    // Number of bytes the text takes when stored (the width that stored
    // layouts and fixed-width columns count).
    static int StoredLength(const CString& s);

    // True when the bytes are well-formed UTF-8.
    static bool IsValidUtf8(const char* pch, size_t n);
};
