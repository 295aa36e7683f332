// Decimal numbers worked digit by digit, so that a number with more digits than a double
// holds is summed, rounded and written out exactly.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrane {

// sign * digits * 10^exponent; `digits` has no leading or trailing zeros, and is empty for 0.
struct Decimal {
    bool negative = false;
    std::string digits;
    long exponent = 0;
};

// A plain decimal number: a sign, digits with at most one ".", an optional exponent. Nothing
// for any other text, or one whose exponent lies too far out to write in plain digits.
std::optional<Decimal> ParseDecimal(std::string_view text);

Decimal Sum(const Decimal& a, const Decimal& b);
// -1, 0 or 1 as a is below, equal to or above b.
int Compare(const Decimal& a, const Decimal& b);

// The whole number next to `d` below it (`up` false) or above it.
Decimal ToWhole(Decimal d, bool up);
// The nearest whole number, halves away from zero.
Decimal RoundedToWhole(const Decimal& d);

// Plain digits with "." as the decimal point, no exponent, "-" for a negative number.
std::string PlainText(const Decimal& d);

}  // namespace kestrane
