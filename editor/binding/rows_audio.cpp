/*
 * Binds 24 settings of the [ALAudio.ALAudioSubsystem] section of UT2004.ini. Twelve flags go to
 * check boxes c_Audio 0 to 11, and two whole-number counts and ten decimals go to tbx_video 22 to
 * 33. The area has no special steps, so both walks take the rows in table order through LoadRow
 * and SaveRow.
 */
#include <array>

#include "editor/binding/areas.h"
#include "editor/binding/key_presence.h"

namespace kestrane {
namespace {

constexpr std::string_view kAudio = "[ALAudio.ALAudioSubsystem]";

constexpr BindingRow Audio(std::string_view key, ControlRef control, Form form) {
    return BindingRow{IniFile::UT2004, key, kAudio, control, form};
}

// The device's counts are whole numbers; volumes, factors and distances decimals.
constexpr BindingRow Count(std::string_view key, int index) {
    // Plain text form; on save the Whole kind rewrites a typed number in that kind.
    return BindingRow{IniFile::UT2004, key, kAudio,           {"tbx_video", index},
                      Form::Text,      0,   NumberKind::Whole};
}
constexpr BindingRow Decimal(std::string_view key, int index) {
    // Number4 form for showing; the Fraction kind governs how a typed value is written back.
    return BindingRow{IniFile::UT2004,     key, kAudio, {"tbx_video", index}, Form::Number4, 0,
                      NumberKind::Fraction};
}

constexpr std::array<BindingRow, 24> kRows = {{
    Audio("UseEAX", {"c_Audio", 0}, Form::Flag),
    Audio("Use3DSound", {"c_Audio", 1}, Form::Flag),
    Audio("UseDefaultDriver", {"c_Audio", 2}, Form::Flag),
    Audio("CompatibilityMode", {"c_Audio", 3}, Form::Flag),
    Audio("UsePrecache", {"c_Audio", 4}, Form::Flag),
    Audio("ReverseStereo", {"c_Audio", 5}, Form::Flag),
    Audio("DisablePitch", {"c_Audio", 6}, Form::Flag),
    Audio("LowQualitySound", {"c_Audio", 7}, Form::Flag),
    Audio("UseVoIP", {"c_Audio", 8}, Form::Flag),
    Audio("UseVAD", {"c_Audio", 9}, Form::Flag),
    Audio("UseSpatializedVoice", {"c_Audio", 10}, Form::Flag),
    Audio("EnhancedDenoiser", {"c_Audio", 11}, Form::Flag),
    Count("MaxEAXVersion", 22),
    Count("Channels", 23),
    Decimal("MusicVolume", 24),
    Decimal("AmbientVolume", 25),
    Decimal("SoundVolume", 26),
    Decimal("VoiceVolume", 27),
    Decimal("VolumeScaleRec", 28),
    Decimal("DopplerFactor", 29),
    Decimal("Rolloff", 30),
    Decimal("TimeBetweenHWUpdates", 31),
    Decimal("SpatializedVoiceRadius", 32),
    Decimal("LocalZOffset", 33),
}};

}  // namespace

// Built on the first call; the returned reference stays valid for the program's life.
const AreaBinding& AudioArea() {
    static const AreaBinding area{.rows = kRows};
    return area;
}

}  // namespace kestrane
