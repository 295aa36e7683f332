/*
 * Reads the system locale's decimal separator, group separator and minus sign once through QLocale
 * and keeps each separator with its Windows-1252 byte. Tests can set any of the three through
 * globals, which the accessors check before the cached system values. NumberBoxText reads the
 * current values once per call, then walks a number box's text one code point at a time and maps
 * each one to a byte of program text.
 */
#include "platform/base/regional.h"

#include <QDate>
#include <QLocale>
#include <optional>

#include "platform/base/ansi.h"

namespace platform {
namespace {

constexpr char32_t kNoBreakSpace = U'\u00A0';
constexpr char32_t kNarrowNoBreakSpace = U'\u202F';
constexpr char32_t kRightSingleQuote = U'\u2019';
constexpr char32_t kArabicDecimal = U'\u066B';
constexpr char32_t kFullwidthStop = U'\uFF0E';
constexpr char32_t kMinusSign = U'\u2212';
constexpr char32_t kFullwidthMinus = U'\uFF0D';
constexpr char32_t kFullwidthPlus = U'\uFF0B';

// The Windows-1252 byte of a character, or nothing.
std::optional<char> AnsiByte(char32_t c) {
    // QChar holds one UTF-16 unit, so a character beyond the Basic Multilingual Plane never gets a
    // byte here.
    if (c > 0xFFFF) return std::nullopt;
    const QString text(QChar(static_cast<char16_t>(c)));
    if (!FitsAnsi(text)) return std::nullopt;
    return ToAnsi(text)[0];
}

bool IsNoBreakSpace(char32_t c) {
    return c == kNoBreakSpace || c == kNarrowNoBreakSpace;
}

// A separator with its 8-bit form, worked out once: the readings ask for it on every key.
struct Separator {
    char32_t character;
    char byte;
};

Separator MakeSeparator(char32_t c, char byteFallback) {
    return Separator{c, AnsiByte(c).value_or(byteFallback)};
}

// A decimal separator without a byte reads as "."; a group separator without one (U+202F) is
// the no-break space, which NumberBoxText puts in its place.
Separator Decimal(char32_t c) {
    return MakeSeparator(c, '.');
}
Separator Group(char32_t c) {
    return MakeSeparator(c, '\xA0');
}

std::optional<Separator> g_decimalForTest;
std::optional<Separator> g_groupForTest;
std::u32string g_negativeForTest;

// One character, as QLocale gives it (a text that may hold a surrogate pair).
char32_t OneCharacter(const QString& text, char32_t fallback) {
    // toUcs4 joins a surrogate pair into one code, so a separator outside the BMP still counts as
    // one character; text of zero or several characters gives the fallback.
    const QList<uint> codes = text.toUcs4();
    return codes.size() == 1 ? static_cast<char32_t>(codes[0]) : fallback;
}

struct SystemSeparators {
    Separator decimal;
    Separator group;
    std::u32string negative;
};

const SystemSeparators& System() {
    // Built on the first call and kept for the life of the process, so a later change to the
    // system locale is not seen.
    static const SystemSeparators separators = [] {
        const QLocale locale = QLocale::system();
        std::u32string negative;
        for (const uint code : locale.negativeSign().toUcs4()) {
            negative += static_cast<char32_t>(code);
        }
        // An empty locale minus sign becomes "-", so NumberBoxText always has a sign to match.
        return SystemSeparators{Decimal(OneCharacter(locale.decimalPoint(), U'.')),
                                Group(OneCharacter(locale.groupSeparator(), U',')),
                                negative.empty() ? std::u32string(U"-") : negative};
    }();
    return separators;
}

// A test override, when set, stands in for both the character and its byte.
const Separator& DecimalNow() {
    return g_decimalForTest ? *g_decimalForTest : System().decimal;
}
const Separator& GroupNow() {
    return g_groupForTest ? *g_groupForTest : System().group;
}

}  // namespace

char32_t DecimalSeparatorCharacter() {
    return DecimalNow().character;
}
char32_t DigitGroupSeparatorCharacter() {
    return GroupNow().character;
}

bool IsDirectionMark(char32_t c) {
    return c == U'\u061C' || c == U'\u200E' || c == U'\u200F';
}

std::u32string NegativeSignText() {
    // An empty test sign means no override, so setting "" returns to the system sign.
    return g_negativeForTest.empty() ? System().negative : g_negativeForTest;
}

char DecimalSeparator() {
    return DecimalNow().byte;
}
char DigitGroupSeparator() {
    return GroupNow().byte;
}

namespace {

// The character of the locale's minus sign that is not a direction mark.
bool IsLocaleMinus(char32_t c, const std::u32string& negative) {
    // Any character of the sign matches, so in fa_IR U+2212 does while the U+200E before it is
    // left out.
    return !IsDirectionMark(c) && negative.find(c) != std::u32string::npos;
}

}  // namespace

std::string NumberBoxText(const QString& text) {
    // Read once, before the loop, so every character of the text is judged against the same
    // settings.
    const char32_t decimal = DecimalSeparatorCharacter();
    const char decimalByte = DecimalSeparator();
    const char32_t group = DigitGroupSeparatorCharacter();
    const char groupByte = DigitGroupSeparator();
    const std::u32string negative = NegativeSignText();
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (const uint code : text.toUcs4()) {
        const auto c = static_cast<char32_t>(code);
        if (IsDirectionMark(c)) continue;
        if (QChar::isDigit(c)) {
            // digitValue gives 0 to 9 for a decimal digit of any script, e.g. Arabic-Indic U+0663
            // gives 3 and so '3'.
            out += static_cast<char>('0' + QChar::digitValue(c));
        } else if (c == group || (IsNoBreakSpace(group) && IsNoBreakSpace(c)) ||
                   (group == kRightSingleQuote && c == U'\'')) {
            out += groupByte;
        } else if (c == decimal) {
            out += decimalByte;
        } else if (c == kArabicDecimal || c == kFullwidthStop) {
            out += '.';
        } else if (c == kMinusSign || c == kFullwidthMinus || IsLocaleMinus(c, negative)) {
            out += '-';
        } else if (c == kFullwidthPlus) {
            out += '+';
        } else {
            // Any other character is converted on its own by ToAnsi.
            out += ToAnsi(QString::fromUcs4(&c, 1));
        }
    }
    return out;
}

void SetDecimalSeparatorForTest(char32_t separator) {
    // U'\0' clears the override; any other character gets its byte worked out now, just as a
    // system separator does.
    g_decimalForTest = separator ? std::optional(Decimal(separator)) : std::nullopt;
}
void SetDigitGroupSeparatorForTest(char32_t separator) {
    g_groupForTest = separator ? std::optional(Group(separator)) : std::nullopt;
}
void SetNegativeSignForTest(std::u32string_view sign) {
    g_negativeForTest = sign;
}

std::string ShortDateText() {
    return ToProgramText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

}  // namespace platform
