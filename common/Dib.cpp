// Reading, checking and writing device-independent bitmaps and their BMP
// files, with their run-length coding.
#include "Dib.h"

#include <png.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2;
// Images beyond this are refused rather than allocated.
const uint64_t kMaxImageBytes = 512ull << 20;

uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Get32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
void Put16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
void Put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Header fields by offset in the information header.
enum {
  H_SIZE = 0,
  H_WIDTH = 4,
  H_HEIGHT = 8,
  H_PLANES = 12,
  H_BITCOUNT = 14,
  H_COMPRESSION = 16,
  H_SIZEIMAGE = 20,
  H_CLRUSED = 32,
  H_CLRIMPORTANT = 36
};

int EntriesFor(int bitCount) {
  switch (bitCount) {
  case 1:
    return 2;
  case 4:
    return 16;
  case 8:
    return 256;
  default:
    return 0;
  }
}

uint64_t RowBytes(int bitCount, int64_t width) {
  return (static_cast<uint64_t>(bitCount) * static_cast<uint64_t>(width) + 31) / 32 * 4;
}

// Expands run-length compressed bits into plain rows (bottom row first, as
// stored). Every read and write is bounds-checked.
bool DecodeRle(const uint8_t* src, size_t n, bool rle4, int32_t width, int32_t height,
               std::vector<uint8_t>& out, std::string& error) {
  const uint64_t row = RowBytes(rle4 ? 4 : 8, width);
  out.assign(static_cast<size_t>(row * static_cast<uint64_t>(height)), 0);
  int64_t x = 0, y = 0;
  auto put = [&](uint8_t v) {
    if (x < width && y < height) {
      size_t pos = static_cast<size_t>(static_cast<uint64_t>(y) * row);
      if (rle4) {
        uint8_t& b = out[pos + static_cast<size_t>(x / 2)];
        b = (x % 2 == 0) ? static_cast<uint8_t>((b & 0x0F) | (v << 4))
                         : static_cast<uint8_t>((b & 0xF0) | (v & 0x0F));
      } else {
        out[pos + static_cast<size_t>(x)] = v;
      }
    }
    ++x;
  };
  size_t i = 0;
  while (i + 1 < n) {
    uint8_t count = src[i], value = src[i + 1];
    i += 2;
    if (count > 0) {
      for (int k = 0; k < count; ++k)
        put(rle4 ? static_cast<uint8_t>((k % 2 == 0) ? (value >> 4) : (value & 0x0F)) : value);
      continue;
    }
    if (value == 0) { // end of line
      x = 0;
      ++y;
    } else if (value == 1) { // end of bitmap
      return true;
    } else if (value == 2) { // delta
      if (i + 1 >= n)
        break;
      x += src[i];
      y += src[i + 1];
      i += 2;
    } else { // absolute run of `value` pixels
      size_t bytes = rle4 ? (value + 1u) / 2u : value;
      size_t padded = (bytes + 1u) & ~size_t(1);
      if (i + bytes > n)
        break;
      for (int k = 0; k < value; ++k)
        put(rle4 ? static_cast<uint8_t>((k % 2 == 0) ? (src[i + k / 2] >> 4)
                                                     : (src[i + k / 2] & 0x0F))
                 : src[i + static_cast<size_t>(k)]);
      i += std::min(padded, n - i);
    }
    if (y > height)
      break;
  }
  // Data that ends without its end-of-bitmap mark keeps what was decoded.
  if (y > height) {
    error = "run-length data runs past the image";
    return false;
  }
  return true;
}

// Compresses plain rows with encoded runs only, which every reader accepts.
std::vector<uint8_t> EncodeRle(const uint8_t* bits, bool rle4, int32_t width, int32_t height) {
  const uint64_t row = RowBytes(rle4 ? 4 : 8, width);
  std::vector<uint8_t> out;
  auto pixel = [&](int32_t y, int32_t x) -> uint8_t {
    const uint8_t* r = bits + static_cast<size_t>(static_cast<uint64_t>(y) * row);
    return rle4 ? static_cast<uint8_t>((x % 2 == 0) ? (r[x / 2] >> 4) : (r[x / 2] & 0x0F)) : r[x];
  };
  for (int32_t y = 0; y < height; ++y) {
    int32_t x = 0;
    while (x < width) {
      uint8_t v = pixel(y, x);
      int32_t run = 1;
      while (x + run < width && run < 255 && pixel(y, x + run) == v)
        ++run;
      out.push_back(static_cast<uint8_t>(run));
      out.push_back(rle4 ? static_cast<uint8_t>((v << 4) | v) : v);
      x += run;
    }
    out.push_back(0);
    out.push_back(y + 1 == height ? 1 : 0);
  }
  if (height == 0) {
    out.push_back(0);
    out.push_back(1);
  }
  return out;
}

