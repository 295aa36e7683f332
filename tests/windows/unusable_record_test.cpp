// A record of the programs' own that the start cannot use is named once, at the start, with what
// it is; the editor goes on, and what the record stands under is left as it is.
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/test_paths.h"
#include "tests/windows/editor_fixture.h"

namespace kestrane {
namespace {

using test::EditorTest;

TEST_F(EditorTest, ARecordTheStartCannotUseIsNamedOnceAndTheEditorGoesOn) {
    Install(test::kSmallUserIni, test::kSmallUt2004Ini, "Music=OFF\r\nProfileName=Me\r\n");
    const std::string mine = prefix->DriveC() + "/Mine.txt";
    test::WriteHostFile(mine, "the player's");
    ASSERT_EQ(
        ::link(mine.c_str(), (prefix->ProgramFolder() + "/Kestrane Temp Folders.txt").c_str()), 0);
    ASSERT_TRUE(Start());
    ASSERT_EQ(responder->Messages().size(), 1u);
    EXPECT_EQ(responder->Messages()[0].text,
              "C:\\Kestrane\\Kestrane Temp Folders.txt could not be used: it has a second name (a "
              "hard link), and the program reads its own files only as files of their own. It was "
              "left as it is; until it is deleted, no start removes what a killed run left.");
    // The start's saves went through, and so does the player's; the other name's file is as it
    // was.
    EXPECT_EQ(ProgramFile("Profiles/Me/User.ini"), SystemFile("User.ini"));
    Trigger("frmFileSave");
    EXPECT_EQ(responder->Messages().size(), 1u);
    EXPECT_EQ(test::ReadHostFile(mine), "the player's");
}

}  // namespace
}  // namespace kestrane
