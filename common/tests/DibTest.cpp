#include "Dib.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <unistd.h>

namespace {

std::string ImageDump(const std::string& path) {
  return qdtest::RunTestScript("image_dump.py", path);
}

using qdtest::ReadAll;

void Put16(std::string& s, size_t at, uint16_t v) {
  s[at] = static_cast<char>(v);
  s[at + 1] = static_cast<char>(v >> 8);
}
void Put32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    s[at + static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
}

// A BMP file: file header, information header, colour table and bits.
std::string MakeBmp(int32_t w, int32_t h, int bits, uint32_t clrUsed, int tableEntries,
                    const std::string& pixels, uint32_t compression = 0) {
  std::string s(14 + 40 + 4 * static_cast<size_t>(tableEntries), '\0');
  s[0] = 'B';
  s[1] = 'M';
  Put32(s, 10, static_cast<uint32_t>(s.size()));
  Put32(s, 14, 40);
  Put32(s, 18, static_cast<uint32_t>(w));
  Put32(s, 22, static_cast<uint32_t>(h));
  Put16(s, 26, 1);
  Put16(s, 28, static_cast<uint16_t>(bits));
  Put32(s, 30, compression);
  Put32(s, 34, compression ? static_cast<uint32_t>(pixels.size()) : 0);
  Put32(s, 46, clrUsed);
  for (int i = 0; i < tableEntries; ++i) {
    size_t at = 54 + 4 * static_cast<size_t>(i);
    s[at] = static_cast<char>(i);           // blue
    s[at + 1] = static_cast<char>(2 * i);   // green
    s[at + 2] = static_cast<char>(255 - i); // red
  }
  return s + pixels;
}

void WriteDibFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

TEST(Dib, WritesA24BitImageAndAnIndependentReaderAgrees) {
  const qdtest::CTempFolder scratch("qddib");
  std::string dir = scratch.Path();
  std::string path = dir + "/a.bmp";
  CDib dib(2, 2, 24);
  EXPECT_EQ(dib.GetSizeImage(), 16u); // rows of 6 bytes rounded up to 8
  EXPECT_EQ(dib.GetSizeHeader(), 40);
  // Bottom row first: blue, green / red, white.
  ASSERT_TRUE(dib.SetBits({255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0}));
  ASSERT_EQ(dib.Write(CString(path.c_str())), 1);
  std::string bytes = ReadAll(path);
  ASSERT_EQ(bytes.size(), 70u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(bytes[10], 54);
  std::string json = ImageDump(path);
  EXPECT_NE(json.find("\"size\": [2, 2]"), std::string::npos) << json;
  EXPECT_NE(json.find("\"pixels\": [[255, 0, 0], [255, 255, 255], [0, 0, 255], [0, 255, 0]]"),
            std::string::npos)
      << json;

  CDib back;
  ASSERT_EQ(back.Read(CString(path.c_str())), 1);
  EXPECT_EQ(back.GetColorEntries(), 0);
  EXPECT_TRUE(back.GetPalette().empty());
  EXPECT_EQ(back.GetDimensions().cx, 2);
  EXPECT_EQ(back.GetDimensions().cy, 2);
  EXPECT_EQ(std::memcmp(back.GetBits(), dib.GetBits(), 16), 0);
  EXPECT_EQ(back.Compress(true), 0); // only 4- and 8-bit images compress

  // The PNG made for pictures in rich text shows the same pixels.
  std::vector<uint8_t> png;
  std::string error;
  ASSERT_TRUE(back.ToPng(png, error)) << error;
  std::string pngPath = dir + "/a.png";
  WriteDibFile(pngPath, std::string(png.begin(), png.end()));
  EXPECT_NE(ImageDump(pngPath).find("[[255, 0, 0], [255, 255, 255], [0, 0, 255], [0, 255, 0]]"),
            std::string::npos);
}

TEST(Dib, ColourEntriesFromTheHeader) {
  const qdtest::CTempFolder scratch("qddib");
  std::string dir = scratch.Path();
  std::string path = dir + "/p.bmp";
  std::string row(4, '\x05');
  WriteDibFile(path, MakeBmp(4, 1, 8, 0, 256, row));
  CDib a;
  ASSERT_EQ(a.Read(CString(path.c_str())), 1);
  EXPECT_EQ(a.GetColorEntries(), 256);
  ASSERT_EQ(a.GetPalette().size(), 256u);
  EXPECT_EQ(a.GetPalette()[5].red, 250);
  WriteDibFile(path, MakeBmp(4, 1, 8, 20, 20, row));
  CDib b;
  ASSERT_EQ(b.Read(CString(path.c_str())), 1);
  EXPECT_EQ(b.GetColorEntries(), 20);
  EXPECT_EQ(b.GetSizeHeader(), 120);
}

TEST(Dib, MalformedFilesGiveErrors) {
  const qdtest::CTempFolder scratch("qddib");
  std::string dir = scratch.Path();
  std::string path = dir + "/bad.bmp";
  const std::string good = MakeBmp(4, 2, 8, 4, 4, std::string(8, '\x01'));
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", ""});
  cases.push_back({"short header", good.substr(0, 10)});
  std::string s = good;
  s[0] = 'X';
  cases.push_back({"not BM", s});
  s = good;
  Put32(s, 14, 108); // a version 4 header
  cases.push_back({"header size", s});
  s = good;
  Put32(s, 10, 0x7FFFFFF0);
  cases.push_back({"offset far beyond", s});
  s = good;
  Put32(s, 10, 20);
  cases.push_back({"offset inside the header", s});
  s = good;
  Put32(s, 18, 0x40000000);
  cases.push_back({"huge width", s});
  s = good;
  Put32(s, 18, static_cast<uint32_t>(-4));
  cases.push_back({"negative width", s});
  s = good;
  Put32(s, 46, 1000);
  cases.push_back({"colour table larger than allowed", s});
  s = good;
  Put32(s, 46, 200);
  cases.push_back({"colour table past the header block", s});
  s = good;
  Put16(s, 28, 7);
  cases.push_back({"bit count", s});
  s = good;
  Put32(s, 34, 4);
  cases.push_back({"image size below the rows", s});
  cases.push_back({"bits truncated", good.substr(0, good.size() - 3)});
  s = good;
  Put32(s, 30, 1);
  Put32(s, 34, 0x10000);
  cases.push_back({"compressed size past the file", s});
  for (const Case& c : cases) {
    WriteDibFile(path, c.bytes);
    CDib dib;
    EXPECT_EQ(dib.Read(CString(path.c_str())), 0) << c.name;
    EXPECT_EQ(dib.GetError().str().rfind("Read error", 0), 0u) << c.name;
    EXPECT_EQ(dib.GetHeader(), nullptr) << c.name;
  }
  CDib dib;
  EXPECT_EQ(dib.Read(CString((dir + "/missing.bmp").c_str())), 0);
}

TEST(Dib, RunLengthCompressionRoundTrips) {
  const qdtest::CTempFolder scratch("qddib");
  std::string dir = scratch.Path();
  std::string path = dir + "/r.bmp";
  for (int bits : {8, 4}) {
    SCOPED_TRACE(bits);
    CDib dib(7, 3, bits);
    std::vector<uint8_t> plain(dib.GetSizeImage());
    const uint8_t pattern[] = {1, 1, 1, 2, 3, 3, 0, 4, 4, 4, 4, 4, 4, 4, 5, 6, 5, 6, 5, 6, 5};
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 7; ++x) {
        uint8_t v = pattern[y * 7 + x];
        size_t row = plain.size() / 3 * static_cast<size_t>(y);
        if (bits == 8)
          plain[row + static_cast<size_t>(x)] = v;
        else
          plain[row + static_cast<size_t>(x / 2)] |= static_cast<uint8_t>(x % 2 ? v : v << 4);
      }
    ASSERT_TRUE(dib.SetBits(plain));
    ASSERT_EQ(dib.Compress(true), 1);
    EXPECT_EQ(dib.GetCompression(), bits == 8 ? 1u : 2u);
    ASSERT_EQ(dib.Write(CString(path.c_str())), 1);
    // An independent reader decodes our runs to the same pixels.
    std::string json = ImageDump(path);
    EXPECT_NE(json.find(bits == 8 ? "\"compression\": 1" : "\"compression\": 2"), std::string::npos)
        << json;
    CDib plainDib(7, 3, bits);
    ASSERT_TRUE(plainDib.SetBits(plain));
    std::string plainPath = dir + "/p.bmp";
    ASSERT_EQ(plainDib.Write(CString(plainPath.c_str())), 1);
    std::string pixels = ImageDump(plainPath);
    EXPECT_EQ(json.substr(json.find("\"pixels\"")), pixels.substr(pixels.find("\"pixels\"")));
    CDib back;
    ASSERT_EQ(back.Read(CString(path.c_str())), 1);
    ASSERT_EQ(back.Compress(false), 1);
    ASSERT_EQ(back.GetSizeImage(), plain.size());
    EXPECT_EQ(std::vector<uint8_t>(back.GetBits(), back.GetBits() + plain.size()), plain);
    ::unlink(plainPath.c_str());
  }
}

TEST(Dib, CorruptRunLengthDataStaysInBounds) {
  // Runs that go past the row and the image, a delta past the end and an
  // absolute run cut short.
  std::string rle = std::string("\xFF\x01\x00\x02\x50\x50\x00\x09\x01\x02", 10);
  std::string bytes = MakeBmp(3, 2, 8, 2, 2, rle, 1);
  CDib dib;
  ASSERT_EQ(dib.AttachMemory(bytes.data() + 14, bytes.size() - 14), 1);
  std::vector<uint8_t> rgba;
  std::string error;
  dib.ToRgba(rgba, error); // must not read or write outside its buffers
  EXPECT_EQ(dib.Compress(false), 0);
}

TEST(Dib, MappedFiles) {
  const qdtest::CTempFolder scratch("qddib");
  std::string dir = scratch.Path();
  std::string path = dir + "/m.bmp";
  WriteDibFile(path, MakeBmp(4, 1, 8, 2, 2, std::string("\x00\x01\x01\x00", 4)));
  CDib dib;
  ASSERT_EQ(dib.AttachMapFile(CString(path.c_str()), false), 1);
  EXPECT_EQ(dib.GetColorEntries(), 2);
  std::string copy = dir + "/copy.bmp";
  ASSERT_EQ(dib.CopyToMapFile(CString(copy.c_str())), 1);
  EXPECT_EQ(dib.GetDimensions().cx, 4);
  dib.Empty();
  CDib back;
  ASSERT_EQ(back.Read(CString(copy.c_str())), 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(back.GetBits()), 4),
            std::string("\x00\x01\x01\x00", 4));
  WriteDibFile(path, std::string(80, 'x'));
  EXPECT_EQ(dib.AttachMapFile(CString(path.c_str()), true), 0);
  EXPECT_EQ(dib.GetError().str().rfind("Invalid bitmap file", 0), 0u);
  EXPECT_EQ(dib.AttachMapFile(CString((dir + "/none.bmp").c_str()), true), 0);
  // A copy that cannot be made leaves the image as it was.
  ASSERT_EQ(back.CopyToMapFile(CString((dir + "/no/dir.bmp").c_str())), 0);
  EXPECT_EQ(back.GetDimensions().cx, 4);
}
