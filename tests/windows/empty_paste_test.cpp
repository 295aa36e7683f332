// A paste or a drop that brings nothing: the clipboard as it is before anything was copied, or
// after the program that copied closed, offers no format at all. Every box takes nothing from
// it, and the editor goes on with its edits.
#include "tests/support/empty_paste.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <functional>

#include "editor/widgets/rich_text_box.h"
#include "editor/windows/main/control_registry.h"
#include "editor/windows/main/main_window.h"
#include "editor/windows/tools/color_name_window.h"
#include "editor/windows/tools/instant_action_window.h"
#include "tests/windows/editor_fixture.h"

namespace kestrane {
namespace {

using test::EditorTest;
using test::PasteAndDropNothing;

// Reads the text of a plain, rich or one-line box. Any other widget gives an empty string, so for
// it the before and after texts always match.
QString TextOf(QWidget* box) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) return plain->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(box)) return rich->toPlainText();
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    return {};
}

// Both tool windows are opened before the rows are read, so every row's lookup finds a window that
// already exists.
TEST_F(EditorTest, APasteOrADropOfNothingLeavesEveryBoxAsItWas) {
    StartShown();
    Trigger("mnuInstantActionSettings");
    auto* action = MainWindow().findChild<frmInstantAction*>();
    ASSERT_NE(action, nullptr);
    MainWindow().findChild<QAbstractButton*>("btnColorName")->click();
    auto* colours = MainWindow().findChild<frmColorName*>("frmColorName");
    ASSERT_NE(colours, nullptr);

    struct Row {
        const char* what;
        std::function<QWidget*()> box;
    };
    // Each lookup shows its tab and runs events before Find, so the control is searched for with
    // its tab showing. An editable combo box yields its line edit, the part that takes a paste.
    auto control = [this](const char* tab, ControlRef ref) {
        return [this, tab, ref]() -> QWidget* {
            MainWindow().ShowTab(tab);
            QApplication::processEvents();
            QWidget* w = Controls().Find(ref);
            if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->lineEdit();
            return w;
        };
    };
    // Both raw ini rows look up RTB_User; the second value, 0 or 1, tells them apart.
    const Row rows[] = {
        {"Aliases", control("comm", {"RTB_Aliases"})},
        {"Text To Speech Aliases", control("comm", {"RTB_TextToSpeechAlias"})},
        {"raw User.ini", control("user_ini", {"RTB_User", 0})},
        {"raw UT2004.ini", control("ut2004_ini", {"RTB_User", 1})},
        {"Instant Action's arguments", [&] { return action->rtb_CmdArgs(); }},
        {"Name Colorizer's typed name", [&] { return colours->Keyboard_Text(); }},
        {"Name Colorizer's coloured name", [&] { return colours->findChild<QTextEdit*>("rtb"); }},
        {"Player Name (one line)", control("player", {"tbx_Name"})},
        {"Instant Action's bots (one line)",
         [&] { return action->findChild<QLineEdit*>("tbx_Ass_57"); }},
    };
    // A row's box is found only when the loop reaches it, after the row before may have switched
    // to another tab.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QWidget* box = row.box();
        ASSERT_NE(box, nullptr);
        // The box's own window is made active, because the Name Colorizer and Instant Action boxes
        // are in windows of their own.
        box->window()->activateWindow();
        const QString before = TextOf(box);
        // Both a paste and a drop are tried on the same box; its text must match what it held
        // before either.
        PasteAndDropNothing(box);
        EXPECT_EQ(TextOf(box), before);
    }
    EXPECT_TRUE(MainWindow().isVisible());
}

}  // namespace
}  // namespace kestrane
