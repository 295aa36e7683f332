#include "editor/instant_action/option_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "editor/instant_action/option_rows.h"
#include "editor/store/exact_step.h"
#include "editor/store/leading_number.h"
#include "editor/store/number_readings.h"
#include "editor/store/text_routines.h"

namespace kestrane {
namespace {

bool HasDigit(std::string_view text) {
    return text.find_first_of("0123456789") != std::string_view::npos;
}

}  // namespace

void OptionBoxChanged(OptionBoxes& boxes, int box, bool typing) {
    const auto lead = [&](int i) { return LeadingNumber(boxes.Text(i)); };
    if (box == kBotsBox) boxes.BotsChanged();
    const std::string text = boxes.Text(box);
    const bool numeric = IsNumericText(text);
    // No number yet, or none as typed: put back once the player leaves the box, since keys typed
    // on would join the earlier text.
    if (typing && !numeric) return;
    // The box shows what the file and the command line will hold; a text with digits that
    // reads as no number is not one the player meant ("0,5" under a comma grouping is not 5).
    const auto written = numeric ? WrittenNumber(text, OptionNumberKind(box)) : std::nullopt;
    if ((!numeric && HasDigit(text)) || (numeric && !written && !typing)) {
        boxes.SetText(box, boxes.EarlierText(box));
        return;
    }
    if (!typing && written) {
        // In the game's own characters too: ASCII digits, "." and "-".
        boxes.SetText(box, *written);
        if (*written != text) return;
    }
    // The lowest number the box may still become as the player types on; its own number when
    // the text is set otherwise, or is no number the typing could go on with.
    const auto lowest = [&] {
        const std::string text = boxes.Text(box);
        const double now = LeadingNumber(text);
        return typing && IsNumericText(text) ? LowestByTyping(text, now) : now;
    };
    if (box == kInitialWaveBox && lead(kFinalWaveBox) < lowest()) {
        boxes.SetText(kInitialWaveBox, boxes.Text(kFinalWaveBox));
    }
    // Digits typed after a raised text would make another number of it: the final wave's floor
    // and the zero rule wait until the player is done.
    if (box == kFinalWaveBox) {
        if (!typing && lead(kInitialWaveBox) > lead(kFinalWaveBox)) {
            boxes.SetText(kFinalWaveBox, boxes.Text(kInitialWaveBox));
        }
        if (lowest() > 16) boxes.SetText(kFinalWaveBox, "16");
    }
    if (!typing && lead(box) <= 0) boxes.SetText(box, "0");
}

bool IsWholeNumberOption(int box) {
    // The keys the game keeps as decimals (the files write them "0.500000").
    constexpr std::array<std::string_view, 3> kDecimalKeys{"FriendlyFireScale",
                                                           "SpawnProtectionTime", "CampThreshold"};
    for (const OptionRow& row : OptionRowTable()) {
        if (row.kind == OptionKind::NumberBox && row.index == box) {
            return std::find(kDecimalKeys.begin(), kDecimalKeys.end(), row.key) ==
                   kDecimalKeys.end();
        }
    }
    return box == kBotsBox;
}

NumberKind OptionNumberKind(int box) {
    return IsWholeNumberOption(box) ? NumberKind::Whole : NumberKind::Fraction;
}

std::optional<std::string> SteppedText(std::string_view text, double delta, bool whole) {
    if (!IsNumericText(text)) return std::nullopt;
    const double reading = LocaleNumber(text);
    if (!std::isfinite(reading)) return std::nullopt;
    if (whole && (reading < kGameIntegerLowest || reading > kGameIntegerHighest)) {
        return std::nullopt;
    }
    // A plain number steps from its own digits, which may be more than a double holds; one
    // written with the player's digit grouping steps from what it reads.
    const std::string dotted = WithDecimalPoint(Unblanked(text));
    const std::string start =
        IsPlainNumber(dotted) && LeadingNumber(dotted) == reading ? dotted : NumberText(reading);
    return SteppedSum(start, delta, whole);
}

}  // namespace kestrane
