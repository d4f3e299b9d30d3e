// Reading and writing the zip packages of Office Open XML documents.
#include "ZipPackage.h"

#include <zip.h>

bool CZipPackage::ReadEntry(const std::string& path, const std::string& name, std::string& data) {
  int err = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &err);
  if (!z)
    return false;
  zip_stat_t st;
  bool ok = false;
  if (zip_stat(z, name.c_str(), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) &&
      st.size < (64u << 20)) {
    if (zip_file_t* f = zip_fopen(z, name.c_str(), 0)) {
      data.resize(static_cast<size_t>(st.size));
      zip_int64_t n = data.empty() ? 0 : zip_fread(f, &data[0], data.size());
      ok = n == static_cast<zip_int64_t>(data.size());
      zip_fclose(f);
    }
  }
  zip_discard(z);
  return ok;
}

bool CZipPackage::ReadAll(const std::string& path,
                          std::vector<std::pair<std::string, std::string>>& entries) {
  int err = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &err);
  if (!z)
    return false;
  entries.clear();
  bool ok = true;
  zip_int64_t n = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; ok && i < n; ++i) {
    zip_stat_t st;
    if (zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
        !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE) || st.size >= (64u << 20)) {
      ok = false;
      break;
    }
    std::string name = st.name;
    if (!name.empty() && name.back() == '/')
      continue; // a folder entry
    std::string data(static_cast<size_t>(st.size), '\0');
    zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
    ok = f && (data.empty() ||
               zip_fread(f, &data[0], data.size()) == static_cast<zip_int64_t>(data.size()));
    if (f)
      zip_fclose(f);
    entries.emplace_back(name, std::move(data));
  }
  zip_discard(z);
  return ok;
}

bool CZipPackage::Write(const std::string& path,
                        const std::vector<std::pair<std::string, std::string>>& entries,
                        std::string& error) {
  int err = 0;
  // libzip writes a temporary file beside the target and renames it at
  // zip_close, so the old file survives any failure.
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!z) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, err);
    error = "无法创建文件：" + path + "（" + zip_error_strerror(&ze) + "）";
    zip_error_fini(&ze);
    return false;
  }
  for (const auto& e : entries) {
    zip_source_t* src = zip_source_buffer(z, e.second.data(), e.second.size(), 0);
    if (!src || zip_file_add(z, e.first.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      if (src)
        zip_source_free(src);
      error = "写入文件失败：" + path + "（" + zip_strerror(z) + "）";
      zip_discard(z);
      return false;
    }
  }
  if (zip_close(z) != 0) {
    error = "写入文件失败：" + path + "（" + zip_strerror(z) + "）";
    zip_discard(z);
    return false;
  }
  return true;
}
