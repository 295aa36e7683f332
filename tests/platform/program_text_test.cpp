// Program text: Windows-1252 with an escape for each letter it lacks, so that host and registry
// names keep every letter inside the programs while the path rules work on 8-bit text.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/base/ansi.h"

namespace {

struct ProgramTextCase {
    const char* script;
    QString text;
    std::string programText;
    std::string firstBeyond;  // as a message names it
    size_t hostBytes;         // UTF-8 bytes of the name on the host
};

TEST(ProgramText, LettersOfEveryScriptTravelAndComeBack) {
    const ProgramTextCase cases[] = {
        {"ASCII", "UT2004", "UT2004", "", 6},
        {"Latin-1", QString::fromUtf8("Jeux vidéo"), "Jeux vid\xE9o", "", 11},
        {"Windows-1252 above 0x7F", QString::fromUtf8("€‰"), "\x80\x89", "", 6},
        {"Latin Extended", QString::fromUtf8("Łódź"),
         "\x81"
         "0141\xF3"
         "d\x81"
         "017A",
         "U+0141", 7},
        {"Cyrillic", QString::fromUtf8("Игры"),
         "\x81"
         "0418\x81"
         "0433\x81"
         "0440\x81"
         "044B",
         "U+0418", 8},
        {"Japanese", QString::fromUtf8("ゲーム"),
         "\x81"
         "30B2\x81"
         "30FC\x81"
         "30E0",
         "U+30B2", 9},
        {"beyond the BMP", QString::fromUtf8("a😀"),
         "a\x81"
         "D83D\x81"
         "DE00",
         "U+1F600", 5},
        // U+0081 has the escape's own byte in Windows-1252: it is escaped too, and a file
        // holds it as that byte, so it is no character Windows-1252 lacks.
        {"the escape byte's own character", QString(QChar(0x81)),
         "\x81"
         "0081",
         "", 2},
    };
    for (const ProgramTextCase& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(platform::ToProgramText(c.text), c.programText);
        EXPECT_EQ(platform::FromProgramText(c.programText), c.text);
        EXPECT_EQ(platform::HostToProgramText(c.text.toUtf8().toStdString()), c.programText);
        EXPECT_EQ(platform::FirstCharacterBeyondAnsi(c.programText), c.firstBeyond);
        EXPECT_EQ(platform::HostNameBytes(c.programText), c.hostBytes);
    }
}

// A game file's bytes are never program text: FromAnsi reads 0x81 as itself. Program text
// reads it so too where no escape follows.
TEST(ProgramText, OnlyAWholeEscapeIsRead) {
    EXPECT_EQ(platform::FromAnsi("\x81"
                                 "0418"),
              QString(QChar(0x81)) + "0418");
    EXPECT_EQ(platform::ToAnsi(QString::fromUtf8("Иван")), "????");
    const std::string partial[] = {"\x81",
                                   "\x81"
                                   "041",
                                   "\x81"
                                   "041g",
                                   "\x81"
                                   "041b"};
    for (const std::string& text : partial) {
        SCOPED_TRACE(text.substr(1));
        EXPECT_EQ(platform::FromProgramText(text), platform::FromAnsi(text));
        EXPECT_EQ(platform::FirstCharacterBeyondAnsi(text), "");
    }
}

// Only escapes the programs make read back. Spelled by hand, an escape of a character that
// has a Windows-1252 byte, or half of a surrogate pair, is the bytes it is: no run of bytes
// turns into ".", "\\", "/", ":" or any other letter a path rule looks at.
TEST(ProgramText, NoEscapeSpellsACharacterThatHasAByte) {
    const std::string spelled[] = {
        "\x81"
        "002E",  // .
        "\x81"
        "005C",  // backslash
        "\x81"
        "002F",  // /
        "\x81"
        "003A",  // :
        "\x81"
        "0041",  // A
        "\x81"
        "0000",  // NUL
        "\x81"
        "20AC",  // the euro sign, byte 0x80
        "\x81"
        "008D",  // a byte Windows-1252 leaves undefined, as U+008D
        "\x81"
        "D83D",  // a high half alone
        "\x81"
        "DE00\x81"
        "D83D",  // the halves the wrong way round
        "..\x81"
        "005C..\x81"
        "005CVictim",
    };
    for (const std::string& text : spelled) {
        SCOPED_TRACE(platform::FromAnsi(text).toStdString());
        EXPECT_EQ(platform::FromProgramText(text), platform::FromAnsi(text));
        EXPECT_EQ(platform::FirstCharacterBeyondAnsi(text), "");
        EXPECT_EQ(platform::ProgramTextLength(text), text.size());
        EXPECT_EQ(platform::HostNameBytes(text),
                  static_cast<size_t>(platform::FromAnsi(text).toUtf8().size()));
    }
    // Every character that has a byte, spelled as an escape.
    for (int byte = 0; byte < 256; ++byte) {
        if (byte == 0x81) continue;
        const char16_t unit =
            platform::FromAnsi(std::string(1, static_cast<char>(byte)))[0].unicode();
        char text[8];
        std::snprintf(text, sizeof text, "\x81%04X", static_cast<unsigned>(unit));
        EXPECT_EQ(platform::FromProgramText(text), platform::FromAnsi(text)) << byte;
    }
}

// A file's or a server's bytes are the game's text: through the one entrance each byte is the
// letter Windows-1252 gives it, 0x81 being U+0081, and the way back gives every byte again.
TEST(ProgramText, AFilesBytesKeepTheirLettersAndComeBackByteForByte) {
    const std::string files[] = {
        "AB\x81"
        "0041CD",
        "DM-X\x81"
        "0041.ut2",
        "\x81"
        "0418",  // what an escape of "И" would be, in a file
        "\x81"
        "D83D\x81"
        "DE00",
        "\x81",
        "caf\xE9 \x80\x9F",
    };
    for (const std::string& bytes : files) {
        SCOPED_TRACE(platform::FromAnsi(bytes).toStdString());
        const std::string text = platform::ProgramTextFromFile(bytes);
        EXPECT_EQ(platform::FromProgramText(text), platform::FromAnsi(bytes));
        EXPECT_EQ(platform::FileTextFromProgramText(text), bytes);
        EXPECT_EQ(platform::FirstCharacterBeyondAnsi(text), "");
        EXPECT_EQ(platform::ProgramTextLength(text), bytes.size());
        const size_t utf8 = static_cast<size_t>(platform::FromAnsi(bytes).toUtf8().size());
        EXPECT_EQ(platform::HostNameBytes(text), utf8);
        EXPECT_EQ(platform::FileTextHostBytes(bytes), utf8);
    }
    std::string every;
    for (int byte = 0; byte < 256; ++byte) every += static_cast<char>(byte);
    EXPECT_EQ(platform::FileTextFromProgramText(platform::ProgramTextFromFile(every)), every);
    EXPECT_EQ(platform::FromProgramText(platform::ProgramTextFromFile(every)),
              platform::FromAnsi(every));
    // A letter no file can hold has no byte to go back to.
    EXPECT_EQ(platform::FileTextFromProgramText(platform::ToProgramText(QString::fromUtf8("Иx"))),
              "?x");
}

// Lengths and bounds count letters as a text box counts them, and a bound keeps every escape
// whole.
TEST(ProgramText, LengthsAndBoundsCountLetters) {
    const QString cyrillic = QString::fromUtf8("aИгры");
    const std::string text = platform::ToProgramText(cyrillic);
    EXPECT_EQ(platform::ProgramTextLength(text), 5u);
    for (size_t letters = 0; letters <= 6; ++letters) {
        SCOPED_TRACE(letters);
        EXPECT_EQ(platform::FromProgramText(platform::ProgramTextPrefix(text, letters)),
                  cyrillic.left(static_cast<qsizetype>(letters)));
    }
    // A letter beyond the BMP is two units; a bound between them leaves it out whole.
    const std::string emoji = platform::ToProgramText(QString::fromUtf8("ab😀c"));
    EXPECT_EQ(platform::ProgramTextLength(emoji), 5u);
    EXPECT_EQ(platform::FromProgramText(platform::ProgramTextPrefix(emoji, 3)), "ab");
    EXPECT_EQ(platform::FromProgramText(platform::ProgramTextPrefix(emoji, 4)),
              QString::fromUtf8("ab😀"));
    // Half a pair in Unicode text is no letter: it travels as U+FFFD.
    const QString half = QString(QChar(0xD83D)) + "x";
    EXPECT_EQ(platform::FromProgramText(platform::ToProgramText(half)),
              QString(QChar(0xFFFD)) + "x");
}

}  // namespace
