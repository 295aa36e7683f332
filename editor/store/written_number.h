// The one form in which a number the player typed or stepped reaches a file or the game's
// command line: the form the game reads. Plain digits with "." as the decimal point, no digit
// grouping, no exponent, no blank, "-" for a negative number and no "+"; a whole-number
// setting as a whole number within the game's 32-bit integers; a colour channel as a whole
// number from 0 to 255.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/store/exact_step.h"

namespace kestrane {

enum class NumberKind : std::uint8_t {
    Fraction,       // a decimal setting: the number as the player meant it
    Whole,          // the game reads the digits up to the first other character
    ColourChannel,  // red, green or blue of a colour
};

// The longest plain text a typed number's exponent is written out to, as for a step; a number
// past it ("1e300" in a decimal setting) cannot be written in plain digits the game would read.
inline constexpr size_t kLongestWrittenNumber = kLongestSteppedText;

// The text `typed` (read under the regional settings, as IsNumericText reads it) is written
// as. A decimal number keeps the digits as typed, in that form: "0.50" stays "0.50", "1,000"
// becomes "1000", "0,50" under a comma decimal separator "0.50", "+.5" "0.5"; an exponent is
// written out ("1e2" -> "100"). A whole number is rounded to the nearest (halves away from
// zero: "2.5" -> "3", "-2.5" -> "-3") and held to its range. Nothing when `typed` is no
// number, or one whose exponent writes it longer than kLongestWrittenNumber.
std::optional<std::string> WrittenNumber(std::string_view typed, NumberKind kind);

}  // namespace kestrane
