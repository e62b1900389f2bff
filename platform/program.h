#pragma once
// Starting the suite's programs by their command lines, as the programs
// write them ("c:\vortana.v10\VortanaV10a.exe 124 cad"). The line is split
// into words and the program is started directly from them, never through a
// shell, and never waited for.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Splits a command line at blanks (spaces and tabs); a run of blanks is one
// separator, so "vortajuda.exe  page.htm" gives two words.
std::vector<std::string> splitCommandLine(std::string_view commandLine);

// The executable of the installation that a program path names, matched
// without regard to case and found with or without its ".exe"; empty when
// there is none.
std::string findProgram(std::string_view programPath);

struct ProgramStart {
  bool started = false;
  std::string missing;  // the program as written, when no executable was found
  std::string error;    // why it did not start otherwise (Portuguese), empty if started
};

// A command line resolved for this machine: the installed executable and the
// arguments, those that name paths under the installation root mapped as the
// program path is. `missing` holds the program as written when it is not
// installed; an empty line gives an empty executable.
struct Command {
  std::string executable;
  std::vector<std::string> arguments;
  std::string missing;
};
Command resolveCommand(std::string_view commandLine);

// Starts an executable with its arguments, without a shell and without
// waiting for it.
ProgramStart startExecutable(const std::string& executable, const std::vector<std::string>& arguments);

// resolveCommand, then startExecutable.
ProgramStart startProgram(std::string_view commandLine);

}  // namespace platform
