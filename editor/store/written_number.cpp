#include "editor/store/written_number.h"

#include "editor/store/exact_decimal.h"
#include "editor/store/number_readings.h"

namespace kestrane {
namespace {

// An optional "-" and digits only.
bool HasWholeForm(std::string_view text) {
    const size_t start = text.starts_with('-') ? 1 : 0;
    return text.size() > start &&
           text.find_first_not_of("0123456789", start) == std::string_view::npos;
}

Decimal DecimalOf(double whole) {
    return *ParseDecimal(IntegerText(whole));
}

// The reading's own digits in the game's form, when it has no exponent: "1,000" -> "1000",
// "0,50" -> "0.50", ".5" -> "0.5", "5." -> "5"; a number with an exponent written out.
std::string TypedDigits(const std::string& plain, const Decimal& number) {
    if (plain.find('e') != std::string::npos) return PlainText(number);
    std::string text = plain;
    if (text.ends_with('.')) text.pop_back();
    const size_t point = text.find('.');
    if (point != 0 && !(point == 1 && text[0] == '-')) return text;
    return text.substr(0, point) + '0' + text.substr(point);
}

}  // namespace

std::optional<std::string> WrittenNumber(std::string_view typed, NumberKind kind) {
    const auto plain = LocaleNumberPlain(typed);
    if (!plain) return std::nullopt;
    const auto number = ParseDecimal(*plain);
    if (!number) return std::nullopt;  // an exponent far past any setting's range
    const std::string text = TypedDigits(*plain, *number);
    if (kind == NumberKind::Fraction) {
        if (text.size() > kLongestWrittenNumber && plain->find('e') != std::string::npos) {
            return std::nullopt;
        }
        return text;
    }
    const Decimal lowest = DecimalOf(kind == NumberKind::Whole ? kGameIntegerLowest : 0);
    const Decimal highest = DecimalOf(kind == NumberKind::Whole ? kGameIntegerHighest : 255);
    Decimal whole = RoundedToWhole(*number);
    if (Compare(whole, lowest) < 0) whole = lowest;
    if (Compare(whole, highest) > 0) whole = highest;
    // A whole number in range keeps its digits ("007" stays).
    if (HasWholeForm(text) && Compare(*number, whole) == 0) return text;
    return PlainText(whole);
}

}  // namespace kestrane
