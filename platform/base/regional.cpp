#include "platform/base/regional.h"

#include <QDate>
#include <QLocale>
#include <optional>

#include "platform/base/ansi.h"

namespace platform {
namespace {

constexpr char32_t kNoBreakSpace = U'\u00A0';
constexpr char32_t kNarrowNoBreakSpace = U'\u202F';

char32_t g_decimalForTest = U'\0';
char32_t g_groupForTest = U'\0';

// One character, as QLocale gives it (a text that may hold a surrogate pair).
char32_t OneCharacter(const QString& text, char32_t fallback) {
    const QList<uint> codes = text.toUcs4();
    return codes.size() == 1 ? static_cast<char32_t>(codes[0]) : fallback;
}

struct SystemSeparators {
    char32_t decimal;
    char32_t group;
};

const SystemSeparators& System() {
    static const SystemSeparators separators = [] {
        const QLocale locale = QLocale::system();
        return SystemSeparators{OneCharacter(locale.decimalPoint(), U'.'),
                                OneCharacter(locale.groupSeparator(), U',')};
    }();
    return separators;
}

// The Windows-1252 byte of a character, or nothing.
std::optional<char> AnsiByte(char32_t c) {
    if (c > 0xFFFF) return std::nullopt;
    const QString text(QChar(static_cast<char16_t>(c)));
    if (!FitsAnsi(text)) return std::nullopt;
    return ToAnsi(text)[0];
}

bool IsNoBreakSpace(char32_t c) {
    return c == kNoBreakSpace || c == kNarrowNoBreakSpace;
}

}  // namespace

char32_t DecimalSeparatorCharacter() {
    return g_decimalForTest ? g_decimalForTest : System().decimal;
}
char32_t DigitGroupSeparatorCharacter() {
    return g_groupForTest ? g_groupForTest : System().group;
}

char DecimalSeparator() {
    return AnsiByte(DecimalSeparatorCharacter()).value_or('.');
}
char DigitGroupSeparator() {
    return AnsiByte(DigitGroupSeparatorCharacter()).value_or('\xA0');
}

std::string NumberBoxText(const QString& text) {
    const char32_t group = DigitGroupSeparatorCharacter();
    const char groupByte = DigitGroupSeparator();
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (const uint code : text.toUcs4()) {
        const auto c = static_cast<char32_t>(code);
        if (c == group || (IsNoBreakSpace(group) && IsNoBreakSpace(c))) {
            out += groupByte;
        } else {
            out += ToAnsi(QString::fromUcs4(&c, 1));
        }
    }
    return out;
}

void SetDecimalSeparatorForTest(char32_t separator) {
    g_decimalForTest = separator;
}
void SetDigitGroupSeparatorForTest(char32_t separator) {
    g_groupForTest = separator;
}

std::string ShortDateText() {
    return ToProgramText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

}  // namespace platform
