/*
 * Turns the raw text values of a DXF drawing into code page 1252 strings. textoDeEntidade runs the
 * steps in a fixed order. MTEXT formatting codes are stripped first, with the "\U+XXXX" escapes
 * left in place. textoDxfParaCp1252 then decodes those escapes and, for UTF-8 drawings, multi-byte
 * sequences. Last, the %% codes and caret codes are translated on the resulting 1252 bytes.
 * cortaTexto shortens such a result on its own without splitting an escape; the unnamed helpers
 * parse hex digits, escapes and UTF-8 sequences and write one character through
 * platform::codePointToCp1252.
 */
#include "editor/architecture/textos_dxf.h"

#include <cctype>
#include <cstdio>

#include "platform/text_file.h"

namespace {

// Value of a hex digit in either case, or -1 for any other character.
int valorHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "\U+XXXX" at s[i]: its code point, or -1.
long escapeUnicode(std::string_view s, std::size_t i) {
  // All seven bytes must be present, and the U may be either case. Example: "\U+00E9" gives 0xE9,
  // while "\U+00G9" gives -1 at the G.
  if (i + 7 > s.size() || s[i] != '\\' || (s[i + 1] != 'U' && s[i + 1] != 'u') || s[i + 2] != '+')
    return -1;
  long cp = 0;
  for (std::size_t k = i + 3; k < i + 7; ++k) {
    int h = valorHex(s[k]);
    if (h < 0) return -1;
    cp = cp * 16 + h;
  }
  return cp;
}

void escreveCaractere(char32_t cp, std::string& saida) {
  // A positive result is the 1252 byte, a negative one means 1252 has no such character, and 0
  // adds nothing.
  int b = platform::codePointToCp1252(cp);
  if (b > 0) {
    saida += static_cast<char>(b);
  } else if (b < 0) {
    char esc[16];
    // At least four upper-case hex digits, zero padded.
    std::snprintf(esc, sizeof esc, "\\U+%04X", static_cast<unsigned>(cp));
    saida += esc;
  }
  // A NUL character ends nothing here: it is dropped.
}

// Length of the UTF-8 sequence at s[i] and its code point; 0 when invalid.
int sequenciaUtf8(std::string_view s, std::size_t i, char32_t& cp) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // The lead byte gives the count of continuation bytes: 110xxxxx one, 1110xxxx two, 11110xxx
  // three. Any other byte, such as a stray continuation byte, is rejected.
  int extra = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  // The last continuation byte, at i + extra, must lie inside s.
  if (extra < 0 || i + extra >= s.size()) return 0;
  // Keeps the lead byte's payload bits (0x1F, 0x0F or 0x07). Example: C3 A9 keeps 0x03, then (0x03
  // << 6) | 0x29 gives 0xE9.
  char32_t v = c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char d = static_cast<unsigned char>(s[i + k]);
    // Each continuation byte must match 10xxxxxx.
    if ((d >> 6) != 2) return 0;
    v = (v << 6) | (d & 0x3F);
  }
  cp = v;
  return extra + 1;
}

}  // namespace

void textoDxfParaCp1252(std::string_view s, bool utf8, std::string& saida) {
  saida.clear();
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // Escapes are decoded whether or not the drawing is UTF-8; a backslash that does not start a
    // full escape falls through as a plain byte.
    if (c == '\\') {
      long cp = escapeUnicode(s, i);
      if (cp >= 0) {
        escreveCaractere(static_cast<char32_t>(cp), saida);
        i += 7;
        continue;
      }
    }
    // Only bytes 0x80 and above can start a multi-byte sequence. When one is invalid, the single
    // byte is copied and the scan resumes at the next byte.
    if (c >= 0x80 && utf8) {
      char32_t cp = 0;
      int n = sequenciaUtf8(s, i, cp);
      if (n > 0) {
        escreveCaractere(cp, saida);
        i += static_cast<std::size_t>(n);
        continue;
      }
    }
    // NUL bytes are dropped here too, as in escreveCaractere.
    if (c != 0) saida += static_cast<char>(c);
    ++i;
  }
}

