#include "platform/files.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool fileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool readFile(const std::string& path, std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bytes.clear();
  char buf[1 << 16];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

static bool writeWhole(const std::string& path, std::string_view bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = (std::fflush(f) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) std::remove(path.c_str());
  return ok;
}

FileGroupWriter::~FileGroupWriter() { abandon(); }

bool FileGroupWriter::add(const std::string& path, std::string_view bytes) {
  // A final name taken by a folder could not be renamed over at commit,
  // after other files of the group were already replaced: refuse it now.
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    failed_ = path;
    return false;
  }
  std::string temp = path + ".tmp";
  if (!writeWhole(temp, bytes)) {
    failed_ = path;
    return false;
  }
  pending_.push_back({temp, path});
  return true;
}

bool FileGroupWriter::commit() {
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    if (std::rename(pending_[i].temp.c_str(), pending_[i].final.c_str()) != 0) {
      failed_ = pending_[i].final;
      pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(i));
      abandon();
      return false;
    }
  }
  pending_.clear();
  return true;
}

void FileGroupWriter::abandon() {
  for (const auto& p : pending_) std::remove(p.temp.c_str());
  pending_.clear();
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
  FileGroupWriter w;
  return w.add(path, bytes) && w.commit();
}

}  // namespace platform
