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
// every part that stands in the way, whole, with how to write it.
TEST(WineCommandLine, TheBoxGoesThroughAsTypedOrSaysHowToWriteEachPartThatCannot) {
    struct Case {
        std::string text;
        std::vector<std::string> arguments;     // when it goes through
        std::vector<UnjoinableText> refused{};  // when not
    };
    const std::string rankin = kRankin;
    const std::string wholeInQuotes =
        "It holds a blank but does not stand between double quotes as a whole: put the whole part "
        "between double quotes, and remove the double quotes inside it or write each as \\\".";
    const std::string quoteInside =
        "It holds a double quote inside it: write each double quote inside a part as \\\", or "
        "remove them.";
    const Case cases[] = {
        {"\"DM-My Map.ut2\"?Game=XGame.xDeathMatch?Numbots=2",
         {},
         {{wholeInQuotes, "\"DM-My Map.ut2\"?Game=XGame.xDeathMatch?Numbots=2"}}},
        {rankin + "?Name=\"Big Bob\"?Numbots=2",
         {},
         {{wholeInQuotes, rankin + "?Name=\"Big Bob\"?Numbots=2"}}},
        {rankin + " -log=\"C:\\My Logs\\game.log\"",
         {},
         {{wholeInQuotes, "-log=\"C:\\My Logs\\game.log\""}}},
        {rankin + "?Name=\\\"Q\\\"  -nosound \"\"",
         {},
         {{"Two blanks stand together after it: remove one of them.", rankin + "?Name=\\\"Q\\\""}}},
        // The same with one blank, and the other rows as Wine can pass them.
        {rankin + "?Name=\\\"Q\\\" -nosound \"\"", {rankin + "?Name=\"Q\"", "-nosound", ""}},
        {"\"DM-My Map.ut2?Game=XGame.xDeathMatch?Numbots=2\"",
         {"DM-My Map.ut2?Game=XGame.xDeathMatch?Numbots=2"}},
        {rankin + " \"-log=C:\\My Logs\\game.log\"", {rankin, "-log=C:\\My Logs\\game.log"}},
        {rankin + "?Numbots=5?Difficulty=0", {rankin + "?Numbots=5?Difficulty=0"}},
        {"DM-Caf\xE9.ut2?Name=Zo\xEB", {"DM-Caf\xE9.ut2?Name=Zo\xEB"}},
        {"", {}},
        {"a\\\\b \\\\\\\"x \"a b\\\\\" c\\", {"a\\\\b", "\\\"x", "a b\\", "c\\"}},
        {"\"tab\there\" x", {"tab\there", "x"}},
        // Refused: blanks at either end, a tab outside quotes, quotes that Wine would drop or
        // that never close.
        {" -nosound", {}, {{"The text starts with a blank: remove it.", ""}}},
        {"   -nosound", {}, {{"The text starts with 3 blanks: remove them.", ""}}},
        {"-nosound ", {}, {{"A blank ends the text after it: remove the blank.", "-nosound"}}},
        {"a\tb", {}, {{"It holds a tab: put the whole part between double quotes.", "a\tb"}}},
        {"\"DM-Rankin\" x",
         {},
         {{"It stands between double quotes but holds no blank or tab, so Wine would not write "
           "them: remove them, or write each as \\\".",
           "\"DM-Rankin\""}}},
        {"x \"-log=C:\\My Logs\\\"",
         {},
         {{"It has no closing double quote: end the part with one. A backslash just before "
           "that quote is written twice, and a double quote inside the part as \\\".",
           "\"-log=C:\\My Logs\\\""}}},
        {"a\"b", {}, {{quoteInside, "a\"b"}}},
        {"\"a\"b", {}, {{quoteInside, "\"a\"b"}}},
        // Every part that cannot pass, in the order of the text, each whole.
        {"x\"y\"z   \"c d\"e ok -log=\"C:\\My Logs\" ",
         {},
         {{quoteInside, "x\"y\"z"},
          {"3 blanks stand together after it: leave one of them.", "x\"y\"z"},
          {wholeInQuotes, "\"c d\"e"},
          {wholeInQuotes, "-log=\"C:\\My Logs\""},
          {"A blank ends the text after it: remove the blank.", "-log=\"C:\\My Logs\""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto split = SplitForWine(c.text);
        if (c.refused.empty()) {
            ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(split))
                << std::get<1>(split).front().why;
            EXPECT_EQ(std::get<0>(split), c.arguments);
            EXPECT_EQ(WineJoin(std::get<0>(split)), c.text);
        } else {
            ASSERT_TRUE(std::holds_alternative<std::vector<UnjoinableText>>(split));
            const auto& refused = std::get<1>(split);
            ASSERT_EQ(refused.size(), c.refused.size());
            for (size_t k = 0; k < refused.size(); ++k) {
                EXPECT_EQ(refused[k].why, c.refused[k].why) << k;
                EXPECT_EQ(refused[k].part, c.refused[k].part) << k;
            }
        }
    }
}

// Every text of up to six characters from the ones the join treats specially: an accepted one
// joins back to itself, a refused one names something that stands in the way, each part as it
// stands in the text, and every list's join splits back to that list.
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
        } else {
            const auto& refused = std::get<1>(split);
            EXPECT_FALSE(refused.empty()) << text;
            for (const UnjoinableText& u : refused) {
                EXPECT_NE(text.find(u.part), std::string::npos) << text << " / " << u.part;
            }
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
