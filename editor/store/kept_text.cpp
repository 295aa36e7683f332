/*
 * Builds the messages shown when a box meets a character that its Windows-1252 storage lacks. A
 * fixed table maps each TextHome to its box caption and the sentence naming who keeps the text.
 * UnkeptCharacterMessage joins the box, the character, an optional line and the outcome sentence.
 * LineAt and HasSeveralLines share EndsLine, so the line a message names follows one rule.
 */
#include "editor/store/kept_text.h"

#include <QString>
#include <array>

#include "platform/base/ansi.h"

namespace kestrane {
namespace {

// TextHomeOf searches this table, so row order does not matter, but the declared count must match
// the initializers.
constexpr std::array<TextHomeRow, 15> kTextHomes{{
    {TextHome::PlayerName, "The Player Name box",
     "User.ini keeps the player name as Windows-1252 text"},
    {TextHome::CharacterName, "The Character box",
     "User.ini keeps the character's name as Windows-1252 text"},
    {TextHome::StatsUserName, "The Stat Name box",
     "User.ini keeps the stats user name as Windows-1252 text"},
    {TextHome::StatsPassword, "The Stat Password box",
     "User.ini keeps the stats password as Windows-1252 text"},
    {TextHome::Aliases, "The Aliases box", "User.ini keeps the alias lines as Windows-1252 text"},
    {TextHome::SpeechAliases, "The Text To Speech Aliases box",
     "User.ini keeps the text-to-speech alias lines as Windows-1252 text"},
    {TextHome::IrcNickName, "The Nick Name box",
     "User.ini keeps the IRC nick name as Windows-1252 text"},
    {TextHome::IrcFullName, "The Full Name box",
     "User.ini keeps the IRC full name as Windows-1252 text"},
    {TextHome::IrcChannel, "The Default Channel box",
     "User.ini keeps the IRC channel as Windows-1252 text"},
    {TextHome::VideoSetting, "This Video box",
     "UT2004.ini keeps the video settings as Windows-1252 text"},
    {TextHome::RawUserIni, "The User.INI box", "User.ini is Windows-1252 text"},
    {TextHome::RawUt2004Ini, "The UT2004.INI box", "UT2004.ini is Windows-1252 text"},
    {TextHome::CommandLine, "The Command Line Arguments box",
     "the game reads its command line as Windows-1252 text"},
    {TextHome::ProfileName, "The New Profile Name box",
     "Kestrane.ini keeps the profile name as Windows-1252 text"},
    {TextHome::ColouredName, "The Name Colorizer's name box",
     "User.ini keeps the player name as Windows-1252 text"},
}};

bool ShowsItself(char32_t character) {
    // These categories print nothing visible by themselves or attach to the character before them,
    // so NamedCharacter gives only their code.
    switch (QChar::category(character)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            return false;
        default:
            return true;
    }
}

bool EndsLine(QStringView text, qsizetype i) {
    const QChar c = text[i];
    if (c == '\r') return i + 1 == text.size() || text[i + 1] != '\n';  // CR LF ends at the LF
    return c == '\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

}  // namespace

const TextHomeRow& TextHomeOf(TextHome home) {
    for (const TextHomeRow& row : kTextHomes) {
        if (row.home == home) return row;
    }
    // A home without a row falls back to the first row.
    return kTextHomes.front();
}

std::string NamedCharacter(char32_t character) {
    if (!ShowsItself(character)) return platform::CharacterCode(character);
    // Builds the one-character string from the code point and converts it to program text before
    // appending the code.
    return platform::ToProgramText(QString::fromUcs4(&character, 1)) + ", " +
           platform::CharacterCode(character);
}

int LineAt(QStringView text, qsizetype index) {
    int line = 1;
    for (qsizetype i = 0; i < index && i < text.size(); ++i) {
        if (EndsLine(text, i)) ++line;
    }
    return line;
}

bool HasSeveralLines(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A trailing newline alone counts, so "abc\n" has several lines.
        if (EndsLine(text, i)) return true;
    }
    return false;
}

std::string UnkeptCharacterMessage(TextHome home, char32_t character, UnkeptWhen when,
                                   std::string_view outcome, int line, std::string_view box) {
    const TextHomeRow& row = TextHomeOf(home);
    // An empty box falls back to the table's caption.
    if (box.empty()) box = row.box;
    std::string where;
    // A line of 0 or below omits the place. "of the pasted text" appears only for typed text,
    // since held text is the box's own.
    if (line > 0) {
        where = ", in line " + std::to_string(line) +
                (when == UnkeptWhen::Typed ? " of the pasted text" : std::string());
    }
    // Typed text gets "cannot hold" and held text gets "holds"; an empty outcome adds no trailing
    // sentence.
    return std::string(box) + (when == UnkeptWhen::Typed ? " cannot hold" : " holds") +
           " the character " + NamedCharacter(character) + where + ": " + std::string(row.keeps) +
           ", which has no such character." + (outcome.empty() ? "" : " " + std::string(outcome));
}

}  // namespace kestrane
