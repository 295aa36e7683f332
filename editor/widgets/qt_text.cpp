/*
 * Each wrapper sends one kind of 8-bit text through its matching platform conversion, so the
 * caller chooses the conversion by where the text came from.
 */
#include "editor/widgets/qt_text.h"

#include "platform/base/ansi.h"

namespace kestrane {

QString FileTextToQt(std::string_view fileBytes) {
    return platform::FromAnsi(fileBytes);
}

QString ProgramTextToQt(std::string_view programText) {
    return platform::FromProgramText(programText);
}

std::string QtToFileText(const QString& text) {
    return platform::ToAnsi(text);
}

}  // namespace kestrane