void PngWrite(png_structp png, png_bytep data, png_size_t len) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + len);
}

void PngFlush(png_structp) {}

void PngError(png_structp png, png_const_charp msg) {
  auto* err = static_cast<std::string*>(png_get_error_ptr(png));
  *err = msg ? msg : "PNG error";
  png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

} // namespace

CDib::CDib(int32_t width, int32_t height, int bitCount) {
  m_nColorEntries = EntriesFor(bitCount);
  m_Header.assign(40 + 4 * static_cast<size_t>(m_nColorEntries), 0);
  uint8_t* h = m_Header.data();
  Put32(h + H_SIZE, 40);
  Put32(h + H_WIDTH, static_cast<uint32_t>(width));
  Put32(h + H_HEIGHT, static_cast<uint32_t>(height));
  Put16(h + H_PLANES, 1);
  Put16(h + H_BITCOUNT, static_cast<uint16_t>(bitCount));
  Put32(h + H_CLRUSED, static_cast<uint32_t>(m_nColorEntries));
  Put32(h + H_CLRIMPORTANT, static_cast<uint32_t>(m_nColorEntries));
  m_pHeader = m_Header.data();
  int64_t ah = height < 0 ? -static_cast<int64_t>(height) : height;
  uint64_t size = width > 0 ? RowBytes(bitCount, width) * static_cast<uint64_t>(ah) : 0;
  m_nSizeImage = size <= kMaxImageBytes ? static_cast<uint32_t>(size) : 0;
}

CDib::~CDib() { Empty(); }

void CDib::UnmapFile() {
  if (m_pView) {
    ::munmap(m_pView, m_nViewSize);
    m_pView = nullptr;
    m_nViewSize = 0;
  }
  if (m_nFile >= 0) {
    ::close(m_nFile);
    m_nFile = -1;
  }
}

void CDib::Empty() {
  UnmapFile();
  m_Header.clear();
  m_Header.shrink_to_fit();
  m_Bits.clear();
  m_Bits.shrink_to_fit();
  m_pHeader = nullptr;
  m_pBits = nullptr;
  m_nSizeImage = 0;
  m_nColorEntries = 0;
  m_Palette.clear();
}

int CDib::Fail(const char* message, const std::string& detail) {
  Empty();
  m_strError = detail.empty() ? CString(message) : CString(std::string(message) + ": " + detail);
  return 0;
}

int CDib::GetBitCount() const { return m_pHeader ? Get16(m_pHeader + H_BITCOUNT) : 0; }

uint32_t CDib::GetCompression() const { return m_pHeader ? Get32(m_pHeader + H_COMPRESSION) : 0; }

CDib::Size CDib::GetDimensions() const {
  Size s;
  if (m_pHeader) {
    s.cx = static_cast<int32_t>(Get32(m_pHeader + H_WIDTH));
    s.cy = static_cast<int32_t>(Get32(m_pHeader + H_HEIGHT));
  }
  return s;
}

