/*
 * Splits INI text into lines that keep their own line endings, so Text() rebuilds unchanged text
 * byte for byte. ParseLine sorts each line into header, entry or odd kind. Load then records, in
 * ascending order, the rows of entries whose value is not empty. FindEntry matches rows by value,
 * and SharingPayload matches them by key. Remove only flags a row and drops it from entries_, so
 * row numbers stay valid until the next Load.
 */
#include "editor/store/cache_ini.h"

#include <algorithm>

#include "editor/store/text_compare.h"
#include "platform/base/ansi.h"

namespace kestrane {
namespace {

CacheLine ParseLine(std::string_view text, std::string_view end) {
    CacheLine line{std::string(text), std::string(end)};
    if (text.empty()) return line;
    // A header is a line whose first ']' is also its last character: "[Cache]" qualifies, while
    // "[a]b" and "a]]" do not.
    const size_t bracket = text.find(']');
    if (bracket != std::string_view::npos && bracket + 1 == text.size()) {
        line.kind = CacheLineKind::Header;
        return line;
    }
    const size_t eq = text.find('=');
    // A value longer than any file name can be names no package; "é" takes two bytes of a
    // host name, so the length counts there, each of the file's bytes a letter.
    const std::string_view value = eq == std::string_view::npos ? "" : text.substr(eq + 1);
    if (eq == std::string_view::npos || value.size() > kLongestFileName ||
        platform::FileTextHostBytes(value) > kLongestFileName) {
        // Odd lines keep no '=' position, so Key() and Value() give empty views for them.
        line.kind = CacheLineKind::Odd;
        return line;
    }
    line.kind = CacheLineKind::Entry;
    line.equals = eq;
    return line;
}

}  // namespace

std::string_view CacheLine::Key() const {
    if (kind != CacheLineKind::Entry) return {};
    return std::string_view(text).substr(0, equals);
}

std::string_view CacheLine::Value() const {
    if (kind != CacheLineKind::Entry) return {};
    return std::string_view(text).substr(equals + 1);
}

void CacheIni::Load(std::string_view text) {
    lines_.clear();
    entries_.clear();
    // One line per '\n', plus a last line with no newline, is the most lines the loop can push.
    lines_.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    size_t start = 0;
    while (start < text.size()) {
        const size_t lf = text.find('\n', start);
        if (lf == std::string_view::npos) {
            // Only the last line can have an empty ending; text ending in '\n' adds no empty line,
            // because the loop stops when start reaches the size.
            lines_.push_back(ParseLine(text.substr(start), {}));
            break;
        }
        // A CR right before the LF goes into the ending, not the text: "a=b\r\n" gives text "a=b"
        // and ending "\r\n".
        const size_t cut = (lf > start && text[lf - 1] == '\r') ? lf - 1 : lf;
        lines_.push_back(
            ParseLine(text.substr(start, cut - start), text.substr(cut, lf + 1 - cut)));
        start = lf + 1;
    }
    for (size_t i = 0; i < lines_.size(); ++i) {
        // Entries with an empty value, such as "k=", are left out of entries_. Rows go in
        // ascending order, which Remove's lower_bound relies on.
        if (!lines_[i].Value().empty()) entries_.push_back(i);
    }
}

std::string CacheIni::Text() const {
    std::string out;
    for (const CacheLine& line : lines_) {
        if (line.removed) continue;
        out += line.text;
        out += line.end;
    }
    return out;
}

std::optional<size_t> CacheIni::FindEntry(std::string_view fileName) const {
    for (size_t row : entries_) {
        // Value match is exact and case-sensitive, unlike the key match in SharingPayload; the
        // first live row wins.
        if (!lines_[row].removed && lines_[row].Value() == fileName) return row;
    }
    return std::nullopt;
}

bool CacheIni::IsListedEntry(size_t row) const {
    return row < lines_.size() && !lines_[row].removed && !lines_[row].Value().empty();
}

std::vector<size_t> CacheIni::SharingPayload(size_t row) const {
    std::vector<size_t> others;
    if (!IsListedEntry(row)) return others;
    const std::string_view guid = lines_[row].Key();
    for (size_t other : entries_) {
        if (other != row && EqualsNoCase(lines_[other].Key(), guid)) others.push_back(other);
    }
    return others;
}

void CacheIni::Remove(size_t row) {
    if (!IsListedEntry(row)) return;
    lines_[row].removed = true;
    // A listed row is always in entries_, because only this method erases from it.
    entries_.erase(std::lower_bound(entries_.begin(), entries_.end(), row));
}

}  // namespace kestrane
