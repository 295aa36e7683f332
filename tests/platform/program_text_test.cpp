// Program text: Windows-1252 with an escape for each letter it lacks, so that host and registry
// names keep every letter inside the programs while the path rules work on 8-bit text.
#include <gtest/gtest.h>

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
        // U+0081 has the escape's own byte in Windows-1252: it is escaped too.
        {"the escape byte's own character", QString(QChar(0x81)),
         "\x81"
         "0081",
         "U+0081", 2},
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

}  // namespace
