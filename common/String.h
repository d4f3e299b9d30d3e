// CString: the text type of the whole system. The bytes in memory are UTF-8;
// stored text is converted to GB18030 at the stream boundary (see Codec.h).
// Lengths and positions count bytes, as the operations of the Windows string
// class that the model code was written against do.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <type_traits>

class CString {
public:
    CString() = default;
    CString(const char* psz);              // null gives the empty string
    CString(const char* pch, int nLength); // the first nLength bytes
    CString(const std::string& s) : m_str(s) {}
    CString(std::string&& s) : m_str(std::move(s)) {}
    CString(char ch, int nRepeat = 1);
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    ~CString() = default;

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* psz);
    CString& operator=(const std::string& s);
    CString& operator=(char ch);

    // Access to the bytes; the text always ends with a zero byte.
    operator const char*() const { return m_str.c_str(); }
    const char* c_str() const { return m_str.c_str(); }
    const char* GetString() const { return m_str.c_str(); }
    const std::string& str() const { return m_str; }
    std::string ToStdString() const { return m_str; }

    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }

    // Positions out of range give 0 (GetAt) or do nothing (SetAt).
    char GetAt(int nIndex) const;
    // Any integer index (a template, so no conversion competes with the
    // built-in subscript of the const char* conversion).
    template <class I, class = typename std::enable_if<std::is_integral<I>::value>::type>
    char operator[](I nIndex) const
    {
        return (nIndex < 0 || static_cast<unsigned long long>(nIndex) >= m_str.size())
                   ? 0
                   : m_str[static_cast<size_t>(nIndex)];
    }
    void SetAt(int nIndex, char ch);

    // Counts and positions are clamped to the text, as the Windows class does.
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString SpanIncluding(const char* pszCharSet) const;
    CString SpanExcluding(const char* pszCharSet) const;

    // Searches return the byte position or -1.
    int Find(char ch, int nStart = 0) const;
    int Find(const char* pszSub, int nStart = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* pszCharSet) const;

    // Editing; the counts returned are those of the Windows class.
    int Replace(char chOld, char chNew);                 // number replaced
    int Replace(const char* pszOld, const char* pszNew); // number replaced
    int Remove(char ch);                                 // number removed
    int Insert(int nIndex, char ch);                     // new length
    int Insert(int nIndex, const char* psz);             // new length
    int Delete(int nIndex, int nCount = 1);              // new length

    // Case changes touch ASCII letters only, so multi-byte text stays intact.
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // Without an argument white space (space, tab, CR, LF, VT, FF) is trimmed.
    CString& TrimLeft();
    CString& TrimLeft(char chTarget);
    CString& TrimLeft(const char* pszTargets);
    CString& TrimRight();
    CString& TrimRight(char chTarget);
    CString& TrimRight(const char* pszTargets);
    CString& Trim();
    CString& Trim(char chTarget);
    CString& Trim(const char* pszTargets);

    // Next token after iStart delimited by any of pszTokens; iStart becomes
    // the position after it, or -1 when no token is left.
    CString Tokenize(const char* pszTokens, int& iStart) const;

    // printf-style formatting, always in the "C" locale (a point as the
    // decimal separator whatever the user's locale).
    void Format(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* pszFormat, va_list args);
    void AppendFormat(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormatV(const char* pszFormat, va_list args);
    static CString Formatted(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

    // Byte-wise comparisons (-1, 0, 1); CompareNoCase folds ASCII letters.
    int Compare(const char* psz) const;
    int CompareNoCase(const char* psz) const;

    CString& operator+=(const CString& s)
    {
        m_str += s.m_str;
        return *this;
    }
    CString& operator+=(const char* psz);
    CString& operator+=(const std::string& s)
    {
        m_str += s;
        return *this;
    }
    CString& operator+=(char ch)
    {
        m_str += ch;
        return *this;
    }
    void Append(const char* pch, int nLength);

    // Direct buffer access: GetBuffer makes room for at least nMinLength
    // bytes (plus the final zero); ReleaseBuffer sets the length, -1 meaning
    // up to the first zero byte.
    char* GetBuffer(int nMinLength = 0);
    char* GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);

private:
    std::string m_str;
};

// Comparisons are byte-wise (bytes as unsigned), so a CString orders a
// std::map the same way on every platform.
inline bool operator==(const CString& a, const CString& b)
{
    return a.str() == b.str();
}
bool operator==(const CString& a, const char* b);
inline bool operator==(const char* a, const CString& b)
{
    return b == a;
}
inline bool operator!=(const CString& a, const CString& b)
{
    return !(a == b);
}
inline bool operator!=(const CString& a, const char* b)
{
    return !(a == b);
}
inline bool operator!=(const char* a, const CString& b)
{
    return !(b == a);
}
inline bool operator<(const CString& a, const CString& b)
{
    return a.str() < b.str();
}
inline bool operator<(const CString& a, const char* b)
{
    return a.Compare(b) < 0;
}
inline bool operator<(const char* a, const CString& b)
{
    return b.Compare(a) > 0;
}
inline bool operator>(const CString& a, const CString& b)
{
    return b < a;
}
inline bool operator>(const CString& a, const char* b)
{
    return a.Compare(b) > 0;
}
inline bool operator>(const char* a, const CString& b)
{
    return b.Compare(a) < 0;
}
inline bool operator<=(const CString& a, const CString& b)
{
    return !(b < a);
}
inline bool operator<=(const CString& a, const char* b)
{
    return a.Compare(b) <= 0;
}
inline bool operator<=(const char* a, const CString& b)
{
    return b.Compare(a) >= 0;
}
inline bool operator>=(const CString& a, const CString& b)
{
    return !(a < b);
}
inline bool operator>=(const CString& a, const char* b)
{
    return a.Compare(b) >= 0;
}
inline bool operator>=(const char* a, const CString& b)
{
    return b.Compare(a) <= 0;
}

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);
CString operator+(const CString& a, const std::string& b);
CString operator+(const std::string& a, const CString& b);

// For test and log output.
std::ostream& operator<<(std::ostream& os, const CString& s);
