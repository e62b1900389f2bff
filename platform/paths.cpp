#include "platform/paths.h"

#include <cstdlib>

namespace platform {

// Provisional: maps the root and the separators only; case matching comes next.
std::string installRoot() {
  if (const char* r = std::getenv("VORTANA_ROOT"); r && *r) return r;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/vortana.v10";
}

std::string mapPath(std::string_view p) {
  std::string s(p);
  for (char& c : s)
    if (c == '\\') c = '/';
  std::string prefix = "c:/vortana.v10";
  std::string low = s.substr(0, prefix.size());
  for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string rest = low == prefix ? s.substr(prefix.size()) : s;
  std::string out = installRoot();
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == '/' && !out.empty() && out.back() == '/') continue;
    out += rest[i];
  }
  return out;
}

std::string checkProjectCode(std::string_view code) {
  if (code.empty() || code.size() > 11) return "código da obra deve ter de 1 a 11 caracteres";
  return {};
}

}  // namespace platform
