/*
 * Does exact decimal arithmetic on Decimal values, each held as a sign, a digit string and a
 * power-of-ten exponent. ParseDecimal reads text into that form. Normalize gives every value a
 * single spelling: no leading or trailing zeros, and zero as the default Decimal. Sum aligns both
 * values to the smaller exponent and adds or subtracts the digit strings; Compare is a Sum with
 * b's sign flipped. ToWhole and RoundedToWhole cut the fraction, and PlainText writes the result
 * without an exponent.
 */
#include "editor/store/exact_decimal.h"

#include <algorithm>
#include <cstdlib>

namespace kestrane {
namespace {

// Past this a plain text would run to thousands of digits; it also keeps the digit strings
// small whatever exponent a text names.
constexpr long kFarthestExponent = 4096;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void Normalize(Decimal& d) {
    // Example: digits "00120" with exponent -3 becomes "120"; its one trailing zero moves into the
    // exponent, giving "12" with exponent -2, which is 0.12.
    const size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        // Any all-zero value, including a negative one, becomes positive zero.
        d = Decimal{};
        return;
    }
    d.digits.erase(0, first);
    const size_t last = d.digits.find_last_not_of('0');
    d.exponent += static_cast<long>(d.digits.size() - 1 - last);
    d.digits.erase(last + 1);
}

// The digits of `d` with zeros appended down to `exponent` (at most its own).
std::string Aligned(const Decimal& d, long exponent) {
    // Example: "12" with exponent 1, aligned to -1, gives "1200". An exponent above d.exponent
    // would make the cast count wrap.
    return d.digits + std::string(static_cast<size_t>(d.exponent - exponent), '0');
}

// Compares two digit strings of whole numbers without leading zeros.
int CompareMagnitude(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // With equal lengths and no leading zeros, string order is numeric order.
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::string AddMagnitudes(const std::string& a, const std::string& b) {
    std::string sum;
    int carry = 0;
    // Walks from the last digit; the loop runs one extra step while a carry remains. Example:
    // "95"+"7" gives 2 carry 1, then 0 carry 1, then 1, so "102".
    for (size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        const int x = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        const int s = x + y + carry;
        sum += static_cast<char>('0' + s % 10);
        carry = s / 10;
    }
    std::reverse(sum.begin(), sum.end());
    return sum;
}

// a - b for a >= b.
std::string SubtractMagnitudes(const std::string& a, const std::string& b) {
    std::string diff;
    int borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        // The borrow comes off the minuend digit before comparing. The result can keep leading
        // zeros ("100"-"99" gives "001"), and Sum's Normalize strips them.
        int x = a[a.size() - 1 - i] - '0' - borrow;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        borrow = x < y ? 1 : 0;
        diff += static_cast<char>('0' + x + 10 * borrow - y);
    }
    std::reverse(diff.begin(), diff.end());
    return diff;
}

}  // namespace

std::optional<Decimal> ParseDecimal(std::string_view text) {
    Decimal d;
    size_t i = 0;
    const size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) d.negative = text[i++] == '-';
    long fraction = 0;
    bool point = false;
    // Only the first '.' is taken; a second one stops the loop and fails the check for leftover
    // text. Both ".5" and "5." are accepted.
    for (; i < n && (IsDigit(text[i]) || (text[i] == '.' && !point)); ++i) {
        if (text[i] == '.') {
            point = true;
        } else {
            d.digits += text[i];
            if (point) ++fraction;
        }
    }
    if (d.digits.empty()) return std::nullopt;
    long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        // A bare "e" or "e-" at the end is refused; other trailing text after the "e" fails the
        // leftover check below.
        if (i == n) return std::nullopt;
        for (; i < n && IsDigit(text[i]); ++i) {
            // Clamped just past the limit, so long digit runs cannot overflow and still count as
            // too far.
            exponent = std::min(exponent * 10 + (text[i] - '0'), kFarthestExponent + 1);
        }
        if (negative) exponent = -exponent;
    }
    if (i != n) return std::nullopt;
    // Example: "1.5E3" gives digits "15", fraction 1 and exponent 3, so 15×10^2.
    d.exponent = exponent - fraction;
    Normalize(d);
    // Zero passes with any exponent, since Normalize has already reset it.
    if (!d.digits.empty() && std::labs(d.exponent) > kFarthestExponent) return std::nullopt;
    return d;
}