void removeFormatacaoMtexto(std::string_view s, std::string& saida) {
  saida.clear();
  std::size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    // Unescaped braces only group formatting, so they vanish.
    if (c == '{' || c == '}') {
      ++i;
      continue;
    }
    // A backslash as the last character has no code and is copied.
    if (c != '\\' || i + 1 >= s.size()) {
      saida += c;
      ++i;
      continue;
    }
    char cod = s[i + 1];
    switch (cod) {
      case 'P':
      case 'X':
      case '~':
        saida += ' ';
        i += 2;
        break;
      case '\\':
      case '{':
      case '}':
        saida += cod;
        i += 2;
        break;
      case 'U':
      case 'u':
      case 'M':
      case 'm':
        // Character escapes stay for the code page conversion.
        saida += c;
        // Only the backslash is consumed here; the code letter and its digits are then copied as
        // plain characters by the next turns of the loop.
        ++i;
        break;
      case 'A': case 'C': case 'c': case 'F': case 'f': case 'H': case 'h':
      case 'Q': case 'q': case 'T': case 't': case 'W': case 'w': case 'p': {
        // Codes with an argument that ends at ';'.
        std::size_t fim = s.find(';', i + 2);
        // With no ';' the rest of the string is taken as the argument and dropped.
        i = fim == std::string_view::npos ? s.size() : fim + 1;
        break;
      }
      case 'S': {
        // Stacked text "\Sa^b;" reads a/b.
        std::size_t fim = s.find(';', i + 2);
        std::size_t f = fim == std::string_view::npos ? s.size() : fim;
        for (std::size_t k = i + 2; k < f; ++k) {
          char d = s[k];
          // Both separators read as '/': "\S1^2;" and "\S1#2;" both give "1/2".
          if (d == '^' || d == '#') d = '/';
          // A backslash inside the stack copies the character after it literally.
          if (d == '\\' && k + 1 < f) d = s[++k];
          saida += d;
        }
        i = fim == std::string_view::npos ? s.size() : fim + 1;
        break;
      }
      default:
        // Toggles without argument (\L, \l, \O, \o, \K, \k, \N) and unknown codes.
        i += 2;
        break;
    }
  }
}

void traduzCodigosPorcento(std::string& t) {
  // Strings without "%%" are left untouched.
  if (t.find("%%") == std::string::npos) return;
  std::string r;
  r.reserve(t.size());
  std::size_t i = 0;
  while (i < t.size()) {
    // A "%%" in the last two characters has no code letter and is copied.
    if (t[i] != '%' || i + 2 >= t.size() || t[i + 1] != '%') {
      r += t[i++];
      continue;
    }
    char c = t[i + 2];
    switch (c) {
      case 'd': case 'D': r += '\xB0'; i += 3; break;  // degree sign
      case 'p': case 'P': r += '\xB1'; i += 3; break;  // plus-minus
      case 'c': case 'C': r += '\xD8'; i += 3; break;  // diameter
      case '%': r += '%'; i += 3; break;
      // These toggles are dropped with their code.
      case 'u': case 'U': case 'o': case 'O': case 'k': case 'K': i += 3; break;
      default:
        if (i + 4 < t.size() && std::isdigit(static_cast<unsigned char>(c)) &&
            std::isdigit(static_cast<unsigned char>(t[i + 3])) &&
            std::isdigit(static_cast<unsigned char>(t[i + 4]))) {
          int v = (c - '0') * 100 + (t[i + 3] - '0') * 10 + (t[i + 4] - '0');
          // Exactly three digits are read. "%%176" gives byte 176, the byte %%d writes, while
          // "%%000" and values above 255 are consumed and write nothing.
          if (v > 0 && v < 256) r += static_cast<char>(v);
          i += 5;
        } else {
          // For an unknown code only the first '%' is copied, so the second is scanned again with
          // what follows it.
          r += t[i++];
        }
    }
  }
  t.swap(r);
}

void traduzCircunflexos(std::string& t) {
  if (t.find('^') == std::string::npos) return;
  std::string r;
  r.reserve(t.size());
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '^' && i + 1 < t.size()) {
      char c = t[i + 1];
      if (c == ' ') {
        r += '^';
        ++i;
        continue;
      }
      // '@' to '_' are the letters caret notation uses for control codes 0 to 31. A run of them
      // next to a blank gives one blank: "A ^JB" becomes "A B". A caret before any other
      // character, or at the end, is copied.
      if (c >= '@' && c <= '_') {
        if (r.empty() || r.back() != ' ') r += ' ';
        ++i;
        continue;
      }
    }
    r += t[i];
  }
  t.swap(r);
}

void cortaTexto(std::string& t, std::size_t maximo) {
  // Example: with maximo 10 and an escape at bytes 6 to 12, the scan covers 4 to 9, finds the
  // escape at 6 and cuts to 6 bytes.
  if (t.size() <= maximo) return;
  std::size_t corte = maximo;
  // An escape is 7 bytes: one that starts within the last 6 kept bytes would be cut.
  for (std::size_t k = corte >= 6 ? corte - 6 : 0; k < corte; ++k) {
    // escapeUnicode sees the whole text, so only a complete escape moves the cut.
    if (escapeUnicode(t, k) >= 0) {
      corte = k;
      break;
    }
  }
  t.resize(corte);
}

void textoDeEntidade(std::string_view bruto, bool mtexto, bool utf8, std::string& saida) {
  // Formatting is stripped before conversion: the stripping keeps "\U+" escapes and the conversion
  // then decodes them.
  if (mtexto) {
    std::string limpo;
    removeFormatacaoMtexto(bruto, limpo);
    textoDxfParaCp1252(limpo, utf8, saida);
  } else {
    textoDxfParaCp1252(bruto, utf8, saida);
  }
  // The %% and caret passes run on the converted 1252 bytes, for TEXT and MTEXT alike.
  traduzCodigosPorcento(saida);
  traduzCircunflexos(saida);
}
