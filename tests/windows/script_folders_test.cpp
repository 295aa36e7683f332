// The editor in a program folder and on a game folder named in Cyrillic: it starts, saves,
// keeps profiles, cleans up and hands over to Patchwell, and its messages name the folders with
// their letters. Nothing anywhere is named or written with a "?" for a letter.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTest>

#include "editor/store/program_state.h"
#include "editor/widgets/elided_label.h"
#include "editor/windows/main/main_window.h"
#include "editor/windows/main/splash_window.h"
#include "editor/windows/tools/instant_action_window.h"
#include "platform/base/ansi.h"
#include "platform/base/paths.h"
#include "tests/support/test_paths.h"
#include "tests/windows/editor_fixture.h"

namespace kestrane {
namespace {

using test::EditorTest;
using test::WriteHostFile;

constexpr const char* kGame = "Игры/UT2004";
constexpr const char* kProgram = "Загрузки/Kestrane";

class CyrillicFoldersTest : public EditorTest {
  protected:
    std::unique_ptr<test::TempPrefix> MakePrefix() override {
        return std::make_unique<test::TempPrefix>(
            platform::ToProgramText(QString::fromUtf8("C:\\Игры\\UT2004")), kProgram);
    }

    // Every name below drive_c, for "?" that would stand for a letter.
    std::vector<QString> NamesWithQuestionMarks() const {
        std::vector<QString> found;
        QDirIterator it(QString::fromStdString(prefix->DriveC()),
                        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains('?')) found.push_back(path);
        }
        return found;
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : responder->Messages()) texts.push_back(m.text);
        return texts;
    }
};

TEST_F(CyrillicFoldersTest, StartSaveProfileAndCleanUpKeepTheLetters) {
    Install(test::kSmallUserIni, test::kSmallUt2004Ini, "Music=OFF\r\nProfileName=Me\r\n");
    ASSERT_TRUE(Start()) << testing::PrintToString(Messages());
    EXPECT_TRUE(responder->Messages().empty()) << testing::PrintToString(Messages());
    EXPECT_EQ(platform::FromProgramText(State().gameFolder),
              QString::fromUtf8("C:\\Игры\\UT2004\\"));
    EXPECT_EQ(platform::FromProgramText(State().iniFolder),
              QString::fromUtf8("C:\\Загрузки\\Kestrane\\Profiles\\Me\\"));
    EXPECT_EQ(ProgramFile("Profiles/Me/User.ini"), SystemFile("User.ini"));
    EXPECT_EQ(ProgramFile("Profiles/Me/UT2004.ini"), SystemFile("UT2004.ini"));

    WriteHostFile(prefix->SystemFolder() + "/User.ini", "stale");
    Trigger("frmFileSave");
    EXPECT_TRUE(responder->Messages().empty()) << testing::PrintToString(Messages());
    EXPECT_EQ(SystemFile("User.ini"), ProgramFile("Profiles/Me/User.ini"));

    // The record of folders written into names the host folders with their letters, and the
    // next start but one removes a copy a killed save left there.
    const std::string record = ProgramFile("Kestrane Temp Folders.txt");
    EXPECT_NE(record.find(prefix->DriveC() + "/" + kProgram), std::string::npos) << record;
    const std::string copy = prefix->SystemFolder() + "/User.ini.kestrane-tmp-Ab12Cd";
    const std::string ownCopy = prefix->ProgramFolder() + "/Kestrane.ini.kestrane-tmp-Mn78Bv";
    WriteHostFile(copy, "a full copy");
    WriteHostFile(ownCopy, "a full copy");
    Restart();
    Restart();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(copy)));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(ownCopy)));
    EXPECT_TRUE(responder->Messages().empty()) << testing::PrintToString(Messages());
    EXPECT_EQ(NamesWithQuestionMarks(), std::vector<QString>{});
}

