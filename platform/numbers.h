#pragma once
// Limits on numbers that come from outside the program, and the one checked
// conversion of a real number to an integer.

namespace platform {

// No value of the suite's files is this large (metres, centimetres, kgf,
// counts, codes); a larger one, like NaN or an infinity, is not a number of
// those files. Values inside the bound leave room for the arithmetic done on
// them (x 100 to centimetres, x 1000 for node codes) without overflow in
// double and with no surprise in int.
inline constexpr double kMaxFileMagnitude = 1e9;

// The value cut toward zero (as a cast would) when it fits an int; false,
// with `out` unchanged, for NaN, infinities and values outside the int
// range. A rounding caller rounds first (std::round, std::floor).
bool toInt(double v, int& out);

// The same, giving `otherwise` when the value does not fit.
int toIntOr(double v, int otherwise);

}  // namespace platform
