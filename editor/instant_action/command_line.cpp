#include "editor/instant_action/command_line.h"

#include <string_view>
#include <variant>

#include "editor/store/written_number.h"
#include "platform/base/ansi.h"
#include "platform/base/wine_command_line.h"

namespace kestrane {
namespace {

// The number of bots as the game reads it, as the option files hold numbers; any other text as
// it stands.
std::string BotsText(const InstantChoices& c) {
    return WrittenNumber(c.bots, NumberKind::Whole).value_or(c.bots);
}

// What the character is, as the message names it; empty for one that goes through.
std::string_view Breaks(char c) {
    switch (c) {
        case '?':
            return "a \"?\"";
        case '=':
            return "an \"=\"";
        case '#':
            return "a \"#\"";
        case '"':
            return "a double quote";
        case ' ':
            return "a blank";
        case '\\':
            return "a \"\\\", which the game reads as a folder separator";
        default:
            break;
    }
    return static_cast<unsigned char>(c) < 0x20 ? "a control character" : "";
}

std::optional<std::string> Problem(std::string_view what, const std::string& value) {
    if (const std::string beyond = platform::FirstCharacterBeyondAnsi(value); !beyond.empty()) {
        return "The " + std::string(what) + " \"" + value +
               "\" cannot go into the game's command line: it holds the character " + beyond +
               ", which the game's text (Windows-1252) cannot hold.";
    }
    for (char c : value) {
        const std::string_view reason = Breaks(c);
        if (!reason.empty()) {
            return "The " + std::string(what) + " \"" + value +
                   "\" cannot go into the game's command line: it holds " + std::string(reason) +
                   ".";
        }
    }
    return std::nullopt;
}

}  // namespace

std::string CommandLineText(const InstantChoices& c) {
    std::string text = c.map + ".ut2?Game=" + c.gameClass + "?Numbots=" + BotsText(c) +
                       "?Difficulty=" + std::to_string(c.skill);
    if (c.mutatorOn) text += "?Mutator=" + c.mutatorClass;
    return text;
}

std::string ShownCommandLineText(const InstantChoices& c) {
    return platform::ToAnsi(platform::FromProgramText(CommandLineText(c)));
}

bool CarriesUnshownName(const InstantChoices& c, std::string_view arguments) {
    const auto carries = [arguments](const std::string& piece) {
        const std::string shown = platform::ToAnsi(platform::FromProgramText(piece));
        return shown != piece && arguments.find(shown) != std::string_view::npos;
    };
    return carries(c.map + ".ut2") || (c.mutatorOn && carries("?Mutator=" + c.mutatorClass));
}

std::optional<std::string> CommandLineProblem(const InstantChoices& c) {
    // ".ut2?Game=..." would start the game on a map named ".ut2".
    if (c.map.empty()) {
        return std::string(
            "A map must be chosen before the game can start: the game's Maps folder holds no map "
            "of this game type. The game was not started.");
    }
    if (c.mapBeyondAnsi) {
        return "The map \"" + c.map +
               "\" cannot go into the game's command line: its file name holds the character " +
               platform::FirstCharacterBeyondAnsi(c.map) +
               ", which the game's text (Windows-1252) cannot hold. Rename the map file to play "
               "it.";
    }
    if (auto p = Problem("map", c.map)) return p;
    if (auto p = Problem("number of bots", BotsText(c))) return p;
    if (c.mutatorOn) return Problem("mutator class", c.mutatorClass);
    return std::nullopt;
}

std::optional<std::string> ArgumentsProblem(std::string_view arguments) {
    const auto split = platform::SplitForWine(arguments);
    const auto* unjoinable = std::get_if<platform::UnjoinableText>(&split);
    if (!unjoinable) return std::nullopt;
    std::string text =
        "The Command Line Arguments cannot reach the game as they stand. " + unjoinable->why;
    if (!unjoinable->part.empty()) text += "\r\n" + unjoinable->part;
    return text +
           "\r\n\r\nWine gives the game its command line in parts set apart by one blank each; "
           "it puts double quotes only around a whole part that holds a blank or a tab, and "
           "passes a double quote inside a part only as \\\". The game was not started.";
}

}  // namespace kestrane
