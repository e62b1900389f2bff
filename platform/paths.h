#pragma once
// Paths of the installation. The programs name their files as on Windows,
// under the fixed root "c:\vortana.v10\" with '\', '//' or '/' and any case.
// Elsewhere that root is the folder named by VORTANA_ROOT, or
// $HOME/vortana.v10 when it is unset, and every component below it is
// matched without regard to case against what exists on disk.
#include <string>
#include <string_view>

namespace platform {

// The installation root on this machine, without a trailing separator.
std::string installRoot();

// True when the path, as the programs write it, lies under "c:\vortana.v10"
// (any separators, any case).
bool isInstallPath(std::string_view programPath);

// Maps a path as the programs write it ("c:\\vortana.v10\\obras\\X\\X.edi",
// "c://vortana.v10//tabelas//cor.par") to a real path. Components that do not
// exist yet are kept as written, so the result can name a file to create.
// "." is dropped and ".." never climbs above the root. A path outside the
// root only has its separators made '/'.
std::string mapPath(std::string_view programPath);

// A project code names a folder and files: 1 to 11 characters, no path
// separator, no "..", not ".", no ':', no control character. Returns an
// empty string when it is sound, else the reason, in Portuguese (UTF-8).
std::string checkProjectCode(std::string_view code);

// The real path of a file in the folder of a project,
// "c:\vortana.v10\obras\<code>\<fileName>". The code is taken as the files
// hold it (code page 1252). Empty when checkProjectCode refuses the code or
// the file name is not a plain name, so no path outside the project folder
// is ever built from a code.
std::string projectPath(std::string_view code, std::string_view fileName);

}  // namespace platform
