/*
 * Binds twelve User.ini keys to tbx_Comm 0 to 11 through the TextLeft form, each with its own
 * width n and number kind. With no section given, each key is read from and saved to its first
 * match in the file.
 */
#include <array>

#include "editor/binding/areas.h"

namespace kestrane {
namespace {

constexpr NumberKind kDecimal = NumberKind::Fraction;
constexpr NumberKind kWhole = NumberKind::Whole;

// n goes to TextLeft(n); kind decides how a typed number is written on save.
constexpr BindingRow Comm(std::string_view key, int index, int n, NumberKind kind) {
    return BindingRow{IniFile::User,  key, {},  ControlRef{"tbx_Comm", index},
                      Form::TextLeft, n,   kind};
}

// A value beyond a box's limits loads as the file holds it; the limits act on edits.
constexpr std::array<BindingRow, 12> kRows = {{
    Comm("TextToSpeechVoiceVolume", 0, 1, kDecimal),
    Comm("AnnouncerVolume", 1, 1, kWhole),
    Comm("AnnouncerLevel", 2, 1, kWhole),
    Comm("AmbientSoundScaling", 3, 3, kDecimal),
    Comm("HudOpacity", 4, 3, kDecimal),
    Comm("HudScale", 5, 1, kDecimal),
    Comm("ConsoleMessageCount", 6, 2, kWhole),
    Comm("ConsoleFontSize", 7, 2, kWhole),
    Comm("MessageFontOffset", 8, 2, kWhole),
    Comm("DynamicPingThreshold", 9, 3, kDecimal),
    Comm("ConfiguredInternetSpeed", 10, 5, kWhole),
    Comm("ConfiguredLanSpeed", 11, 5, kWhole),
}};

}  // namespace

const AreaBinding& CommNumbersArea() {
    static const AreaBinding area{.rows = kRows};
    return area;
}

}  // namespace kestrane
