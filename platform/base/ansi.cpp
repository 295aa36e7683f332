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

// The UTF-16 unit of an escape at `pos`, or -1 when none starts there.
int EscapedUnit(std::string_view text, size_t pos) {
    if (text[pos] != kEscape || text.size() - pos < kEscapeLength) return -1;
    int unit = 0;
    for (size_t i = 1; i < kEscapeLength; ++i) {
        const int d = UpperHexDigit(text[pos + i]);
        if (d < 0) return -1;
        unit = unit * 16 + d;
    }
    return unit;
}

}  // namespace

QString FromAnsi(std::string_view bytes) {
    QString out;
    out.resize(static_cast<qsizetype>(bytes.size()));
    QChar* p = out.data();
    for (unsigned char c : bytes) {
        *p++ = (c >= 0x80 && c <= 0x9F) ? QChar(kHigh[c - 0x80]) : QChar(c);
    }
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

std::string CharacterCode(char32_t character) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
    return code;
}

std::string ToProgramText(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        const int b = AnsiByte(u);
        // U+0081 would read as the escape byte itself: it is escaped as well.
        if (b >= 0 && b != static_cast<unsigned char>(kEscape)) {
            out.push_back(static_cast<char>(b));
            continue;
        }
        char hex[kEscapeLength + 1];
        std::snprintf(hex, sizeof hex, "%c%04X", kEscape, static_cast<unsigned>(u));
        out.append(hex, kEscapeLength);
    }
    return out;
}

QString FromProgramText(std::string_view text) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (size_t i = 0; i < text.size();) {
        if (const int unit = EscapedUnit(text, i); unit >= 0) {
            out.push_back(QChar(static_cast<char16_t>(unit)));
            i += kEscapeLength;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(text[i++]);
        out.push_back((c >= 0x80 && c <= 0x9F) ? QChar(kHigh[c - 0x80]) : QChar(c));
    }
    return out;
}

std::string HostToProgramText(std::string_view hostBytes) {
    return ToProgramText(
        QString::fromUtf8(hostBytes.data(), static_cast<qsizetype>(hostBytes.size())));
}

std::string FirstCharacterBeyondAnsi(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const int unit = EscapedUnit(text, i);
        if (unit < 0) continue;
        char32_t code = static_cast<char32_t>(unit);
        const int low =
            i + 2 * kEscapeLength <= text.size() ? EscapedUnit(text, i + kEscapeLength) : -1;
        if (unit >= 0xD800 && unit <= 0xDBFF && low >= 0xDC00 && low <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + static_cast<char32_t>(low - 0xDC00);
        }
        return CharacterCode(code);
    }
    return {};
}

size_t HostNameBytes(std::string_view bytes) {
    size_t total = 0;
    for (size_t i = 0; i < bytes.size();) {
        if (const int unit = EscapedUnit(bytes, i); unit >= 0) {
            // A surrogate pair takes four bytes in all, two for each of its halves.
            total += unit < 0x800 ? 2 : (unit >= 0xD800 && unit <= 0xDFFF) ? 2 : 3;
            i += kEscapeLength;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(bytes[i++]);
        if (c < 0x80) {
            total += 1;
        } else if (c > 0x9F) {
            total += 2;
        } else {
            total += kHigh[c - 0x80] < 0x800 ? 2 : 3;
        }
    }
    return total;
}

}  // namespace platform
