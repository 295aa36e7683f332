#include "editor/store/number_readings.h"

#include <gtest/gtest.h>

#include "editor/binding/value_forms.h"
#include "editor/store/leading_number.h"
#include "editor/store/written_number.h"
#include "tests/player/locale_guard.h"

namespace kestrane {
namespace {

using test::kC;
using test::kDeCH;
using test::kDeDE;
using test::kEnUS;
using test::kFrFR;
using test::Locale;
using test::LocaleGuard;

struct NumericCase {
    const char* text;
    bool numeric;
    double value;  // the locale number when numeric
};

TEST(NumberReadings, NumericTestAndLocaleNumberWithAPoint) {
    const LocaleGuard locale('.', ',');
    const NumericCase cases[] = {
        {"5", true, 5},        {" 12 ", true, 12}, {"-3", true, -3},    {"+2", true, 2},
        {"0.", true, 0},       {".5", true, 0.5},  {"1e3", true, 1000}, {"2.5E-1", true, 0.25},
        {"1,000", true, 1000}, {"1,5", false, 0},  {"", false, 0},      {"   ", false, 0},
        {"-", false, 0},       {".", false, 0},    {"1.2.3", false, 0}, {"12a", false, 0},
        {"1e", false, 0},      {",5", false, 0},   {"1,,0", false, 0},  {"&H10", false, 0},
    };
    for (const NumericCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsNumericText(c.text), c.numeric);
        if (c.numeric) {
            EXPECT_DOUBLE_EQ(LocaleNumber(c.text), c.value);
        }
    }
}

TEST(NumberReadings, NumericTestAndLocaleNumberWithAComma) {
    const LocaleGuard locale(',', '.');
    const NumericCase cases[] = {
        // "." reads as a decimal point too (the fields write it), so it groups no digits.
        {"0,5", true, 0.5}, {"1.000", true, 1}, {"1.000,25", false, 0},
        {"0.6", true, 0.6}, {",", false, 0},    {"1,2,3", false, 0},
    };
    for (const NumericCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsNumericText(c.text), c.numeric);
        if (c.numeric) {
            EXPECT_DOUBLE_EQ(LocaleNumber(c.text), c.value);
        }
    }
    // Values from the files keep reading with their point; the user's own comma reads too.
    EXPECT_DOUBLE_EQ(FieldNumber("0.6"), 0.6);
    EXPECT_DOUBLE_EQ(FieldNumber("0,6"), 0.6);
}

TEST(NumberReadings, LeadingNumberIgnoresTheLocale) {
    const LocaleGuard locale(',', '.');
    EXPECT_DOUBLE_EQ(LeadingNumber("0.25"), 0.25);
    EXPECT_DOUBLE_EQ(LeadingNumber("2,5"), 2);
    EXPECT_DOUBLE_EQ(LeadingNumber("12abc"), 12);
    EXPECT_DOUBLE_EQ(LeadingNumber("abc"), 0);
    EXPECT_DOUBLE_EQ(LeadingNumber("+1.5e2"), 150);
    EXPECT_DOUBLE_EQ(LeadingNumber("-0.5"), -0.5);
    EXPECT_EQ(ShortestNumberText(0.75), "0.75");  // the files' form, whatever the locale
}

TEST(NumberReadings, NumberAndIntegerTexts) {
    {
        const LocaleGuard locale('.', ',');
        EXPECT_EQ(NumberText(1), "1");
        EXPECT_EQ(NumberText(0.5), "0.5");
        EXPECT_EQ(NumberText(0.1 + 0.2), "0.3");
        EXPECT_EQ(NumberText(0.7 + 0.1), "0.8");
        EXPECT_EQ(NumberText(0.5 - 0.1), "0.4");
        EXPECT_EQ(NumberText(-2.5), "-2.5");
        EXPECT_EQ(NumberText(1234567), "1234567");
        EXPECT_EQ(NumberText(0), "0");
        EXPECT_EQ(BoundText(255), "255");
        EXPECT_EQ(BoundText(0.25), "0.25");
        EXPECT_EQ(IntegerText(-9), "-9");
    }
    const LocaleGuard comma(',', '.');
    // What the fields write goes into the files, which the game reads with "." only.
    EXPECT_EQ(NumberText(0.5), "0.5");
    EXPECT_EQ(NumberText(1000.5), "1000.5");  // no grouping
}

