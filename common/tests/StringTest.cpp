#include <gtest/gtest.h>

#include <clocale>
#include <map>

#include "CommaLocale.h"
#include "Codec.h"
#include "String.h"

TEST(StringTest, ConstructionAndAccess)
{
    EXPECT_TRUE(CString().IsEmpty());
    EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
    EXPECT_EQ(CString("abcdef", 3), "abc");
    EXPECT_EQ(CString('x', 3), "xxx");
    EXPECT_EQ(CString(std::string("s")), "s");

    CString s("钢梁"); // two characters, six UTF-8 bytes
    EXPECT_EQ(s.GetLength(), 6);
    EXPECT_STREQ(static_cast<const char*>(s), "钢梁");
    EXPECT_EQ(s.str(), "钢梁");

    CString a("abc");
    EXPECT_EQ(a[1], 'b');
    EXPECT_EQ(a.GetAt(3), 0);
    EXPECT_EQ(a.GetAt(-1), 0);
    a.SetAt(0, 'x');
    a.SetAt(9, 'y');
    EXPECT_EQ(a, "xbc");
    a.Empty();
    EXPECT_TRUE(a.IsEmpty());
}

TEST(StringTest, SubstringsClampToTheText)
{
    const CString s("Q235B");
    struct Case {
        CString got;
        const char* want;
    } cases[] = {
        {s.Left(1), "Q"},
        {s.Left(0), ""},
        {s.Left(-2), ""},
        {s.Left(99), "Q235B"},
        {s.Right(1), "B"},
        {s.Right(99), "Q235B"},
        {s.Right(-1), ""},
        {s.Mid(1), "235B"},
        {s.Mid(1, 3), "235"},
        {s.Mid(-3, 2), "Q2"},
        {s.Mid(4, 9), "B"},
        {s.Mid(9), ""},
        {s.Mid(2, -1), ""},
        {s.SpanIncluding("Q23"), "Q23"},
        {s.SpanExcluding("5"), "Q23"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(StringTest, Searches)
{
    const CString s("a.b.c");
    EXPECT_EQ(s.Find('.'), 1);
    EXPECT_EQ(s.Find('.', 2), 3);
    EXPECT_EQ(s.Find('.', 4), -1);
    EXPECT_EQ(s.Find('.', -1), -1);
    EXPECT_EQ(s.Find("b.c"), 2);
    EXPECT_EQ(s.Find("b.c", 3), -1);
    EXPECT_EQ(s.Find(""), 0);
    EXPECT_EQ(s.Find("x"), -1);
    EXPECT_EQ(s.ReverseFind('.'), 3);
    EXPECT_EQ(s.ReverseFind('x'), -1);
    EXPECT_EQ(s.FindOneOf("cb"), 2);
    EXPECT_EQ(s.FindOneOf(""), -1);
}

TEST(StringTest, Editing)
{
    CString s("aXbXc");
    EXPECT_EQ(s.Replace('X', '-'), 2);
    EXPECT_EQ(s, "a-b-c");
    EXPECT_EQ(s.Replace("-", "--"), 2);
    EXPECT_EQ(s, "a--b--c");
    EXPECT_EQ(s.Replace("--", ""), 2);
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(s.Replace("", "x"), 0);
    EXPECT_EQ(s.Replace("zz", "x"), 0);
    EXPECT_EQ(s.Insert(1, '+'), 4);
    EXPECT_EQ(s, "a+bc");
    EXPECT_EQ(s.Insert(99, "!"), 5);
    EXPECT_EQ(s, "a+bc!");
    EXPECT_EQ(s.Remove('+'), 1);
    EXPECT_EQ(s.Delete(1, 2), 2);
    EXPECT_EQ(s, "a!");
    EXPECT_EQ(s.Delete(5), 2);
    EXPECT_EQ(s.Delete(0, 99), 0);

    CString m("Ab钢c");
    m.MakeUpper();
    EXPECT_EQ(m, "AB钢C");
    m.MakeLower();
    EXPECT_EQ(m, "ab钢c");
    EXPECT_EQ(CString("abc").MakeReverse(), "cba");
}

TEST(StringTest, Trimming)
{
    EXPECT_EQ(CString(" \t x y \r\n").Trim(), "x y");
    EXPECT_EQ(CString("  x ").TrimLeft(), "x ");
    EXPECT_EQ(CString("  x ").TrimRight(), "  x");
    EXPECT_EQ(CString("xxaxx").Trim('x'), "a");
    EXPECT_EQ(CString("xyaxy").TrimLeft("xy"), "axy");
    EXPECT_EQ(CString("xyaxy").TrimRight("yx"), "xya");
    EXPECT_EQ(CString("   ").Trim(), "");
}

TEST(StringTest, Tokenize)
{
    const CString s(",a,,b;c");
    int pos = 0;
    std::vector<std::string> tokens;
    for (CString t = s.Tokenize(",;", pos); pos >= 0; t = s.Tokenize(",;", pos))
        tokens.push_back(t.str());
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(StringTest, FormatUsesThePointWhateverTheLocale)
{
    CString s;
    s.Format("%d.%d.%d.%d", 1, 0, 0, 0);
    EXPECT_EQ(s, "1.0.0.0");
    s.Format("%.3f", 1.5);
    EXPECT_EQ(s, "1.500");
    s.AppendFormat("|%s|%5.1f", "中文", -2.25);
    EXPECT_EQ(s, "1.500|中文| -2.2");
    // Longer than any fixed scratch buffer.
    s.Format("%s", std::string(1000, 'x').c_str());
    EXPECT_EQ(s.GetLength(), 1000);
    EXPECT_EQ(CString::Formatted("%g", 0.25), "0.25");

    // A locale with a decimal comma must not change the stored or printed
    // numbers.
    CCommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma available";
    char raw[32];
    snprintf(raw, sizeof raw, "%.2f", 3.25);
    ASSERT_STREQ(raw, "3,25"); // the locale is really in force
    EXPECT_EQ(CString::Formatted("%.2f", 3.25), "3.25");
}

TEST(StringTest, ComparisonsAreByteWise)
{
    EXPECT_EQ(CString("abc").Compare("abd"), -1);
    EXPECT_EQ(CString("abc").Compare("abc"), 0);
    EXPECT_EQ(CString("b").Compare("abc"), 1);
    EXPECT_EQ(CString("ABC").CompareNoCase("abc"), 0);
    EXPECT_EQ(CString("ABC").CompareNoCase("abd"), -1);
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_TRUE(CString("B") < CString("a")); // case-sensitive, byte order
    // Bytes above 0x7F sort after ASCII (unsigned), on every platform.
    EXPECT_TRUE(CString("z") < CString("钢"));
    EXPECT_TRUE("a" < CString("b"));
    EXPECT_TRUE(CString("a") != "b");
    EXPECT_TRUE(CString("") == static_cast<const char*>(nullptr));

    std::map<CString, int> m{{"GEle.GLine", 1}, {"Ele.1D.ELine", 2}, {"GEle.GArc", 3}};
    std::vector<std::string> keys;
    for (const auto& kv : m)
        keys.push_back(kv.first.str());
    EXPECT_EQ(keys, (std::vector<std::string>{"Ele.1D.ELine", "GEle.GArc", "GEle.GLine"}));
}

TEST(StringTest, ConcatenationAndBuffer)
{
    CString s = CString("a") + "b" + 'c' + std::string("d");
    s += "e";
    s += 'f';
    s += CString("g");
    EXPECT_EQ(s, "abcdefg");
    EXPECT_EQ("x" + CString("y"), "xy");
    EXPECT_EQ('x' + CString("y"), "xy");

    CString b;
    char* p = b.GetBuffer(10);
    strcpy(p, "hello");
    b.ReleaseBuffer();
    EXPECT_EQ(b, "hello");
    p = b.GetBufferSetLength(3);
    p[2] = 'L';
    b.ReleaseBuffer(3);
    EXPECT_EQ(b, "heL");
}

// The stored form is GB18030: GBK text keeps its GBK bytes; characters
// outside GBK take four bytes; nothing is lost either way.
TEST(StringTest, CodecRoundTripsThroughGB18030)
{
    struct Case {
        const char* utf8;
        std::string gb;
    } cases[] = {
        {"abc", "abc"},    {"中文", "\xD6\xD0\xCE\xC4"},       {"钢", "\xB8\xD6"},
        {"€", "\xA2\xE3"}, {"𠀀", "\x95\x32\x82\x36"}, // U+20000, a four-byte sequence
        {"", ""},          {"Sec.Base.Pipe", "Sec.Base.Pipe"}, {"H钢", "H\xB8\xD6"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CCodec::ToGB18030(CString(c.utf8)), c.gb) << c.utf8;
        EXPECT_EQ(CCodec::FromGB18030(c.gb), c.utf8);
        EXPECT_EQ(CCodec::StoredLength(CString(c.utf8)), static_cast<int>(c.gb.size()));
    }
    // Every seven-bit byte, NUL among them, is the same byte in both.
    std::string ascii;
    for (int b = 0; b < 0x80; ++b)
        ascii += static_cast<char>(b);
    EXPECT_EQ(CCodec::ToGB18030(ascii.data(), ascii.size()), ascii);
    EXPECT_EQ(CCodec::FromGB18030(ascii).str(), ascii);
    // Bytes that are not GB18030 do not stop the conversion.
    CString bad = CCodec::FromGB18030(std::string("a\xFF"
                                                  "b"));
    EXPECT_EQ(bad.Left(1), "a");
    EXPECT_EQ(bad.Right(1), "b");
    EXPECT_TRUE(CCodec::IsValidUtf8(bad.c_str(), bad.GetLength()));

    EXPECT_TRUE(CCodec::IsValidUtf8("中文", 6));
    EXPECT_FALSE(CCodec::IsValidUtf8("\xC0\x80", 2));     // overlong
    EXPECT_FALSE(CCodec::IsValidUtf8("\xE4\xB8", 2));     // cut short
    EXPECT_FALSE(CCodec::IsValidUtf8("\xED\xA0\x80", 3)); // surrogate
}
