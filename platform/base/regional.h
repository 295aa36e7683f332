// The user's regional number settings. A separator is one Unicode character: fr_FR groups
// digits with the narrow no-break space U+202F, which no 8-bit character holds.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

char32_t DecimalSeparatorCharacter();
char32_t DigitGroupSeparatorCharacter();
// The locale's minus sign as it writes it: "-", U+2212 in sv_SE, U+061C then "-" in ar_EG,
// U+200E then U+2212 in fa_IR (the marks only set the writing direction).
std::u32string NegativeSignText();
// The Arabic letter mark and the left-to-right and right-to-left marks: invisible, they only set
// the direction a locale writes its minus sign in.
bool IsDirectionMark(char32_t c);

// The separators as one 8-bit character of program text (Windows-1252). A decimal separator
// without one reads as "."; a group separator without one (U+202F) is the no-break space, which
// NumberBoxText puts in its place.
char DecimalSeparator();
char DigitGroupSeparator();

// A number box's text as 8-bit program text, each number character read as a person means it:
// - a digit of any script (Arabic-Indic, Persian, Devanagari, fullwidth, ...) is its ASCII digit;
// - the locale's minus sign, U+2212 and the fullwidth minus are "-", the fullwidth plus "+";
// - the user's decimal separator is DecimalSeparator(), and U+066B (the Arabic decimal sign)
//   and the fullwidth full stop are ".";
// - the user's group separator is DigitGroupSeparator(); where that is a no-break space, either
//   no-break space (U+00A0 or U+202F) is, and where it is U+2019 (de_CH), so is the ASCII "'"
//   Swiss keyboards type;
// - the marks that only set the writing direction (U+061C, U+200E, U+200F) are left out.
// Every other character as ToAnsi has it.
std::string NumberBoxText(const QString& text);

// Tests set a locale of their own; U'\0' (or an empty sign) returns to the user's.
void SetDecimalSeparatorForTest(char32_t separator);
void SetDigitGroupSeparatorForTest(char32_t separator);
void SetNegativeSignForTest(std::u32string_view sign);

// Today's date in the user's short date format, as program text (shown, never written).
std::string ShortDateText();

}  // namespace platform