constexpr NumberKind kWhole = NumberKind::Whole;
constexpr NumberKind kFraction = NumberKind::Fraction;
constexpr NumberKind kChannel = NumberKind::ColourChannel;

// The text a typed number is written as, in the file and in the field once the player leaves
// it, by locale and kind of setting. fr_FR's narrow no-break space reaches the readings as
// the 8-bit no-break space (NumberBoxText, below).
struct WrittenCase {
    Locale locale;
    NumberKind kind;
    const char* typed;
    const char* written;  // nullptr: no number, the field puts back its earlier text
};

TEST(WrittenNumber, EveryLocaleWritesTheOneFormTheGameReads) {
    const WrittenCase cases[] = {
        // Grouping only between groups of three digits.
        {kEnUS, kWhole, "1,000", "1000"},
        {kEnUS, kWhole, "9,000", "9000"},
        {kEnUS, kFraction, "1,500", "1500"},
        {kEnUS, kFraction, "12,345.5", "12345.5"},
        {kEnUS, kFraction, "1,234,567", "1234567"},
        {kEnUS, kFraction, "0,5", nullptr},  // never 5
        {kEnUS, kFraction, "-0,25", nullptr},
        {kEnUS, kFraction, "1,5", nullptr},
        {kEnUS, kFraction, "2,5", nullptr},
        {kEnUS, kFraction, "0,500", nullptr},
        {kEnUS, kFraction, "1234,567", nullptr},
        {kEnUS, kFraction, "1,0000", nullptr},
        {kEnUS, kFraction, "1.000,5", nullptr},
        {kEnUS, kFraction, "1 000", nullptr},
        {kC, kFraction, "1,000", "1000"},
        {kC, kFraction, "0,5", nullptr},
        // No exponent; whole settings whole, halves away from zero, held to 32 bits.
        {kEnUS, kFraction, "1e2", "100"},
        {kEnUS, kWhole, "1e2", "100"},
        {kEnUS, kWhole, "1e1", "10"},
        {kEnUS, kFraction, "2.5E-1", "0.25"},
        {kEnUS, kWhole, "2.5", "3"},
        {kEnUS, kWhole, "-2.5", "-3"},
        {kEnUS, kWhole, "2.4999999999999999999", "2"},
        {kEnUS, kWhole, "-0.4", "0"},
        {kEnUS, kWhole, "1.000", "1"},
        {kEnUS, kWhole, "2147483648", "2147483647"},
        {kEnUS, kWhole, "-1e10", "-2147483648"},
        {kEnUS, kWhole, "1e300", "2147483647"},
        {kEnUS, kFraction, "1e300", nullptr},  // 301 digits: no plain text the game reads
        // No "+", no blank; a point with digits on both sides.
        {kEnUS, kFraction, "+2", "2"},
        {kEnUS, kFraction, "+.5", "0.5"},
        {kEnUS, kFraction, "-.5", "-0.5"},
        {kEnUS, kFraction, "5.", "5"},
        {kEnUS, kFraction, " 7 ", "7"},
        // A number typed in the game's form is written as typed.
        {kEnUS, kFraction, "0.50", "0.50"},
        {kEnUS, kFraction, "0.900000", "0.900000"},
        {kEnUS, kFraction, "1.000", "1.000"},
        {kEnUS, kFraction, "-3", "-3"},
        {kEnUS, kWhole, "007", "007"},
        {kEnUS, kFraction, "a,b", nullptr},
        {kEnUS, kFraction, "7x", nullptr},
        // Colour channels: whole, 0 to 255.
        {kEnUS, kChannel, "1,5", nullptr},
        {kEnUS, kChannel, "1e2", "100"},
        {kEnUS, kChannel, "2.5", "3"},
        {kEnUS, kChannel, "0.5", "1"},
        {kEnUS, kChannel, "300", "255"},
        {kEnUS, kChannel, "-5", "0"},
        {kEnUS, kChannel, "12", "12"},
        // de_DE: "," and "." are both the decimal point; nothing groups.
        {kDeDE, kFraction, "0,5", "0.5"},
        {kDeDE, kFraction, "0,50", "0.50"},
        {kDeDE, kFraction, "-0,25", "-0.25"},
        {kDeDE, kFraction, "1,5", "1.5"},
        {kDeDE, kFraction, "1.000", "1.000"},
        {kDeDE, kFraction, "1,000", "1.000"},
        {kDeDE, kWhole, "1.000", "1"},
        {kDeDE, kWhole, "2,5", "3"},
        {kDeDE, kWhole, "1e2", "100"},
        {kDeDE, kChannel, "2,5", "3"},
        {kDeDE, kChannel, "1.000", "1"},
        {kDeDE, kFraction, "1.000,5", nullptr},
        {kDeDE, kFraction, "1 000", nullptr},
        {kDeDE, kFraction,
         "2\xA0"
         "000",
         nullptr},
        // fr_FR: the (narrow) no-break space groups; a plain blank does not.
        {kFrFR, kWhole,
         "2\xA0"
         "000",
         "2000"},
        {kFrFR, kFraction,
         "12\xA0"
         "345,5",
         "12345.5"},
        {kFrFR, kFraction,
         "2\xA0"
         "00",
         nullptr},
        {kFrFR, kFraction, "2 000", nullptr},
        {kFrFR, kFraction, "0,5", "0.5"},
        {kFrFR, kFraction, "1.000", "1.000"},
        {kFrFR, kFraction, "1,000", "1.000"},
    };
    for (const WrittenCase& c : cases) {
        const char* kind = c.kind == kWhole ? "whole" : c.kind == kChannel ? "channel" : "fraction";
        SCOPED_TRACE(std::string(c.locale.name) + " " + kind + " '" + c.typed + "'");
        const LocaleGuard locale(c.locale.decimal, c.locale.group);
        const auto written = WrittenNumber(c.typed, c.kind);
        if (!c.written) {
            EXPECT_EQ(written, std::nullopt);
            continue;
        }
        EXPECT_EQ(written, c.written);
        // What is written is written again as it stands.
        EXPECT_EQ(WrittenNumber(*written, c.kind), c.written);
    }
}

