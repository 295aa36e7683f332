#include "platform/base/ansi.h"

#include <QList>
#include <array>
#include <cstdio>

namespace platform {
namespace {

// 0x80..0x9F; bytes Windows-1252 leaves undefined map to the C1 control of the same value,
// so every byte survives a round trip.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char kEscape = '\x81';
constexpr size_t kEscapeLength = 5;

// The Windows-1252 byte of a UTF-16 unit, or -1 when it has none.
int AnsiByte(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == u) return static_cast<int>(0x80 + i);
    }
    return -1;
}

int UpperHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The UTF-16 unit written by the four hex digits after an escape byte at `pos`, or -1.
int HexUnit(std::string_view text, size_t pos) {
    if (text[pos] != kEscape || text.size() - pos < kEscapeLength) return -1;
    int unit = 0;
    for (size_t i = 1; i < kEscapeLength; ++i) {
        const int d = UpperHexDigit(text[pos + i]);
        if (d < 0) return -1;
        unit = unit * 16 + d;
    }
    return unit;
}

bool IsHighSurrogate(int unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(int unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// An escape as the programs make it, at `pos`: one letter, as one UTF-16 unit or a surrogate
// pair. Only what ToProgramText writes reads back: a unit with no Windows-1252 byte, the
// escape byte's own character, a surrogate only with its other half. So no run of bytes can
// spell a character that has a byte of its own ("." or "\" stay what they are).
struct Escape {
    char16_t units[2] = {};
    size_t unitCount = 0;  // 0 when no escape starts at `pos`
    size_t length = 0;     // bytes it takes
};

Escape EscapeAt(std::string_view text, size_t pos) {
    Escape e;
    const int unit = HexUnit(text, pos);
    if (unit < 0 || IsLowSurrogate(unit)) return e;
    if (IsHighSurrogate(unit)) {
        const size_t next = pos + kEscapeLength;
        const int low = next < text.size() ? HexUnit(text, next) : -1;
        if (!IsLowSurrogate(low)) return e;
        e.units[0] = static_cast<char16_t>(unit);
        e.units[1] = static_cast<char16_t>(low);
        e.unitCount = 2;
        e.length = 2 * kEscapeLength;
        return e;
    }
    const char16_t u = static_cast<char16_t>(unit);
    if (AnsiByte(u) >= 0 && u != static_cast<unsigned char>(kEscape)) return e;
    e.units[0] = u;
    e.unitCount = 1;
    e.length = kEscapeLength;
    return e;
}

// The UTF-16 unit a byte stands for where it is no escape.
char16_t ByteUnit(unsigned char c) {
    return (c >= 0x80 && c <= 0x9F) ? kHigh[c - 0x80] : c;
}

// The bytes a UTF-16 unit takes in UTF-8 (a surrogate counts as half of its pair's four).
size_t Utf8Bytes(char16_t u) {
    if (u < 0x80) return 1;
    if (u < 0x800) return 2;
    return (u >= 0xD800 && u <= 0xDFFF) ? 2 : 3;
}

}  // namespace

QString FromAnsi(std::string_view bytes) {
    QString out;
    out.resize(static_cast<qsizetype>(bytes.size()));
    QChar* p = out.data();
    for (const unsigned char c : bytes) *p++ = QChar(ByteUnit(c));
    return out;
}

std::string ToAnsi(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        const int b = AnsiByte(ch.unicode());
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

bool FitsAnsi(const QString& text) {
    return FromAnsi(ToAnsi(text)) == text;
}

std::optional<char32_t> FirstBeyondAnsi(QStringView text) {
    for (const char32_t c : text.toUcs4()) {
        if (c > 0xFFFF || AnsiByte(static_cast<char16_t>(c)) < 0) return c;
    }
    return std::nullopt;
}

bool IsDefinedAnsi(char32_t character) {
    if (character >= 0x80 && character <= 0x9F) return false;
    return character <= 0xFFFF && AnsiByte(static_cast<char16_t>(character)) >= 0;
}

std::string CharacterCode(char32_t character) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
    return code;
}

std::string ToProgramText(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    const auto escape = [&out](char16_t u) {
        char hex[kEscapeLength + 1];
        std::snprintf(hex, sizeof hex, "%c%04X", kEscape, static_cast<unsigned>(u));
        out.append(hex, kEscapeLength);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        const int b = AnsiByte(u);
        // U+0081 would read as the escape byte itself: it is escaped as well.
        if (b >= 0 && b != static_cast<unsigned char>(kEscape)) {
            out.push_back(static_cast<char>(b));
        } else if (IsHighSurrogate(u) && i + 1 < text.size() &&
                   IsLowSurrogate(text[i + 1].unicode())) {
            escape(u);
            escape(text[++i].unicode());
        } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
            escape(0xFFFD);  // half a pair is no letter
        } else {
            escape(u);
        }
    }
    return out;
}