Decimal Sum(const Decimal& a, const Decimal& b) {
    // Zero returns the other operand unchanged, which skips alignment.
    if (a.digits.empty()) return b;
    if (b.digits.empty()) return a;
    // Example: 1.5 is ("15", -1) and 2 is ("2", 0); aligned to -1 they are "15" and "20", which
    // sum to "35", giving 3.5.
    const long exponent = std::min(a.exponent, b.exponent);
    const std::string x = Aligned(a, exponent);
    const std::string y = Aligned(b, exponent);
    Decimal sum;
    sum.exponent = exponent;
    if (a.negative == b.negative) {
        sum.negative = a.negative;
        sum.digits = AddMagnitudes(x, y);
    } else {
        const int order = CompareMagnitude(x, y);
        // Equal magnitudes with opposite signs give positive zero.
        if (order == 0) return Decimal{};
        // The sign follows the larger magnitude.
        sum.negative = order > 0 ? a.negative : b.negative;
        sum.digits = order > 0 ? SubtractMagnitudes(x, y) : SubtractMagnitudes(y, x);
    }
    Normalize(sum);
    return sum;
}

int Compare(const Decimal& a, const Decimal& b) {
    Decimal negated = b;
    negated.negative = !b.negative;
    const Decimal difference = Sum(a, negated);
    if (difference.digits.empty()) return 0;
    return difference.negative ? -1 : 1;
}

Decimal ToWhole(Decimal d, bool up) {
    if (d.exponent >= 0) return d;
    const size_t fractionDigits = static_cast<size_t>(-d.exponent);
    // When every digit is fractional, the whole part is empty, meaning 0.
    const std::string whole = d.digits.size() > fractionDigits
                                  ? d.digits.substr(0, d.digits.size() - fractionDigits)
                                  : std::string();
    // Cutting the fraction moves a positive number down and a negative one up.
    const bool awayFromZero = up != d.negative;
    // Normalize guarantees that a negative exponent leaves a nonzero fraction, so stepping away
    // from zero always adds exactly 1. Example: -2.5 with up true cuts to -2, while 2.5 with up
    // true gives 3; -0.5 up becomes positive zero.
    Decimal w{d.negative, awayFromZero ? AddMagnitudes(whole, "1") : whole, 0};
    Normalize(w);
    return w;
}

Decimal RoundedToWhole(const Decimal& d) {
    if (d.exponent >= 0) return d;
    // The first digit of the fraction decides: 5 or more goes away from zero.
    const size_t fractionDigits = static_cast<size_t>(-d.exponent);
    const bool half =
        d.digits.size() >= fractionDigits && d.digits[d.digits.size() - fractionDigits] >= '5';
    return ToWhole(d, half != d.negative);
}

std::string PlainText(const Decimal& d) {
    if (d.digits.empty()) return "0";
    std::string text = d.negative ? "-" : "";
    // ("12", 2) gives "1200".
    if (d.exponent >= 0) return text + d.digits + std::string(static_cast<size_t>(d.exponent), '0');
    const size_t fractionDigits = static_cast<size_t>(-d.exponent);
    if (d.digits.size() > fractionDigits) {
        const size_t wholeDigits = d.digits.size() - fractionDigits;
        // ("125", -1) gives "12.5".
        return text + d.digits.substr(0, wholeDigits) + "." + d.digits.substr(wholeDigits);
    }
    // ("5", -3) gives "0.005".
    return text + "0." + std::string(fractionDigits - d.digits.size(), '0') + d.digits;
}

}  // namespace kestrane
