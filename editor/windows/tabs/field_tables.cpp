/*
 * Defines the constant tables of numeric-field rows for the main window's tabs. Each row pairs a
 * caption with a FieldRule, which judges typed text, and a StepRule, which drives the plus and
 * minus buttons. Small constexpr helpers fill only the members they set and leave the rest at
 * their defaults, so each table line reads as bounds plus steps. The communications table is
 * assembled at compile time from twelve message rows followed by sixteen copies of the crosshair
 * row. BoundRule is applied when a field is bound, and it takes the number kind from the control's
 * setting.
 */
#include "editor/windows/tabs/field_tables.h"

#include "editor/binding/number_kinds.h"

namespace kestrane {

// Copies the rule and, unless it takes free text, replaces its kind with the one the setting bound
// to the control holds. If no kind is known for that control, NumberKind::Fraction is used.
// Free-text rules keep the kind they were built with.
FieldRule BoundRule(const FieldRule& rule, ControlRef control) {
    FieldRule bound = rule;
    if (!rule.freeText) bound.kind = BoundNumberKind(control).value_or(NumberKind::Fraction);
    return bound;
}

namespace {

// Either bound may be left empty. Bounds(0) gives a lower bound of 0 and no upper one, as the ping
// and speed rows use.
constexpr FieldRule Bounds(std::optional<double> lower, std::optional<double> upper = {}) {
    FieldRule rule;
    rule.lower = lower;
    rule.upper = upper;
    return rule;
}

// step is how far each button press moves the value; cap and floor are where the plus and minus
// buttons stop, each empty for no stop. The chat rows pass Steps(0).
constexpr StepRule Steps(double step, std::optional<double> cap = {},
                         std::optional<double> floor = {}) {
    StepRule steps;
    steps.step = step;
    steps.cap = cap;
    steps.floor = floor;
    return steps;
}

// An empty optional with a name, so a row can skip the cap and still give a floor, as in Steps(1,
// kNone, 0).
constexpr std::optional<double> kNone;

// Any numeric text stays, negative ones too; only the steppers stop at 0 and 2.
constexpr FieldRow kCrosshairScale{"Cross Hair Scale", FieldRule{}, Steps(0.2, 2, 0)};

// tbx_Comm(0..11): voices, HUD, console and network.
constexpr std::array<FieldRow, 12> kMessageFields = {{
    {"Text To Speach Vol", Bounds(0, 9), Steps(1, 9, 0)},
    {"Announcer Volume", Bounds(0, 9), Steps(1, 9, 0)},
    {"Announcer Level", Bounds(0, 9), Steps(1, 9, 0)},
    {"Ambient Sound", Bounds(0, 1), Steps(0.1, 1, 0)},
    {"Hud Opaciity", Bounds(0, 255), Steps(5, 255, 0)},
    {"Hud Scale", Bounds(0, 9), Steps(0.1, 1, 0)},
    {"Message Count", Bounds(0, 8), Steps(1, kNone, 0)},
    {"Font Size", Bounds(0, 8), Steps(1, kNone, 0)},
    {"Msg Font Offset", Bounds(0, 4), Steps(1, kNone, 0)},
    {"Ping Threshold", Bounds(0), Steps(100, kNone, 0)},
    {"Internet Speed", Bounds(0), Steps(1000, kNone, 0)},
    {"Lan Speed", Bounds(0), Steps(1000, kNone, 0)},
}};

// tbx_Comm(12..27) are the sixteen crosshair scales.
constexpr std::array<FieldRow, 28> CommFields() {
    std::array<FieldRow, 28> all{};
    for (size_t i = 0; i < all.size(); ++i) {
        // Filled in a constexpr loop so kCommFields can be a constant: indexes 0 to 11 copy
        // kMessageFields and 12 to 27 get kCrosshairScale. For example, i = 12 is not below the
        // size 12, so it takes the crosshair row.
        all[i] = i < kMessageFields.size() ? kMessageFields[i] : kCrosshairScale;
    }
    return all;
}

// Takes the upper bound first, in the order the mouse rows are written, and sets upperFirst and
// zeroRule on top of the bounds. MouseBounds(kNone) leaves both bounds empty but still sets both
// flags.
constexpr FieldRule MouseBounds(std::optional<double> upper, std::optional<double> lower = {}) {
    FieldRule rule = Bounds(lower, upper);
    rule.upperFirst = true;
    rule.zeroRule = true;
    return rule;
}

// A rule with no bounds that accepts any text; BoundRule leaves its kind untouched.
constexpr FieldRule FreeText() {
    FieldRule rule;
    rule.freeText = true;
    return rule;
}

}  // namespace

// Row order matches tbx_Mouse(0..13), since rows are read by position. No row gives a cap, so
// every plus button is unbounded. Accel Threshold and Objective Progress Pulse Time have no floor
// either.
const std::array<FieldRow, 14> kMouseFields = {{
    {"Radar Map Scale", MouseBounds(0.5, 0.1), Steps(0.1, kNone, 0.1)},
    {"Smoothing Strength", MouseBounds(1), Steps(0.1, kNone, 0)},
    {"Mouse Sensitivity", MouseBounds(25, 0.25), Steps(0.1, kNone, 0.25)},
    {"Sampling Time", MouseBounds(kNone), Steps(0.001, kNone, 0)},
    {"Accel Threshold", MouseBounds(100), Steps(1)},
    {"Doublbe Click Time", MouseBounds(1), Steps(0.1, kNone, 0)},
    {"Radar Pos X", MouseBounds(1, 0.2), Steps(0.1, kNone, 0)},
    {"Radar Pos Y", MouseBounds(0.73), Steps(0.1, kNone, 0)},
    {"Objective Progress Pulse Time", MouseBounds(kNone), Steps(1)},
    {"Radar Pos Y", MouseBounds(kNone), Steps(0.1, kNone, 0)},
    {"Radar Pos X", MouseBounds(1), Steps(0.1, kNone, 0)},
    {"Objective Scale", MouseBounds(4), Steps(0.1, kNone, 0)},
    {"Radar Icon Scale", MouseBounds(4), Steps(0.1, kNone, 0)},
    {"Radar Map Opacity", MouseBounds(255), Steps(5, kNone, 0)},
}};

// The two names take any text through FreeText. The two counts use a default FieldRule, so they
// have no bounds.
const std::array<FieldRow, 4> kChatFields = {{
    {"Nick Name", FreeText(), Steps(0)},
    {"Full Name", FreeText(), Steps(0)},
    {"Max Chat Scroll Back", FieldRule{}, Steps(0)},
    {"Input History Size", FieldRule{}, Steps(0)},
}};

// The plus button's cap reads the leading number; its texts are always plain numbers, so the
// shared cap test reads the same.
const FieldRow kColourChannel{"",
                              [] {
                                  // Built in an immediately invoked lambda because the row needs
                                  // upperFirst beyond what Bounds sets. Channels run from 0 to
                                  // 255, and the buttons move by 5 within that range.
                                  FieldRule rule = Bounds(0, 255);
                                  rule.upperFirst = true;
                                  return rule;
                              }(),
                              Steps(5, 255, 0)};

// Evaluated from the constexpr CommFields, so all 28 rows are fixed before any tab is built.
const std::array<FieldRow, 28> kCommFields = CommFields();

// No own cap or floor: the change rule stops the steppers.
const std::array<ViewFieldRow, 3> kViewFields = {{
    {"tbx_Bob", {"Player Bob", Bounds(0, 1), Steps(0.001)}},
    {"tbx_FOV", {"Desired FOV", Bounds(0, 180), Steps(5)}},
    {"tbx_FOV2", {"Default FOV", Bounds(0, 180), Steps(5)}},
}};

namespace {

// Gamma, brightness and contrast test their upper bound first; every other video field only
// puts back a text that is not a number. The minus buttons stop at 0 but for the mip biases
// and the minimum frame rate. The settings the game keeps whole step by whole numbers.
constexpr FieldRule UpperFirst(double lower, double upper) {
    // Bounds plus the upperFirst flag; only the Gamma, Brightness and Contrast rows use it.
    FieldRule rule = Bounds(lower, upper);
    rule.upperFirst = true;
    return rule;
}

// A step with no cap and a floor of 0. For example, Down0(5) lets Desired Refresh Rate rise by 5
// without limit and fall no lower than 0.
constexpr StepRule Down0(double step) {
    return Steps(step, kNone, 0);
}

}  // namespace

// Row i serves tbx_video(i) for i from 0 to 33, and row 34 serves tbx_MinRefRate. The rows built
// with plain Steps (the mip biases and Min Refresh Rate) have no floor, so their minus buttons can
// go below 0.
const std::array<FieldRow, 35> kVideoFields = {{
    {"Gamma", UpperFirst(0, 2.5), Down0(0.1)},
    {"Brightness", UpperFirst(0, 1), Down0(0.1)},
    {"Contrast", UpperFirst(0, 1), Down0(0.1)},
    {"Anim Mesh Dynamic LOD", FieldRule{}, Down0(0.1)},
    {"Texture Max LOD", FieldRule{}, Down0(1)},
    {"Texture Min LOD", FieldRule{}, Down0(1)},
    {"Draw Distance LOD", FieldRule{}, Down0(0.1)},
    {"Desired Refresh Rate", FieldRule{}, Down0(5)},
    {"Level Of Anisotropy", FieldRule{}, Down0(1)},
    {"Detail TexMipBias", FieldRule{}, Steps(0.1)},
    {"Default TexMipBias", FieldRule{}, Steps(0.1)},
    {"Tesselation Factor", FieldRule{}, Down0(0.1)},
    {"Terrain LOD", FieldRule{}, Down0(1)},
    {"Max Texture Units", FieldRule{}, Down0(1)},
    {"Level Of Anisotropy", FieldRule{}, Down0(0.1)},
    {"Detail TexMipBias", FieldRule{}, Steps(0.1)},
    {"VAR Size", FieldRule{}, Down0(1)},
    {"AppleVA", FieldRule{}, Down0(1)},
    {"Default TexMipBias", FieldRule{}, Steps(1)},
    {"Terrain LOD", FieldRule{}, Down0(1)},
    {"Filter Quality 3D", FieldRule{}, Down0(1)},
    {"Filter Quality Hud", FieldRule{}, Down0(1)},
    {"Max EAX Version", FieldRule{}, Down0(5)},
    {"Channels", FieldRule{}, Down0(1)},
    {"Music Volume", FieldRule{}, Down0(0.1)},
    {"Ambient Volume", FieldRule{}, Down0(0.1)},
    {"Sound Volume", FieldRule{}, Down0(0.1)},
    {"Voice Volume", FieldRule{}, Down0(0.1)},
    {"Volume Scale Rec", FieldRule{}, Down0(0.1)},
    {"Doppler Factor", FieldRule{}, Down0(0.1)},
    {"Rolloff", FieldRule{}, Down0(0.1)},
    {"Time Btwn HW Updates", FieldRule{}, Down0(5)},
    {"Spatialized Voice Radius", FieldRule{}, Down0(1000)},
    {"Local Offset", FieldRule{}, Down0(0.1)},
    {"Min Refresh Rate", FieldRule{}, Steps(5)},
}};

}  // namespace kestrane
