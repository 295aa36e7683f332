// 8-bit text as the game writes it (Windows-1252) to and from Unicode, for the places where
// file text meets a widget or a host file name.
//
// Program text: the 8-bit text paths and names travel in inside the programs. It is
// Windows-1252, except that a letter Windows-1252 cannot hold (from a host folder name, a
// dialog or the registry) is kept as byte 0x81 (which Windows-1252 leaves undefined) followed
// by the four uppercase hex digits of its UTF-16 unit ("\x81" "0418" for "И"; a letter beyond
// the BMP as two such escapes, never half of one), and U+0081 itself as "\x81" "0081". Only
// these escapes read back, so no escape spells a character that has a byte: path rules work on
// it as on any Windows text, and the host and the screen get the real letters back.
//
// A file's or a server's bytes are the game's text, never escapes: they become program text
// only through ProgramTextFromFile, and go back through FileTextFromProgramText.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

QString FromAnsi(std::string_view bytes);
// Characters without a Windows-1252 byte become "?".
std::string ToAnsi(const QString& text);
// Every character of the text has a Windows-1252 byte ("é" has, "Ω" has not).
bool FitsAnsi(const QString& text);
// The first character of the text that has no Windows-1252 byte.
std::optional<char32_t> FirstBeyondAnsi(QStringView text);
// A character Windows-1252 defines: not one it lacks, nor a C1 control, which is all a byte it
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) reads as.
bool IsDefinedAnsi(char32_t character);
// "U+0142": a character's code, at least four hex digits.
std::string CharacterCode(char32_t character);

// Unicode to program text: a character without a Windows-1252 byte becomes its escape.
std::string ToProgramText(const QString& text);
// Program text to Unicode: escapes give their letters back, every other byte reads as FromAnsi.
QString FromProgramText(std::string_view text);
// A host text (a host path or a name the host gave, UTF-8) as program text.
std::string HostToProgramText(std::string_view hostBytes);

// A file's or a server's bytes (Windows-1252) as program text: every byte keeps its letter, a
// 0x81 byte being U+0081, so that nothing a file holds reads as another character.
std::string ProgramTextFromFile(std::string_view fileBytes);
// Program text as the bytes a file holds, the way back from ProgramTextFromFile byte for byte.
// A letter Windows-1252 lacks becomes "?": refuse such text first (FirstCharacterBeyondAnsi).
std::string FileTextFromProgramText(std::string_view text);

// The first character of program text that Windows-1252 cannot hold, as "U+0418"; empty when
// every character fits.
std::string FirstCharacterBeyondAnsi(std::string_view text);
// The letters program text shows, counted as a text box counts them (UTF-16 units): an escape
// is one letter, not five bytes.
size_t ProgramTextLength(std::string_view text);
// The longest start of program text that holds at most `letters` letters (as
// ProgramTextLength counts them); it never ends inside an escape or between the halves of a
// pair.
std::string_view ProgramTextPrefix(std::string_view text, size_t letters);
// The bytes the text takes as a host file name (UTF-8): "é" is one byte here and two there;
// an escape counts as its letter does.
size_t HostNameBytes(std::string_view bytes);
// The same for a file's bytes, each of which is a letter of its own.
size_t FileTextHostBytes(std::string_view fileBytes);

}  // namespace platform
