/*
 * Reads the instant-action options from an IniStore and writes changed ones back. OptionLine finds
 * a row's key inside its frame's section. ReadActionSettings turns each row into a check or a
 * shown text. StoreInstantActionSettings compares the current values with the loaded ones and
 * writes only the rows that differ and whose line exists.
 */
#include "editor/instant_action/action_settings.h"

#include "editor/instant_action/game_types.h"
#include "editor/instant_action/option_rules.h"
#include "editor/store/number_readings.h"
#include "editor/store/text_compare.h"

namespace kestrane {
namespace {

std::string_view SectionOf(const OptionRow& row) {
    return OptionFrameTable()[static_cast<size_t>(row.frame)].section;
}

}  // namespace

std::optional<size_t> OptionLine(const IniStore& store, const OptionRow& row) {
    const std::string_view header = SectionOf(row);
    // Tries each occurrence of the section header in turn.
    for (auto h = store.FindKey(header); h; h = store.FindKey(header, *h + 1)) {
        const auto line = store.FindKey(row.key, *h + 1);
        // The key is searched from just after the header onward, so if it is missing there, no
        // later header can have it either.
        if (!line) return std::nullopt;  // no later section can hold it either
        const auto end = store.NextHeaderAfter(*h);
        // A key found beyond the next header belongs to another section. Example: header at 10,
        // next header at 20, key at 25: the loop moves on to the next occurrence of the header.
        if (!end || *line < *end) return line;
    }
    return std::nullopt;
}

bool CheckedFromValue(const std::string& value) {
    return EqualsNoCase(value, "True");
}

std::string ShownNumber(const std::string& value) {
    return ShownNumberText(value);
}

OptionValues ReadActionSettings(const IniStore& store) {
    OptionValues values;
    for (const OptionRow& row : OptionRowTable()) {
        const auto line = OptionLine(store, row);
        // A row whose line is missing reads as empty text, so its check box is unchecked.
        const std::string value = line ? store.Value(*line) : std::string();
        const auto i = static_cast<size_t>(row.index);
        if (row.kind == OptionKind::CheckBox) {
            values.checks[i] = CheckedFromValue(value);
        } else {
            // A box without its line is greyed out and shows nothing.
            values.texts[i] = line ? ShownNumber(value) : std::string();
        }
    }
    return values;
}

void StoreInstantActionSettings(IniStore& store, const OptionValues& now,
                                const OptionValues& loaded) {
    for (const OptionRow& row : OptionRowTable()) {
        const auto i = static_cast<size_t>(row.index);
        const bool check = row.kind == OptionKind::CheckBox;
        // An unchanged row is skipped, so its line keeps the file's text exactly.
        if (check ? now.checks[i] == loaded.checks[i] : now.texts[i] == loaded.texts[i]) continue;
        const auto line = OptionLine(store, row);
        if (!line) continue;
        if (check) {
            store.SetValue(*line, now.checks[i] ? "True" : "False");
        } else {
            const auto written = WrittenNumber(now.texts[i], OptionNumberKind(row.index));
            // A text that WrittenNumber cannot turn into a number is written as the user typed it.
            store.SetValue(*line, written ? *written : now.texts[i]);
        }
    }
}

}  // namespace kestrane
