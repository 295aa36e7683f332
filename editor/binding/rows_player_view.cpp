/*
 * Binds the player page as row steps, so the rows with their own handling keep their place among
 * the plain rows. AreaOfSteps leaves the area's rows empty and runs the whole walk as its
 * before-load and before-save steps, listing the rows as walked rows. Character and team load
 * through their own functions, and team also saves through one. The unlocked-characters count is
 * load only.
 */
#include <array>
#include <string>

#include "editor/binding/areas.h"
#include "editor/binding/key_searches.h"
#include "editor/binding/row_steps.h"
#include "editor/binding/untouched.h"
#include "editor/store/character_names.h"
#include "editor/store/text_compare.h"

namespace kestrane {
namespace {

// The index is -1: a single control, not an array element.
constexpr ControlRef kCharacter{"cb_Character"};

// No number kind, so the text is saved as typed.
constexpr BindingRow User(std::string_view key, std::string_view control, Form form, int n = 0) {
    return BindingRow{IniFile::User, key, {}, ControlRef{control}, form, n};
}

constexpr BindingRow Decimal(std::string_view key, std::string_view control, int n) {
    return BindingRow{IniFile::User,       key, {}, ControlRef{control}, Form::TextLeft, n,
                      NumberKind::Fraction};
}

// The entry one past the list's end reads as the empty text, so a missing key shows "None".
// A character the list lacks (a custom model) is shown as the file names it, so a save keeps it.
void LoadCharacter(BindingContext& ctx) {
    const std::string value = GetVal(ctx.state.user, "Character");
    const int count = ctx.controls.ListCount(kCharacter);
    bool matched = false;
    // Example: with the key missing, the value is "" and matches the extra empty entry; the box is
    // set to "", shows nothing, and becomes "None" with no picture set. A listed value takes its
    // picture from the text the box shows after it is set.
    for (int i = 0; i <= count; ++i) {
        const std::string entry = i < count ? ctx.controls.ListItem(kCharacter, i) : std::string();
        if (!EqualsNoCase(entry, value)) continue;
        matched = true;
        ctx.controls.SetText(kCharacter, value);
        const std::string shown = ctx.controls.Text(kCharacter);
        if (!shown.empty()) {
            ctx.controls.SetPicture({"pb_Player"}, CharacterPicturePath(shown));
        } else {
            ctx.controls.SetText(kCharacter, "None");
        }
    }
    if (!matched) {
        ctx.controls.SetText(kCharacter, value);
        ctx.controls.SetPicture({"pb_Player"}, CharacterPicturePath(value));
    }
}

void LoadTeam(BindingContext& ctx) {
    // Only a value equal to "0", compared without case, shows red; "1", 255, other text or a
    // missing key all show blue.
    const bool red = EqualsNoCase(GetVal(ctx.state.user, "team"), "0");
    ctx.controls.SetValue({"rb_Red"}, red ? 1 : 0);
    ctx.controls.SetValue({"rb_Blue"}, red ? 0 : 1);
    // Both buttons are noted, so the save can tell whether either was changed.
    NoteLoaded(ctx, {"rb_Red"});
    NoteLoaded(ctx, {"rb_Blue"});
}

// The game's "no team" (255) shows as blue and stays 255 until the player picks a team.
void SaveTeam(BindingContext& ctx) {
    IniStore& user = ctx.state.user;
    const auto line = FindKey(user, "team");
    // With no team key in the file, nothing is written.
    if (!line) return;
    StoreUnlessUntouched(ctx, user, *line, {{"rb_Red"}, {"rb_Blue"}},
                         ctx.controls.Value({"rb_Red"}) == 1 ? "0" : "1");
}

void LoadUnlockedCharacters(BindingContext& ctx) {
    const std::string value = GetVal(ctx.state.user, "TotalUnlockedCharacters");
    int count = 0;
    // Counts each of the three names the text contains (InStrText nonzero). For example, a value
    // naming Malcolm and Xan shows "2 of 3"; an empty value shows "0 of 3".
    if (!value.empty()) {
        for (std::string_view name : {"Malcolm", "ClanLord", "Xan"}) {
            if (InStrText(value, name) != 0) ++count;
        }
    }
    ctx.controls.SetText({"tbx_Total_Unockedl_Char"}, std::to_string(count) + " of 3");
}

// The walk order: steps with no load or save function go through their row's form.
const std::array<RowStep, 11> kSteps = {{
    {User("Name", "tbx_Name", Form::Text)},
    {User("Character", "cb_Character", Form::Text), Walks::Both, LoadCharacter},
    {User("StatsUsername", "tbx_Stat_Name", Form::Text)},
    {User("StatsPassword", "tbx_Stat_Pass", Form::Text)},
    {User("team", "rb_Red", Form::Text), Walks::Both, LoadTeam, SaveTeam},
    {Decimal("Bob", "tbx_Bob", 5)},
    {Decimal("DesiredFOV", "tbx_FOV", 4)},
    {Decimal("DefaultFOV", "tbx_FOV2", 4)},
    {User("TotalUnlockedCharacters", "tbx_Total_Unockedl_Char", Form::Text), Walks::LoadOnly,
     LoadUnlockedCharacters},
    {User("bPlayerShadows", "c_Player_Shadow", Form::Flag)},
    {User("bPlayOwnFootsteps", "c_Footsteps", Form::Flag)},
}};

}  // namespace

// Each call returns the same area, built once by the template.
const AreaBinding& PlayerViewArea() {
    return AreaOfSteps<kSteps>();
}

}  // namespace kestrane