QString FromProgramText(std::string_view text) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (size_t i = 0; i < text.size();) {
        if (const Escape e = EscapeAt(text, i); e.unitCount > 0) {
            for (size_t k = 0; k < e.unitCount; ++k) out.push_back(QChar(e.units[k]));
            i += e.length;
            continue;
        }
        out.push_back(QChar(ByteUnit(static_cast<unsigned char>(text[i++]))));
    }
    return out;
}

std::string HostToProgramText(std::string_view hostBytes) {
    return ToProgramText(
        QString::fromUtf8(hostBytes.data(), static_cast<qsizetype>(hostBytes.size())));
}

std::string ProgramTextFromFile(std::string_view fileBytes) {
    std::string out;
    out.reserve(fileBytes.size());
    for (const char c : fileBytes) {
        out.push_back(c);
        if (c == kEscape) out.append("0081");
    }
    return out;
}

std::string FileTextFromProgramText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (const Escape e = EscapeAt(text, i); e.unitCount > 0) {
            out.push_back(e.units[0] == static_cast<unsigned char>(kEscape) ? kEscape : '?');
            i += e.length;
            continue;
        }
        out.push_back(text[i++]);
    }
    return out;
}

std::string FirstCharacterBeyondAnsi(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const Escape e = EscapeAt(text, i);
        if (e.unitCount == 0) continue;
        if (e.unitCount == 2) return CharacterCode(QChar::surrogateToUcs4(e.units[0], e.units[1]));
        // The escape byte's own character has its byte: a file holds it as it is.
        if (e.units[0] != static_cast<unsigned char>(kEscape)) return CharacterCode(e.units[0]);
        i += e.length - 1;
    }
    return {};
}

size_t ProgramTextLength(std::string_view text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        const Escape e = EscapeAt(text, i);
        units += e.unitCount == 0 ? 1 : e.unitCount;
        i += e.unitCount == 0 ? 1 : e.length;
    }
    return units;
}

std::string_view ProgramTextPrefix(std::string_view text, size_t letters) {
    size_t i = 0;
    for (size_t taken = 0; i < text.size();) {
        const Escape e = EscapeAt(text, i);
        const size_t units = e.unitCount == 0 ? 1 : e.unitCount;
        if (taken + units > letters) break;
        taken += units;
        i += e.unitCount == 0 ? 1 : e.length;
    }
    return text.substr(0, i);
}

size_t HostNameBytes(std::string_view bytes) {
    size_t total = 0;
    for (size_t i = 0; i < bytes.size();) {
        if (const Escape e = EscapeAt(bytes, i); e.unitCount > 0) {
            for (size_t k = 0; k < e.unitCount; ++k) total += Utf8Bytes(e.units[k]);
            i += e.length;
            continue;
        }
        total += Utf8Bytes(ByteUnit(static_cast<unsigned char>(bytes[i++])));
    }
    return total;
}

size_t FileTextHostBytes(std::string_view fileBytes) {
    size_t total = 0;
    for (const char c : fileBytes) total += Utf8Bytes(ByteUnit(static_cast<unsigned char>(c)));
    return total;
}

}  // namespace platform
