/*
 * Tests how instant-action choices become the game's launch options: the command line text, the
 * message that refuses a value the line cannot carry, and the check on whether a typed box still
 * carries a name the game's text cannot hold. Cases build InstantChoices directly, or from
 * FindGameType and FindDifficulty lookups, and compare the returned strings exactly, so any change
 * of wording in a message breaks them. Names reach these functions as program text, where a letter
 * beyond Windows-1252 is spelled as byte 0x81 followed by four hex digits.
 */
#include "editor/instant_action/command_line.h"

#include <gtest/gtest.h>

#include "editor/instant_action/game_types.h"
#include "platform/base/ansi.h"

namespace kestrane {
namespace {

// Each case looks up the game type and difficulty by their display names before building the line;
// the expected texts show the option order: map, then Game, Numbots, Difficulty, and Mutator only
// when one is chosen.
TEST(CommandLine, EachGameTypeWithBotsAndMutator) {
    struct Case {
        const char* type;
        const char* map;
        const char* bots;
        const char* difficulty;
        const char* mutator;  // nullptr: none chosen
        const char* expected;
    };
    // The table shows that both lookups ignore letter case ("capture the flag", "GODLIKE"), that
    // the bots text passes into the line unchecked ("7x"), and that an empty map still gives a
    // line, one that starts with ".ut2".
    const Case cases[] = {
        {"Assault", "AS-Convoy", "5", "Novice", nullptr,
         "AS-Convoy.ut2?Game=UT2k4Assault.ASGameInfo?Numbots=5?Difficulty=0"},
        {"OnSlaught", "ONS-Torlan", "12", "Godlike", "XGame.MutInstaGib",
         "ONS-Torlan.ut2?Game=Onslaught.ONSOnslaughtGame?Numbots=12?Difficulty=7"
         "?Mutator=XGame.MutInstaGib"},
        {"DeathMatch", "DM-Rankin", "0", "Average", "UnrealGame.MutLowGrav",
         "DM-Rankin.ut2?Game=XGame.xDeathMatch?Numbots=0?Difficulty=1"
         "?Mutator=UnrealGame.MutLowGrav"},
        {"capture the flag", "CTF-Face3", "7x", "Experienced", nullptr,
         "CTF-Face3.ut2?Game=XGame.xCTFGame?Numbots=7x?Difficulty=2"},
        {"Team DeathMatch", "DM-Deck17", "8", "Skilled", "XGame.MutVampire",
         "DM-Deck17.ut2?Game=XGame.xTeamGame?Numbots=8?Difficulty=3?Mutator=XGame.MutVampire"},
        {"Double Domination", "DOM-Access", "3", "Adept", nullptr,
         "DOM-Access.ut2?Game=XGame.xDoubleDom?Numbots=3?Difficulty=4"},
        {"Bombing Run", "BR-Anubis", "9", "Masterfull", "XWeapons.MutArena",
         "BR-Anubis.ut2?Game=XGame.xBombingRun?Numbots=9?Difficulty=5?Mutator=XWeapons.MutArena"},
        {"Mutant", "DM-Gael", "4", "Inhuman", nullptr,
         "DM-Gael.ut2?Game=BonusPack.xMutantGame?Numbots=4?Difficulty=6"},
        {"Invasion", "DM-Morpheus3", "2", "Novice", "BonusPack.MutCrateCombo",
         "DM-Morpheus3.ut2?Game=SkaarjPack.Invasion?Numbots=2?Difficulty=0"
         "?Mutator=BonusPack.MutCrateCombo"},
        {"Last Man Standing", "DM-Antalus", "6", "GODLIKE", nullptr,
         "DM-Antalus.ut2?Game=BonusPack.xLastManStandingGame?Numbots=6?Difficulty=7"},
        {"Assault", "", "5", "Novice", nullptr,
         ".ut2?Game=UT2k4Assault.ASGameInfo?Numbots=5?Difficulty=0"},
    };
    for (const Case& c : cases) {
        const GameTypeRow* type = FindGameType(c.type);
        ASSERT_NE(type, nullptr) << c.type;
        const auto skill = FindDifficulty(c.difficulty);
        ASSERT_TRUE(skill) << c.difficulty;
        // With no mutator chosen, the class is filled with a leftover name and mutatorOn is false,
        // so every such case also proves that a cleared mutator's class never reaches the line.
        const InstantChoices choices{
            c.map,  std::string(type->gameClass), c.bots,
            *skill, c.mutator != nullptr,         c.mutator ? c.mutator : "Left.Over"};
        EXPECT_EQ(CommandLineText(choices), c.expected) << c.type;
        // The empty-map case is left out here because CommandLineProblem refuses it; that refusal
        // is checked in the next test.
        if (*c.map) {
            EXPECT_EQ(CommandLineProblem(choices), std::nullopt) << c.type;
        }
    }
    // Unknown names give nullptr and nullopt, never a default game type or skill.
    EXPECT_EQ(FindGameType("Domination"), nullptr);
    EXPECT_EQ(FindDifficulty("Hard"), std::nullopt);
}

// Each refusal names the field, quotes its value and names the character that would split or end
// the options: a blank, a "?", a double quote, an "=" in the bots text, or a control character in
// the mutator class.
TEST(CommandLine, ValuesThatWouldBreakTheOptionsAreRefusedByName) {
    struct Case {
        InstantChoices choices;
        const char* message;  // nullptr: accepted
    };
    // The brace fields are, in order: map, game class, bots, difficulty, mutatorOn and mutator
    // class.
    const Case cases[] = {
        {{"DM-My Map", "XGame.xDeathMatch", "5", 0, false, ""},
         "The map \"DM-My Map\" cannot go into the game's command line: it holds a blank."},
        {{"DM-A?Game=X", "XGame.xDeathMatch", "5", 0, false, ""},
         "The map \"DM-A?Game=X\" cannot go into the game's command line: it holds a \"?\"."},
        {{"DM-\"Q\"", "XGame.xDeathMatch", "5", 0, false, ""},
         "The map \"DM-\"Q\"\" cannot go into the game's command line: it holds a double quote."},
        {{"DM-Rankin", "XGame.xDeathMatch", "5=6", 0, false, ""},
         "The number of bots \"5=6\" cannot go into the game's command line: it holds an \"=\"."},
        // No map of the game type: the game would start on ".ut2".
        {{"", "UT2k4Assault.ASGameInfo", "5", 0, false, ""},
         "A map must be chosen before the game can start: the game's Maps folder holds no map "
         "of this game type. The game was not started."},
        {{"DM-Rankin", "XGame.xDeathMatch", "5", 0, true, "Foo.Mut\tBar"},
         "The mutator class \"Foo.Mut\tBar\" cannot go into the game's command line: it holds "
         "a control character."},
        // A cleared mutator is not sent, so its class does not matter.
        {{"DM-Rankin", "XGame.xDeathMatch", "5", 0, false, "Foo Bar"}, nullptr},
        {{"DM-Ranking-[1.1]", "XGame.xDeathMatch", "5", 0, false, ""}, nullptr},
    };
    for (const Case& c : cases) {
        const auto problem = CommandLineProblem(c.choices);
        // None of these names holds a letter beyond the game's text, so UncarriedNameProblem stays
        // empty in every case and only CommandLineProblem reports.
        EXPECT_EQ(UncarriedNameProblem(c.choices), std::nullopt);
        if (c.message) {
            EXPECT_EQ(problem, std::optional<std::string>(c.message));
        } else {
            // The message after << is built only when the check fails, and then problem holds a
            // value, so the dereference is reached only with one.
            EXPECT_EQ(problem, std::nullopt) << *problem;
        }
    }
}

// A map file or a mutator class whose name holds a character the game's text lacks (one
// Windows-1252 has no byte for, or leaves undefined): the message names it, with the letter as it
// is, and says to rename it. Names are program text, as the folder listing and the records give
// them: "\x81" and four hex digits for such a letter.
TEST(CommandLine, ANameBeyondTheGamesTextIsRefusedWithTheRenameSentence) {
    // These sentence parts are joined onto each expected message, so the map cases and the mutator
    // case differ only in their closing rename sentence.
    const std::string beyond = ", which the game's text (Windows-1252) cannot hold.";
    const std::string renameMap = " Rename the map file to play it.";
    const std::string renameMutator =
        " Rename the class in the mutator's package to use it, or clear the mutator.";
    const struct {
        InstantChoices choices;
        std::string message;  // UTF-8
    } cases[] = {
        {{"DM-\x81"
          "0410\x81"
          "0440\x81"
          "0435\x81"
          "043D\x81"
          "0430",
          "XGame.xDeathMatch", "5", 0, false, ""},
         "The map \"DM-\xD0\x90\xD1\x80\xD0\xB5\xD0\xBD\xD0\xB0\" cannot go into the game's "
         "command "
         "line: its file name holds the character \xD0\x90, U+0410" +
             beyond + renameMap},
        {{"DM-\x81"
          "0081X",
          "XGame.xDeathMatch", "5", 0, false, ""},
         "The map \"DM-\xC2\x81X\" cannot go into the game's command line: its file name holds the "
         "character U+0081" +
             beyond + renameMap},
        {{"DM-Rankin", "XGame.xDeathMatch", "5", 0, true,
          "Mods.Mut\x81"
          "0416uk"},
         "The mutator class \"Mods.Mut\xD0\x96uk\" cannot go into the game's command line: it "
         "holds the character \xD0\x96, U+0416" +
             beyond + renameMutator},
    };
    // The expected messages are UTF-8, while both functions return program text; FromProgramText
    // turns the escape back into the real letter before the comparison.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // CommandLineProblem and UncarriedNameProblem must give the very same message for such a
        // name.
        for (const auto& problem :
             {CommandLineProblem(c.choices), UncarriedNameProblem(c.choices)}) {
            ASSERT_TRUE(problem);
            EXPECT_EQ(platform::FromProgramText(*problem).toStdString(), c.message);
        }
    }
    // A cleared mutator is not sent: its class does not matter.
    const InstantChoices cleared{"DM-Rankin",
                                 "XGame.xDeathMatch",
                                 "5",
                                 0,
                                 false,
                                 "Mods.Mut\x81"
                                 "0416uk"};
    // With mutatorOn false, neither function looks at the class, however it is spelled.
    EXPECT_EQ(CommandLineProblem(cleared), std::nullopt);
    EXPECT_EQ(UncarriedNameProblem(cleared), std::nullopt);
}

// The box shows the letters of a chosen name as they are: with the player's text typed around
// such a name, it still cannot reach the game; a box without it can.
TEST(CommandLine, ANameTheGameCannotCarryIsFoundWithTextAroundIt) {
    // The map name holds one escaped letter, so a box counts as carrying it only where the box
    // shows that letter itself.
    const InstantChoices omega{
        "DM-\x81"
        "03A9mega",
        "XGame.xDeathMatch",
        "5",
        0,
        false,
        ""};
    const InstantChoices mutator{"DM-Rankin",
                                 "XGame.xDeathMatch",
                                 "5",
                                 0,
                                 true,
                                 "Mods.Mut\x81"
                                 "0416uk"};
    // This is the same class as in mutator, but switched off, so its text appearing in a box no
    // longer counts as carried.
    InstantChoices cleared = mutator;
    cleared.mutatorOn = false;
    const struct {
        const InstantChoices* choices;
        const char* box;  // UTF-8
        bool carries;
    } cases[] = {
        {&omega, "DM-\xCE\xA9mega.ut2?Game=XGame.xDeathMatch?Numbots=5?Difficulty=0 -nosound",
         true},
        {&omega, "-log DM-\xCE\xA9mega.ut2", true},
        {&omega, "DM-?mega.ut2?Game=XGame.xDeathMatch", false},
        {&omega, "DM-Rankin.ut2?Game=XGame.xDeathMatch?Numbots=5?Difficulty=0", false},
        {&mutator,
         "DM-Rankin.ut2?Game=XGame.xDeathMatch?Numbots=5?Difficulty=0?Mutator=Mods.Mut\xD0\x96uk "
         "-x",
         true},
        {&mutator, "DM-Rankin.ut2?Game=XGame.xDeathMatch?Numbots=5?Difficulty=0 -x", false},
        {&cleared, "DM-Rankin.ut2?Game=XGame.xDeathMatch?Mutator=Mods.Mut\xD0\x96uk", false},
    };
    // The box arrives as a QString. The omega map counts whether it starts the box or follows
    // other text, but a "?" in place of the letter or another map does not; the mutator counts
    // only while it is on and its class appears in the box.
    for (const auto& c : cases) {
        EXPECT_EQ(CarriesUncarriedName(*c.choices, QString::fromUtf8(c.box)), c.carries) << c.box;
    }
}

}  // namespace
}  // namespace kestrane
