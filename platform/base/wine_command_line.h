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

// A part of a text that no argument list joins to, as the player set it apart (a blank outside
// double quotes ends a part), whole; and a sentence on why and how to write it so that one
// does. The sentence speaks of the part as "it"; with no part it is about the whole text.
struct UnjoinableText {
    std::string why;
    std::string part;
};

// The argument list whose WineJoin is `text` exactly, or every part that stands in the way, in
// the order of the text.
std::variant<std::vector<std::string>, std::vector<UnjoinableText>> SplitForWine(
    std::string_view text);

}  // namespace platform
