/*
 * Maps the Windows-style paths the programs write to real paths, and checks project codes.
 * components splits at either separator, and underRoot recognizes the root without regard to case.
 * On Windows mapPath returns the path unchanged. Elsewhere it swaps the first two components for
 * installRoot and walks the rest, matching each against the disk without regard to case while the
 * walk still follows existing entries. projectPath validates the code and file name before
 * building the path it hands to mapPath.
 */
#include "platform/paths.h"

#include <cstdlib>
#include <vector>

#ifndef _WIN32
#include <dirent.h>
#include <sys/stat.h>
#endif

#include "platform/text_file.h"

namespace platform {

namespace {

// Only ASCII letters fold; bytes of 0x80 and above compare exactly.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// The components of a path; runs of separators count as one.
std::vector<std::string_view> components(std::string_view p) {
  // Example: "c:\\\\vortana.v10//obras" gives "c:", "vortana.v10", "obras". A leading separator
  // leaves no empty component.
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < p.size()) {
    while (i < p.size() && isSeparator(p[i])) ++i;
    std::size_t b = i;
    while (i < p.size() && !isSeparator(p[i])) ++i;
    if (i > b) out.push_back(p.substr(b, i - b));
  }
  return out;
}

bool underRoot(const std::vector<std::string_view>& c) {
  // "c:" alone is not under the root; the second component must be present.
  return c.size() >= 2 && equalsNoCase(c[0], "c:") && equalsNoCase(c[1], "vortana.v10");
}

#ifndef _WIN32
bool exists(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0;
}

// The entry of dir whose name equals name without regard to case; the
// smallest such name when there are several, so the choice is stable.
std::string findNoCase(const std::string& dir, std::string_view name) {
  // Returns empty when dir cannot be opened or nothing matches.
  DIR* d = ::opendir(dir.c_str());
  if (!d) return {};
  std::string best;
  while (const dirent* e = ::readdir(d)) {
    std::string_view n = e->d_name;
    if (n == "." || n == "..") continue;
    if (equalsNoCase(n, name) && (best.empty() || n < best)) best = n;
  }
  ::closedir(d);
  return best;
}
#endif

}  // namespace

#ifdef _WIN32

std::string installRoot() { return "c:\\vortana.v10"; }

std::string mapPath(std::string_view p) { return std::string(p); }

#else

std::string installRoot() {
  std::string root;
  if (const char* r = std::getenv("VORTANA_ROOT"); r && *r) {
    root = r;
  } else {
    const char* home = std::getenv("HOME");
    root = std::string(home && *home ? home : ".") + "/vortana.v10";
  }
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  return root;
}

std::string mapPath(std::string_view p) {
  std::vector<std::string_view> comps = components(p);
  if (!underRoot(comps)) {
    // Only a leading separator is preserved. "\\a\\\\b" becomes "/a/b".
    std::string out = !p.empty() && isSeparator(p[0]) ? "/" : "";
    for (std::size_t i = 0; i < comps.size(); ++i) {
      if (i > 0) out += '/';
      out += comps[i];
    }
    return out;
  }
  std::string out = installRoot();
  // Length of out before each component added, so ".." can drop one.
  std::vector<std::size_t> marks;
  // matching is true while out exists; once a component is missing, later ones are not searched.
  bool matching = exists(out);
  for (std::size_t i = 2; i < comps.size(); ++i) {
    std::string_view c = comps[i];
    if (c == ".") continue;
    if (c == "..") {
      // ".." with nothing added does nothing, so it never climbs above the root.
      if (!marks.empty()) {
        out.resize(marks.back());
        marks.pop_back();
      }
      matching = exists(out);
      continue;
    }
    marks.push_back(out.size());
    std::string candidate = out + "/" + std::string(c);
    // An exact existing name wins; the directory scan runs only when it is absent.
    if (matching && !exists(candidate)) {
      std::string found = findNoCase(out, c);
      if (found.empty())
        matching = false;  // new from here on: kept as written
      else
        candidate = out + "/" + found;
    }
    out = std::move(candidate);
  }
  return out;
}

#endif

bool isInstallPath(std::string_view p) { return underRoot(components(p)); }

std::string checkProjectCode(std::string_view code) {
  if (code.empty()) return "o código da obra está vazio";
  // The limit counts bytes, not characters.
  if (code.size() > 11)
    return "o código da obra tem " + std::to_string(code.size()) + " caracteres; o máximo é 11";
  for (char ch : code) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) return "o código da obra contém um caractere de controle";
    if (isSeparator(ch)) return "o código da obra não pode conter \\ nem /";
    if (ch == ':') return "o código da obra não pode conter \":\"";
  }
  if (code == ".") return "o código da obra não pode ser \".\"";
  // Any "..", including inside "a..b", is refused.
  if (code.find("..") != std::string_view::npos) return "o código da obra não pode conter \"..\"";
  return {};
}

std::string projectPath(std::string_view code, std::string_view fileName) {
  if (!checkProjectCode(code).empty()) return {};
  if (fileName.empty() || fileName == "." || fileName.find("..") != std::string_view::npos)
    return {};
  for (char c : fileName)
    if (isSeparator(c) || c == ':') return {};
#ifdef _WIN32
  std::string name(code), file(fileName);
#else
  // Names on disk are UTF-8 here; the files hold the code in code page 1252.
  std::string name = cp1252ToUtf8(code), file = cp1252ToUtf8(fileName);
#endif
  // Each piece is checked first, so the mapped path stays one folder and one file below obras.
  return mapPath("c:\\vortana.v10\\obras\\" + name + "\\" + file);
}

}  // namespace platform
