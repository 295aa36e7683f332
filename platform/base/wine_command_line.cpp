#include "platform/base/wine_command_line.h"

namespace platform {
namespace {

bool NeedsQuotes(std::string_view argument) {
    return argument.empty() || argument.find_first_of(" \t") != std::string_view::npos;
}

// The part from `start` up to the next blank.
std::string_view PartAt(std::string_view text, size_t start) {
    const size_t end = text.find(' ', start);
    return text.substr(start, end == std::string_view::npos ? end : end - start);
}

UnjoinableText Unjoinable(std::string why, std::string_view part = {}) {
    return {std::move(why), std::string(part)};
}

// A part that begins with a double quote, from `i` on; `i` ends just past the closing quote.
std::variant<std::string, UnjoinableText> QuotedPart(std::string_view text, size_t& i) {
    const size_t start = i++;
    std::string argument;
    while (i < text.size()) {
        size_t backslashes = 0;
        while (i < text.size() && text[i] == '\\') {
            ++backslashes;
            ++i;
        }
        if (i < text.size() && text[i] == '"') {
            // An odd run escapes the quote; an even one stands before the closing quote.
            argument.append(backslashes / 2, '\\');
            ++i;
            if (backslashes % 2 == 0) {
                if (i < text.size() && text[i] != ' ') {
                    return Unjoinable("This part goes on after its closing double quote:",
                                      text.substr(start, PartAt(text, i).size() + i - start));
                }
                if (!NeedsQuotes(argument)) {
                    return Unjoinable(
                        "This part stands in double quotes but holds no blank or tab, so they "
                        "would not reach the game:",
                        text.substr(start, i - start));
                }
                return argument;
            }
            argument += '"';
            continue;
        }
        argument.append(backslashes, '\\');
        if (i < text.size()) argument += text[i++];
    }
    return Unjoinable("This part has no closing double quote:", text.substr(start));
}

// A part that does not begin with a double quote: up to the next blank.
std::variant<std::string, UnjoinableText> PlainPart(std::string_view part) {
    if (part.find('\t') != std::string_view::npos) {
        return Unjoinable("This part holds a tab outside double quotes:", part);
    }
    std::string argument;
    size_t backslashes = 0;
    for (char c : part) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') {
            // Wine writes a quote inside an argument as an odd run of backslashes before it.
            if (backslashes % 2 == 0) {
                return Unjoinable("This part holds a double quote inside a word:", part);
            }
            argument.append(backslashes / 2, '\\');
        } else {
            argument.append(backslashes, '\\');
        }
        backslashes = 0;
        argument += c;
    }
    argument.append(backslashes, '\\');
    return argument;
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

std::variant<std::vector<std::string>, UnjoinableText> SplitForWine(std::string_view text) {
    std::vector<std::string> arguments;
    if (text.empty()) return arguments;
    if (text.front() == ' ') return Unjoinable("The text starts with a blank.");
    size_t i = 0;
    std::string_view last;
    while (true) {
        const size_t start = i;
        if (text[i] == ' ') {
            return Unjoinable("Two blanks stand together after this part:", last);
        }
        auto part = text[i] == '"' ? QuotedPart(text, i) : PlainPart(PartAt(text, i));
        if (auto* unjoinable = std::get_if<UnjoinableText>(&part)) return std::move(*unjoinable);
        if (text[start] != '"') i += PartAt(text, start).size();
        arguments.push_back(std::move(std::get<std::string>(part)));
        last = text.substr(start, i - start);
        if (i == text.size()) return arguments;
        if (++i == text.size())
            return Unjoinable("The text ends with a blank, after this part:", last);
    }
}

}  // namespace platform
