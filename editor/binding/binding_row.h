// One row of the settings binding: one key of one file bound to one control through one value
// form. A single table of rows serves the load and the save direction.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "editor/binding/form_controls.h"
#include "editor/binding/value_forms.h"
#include "editor/store/program_state.h"
#include "editor/store/written_number.h"

namespace kestrane {

class BindBoxes;

enum class IniFile : std::uint8_t { User, UT2004 };

// The red, green and blue boxes of a colour set, which a Colour row binds together.
inline constexpr std::array<std::string_view, 3> kColourChannelBoxes = {
    "txb_IRC_Red", "txb_IRC_Green", "txb_IRC_Blue"};

struct BindingRow {
    IniFile file;
    std::string_view key;      // as written in the file
    std::string_view section;  // header with brackets; empty: first match in the file
    ControlRef control;        // for Colour rows: index = the colour set
    Form form;
    int n = 0;  // TextLeft(n)
    // The kind of number the setting holds, as the game keeps it: a decimal, a whole number (its
    // own files write it without a point), a colour's channels. Nothing for a text. The one
    // place a setting's kind is given: its field shows and steps it so (BoundNumberKind), and
    // the save writes a typed number in that kind.
    std::optional<NumberKind> number = std::nullopt;
};

struct BindingContext {
    ProgramState& state;
    FormControls& controls;
    BindBoxes* binds = nullptr;  // the tbx_Bind array, when the window has one

    IniStore& Store(IniFile file) { return file == IniFile::User ? state.user : state.ut2004; }
};

using SpecialStep = void (*)(BindingContext&);

// One area of the walks: its rows, and the special rows that fit no form, run before or after
// the table rows.
struct AreaBinding {
    std::span<const BindingRow> rows;
    SpecialStep beforeLoad = nullptr;
    SpecialStep afterLoad = nullptr;
    SpecialStep beforeSave = nullptr;
    SpecialStep afterSave = nullptr;
    // The rows the special steps walk themselves, for what asks of a control's row.
    std::span<const BindingRow> walkedRows = {};
};

void LoadRow(BindingContext& ctx, const BindingRow& row);
void SaveRow(BindingContext& ctx, const BindingRow& row);

}  // namespace kestrane
