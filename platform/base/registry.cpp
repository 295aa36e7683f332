/*
 * Answers a registry query by scanning one of Wine's text files, user.reg or system.reg, in a
 * single pass. LookUpRegistryValue picks the file from the root key and builds one Section per key
 * to look in, with the Wow6432Node view first where it applies. ReadFromFile streams the file
 * through LineReader, unescapes each header and value name, matches them without regard to case
 * and parses the matching value's data with ParseData. The first section in order that got a value
 * line answers; the other sections only name the keys that were looked in.
 */
#include "platform/base/registry.h"

#include <QString>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/ansi.h"
#include "platform/base/paths.h"

namespace platform {
namespace {

// A prefix's registry can be tens of MB: read it in blocks, one line at a time.
class LineReader {
  public:
    // The reader does not own the file: the caller keeps it open for as long as the reader is
    // used.
    explicit LineReader(std::FILE* file) : file_(file) {}

    // The view points into buffer_, so it lasts only until the next call, which may erase or
    // reallocate the buffer. A line ends at '\n' and loses one trailing '\r'; a last line without
    // a newline is still returned.
    bool Next(std::string_view& line) {
        for (;;) {
            const char* start = buffer_.data() + begin_;
            const size_t left = buffer_.size() - begin_;
            if (const void* nl = std::memchr(start, '\n', left)) {
                size_t length = static_cast<const char*>(nl) - start;
                begin_ += length + 1;
                if (length > 0 && start[length - 1] == '\r') --length;
                line = std::string_view(start, length);
                return true;
            }
            if (eof_) {
                if (left == 0) return false;
                // begin_ moves to the end, so the next call finds nothing left and returns false.
                begin_ = buffer_.size();
                line = std::string_view(start, left);
                return true;
            }
            // Drops the lines already handed out before reading more, so the buffer holds the
            // unfinished tail plus one block; a line longer than a block grows it across several
            // reads.
            buffer_.erase(0, begin_);
            begin_ = 0;
            const size_t old = buffer_.size();
            buffer_.resize(old + kBlock);
            const size_t got = std::fread(buffer_.data() + old, 1, kBlock, file_);
            buffer_.resize(old + got);
            // A short read is taken as the end of the file, so a read error also ends the lines.
            if (got < kBlock) eof_ = true;
        }
    }

