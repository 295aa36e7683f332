// The kind of number a control of the main window holds, as the row that binds it gives it:
// the one place a setting's kind is given, which its field shows and steps by and the save
// writes by.
#pragma once

#include <optional>

#include "editor/binding/form_controls.h"
#include "editor/store/written_number.h"

namespace kestrane {

// Nothing for a control no row binds to a number. A colour row gives its set's red, green and
// blue boxes theirs.
std::optional<NumberKind> BoundNumberKind(ControlRef control);

}  // namespace kestrane
