/*
 * Builds and reads the journal text for a group of files, and settles a journal left behind by a
 * crash. journalText writes a header, one final/temp line per entry, and an end line that holds
 * the entry count and a checksum of every byte before it. parseJournal recovers the entries and
 * reports the journal complete only when that end line is the last line and matches.
 * recoverFileGroup reads the journal without following links and checks each entry: it must lie
 * under the base folder, be a temporary of its own final name, and sit in real folders. It then
 * deletes the temporaries of a cut-short journal, or renames those of a complete one, and syncs
 * the touched folders before removing the journal.
 */
#include "platform/file_journal.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"

namespace platform {

namespace {

constexpr std::string_view kHeader = "VORTANA GRUPO 1";

// Returns exactly 16 lowercase hex digits of a 64-bit hash; buf holds them plus the terminator.
std::string checksum(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a, 64 bits
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016" PRIx64, h);
  return buf;
}

// before is the whole text ahead of the end line, header included, so any changed or cut entry
// line fails the later match. For one entry the result is "FIM 1 " followed by the hash of the
// header line and that entry line.
std::string endLine(std::size_t count, std::string_view before) {
  return "FIM " + std::to_string(count) + " " + checksum(before);
}

// Empty components come from "//" or a trailing '/'. No '/' reaches here because callers split on
// it.
bool plainName(std::string_view c) {
  if (c.empty() || c == "." || c == "..") return false;
  return std::none_of(c.begin(), c.end(), [](char ch) {
    auto u = static_cast<unsigned char>(ch);
    return u < 0x20 || u == 0x7f || ch == '\\';
  });
}

std::string nameOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// For final "d/x.cfg", temp must be "d/x.cfg.tmp" plus exactly six letters or digits, e.g.
// "d/x.cfg.tmpA1b2C3", in the same folder. The size check first leaves exactly the six suffix
// characters for all_of.
bool isTempOf(const std::string& temp, const std::string& final) {
  if (folderOf(temp) != folderOf(final)) return false;
  const std::string prefix = nameOf(final) + std::string(kTempMark);
  const std::string name = nameOf(temp);
  if (name.size() != prefix.size() + kTempSuffixLength || name.compare(0, prefix.size(), prefix))
    return false;
  return std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Every folder between base and the file is a real folder, not a link.
bool realFolders(const std::string& base, const std::string& rel) {
  // Only the folders of rel are checked, not its last component, and lstat makes a link to a
  // folder fail. For "a/b/f" the function checks base/a, then base/a/b.
  std::string cur = base;
  std::size_t start = 0, slash;
  while ((slash = rel.find('/', start)) != std::string::npos) {
    cur += "/" + rel.substr(start, slash - start);
    struct stat st;
    if (::lstat(cur.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    start = slash + 1;
  }
  return true;
}

// isTempOf keeps temp in final's folder, so checking the folders of final covers both names.
bool sound(const std::string& base, const JournalEntry& e) {
  return !relativeInside(base, base + "/" + e.final).empty() &&
         !relativeInside(base, base + "/" + e.temp).empty() && isTempOf(e.temp, e.final) &&
         realFolders(base, e.final);
}

bool isRegular(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The unlink result is ignored. The folder sync makes the removal reach the disk.
void removeJournal(const std::string& journal) {
  ::unlink(journal.c_str());
  syncFolder(folderOf(journal));
}

}  // namespace

std::string journalText(const std::vector<JournalEntry>& entries) {
  std::string t(kHeader);
  t += "\n";
  for (const JournalEntry& e : entries) t += e.final + "\t" + e.temp + "\n";
  // The checksum covers the header and every entry line, the same prefix parseJournal hashes.
  return t + endLine(entries.size(), t) + "\n";
}

// Only lines ending in '\n' are read, so a trailing partial line is dropped. A wrong header
// returns with no entries. Lines with no tab or with two tabs are skipped.
void parseJournal(std::string_view bytes, std::vector<JournalEntry>& entries, bool& complete) {
  entries.clear();
  complete = false;
  std::size_t pos = 0, nl;
  bool first = true;
  while ((nl = bytes.find('\n', pos)) != std::string_view::npos) {
    std::string_view line = bytes.substr(pos, nl - pos);
    if (first) {
      if (line != kHeader) return;
      first = false;
    } else if (nl + 1 == bytes.size() && line == endLine(entries.size(), bytes.substr(0, pos))) {
      complete = true;
      return;
    } else if (std::size_t tab = line.find('\t');
               tab != std::string_view::npos && line.find('\t', tab + 1) == std::string_view::npos) {
      entries.push_back({std::string(line.substr(0, tab)), std::string(line.substr(tab + 1))});
    }
    pos = nl + 1;
  }
}

std::string relativeInside(const std::string& base, const std::string& path) {
  // Example: base "/d" and path "/d/a/b" give "a/b"; "/d", "/d/" and "/dx/a" give "".
  if (base.empty() || path.size() <= base.size() + 1 || path.compare(0, base.size(), base) ||
      path[base.size()] != '/')
    return "";
  std::string rel = path.substr(base.size() + 1);
  std::size_t start = 0;
  for (;;) {
    std::size_t slash = rel.find('/', start);
    // When no slash remains, slash is npos and the length covers the rest of rel.
    std::string_view c = std::string_view(rel).substr(start, slash - start);
    if (!plainName(c)) return "";
    if (slash == std::string::npos) return rel;
    start = slash + 1;
  }
}

// "/x" gives "/", "a/b" gives "a", and "x" gives "".
std::string folderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}

void addFolder(std::vector<std::string>& folders, const std::string& folder) {
  if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
}

void syncFolder(const std::string& folder) {
  if (folder.empty()) return;
  // Failures to open or fsync are ignored.
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

GroupRecovery recoverFileGroup(const std::string& journalPath, const std::string& baseFolder) {
  struct stat st;
  // A folder in its place is no journal (and a new group cannot write one).
  if (::lstat(journalPath.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return GroupRecovery::none;
  std::string bytes;
  if (!S_ISREG(st.st_mode) || !readFile(journalPath, bytes)) {
    if (!S_ISREG(st.st_mode)) removeJournal(journalPath);  // a link is never read through
    return GroupRecovery::refused;
  }
  std::vector<JournalEntry> entries;
  bool complete = false;
  parseJournal(bytes, entries, complete);
  std::vector<std::string> folders;
  if (!complete) {
    // The renames never started: the old files are whole, the new ones go.
    for (const JournalEntry& e : entries) {
      // An unsound entry is simply skipped here, since this branch only deletes regular
      // temporaries and never renames.
      if (!sound(baseFolder, e)) continue;
      const std::string temp = baseFolder + "/" + e.temp;
      if (isRegular(temp)) ::unlink(temp.c_str());
      addFolder(folders, folderOf(temp));
    }
    for (const std::string& f : folders) syncFolder(f);
    removeJournal(journalPath);
    return GroupRecovery::discarded;
  }
  // A single unsound entry refuses the whole complete journal before any rename, so no part of it
  // is applied.
  for (const JournalEntry& e : entries) {
    if (!sound(baseFolder, e)) {
      removeJournal(journalPath);
      return GroupRecovery::refused;
    }
  }
  // After a failed rename the remaining entries are still tried, and the journal is kept so a
  // later run can retry.
  bool blocked = false;
  for (const JournalEntry& e : entries) {
    const std::string temp = baseFolder + "/" + e.temp, final = baseFolder + "/" + e.final;
    // A temporary file already gone was renamed before the crash.
    if (isRegular(temp) && std::rename(temp.c_str(), final.c_str()) != 0) blocked = true;
    addFolder(folders, folderOf(final));
  }
  for (const std::string& f : folders) syncFolder(f);
  if (blocked) return GroupRecovery::blocked;
  removeJournal(journalPath);
  return GroupRecovery::finished;
}

}  // namespace platform
