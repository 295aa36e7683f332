#include "editor/store/exact_step.h"

#include "editor/store/exact_decimal.h"
#include "editor/store/leading_number.h"
#include "editor/store/number_readings.h"

namespace kestrane {

std::optional<std::string> SteppedSum(std::string_view number, double step, bool whole) {
    const std::string addend = NumberText(step);
    const auto a = ParseDecimal(number);
    const auto b = ParseDecimal(addend);
    if (!a || !b) return std::nullopt;
    Decimal sum = Sum(*a, *b);
    if (whole) {
        // Cutting the fraction towards the start: down after an up step, up after a down one.
        sum = ToWhole(sum, step < 0);
        const double value = LeadingNumber(PlainText(sum));
        if (value > kGameIntegerHighest) return IntegerText(kGameIntegerHighest);
        if (value < kGameIntegerLowest) return IntegerText(kGameIntegerLowest);
    }
    std::string text = PlainText(sum);
    if (text.size() <= kLongestSteppedText) return text;
    // A number far below the step (an underflowed "1E-400") steps as the double sum does, as
    // long as that is plain digits too: nothing the game reads is lost in the cut.
    text = NumberText(LeadingNumber(number) + step);
    if (!whole && text.find('E') == std::string::npos) return text;
    return std::nullopt;
}

}  // namespace kestrane
