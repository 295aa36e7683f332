// The game's Instant Action argument string, built from the window's choices.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrane {

struct InstantChoices {
    std::string map;  // without extension
    std::string gameClass;
    std::string bots;  // the bots box's text as it stands
    std::int16_t skill = 0;
    bool mutatorOn = false;
    std::string mutatorClass;
    // The map file's name holds a character the game's 8-bit text lacks: `map` has its escape.
    bool mapBeyondAnsi = false;
};

// <map>.ut2?Game=<class>?Numbots=<bots>?Difficulty=<skill>[?Mutator=<class>], the number of
// bots written as the game reads a whole number ("1e1" -> "10").
std::string CommandLineText(const InstantChoices& choices);
// The same as the argument box shows it: a character Windows-1252 lacks as "?", for a map that
// Play then refuses.
std::string ShownCommandLineText(const InstantChoices& choices);

// The argument box still carries a chosen name (the map, the mutator class) that it shows with
// "?" for a character Windows-1252 lacks, with the player's own text typed around it: Play
// refuses that name as it does in the box's own text, so no "?" reaches the game for a letter.
bool CarriesUnshownName(const InstantChoices& choices, std::string_view arguments);

// No map chosen, or a chosen value the game's URL-style options cannot carry (a "?", "=", "#",
// quote, blank or control character inside it would end it or split the arguments): the message
// naming it; nothing when every value goes through.
std::optional<std::string> CommandLineProblem(const InstantChoices& choices);

// The argument box's text goes to the game as the command line after the program's path,
// through Wine's join of an argument list: the message naming the part no list can give back
// character for character; nothing when the text goes through as it stands.
std::optional<std::string> ArgumentsProblem(std::string_view arguments);

}  // namespace kestrane
