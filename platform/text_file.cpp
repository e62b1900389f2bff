/*
 * Writes and reads the suite's text files and converts text between code page 1252 and UTF-8.
 * TextWriter appends each value to its buffer and ends it with CR LF. TextReader walks a view of
 * the bytes with one position and a line count. Numbers are read as whitespace-separated tokens,
 * while text() takes whole lines. The afterValue_ flag, set by each token and cleared by text(),
 * lets a text read right after a number skip the remainder of that number's line. Failures leave a
 * Portuguese message in error_.
 */
#include "platform/text_file.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/numbers.h"

namespace platform {

void appendFixed(std::string& out, double v, int width, int decimals) {
  // to_chars with a precision is exact, as glibc's printf is: both round the
  // binary value itself, half to even, so the bytes match printf's.
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  std::size_t len = r.ec == std::errc() ? static_cast<std::size_t>(r.ptr - buf) : 0;
  // Pads on the left to width, as printf does; for example 1.6 with width 10 and decimals 5 gives
  // "1.60000", seven bytes, after three spaces. If the result fails to convert, only the padding
  // is written.
  if (static_cast<int>(len) < width) out.append(static_cast<std::size_t>(width) - len, ' ');
  out.append(buf, len);
}

void TextWriter::integer(long long v) {
  // 24 bytes hold any long long, whose longest form is 20 characters with the sign.
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  buf_.append(buf, static_cast<std::size_t>(r.ptr - buf));
  endLine();
}

void TextWriter::fixed(double v, int width, int decimals) {
  appendFixed(buf_, v, width, decimals);
  endLine();
}

void TextWriter::text(std::string_view s) {
  buf_.append(s);
  endLine();
}

static bool isSpace(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f';
}

// The text shows at most 20 bytes of the token, and an empty token is reported as the end of the
// file. It always returns false, so callers can return its result directly.
bool TextReader::fail(const char* what, std::string_view tok) {
  error_ = std::string("esperado ") + what;
  if (tok.empty()) {
    error_ += ", fim do arquivo";
  } else {
    error_ += ", encontrado \"";
    error_.append(tok.substr(0, 20));
    error_ += "\"";
  }
  return false;
}

// Skips white space, counting each LF in line_, then takes the bytes up to the next white space.
// The token can be empty only when the bytes are used up.
bool TextReader::token(std::string_view& tok, const char* what) {
  while (pos_ < s_.size() && isSpace(s_[pos_])) {
    if (s_[pos_] == '\n') ++line_;
    ++pos_;
  }
  std::size_t b = pos_;
  while (pos_ < s_.size() && !isSpace(s_[pos_])) ++pos_;
  tok = s_.substr(b, pos_ - b);
  afterValue_ = true;
  if (tok.empty()) return fail(what, tok);
  return true;
}

// Advances pos_ and line_ past the trailing white space, so line() afterwards points at the last
// line.
bool TextReader::atEnd() {
  while (pos_ < s_.size() && isSpace(s_[pos_])) {
    if (s_[pos_] == '\n') ++line_;
    ++pos_;
  }
  return pos_ >= s_.size();
}

// NaN, the infinities and absurd magnitudes are no values of these files.
static bool withinBound(double x) { return std::fabs(x) <= kMaxFileMagnitude; }

bool TextReader::integer(int& v) {
  std::string_view tok;
  if (!token(tok, "um número inteiro")) return false;
  std::string_view t = tok;
  // from_chars rejects a leading '+', so it is dropped here, but only when digits follow; a lone
  // "+" still fails.
  if (t.size() > 1 && t[0] == '+') t.remove_prefix(1);
  int x = 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), x);
  // The whole token must be consumed, so "12abc" fails; a value outside int sets ec.
  if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !withinBound(x))
    return fail("um número inteiro", tok);
  v = x;
  return true;
}

bool TextReader::real(double& v) {
  std::string_view tok;
  if (!token(tok, "um número")) return false;
  std::string_view t = tok;
  if (t.size() > 1 && t[0] == '+') t.remove_prefix(1);
  double x = 0;
  // from_chars also accepts "inf" and "nan"; withinBound then rejects them, because fabs(NaN)
  // compares false. A decimal comma, as in "1,5", stops the parse early and fails the end check.
  auto r = std::from_chars(t.data(), t.data() + t.size(), x);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !withinBound(x))
    return fail("um número", tok);
  v = x;
  return true;
}

bool TextReader::real(float& v) {
  double x = 0;
  if (!real(x)) return false;
  // The range check is made on the double before it is narrowed.
  v = static_cast<float>(x);
  return true;
}

bool TextReader::text(char* dst, std::size_t cap) {
  if (afterValue_) {
    // Pass the blanks after the number; a text written on the number's own
    // line (hand-edited files) starts at its first non-blank, as scanf's "\n"
    // would leave it.
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r')) ++pos_;
    if (pos_ < s_.size() && s_[pos_] == '\n') {
      ++pos_;
      ++line_;
    }
  }
  afterValue_ = false;
  // Reports "fim do arquivo" through the empty token.
  if (pos_ >= s_.size()) return fail("um texto", {});
  std::size_t b = pos_;
  while (pos_ < s_.size() && s_[pos_] != '\n') ++pos_;
  std::size_t e = pos_;
  if (pos_ < s_.size()) {
    ++pos_;
    ++line_;
  }
  // Drops the CR of a CR LF end, so files with either line end give the same text.
  if (e > b && s_[e - 1] == '\r') --e;
  std::size_t n = e - b;
  // cap must be at least 1 to leave room for the NUL. A longer line is cut here, but pos_ has
  // already passed all of it.
  if (n > cap - 1) n = cap - 1;
  std::memcpy(dst, s_.data() + b, n);
  dst[n] = '\0';
  return true;
}

// Characters of 0x80..0x9F in code page 1252.
static const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

static void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Bytes below 0x80 are copied as they are, and 0x80 to 0x9F go through the table. 0xA0 to 0xFF
// equal their code points, so 0xE9 becomes 0xC3 0xA9.
std::string cp1252ToUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size() + s.size() / 4);
  for (unsigned char c : s) {
    if (c < 0x80) out += static_cast<char>(c);
    else if (c < 0xA0) appendUtf8(out, kCp1252High[c - 0x80]);
    else appendUtf8(out, c);
  }
  return out;
}

int codePointToCp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  // Linear search over the 32 table entries; the first match gives 0x80 plus its index.
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == c) return 0x80 + i;
  return -1;
}

static char fromCodePoint(char32_t c) {
  int b = codePointToCp1252(c);
  return b < 0 ? '?' : static_cast<char>(b);
}

std::string utf8ToCp1252(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the number of continuation bytes: 110xxxxx gives 1, 1110xxxx gives 2,
    // 11110xxx gives 3. A stray continuation byte or an invalid byte gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // For extra 0 the test never holds; otherwise it catches a sequence cut short by the end of
    // the string.
    if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
      out += '?';
      ++i;
      continue;
    }
    // 0x3F >> extra keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07.
    char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      // Each continuation byte must be 10xxxxxx. On a mismatch a '?' is written and only the lead
      // byte is passed, so the following bytes are examined again; C3 A9 decodes to 0xE9.
      if ((d >> 6) != 2) { ok = false; break; }
      cp = (cp << 6) | (d & 0x3F);
    }
    if (!ok) {
      out += '?';
      ++i;
      continue;
    }
    out += fromCodePoint(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

}  // namespace platform
