// The game's Instant Action argument string, built from the window's choices.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrane {

struct InstantChoices {
    // Program text: a letter of a host file name that Windows-1252 lacks stands as its escape.
    std::string map;  // without extension
    std::string gameClass;
    std::string bots;  // the bots box's text as it stands
    std::int16_t skill = 0;
    bool mutatorOn = false;
    std::string mutatorClass;
};

// <map>.ut2?Game=<class>?Numbots=<bots>?Difficulty=<skill>[?Mutator=<class>], the number of
// bots written as the game reads a whole number ("1e1" -> "10"). Program text, so that the
// argument box shows every letter of a name as it is.
std::string CommandLineText(const InstantChoices& choices);

// A chosen name (the map, a chosen mutator's class) holding a character the game's command line
// cannot carry (one Windows-1252 lacks, or leaves undefined): the message naming the name and
// the character, and saying to rename it; nothing when the names go through.
std::optional<std::string> UncarriedNameProblem(const InstantChoices& choices);

// The argument box, as the player sees it, still carries such a name, with or without their own
// text typed around it.
bool CarriesUncarriedName(const InstantChoices& choices, const QString& box);

// No map chosen, or a chosen value the game's URL-style options cannot carry (a "?", "=", "#",
// quote, blank or control character inside it would end it or split the arguments, and a
// character the game's text lacks): the message naming it; nothing when every value goes
// through.
std::optional<std::string> CommandLineProblem(const InstantChoices& choices);

// The argument box's text goes to the game as the command line after the program's path,
// through Wine's join of an argument list: the message naming, whole, every part no list can
// give back character for character, and how to write it; nothing when the text goes through as
// it stands.
std::optional<std::string> ArgumentsProblem(std::string_view arguments);

}  // namespace kestrane
