/*
 * Tests reading the game's cached mutator records into MutatorList entries of display name, class
 * name and description, and listing map names from a Maps folder. ReadMutatorRecords takes a file
 * path; RecordsText turns the file's bytes (UTF-16LE, UTF-8 with a mark, or 8-bit Windows-1252)
 * into program text; ParseMutatorLines picks the Mutator lines out of that text. Parsed classes
 * are then passed through CommandLineProblem and CommandLineText to show that they enter the
 * command line exactly as read. TempPrefix gives a scratch folder, so files written under it are
 * read back through paths beginning C:\UT2004\.
 */
#include "editor/instant_action/mutator_records.h"

#include <gtest/gtest.h>

#include "editor/instant_action/command_line.h"
#include "editor/instant_action/map_list.h"
#include "platform/base/ansi.h"
#include "tests/support/temp_prefix.h"
#include "tests/support/test_paths.h"

namespace kestrane {
namespace {

TEST(MutatorRecords, TheGamesUtf16FileIsRead) {
    // This test runs only where a folder of real game files is found; otherwise it is skipped, not
    // failed.
    const auto real = test::RealFixturesFolder();
    if (!real) GTEST_SKIP() << "no real fixtures folder";
    const std::string host = *real + "/dantrevino__ut2k4/System/CacheRecords.ucl";
    const MutatorList list = ReadMutatorRecords(host);
    EXPECT_EQ(list.note, "");
    // The real file yields 27 records in file order. Descriptions keep their enclosing quotes, and
    // no class keeps the carriage return of a CRLF line end.
    ASSERT_EQ(list.records.size(), 27u);
    EXPECT_EQ(list.records[0].name, "Bonus Combos");
    EXPECT_EQ(list.records[0].className, "BonusPack.MutCrateCombo");
    EXPECT_EQ(list.records[0].description,
              "\"Adds the Pint-sized combo (LLLL) and the Camouflage Combo (RRRR).\"");
    EXPECT_EQ(list.records[16].name, "InstaGib");
    EXPECT_EQ(list.records[16].className, "XGame.MutInstaGib");
    EXPECT_EQ(list.records[26].className, "XWeapons.MutNoSuperWeapon");
    for (const MutatorRecord& m : list.records) {
        EXPECT_EQ(m.className.find('\r'), std::string::npos);
        EXPECT_EQ(m.description.back(), '"') << m.className;
    }
}

TEST(MutatorRecords, AnEightBitFileWithCrLfIsRead) {
    test::TempPrefix prefix;
    // The Mutator key matches in any letter case ("mutator="), the Map line is ignored, a line
    // with no ClassName is dropped, and the last line has no line end at all.
    prefix.Write(
        "UT2004/System/CacheRecords.ucl",
        "Map=(MapName=\"DM-Rankin\")\r\n"
        "Mutator=(ClassName=Foo.MutBar,FallbackName=\"Bar Mutator\",FallbackDesc=\"Does bar.\")\r\n"
        "mutator=(ClassName=Caf\xE9.MutLait,GroupName=X,FallbackName=\"Caf\xE9 (au lait)\","
        "FallbackDesc=\"Milk, \"foamed\", hot.\")\r\n"
        "Mutator=(FallbackName=\"No Class\",FallbackDesc=\"x\")\r\n"
        "Mutator=(ClassName=Plain.MutName,FallbackName=Plain,FallbackDesc=none)");
    const MutatorList list = ReadMutatorRecords("C:\\UT2004\\System\\CacheRecords.ucl");
    ASSERT_EQ(list.records.size(), 3u);
    EXPECT_EQ(list.records[0].name, "Bar Mutator");
    EXPECT_EQ(list.records[0].className, "Foo.MutBar");
    EXPECT_EQ(list.records[0].description, "\"Does bar.\"");
    EXPECT_EQ(list.records[1].name, "Caf\xE9 (au lait)");
    EXPECT_EQ(list.records[1].className, "Caf\xE9.MutLait");
    // The description runs to its final quote and keeps the inner quotes and commas; an unquoted
    // name and an unquoted description are kept bare.
    EXPECT_EQ(list.records[1].description, "\"Milk, \"foamed\", hot.\"");
    EXPECT_EQ(list.records[2].name, "Plain");
    EXPECT_EQ(list.records[2].description, "none");
}

// A class name in double quotes is read without them, as the display name is, so the
// mutator can go into the game's command line.
TEST(MutatorRecords, AQuotedClassNameLosesItsQuotes) {
    // Quotes come off the class name whatever the field order, and the record with an empty quoted
    // class is dropped, which leaves two records.
    const auto records = ParseMutatorLines(
        "Mutator=(ClassName=\"AuditMuts.MutQuoted\",FallbackName=\"Quoted\",FallbackDesc=\"q\")\n"
        "Mutator=(FallbackName=Last,ClassName=\"AuditMuts.MutLast\")\n"
        "Mutator=(ClassName=\"\",FallbackName=\"Empty\")\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].className, "AuditMuts.MutQuoted");
    EXPECT_EQ(records[0].name, "Quoted");
    EXPECT_EQ(records[1].className, "AuditMuts.MutLast");
    // Fields left out take their defaults; the difficulty default appears as 0 in the line.
    const InstantChoices choices{.map = "DM-Rankin",
                                 .gameClass = "XGame.xDeathMatch",
                                 .bots = "5",
                                 .mutatorOn = true,
                                 .mutatorClass = records[0].className};
    EXPECT_EQ(CommandLineProblem(choices), std::nullopt);
    EXPECT_EQ(CommandLineText(choices),
              "DM-Rankin.ut2?Game=XGame.xDeathMatch?Numbots=5?Difficulty=0?Mutator="
              "AuditMuts.MutQuoted");
}

TEST(MutatorRecords, ByteOrderMarksAndManyLines) {
    // UTF-16LE with a character beyond 8 bits, and UTF-8: both come back as program text,
    // the letter Windows-1252 lacks as its escape, never "?".
    const std::u16string wide = u"\uFEFFMutator=(ClassName=A.B,FallbackName=\"\u00E9\u0416\")\n";
    // Each UTF-16 unit is written low byte first, giving a little-endian file that starts with its
    // byte order mark.
    std::string bytes;
    for (char16_t u : wide) {
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8);
    }
    // The mark is dropped, the letter at U+00E9 becomes its single Windows-1252 byte, and the
    // letter the code page lacks becomes 0x81 and its four hex digits.
    EXPECT_EQ(RecordsText(bytes),
              "Mutator=(ClassName=A.B,FallbackName=\"\xE9\x81"
              "0416\")\n");
    // UTF-8 with a mark is converted the same way: the two-byte letter becomes one Windows-1252
    // byte.
    EXPECT_EQ(RecordsText("\xEF\xBB\xBFMutator=(\xC3\xA9"), "Mutator=(\xE9");

    std::string many;
    // With 1200 lines, the test checks that the parser has no fixed limit on records and keeps
    // them in file order.
    for (int i = 0; i < 1200; ++i) {
        many += "Mutator=(ClassName=P.M" + std::to_string(i) +
                ",FallbackName=\"M\",FallbackDesc=\"d\")\n";
    }
    const auto records = ParseMutatorLines(many);
    ASSERT_EQ(records.size(), 1200u);
    EXPECT_EQ(records.back().className, "P.M1199");
}

// An 8-bit CacheRecords.ucl is Windows-1252: a 0x81 byte and four hex digits in a class or a
// name are U+0081 and those digits, listed and shown so; the game's text has no character at
// 0x81, so Play asks for the class to be renamed rather than send it.
TEST(MutatorRecords, EscapeSpellingsInAnEightBitFileAreTheirOwnLetters) {
    // In an 8-bit file, 0x81 and four digits are literal bytes. Reading must keep them as U+0081
    // followed by the digits, not turn them into the letter an escape would name.
    const std::string cls = std::string("Mods.Mut") + '\x81' + "0041";
    const std::string name = std::string(1, '\x81') + "0418 Mutator";
    const auto records = ParseMutatorLines(RecordsText(
        "Mutator=(ClassName=" + cls + ",FallbackName=\"" + name + "\",FallbackDesc=\"d\")\r\n"));
    ASSERT_EQ(records.size(), 1u);
    // FromAnsi reads the original bytes as Windows-1252, so the match shows that the letter is
    // U+0081 and the digits stay plain digits.
    EXPECT_EQ(platform::FromProgramText(records[0].className), platform::FromAnsi(cls));
    EXPECT_EQ(platform::FromProgramText(records[0].name), platform::FromAnsi(name));
    const InstantChoices choices{.map = "DM-Rankin",
                                 .gameClass = "XGame.xDeathMatch",
                                 .bots = "5",
                                 .mutatorOn = true,
                                 .mutatorClass = records[0].className};
    const auto problem = CommandLineProblem(choices);
    ASSERT_TRUE(problem.has_value());
    // U+0081 has no character in the game's text, so the message names it and asks for the class
    // to be renamed.
    EXPECT_NE(problem->find("U+0081"), std::string::npos) << *problem;
    EXPECT_NE(problem->find("Rename the class"), std::string::npos) << *problem;
    // The line itself still holds the class unchanged; only the problem check keeps it from being
    // sent.
    EXPECT_EQ(platform::FromProgramText(CommandLineText(choices)),
              platform::FromAnsi("DM-Rankin.ut2?Game=XGame.xDeathMatch?Numbots=5?Difficulty=0?"
                                 "Mutator=" +
                                 cls));
}

TEST(MutatorRecords, AMissingFileGivesAnEmptyListAndANote) {
    test::TempPrefix prefix;
    // Nothing is written under the prefix, so the read fails; the note quotes the path exactly as
    // it was given.
    const MutatorList list = ReadMutatorRecords("C:\\UT2004\\System\\CacheRecords.ucl");
    EXPECT_TRUE(list.records.empty());
    EXPECT_NE(list.note.find("C:\\UT2004\\System\\CacheRecords.ucl could not be read"),
              std::string::npos)
        << list.note;
}

TEST(MapList, PrefixIgnoresCaseAndNamesEndAtTheFirstStop) {
    const std::vector<std::string> files = {"CTF-Gamma.ut2",
                                            "as-beta.ut2",
                                            "AS-Delta.part.ut2",
                                            "AS-Alpha.ut2",
                                            "DM-Rankin.ut2",
                                            "ASX",
                                            "A"};
    // Matching ignores letter case, and each name is cut at its first dot, so "AS-Delta.part.ut2"
    // lists as "AS-Delta" while "ASX", which has no dot, lists whole. The result is sorted without
    // regard to case, and "A" is dropped because it is shorter than the prefix.
    EXPECT_EQ(MapNames(files, "As"),
              (std::vector<std::string>{"AS-Alpha", "as-beta", "AS-Delta", "ASX"}));
    EXPECT_EQ(MapNames(files, "CT"), (std::vector<std::string>{"CTF-Gamma"}));
    // An empty prefix lists nothing rather than every file.
    EXPECT_TRUE(MapNames(files, "").empty());

    test::TempPrefix prefix;
    for (const char* name : {"DM-B.ut2", "dm-a.ut2", "ONS-X.ut2"}) {
        prefix.Write(std::string("UT2004/Maps/") + name, "x");
    }
    // The folder DM-Folder is not listed even though its name matches, so AllFiles returns the
    // folder's files and not its subfolders.
    prefix.Write("UT2004/Maps/DM-Folder/inside.ut2", "x");
    EXPECT_EQ(MapNames(AllFiles("C:\\UT2004\\Maps\\"), "DM"),
              (std::vector<std::string>{"dm-a", "DM-B"}));
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(AllFiles("C:\\UT2004\\NoMaps\\").empty());
}

}  // namespace
}  // namespace kestrane
