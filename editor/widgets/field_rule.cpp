#include "editor/widgets/field_rule.h"

#include <algorithm>
#include <cmath>

#include "editor/store/exact_step.h"
#include "editor/store/number_readings.h"
#include "editor/store/text_routines.h"

namespace kestrane {
namespace {

// A field's text with its change handler: every text set that differs from the present one
// runs the handler at once, nested, before the setting returns.
class Field {
  public:
    Field(std::string_view text, std::string_view saved, const FieldRule& rule)
        : text_(text), saved_(saved), rule_(rule) {}

    const std::string& Text() const { return text_; }

    void Set(std::string text) {
        if (text == text_) return;
        text_ = std::move(text);
        // Rules whose bounds replace each other's texts (possible in locales without "."
        // as decimal separator) must come to rest: the nesting is cut off deep down.
        if (depth_ >= kMaxDepth) return;
        ++depth_;
        Change();
        --depth_;
    }

    void Change() {
        if (rule_.freeText) return;
        if (!IsNumericText(text_)) {
            Set(saved_);
            if (rule_.zeroRule) ZeroRule();
            return;
        }
        // The field shows what the file will hold: the number in the one form the game reads,
        // and the text so written runs the rule.
        const auto written = WrittenNumber(text_, rule_.kind);
        if (written && *written != text_) {
            Set(*written);
            return;
        }
        const std::string before = text_;
        if (rule_.upperFirst) {
            Upper();
            Lower();
        } else {
            Lower();
            Upper();
        }
        // A number no plain text holds ("1e300") that no bound replaced cannot be saved.
        if (!written && text_ == before) Set(saved_);
        if (rule_.zeroRule) ZeroRule();
    }

  private:
    static constexpr int kMaxDepth = 32;

    // The bounds test the number the text reads as; a text the rule rewrote is a plain number,
    // whose leading number is that reading.
    double Reading() const {
        return IsNumericText(text_) ? LocaleNumber(text_) : FieldNumber(text_);
    }
    void Lower() {
        if (rule_.lower && Reading() <= *rule_.lower) Set(BoundText(*rule_.lower));
    }
    void Upper() {
        if (rule_.upper && Reading() >= *rule_.upper) Set(BoundText(*rule_.upper));
    }
    void ZeroRule() {
        if (FieldNumber(text_) <= 0) Set("0");
    }

    std::string text_;
    std::string saved_;
    const FieldRule& rule_;
    int depth_ = 0;
};

// The bound a step from a number past a double's range stops at: for a number above every
// double, the up button's cap or else the upper bound; below every double, the down button's
// floor or else the lower bound.
std::optional<double> BoundBeyond(double reading, const FieldRule& rule, const StepRule& step,
                                  bool up) {
    if (reading > 0) return up && step.cap ? step.cap : rule.upper;
    return !up && step.floor ? step.floor : rule.lower;
}

// The exact sum one press makes from a finite plain number, or from an empty text read as 0; a
// whole-number setting lands on the next whole number in the step's direction. Nothing when the
// sum is too long to write out.
std::optional<std::string> ExactStepped(std::string_view text, const StepRule& step, bool up,
                                        bool whole) {
    const std::string_view number = Unblanked(text);
    return SteppedSum(number.empty() ? "0" : WithDecimalPoint(number), up ? step.step : -step.step,
                      whole);
}

// The text one press sets before any limit acts.
std::string SteppedText(std::string_view text, const FieldRule& rule, const StepRule& step,
                        bool up) {
    const double reading = FieldNumber(text);
    if (!std::isfinite(reading)) {
        const auto bound = BoundBeyond(reading, rule, step, up);
        return bound ? BoundText(*bound) : std::string(text);
    }
    const auto stepped = ExactStepped(text, step, up, rule.kind == NumberKind::Whole);
    return stepped ? *stepped : std::string(text);  // refused before the press
}

}  // namespace

std::string NoNumberToStepFrom(std::string_view text) {
    return "\"" + std::string(text) +
           "\" is not a plain number, so a step cannot count from it: the setting keeps its "
           "text. Type a number to change it.";
}

std::string NoWholeNumberToStepFrom(std::string_view text) {
    return "\"" + std::string(text) +
           "\" lies outside the whole numbers the game holds for this setting (-2147483648 to "
           "2147483647), so a step cannot count from it: the setting keeps its text. Type a "
           "number to change it.";
}

std::string NoPlainStepFrom(std::string_view text) {
    return "\"" + std::string(text) +
           "\" cannot be stepped: the exact result would take more than " +
           std::to_string(kLongestSteppedText) +
           " characters, and a step never writes a number in exponent form. The setting keeps its "
           "text. Type a number to change it.";
}

std::optional<std::string> StepRefusal(std::string_view text, const FieldRule& rule,
                                       const StepRule& step, bool up) {
    const std::string_view number = Unblanked(text);
    if (number.empty()) return std::nullopt;
    if (!IsPlainNumber(WithDecimalPoint(number))) return NoNumberToStepFrom(text);
    const double reading = FieldNumber(text);
    const bool whole = rule.kind == NumberKind::Whole;
    if (whole && std::isfinite(reading) &&
        (reading < kGameIntegerLowest || reading > kGameIntegerHighest)) {
        return NoWholeNumberToStepFrom(text);
    }
    if (std::isfinite(reading)) {
        if (ExactStepped(text, step, up, whole)) return std::nullopt;
        return NoPlainStepFrom(text);
    }
    if (BoundBeyond(reading, rule, step, up)) return std::nullopt;
    return "\"" + std::string(text) +
           "\" is beyond the numbers a step can count from, and this field has no bound on that "
           "side to stop at: the setting keeps its text. Type a number to change it.";
}

std::string TextWhileTyping(std::string_view text, std::string_view saved, const FieldRule& rule) {
    // What is no number yet, or reads as none ("0,5" under a comma grouping), waits as typed until
    // the player leaves the field: put back at once, the keys typed after it would join the
    // earlier text ("0.9" and "5" giving "0.95").
    if (rule.freeText || !IsNumericText(text)) return std::string(text);
    const std::string dotted = WithDecimalPoint(text);
    // An upper limit acts once no typing on can bring the number back below it: digits typed
    // after the bound's text only keep it there. A lower limit (and the zero rule) waits for the
    // player to finish, since digits typed after its text would make another number of it.
    const double reading = LocaleNumber(dotted);
    const bool settled =
        rule.upper && reading >= *rule.upper && LowestByTyping(dotted, reading) >= *rule.upper;
    return settled ? TextAfterChange(dotted, saved, rule) : std::string(text);
}

std::string TextAfterChange(std::string_view text, std::string_view saved, const FieldRule& rule) {
    Field field(text, saved, rule);
    field.Change();
    return field.Text();
}

std::string TextAfterStepUp(std::string_view text, std::string_view saved, const FieldRule& rule,
                            const StepRule& step) {
    Field field(text, saved, rule);
    field.Set(SteppedText(text, rule, step, true));
    if (step.cap) {
        const std::string& now = field.Text();
        const double reading = IsNumericText(now) ? LocaleNumber(now) : FieldNumber(now);
        if (reading >= *step.cap) field.Set(BoundText(*step.cap));
    }
    return field.Text();
}

std::string TextAfterStepDown(std::string_view text, std::string_view saved, const FieldRule& rule,
                              const StepRule& step) {
    Field field(text, saved, rule);
    field.Set(SteppedText(text, rule, step, false));
    if (step.floor && FieldNumber(field.Text()) <= *step.floor) {
        field.Set(BoundText(*step.floor));
    }
    return field.Text();
}

}  // namespace kestrane
