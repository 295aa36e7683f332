// The programs' 8-bit texts as Qt holds them, and back: every window converts through these,
// each named for the text it converts, so a value from a game file and a message naming a host
// folder never share a conversion.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace kestrane {

// A game file's bytes (Windows-1252), as read: a 0x81 byte there is the file's own and is
// never taken for an escape.
QString FileTextToQt(std::string_view fileBytes);

// The programs' own text: captions, object names, messages and paths. A letter Windows-1252
// lacks (from a host folder's name) travels in it as an escape and comes back as the letter.
QString ProgramTextToQt(std::string_view programText);

// A box's text as the bytes a game file takes; a character Windows-1252 lacks becomes "?".
std::string QtToFileText(const QString& text);

}  // namespace kestrane
