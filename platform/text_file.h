#pragma once
// Text files as the suite writes them: one value a line, C printf formats in
// the "C" locale, CR LF line ends, texts as code page 1252 bytes. Reading
// follows scanf: white space (line ends included) is skipped before a number,
// and LF alone is accepted as a line end.
#include <string>
#include <string_view>

namespace platform {

// Builds a file's bytes in memory; each call writes one line.
class TextWriter {
 public:
  void reserve(std::size_t bytes) { buf_.reserve(bytes); }
  void integer(long long v);                      // "%d\n", "%ld\n"
  void fixed(double v, int width, int decimals);  // "%W.Dlf\n", "%W.Df\n" (width 0: "%.Df\n")
  void text(std::string_view s);                  // "%s\n"
  const std::string& bytes() const { return buf_; }
  void clear() { buf_.clear(); }

 private:
  void endLine() { buf_ += "\r\n"; }
  std::string buf_;
};

// Formats one value exactly as printf("%W.Df") would, without the line end.
void appendFixed(std::string& out, double v, int width, int decimals);

// Reads values from a file's bytes. Every call returns false at the end of
// the bytes or on a value that is not a number of its kind; error() then says
// which (in Portuguese) and line() gives the line number. NaN, infinities
// and magnitudes above kMaxFileMagnitude are not numbers here.
class TextReader {
 public:
  explicit TextReader(std::string_view bytes) : s_(bytes) {}
  bool integer(int& v);
  bool real(double& v);
  bool real(float& v);
  // A text line of at most cap-1 bytes, NUL-terminated, line end removed,
  // longer lines cut. After a number, the rest of the number's line is
  // passed first, so leading blanks and empty texts are kept.
  bool text(char* dst, std::size_t cap);
  int line() const { return line_; }
  const std::string& error() const { return error_; }
  bool atEnd();  // only white space left

 private:
  bool token(std::string_view& tok, const char* what);
  bool fail(const char* what, std::string_view tok);
  std::string_view s_;
  std::size_t pos_ = 0;
  int line_ = 1;
  bool afterValue_ = false;
  std::string error_;
};

// Code page 1252 <-> UTF-8. Bytes that have no character in 1252 (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the C1 controls of the same value; characters
// outside 1252 become '?'.
std::string cp1252ToUtf8(std::string_view s);
std::string utf8ToCp1252(std::string_view s);
// The 1252 byte of one character, or -1 when the code page has none.
int codePointToCp1252(char32_t c);

}  // namespace platform
