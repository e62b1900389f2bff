#pragma once
// Whole-file reads and safe writes. A group of files is written under
// temporary names first and only then renamed over the old ones, so a failed
// write (missing folder, read-only file, full disk) leaves every old file as
// it was.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

bool fileExists(const std::string& path);
bool readFile(const std::string& path, std::string& bytes);

class FileGroupWriter {
 public:
  ~FileGroupWriter();  // removes the temporary files of an unfinished group
  // Writes bytes to a temporary file beside path. On failure returns false
  // and failedPath() names the file that could not be written.
  bool add(const std::string& path, std::string_view bytes);
  // Renames every temporary file over its final name, in the order added.
  bool commit();
  void abandon();
  const std::string& failedPath() const { return failed_; }

 private:
  struct Pending {
    std::string temp, final;
  };
  std::vector<Pending> pending_;
  std::string failed_;
};

// Writes one file safely (temporary name, then rename).
bool writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace platform
