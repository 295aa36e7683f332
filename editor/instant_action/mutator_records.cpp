/*
 * Turns the game's mutator record file into a list: the raw bytes are decoded by their byte-order
 * mark into program text, the text is split into lines, and each line starting with "Mutator=(" in
 * any case is picked apart field by field. A read failure is reported in the list's note instead
 * of records.
 */
#include "editor/instant_action/mutator_records.h"

#include <QString>

#include "editor/store/text_compare.h"
#include "platform/base/ansi.h"
#include "platform/base/files.h"

namespace kestrane {
namespace {

constexpr std::string_view kMutatorLine = "Mutator=(";

// The value after `field` (a 1-based position past its "="), or npos when the line lacks it.
size_t ValueStart(std::string_view line, std::string_view field) {
    // InStrText gives a 1-based position, 0 when absent: "ClassName=" found at 1-based 10 makes
    // the value start at 0-based 10 - 1 + 10 = 19.
    const size_t at = InStrText(line, field);
    return at == 0 ? std::string_view::npos : at - 1 + field.size();
}

std::string UpToComma(std::string_view line, size_t start) {
    // A value ends at a comma or at the record's closing parenthesis; with neither, it runs to the
    // line's end.
    const size_t end = line.find_first_of(",)", start);
    return std::string(line.substr(start, end == std::string_view::npos ? end : end - start));
}

// A value in double quotes is the text between them; any other runs up to the next comma.
std::string QuotedOrPlain(std::string_view line, std::string_view field) {
    const size_t s = ValueStart(line, field);
    // A field at the very end of the line has no value, so it reads as empty.
    if (s == std::string_view::npos || s >= line.size()) return {};
    if (line[s] != '"') return UpToComma(line, s);
    const size_t close = line.find('"', s + 1);
    // An unclosed quote gives the rest of the line.
    return std::string(line.substr(s + 1, close == std::string_view::npos ? close : close - s - 1));
}

// Through the first double quote that a ")" follows: a quoted description keeps its quotes.
std::string Description(std::string_view line) {
    const size_t s = ValueStart(line, "FallbackDesc=");
    if (s == std::string_view::npos || s >= line.size()) return {};
    const size_t close = line.find("\")", s);
    // The slice starts at the value's first character, so the opening quote and the closing one
    // are both kept.
    if (close != std::string_view::npos) return std::string(line.substr(s, close + 1 - s));
    return UpToComma(line, s);
}

}  // namespace

std::string RecordsText(const std::string& bytes) {
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        // Two bytes per unit after the mark; an odd last byte is dropped.
        std::u16string units((bytes.size() - 2) / 2, u'\0');
        for (size_t i = 0; i < units.size(); ++i) {
            // Little-endian: bytes 0x41 0x00 make U+0041.
            units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 + 2 * i]) |
                                             static_cast<unsigned char>(bytes[3 + 2 * i]) << 8);
        }
        return platform::ToProgramText(
            QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())));
    }
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) {
        return platform::ToProgramText(
            QString::fromUtf8(bytes.data() + 3, static_cast<qsizetype>(bytes.size() - 3)));
    }
    return platform::ProgramTextFromFile(bytes);
}

std::vector<MutatorRecord> ParseMutatorLines(std::string_view text) {
    std::vector<MutatorRecord> records;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // A CRLF line's carriage return would otherwise end up inside its last value.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() < kMutatorLine.size() ||
            !EqualsNoCase(line.substr(0, kMutatorLine.size()), kMutatorLine)) {
            continue;
        }
        MutatorRecord record{QuotedOrPlain(line, "FallbackName="),
                             QuotedOrPlain(line, "ClassName="), Description(line)};
        if (record.className.empty()) continue;
        records.push_back(std::move(record));
    }
    return records;
}

MutatorList ReadMutatorRecords(const std::string& windowsPath) {
    MutatorList list;
    std::string bytes;
    std::string error;
    if (!platform::ReadBytes(windowsPath, bytes, &error)) {
        list.note = "No mutators listed: " + windowsPath + " could not be read (" + error + ").";
        return list;
    }
    list.records = ParseMutatorLines(RecordsText(bytes));
    return list;
}

}  // namespace kestrane
