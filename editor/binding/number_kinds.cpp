/*
 * Finds a control's number kind by walking the areas in kLoadOrder. For each area it checks the
 * table rows first, then the rows its special steps walk, and takes the first row bound to that
 * control that carries a kind.
 */
#include "editor/binding/number_kinds.h"

#include <algorithm>

#include "editor/binding/areas.h"

namespace kestrane {
namespace {

bool Same(ControlRef a, ControlRef b) {
    return a.name == b.name && a.index == b.index;
}

std::optional<NumberKind> KindIn(std::span<const BindingRow> rows, ControlRef control) {
    for (const BindingRow& row : rows) {
        if (row.number && Same(row.control, control)) return row.number;
    }
    return std::nullopt;
}

}  // namespace

std::optional<NumberKind> BoundNumberKind(ControlRef control) {
    const bool channel = std::find(kColourChannelBoxes.begin(), kColourChannelBoxes.end(),
                                   control.name) != kColourChannelBoxes.end();
    // For example, {"txb_IRC_Green", 12} looks up {"tbx_IRCColor", 12}, the colour row for set 12,
    // whose kind is ColourChannel.
    const ControlRef bound = channel ? ControlRef{"tbx_IRCColor", control.index} : control;
    for (AreaGetter area : kLoadOrder) {
        if (auto kind = KindIn(area().rows, bound)) return kind;
        if (auto kind = KindIn(area().walkedRows, bound)) return kind;
    }
    return std::nullopt;
}

}  // namespace kestrane