  private:
    // 256 KiB for each read.
    static constexpr size_t kBlock = 1 << 18;
    std::FILE* file_;
    std::string buffer_;
    size_t begin_ = 0;
    bool eof_ = false;
};

// Gives -1 for any character that is not a hex digit; each caller uses that to stop or to reject
// the text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads an escaped name or string from `pos` up to the unescaped `end` character; gives the
// position after it, or nullopt when the text stops first. Wine writes "\\", "\"", C escapes,
// octal escapes and "\x" with up to four hex digits for each UTF-16 unit outside ASCII.
std::optional<size_t> Unescape(std::string_view s, size_t pos, char end, std::u16string& out) {
    out.clear();
    while (pos < s.size()) {
        const char c = s[pos];
        // Only an unescaped end character stops the text: an escaped one such as "\"" is handled
        // below and gives the character itself.
        if (c == end) return pos + 1;
        if (static_cast<unsigned char>(c) >= 0x80) {  // raw UTF-8, should a writer use it
            // A run of non-ASCII bytes is decoded as UTF-8 all at once, so the bytes of one
            // character are never split.
            size_t stop = pos;
            while (stop < s.size() && static_cast<unsigned char>(s[stop]) >= 0x80) ++stop;
            out += QString::fromUtf8(s.data() + pos, static_cast<qsizetype>(stop - pos))
                       .toStdU16String();
            pos = stop;
            continue;
        }
        // A backslash that is the last character is kept as a plain backslash.
        if (c != '\\' || pos + 1 >= s.size()) {
            out.push_back(static_cast<unsigned char>(c));
            ++pos;
            continue;
        }
        const char e = s[pos + 1];
        pos += 2;
        // At most four hex digits make one UTF-16 unit, e.g. "\x00e9" gives U+00E9 and "\x41z"
        // gives 'A' and then 'z'; "\x" followed by no hex digit stays 'x'.
        if (e == 'x') {
            unsigned value = 0;
            int digits = 0;
            for (int d; digits < 4 && pos < s.size() && (d = HexDigit(s[pos])) >= 0; ++digits) {
                value = value * 16 + static_cast<unsigned>(d);
                ++pos;
            }
            out.push_back(digits ? static_cast<char16_t>(value) : u'x');
        } else if (e >= '0' && e <= '7') {
            unsigned value = static_cast<unsigned>(e - '0');
            // Up to three octal digits are read, e.g. "\101" gives 65, which is 'A'.
            for (int n = 1; n < 3 && pos < s.size() && s[pos] >= '0' && s[pos] <= '7'; ++n) {
                value = value * 8 + static_cast<unsigned>(s[pos++] - '0');
            }
            out.push_back(static_cast<char16_t>(value & 0xFFFF));
        } else {
            // The C escapes map to their control codes, e.g. "\e" to 27; any other escaped
            // character, such as "\\" or "\"", gives that character itself.
            static constexpr std::string_view kFrom = "abtnvfre";
            static constexpr char16_t kTo[] = {7, 8, 9, 10, 11, 12, 13, 27};
            const size_t k = kFrom.find(e);
            out.push_back(k == std::string_view::npos ? static_cast<unsigned char>(e) : kTo[k]);
        }
    }
    return std::nullopt;
}

bool SameName(const std::u16string& a, const QString& b) {
    return QStringView(a).compare(b, Qt::CaseInsensitive) == 0;
}

// A REG_SZ up to its first NUL, as program text: a letter Windows-1252 lacks keeps its escape.
RegistryValue TextValue(std::u16string units) {
    // A REG_SZ written as hex(1) carries its terminator, so "61,00,62,00,00,00" reads as "ab".
    const size_t nul = units.find(u'\0');
    if (nul != std::u16string::npos) units.resize(nul);
    return RegistryValue::OfText(ToProgramText(QString::fromStdU16String(units)));
}

// "hex(1):61,00,62,00" with its continuation lines already joined.
std::vector<unsigned char> HexBytes(std::string_view s) {
    std::vector<unsigned char> bytes;
    // A character that does not begin a hex pair is skipped on its own, so the commas between
    // bytes drop out: "61,00" gives 0x61 and 0x00.
    for (size_t i = 0; i + 1 < s.size();) {
        const int hi = HexDigit(s[i]);
        const int lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) {
            ++i;
            continue;
        }
        bytes.push_back(static_cast<unsigned char>(hi * 16 + lo));
        i += 2;
    }
    return bytes;
}

// Names the types a message may mention; any other type shows as "type N", with N in decimal.
std::string TypeName(unsigned type) {
    switch (type) {
        case 2:
            return "REG_EXPAND_SZ";
        case 3:
            return "REG_BINARY";
        case 7:
            return "REG_MULTI_SZ";
        case 11:
            return "REG_QWORD";
        default:
            return "type " + std::to_string(type);
    }
}

// The data after "=" of a value line; `unread` names the type of a value of a type not read.
RegistryValue ParseData(std::string_view data, std::string& unread) {
    std::u16string text;
    if (data.starts_with('"')) {
        // A quoted string is a REG_SZ; its escapes are undone, and anything after the closing
        // quote is ignored.
        return Unescape(data, 1, '"', text) ? TextValue(std::move(text)) : RegistryValue{};
    }
    if (data.starts_with("dword:")) {
        data.remove_prefix(6);
        // Exactly eight hex digits are accepted, e.g. "dword:ffffffff" gives -1 after the cast to
        // int32_t.
        if (data.size() != 8) return {};
        uint32_t value = 0;
        for (char c : data) {
            const int d = HexDigit(c);
            if (d < 0) return {};
            value = value * 16 + static_cast<uint32_t>(d);
        }
        return RegistryValue::OfNumber(static_cast<int32_t>(value));
    }
    // str(N):"..." and hex(N):..; only REG_SZ (1) and a four-byte REG_DWORD (4) are read.
    const bool isStr = data.starts_with("str(");
    // Plain "hex:" is REG_BINARY, which is reported as a type not read.
    if (data.starts_with("hex:")) {
        unread = TypeName(3);
        return {};
    }
    if (!isStr && !data.starts_with("hex(")) return {};
    const size_t close = data.find("):");
    if (close == std::string_view::npos) return {};
    unsigned type = 0;
    // The type between the parentheses is written in hex, e.g. "hex(b):" is 11 (REG_QWORD); any
    // character that is not a hex digit rejects the whole line.
    for (char c : data.substr(4, close - 4)) {
        const int d = HexDigit(c);
        if (d < 0) return {};
        type = type * 16 + static_cast<unsigned>(d);
    }
    data.remove_prefix(close + 2);
    // A type that is not read still records its name, so the caller can say why no value came
    // back.
    if (type != 1 && type != 4) {
        unread = TypeName(type);
        return {};
    }
    if (isStr) {
        if (type != 1 || !data.starts_with('"') || !Unescape(data, 1, '"', text)) return {};
        return TextValue(std::move(text));
    }
    const std::vector<unsigned char> bytes = HexBytes(data);
    // hex(1) holds UTF-16LE units of two bytes each, e.g. "61,00,62,00" gives "ab"; an odd last
    // byte is dropped.
    if (type == 1) {
        for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
            text.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
        }
        return TextValue(std::move(text));
    }
    // A REG_DWORD written as hex(4) must be exactly four little-endian bytes, e.g. "01,00,00,00"
    // is 1.
    if (type == 4 && bytes.size() == 4) {
        const uint32_t value =
            bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
        return RegistryValue::OfNumber(static_cast<int32_t>(value));
    }
    return {};
}

