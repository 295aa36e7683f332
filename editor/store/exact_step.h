// A stepper's sum worked digit by digit: a number with more digits than a double holds steps by
// exactly its step, and the result is written in plain digits, never in exponent form, which
// the game would read as another number.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestrane {

// The longest text a step writes; a sum written out longer (a step from "1e300") is refused.
inline constexpr size_t kLongestSteppedText = 64;

// One press of a stepper on `number`, a plain decimal number (a sign, digits with at most one
// ".", an optional exponent): `step` added exactly (negative for the down button), written in
// plain digits without trailing zeros of its fraction. "0.1" and 0.2 give "0.3";
// "12345678901234567890" and 1 give "12345678901234567891"; "1.5E3" and -1 give "1499". A
// `whole` setting lands on the whole number next to the sum towards the number it started
// from, so a step from a half moves to the next whole number in its direction ("2.5" gives 3
// up and 2 down) and never further than the step; it is held to the game's 32-bit integers.
// Where the exact sum is longer than kLongestSteppedText, the double sum written with 15
// significant digits when that is plain digits ("1E-400" and 0.1 give "0.1"); nothing when
// that too needs exponent form ("1e300" and 1), or `number` is no plain number.
std::optional<std::string> SteppedSum(std::string_view number, double step, bool whole);

}  // namespace kestrane