bool CDib::Validate(const uint8_t* block, size_t blockSize, size_t bitsAvail, std::string& error) {
  if (blockSize < 40) {
    error = "header block shorter than 40 bytes";
    return false;
  }
  if (Get32(block + H_SIZE) != 40) {
    error = "information header is not 40 bytes";
    return false;
  }
  int32_t width = static_cast<int32_t>(Get32(block + H_WIDTH));
  int32_t height = static_cast<int32_t>(Get32(block + H_HEIGHT));
  int bitCount = Get16(block + H_BITCOUNT);
  uint32_t compression = Get32(block + H_COMPRESSION);
  uint32_t sizeImage = Get32(block + H_SIZEIMAGE);
  uint32_t clrUsed = Get32(block + H_CLRUSED);
  if (width <= 0 || height == 0 || height == INT32_MIN) {
    error = "invalid image size";
    return false;
  }
  if (Get16(block + H_PLANES) != 1 || (bitCount != 1 && bitCount != 4 && bitCount != 8 &&
                                       bitCount != 16 && bitCount != 24 && bitCount != 32)) {
    error = "unsupported planes or bit count";
    return false;
  }
  if (compression != kBiRgb && !(compression == kBiRle8 && bitCount == 8) &&
      !(compression == kBiRle4 && bitCount == 4)) {
    error = "unsupported compression";
    return false;
  }
  if (compression != kBiRgb && height < 0) {
    error = "compressed image stored top-down";
    return false;
  }
  int entries =
      clrUsed != 0 ? static_cast<int>(std::min<uint32_t>(clrUsed, 0x10000)) : EntriesFor(bitCount);
  if (clrUsed > 256 || (bitCount <= 8 && clrUsed > (1u << bitCount))) {
    error = "colour table larger than the bit count allows";
    return false;
  }
  if (40 + 4 * static_cast<size_t>(entries) > blockSize) {
    error = "colour table runs past the header block";
    return false;
  }
  uint64_t ah = height < 0 ? -static_cast<int64_t>(height) : height;
  uint64_t plain = RowBytes(bitCount, width) * ah;
  if (plain > kMaxImageBytes) {
    error = "image too large";
    return false;
  }
  uint64_t size = sizeImage != 0 ? sizeImage : plain;
  if (compression == kBiRgb && size < plain) {
    error = "image size smaller than the rows need";
    return false;
  }
  if (size > kMaxImageBytes || size > bitsAvail) {
    error = "pixel bits missing or truncated";
    return false;
  }
  m_nColorEntries = entries;
  m_nSizeImage = static_cast<uint32_t>(size);
  return true;
}

int CDib::Read(std::FILE* file) {
  Empty();
  if (!file)
    return Fail("Read error", "no file");
  uint8_t fh[14];
  if (std::fread(fh, 1, 14, file) != 14 || Get16(fh) != 0x4D42)
    return Fail("Read error", "not a BMP file");
  uint32_t offset = Get32(fh + 10);
  if (offset < 14 + 40 || offset - 14 > 40 + 4 * 256 + 1024)
    return Fail("Read error", "invalid offset of the pixel bits");
  // What is left of the file bounds the bits, so a lying header cannot make
  // us allocate or read beyond it.
  long here = std::ftell(file);
  size_t remaining = static_cast<size_t>(kMaxImageBytes) + offset;
  if (here >= 0 && std::fseek(file, 0, SEEK_END) == 0) {
    long end = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    remaining = end > here ? static_cast<size_t>(end - here) : 0;
  }
  std::vector<uint8_t> header(offset - 14);
  if (std::fread(header.data(), 1, header.size(), file) != header.size())
    return Fail("Read error", "header truncated");
  std::string error;
  if (!Validate(header.data(), header.size(), remaining - header.size(), error))
    return Fail("Read error", error);
  m_Header = std::move(header);
  m_pHeader = m_Header.data();
  m_Bits.resize(m_nSizeImage);
  if (std::fread(m_Bits.data(), 1, m_Bits.size(), file) != m_Bits.size())
    return Fail("Read error", "pixel bits truncated");
  m_pBits = m_Bits.data();
  MakePalette();
  m_strError = CString();
  return 1;
}

int CDib::Read(const CString& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f)
    return Fail("Read error", path.str() + ": " + std::strerror(errno));
  int r = Read(f);
  std::fclose(f);
  return r;
}

int CDib::Write(std::FILE* file) const {
  if (!file || !m_pHeader || (m_nSizeImage && !m_pBits))
    return 0;
  uint8_t fh[14] = {'B', 'M'};
  Put32(fh + 10, static_cast<uint32_t>(54 + 4 * m_nColorEntries));
  bool ok = std::fwrite(fh, 1, 14, file) == 14 &&
            std::fwrite(m_pHeader, 1, static_cast<size_t>(GetSizeHeader()), file) ==
                static_cast<size_t>(GetSizeHeader()) &&
            std::fwrite(m_pBits, 1, m_nSizeImage, file) == m_nSizeImage;
  return ok ? 1 : 0;
}

int CDib::Write(const CString& path) const {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f)
    return 0;
  int r = Write(f);
  if (std::fclose(f) != 0)
    r = 0;
  return r;
}

int CDib::AttachMemory(const void* block, size_t size) {
  Empty();
  const uint8_t* p = static_cast<const uint8_t*>(block);
  std::string error;
  if (!p || size < 40)
    return Fail("AttachMemory error", "block too small");
  // The colour table's length comes from the header, so the bits are found
  // where they really are.
  uint32_t clrUsed = Get32(p + H_CLRUSED);
  int bitCount = Get16(p + H_BITCOUNT);
  size_t headerSize = 40 + 4 * static_cast<size_t>(clrUsed ? std::min<uint32_t>(clrUsed, 257)
                                                           : EntriesFor(bitCount));
  if (headerSize > size || !Validate(p, headerSize, size - headerSize, error))
    return Fail("AttachMemory error", error.empty() ? "colour table truncated" : error);
  m_Header.assign(p, p + GetSizeHeader());
  m_Bits.assign(p + GetSizeHeader(), p + GetSizeHeader() + m_nSizeImage);
  m_pHeader = m_Header.data();
  m_pBits = m_Bits.data();
  MakePalette();
  return 1;
}

