// A stepper's sum worked digit by digit: a number with more digits than a double holds steps by
// exactly its step, and the result is written in plain digits, never in exponent form, which
// the game would read as another number.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestrane {

// How a whole-number setting lands: on the whole number next to the exact sum towards the
// number it started from, so a step from a half moves to the next whole number in its
// direction (2.5 up gives 3, down 2) and never further than the step.
enum class StepLanding { Exact, DownToWhole, UpToWhole };

// The longest text a step writes; a sum written out longer (a step from "1e300") is refused.
inline constexpr size_t kLongestSteppedText = 64;

// `number` plus `addend`, both plain decimal numbers (a sign, digits with at most one ".", an
// optional exponent), as a plain decimal text without trailing zeros of its fraction: "0.1" and
// "0.2" give "0.3", "12345678901234567890" and "1" give "12345678901234567891", "1.5E3" and "-1"
// give "1499". Where the exact sum is longer than kLongestSteppedText, the double sum written
// with 15 significant digits when that is plain digits ("1E-400" and "0.1" give "0.1"); nothing
// when that too needs exponent form ("1e300" and "1"), or either text is no plain number.
std::optional<std::string> ExactSum(std::string_view number, std::string_view addend,
                                    StepLanding landing = StepLanding::Exact);

}  // namespace kestrane
