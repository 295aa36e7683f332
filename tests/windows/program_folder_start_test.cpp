// The editor started, as a process of its own, from a folder the host cannot name as text: it
// says which folder and why, and ends having written nothing anywhere.
#include <gtest/gtest.h>

#include <QDir>

#include "editor/windows/main/startup.h"
#include "platform/base/ansi.h"
#include "platform/scripted_responder.h"
#include "tests/support/foreign_folder_start.h"
#include "tests/support/temp_prefix.h"
#include "tests/support/test_paths.h"
#include "tests/windows/editor_fixture.h"

namespace kestrane {
namespace {

constexpr const char* kStartedProcess = "EditorProgramFolder.StartInTheStartedProcess";

TEST(EditorProgramFolder, StartInTheStartedProcess) {
    if (!test::InForeignStart()) GTEST_SKIP() << "run by the test below, from its folder";
    platform::ScriptedResponder responder;
    std::vector<std::string> lines{Main() ? "started" : "ended"};
    for (const auto& m : responder.Messages()) {
        lines.push_back(platform::FromProgramText(m.text).toStdString());
    }
    test::FinishForeignStart(lines);
}

TEST(EditorProgramFolder, AFolderTheHostCannotNameEndsTheStartWithItsReasonWritingNothing) {
    // A game the editor would find, and write into, if it went on.
    test::TempPrefix game;
    game.Write("UT2004/System/User.ini", test::kSmallUserIni);
    game.Write("UT2004/System/UT2004.ini", test::kSmallUt2004Ini);
    struct Case {
        const char* what;
        std::string name;  // host bytes
        bool removed;
        std::string says;   // after the folder's path
        std::string decoy;  // below the root: a folder a wrong reading of the name would reach
    };
    const Case cases[] = {
        {"a Latin-1 name", "caf\xe9", false,
         "caf\\xE9: its name is not UTF-8 text (\\xE9 there is a byte that UTF-8 has no letter "
         "for), so no file in it can be named. Nothing was written. Rename the folder, or move "
         "Kestrane INI into one whose name is UTF-8 text, and start it again.",
         ""},
        {"a folder deleted under the running program", "Kestrane", true,
         "Kestrane: the folder no longer exists. Nothing was written.", ""},
        {"a name holding a backslash", "Jeux\\Kestrane", false,
         "Jeux\\Kestrane: its name holds \"\\\", which separates folders in a Windows path, so "
         "no file in it can be named. Nothing was written. Rename the folder, or move Kestrane "
         "INI into one whose name holds no \"\\\", and start it again.",
         "Jeux/Kestrane"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ForeignFolder place(c.name);
        if (!c.decoy.empty()) {
            ASSERT_TRUE(QDir().mkpath(QString::fromStdString(place.Root() + "/" + c.decoy)));
        }
        const auto rootBefore = test::TreeState(place.Root());
        const auto gameBefore = test::TreeState(game.Root());
        const auto topBefore = test::Names("/");

        const test::ForeignStartReport report = place.Run(kStartedProcess, c.removed);
        ASSERT_TRUE(report.ran);
        EXPECT_EQ(report.lines, "ended\nKestrane INI cannot run from the folder " + place.Root() +
                                    "/" + c.says + "\n");
        auto rootAfter = test::TreeState(place.Root());
        if (c.removed) {
            // Only the folder the test removed is gone (the root's time says so); nothing made
            // it again.
            auto kept = rootBefore;
            std::erase_if(kept, [&](const std::string& line) {
                return line.starts_with(place.ProgramFolder() + " ") ||
                       line.starts_with(place.ProgramFolder() + "/") ||
                       line.starts_with(place.Root() + " ");
            });
            std::erase_if(rootAfter, [&](const std::string& line) {
                return line.starts_with(place.Root() + " ");
            });
            EXPECT_EQ(rootAfter, kept);
        } else {
            EXPECT_EQ(rootAfter, rootBefore);
        }
        EXPECT_EQ(test::TreeState(game.Root()), gameBefore);
        EXPECT_EQ(test::Names("/"), topBefore);
    }
}

}  // namespace
}  // namespace kestrane