// Keys typed into a text, anywhere, can still make a number of it unless it holds a character
// no number is written with, or one where no number can have it. Separators and blanks never
// make a text hopeless, whatever the locale: the player finds out on leaving the field.
TEST(NumberReadings, ATextCanBecomeANumberUnlessAKeyNoNumberTakesIsInIt) {
    const struct {
        Locale locale;
        const char* text;
        bool can;
    } cases[] = {
        {kC, "", true},
        {kC, "-", true},
        {kC, "1e-", true},
        {kC, "12-", true},
        {kC, " 5 ", true},
        {kC, "0,5", true},
        {kC, "1.2.3", true},
        {kC, "1 2", true},
        {kC, "--5", true},
        {kC, "1,", true},
        {kC, "12x", false},
        {kC, "0x", false},
        {kC, "1_", false},
        {kC, "1e5e", false},
        {kC, "1e5,", false},
        {kC, "1e5 2", false},
        {kC, "1e5-", false},
        {kC, "5%", false},
        {kC, "1'000", false},
        {kDeDE, "0,5", true},
        {kDeDE, "1.000,", true},
        {kFrFR, "2\xA0", true},
        {kFrFR, "3 000", true},
        // de_CH's group sign reaches the readings as its 8-bit character, 0x92.
        {kDeCH, "1\x92", true},
        {kDeCH,
         "1\x92"
         "000.5",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale.name) + " '" + c.text + "'");
        const LocaleGuard locale(c.locale);
        EXPECT_EQ(CanBecomeNumber(c.text), c.can);
    }
}

