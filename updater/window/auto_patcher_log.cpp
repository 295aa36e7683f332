// The log box: program text with CR LF between lines, added at its end so that the look of
// earlier lines stays.
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

#include "platform/base/ansi.h"
#include "updater/window/auto_patcher.h"

namespace patchwell {
namespace {

// Drops the CR of each CR LF pair, because the box breaks lines on LF alone. A lone CR stays:
// "a\r\nb\rc" becomes "a\nb\rc".
QString ToBox(const std::string& text) {
    std::string lines;
    lines.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lines += text[i];
    }
    return platform::FromProgramText(lines);
}

}  // namespace

// Does the reverse of ToBox and puts a CR before each LF, so "a\nb" comes back as "a\r\nb".
std::string frmAutoPatcher::LogText() const {
    std::string text = platform::ToProgramText(txtMain->toPlainText());
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

void frmAutoPatcher::SetLogText(const std::string& text) {
    txtMain->setPlainText(ToBox(text));
}

void frmAutoPatcher::AppendLog(const std::string& addition) {
    QTextCursor cursor(txtMain->document());
    cursor.movePosition(QTextCursor::End);
    // An empty format keeps added text from taking on the red, bold look that MarkLogTail may have
    // left at the end.
    cursor.insertText(ToBox(addition), QTextCharFormat());
}

void frmAutoPatcher::MarkLogTail(size_t characters) {
    QTextCursor cursor(txtMain->document());
    cursor.movePosition(QTextCursor::End);
    // The selection is counted in box characters, where each line break is one character, not the
    // two of CR LF.
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, static_cast<int>(characters));
    QTextCharFormat look;
    look.setForeground(QColor(255, 0, 0));
    look.setFontWeight(QFont::Bold);
    look.setFontPointSize(12);
    cursor.mergeCharFormat(look);
}

void frmAutoPatcher::ScrollRTBDown() {
    // Focus on the log makes the event filter pass it on to Exit, but the cursor still moves to
    // the end and scrolls the last line into view.
    txtMain->setFocus();
    QTextCursor cursor = txtMain->textCursor();
    cursor.movePosition(QTextCursor::End);
    txtMain->setTextCursor(cursor);
    txtMain->ensureCursorVisible();
}

}  // namespace patchwell
