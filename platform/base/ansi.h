// 8-bit text as the game writes it (Windows-1252) to and from Unicode, for the places where
// file text meets a widget or a host file name.
//
// Program text: the 8-bit text paths and names travel in inside the programs. It is
// Windows-1252, except that a letter Windows-1252 cannot hold (from a host folder name, a
// dialog or the registry) is kept as byte 0x81 (which Windows-1252 leaves undefined) followed
// by the four uppercase hex digits of its UTF-16 unit ("\x81" "0418" for "И"; a letter beyond
// the BMP as two such escapes). Path rules work on it as on any Windows text; the host and
// the screen get the real letters back. A game file's own bytes are never read as escapes.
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
// "U+0142": a character's code, at least four hex digits.
std::string CharacterCode(char32_t character);

// Unicode to program text: a character without a Windows-1252 byte becomes its escape.
std::string ToProgramText(const QString& text);
// Program text to Unicode: escapes give their letters back, every other byte reads as FromAnsi.
QString FromProgramText(std::string_view text);
// A host text (a host path or a name the host gave, UTF-8) as program text.
std::string HostToProgramText(std::string_view hostBytes);
// The first character of program text that Windows-1252 cannot hold, as "U+0418"; empty when
// every character fits.
std::string FirstCharacterBeyondAnsi(std::string_view text);
// The bytes the text takes as a host file name (UTF-8): "é" is one byte here and two there;
// an escape counts as its letter does.
size_t HostNameBytes(std::string_view bytes);

}  // namespace platform