// A box's text in the locale's own number characters, as a player on that keyboard layout types
// it or pastes it from their locale's numbers, reaches the file in the game's form. Digits of any
// script, U+2212 and the Arabic decimal sign read alike in every locale; a group sign only where
// the locale groups with it.
TEST(NumberReadings, TheLocalesOwnNumberCharactersAreReadAsAPersonMeansThem) {
    const struct {
        Locale locale;
        NumberKind kind;
        const char* typed;    // UTF-8, as the box holds it
        const char* written;  // nullptr: no number
    } cases[] = {
        {test::kArEG, kFraction, "0\u066B5", "0.5"},
        {test::kArEG, kFraction, "\u0660\u066B\u0665", "0.5"},
        {test::kArEG, kFraction, "\u0661\u066B\u0662", "1.2"},
        {test::kArEG, kWhole, "\u0667\u066B\u0665", "8"},
        {test::kArEG, kWhole, "\u0661\u066C\u0660\u0660\u0660", "1000"},
        {test::kArEG, kFraction, "\u061C-\u0660\u066B\u0665", "-0.5"},
        {test::kArEG, kFraction, "-0\u066B5", "-0.5"},
        {test::kArEG, kFraction, "1.5", "1.5"},
        {test::kArEG, kFraction, "\u0661\u066C\u0665", nullptr},
        {test::kFaIR, kFraction, "\u06F0\u066B\u06F5", "0.5"},
        {test::kFaIR, kFraction, "\u200E\u2212\u06F2", "-2"},
        {test::kFaIR, kWhole, "\u06F1\u066C\u06F0\u06F0\u06F0", "1000"},
        {test::kSvSE, kFraction, "\u22120,5", "-0.5"},
        {test::kSvSE, kFraction, "-0,5", "-0.5"},
        {test::kSvSE, kWhole, "1\u00A0000", "1000"},
        {test::kSvSE, kWhole, "1\u202F000", "1000"},
        {test::kDeCH, kWhole, "1'000", "1000"},
        {test::kDeCH, kWhole, "1\u2019000", "1000"},
        {test::kDeCH, kFraction, "1'234'567.5", "1234567.5"},
        {test::kDeCH, kFraction, "1'5", nullptr},
        {test::kDeCH, kFraction, "0,5", nullptr},
        {test::kHiIN, kFraction, "\u0966.\u096B", "0.5"},
        {test::kHiIN, kWhole, "\u0967,\u0966\u0966\u0966", "1000"},
        {kC, kFraction, "\u22125", "-5"},
        {kC, kWhole, "\uFF11\uFF12", "12"},
        {kC, kFraction, "\uFF10\uFF0E\uFF15", "0.5"},
        {kC, kFraction, "\uFF0D\uFF15", "-5"},
        {kEnUS, kFraction, "\u0660\u066B\u0665", "0.5"},
        {kC, kWhole, "1'000", nullptr},
        {kC, kWhole, "1\u066C000", nullptr},
        {kC, kWhole, "\u00B2", nullptr},  // a superscript is no digit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale.name) + " '" + c.typed + "'");
        const LocaleGuard locale(c.locale);
        const std::string text = platform::NumberBoxText(QString::fromUtf8(c.typed));
        const auto written = WrittenNumber(text, c.kind);
        if (c.written) {
            EXPECT_EQ(written, c.written);
        } else {
            EXPECT_EQ(written, std::nullopt);
        }
    }
}

// The seam carries the locale's own separator; a box's text reaches the readings with the
// 8-bit character that stands for it.
TEST(NumberReadings, ANumberBoxTextCarriesTheLocalesGroupSeparator) {
    {
        const LocaleGuard french(',', U'\u202F');
        EXPECT_EQ(platform::DigitGroupSeparatorCharacter(), U'\u202F');
        EXPECT_EQ(platform::DigitGroupSeparator(), '\xA0');
        EXPECT_EQ(platform::NumberBoxText(QString::fromUtf8("2\u202F000")),
                  "2\xA0"
                  "000");
        EXPECT_EQ(platform::NumberBoxText(QString::fromUtf8("2\u00A0000")),
                  "2\xA0"
                  "000");
        EXPECT_EQ(WrittenNumber(platform::NumberBoxText(QString::fromUtf8("1\u202F000\u202F000")),
                                kWhole),
                  "1000000");
    }
    {
        const LocaleGuard older(',', U'\u00A0');  // glibc before 2.28 grouped with U+00A0
        EXPECT_EQ(platform::NumberBoxText(QString::fromUtf8("2\u202F000")),
                  "2\xA0"
                  "000");
    }
    const LocaleGuard german(',', '.');
    EXPECT_EQ(platform::NumberBoxText(QString::fromUtf8("2\u202F000")), "2?000");
    EXPECT_EQ(platform::NumberBoxText(QString::fromUtf8("0,5")), "0,5");
}

}  // namespace
}  // namespace kestrane
