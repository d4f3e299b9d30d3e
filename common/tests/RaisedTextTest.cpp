// Names the engineer types come out of every book device as typed: a
// leading caret, a lone caret and a figure with leading zeros are text;
// only the super() manipulator raises, read back by independent readers
// (python-docx, the sheet's XML, unrtf).
#include "Output.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

void WriteBook(COutput& o)
{
    o << "构件型号："
      << "^2 caret first" << endl;
    o << "构件型号："
      << "^" << endl;
    o << "007" << endl;
    o << "A=2997 cm" << super("^2") << "，I=56193.75 cm" << super("4") << endl;
}

} // namespace

TEST(BookDevices, NamesComeOutAsTypedAndOnlyTheManipulatorRaises)
{
    struct SCase {
        COutput::DEVICE_TYPE device;
        const char* file;
        const char* script;              // the independent reader (none: the file itself)
        std::vector<std::string> shows;  // parts of what the reader reads
        std::vector<std::string> raised; // parts that are raised text
    };
    const std::vector<SCase> cases = {
        {COutput::DEVICE_TXT,
         "book.txt",
         nullptr,
         {"构件型号：^2 caret first\n", "构件型号：^\n", "\n007\n", "A=2997 cm^2，I=56193.75 cm^4\n"},
         {}},
        {COutput::DEVICE_WORD,
         "book.docx",
         "docx_dump.py",
         {"\"p\": \"构件型号：^2 caret first\"", "\"p\": \"构件型号：^\"", "\"p\": \"007\"",
          "\"p\": \"A=2997 cm2，I=56193.75 cm4\""},
         {"{\"t\": \"2\", \"b\": false, \"i\": false, \"sub\": false, \"sup\": true",
          "{\"t\": \"4\", \"b\": false, \"i\": false, \"sub\": false, \"sup\": true"}},
        {COutput::DEVICE_EXCEL,
         "book.xlsx",
         "xlsx_dump.py",
         {"\"A1\": \"构件型号：^2 caret first\"", "\"A2\": \"构件型号：^\"", "\"A3\": \"007\"",
          "\"A4\": \"A=2997 cm2，I=56193.75 cm4\""},
         {}},
        {COutput::DEVICE_RTF,
         "book.rtf",
         "rtf_text.py",
         {"构件型号：^2 caret first\\n", "构件型号：^\\n", "\\n007\\n", "A=2997 cm2，I=56193.75 cm4"},
         {"\"sup\": [\"2\", \"4\"]"}},
    };
    const qdtest::CTempFolder scratch("qdraised");
    const std::string dir = scratch.Path();
    for (const SCase& c : cases) {
        const std::string path = dir + "/" + c.file;
        {
            COutput o;
            ASSERT_TRUE(o.InitDevice(c.device, CString(path.c_str()), 1)) << c.file;
            WriteBook(o);
            ASSERT_TRUE(o.Close()) << c.file;
        }
        const std::string read = c.script ? qdtest::RunTestScript(c.script, path) : qdtest::ReadAll(path);
        ASSERT_FALSE(read.empty()) << c.file;
        for (const std::string& part : c.shows)
            EXPECT_NE(read.find(part), std::string::npos) << c.file << ": " << part << "\n" << read;
        for (const std::string& part : c.raised)
            EXPECT_NE(read.find(part), std::string::npos) << c.file << ": " << part << "\n" << read;
        ::unlink(path.c_str());
    }
    // The sheet's runs: only the powers are raised, the names are plain.
    {
        const std::string path = dir + "/runs.xlsx";
        {
            COutput o;
            ASSERT_TRUE(o.InitDevice(COutput::DEVICE_EXCEL, CString(path.c_str()), 1));
            WriteBook(o);
            ASSERT_TRUE(o.Close());
        }
        EXPECT_EQ(qdtest::RunTestScript("xlsx_runs.py", path), "none A=2997 cm\nsuperscript 2\nnone ，I=56193.75 cm\n"
                                                               "superscript 4\n");
        ::unlink(path.c_str());
    }
}
