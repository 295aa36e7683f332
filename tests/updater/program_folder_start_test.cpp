// Patchwell started, as a process of its own, from a folder the host cannot name as text: it
// says which folder and why, and ends having written nothing anywhere.
#include <gtest/gtest.h>

#include "platform/base/ansi.h"
#include "platform/scripted_responder.h"
#include "tests/support/foreign_folder_start.h"
#include "updater/window/auto_patcher.h"

namespace patchwell {
namespace {

TEST(PatchwellProgramFolder, StartInTheStartedProcess) {
    // Only the child process that the second test starts from the foreign folder runs this body; a
    // normal test run skips it.
    if (!kestrane::test::InForeignStart()) GTEST_SKIP() << "run by the test below, from its folder";
    platform::ScriptedResponder responder;
    frmAutoPatcher window("http://127.0.0.1:9/update.txt");
    // Form_Load is expected to return false here, so the first reported line reads "ended".
    std::vector<std::string> lines{window.Form_Load() ? "started" : "ended"};
    // Each message the responder caught is appended in the order shown, converted from program
    // text, so the parent can compare them as plain lines.
    for (const auto& m : responder.Messages()) {
        lines.push_back(platform::FromProgramText(m.text).toStdString());
    }
    kestrane::test::FinishForeignStart(lines);
}

TEST(PatchwellProgramFolder, AFolderWhoseNameIsNotUtf8EndsTheStartWithItsReasonWritingNothing) {
    kestrane::test::ForeignFolder place("Mise \xe0 jour");
    // Snapshots of the folder tree and of the top-level names, taken before the run, let the last
    // two checks show that nothing was written anywhere.
    const auto rootBefore = kestrane::test::TreeState(place.Root());
    const auto topBefore = kestrane::test::Names("/");

    // The report joins the child's lines, each ending in a newline.
    const auto report = place.Run("PatchwellProgramFolder.StartInTheStartedProcess");
    ASSERT_TRUE(report.ran);
    // The bad byte is shown escaped as \xE0, both in the path and in the reason.
    EXPECT_EQ(report.lines, "ended\nPatchwell cannot run from the folder " + place.Root() +
                                "/Mise \\xE0 jour: its name is not UTF-8 text (\\xE0 there is a "
                                "byte that UTF-8 has no letter for), so no file in it can be "
                                "named. Nothing was written. Rename the folder, or move Patchwell "
                                "into one whose name is UTF-8 text, and start it again.\n");
    EXPECT_EQ(kestrane::test::TreeState(place.Root()), rootBefore);
    EXPECT_EQ(kestrane::test::Names("/"), topBefore);
}

}  // namespace
}  // namespace patchwell
