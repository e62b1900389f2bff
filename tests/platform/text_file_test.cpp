/*
 * Tests the text writer's fixed-point output byte for byte against printf, and the CRLF that ends
 * each value it writes. It also covers the scanf-like reader, which accepts CRLF or LF and refuses
 * non-numbers and magnitudes above its limit. The code page 1252 and UTF-8 conversion must survive
 * a round trip.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

using platform::TextReader;
using platform::TextWriter;

// The writer must give printf's bytes exactly, halfway cases included.
TEST(TextWriter, FixedMatchesPrintf) {
  // A width of 0 means no padding, matching "%.6f".
  struct Formato { int largura, decimais; const char* fmt; };
  const Formato formatos[] = {{10, 3, "%10.3f"}, {10, 4, "%10.4f"}, {3, 0, "%3.0f"},
                              {10, 2, "%10.2f"}, {10, 0, "%10.0f"}, {0, 6, "%.6f"},
                              {10, 5, "%10.5f"}};
  // 12.5, 13.5 and 0.125 are exact ties in binary, and 2.675 is not exactly representable, so the
  // writer must round each just as printf does.
  std::vector<double> valores = {0.0, -0.0, 12.5, 13.5, 0.0005, 0.0015, -0.0004, 1e-9,
                                 2.675, 1234567.8915, -98765.4321, 1e15, -1e300, 0.125,
                                 999.9995, 3.14159265358979, INFINITY, -INFINITY};
  // A fixed seed makes the 22000 added values the same on every run.
  std::mt19937_64 gerador(42);
  std::uniform_real_distribution<double> dist(-20000.0, 20000.0);
  for (int i = 0; i < 20000; ++i) valores.push_back(dist(gerador));
  // Multiples of 1/2000 are multiples of 0.0005, so at three decimals many fall on or next to a
  // halfway digit.
  for (int i = 0; i < 2000; ++i) valores.push_back(std::round(dist(gerador) * 2000) / 2000);
  for (const auto& f : formatos) {
    for (double v : valores) {
      char esperado[512];
      std::snprintf(esperado, sizeof esperado, f.fmt, v);
      std::string obtido;
      platform::appendFixed(obtido, v, f.largura, f.decimais);
      ASSERT_EQ(obtido, esperado) << f.fmt << " " << v;
    }
  }
}

TEST(TextWriter, LinesEndInCrLf) {
  TextWriter w;
  w.integer(-12);
  // Width 10 with 3 decimals turns 3.5 into "3.500" padded to ten characters, and each call ends
  // its own line with CRLF.
  w.fixed(3.5, 10, 3);
  w.text("  PAREDE");
  w.text("");
  EXPECT_EQ(w.bytes(), "-12\r\n     3.500\r\n  PAREDE\r\n\r\n");
}

TEST(TextReader, ReadsLikeScanfFromCrLfOrLf) {
  // The same values are read from CRLF lines, from LF lines, and from blanks and empty lines
  // between numbers; the float overload reads "-1e3".
  for (const char* bytes : {"7\r\n  2.5\r\n-1e3\r\n", "7\n2.5\n-1e3\n", " 7 2.5\n\n\n-1e3"}) {
    TextReader r(bytes);
    int i = 0;
    double d = 0;
    float f = 0;
    ASSERT_TRUE(r.integer(i));
    ASSERT_TRUE(r.real(d));
    ASSERT_TRUE(r.real(f));
    EXPECT_EQ(i, 7);
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(f, -1000.0f);
    EXPECT_TRUE(r.atEnd());
  }
}

TEST(TextReader, TextsKeepLeadingBlanksAndEmptyLines) {
  // text reads the rest of a line as it stands, keeping leading blanks and giving "" for an empty
  // line.
  TextReader r("3\r\n  SALA\r\n\r\n4\r\nfim");
  int i = 0;
  char t[80];
  ASSERT_TRUE(r.integer(i));
  ASSERT_TRUE(r.text(t, sizeof t));
  EXPECT_STREQ(t, "  SALA");
  ASSERT_TRUE(r.text(t, sizeof t));
  EXPECT_STREQ(t, "");
  ASSERT_TRUE(r.integer(i));
  EXPECT_EQ(i, 4);
  // A field of 3 holds two characters plus the terminator, so "fim" becomes "fi".
  ASSERT_TRUE(r.text(t, 3));
  EXPECT_STREQ(t, "fi");  // cut to the field
}

TEST(TextReader, RejectsWhatIsNotANumber) {
  struct Caso { const char* bytes; bool inteiro; };
  // "12abc" has trailing junk, "2,60" uses a comma, "1.5" is no integer and "99999999999" exceeds
  // int; each must fail with an error text.
  const Caso casos[] = {{"abc\n", true}, {"12abc\n", true}, {"2,60\n", false}, {"", true},
                        {"99999999999\n", true}, {"-\n", false}, {"1.5\n", true}};
  for (const auto& c : casos) {
    TextReader r(c.bytes);
    int i;
    double d;
    EXPECT_FALSE(c.inteiro ? r.integer(i) : r.real(d)) << c.bytes;
    EXPECT_FALSE(r.error().empty());
  }
}

// NaN, infinities and magnitudes above 1e9 are refused with the message of
// a value that is not a number; ordinary values of either sign are kept.
TEST(TextReader, RefusesHostileMagnitudesLikeANonNumber) {
  for (const char* v : {"nan", "-nan", "NAN", "inf", "-inf", "infinity", "1e308", "1e10", "-1e10",
                        "1000000000.5", "2147483648", "-2147483648"}) {
    const std::string bytes = std::string(v) + "\r\n";  // the reader keeps a view
    TextReader r(bytes);
    double d = 7;
    EXPECT_FALSE(r.real(d)) << v;
    EXPECT_EQ(r.error(), std::string("esperado um número, encontrado \"") + v + "\"") << v;
    EXPECT_EQ(d, 7) << v;
  }
  // 2147483647 fits in int yet is refused, because the limit is a magnitude of 1e9, and 1000000001
  // is just past it.
  for (const char* v : {"2147483648", "-2147483648", "2147483647", "1000000001", "-1000000001"}) {
    const std::string bytes = std::string(v) + "\r\n";
    TextReader r(bytes);
    int i = 7;
    EXPECT_FALSE(r.integer(i)) << v;
    EXPECT_EQ(r.error(), std::string("esperado um número inteiro, encontrado \"") + v + "\"") << v;
    EXPECT_EQ(i, 7) << v;
  }
  // Exactly ±1e9 is accepted for both reals and integers, so the limit is inclusive; "-0" compares
  // equal to 0.
  TextReader r("-3.250\r\n-1e9\r\n1e9\r\n-0\r\n-1000000000\r\n1000000000\r\n-12\r\n");
  double d = 0;
  ASSERT_TRUE(r.real(d));
  EXPECT_EQ(d, -3.25);
  ASSERT_TRUE(r.real(d));
  EXPECT_EQ(d, -1e9);
  ASSERT_TRUE(r.real(d));
  EXPECT_EQ(d, 1e9);
  ASSERT_TRUE(r.real(d));
  EXPECT_EQ(d, 0);
  int i = 0;
  ASSERT_TRUE(r.integer(i));
  EXPECT_EQ(i, -1000000000);
  ASSERT_TRUE(r.integer(i));
  EXPECT_EQ(i, 1000000000);
  float f = 0;
  ASSERT_TRUE(r.real(f));
  EXPECT_EQ(f, -12.0f);
}

TEST(Cp1252, RoundTripsThroughUtf8) {
  std::string cp = "Cr\xEDtica \x80 \x93x\x94 \xC7\xE3o";
  std::string u = platform::cp1252ToUtf8(cp);
  EXPECT_EQ(u, "Crítica € “x” Ção");
  EXPECT_EQ(platform::utf8ToCp1252(u), cp);
  EXPECT_EQ(platform::utf8ToCp1252("墙线"), "??");
}
