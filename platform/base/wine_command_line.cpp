#include "platform/base/wine_command_line.h"

namespace platform {
namespace {

bool NeedsQuotes(std::string_view argument) {
    return argument.empty() || argument.find_first_of(" \t") != std::string_view::npos;
}

// The end of the part that starts at `start`: the next blank outside double quotes. A double
// quote after an odd run of backslashes is a character; any other opens or closes a quoted
// stretch, so a blank inside one stays in the part.
size_t PartEnd(std::string_view text, size_t start) {
    bool quoted = false;
    size_t i = start;
    while (i < text.size()) {
        size_t backslashes = 0;
        while (i < text.size() && text[i] == '\\') {
            ++backslashes;
            ++i;
        }
        if (i == text.size()) break;
        if (text[i] == '"') {
            if (backslashes % 2 == 0) quoted = !quoted;
        } else if (text[i] == ' ' && !quoted) {
            break;
        }
        ++i;
    }
    return i;
}

// Why a part that is no argument of Wine's join holds a double quote where Wine writes none.
std::string MisplacedQuotes(std::string_view part) {
    if (part.find_first_of(" \t") != std::string_view::npos) {
        return "It holds a blank but does not stand between double quotes as a whole: put the "
               "whole part between double quotes, and remove the double quotes inside it or "
               "write each as \\\".";
    }
    return "It holds a double quote inside it: write each double quote inside a part as \\\", "
           "or remove them.";
}

// The argument a part gives, or why it gives none.
struct PartReading {
    std::string argument;
    std::string why;  // empty: the part passes
};

PartReading Refused(std::string why) {
    return {{}, std::move(why)};
}

// A part that begins with a double quote: Wine writes the argument so only when it needs the
// quotes, and then nothing follows the closing one.
PartReading QuotedPart(std::string_view part) {
    std::string argument;
    size_t i = 1;
    while (i < part.size()) {
        size_t backslashes = 0;
        while (i < part.size() && part[i] == '\\') {
            ++backslashes;
            ++i;
        }
        if (i < part.size() && part[i] == '"') {
            // An odd run escapes the quote; an even one stands before the closing quote.
            argument.append(backslashes / 2, '\\');
            ++i;
            if (backslashes % 2 == 0) {
                if (i < part.size()) return Refused(MisplacedQuotes(part));
                if (!NeedsQuotes(argument)) {
                    return Refused(
                        "It stands between double quotes but holds no blank or tab, so Wine "
                        "would not write them: remove them, or write each as \\\".");
                }
                return {std::move(argument), {}};
            }
            argument += '"';
            continue;
        }
        argument.append(backslashes, '\\');
        if (i < part.size()) argument += part[i++];
    }
    return Refused(
        "It has no closing double quote: end the part with one. A backslash just "
        "before that quote is written twice, and a double quote inside the part "
        "as \\\".");
}

// A part that does not begin with a double quote.
PartReading PlainPart(std::string_view part) {
    std::string argument;
    size_t backslashes = 0;
    for (char c : part) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') {
            // Wine writes a quote inside an argument as an odd run of backslashes before it.
            if (backslashes % 2 == 0) return Refused(MisplacedQuotes(part));
            argument.append(backslashes / 2, '\\');
        } else {
            argument.append(backslashes, '\\');
        }
        backslashes = 0;
        argument += c;
    }
    argument.append(backslashes, '\\');
    if (part.find('\t') != std::string_view::npos) {
        return Refused("It holds a tab: put the whole part between double quotes.");
    }
    return {std::move(argument), {}};
}

std::string Blanks(size_t count) {
    return count == 2 ? "Two blanks" : std::to_string(count) + " blanks";
}

}  // namespace

std::string WineJoin(const std::vector<std::string>& arguments) {
    std::string line;
    for (size_t k = 0; k < arguments.size(); ++k) {
        const std::string& argument = arguments[k];
        if (k > 0) line += ' ';
        const bool quoted = NeedsQuotes(argument);
        if (!quoted && argument.find('"') == std::string::npos) {
            line += argument;
            continue;
        }
        if (quoted) line += '"';
        size_t backslashes = 0;
        for (char c : argument) {
            if (c == '\\') {
                ++backslashes;
            } else {
                if (c == '"') line.append(backslashes + 1, '\\');
                backslashes = 0;
            }
            line += c;
        }
        if (quoted) line.append(backslashes, '\\') += '"';
    }
    return line;
}

std::variant<std::vector<std::string>, std::vector<UnjoinableText>> SplitForWine(
    std::string_view text) {
    std::vector<std::string> arguments;
    std::vector<UnjoinableText> unjoinable;
    size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) i = text.size();
    if (i > 0) {
        unjoinable.push_back(
            {i == 1 ? "The text starts with a blank: remove it."
                    : "The text starts with " + std::to_string(i) + " blanks: remove them.",
             {}});
    }
    while (i < text.size()) {
        const size_t end = PartEnd(text, i);
        const std::string_view part = text.substr(i, end - i);
        PartReading reading = part.front() == '"' ? QuotedPart(part) : PlainPart(part);
        if (reading.why.empty()) {
            arguments.push_back(std::move(reading.argument));
        } else {
            unjoinable.push_back({std::move(reading.why), std::string(part)});
        }
        i = text.find_first_not_of(' ', end);
        if (i == std::string_view::npos) i = text.size();
        const size_t blanks = i - end;
        if (i == text.size() && blanks > 0) {
            unjoinable.push_back({blanks == 1
                                      ? "A blank ends the text after it: remove the blank."
                                      : Blanks(blanks) + " end the text after it: remove them.",
                                  std::string(part)});
        } else if (blanks > 1) {
            unjoinable.push_back({Blanks(blanks) + " stand together after it: " +
                                      (blanks == 2 ? "remove one of them." : "leave one of them."),
                                  std::string(part)});
        }
    }
    if (!unjoinable.empty()) return unjoinable;
    return arguments;
}

}  // namespace platform
