/*
 * Splits the bytes into lines and hands them out two at a time, as a group code and its value.
 * LeitorPares keeps a byte position, a count of lines read and a state. Once the state leaves
 * lendo, every later call to proximo returns false without reading. lerReal and lerInteiro parse
 * value text with std::from_chars, so the locale plays no part.
 */
#include "editor/architecture/pares_dxf.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/numbers.h"

std::string_view aparado(std::string_view v) {
  std::size_t i = 0, f = v.size();
  while (i < f && (v[i] == ' ' || v[i] == '\t')) ++i;
  while (f > i && (v[f - 1] == ' ' || v[f - 1] == '\t' || v[f - 1] == '\r')) --f;
  // Only the right side drops a '\r', which a lone CR left before a line end would otherwise keep.
  return v.substr(i, f - i);
}

bool LeitorPares::linha(std::string_view& l) {
  if (pos_ >= s_.size()) return false;
  const char* ini = s_.data() + pos_;
  // With no LF left, the line runs to the end of the bytes.
  const void* nl = std::memchr(ini, '\n', s_.size() - pos_);
  std::size_t fim = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - s_.data())
                       : s_.size();
  std::size_t tam = fim - pos_;
  // A CR is removed only when it sits just before the LF or the end of the bytes.
  if (tam > 0 && ini[tam - 1] == '\r') --tam;
  l = std::string_view(ini, tam);
  // Without an LF, pos_ lands on size(), so the next call returns false.
  pos_ = nl ? fim + 1 : fim;
  ++linha_;
  return true;
}

bool LeitorPares::proximo(ParDxf& par) {
  if (estado_ != EstadoPares::lendo) return false;
  std::string_view codigo, valor;
  if (!linha(codigo)) {
    estado_ = EstadoPares::fimDados;
    return false;
  }
  par.linha = linha_;
  std::string_view c = aparado(codigo);
  const char* ini = c.data();
  const char* fim = c.data() + c.size();
  // std::from_chars refuses a leading '+', so it is stepped over first.
  if (ini != fim && *ini == '+') ++ini;
  auto [p, ec] = std::from_chars(ini, fim, par.codigo);
  if (c.empty() || ec != std::errc() || p != fim) {
    // A blank last line is only the file's trailing line end.
    estado_ = (c.empty() && pos_ >= s_.size()) ? EstadoPares::fimDados : EstadoPares::codigoInvalido;
    return false;
  }
  if (!linha(valor)) {
    estado_ = EstadoPares::truncado;
    return false;
  }
  par.valor = valor;
  return true;
}

bool lerReal(std::string_view valor, double& v) {
  std::string_view t = aparado(valor);
  const char* ini = t.data();
  const char* fim = t.data() + t.size();
  if (ini != fim && *ini == '+') ++ini;
  double r = 0;
  auto [p, ec] = std::from_chars(ini, fim, r);
  // Text that is only partly parsed, such as "1.5x", is refused, and so are infinities, NaN and
  // out-of-range values.
  if (ini == fim || ec != std::errc() || p != fim || !std::isfinite(r) || std::fabs(r) >= 1e100)
    return false;
  v = r;
  return true;
}

bool lerInteiro(std::string_view valor, int& v) {
  std::string_view t = aparado(valor);
  const char* ini = t.data();
  const char* fim = t.data() + t.size();
  if (ini != fim && *ini == '+') ++ini;
  int r = 0;
  auto [p, ec] = std::from_chars(ini, fim, r);
  if (ini != fim && ec == std::errc() && p == fim) {
    v = r;
    return true;
  }
  double d = 0;
  // For "1.0", the integer parse stops at '.', so p != fim and the value is read again as a real;
  // platform::toInt may still refuse it.
  return lerReal(valor, d) && platform::toInt(d, v);
}
