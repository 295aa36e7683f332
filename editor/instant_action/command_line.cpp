#include "editor/instant_action/command_line.h"

#include <QList>
#include <string_view>
#include <variant>

#include "editor/store/kept_text.h"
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

// The first character of a name the game's command line cannot carry: one Windows-1252 lacks,
// or one of the bytes it leaves undefined (a host file name may hold U+0081; the game's text
// has no character there).
std::optional<char32_t> FirstUncarried(std::string_view programText) {
    for (const char32_t c : platform::FromProgramText(programText).toUcs4()) {
        if (!platform::IsDefinedAnsi(c)) return c;
    }
    return std::nullopt;
}

// How a message names a chosen value, and what it says to do about a character the game's text
// lacks (nothing for a value the player typed).
struct Named {
    std::string_view what;
    std::string_view holds;  // "it holds", or where in it
    std::string_view rename;
};

constexpr Named kMap{"map", "its file name holds", " Rename the map file to play it."};
constexpr Named kBots{"number of bots", "it holds", ""};
constexpr Named kMutator{"mutator class", "it holds",
                         " Rename the class in the mutator's package to use it, or clear the "
                         "mutator."};

std::optional<std::string> Uncarried(const Named& name, const std::string& value) {
    const auto c = FirstUncarried(value);
    if (!c) return std::nullopt;
    return "The " + std::string(name.what) + " \"" + value +
           "\" cannot go into the game's command line: " + std::string(name.holds) +
           " the character " + NamedCharacter(*c) +
           ", which the game's text (Windows-1252) cannot hold." + std::string(name.rename);
}

std::optional<std::string> Problem(const Named& name, const std::string& value) {
    if (auto uncarried = Uncarried(name, value)) return uncarried;
    for (char c : value) {
        const std::string_view reason = Breaks(c);
        if (!reason.empty()) {
            return "The " + std::string(name.what) + " \"" + value +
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

std::optional<std::string> UncarriedNameProblem(const InstantChoices& c) {
    if (auto map = Uncarried(kMap, c.map)) return map;
    if (c.mutatorOn) return Uncarried(kMutator, c.mutatorClass);
    return std::nullopt;
}

bool CarriesUncarriedName(const InstantChoices& c, const QString& box) {
    const auto carries = [&box](const std::string& name, const std::string& piece) {
        return FirstUncarried(name) && box.contains(platform::FromProgramText(piece));
    };
    return carries(c.map, c.map + ".ut2") ||
           (c.mutatorOn && carries(c.mutatorClass, "?Mutator=" + c.mutatorClass));
}

std::optional<std::string> CommandLineProblem(const InstantChoices& c) {
    // ".ut2?Game=..." would start the game on a map named ".ut2".
    if (c.map.empty()) {
        return std::string(
            "A map must be chosen before the game can start: the game's Maps folder holds no map "
            "of this game type. The game was not started.");
    }
    if (auto p = Problem(kMap, c.map)) return p;
    if (auto p = Problem(kBots, BotsText(c))) return p;
    if (c.mutatorOn) return Problem(kMutator, c.mutatorClass);
    return std::nullopt;
}

std::optional<std::string> ArgumentsProblem(std::string_view arguments) {
    const auto split = platform::SplitForWine(arguments);
    const auto* unjoinable = std::get_if<std::vector<platform::UnjoinableText>>(&split);
    if (!unjoinable) return std::nullopt;
    std::string text =
        "The Command Line Arguments cannot reach the game as they stand. Wine gives the game its "
        "command line in parts set apart by one blank each; a part holding a blank or a tab "
        "stands between double quotes as a whole, and a double quote inside a part is written "
        "\\\".";
    for (const platform::UnjoinableText& u : *unjoinable) {
        text += "\r\n\r\n";
        if (!u.part.empty()) text += u.part + "\r\n";
        text += u.why;
    }
    return text + "\r\n\r\nThe game was not started.";
}

}  // namespace kestrane
