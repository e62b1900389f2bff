/*
 * Checks that toInt cuts a double toward zero and stores it only when the result fits in int,
 * returning false and leaving the target untouched otherwise, while toIntOr gives the fallback in
 * the same cases.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::toInt;
using platform::toIntOr;

TEST(ToInt, CutsTowardZeroInsideTheIntRangeOnly) {
  struct Caso {
    double v;
    bool cabe;
    int x;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // 2147483647.9 cuts to the largest int and fits, while 2147483648.0 does not; -2147483647 - 1
  // writes the smallest int without an overflowing literal.
  const Caso casos[] = {
      {0, true, 0},
      {2.9, true, 2},
      {-2.9, true, -2},
      {2147483647.0, true, 2147483647},
      {2147483647.9, true, 2147483647},
      {-2147483648.0, true, -2147483647 - 1},
      {-2147483648.9, true, -2147483647 - 1},
      {2147483648.0, false, 0},
      {-2147483649.0, false, 0},
      {1e10, false, 0},
      {-1e308, false, 0},
      {nan, false, 0},
      {inf, false, 0},
      {-inf, false, 0},
  };
  for (const Caso& c : casos) {
    // 55 is a marker: any refused value must leave it unchanged.
    int x = 55;
    EXPECT_EQ(toInt(c.v, x), c.cabe) << c.v;
    EXPECT_EQ(x, c.cabe ? c.x : 55) << c.v;
    EXPECT_EQ(toIntOr(c.v, -9), c.cabe ? c.x : -9) << c.v;
  }
}
