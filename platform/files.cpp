#include "platform/files.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_journal.h"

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

namespace {

FileGroupWriter::StepHook gStepHook = nullptr;

void step(int k) {
  if (gStepHook) gStepHook(k);
}

// Six letters or digits, different on every call.
std::string uniqueSuffix() {
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::minstd_rand gen(static_cast<unsigned>(
      std::random_device{}() ^ static_cast<unsigned>(::getpid()) ^
      static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())));
  std::string s(kTempSuffixLength, 'x');
  for (char& c : s) c = kChars[gen() % (sizeof kChars - 1)];
  return s;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Creates path exclusively (an existing name, link or not, is never
// followed), writes bytes and flushes them to disk.
bool createSynced(const std::string& path, std::string_view bytes, bool& exists) {
  exists = false;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    exists = errno == EEXIST;
    return false;
  }
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok) ::unlink(path.c_str());
  return ok;
}

// A fresh temporary file "<path>.tmpXXXXXX" beside path holding bytes.
bool writeTemporary(const std::string& path, std::string_view bytes, std::string& temp) {
  for (int tries = 0; tries < 100; ++tries) {
    std::string name = path + std::string(kTempMark) + uniqueSuffix();
    bool exists = false;
    if (createSynced(name, bytes, exists)) {
      temp = std::move(name);
      return true;
    }
    if (!exists) return false;
  }
  return false;
}

}  // namespace

void FileGroupWriter::setStepHook(StepHook hook) { gStepHook = hook; }

FileGroupWriter::FileGroupWriter(std::string journalPath, std::string baseFolder)
    : journal_(std::move(journalPath)), base_(std::move(baseFolder)) {}

FileGroupWriter::~FileGroupWriter() { abandon(); }

bool FileGroupWriter::add(const std::string& path, std::string_view bytes) {
  // A final name taken by a folder could not be renamed over at commit,
  // after other files of the group were already replaced; one taken by a
  // link would have the group write where the link points: refuse both now.
  struct stat st;
  const bool takenBadly = ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
  const bool outside = !journal_.empty() && relativeInside(base_, path).empty();
  std::string temp;
  if (takenBadly || outside || !writeTemporary(path, bytes, temp)) {
    failed_ = path;
    return false;
  }
  pending_.push_back({temp, path});
  return true;
}

bool FileGroupWriter::writeJournal() {
  std::vector<JournalEntry> entries;
  for (const Pending& p : pending_)
    entries.push_back({relativeInside(base_, p.final), relativeInside(base_, p.temp)});
  bool exists = false;
  if (!createSynced(journal_, journalText(entries), exists)) return false;
  syncFolder(folderOf(journal_));
  return true;
}

bool FileGroupWriter::commit() {
  step(-1);
  if (!journal_.empty() && !writeJournal()) {
    failed_ = journal_;
    abandon();
    return false;
  }
  std::vector<std::string> folders;
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    step(static_cast<int>(i));
    if (std::rename(pending_[i].temp.c_str(), pending_[i].final.c_str()) != 0) {
      failed_ = pending_[i].final;
      if (!journal_.empty() && i > 0) {
        // Part of the group is new: the journal and the rest stay for recovery.
        interrupted_ = true;
        pending_.clear();
        return false;
      }
      if (!journal_.empty()) ::unlink(journal_.c_str());
      pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(i));
      abandon();
      return false;
    }
    addFolder(folders, folderOf(pending_[i].final));
  }
  step(static_cast<int>(pending_.size()));
  for (const std::string& f : folders) syncFolder(f);
  if (!journal_.empty()) {
    ::unlink(journal_.c_str());
    syncFolder(folderOf(journal_));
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
