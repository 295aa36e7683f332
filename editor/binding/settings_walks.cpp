/*
 * Moves every setting between the two INI stores and the window's controls. A load reads both
 * texts into the stores, empties and refills the text boxes, then runs each area of kLoadOrder. A
 * save runs each area of kSaveOrder and composes both files' texts from the stores.
 */
#include "editor/binding/settings_walks.h"

#include "editor/binding/areas.h"
#include "editor/binding/rows_resolution.h"
#include "editor/binding/untouched.h"
#include "editor/store/bind_boxes.h"

namespace kestrane {
namespace {

// Fixed order: the before hook, each row, then the after hook. A missing hook is skipped.
void RunLoad(BindingContext& ctx, const AreaBinding& area) {
    if (area.beforeLoad) area.beforeLoad(ctx);
    for (const BindingRow& row : area.rows) LoadRow(ctx, row);
    if (area.afterLoad) area.afterLoad(ctx);
}

void RunSave(BindingContext& ctx, const AreaBinding& area) {
    if (area.beforeSave) area.beforeSave(ctx);
    for (const BindingRow& row : area.rows) SaveRow(ctx, row);
    if (area.afterSave) area.afterSave(ctx);
}

}  // namespace

std::optional<FileError> Load_INI_Form(BindingContext& ctx) {
    FileError error;
    // If User.ini cannot be read, UT2004.ini is not read and nothing is changed.
    auto userText = ReadTextFile(ctx.state.iniFolder + "User.ini", &error);
    if (!userText) return error;
    auto utText = ReadTextFile(ctx.state.iniFolder + "UT2004.ini", &error);
    if (!utText) return error;
    LoadINIFormFromTexts(ctx, *userText, *utText);
    return std::nullopt;
}

void LoadINIFormFromTexts(BindingContext& ctx, const std::string& userText,
                          const std::string& utText) {
    // The record of what was shown is dropped before the stores reload, and rebuilt by RecordShown
    // at the end.
    ForgetShown(ctx);
    ctx.state.user.Load(userText);
    ctx.state.ut2004.Load(utText);

    {
        // The FillingTabs object lives until the block ends, so it spans every fill and area load
        // but not DelKey or RecordShown.
        FillingTabs filling(ctx.state);
        FormControls& c = ctx.controls;
        // These boxes are emptied first, so no area load sees text left over from the previous
        // files.
        for (ControlRef box : {ControlRef{"RTB_User", 0}, ControlRef{"RTB_User", 1},
                               ControlRef{"RTB_TextToSpeechAlias"}, ControlRef{"RTB_Aliases"}}) {
            c.SetText(box, {});
        }
        c.SetText({"RTB_User", 0}, userText);
        // This box shows the UT2004 store's own text, not utText as passed in.
        c.SetText({"RTB_User", 1}, ctx.state.ut2004.Text());
        for (AreaGetter area : kLoadOrder) RunLoad(ctx, area());
    }
    // Runs only when the context has bind boxes.
    if (ctx.binds) DelKey(*ctx.binds);
    RecordShown(ctx);
}

void SaveSettings(BindingContext& ctx) {
    for (AreaGetter area : kSaveOrder) RunSave(ctx, area());
}

std::vector<std::string> UnstorableEdits(const BindingContext& ctx) {
    return UnstorableResolutions(ctx);
}

IniTexts ComposeSave(BindingContext& ctx) {
    // The stores must hold the controls' values before the texts are composed from them.
    SaveSettings(ctx);
    return ComposeINIFiles(ctx.state.user, ctx.state.ut2004, UserIniExtrasOf(ctx));
}

void RecordSaved(BindingContext& ctx, const IniTexts& written) {
    // The stores are reloaded from the texts as written, so the next save compares against the
    // files as they now stand.
    ctx.state.user.Load(written.user);
    ctx.state.ut2004.Load(written.ut2004);
    // The lines the writer added under the GUI controller are the file's own from now on.
    ctx.state.quietMenuMissing = GetVal(ctx.state.user, "bQuietMenu").empty();
    RecordShown(ctx);
}

UserIniExtras UserIniExtrasOf(BindingContext& ctx) {
    UserIniExtras extras;
    extras.quietMenuMissing = ctx.state.quietMenuMissing;
    // These extras are checked only when the control's value is exactly 1.
    extras.quietMenu = ctx.controls.Value({"c_Hud", 8}) == 1;
    extras.noToolTips = ctx.controls.Value({"c_Hud", 9}) == 1;
    extras.ttsAliasText = ctx.controls.Text({"RTB_TextToSpeechAlias"});
    extras.aliasText = ctx.controls.Text({"RTB_Aliases"});
    extras.ttsAliasUntouched = Untouched(ctx, {"RTB_TextToSpeechAlias"});
    extras.aliasUntouched = Untouched(ctx, {"RTB_Aliases"});
    return extras;
}

}  // namespace kestrane