// seen makes a key whose header comes again be read only where it first appears; done marks that
// its block has ended. value is set by the first matching value line, even when that line parses
// to an empty value.
struct Section {
    explicit Section(QString k) : key(std::move(k)) {}
    QString key;
    bool seen = false;
    bool done = false;
    std::optional<RegistryValue> value;
    std::string unread;
};

struct FileCloser {
    // Lets unique_ptr close the file on every return path.
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Fills the sections' values; the first section with a value answers.
void ReadFromFile(const std::string& hostFile, std::vector<Section>& sections,
                  const QString& valueName) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(hostFile.c_str(), "rb"));
    if (!file) return;
    LineReader reader(file.get());
    std::string_view line;
    std::u16string name;
    Section* current = nullptr;
    std::string joined;  // a value line with its continuation lines
    // True once the first section has ended with a value, or once every section has ended. It is
    // checked only at a new header, so the rest of the file is not read.
    auto finished = [&] {
        // The first section is the preferred view: once it has answered, stop.
        if (sections[0].done && sections[0].value) return true;
        for (const Section& s : sections) {
            if (!s.done) return false;
        }
        return true;
    };

    while (reader.Next(line)) {
        if (line.starts_with('[')) {
            // A new header ends the block of the section before it.
            if (current) current->done = true;
            current = nullptr;
            if (finished()) break;
            // The header's escapes are undone ("\\" gives "\"); a header that never reaches ']' is
            // skipped, and the lines up to the next header then belong to no section.
            if (!Unescape(line, 1, ']', name)) continue;
            for (Section& s : sections) {
                if (!s.seen && SameName(name, s.key)) {
                    s.seen = true;
                    current = &s;
                    break;
                }
            }
            continue;
        }
        // Once a section has a value, its later lines are skipped, so of a repeated value name the
        // first one counts.
        if (!current || current->value || line.empty()) continue;
        size_t dataAt = 0;
        if (line.starts_with('@')) {
            // "@" is the key's default value: its name is empty and matches a valueName of "".
            name.clear();
            dataAt = 1;
        } else if (line.starts_with('"')) {
            const std::optional<size_t> after = Unescape(line, 1, '"', name);
            if (!after) continue;
            dataAt = *after;
        } else {
            continue;
        }
        // The '=' must come straight after the name's closing quote, or straight after the '@'.
        if (dataAt >= line.size() || line[dataAt] != '=' || !SameName(name, valueName)) continue;
        std::string_view data = line.substr(dataAt + 1);
        // A hex value wrapped over several lines ends each line but the last with a backslash. The
        // pieces are joined without their leading blanks, and data then views joined, because Next
        // leaves line's old view invalid.
        if (data.starts_with("hex") && data.ends_with('\\')) {
            joined.assign(data.substr(0, data.size() - 1));
            while (reader.Next(line)) {
                const size_t text = line.find_first_not_of(" \t");
                const std::string_view part =
                    text == std::string_view::npos ? std::string_view() : line.substr(text);
                const bool more = part.ends_with('\\');
                joined.append(part.substr(0, part.size() - (more ? 1 : 0)));
                if (!more) break;
            }
            data = joined;
        }
        current->value = ParseData(data, current->unread);
    }
    // The section being read when the file ends is closed here.
    if (current) current->done = true;
}

}  // namespace

