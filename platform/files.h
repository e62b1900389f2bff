#pragma once
// Whole-file reads and safe writes. A group of files is written under
// temporary names first and only then renamed over the old ones, so a failed
// write (missing folder, read-only file, full disk) leaves every old file as
// it was.
//
// A group given a journal survives a crash as one: every temporary file is
// flushed to disk, then the journal (the final names and their temporary
// files, relative to a base folder, with an end line and a checksum) is
// written and flushed, then the files are renamed and the journal removed.
// recoverFileGroup, run before the files are read again, finishes the
// renames of a complete journal or removes the temporary files of one cut
// short, so the group is found wholly old or wholly new.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

bool fileExists(const std::string& path);
bool readFile(const std::string& path, std::string& bytes);

class FileGroupWriter {
 public:
  FileGroupWriter() = default;
  // A journalled group: every file must lie under baseFolder.
  FileGroupWriter(std::string journalPath, std::string baseFolder);
  ~FileGroupWriter();  // removes the temporary files of an unfinished group
  FileGroupWriter(const FileGroupWriter&) = delete;
  FileGroupWriter& operator=(const FileGroupWriter&) = delete;

  // Writes bytes to a fresh temporary file beside path (created exclusively,
  // never through an existing name or link) and flushes it to disk. A final
  // name that is a folder or a symbolic link is refused. On failure returns
  // false and failedPath() names the file that could not be written.
  bool add(const std::string& path, std::string_view bytes);
  // Renames every temporary file over its final name, in the order added.
  bool commit();
  void abandon();
  const std::string& failedPath() const { return failed_; }
  // After a failed commit: some files were already renamed. The journal is
  // kept, so recoverFileGroup completes the group the next time.
  bool interrupted() const { return interrupted_; }

  // Tests only: called with -1 once the temporary files are written (before
  // the journal), with k before the k-th rename (0-based, after the journal)
  // and with the number of files after the last rename, before the journal
  // is removed. Null: no call.
  using StepHook = void (*)(int step);
  static void setStepHook(StepHook hook);

 private:
  struct Pending {
    std::string temp, final;
  };
  bool writeJournal();
  std::vector<Pending> pending_;
  std::string failed_;
  std::string journal_, base_;
  bool interrupted_ = false;
};

// Writes one file safely (temporary name, then rename).
bool writeFileAtomically(const std::string& path, std::string_view bytes);

enum class GroupRecovery {
  none,       // no journal
  finished,   // complete journal: the remaining renames were done
  discarded,  // journal cut short: its temporary files were removed
  refused,    // a name outside baseFolder, or not a temporary of its final
              // name: nothing was touched, the journal was removed
  blocked,    // complete journal, but a rename failed: the journal stays
};

// Looks for the journal of a group written with baseFolder and settles it.
GroupRecovery recoverFileGroup(const std::string& journalPath, const std::string& baseFolder);

}  // namespace platform
