// The first character a text holds that Windows-1252 lacks, and how a message names it.
#include "editor/store/kept_text.h"

#include <gtest/gtest.h>

#include <QString>

#include "platform/base/ansi.h"

namespace kestrane {
namespace {

TEST(KeptText, TheFirstCharacterWindows1252LacksIsNamedByItsCode) {
    struct Case {
        const char* utf8;
        std::optional<char32_t> beyond;
    };
    const Case cases[] = {
        {"\xC5\x81ukasz", 0x0141},                     // Łukasz
        {"Micha\xC5\x82", 0x0142},                     // Michał
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", 0x0418},  // Иван
        {"Jeux vid\xC3\xA9o", std::nullopt},           // é is a Windows-1252 letter
        // The letters of 0x80..0x9F: euro, S caron, Y diaeresis, a right quote.
        {"\xE2\x82\xAC\xC5\xA0\xC5\xB8\xE2\x80\x99", std::nullopt},
        {" \xC5\x81\xC3\xB3\x64\xC5\xBA", 0x0141},  //  Łódź
        {"Player \xF0\x9F\x98\x80", 0x1F600},       // beyond 16 bits
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::FirstBeyondAnsi(QString::fromUtf8(c.utf8)), c.beyond) << c.utf8;
    }
    EXPECT_EQ(platform::CharacterCode(0x0142), "U+0142");
    EXPECT_EQ(platform::CharacterCode(0x1F600), "U+1F600");
    EXPECT_EQ(platform::CharacterCode(0x20), "U+0020");
}

TEST(KeptText, TheMessageNamesTheBoxTheFileAndWhatHappened) {
    EXPECT_EQ(
        UnkeptCharacterMessage(TextHome::PlayerName, 0x0142, UnkeptWhen::Typed, kNothingAddedForIt),
        "The Player Name box cannot hold the character U+0142: User.ini keeps the player "
        "name as Windows-1252 text, which has no such character. Nothing was added for it.");
    EXPECT_EQ(UnkeptCharacterMessage(TextHome::RawUserIni, 0x0142, UnkeptWhen::Held,
                                     "Nothing was written."),
              "The User.INI box holds the character U+0142: User.ini is Windows-1252 text, which "
              "has no such character. Nothing was written.");
    EXPECT_EQ(UnkeptCharacterMessage(TextHome::CommandLine, 0x0418, UnkeptWhen::Held, ""),
              "The Command Line Arguments box holds the character U+0418: the game reads its "
              "command line as Windows-1252 text, which has no such character.");
}

}  // namespace
}  // namespace kestrane