int CDib::AttachMapFile(const CString& path, bool share) {
  Empty();
  int fd = ::open(path.c_str(), O_RDWR);
  if (fd < 0)
    return Fail("Empty bitmap file", path.str() + ": " + std::strerror(errno));
  if (!share && ::lockf(fd, F_TLOCK, 0) != 0) {
    ::close(fd);
    return Fail("Empty bitmap file", path.str() + " is in use");
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || st.st_size < 14 + 40) {
    ::close(fd);
    return Fail("Empty bitmap file", path.str());
  }
  size_t len = static_cast<size_t>(st.st_size);
  void* view = ::mmap(nullptr, len, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (view == MAP_FAILED) {
    ::close(fd);
    return Fail("Empty bitmap file", path.str() + ": " + std::strerror(errno));
  }
  uint8_t* p = static_cast<uint8_t*>(view);
  std::string error;
  uint32_t offset = Get32(p + 10);
  if (Get16(p) != 0x4D42)
    error = "not a BMP file";
  else if (offset < 54 || offset > len)
    error = "invalid offset of the pixel bits";
  else
    Validate(p + 14, offset - 14, len - offset, error);
  if (!error.empty()) {
    ::munmap(view, len);
    ::close(fd);
    return Fail("Invalid bitmap file", error);
  }
  m_pView = view;
  m_nViewSize = len;
  m_nFile = fd;
  m_pHeader = p + 14;
  m_pBits = p + offset;
  MakePalette();
  return 1;
}

int CDib::CopyToMapFile(const CString& path) {
  if (!m_pHeader || (m_nSizeImage && !m_pBits))
    return 0;
  size_t header = static_cast<size_t>(GetSizeHeader());
  size_t len = 14 + header + m_nSizeImage;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) {
    m_strError = CString(path.str() + ": " + std::strerror(errno));
    return 0;
  }
  void* view = MAP_FAILED;
  if (::ftruncate(fd, static_cast<off_t>(len)) == 0)
    view = ::mmap(nullptr, len, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (view == MAP_FAILED) {
    m_strError = CString(path.str() + ": " + std::strerror(errno));
    ::close(fd);
    ::unlink(path.c_str());
    return 0;
  }
  uint8_t* p = static_cast<uint8_t*>(view);
  p[0] = 'B';
  p[1] = 'M';
  Put32(p + 2, static_cast<uint32_t>(len));
  Put32(p + 6, 0);
  Put32(p + 10, static_cast<uint32_t>(14 + header));
  std::memcpy(p + 14, m_pHeader, header);
  if (m_nSizeImage)
    std::memcpy(p + 14 + header, m_pBits, m_nSizeImage);
  uint32_t sizeImage = m_nSizeImage;
  int entries = m_nColorEntries;
  Empty();
  m_pView = view;
  m_nViewSize = len;
  m_nFile = fd;
  m_pHeader = p + 14;
  m_pBits = p + 14 + header;
  m_nSizeImage = sizeImage;
  m_nColorEntries = entries;
  MakePalette();
  return 1;
}

int CDib::MakePalette() {
  m_Palette.clear();
  if (m_nColorEntries == 0 || !m_pHeader)
    return 0;
  const uint8_t* table = m_pHeader + 40;
  for (int i = 0; i < m_nColorEntries; ++i) {
    PaletteEntry e;
    e.blue = table[4 * i];
    e.green = table[4 * i + 1];
    e.red = table[4 * i + 2];
    m_Palette.push_back(e);
  }
  return 1;
}

bool CDib::SetBits(const std::vector<uint8_t>& bits) {
  if (!m_pHeader || m_pView || bits.size() != m_nSizeImage)
    return false;
  m_Bits = bits;
  m_pBits = m_Bits.data();
  return true;
}

int CDib::Compress(bool compress) {
  int bitCount = GetBitCount();
  if ((bitCount != 4 && bitCount != 8) || !m_pBits || m_pView)
    return 0;
  Size sz = GetDimensions();
  if (sz.cy < 0)
    return 0;
  bool rle4 = bitCount == 4;
  std::vector<uint8_t> plain;
  std::string error;
  uint32_t compression = GetCompression();
  if (compression == kBiRgb)
    plain.assign(m_pBits, m_pBits + m_nSizeImage);
  else if (!DecodeRle(m_pBits, m_nSizeImage, rle4, sz.cx, sz.cy, plain, error))
    return 0;
  std::vector<uint8_t> bits =
      compress ? EncodeRle(plain.data(), rle4, sz.cx, sz.cy) : std::move(plain);
  if (!compress)
    bits.resize(static_cast<size_t>(RowBytes(bitCount, sz.cx) * static_cast<uint64_t>(sz.cy)));
  uint8_t* h = m_pHeader;
  Put32(h + H_COMPRESSION, compress ? (rle4 ? kBiRle4 : kBiRle8) : kBiRgb);
  Put32(h + H_SIZEIMAGE, static_cast<uint32_t>(bits.size()));
  m_Bits = std::move(bits);
  m_pBits = m_Bits.data();
  m_nSizeImage = static_cast<uint32_t>(m_Bits.size());
  MakePalette();
  return 1;
}

bool CDib::ToRgba(std::vector<uint8_t>& rgba, std::string& error) const {
  if (!m_pHeader || !m_pBits) {
    error = "no image";
    return false;
  }
  Size sz = GetDimensions();
  int bitCount = GetBitCount();
  bool topDown = sz.cy < 0;
  int32_t w = sz.cx, h = topDown ? -sz.cy : sz.cy;
  const uint8_t* bits = m_pBits;
  std::vector<uint8_t> plain;
  uint32_t compression = GetCompression();
  if (compression != kBiRgb) {
    if (!DecodeRle(m_pBits, m_nSizeImage, compression == kBiRle4, w, h, plain, error))
      return false;
    bits = plain.data();
  }
  const uint64_t row = RowBytes(bitCount, w);
  if (compression == kBiRgb && row * static_cast<uint64_t>(h) > m_nSizeImage) {
    error = "pixel bits truncated";
    return false;
  }
  rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  const uint8_t* table = m_pHeader + 40;
  for (int32_t y = 0; y < h; ++y) {
    const uint8_t* r =
        bits + static_cast<size_t>(row * static_cast<uint64_t>(topDown ? y : h - 1 - y));
    uint8_t* o = rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4;
    for (int32_t x = 0; x < w; ++x, o += 4) {
      uint8_t R = 0, G = 0, B = 0;
      if (bitCount <= 8) {
        int idx;
        if (bitCount == 8)
          idx = r[x];
        else if (bitCount == 4)
          idx = (x % 2 == 0) ? (r[x / 2] >> 4) : (r[x / 2] & 0x0F);
        else
          idx = (r[x / 8] >> (7 - x % 8)) & 1;
        if (idx < m_nColorEntries) {
          B = table[4 * idx];
          G = table[4 * idx + 1];
          R = table[4 * idx + 2];
        }
      } else if (bitCount == 16) {
        uint16_t v = Get16(r + 2 * x);
        R = static_cast<uint8_t>(((v >> 10) & 31) * 255 / 31);
        G = static_cast<uint8_t>(((v >> 5) & 31) * 255 / 31);
        B = static_cast<uint8_t>((v & 31) * 255 / 31);
      } else {
        const uint8_t* px = r + static_cast<size_t>(x) * static_cast<size_t>(bitCount / 8);
        B = px[0];
        G = px[1];
        R = px[2];
      }
      o[0] = R;
      o[1] = G;
      o[2] = B;
      o[3] = 255;
    }
  }
  return true;
}

bool CDib::ToPng(std::vector<uint8_t>& out, std::string& error) const {
  std::vector<uint8_t> rgba;
  if (!ToRgba(rgba, error))
    return false;
  Size sz = GetDimensions();
  uint32_t w = static_cast<uint32_t>(sz.cx);
  uint32_t h = static_cast<uint32_t>(sz.cy < 0 ? -sz.cy : sz.cy);
  out.clear();
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, PngError, PngWarning);
  if (!png) {
    error = "cannot start the PNG encoder";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  std::vector<png_bytep> rows(h);
  for (uint32_t y = 0; y < h; ++y)
    rows[y] = rgba.data() + static_cast<size_t>(y) * w * 4;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    if (error.empty())
      error = "PNG encoding failed";
    return false;
  }
  png_set_write_fn(png, &out, PngWrite, PngFlush);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}
