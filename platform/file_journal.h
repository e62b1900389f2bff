#pragma once
// The journal of a file group and the path helpers it needs; used by
// platform/files.cpp only.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A temporary file is named "<final name>.tmp" and six letters or digits.
inline constexpr std::string_view kTempMark = ".tmp";
inline constexpr std::size_t kTempSuffixLength = 6;

// Paths relative to the group's base folder, '/' separated.
struct JournalEntry {
  std::string final, temp;
};

// "VORTANA GRUPO 1", one "final<TAB>temp" line per file, and the end line
// "FIM <count> <checksum of every byte before it>".
std::string journalText(const std::vector<JournalEntry>& entries);
// The entries of every whole line; complete when the end line is there
// and matches.
void parseJournal(std::string_view bytes, std::vector<JournalEntry>& entries, bool& complete);

// path relative to base when it lies below it and every component is a
// plain name (no "", ".", "..", control character or backslash); else "".
std::string relativeInside(const std::string& base, const std::string& path);
std::string folderOf(const std::string& path);  // "" for a bare name
void addFolder(std::vector<std::string>& folders, const std::string& folder);
// Flushes a folder's entries to disk (best effort: some file systems refuse).
void syncFolder(const std::string& folder);

}  // namespace platform
