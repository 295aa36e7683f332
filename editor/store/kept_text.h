// Boxes whose text reaches a file or the game's command line, which keep it as Windows-1252
// text: the message naming a character Windows-1252 lacks (platform::FirstBeyondAnsi finds
// it), the box and the file, so that every box refuses it in the same words.
#pragma once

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

// "The Player Name box cannot hold the character U+0142: User.ini keeps the player name as
// Windows-1252 text, which has no such character. Nothing was added for it."
std::string UnkeptCharacterMessage(TextHome home, char32_t character, UnkeptWhen when,
                                   std::string_view outcome);

}  // namespace kestrane
