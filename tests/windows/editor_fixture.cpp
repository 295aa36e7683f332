/*
 * Gives each test a fresh editor over a throw-away prefix. SetUp resets program state, makes the
 * prefix and a new scripted responder, and has launches recorded into the fixture's vector.
 * TearDown undoes these in reverse, running pending events while the responder and prefix still
 * exist, then resets state once more. Install writes the game files, Start runs the editor's Main,
 * and Restart runs it again on whatever the files now hold.
 */
#include "tests/windows/editor_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>

#include "editor/store/program_state.h"
#include "editor/windows/main/main_window.h"
#include "editor/windows/main/splash_window.h"
#include "editor/windows/main/startup.h"
#include "tests/support/test_paths.h"

namespace kestrane::test {

void EditorTest::SetUp() {
    ResetState();
    prefix = MakePrefix();
    responder = std::make_unique<platform::ScriptedResponder>();
    platform::RecordLaunchesForTest(&launches);
}

void EditorTest::TearDown() {
    CloseSplash();
    DestroyMainWindow();
    platform::RecordLaunchesForTest(nullptr);
    QCoreApplication::processEvents();
    responder.reset();
    prefix.reset();
    ResetState();
}

void EditorTest::Install(const std::string& user, const std::string& ut,
                         const std::string& kestrane) {
    WriteHostFile(prefix->SystemFolder() + "/User.ini", user);
    WriteHostFile(prefix->SystemFolder() + "/UT2004.ini", ut);
    // An empty string writes no Kestrane.ini, which leaves the test free to place its own file
    // there, such as a link or a FIFO.
    if (!kestrane.empty()) WriteHostFile(prefix->ProgramFolder() + "/Kestrane.ini", kestrane);
}

std::string EditorTest::SystemFile(const char* name) const {
    return ReadHostFile(prefix->SystemFolder() + "/" + name);
}

std::string EditorTest::ProgramFile(const std::string& rel) const {
    return ReadHostFile(prefix->ProgramFolder() + "/" + rel);
}

void EditorTest::Restart() {
    CloseSplash();
    DestroyMainWindow();
    QCoreApplication::processEvents();
    ResetState();
    responder.reset();
    // A new responder means messages and answers from the run before do not carry into the
    // restarted one.
    responder = std::make_unique<platform::ScriptedResponder>();
    ASSERT_TRUE(Start());
}

bool EditorTest::Start() {
    return Main();
}

void EditorTest::StartShown(const std::string& user, const std::string& ut) {
    Install(user, ut);
    ASSERT_TRUE(Start());
    INI& window = MainWindow();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

ControlRegistry& EditorTest::Controls() {
    return MainWindow().Controls();
}

void EditorTest::Trigger(const char* menuItem) {
    QAction* action = MainWindow().MenuItem(menuItem);
    ASSERT_NE(action, nullptr) << menuItem;
    action->trigger();
}

}  // namespace kestrane::test
