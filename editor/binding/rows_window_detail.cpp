/*
 * Binds the Windows client's video switches, level-of-detail boxes and texture-detail combos to
 * [WinDrv.WindowsClient] in the UT2004 file as plain rows without hooks. The walks load and save
 * them in table order.
 */
#include <array>

#include "editor/binding/areas.h"
#include "editor/binding/key_presence.h"

namespace kestrane {
namespace {

constexpr std::string_view kClient = "[WinDrv.WindowsClient]";

constexpr BindingRow Client(std::string_view key, ControlRef control, Form form, int n = 0) {
    return BindingRow{IniFile::UT2004, key, kClient, control, form, n};
}

// A level of detail, as the game keeps it: the texture levels are whole numbers in its files
// ("TextureMaxLOD=0"), the others decimals.
constexpr BindingRow Level(std::string_view key, int index, NumberKind kind) {
    // Every level box uses width 3; only the number kind differs from key to key.
    return BindingRow{IniFile::UT2004, key, kClient, {"tbx_video", index}, Form::TextLeft, 3, kind};
}

// The 23 entries are 12 switches (c_Video 0 to 11), 4 levels (tbx_video 3 to 6) and 7 combos
// (cbx_Video 2 to 8). The first two switches are run again by the resolution area's steps.
constexpr std::array<BindingRow, 23> kRows = {{
    Client("StartupFullscreen", {"c_Video", 0}, Form::Flag),
    Client("ScreenFlashes", {"c_Video", 1}, Form::Flag),
    Client("Projectors", {"c_Video", 2}, Form::Flag),
    Client("NoLighting", {"c_Video", 3}, Form::Flag),
    Client("Decals", {"c_Video", 4}, Form::Flag),
    Client("Coronas", {"c_Video", 5}, Form::Flag),
    Client("DecoLayers", {"c_Video", 6}, Form::Flag),
    Client("WeatherEffects", {"c_Video", 7}, Form::Flag),
    Client("NoDynamicLights", {"c_Video", 8}, Form::Flag),
    Client("ReportDynamicUploads", {"c_Video", 9}, Form::Flag),
    Client("NoFractalAnim", {"c_Video", 10}, Form::Flag),
    Client("UseSpeechRecognition", {"c_Video", 11}, Form::Flag),
    Level("AnimMeshDynamicLOD", 3, NumberKind::Fraction),
    Level("TextureMaxLOD", 4, NumberKind::Whole),
    Level("TextureMinLOD", 5, NumberKind::Whole),
    Level("DrawDistanceLOD", 6, NumberKind::Fraction),
    Client("TextureDetailInterface", {"cbx_Video", 2}, Form::Text),
    Client("TextureDetailTerrain", {"cbx_Video", 3}, Form::Text),
    Client("TextureDetailWeaponSkin", {"cbx_Video", 4}, Form::Text),
    Client("TextureDetailPlayerSkin", {"cbx_Video", 5}, Form::Text),
    Client("TextureDetailWorld", {"cbx_Video", 6}, Form::Text),
    Client("TextureDetailRenderMap", {"cbx_Video", 7}, Form::Text),
    Client("TextureDetailLightmap", {"cbx_Video", 8}, Form::Text),
}};

}  // namespace

const AreaBinding& WindowDetailArea() {
    // Only rows are set, so RunLoad and RunSave find no hooks to call.
    static const AreaBinding area{.rows = kRows};
    return area;
}

}  // namespace kestrane
