// Boxes whose text reaches a file or the game's command line, which keep it as Windows-1252
// text: the message naming a character Windows-1252 lacks (platform::FirstBeyondAnsi finds
// it), the box and the file, so that every box refuses it in the same words. Messages are
// program text: the character itself travels in them as its escape.
#pragma once

#include <QStringView>
#include <string>
#include <string_view>

namespace kestrane {

// Where a box's text is kept.
enum class TextHome {
    PlayerName,
    CharacterName,
    StatsUserName,
    StatsPassword,
    Aliases,
    SpeechAliases,
    IrcNickName,
    IrcFullName,
    IrcChannel,
    VideoSetting,
    RawUserIni,
    RawUt2004Ini,
    CommandLine,
    ProfileName,
    ColouredName,
};

struct TextHomeRow {
    TextHome home;
    std::string_view box;    // the box as its caption names it
    std::string_view keeps;  // who keeps the text, and as what
};

const TextHomeRow& TextHomeOf(TextHome home);

// When the character met the box: as it was typed or pasted (and was kept out), or found in
// the box's text when it was to be written.
enum class UnkeptWhen { Typed, Held };

// What happened instead, the message's last sentence (none when the caller says it).
inline constexpr std::string_view kNothingAddedForIt = "Nothing was added for it.";
inline constexpr std::string_view kNoneOfTheTextAdded = "None of the new text was added.";
inline constexpr std::string_view kOnlyThoseLeftOut =
    "Only the characters Windows-1252 lacks were left out.";

// "ł, U+0142": the character itself and its code; the code alone for one that shows nothing by
// itself (a control, a blank, a combining mark).
std::string NamedCharacter(char32_t character);

// The line of `text` (from 1) that holds its character at `index`; CR LF, LF, CR and the
// Unicode line and paragraph separators each end a line.
int LineAt(QStringView text, qsizetype index);
bool HasSeveralLines(QStringView text);

// "The Player Name box cannot hold the character ł, U+0142: User.ini keeps the player name as
// Windows-1252 text, which has no such character. Nothing was added for it." A `line` above 0
// names the line of a text of several lines: of the text put in when typed, of the box's text
// when held. `box` names a box of a home several boxes share ("The Video tab's Menu box") in
// place of the home's own words.
std::string UnkeptCharacterMessage(TextHome home, char32_t character, UnkeptWhen when,
                                   std::string_view outcome, int line = 0,
                                   std::string_view box = {});

}  // namespace kestrane
