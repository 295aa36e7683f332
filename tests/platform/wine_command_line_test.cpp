// Wine's join of an argument list into the program's command line, and the split of the
// argument box that the join gives back exactly. Expected lines are what a stand-in game under
// Wine 8.0 logged with GetCommandLineW after its program path.
#include "platform/base/wine_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::SplitForWine;
using platform::UnjoinableText;
using platform::WineJoin;

constexpr const char* kRankin = "DM-Rankin.ut2?Game=XGame.xDeathMatch";

TEST(WineCommandLine, JoinGivesTheLinesWineMakes) {
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
    const std::string rankin = kRankin;
    const Case cases[] = {
        // The lists an earlier split made of the argument box, and what the game then got.
        {{"DM-My Map.ut2?Game=XGame.xDeathMatch?Numbots=2"},
         "\"DM-My Map.ut2?Game=XGame.xDeathMatch?Numbots=2\""},
        {{rankin + "?Name=Big Bob?Numbots=2"}, "\"" + rankin + "?Name=Big Bob?Numbots=2\""},
        {{rankin, "-log=C:\\My Logs\\game.log"}, rankin + " \"-log=C:\\My Logs\\game.log\""},
        {{rankin + "?Name=\\Q\\", "-nosound", ""}, rankin + "?Name=\\Q\\ -nosound \"\""},
        // A quote is escaped, the backslashes before it doubled, and before a closing quote.
        {{"a\"b"}, "a\\\"b"},
        {{"a\\\"b"}, "a\\\\\\\"b"},
        {{" \\"}, "\" \\\\\""},
        {{"a\\b", "c\\\\d", "e\\"}, "a\\b c\\\\d e\\"},
        {{"tab\there"}, "\"tab\there\""},
        {{"a \"b\" c"}, "\"a \\\"b\\\" c\""},
        {{}, ""},
        {{""}, "\"\""},
    };
    for (const Case& c : cases) EXPECT_EQ(WineJoin(c.arguments), c.line);
}

// Each text as typed into the argument box: the line the game gets after its program path, or
// why it cannot get it, naming the part.
TEST(WineCommandLine, TheBoxGoesThroughAsTypedOrSaysWhichPartCannot) {
    struct Case {
        std::string text;
        std::vector<std::string> arguments;  // when it goes through
        UnjoinableText refused;              // when not
    };
    const std::string rankin = kRankin;
    const Case cases[] = {
        {"\"DM-My Map.ut2\"?Game=XGame.xDeathMatch?Numbots=2",
         {},
         {"This part goes on after its closing double quote:",
          "\"DM-My Map.ut2\"?Game=XGame.xDeathMatch?Numbots=2"}},
        {rankin + "?Name=\"Big Bob\"?Numbots=2",
         {},
         {"This part holds a double quote inside a word:", rankin + "?Name=\"Big"}},
        {rankin + " -log=\"C:\\My Logs\\game.log\"",
         {},
         {"This part holds a double quote inside a word:", "-log=\"C:\\My"}},
        {rankin + "?Name=\\\"Q\\\"  -nosound \"\"",
         {},
         {"Two blanks stand together after this part:", rankin + "?Name=\\\"Q\\\""}},
        // The same with one blank, and the other rows as Wine can pass them.
        {rankin + "?Name=\\\"Q\\\" -nosound \"\"", {rankin + "?Name=\"Q\"", "-nosound", ""}, {}},
        {"\"DM-My Map.ut2?Game=XGame.xDeathMatch?Numbots=2\"",
         {"DM-My Map.ut2?Game=XGame.xDeathMatch?Numbots=2"},
         {}},
        {rankin + " \"-log=C:\\My Logs\\game.log\"", {rankin, "-log=C:\\My Logs\\game.log"}, {}},
        {rankin + "?Numbots=5?Difficulty=0", {rankin + "?Numbots=5?Difficulty=0"}, {}},
        {"DM-Caf\xE9.ut2?Name=Zo\xEB", {"DM-Caf\xE9.ut2?Name=Zo\xEB"}, {}},
        {"", {}, {}},
        {"a\\\\b \\\\\\\"x \"a b\\\\\" c\\", {"a\\\\b", "\\\"x", "a b\\", "c\\"}, {}},
        {"\"tab\there\" x", {"tab\there", "x"}, {}},
        // Refused: blanks at either end, a tab outside quotes, quotes that Wine would drop or
        // that never close.
        {" -nosound", {}, {"The text starts with a blank.", ""}},
        {"-nosound ", {}, {"The text ends with a blank, after this part:", "-nosound"}},
        {"a\tb", {}, {"This part holds a tab outside double quotes:", "a\tb"}},
        {"\"DM-Rankin\" x",
         {},
         {"This part stands in double quotes but holds no blank or tab, so they would not "
          "reach the game:",
          "\"DM-Rankin\""}},
        {"x \"-log=C:\\My Logs\\\"",
         {},
         {"This part has no closing double quote:", "\"-log=C:\\My Logs\\\""}},
        {"a\"b", {}, {"This part holds a double quote inside a word:", "a\"b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto split = SplitForWine(c.text);
        if (c.refused.why.empty()) {
            ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(split))
                << std::get<UnjoinableText>(split).why;
            EXPECT_EQ(std::get<0>(split), c.arguments);
            EXPECT_EQ(WineJoin(std::get<0>(split)), c.text);
        } else {
            ASSERT_TRUE(std::holds_alternative<UnjoinableText>(split));
            EXPECT_EQ(std::get<UnjoinableText>(split).why, c.refused.why);
            EXPECT_EQ(std::get<UnjoinableText>(split).part, c.refused.part);
        }
    }
}

// Every text of up to six characters from the ones the join treats specially: an accepted one
// joins back to itself, and every list's join splits back to that list.
TEST(WineCommandLine, EveryAcceptedTextJoinsBackToItself) {
    constexpr char kAlphabet[] = {'a', ' ', '\t', '"', '\\'};
    std::vector<std::string> texts{""};
    size_t accepted = 0;
    for (size_t from = 0, length = 0; length < 6; ++length) {
        const size_t to = texts.size();
        for (size_t i = from; i < to; ++i) {
            for (char c : kAlphabet) texts.push_back(texts[i] + c);
        }
        from = to;
    }
    for (const std::string& text : texts) {
        const auto split = SplitForWine(text);
        if (const auto* arguments = std::get_if<std::vector<std::string>>(&split)) {
            ++accepted;
            EXPECT_EQ(WineJoin(*arguments), text);
        }
        // Any text read as one argument list: its join goes back to that list.
        const std::vector<std::string> list{text, "x", text};
        const auto back = SplitForWine(WineJoin(list));
        ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(back)) << text;
        EXPECT_EQ(std::get<0>(back), list);
    }
    EXPECT_GT(accepted, 1000u);
}

}  // namespace
