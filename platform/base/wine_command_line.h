// The Windows command line Wine makes from the argument list a program is started with, and
// the way back: the argument list that makes a given command line, character for character.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// Wine's join: the arguments separated by one blank each. An argument that is empty or holds a
// blank or a tab stands in double quotes; in an argument holding a blank, a tab or a quote,
// each quote is escaped with a backslash and the backslashes just before it doubled, and in a
// quoted one the backslashes before the closing quote are doubled too.
std::string WineJoin(const std::vector<std::string>& arguments);

// Why a text is no join of any argument list: a sentence, and the part of the text it is about
// (empty when the sentence says it all).
struct UnjoinableText {
    std::string why;
    std::string part;
};

// The argument list whose WineJoin is `text` exactly, or why there is none.
std::variant<std::vector<std::string>, UnjoinableText> SplitForWine(std::string_view text);

}  // namespace platform