// A profile folder made by hand with a Cyrillic name cannot be stored in Kestrane.ini: Load
// Profile says which character and why, and writes nothing.
TEST_F(CyrillicFoldersTest, AProfileFolderNamedInCyrillicIsRefusedWithItsReason) {
    Install(test::kSmallUserIni, test::kSmallUt2004Ini, "Music=OFF\r\nProfileName=Me\r\n");
    ASSERT_TRUE(Start());
    const std::string hand = prefix->ProgramFolder() + "/Profiles/Иван";
    QDir().mkpath(QString::fromStdString(hand));
    WriteHostFile(hand + "/User.ini", "[DefaultPlayer]\r\nName=Ivan\r\n");
    WriteHostFile(hand + "/UT2004.ini", test::kSmallUt2004Ini);
    const std::string kestrane = ProgramFile("Kestrane.ini");
    responder->AnswerFolderDialog(platform::ToWindowsPath(hand));
    Trigger("mnuLoadProfile");
    ASSERT_EQ(responder->Messages().size(), 1u);
    EXPECT_EQ(
        platform::FromProgramText(responder->Messages()[0].text),
        QString::fromUtf8("The name \"Иван\" cannot be a profile name: it holds the character "
                          "U+0418, and Kestrane.ini keeps the profile name as Windows-1252 "
                          "text, which has no such character."));
    EXPECT_EQ(ProgramFile("Kestrane.ini"), kestrane);
    EXPECT_EQ(platform::FromProgramText(State().iniFolder),
              QString::fromUtf8("C:\\Загрузки\\Kestrane\\Profiles\\Me\\"));
    EXPECT_EQ(MainWindow().windowTitle(), "Kestrane INI - Profile Loaded: Me");
    EXPECT_EQ(NamesWithQuestionMarks(), std::vector<QString>{});
}

// The hand-over starts Patchwell beside the editor, a native program in the Cyrillic folder;
// where it is missing, the message names the host file with its letters.
TEST_F(CyrillicFoldersTest, TheHandOverStartsPatchwellFromTheFolderAndNamesItWhenMissing) {
    Install();
    ASSERT_TRUE(Start());
    responder->AnswerMessage(platform::MsgAnswer::No);
    Trigger("mnuPatchwell_Kestrane");
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(platform::FromProgramText(launches[0].program),
              QString::fromUtf8("C:\\Загрузки\\Kestrane\\Patchwell.exe"));

    // The real start: a stand-in Patchwell that leaves a mark where it runs.
    platform::RecordLaunchesForTest(nullptr);
    const QString patchwell = QString::fromStdString(prefix->ProgramFolder() + "/Patchwell");
    WriteHostFile(patchwell.toStdString(), "#!/bin/sh\npwd > started.txt\n");
    QFile::setPermissions(patchwell, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Restart();
    responder->AnswerMessage(platform::MsgAnswer::No);
    Trigger("mnuPatchwell_Kestrane");
    const QString mark = QString::fromStdString(prefix->ProgramFolder() + "/started.txt");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(mark).size() > 0; }, 10000));
    EXPECT_EQ(test::ReadHostFile(mark.toStdString()), prefix->ProgramFolder() + "\n");

    QFile::remove(patchwell);
    Restart();
    responder->AnswerMessage(platform::MsgAnswer::No);
    Trigger("mnuPatchwell_Kestrane");
    ASSERT_EQ(responder->Messages().size(), 2u);
    EXPECT_EQ(
        platform::FromProgramText(responder->Messages()[1].text),
        QString::fromUtf8("Could not start C:\\Загрузки\\Kestrane\\Patchwell.exe:\r\nthe file ") +
            QString::fromStdString(prefix->ProgramFolder()) + "/Patchwell.exe does not exist");
    platform::RecordLaunchesForTest(&launches);
}

// A message that names the game's folder shows its letters, also where it stands in for a list
// read from a game file.
TEST_F(CyrillicFoldersTest, InstantActionNamesTheUnreadMutatorRecordsWithTheFoldersLetters) {
    Install();
    ASSERT_TRUE(Start());
    Trigger("mnuInstantActionSettings");
    const frmInstantAction* w = MainWindow().findChild<frmInstantAction*>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ListBox_Mutators()->count(), 0);
    const QString note = w->lbl_MutDesc()->text();
    EXPECT_TRUE(note.startsWith(QString::fromUtf8(
        "No mutators listed: C:\\Игры\\UT2004\\System\\CacheRecords.ucl could not be read (")))
        << note.toStdString();
}

}  // namespace
}  // namespace kestrane
