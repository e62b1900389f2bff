#pragma once
// Starting a sibling program by its command line as the suite writes it
// ("c:\vortana.v10\VortanaV10obra.exe 124 cad"), with a normal window and
// without waiting. The program is looked up in the installation (the path
// mapped by platform::mapPath, with or without its ".exe"); in script mode the
// command line is logged as `start "..."` whether or not it exists.
#include <QString>
#include <string>
#include <vector>

namespace script {

// What really starts a program: the installed executable and its arguments
// (the words of the command line after the program). True when it started.
using ProgramStarter = bool (*)(const std::string& executable, const std::vector<std::string>& arguments);

// Replaces the starter (tests record starts instead of running programs).
void setProgramStarter(ProgramStarter starter);

// The installed executable a command line names, or "" when there is none.
std::string installedExecutable(const QString& commandLine);

// Logs (script mode) and starts. False with the reason in Portuguese, ready
// for a plain message, when the program is missing or did not start.
bool startProgram(const QString& commandLine, QString* reason = nullptr);

}  // namespace script
