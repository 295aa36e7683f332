// The user's regional number settings. A separator is one Unicode character: fr_FR groups
// digits with the narrow no-break space U+202F, which no 8-bit character holds.
#pragma once

#include <QString>
#include <string>

namespace platform {

char32_t DecimalSeparatorCharacter();
char32_t DigitGroupSeparatorCharacter();

// The separators as one 8-bit character of program text (Windows-1252). A decimal separator
// without one reads as "."; a group separator without one (U+202F) is the no-break space, which
// NumberBoxText puts in its place.
char DecimalSeparator();
char DigitGroupSeparator();

// A number box's text as 8-bit program text: the user's group separator becomes
// DigitGroupSeparator(), and where that is a no-break space, either no-break space (U+00A0 or
// U+202F) does, since players type both; every other character as ToAnsi has it.
std::string NumberBoxText(const QString& text);

// Tests set a locale of their own; U'\0' returns to the user's.
void SetDecimalSeparatorForTest(char32_t separator);
void SetDigitGroupSeparatorForTest(char32_t separator);

// Today's date in the user's short date format, as program text (shown, never written).
std::string ShortDateText();

}  // namespace platform
