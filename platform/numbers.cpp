#include "platform/numbers.h"

namespace platform {

bool toInt(double v, int& out) {
  // -2147483649 < v < 2147483648 holds exactly the values whose cut part
  // is an int; NaN fails both comparisons.
  if (!(v > -2147483649.0 && v < 2147483648.0)) return false;
  out = static_cast<int>(v);
  return true;
}

int toIntOr(double v, int otherwise) {
  int x = otherwise;
  return toInt(v, x) ? x : otherwise;
}

}  // namespace platform
