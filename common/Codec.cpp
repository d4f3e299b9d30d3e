// The GB18030 and UTF-8 conversions of stored text, through the C library's
// conversion descriptors.
#include "Codec.h"

#include <cerrno>
#include <iconv.h>

namespace {

// One conversion descriptor per direction and thread, opened on first use.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::string Run(const char* pch, size_t n)
    {
        std::string out;
        if (!pch || !n)
            return out;
        if (m_cd == reinterpret_cast<iconv_t>(-1)) {
            // No converter on this system: keep the bytes rather than lose them.
            return std::string(pch, n);
        }
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(pch);
        size_t inLeft = n;
        char buf[1024];
        while (inLeft > 0) {
            char* o = buf;
            size_t oLeft = sizeof buf;
            size_t r = iconv(m_cd, &in, &inLeft, &o, &oLeft);
            out.append(buf, sizeof buf - oLeft);
            if (r != static_cast<size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            // An invalid or incomplete sequence: mark it and go on after
            // its first byte.
            out += '?';
            ++in;
            --inLeft;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        char* o = buf;
        size_t oLeft = sizeof buf;
        iconv(m_cd, nullptr, nullptr, &o, &oLeft);
        out.append(buf, sizeof buf - oLeft);
        return out;
    }

private:
    iconv_t m_cd;
};

// Seven-bit text is the same bytes in both encodings. Most stored text is
// (a section's class name, a bar's label), and a project's load reads it by
// the ten thousand: it is taken as it is, without a conversion.
bool SevenBit(const char* pch, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(pch[i]) >= 0x80)
            return false;
    return true;
}

} // namespace

std::string CCodec::ToGB18030(const char* pch, size_t n)
{
    if (pch && SevenBit(pch, n))
        return std::string(pch, n);
    thread_local Converter conv("GB18030", "UTF-8");
    return conv.Run(pch, n);
}

CString CCodec::FromGB18030(const char* pch, size_t n)
{
    if (pch && SevenBit(pch, n))
        return CString(std::string(pch, n));
    thread_local Converter conv("UTF-8", "GB18030");
    return CString(conv.Run(pch, n));
}

int CCodec::StoredLength(const CString& s)
{
    if (SevenBit(s.c_str(), static_cast<size_t>(s.GetLength())))
        return s.GetLength();
    return static_cast<int>(ToGB18030(s).size());
}

bool CCodec::IsValidUtf8(const char* pch, size_t n)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pch);
    size_t i = 0;
    while (i < n) {
        unsigned char c = p[i];
        size_t len;
        unsigned int cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n)
            return false;
        for (size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        static const unsigned int minCp[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minCp[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}
