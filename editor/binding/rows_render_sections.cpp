/*
 * Binds the render-device options of the UT2004 file to their check boxes and text boxes on the
 * Video tab. The Direct3D rows carry no section of their own. LoadDevices reads RenderDevice and
 * picks the D3D9 or the D3D section, keeps that choice in the program state, and loads each
 * Direct3D row under it before the fixed OpenGL, null-device and Pixomatic rows. SaveDevices
 * writes under the same kept section. The area's hooks do all the work; kAllRows only lists the
 * rows for lookups by control.
 */
#include <array>
#include <string>

#include "editor/binding/areas.h"
#include "editor/binding/key_presence.h"
#include "editor/binding/key_searches.h"
#include "editor/store/text_compare.h"

namespace kestrane {
namespace {

// Section headers as the file writes them, brackets included, so they can be compared with header
// lines as they stand.
constexpr std::string_view kD3D = "[D3DDrv.D3DRenderDevice]";
constexpr std::string_view kD3D9 = "[D3D9Drv.D3D9RenderDevice]";
constexpr std::string_view kOpenGL = "[OpenGLDrv.OpenGLRenderDevice]";
constexpr std::string_view kNull = "[Engine.NullRenderDevice]";
constexpr std::string_view kPixo = "[PixoDrv.PixoRenderDevice]";

// Short names for the two number kinds, so the row tables below stay on one line each.
constexpr NumberKind kDecimal = NumberKind::Fraction;
constexpr NumberKind kWhole = NumberKind::Whole;

// Every row here belongs to the UT2004 file. The flag rows leave n at 0 and the number kind empty;
// only the text rows set them.
constexpr BindingRow Row(std::string_view key, std::string_view section, ControlRef control,
                         Form form, int n = 0, std::optional<NumberKind> number = {}) {
    return BindingRow{IniFile::UT2004, key, section, control, form, n, number};
}

// The Direct3D frame's rows; their section is the one the last load chose. What the game keeps
// whole stands in its files without a point ("LevelOfAnisotropy=1", "TerrainLOD=0").
constexpr BindingRow Direct3D(std::string_view key, ControlRef control, Form form, int n = 0,
                              std::optional<NumberKind> number = {}) {
    // The section stays empty in the table; Direct3DRow supplies it at load and save time, so the
    // same 29 rows serve either Direct3D section.
    return Row(key, {}, control, form, n, number);
}

// The size must match the entries: 23 check boxes (c_D3D 0 to 22) and 6 text boxes (tbx_video 7 to
// 12) make 29.
constexpr std::array<BindingRow, 29> kDirect3D = {{
    Direct3D("DetailTextures", {"c_D3D", 0}, Form::Flag),
    Direct3D("HighDetailActors", {"c_D3D", 1}, Form::Flag),
    Direct3D("SuperHighDetailActors", {"c_D3D", 2}, Form::Flag),
    Direct3D("UsePrecaching", {"c_D3D", 3}, Form::Flag),
    Direct3D("UseTrilinear", {"c_D3D", 4}, Form::Flag),
    Direct3D("ReduceMouseLag", {"c_D3D", 5}, Form::Flag),
    Direct3D("UseTripleBuffering", {"c_D3D", 6}, Form::Flag),
    Direct3D("UseHardwareTL", {"c_D3D", 7}, Form::Flag),
    Direct3D("UseHardwareVS", {"c_D3D", 8}, Form::Flag),
    Direct3D("UseCubemaps", {"c_D3D", 9}, Form::Flag),
    Direct3D("UseCompressedLightmaps", {"c_D3D", 10}, Form::Flag),
    Direct3D("UseStencil", {"c_D3D", 11}, Form::Flag),
    Direct3D("Use16bit", {"c_D3D", 12}, Form::Flag),
    Direct3D("Use16bitTextures", {"c_D3D", 13}, Form::Flag),
    Direct3D("UseVSync", {"c_D3D", 14}, Form::Flag),
    Direct3D("UseNPatches", {"c_D3D", 15}, Form::Flag),
    Direct3D("CheckForOverflow", {"c_D3D", 16}, Form::Flag),
    Direct3D("AvoidHitches", {"c_D3D", 17}, Form::Flag),
    Direct3D("LowQualityTerrain", {"c_D3D", 18}, Form::Flag),
    Direct3D("ReportUnusedTextures", {"c_D3D", 19}, Form::Flag),
    Direct3D("DecompressTextures", {"c_D3D", 20}, Form::Flag),
    Direct3D("SkyboxHack", {"c_D3D", 21}, Form::Flag),
    Direct3D("OverrideDesktopRefreshRate", {"c_D3D", 22}, Form::Flag),
    Direct3D("DesiredRefreshRate", {"tbx_video", 7}, Form::TextLeft, 3, kWhole),
    Direct3D("LevelOfAnisotropy", {"tbx_video", 8}, Form::TextLeft, 3, kWhole),
    Direct3D("DetailTexMipBias", {"tbx_video", 9}, Form::TextLeft, 4, kDecimal),
    Direct3D("DefaultTexMipBias", {"tbx_video", 10}, Form::TextLeft, 4, kDecimal),
    Direct3D("TesselationFactor", {"tbx_video", 11}, Form::TextLeft, 3, kDecimal),
    Direct3D("TerrainLOD", {"tbx_video", 12}, Form::TextLeft, 3, kWhole),
}};

// The OpenGL, Software (null device) and Pixomatic frames, in their fixed sections. OpenGL's
// anisotropy is a decimal there ("LevelOfAnisotropy=1.000000").
constexpr std::array<BindingRow, 40> kFixed = {{
    Row("DetailTextures", kOpenGL, {"c_OpenGL", 0}, Form::Flag),
    Row("HighDetailActors", kOpenGL, {"c_OpenGL", 1}, Form::Flag),
    Row("SuperHighDetailActors", kOpenGL, {"c_OpenGL", 2}, Form::Flag),
    Row("UsePrecaching", kOpenGL, {"c_OpenGL", 3}, Form::Flag),
    Row("UseCompressedLightmaps", kOpenGL, {"c_OpenGL", 4}, Form::Flag),
    Row("UseTrilinear", kOpenGL, {"c_OpenGL", 5}, Form::Flag),
    Row("UseStencil", kOpenGL, {"c_OpenGL", 6}, Form::Flag),
    Row("ReduceMouseLag", kOpenGL, {"c_OpenGL", 7}, Form::Flag),
    Row("UseVSync", kOpenGL, {"c_OpenGL", 8}, Form::Flag),
    Row("UseVBO", kOpenGL, {"c_OpenGL", 9}, Form::Flag),
    Row("MaxTextureUnits", kOpenGL, {"tbx_video", 13}, Form::TextLeft, 3, kWhole),
    Row("LevelOfAnisotropy", kOpenGL, {"tbx_video", 14}, Form::TextLeft, 3, kDecimal),
    Row("DetailTexMipBias", kOpenGL, {"tbx_video", 15}, Form::TextLeft, 3, kDecimal),
    Row("VARSize", kOpenGL, {"tbx_video", 16}, Form::TextLeft, 3, kWhole),
    Row("AppleVA", kOpenGL, {"tbx_video", 17}, Form::TextLeft, 3, kWhole),
    Row("DefaultTexMipBias", kOpenGL, {"tbx_video", 18}, Form::TextLeft, 4, kDecimal),
    Row("DetailTextures", kNull, {"c_Software", 0}, Form::Flag),
    Row("HighDetailActors", kNull, {"c_Software", 1}, Form::Flag),
    Row("SuperHighDetailActors", kNull, {"c_Software", 2}, Form::Flag),
    Row("UseCompressedLightmaps", kNull, {"c_Software", 3}, Form::Flag),
    Row("UsePrecaching", kNull, {"c_Software", 4}, Form::Flag),
    Row("UseStencil", kNull, {"c_Software", 5}, Form::Flag),
    Row("FogEnabled", kPixo, {"c_Pixo", 0}, Form::Flag),
    Row("Zoom2X", kPixo, {"c_Pixo", 1}, Form::Flag),
    Row("SimpleMaterials", kPixo, {"c_Pixo", 2}, Form::Flag),
    Row("LimitTextureSize", kPixo, {"c_Pixo", 3}, Form::Flag),
    Row("LowQualityTerrain", kPixo, {"c_Pixo", 4}, Form::Flag),
    Row("SkyboxHack", kPixo, {"c_Pixo", 5}, Form::Flag),
    Row("HighDetailActors", kPixo, {"c_Pixo", 6}, Form::Flag),
    Row("SuperHighDetailActors", kPixo, {"c_Pixo", 7}, Form::Flag),
    Row("ReduceMouseLag", kPixo, {"c_Pixo", 8}, Form::Flag),
    Row("Use16bitTextures", kPixo, {"c_Pixo", 9}, Form::Flag),
    Row("Use16bit", kPixo, {"c_Pixo", 10}, Form::Flag),
    Row("UseStencil", kPixo, {"c_Pixo", 11}, Form::Flag),
    Row("UseCompressedLightmaps", kPixo, {"c_Pixo", 12}, Form::Flag),
    Row("DetailTextures", kPixo, {"c_Pixo", 13}, Form::Flag),
    Row("UsePrecaching", kPixo, {"c_Pixo", 14}, Form::Flag),
    Row("TerrainLOD", kPixo, {"tbx_video", 19}, Form::Text, 0, kWhole),
    Row("FilterQuality3D", kPixo, {"tbx_video", 20}, Form::Text, 0, kWhole),
    Row("FilterQualityHUD", kPixo, {"tbx_video", 21}, Form::Text, 0, kWhole),
}};

// Every row of both kinds, for what asks of a control's row.
constexpr std::array<BindingRow, kDirect3D.size() + kFixed.size()> AllRows() {
    // Value-initialised so the function can run at compile time. The size is 29 + 40 = 69.
    std::array<BindingRow, kDirect3D.size() + kFixed.size()> all{};
    size_t r = 0;
    // The Direct3D rows come first, still with their empty section, then the fixed rows in table
    // order.
    for (const BindingRow& row : kDirect3D) all[r++] = row;
    for (const BindingRow& row : kFixed) all[r++] = row;
    return all;
}

// Built once at compile time; the area's walkedRows refers to it.
constexpr auto kAllRows = AllRows();

// Works on a copy, so the constant table keeps its empty section for the next load or save.
BindingRow Direct3DRow(const BindingRow& d, std::string_view section) {
    BindingRow row = d;
    row.section = section;
    return row;
}

void LoadDevices(BindingContext& ctx) {
    ProgramState& s = ctx.state;
    // RenderDevice's value as the UT2004 store holds it; a missing key gives the empty text.
    s.renderDeviceName = GetVal(s.ut2004, "RenderDevice");
    // The D3D9 section is chosen only when the name matches, ignoring case:
    // "d3d9drv.d3d9renderdevice" picks kD3D9, while "OpenGLDrv.OpenGLRenderDevice" or an empty
    // value picks kD3D. After a load the kept section is never empty.
    s.renderDeviceSection =
        std::string(EqualsNoCase(s.renderDeviceName, "D3D9Drv.D3D9RenderDevice") ? kD3D9 : kD3D);
    // Each Direct3D row is loaded under the chosen section, so only the running device's values
    // reach the c_D3D boxes.
    for (const BindingRow& d : kDirect3D) LoadRow(ctx, Direct3DRow(d, s.renderDeviceSection));
    for (const BindingRow& row : kFixed) LoadRow(ctx, row);
}

void SaveDevices(BindingContext& ctx) {
    ProgramState& s = ctx.state;
    // The section is empty only when no load has set it; the save then writes the Direct3D rows
    // under the D3D section.
    if (s.renderDeviceSection.empty()) s.renderDeviceSection = std::string(kD3D);
    // The save uses the section the last load chose, so the values go back where they came from
    // even if the combo's device changed since.
    for (const BindingRow& d : kDirect3D) SaveRow(ctx, Direct3DRow(d, s.renderDeviceSection));
    for (const BindingRow& row : kFixed) SaveRow(ctx, row);
}

}  // namespace

// Built once on first call. With no plain rows, RunLoad and RunSave run only the before hooks
// here.
const AreaBinding& RenderSectionsArea() {
    static const AreaBinding area{
        .rows = {},
        .beforeLoad = LoadDevices,
        .beforeSave = SaveDevices,
        .walkedRows = kAllRows,
    };
    return area;
}

}  // namespace kestrane
