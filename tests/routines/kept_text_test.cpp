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

// The five bytes Windows-1252 leaves undefined read as C1 controls, which it defines no more
// than a letter it lacks; the letters it keeps at 0x80..0x9F it defines.
TEST(KeptText, OnlyTheCharactersWindows1252DefinesAreDefined) {
    const struct {
        char32_t character;
        bool defined;
    } cases[] = {
        {0x0081, false}, {0x008D, false}, {0x008F, false}, {0x0090, false},
        {0x009D, false}, {0x0085, false},  // a C1 control, whose byte is the ellipsis
        {0x20AC, true},                    // euro, byte 0x80
        {0x0178, true},                    // Y diaeresis, byte 0x9F
        {'A', true},     {0x00E9, true},  {0x0142, false}, {0x1F600, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::IsDefinedAnsi(c.character), c.defined)
            << std::hex << static_cast<unsigned>(c.character);
    }
}

// The character as the player sees it beside its code; one that shows nothing by itself
// (a control, a blank, a combining mark) by its code alone.
TEST(KeptText, ACharacterIsNamedAsItSelfAndByItsCode) {
    const struct {
        char32_t character;
        const char* utf8;
    } cases[] = {
        {0x0142, "\xC5\x82, U+0142"},            // ł
        {0x0418, "\xD0\x98, U+0418"},            // И
        {0x1F600, "\xF0\x9F\x98\x80, U+1F600"},  // beyond 16 bits
        {0x0081, "U+0081"},                      // a control
        {0x2003, "U+2003"},                      // em space
        {0x0301, "U+0301"},                      // combining acute accent
        {0x200B, "U+200B"},                      // zero width space
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::FromProgramText(NamedCharacter(c.character)).toStdString(), c.utf8);
    }
}

TEST(KeptText, TheMessageNamesTheBoxTheFileTheLineAndWhatHappened) {
    const auto text = [](const std::string& programText) {
        return platform::FromProgramText(programText).toStdString();
    };
    EXPECT_EQ(text(UnkeptCharacterMessage(TextHome::PlayerName, 0x0142, UnkeptWhen::Typed,
                                          kNothingAddedForIt)),
              "The Player Name box cannot hold the character \xC5\x82, U+0142: User.ini keeps the "
              "player name as Windows-1252 text, which has no such character. Nothing was added "
              "for it.");
    EXPECT_EQ(text(UnkeptCharacterMessage(TextHome::Aliases, 0x041F, UnkeptWhen::Typed,
                                          kNoneOfTheTextAdded, 3)),
              "The Aliases box cannot hold the character \xD0\x9F, U+041F, in line 3 of the "
              "pasted text: User.ini keeps the alias lines as Windows-1252 text, which has no "
              "such character. None of the new text was added.");
    EXPECT_EQ(text(UnkeptCharacterMessage(TextHome::RawUserIni, 0x0142, UnkeptWhen::Held,
                                          "Nothing was written.", 12)),
              "The User.INI box holds the character \xC5\x82, U+0142, in line 12: User.ini is "
              "Windows-1252 text, which has no such character. Nothing was written.");
    EXPECT_EQ(text(UnkeptCharacterMessage(TextHome::ColouredName, 0x03A9, UnkeptWhen::Typed,
                                          kOnlyThoseLeftOut)),
              "The Name Colorizer's name box cannot hold the character \xCE\xA9, U+03A9: User.ini "
              "keeps the player name as Windows-1252 text, which has no such character. Only the "
              "characters Windows-1252 lacks were left out.");
}

// Every way a line ends counts once: CR LF, LF, CR and the Unicode separators.
TEST(KeptText, TheLineOfACharacterCountsEveryLineEnd) {
    const QString text = QString::fromUtf8("a\r\nb\nc\rd\u2028e\u2029f");
    const struct {
        char letter;
        int line;
    } cases[] = {{'a', 1}, {'b', 2}, {'c', 3}, {'d', 4}, {'e', 5}, {'f', 6}};
    for (const auto& c : cases) {
        EXPECT_EQ(LineAt(text, text.indexOf(QChar(c.letter))), c.line) << c.letter;
    }
    EXPECT_TRUE(HasSeveralLines(text));
    EXPECT_FALSE(HasSeveralLines(u"one line"));
    EXPECT_TRUE(HasSeveralLines(u"ends\r"));
}

}  // namespace
}  // namespace kestrane