RegistryValue RegistryValue::OfText(std::string text) {
    RegistryValue v;
    v.kind_ = Kind::Text;
    v.text_ = std::move(text);
    return v;
}

RegistryValue RegistryValue::OfNumber(int32_t number) {
    RegistryValue v;
    v.kind_ = Kind::Number;
    v.number_ = number;
    return v;
}

std::string RegistryValue::Text() const {
    switch (kind_) {
        case Kind::Text:
            return text_;
        case Kind::Number:
            // A number gives its signed decimal form, e.g. -1 gives "-1".
            return std::to_string(number_);
        case Kind::Empty:
            break;
    }
    return {};
}

RegistryValue ReadRegistryValue(uint32_t rootKey, const std::string& subKey,
                                const std::string& valueName) {
    return LookUpRegistryValue(rootKey, subKey, valueName).value;
}

RegistryLookup LookUpRegistryValue(uint32_t rootKey, const std::string& subKey,
                                   const std::string& valueName) {
    RegistryLookup lookup;
    const char* file = nullptr;
    if (rootKey == kHkeyLocalMachine) {
        file = "/system.reg";
    } else if (rootKey == kHkeyCurrentUser) {
        file = "/user.reg";
    } else {
        // Any other root key, such as kHkeyClassesRoot or kHkeyUsers, gives an empty lookup that
        // names no file.
        return lookup;
    }
    lookup.file = WinePrefix() + file;
    QString key = FromAnsi(subKey);
    while (key.endsWith('\\')) key.chop(1);
    if (key.isEmpty()) return lookup;

    std::vector<Section> sections;
    static const QString kSoftware = QStringLiteral("Software\\");
    static const QString kWow = QStringLiteral("Wow6432Node\\");
    // Only a HKEY_LOCAL_MACHINE key under Software that does not already name Wow6432Node gets the
    // 32-bit view first, e.g. "SOFTWARE\Foo" gives "SOFTWARE\Wow6432Node\Foo", keeping the
    // caller's case of the prefix.
    if (rootKey == kHkeyLocalMachine && key.startsWith(kSoftware, Qt::CaseInsensitive) &&
        !key.mid(kSoftware.size()).startsWith(kWow, Qt::CaseInsensitive)) {
        sections.emplace_back(key.left(kSoftware.size()) + kWow + key.mid(kSoftware.size()));
    }
    sections.emplace_back(key);
    ReadFromFile(lookup.file, sections, FromAnsi(valueName));
    const char* root =
        rootKey == kHkeyLocalMachine ? "HKEY_LOCAL_MACHINE\\" : "HKEY_CURRENT_USER\\";
    // Each key looked in is named, in section order, whether or not its header turned up in the
    // file.
    for (const Section& section : sections) {
        lookup.keysLookedIn.push_back(root + ToProgramText(section.key));
    }
    // The first section in order with a value line answers, even when that value is of a type not
    // read; its type name then goes to unreadType.
    for (size_t i = 0; i < sections.size(); ++i) {
        if (!sections[i].value) continue;
        lookup.value = *sections[i].value;
        lookup.key = lookup.keysLookedIn[i];
        lookup.unreadType = sections[i].unread;
        break;
    }
    return lookup;
}

}  // namespace platform
