#include "editor/store/kept_text.h"

#include <array>

#include "platform/base/ansi.h"

namespace kestrane {
namespace {

constexpr std::array<TextHomeRow, 14> kTextHomes{{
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
}};

}  // namespace

const TextHomeRow& TextHomeOf(TextHome home) {
    for (const TextHomeRow& row : kTextHomes) {
        if (row.home == home) return row;
    }
    return kTextHomes.front();
}

std::string UnkeptCharacterMessage(TextHome home, char32_t character, UnkeptWhen when,
                                   std::string_view outcome) {
    const TextHomeRow& row = TextHomeOf(home);
    return std::string(row.box) + (when == UnkeptWhen::Typed ? " cannot hold" : " holds") +
           " the character " + platform::CharacterCode(character) + ": " + std::string(row.keeps) +
           ", which has no such character." + (outcome.empty() ? "" : " " + std::string(outcome));
}

}  // namespace kestrane
