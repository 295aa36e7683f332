/*
 * Tests the editor's profile handling: making a profile from the template or from the current
 * settings, loading one, saving into one and deleting one, all under C:\Kestrane\Profiles. Each
 * test installs a temporary prefix through the EditorTest fixture and starts the editor. It then
 * drives menu triggers, the new-profile dialog and the splash timer, while a scripted responder
 * answers message boxes and folder dialogs and records what they showed. Results are read back
 * from the program and game files, Kestrane.ini keys, window captions and State(). A refused step
 * is checked by comparing whole-drive snapshots, so any stray write shows. Answers must be queued
 * on the responder before the trigger that asks for them.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>

#include "editor/store/ini_store.h"
#include "editor/store/program_state.h"
#include "editor/store/stray_copies.h"
#include "editor/widgets/rich_text_box.h"
#include "editor/windows/main/main_window.h"
#include "editor/windows/main/splash_window.h"
#include "editor/windows/tools/new_profile_dialog.h"
#include "platform/base/ansi.h"
#include "tests/support/failing_writes.h"
#include "tests/support/test_paths.h"
#include "tests/windows/editor_fixture.h"

namespace kestrane {
namespace {

using platform::MsgAnswer;
using test::EditorTest;

// Has no line end at its end, yet the tests expect its copy to be it plus one "\r\n". Its
// Name=Templar is what tbx_Name shows once a template profile is loaded.
constexpr const char* kTemplateUser = "[DefaultPlayer]\r\nName=Templar\r\n[Engine.Input]\r\nF=Fire";
// Already ends in "\r\n", and its copy is still expected to gain one more "\r\n", so a copy
// appends one line end whatever the source ends with.
constexpr const char* kTemplateUt = "[Engine.Engine]\r\nRenderDevice=D3DDrv.D3DRenderDevice\r\n";

class ProfilesTest : public EditorTest {
  protected:
    // Every file and folder under drive_c with its bytes: what a refused step must leave alone.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> tree;
        // Keys are paths relative to drive_c and start with "/", for example
        // "/Kestrane/Profiles/Old", so two snapshots compare path by path.
        const QString root = QString::fromStdString(prefix->DriveC());
        QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            const std::string rel = info.filePath().mid(root.size()).toStdString();
            // The record of folders written into gains each folder a failed write was tried in.
            if (info.fileName() == kTempFolderRecord) continue;
            // Folders map to a marker rather than being skipped, so an empty folder that a refused
            // step made still shows as a difference.
            tree[rel] =
                info.isDir() ? "<folder>" : test::ReadHostFile(info.filePath().toStdString());
        }
        return tree;
    }

    // A fresh prefix, installed and started.
    void Fresh(const std::string& kestrane) {
        // Windows go first and pending events run before the state is reset. The old responder and
        // prefix are dropped before new ones are made, so each loop pass starts on a prefix with
        // nothing left from the one before.
        CloseSplash();
        DestroyMainWindow();
        QCoreApplication::processEvents();
        ResetState();
        responder.reset();
        prefix.reset();
        prefix = std::make_unique<test::TempPrefix>();
        responder = std::make_unique<platform::ScriptedResponder>();
        Install(test::kSmallUserIni, test::kSmallUt2004Ini, kestrane);
        // ASSERT inside a helper returns only from Fresh, not from the test, so a loop that calls
        // it goes on to the next case.
        ASSERT_TRUE(Start());
    }

    frmNewProfile& Dialog() {
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions returning void.
        frmNewProfile* dialog = NewProfileDialog();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }

    void EnterName(const QString& name) {
        QLineEdit* box = Dialog().tbxNewProfile();
        // setText replaces whatever the box held, unlike QTest::keyClicks, which appends. Return
        // then submits through the default OK button.
        box->setText(name);
        QTest::keyClick(box, Qt::Key_Return);
    }

    std::string Kestrane(const char* key) const {
        // Loads Kestrane.ini from disk on each call, so the value is what was written, not what
        // the editor holds in memory.
        IniStore store;
        store.Load(ProgramFile("Kestrane.ini"));
        return GetVal(store, key);
    }

    std::string LastMessage() const {
        // Gives "" when no message was shown, so comparing against an expected text fails rather
        // than reading past an empty list.
        return responder->Messages().empty() ? "" : responder->Messages().back().text;
    }
};

TEST_F(ProfilesTest, FirstStartEndsInAProfileThatTheNextStartOpens) {
    // This Kestrane.ini has no ProfileName line at all, which is the first-start case.
    Install(test::kSmallUserIni, test::kSmallUt2004Ini, "Music=OFF\r\nCacheDelete=True\r\n");
    ASSERT_TRUE(Start());
    // Calling the timer slot directly shows what the splash would show when it fires, without
    // waiting for the timer.
    Splash().tmrShow_Timer();
    ASSERT_EQ(responder->Messages().size(), 1u);
    EXPECT_EQ(LastMessage(), "You Must Associate a New Profile Name for the Current User");

    frmNewProfile& dialog = Dialog();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(dialog.parentWidget(), &MainWindow());
    EXPECT_EQ(dialog.windowTitle(), "Kestrane INI - New Profile");
    EXPECT_TRUE(dialog.OKButton()->isDefault());
    // In first-start mode the profile is made from the game's current files, not from the
    // template.
    QTest::keyClicks(dialog.tbxNewProfile(), "Work");
    QTest::keyClick(dialog.tbxNewProfile(), Qt::Key_Return);

    EXPECT_EQ(NewProfileDialog(), nullptr);
    EXPECT_EQ(responder->Messages().size(), 1u);
    // Both copies equal the game's files byte for byte, and the game's User.ini keeps its own
    // Name=Player, so nothing was taken from the template.
    EXPECT_EQ(ProgramFile("Profiles/Work/User.ini"), SystemFile("User.ini"));
    EXPECT_EQ(ProgramFile("Profiles/Work/UT2004.ini"), SystemFile("UT2004.ini"));
    EXPECT_NE(SystemFile("User.ini").find("Name=Player\r\n"), std::string::npos);
    EXPECT_EQ(MainWindow().windowTitle(), "Kestrane INI - Profile Loaded: Work");
    EXPECT_EQ(State().iniFolder, "C:\\Kestrane\\Profiles\\Work\\");
    EXPECT_TRUE(State().profileActive);
    EXPECT_FALSE(State().newProfileFromCurrent);
    // The missing line was added; the other keys kept their values.
    EXPECT_EQ(Kestrane("ProfileName"), "Work");
    EXPECT_EQ(Kestrane("Music"), "OFF");
    EXPECT_EQ(Kestrane("CacheDelete"), "True");

    // With ProfileName stored, the next start opens the profile without asking and without a
    // dialog.
    Restart();
    Splash().tmrShow_Timer();
    EXPECT_TRUE(responder->Messages().empty());
    EXPECT_EQ(NewProfileDialog(), nullptr);
    EXPECT_EQ(MainWindow().windowTitle(), "Kestrane INI - Profile Loaded: Work");
    EXPECT_EQ(State().iniFolder, "C:\\Kestrane\\Profiles\\Work\\");
}

// A clan tag is part of a value, not a section header: the player's name and the profile's
// name load, take an edit, save, and come back at the next start.
TEST_F(ProfilesTest, ClanTagsInNamesLoadEditSaveAndComeBack) {
    // "Ace[KX]" sits inside a value, and ProfileName is present but empty, so this start is still
    // a first start.
    Install("[DefaultPlayer]\r\nName=Ace[KX]\r\nTeam=1\r\n", test::kSmallUt2004Ini,
            "Music=OFF\r\nProfileName=\r\nCacheDelete=False\r\n");
    ASSERT_TRUE(Start());
    auto* name = MainWindow().Controls().Get<QLineEdit>({"tbx_Name"});
    EXPECT_EQ(name->text(), "Ace[KX]");
    EXPECT_TRUE(name->isEnabled());
    Splash().tmrShow_Timer();
    EnterName("Clan [TAM]");
    EXPECT_EQ(NewProfileDialog(), nullptr);
    EXPECT_EQ(Kestrane("ProfileName"), "Clan [TAM]");

    // The edit is made on the tab, and the save writes it to the game's User.ini and to the loaded
    // profile's copy alike.
    name->setText("Bo[KX]");
    Trigger("frmFileSave");
    const std::string saved = "[DefaultPlayer]\r\nName=Bo[KX]\r\nTeam=1\r\n";
    EXPECT_EQ(SystemFile("User.ini"), saved);
    EXPECT_EQ(ProgramFile("Profiles/Clan [TAM]/User.ini"), saved);

    Restart();
    Splash().tmrShow_Timer();
    EXPECT_TRUE(responder->Messages().empty());  // no "You Must Associate..." again
    EXPECT_EQ(MainWindow().windowTitle(), "Kestrane INI - Profile Loaded: Clan [TAM]");
    EXPECT_EQ(MainWindow().Controls().Text({"tbx_Name"}), "Bo[KX]");
    // Only ProfileName's value changed; the other keys keep their order and their values.
    EXPECT_EQ(ProgramFile("Kestrane.ini"),
              "Music=OFF\r\nProfileName=Clan [TAM]\r\nCacheDelete=False\r\n");
}

TEST_F(ProfilesTest, CancelAndAnEmptyNameLeaveNoProfileAndTheMessageReturns) {
    // Defaults install a Kestrane.ini without a stored profile, as the returning message at the
    // end shows.
    Install();
    ASSERT_TRUE(Start());
    Splash().tmrShow_Timer();
    // Taken with the dialog already open, so it covers only what Escape and the empty name might
    // write.
    const auto before = Snapshot();
    QTest::keyClick(Dialog().tbxNewProfile(), Qt::Key_Escape);
    EXPECT_EQ(NewProfileDialog(), nullptr);

    Trigger("mnuNewProfile");  // still in the mode that saves the current settings
    // The box opens empty, so Return submits an empty name; this closes the dialog and writes
    // nothing, like Escape.
    QTest::keyClick(Dialog().tbxNewProfile(), Qt::Key_Return);
    EXPECT_EQ(NewProfileDialog(), nullptr);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(State().newProfileFromCurrent);

    // No name was stored, so the next start asks again.
    Restart();
    Splash().tmrShow_Timer();
    EXPECT_EQ(LastMessage(), "You Must Associate a New Profile Name for the Current User");
}

TEST_F(ProfilesTest, NewProfileCopiesTheTemplateWithOneLineEnd) {
    Install(test::kSmallUserIni, test::kSmallUt2004Ini, "Music=OFF\r\nProfileName=Me\r\n");
    // Only the template's User.ini exists at first, so the first attempt must fail on the missing
    // UT2004.ini.
    prefix->Write("Kestrane/Profiles/Default/User.ini", kTemplateUser);
    ASSERT_TRUE(Start());
    const std::string systemUser = SystemFile("User.ini");
    const std::string systemUt = SystemFile("UT2004.ini");

    // Without its UT2004.ini the template makes nothing, and says which file is missing.
    auto before = Snapshot();
    Trigger("mnuNewProfile");
    EnterName("Work");
    EXPECT_NE(LastMessage().find("C:\\Kestrane\\Profiles\\Default\\UT2004.ini"), std::string::npos)
        << LastMessage();
    // On a refusal the dialog stays open with the typed name, so the player can retry with the
    // same text.
    EXPECT_EQ(Dialog().tbxNewProfile()->text(), "Work");
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(MainWindow().windowTitle(), "Kestrane INI - Profile Loaded: Me");

    prefix->Write("Kestrane/Profiles/Default/UT2004.ini", kTemplateUt);
    // The still-open dialog is reused; now that both template files exist, the same name goes
    // through.
    EnterName("Work");
    EXPECT_EQ(NewProfileDialog(), nullptr);
    EXPECT_EQ(ProgramFile("Profiles/Work/User.ini"), std::string(kTemplateUser) + "\r\n");
    EXPECT_EQ(ProgramFile("Profiles/Work/UT2004.ini"), std::string(kTemplateUt) + "\r\n");
    EXPECT_EQ(MainWindow().windowTitle(), "Kestrane INI - Profile Loaded: Work");
    EXPECT_EQ(Kestrane("ProfileName"), "Work");
    EXPECT_EQ(MainWindow().Controls().Text({"tbx_Name"}), "Templar");
    // The game's files wait for the next save.
    EXPECT_EQ(SystemFile("User.ini"), systemUser);
    EXPECT_EQ(SystemFile("UT2004.ini"), systemUt);
    // Only a save writes the profile's settings into the game's files.
    Trigger("frmFileSave");
    EXPECT_EQ(SystemFile("User.ini"), ProgramFile("Profiles/Work/User.ini"));
}

// The template replaces what the tabs show: an unsaved edit is asked about first (Cancel keeps
// the dialog open), and Yes saves it into the loaded profile before the template comes in.
TEST_F(ProfilesTest, NewProfileFromTheTemplateAsksAboutUnsavedEdits) {
    Install(test::kSmallUserIni, test::kSmallUt2004Ini, "Music=OFF\r\nProfileName=Me\r\n");
    prefix->Write("Kestrane/Profiles/Default/User.ini", kTemplateUser);
    prefix->Write("Kestrane/Profiles/Default/UT2004.ini", kTemplateUt);
    ASSERT_TRUE(Start());
    // Changing a tab control counts as an unsaved edit.
    MainWindow().Controls().SetText({"tbx_Name"}, "Edited");
    Trigger("mnuNewProfile");
    const auto before = Snapshot();
    // Queued before the name is entered, because the unsaved-edit question comes while the dialog
    // is being submitted.
    responder->AnswerMessage(MsgAnswer::Cancel);
    EnterName("Work");
    EXPECT_EQ(LastMessage(),
              "The changes on the setting tabs have not been saved.\r\n\r\n"
              "Save the changes before making the profile from the template?");
    EXPECT_EQ(Dialog().tbxNewProfile()->text(), "Work");
    EXPECT_EQ(Snapshot(), before);

    // Yes first saves "Edited" into the loaded profile Me and the game's User.ini, then copies the
    // template into Work and loads it.
    responder->AnswerMessage(MsgAnswer::Yes);
    EnterName("Work");
    EXPECT_EQ(NewProfileDialog(), nullptr);
    EXPECT_NE(ProgramFile("Profiles/Me/User.ini").find("Name=Edited"), std::string::npos);
    EXPECT_NE(SystemFile("User.ini").find("Name=Edited"), std::string::npos);
    EXPECT_EQ(ProgramFile("Profiles/Work/User.ini"), std::string(kTemplateUser) + "\r\n");
    EXPECT_EQ(MainWindow().Controls().Text({"tbx_Name"}), "Templar");
}

// A copy that the disk cuts short makes no profile: the message names the file and the
// system's reason, and every file and folder is as before.
TEST_F(ProfilesTest, ATemplateCopyThatFailsMakesNoProfileAndSaysWhy) {
    // Each disk failure case gives a write step to fail, an errno, the text the system gives for
    // it and a filler length for the template.
    for (const test::DiskFailure& c : test::kDiskFailures) {
        SCOPED_TRACE(c.reason);
        Fresh("Music=OFF\r\nProfileName=Me\r\n");
        prefix->Write("Kestrane/Profiles/Default/User.ini",
                      std::string(kTemplateUser) + "\r\nFiller=" + std::string(c.size, 'f'));
        prefix->Write("Kestrane/Profiles/Default/UT2004.ini", kTemplateUt);
        const auto before = Snapshot();
        Trigger("mnuNewProfile");
        // Installed after the snapshot and the trigger, so only the writes made on submitting
        // fail. It ends with the loop pass, after the dialog is closed.
        test::FailingWrites failing(c.step, c.error);
        EnterName("Work");
        EXPECT_EQ(LastMessage(), "Could not write C:\\Kestrane\\Profiles\\Work\\User.ini: " +
                                     std::string(c.reason));
        // No half-written Work folder or file is left behind.
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(Dialog().tbxNewProfile()->text(), "Work");
        EXPECT_EQ(MainWindow().windowTitle(), "Kestrane INI - Profile Loaded: Me");
        QTest::keyClick(Dialog().tbxNewProfile(), Qt::Key_Escape);
    }
}

// A profile's folder that cannot be made is told with the system's reason, whichever way the
// profile is made: at a start whose stored profile lost its folder, from the template, and
// from the current settings.
TEST_F(ProfilesTest, AFolderThatCannotBeMadeIsToldWithTheSystemsReason) {
    // The system's text is appended straight after the folder path, leading ": " and trailing "."
    // included.
    const std::string reason = ": Input/output error.";
    {
        // Gone has no folder, so starting tries to make one, and the failure is reported against
        // the Profiles folder itself.
        Install(test::kSmallUserIni, test::kSmallUt2004Ini, "Music=OFF\r\nProfileName=Gone\r\n");
        test::FailingWrites failing(kestrane::test::WriteStep::MakeFolder, EIO);
        // Start still succeeds: the failed folder is reported, not fatal.
        ASSERT_TRUE(Start());
        EXPECT_EQ(LastMessage(), "Could not make the folder C:\\Kestrane\\Profiles\\" + reason +
                                     " The profile's copies were not written.");
    }
    // The same failure is checked on both menu paths, template and current settings.
    for (const bool fromCurrent : {false, true}) {
        SCOPED_TRACE(fromCurrent ? "from the current settings" : "from the template");
        Fresh("Music=OFF\r\nProfileName=Me\r\n");
        prefix->Write("Kestrane/Profiles/Default/User.ini", kTemplateUser);
        prefix->Write("Kestrane/Profiles/Default/UT2004.ini", kTemplateUt);
        const auto before = Snapshot();
        Trigger(fromCurrent ? "mnuSaveNewProfile" : "mnuNewProfile");
        test::FailingWrites failing(kestrane::test::WriteStep::MakeFolder, EIO);
        EnterName("Work");
        EXPECT_EQ(LastMessage(),
                  "Could not make the folder C:\\Kestrane\\Profiles\\Work\\" + reason);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(MainWindow().windowTitle(), "Kestrane INI - Profile Loaded: Me");
        QTest::keyClick(Dialog().tbxNewProfile(), Qt::Key_Escape);
    }
}

// Defaults install the game files, which the tab edit is then saved into.
TEST_F(ProfilesTest, SaveAsNewProfileWritesTheGameAndTheProfileAlike) {
    Install();
    ASSERT_TRUE(Start());
    MainWindow().Controls().SetText({"tbx_Name"}, "Edited");
    Trigger("mnuSaveNewProfile");
    // A second trigger while the dialog is open reuses it rather than making another.
    Trigger("mnuSaveNewProfile");  // open already: one dialog
    EXPECT_EQ(MainWindow().findChildren<frmNewProfile*>().size(), 1);
    QTest::keyClicks(Dialog().tbxNewProfile(), "Mine");
    Dialog().OKButton()->click();

    // Save As New Profile first saves the tab edit into the game's file, then copies the game's
    // files into the new profile.
    EXPECT_NE(SystemFile("User.ini").find("\r\nName=Edited\r\n"), std::string::npos);
    EXPECT_EQ(ProgramFile("Profiles/Mine/User.ini"), SystemFile("User.ini"));
    EXPECT_EQ(ProgramFile("Profiles/Mine/UT2004.ini"), SystemFile("UT2004.ini"));
    EXPECT_EQ(MainWindow().Controls().Text({"tbx_Name"}), "Edited");
    EXPECT_EQ(MainWindow().windowTitle(), "Kestrane INI - Profile Loaded: Mine");
    // The flag is cleared after the profile is made, which is why New Profile below copies the
    // template again.
    EXPECT_FALSE(State().newProfileFromCurrent);

    // New Profile is back to the template now.
    prefix->Write("Kestrane/Profiles/Default/User.ini", kTemplateUser);
    prefix->Write("Kestrane/Profiles/Default/UT2004.ini", kTemplateUt);
    Trigger("mnuNewProfile");
    EnterName("Fresh");
    EXPECT_EQ(ProgramFile("Profiles/Fresh/User.ini"), std::string(kTemplateUser) + "\r\n");
}

// A raw Save with a profile loaded reaches the game's file too: the next start copies the
// game's files over the profile's, which would drop the typed line.
TEST_F(ProfilesTest, ARawSaveWithAProfileLoadedOutlivesTheNextStart) {
    Install(test::kSmallUserIni, test::kSmallUt2004Ini,
            "Music=OFF\r\nProfileName=Work\r\nCacheDelete=False\r\n");
    ASSERT_TRUE(Start());
    ASSERT_TRUE(State().profileActive);
    // The User.ini tab's raw text box is edited directly, not through the setting controls.
    MainWindow().ShowTab("user_ini");
    auto* box = MainWindow().Controls().Get<RichTextBox>({"RTB_User", 0});
    ASSERT_NE(box, nullptr);
    box->setFocus();
    // The cursor goes to the very start, so the typed line becomes the file's first line.
    box->SetSelStart(0);
    QTest::keyClicks(box, "Typed=1");
    QTest::keyClick(box, Qt::Key_Return);
    // The raw save button writes the game's User.ini and the loaded profile's copy alike.
    QTest::mouseClick(MainWindow().Controls().Get<QPushButton>({"cb_SaveUser", 0}), Qt::LeftButton);
    EXPECT_TRUE(SystemFile("User.ini").starts_with("Typed=1\r\n"));
    EXPECT_EQ(ProgramFile("Profiles/Work/User.ini"), SystemFile("User.ini"));

    // Restart copies the game's files over the profile's; the typed line survives only because the
    // raw save wrote both.
    Restart();
    EXPECT_TRUE(SystemFile("User.ini").starts_with("Typed=1\r\n"));
    EXPECT_TRUE(ProgramFile("Profiles/Work/User.ini").starts_with("Typed=1\r\n"));
}

TEST_F(ProfilesTest, AnExistingProfileIsReplacedOnlyWhenTheAnswerIsYes) {
    Install();
    // An existing Work profile with plain stand-alone contents, so a replacement is easy to tell
    // apart.
    prefix->Write("Kestrane/Profiles/Work/User.ini", "old user");
    prefix->Write("Kestrane/Profiles/Work/UT2004.ini", "old ut");
    ASSERT_TRUE(Start());
    Trigger("mnuSaveNewProfile");
    responder->AnswerMessage(MsgAnswer::No);
    // "work" differs from the folder "Work" only in case and still counts as the same profile.
    EnterName("work");
    ASSERT_EQ(responder->Messages().size(), 1u);
    EXPECT_EQ(responder->Messages()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_NE(LastMessage().find("'work' exists already"), std::string::npos);
    EXPECT_EQ(Dialog().tbxNewProfile()->text(), "work");
    EXPECT_EQ(ProgramFile("Profiles/Work/User.ini"), "old user");
    // Answering No loads nothing, so no profile is active yet.
    EXPECT_FALSE(State().profileActive);

    responder->AnswerMessage(MsgAnswer::Yes);
    EnterName("work");
    EXPECT_EQ(NewProfileDialog(), nullptr);
    // Yes writes into the existing Work folder, whose files now match the game's.
    EXPECT_EQ(ProgramFile("Profiles/Work/User.ini"), SystemFile("User.ini"));
    EXPECT_EQ(ProgramFile("Profiles/Work/UT2004.ini"), SystemFile("UT2004.ini"));
}

// Names that are no single folder name: typed into the dialog, and stored in Kestrane.ini.
const char* const kRefusedNames[] = {
    " ",
    "   ",
    ".",
    "..",
    "..\\..\\x",
    "../../x",
    "..\\..",
    "a/b",
    "a\\b",
    "a<b",
    "a>b",
    "a:b",
    "a\"b",
    "a|b",
    "a?b",
    "a*b",
    "a\tb",
    "a\x1f"
    "b",
    "CON",
    "nul",
    "Com1",
    "lpt9.txt",
    "aux .x",
    "Work.",
    "Work ",
};

TEST_F(ProfilesTest, RefusedNamesWriteNothingWhenTyped) {
    std::vector<std::string> names(std::begin(kRefusedNames), std::end(kRefusedNames));
    // One past the 255-character name that NamesThatCanBeFoldersAreTaken accepts.
    names.push_back(std::string(256, 'n'));
    for (const std::string& name : names) {
        SCOPED_TRACE("typed \"" + name + "\"");
        Fresh("Music=OFF\r\nProfileName=\r\n");
        Splash().tmrShow_Timer();
        const auto before = Snapshot();
        // fromLatin1 turns each byte into one character, so the box's text converts back to the
        // same bytes for the comparison below.
        EnterName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        // rfind with position 0 only matches at the start, so this checks the message begins with
        // the refusal text for that name.
        EXPECT_EQ(LastMessage().rfind("The name \"" + name + "\" cannot be a profile name: ", 0),
                  0u)
            << LastMessage();
        // ASSERT, since the checks that follow read the dialog.
        ASSERT_NE(NewProfileDialog(), nullptr);
        EXPECT_EQ(Dialog().tbxNewProfile()->text().toStdString(), name);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(MainWindow().windowTitle(), "Kestrane INI");
    }
}

TEST_F(ProfilesTest, RefusedStoredNamesCountAsNoProfile) {
    std::vector<std::string> names(std::begin(kRefusedNames), std::end(kRefusedNames));
    names.push_back(std::string(256, 'n'));
    for (const std::string& name : names) {
        SCOPED_TRACE("stored \"" + name + "\"");
        // The refused name is stored in Kestrane.ini instead of typed.
        Fresh("Music=OFF\r\nProfileName=" + name + "\r\n");
        const auto before = Snapshot();
        Splash().tmrShow_Timer();
        // Two messages: one saying the stored name was not loaded, then the first-start request
        // for a new name.
        ASSERT_EQ(responder->Messages().size(), 2u);
        EXPECT_NE(responder->Messages()[0].text.find("\"" + name + "\", which was not loaded"),
                  std::string::npos)
            << responder->Messages()[0].text;
        EXPECT_EQ(LastMessage(), "You Must Associate a New Profile Name for the Current User");
        EXPECT_EQ(Snapshot(), before);
        // With no profile loaded, the settings stay read from the game's System folder.
        EXPECT_EQ(State().iniFolder, "C:\\UT2004\\System\\");
        EXPECT_FALSE(State().profileActive);
        EXPECT_EQ(MainWindow().windowTitle(), "Kestrane INI");
    }
}

TEST_F(ProfilesTest, NamesThatCanBeFoldersAreTaken) {
    // Each is a valid single folder name: brackets, a leading space, names that only resemble
    // device names, an inner dot, and 255 characters.
    const std::string names[] = {"Clan [TAM] v2", " lead", "CONSOLE",
                                 "com10",         "x.y",   std::string(255, 'n')};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Fresh("Music=OFF\r\nProfileName=\r\n");
        Trigger("mnuSaveNewProfile");
        EnterName(QString::fromStdString(name));
        EXPECT_EQ(NewProfileDialog(), nullptr) << LastMessage();
        EXPECT_EQ(ProgramFile("Profiles/" + name + "/User.ini"), SystemFile("User.ini"));
        EXPECT_EQ(Kestrane("ProfileName"), name);
    }
}

// Kestrane.ini's bytes are the game's text: a 0x81 byte and four hex digits in the stored
// name are U+0081 and those digits, whatever an escape would spell ("A", "..", "И"). The
// profile is the folder of that very name under "\Profiles\", the caption shows it, and
// Kestrane.ini keeps its bytes; typed, the same name reaches the same folder and bytes.
TEST_F(ProfilesTest, EscapeSpellingsInAStoredNameAreItsOwnLetters) {
    const std::string mark(1, '\x81');
    const std::string names[] = {"X" + mark + "0041x", mark + "002E" + mark + "002E",
                                 mark + "0418"};
    for (const std::string& name : names) {
        // The letters the stored bytes stand for, used for the caption and the folder name.
        const QString letters = platform::FromAnsi(name);
        SCOPED_TRACE(letters.toStdString());
        Fresh("Music=OFF\r\nProfileName=" + name + "\r\n");
        Splash().tmrShow_Timer();
        EXPECT_TRUE(responder->Messages().empty()) << LastMessage();
        EXPECT_EQ(MainWindow().windowTitle(), "Kestrane INI - Profile Loaded: " + letters);
        EXPECT_EQ(ProgramFile("Profiles/" + letters.toStdString() + "/User.ini"),
                  SystemFile("User.ini"));
        // Exactly one folder under Profiles, so no spelling made a second folder or a path
        // outside.
        EXPECT_EQ(test::FolderEntries(prefix->ProgramFolder() + "/Profiles"),
                  std::vector<std::string>{letters.toStdString()});
        // No User.ini in the program folder itself, which is where "Profiles\.." would have led.
        EXPECT_FALSE(
            QFileInfo::exists(QString::fromStdString(prefix->ProgramFolder()) + "/User.ini"));
        // Kestrane.ini keeps the stored bytes rather than a re-spelled form.
        EXPECT_EQ(Kestrane("ProfileName"), name);
    }

    Fresh("Music=OFF\r\nProfileName=\r\n");
    Trigger("mnuSaveNewProfile");
    // Typing those same letters makes the same folder and stores the same bytes as the stored
    // name.
    EnterName(platform::FromAnsi(names[0]));
    EXPECT_EQ(NewProfileDialog(), nullptr) << LastMessage();
    EXPECT_EQ(ProgramFile("Profiles/" + platform::FromAnsi(names[0]).toStdString() + "/User.ini"),
              SystemFile("User.ini"));
    EXPECT_EQ(Kestrane("ProfileName"), names[0]);
}

TEST_F(ProfilesTest, LoadProfileWritesItsSettingsIntoTheGame) {
    Install();
    // A folder outside Profiles with no ini files.
    prefix->Write("Elsewhere/Empty/readme.txt", "x");
    // Half has User.ini but no UT2004.ini, so it is not a valid profile.
    prefix->Write("Kestrane/Profiles/Half/User.ini", "[DefaultPlayer]\r\nName=Half\r\n");
    prefix->Write("Kestrane/Profiles/Clan/User.ini", "[DefaultPlayer]\r\nName=Clanner\r\n");
    prefix->Write("Kestrane/Profiles/Clan/UT2004.ini", kTemplateUt);
    ASSERT_TRUE(Start());
    const auto before = Snapshot();

    struct Refusal {
        const char* chosen;
        const char* message;
    };
    // An empty answer means the browser was cancelled, which shows no message, so LastMessage
    // stays "".
    const Refusal refusals[] = {
        {"", ""},  // cancelled
        {"C:\\Elsewhere\\Empty", "Not A Valid Profile"},
        {"C:\\Kestrane\\Profiles\\Half",
         "Not A Valid Profile: C:\\Kestrane\\Profiles\\Half\\UT2004.ini does not exist."},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.chosen);
        responder->AnswerFolderDialog(r.chosen);
        Trigger("mnuLoadProfile");
        EXPECT_EQ(LastMessage(), r.message);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(MainWindow().windowTitle(), "Kestrane INI");
        EXPECT_EQ(State().iniFolder, "C:\\UT2004\\System\\");
        EXPECT_EQ(MainWindow().Controls().Text({"tbx_Name"}), "Player");
    }
    // Each refusal asked for a folder once, and every ask used the same caption and starting
    // folder.
    ASSERT_EQ(responder->AskedDialogs().size(), 3u);
    EXPECT_EQ(responder->AskedDialogs()[0].caption, "Select A Profile to Load");
    EXPECT_EQ(responder->AskedDialogs()[0].initialFolder, "C:\\Kestrane\\Profiles");

    responder->AnswerFolderDialog("C:\\Kestrane\\Profiles\\Clan");
    Trigger("mnuLoadProfile");
    EXPECT_EQ(MainWindow().windowTitle(), "Kestrane INI - Profile Loaded: Clan");
    EXPECT_EQ(Kestrane("ProfileName"), "Clan");
    EXPECT_EQ(State().iniFolder, "C:\\Kestrane\\Profiles\\Clan\\");
    EXPECT_EQ(MainWindow().Controls().Text({"tbx_Name"}), "Clanner");
    // The profile gained the game sections, and the game took the profile's settings.
    const std::string ut = ProgramFile("Profiles/Clan/UT2004.ini");
    // Clan's UT2004.ini started as kTemplateUt, which lacks this section.
    EXPECT_NE(ut.find("[SkaarjPack.Invasion]"), std::string::npos);
    EXPECT_NE(SystemFile("UT2004.ini").find("[SkaarjPack.Invasion]"), std::string::npos);
    EXPECT_NE(SystemFile("User.ini").find("Name=Clanner"), std::string::npos);
    // The game's old player name is gone, so the profile's User.ini replaced the game's rather
    // than being merged into it.
    EXPECT_EQ(SystemFile("User.ini").find("Name=Player"), std::string::npos);
}

// A load replaces what the tabs show: unsaved edits are asked about first (Cancel stays, No
// drops them, Yes saves them where they came from), and a loaded profile counts as saved.
TEST_F(ProfilesTest, LoadProfileAsksBeforeDroppingEditsAndThenCountsAsSaved) {
    Install();
    prefix->Write("Kestrane/Profiles/Clan/User.ini", "[DefaultPlayer]\r\nName=Clanner\r\n");
    prefix->Write("Kestrane/Profiles/Clan/UT2004.ini", kTemplateUt);
    prefix->Write("Kestrane/Profiles/Duo/User.ini", "[DefaultPlayer]\r\nName=Duo\r\n");
    prefix->Write("Kestrane/Profiles/Duo/UT2004.ini", kTemplateUt);
    ASSERT_TRUE(Start());
    // An unsaved edit, so the load must ask before replacing the tabs.
    MainWindow().Controls().SetText({"tbx_Name"}, "Typed");
    const auto before = Snapshot();
    // Both answers are queued before the trigger, so the load can take them in whatever order it
    // asks.
    responder->AnswerFolderDialog("C:\\Kestrane\\Profiles\\Clan");
    responder->AnswerMessage(MsgAnswer::Cancel);
    Trigger("mnuLoadProfile");
    EXPECT_EQ(LastMessage(),
              "The changes on the setting tabs have not been saved.\r\n\r\n"
              "Save the changes before loading the profile?");
    EXPECT_EQ(responder->Messages().back().buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(MainWindow().Controls().Text({"tbx_Name"}), "Typed");

    responder->AnswerFolderDialog("C:\\Kestrane\\Profiles\\Clan");
    responder->AnswerMessage(MsgAnswer::No);
    Trigger("mnuLoadProfile");
    EXPECT_EQ(MainWindow().Controls().Text({"tbx_Name"}), "Clanner");
    // After No, the freshly loaded profile counts as saved.
    EXPECT_FALSE(MainWindow().HasUnsavedTabEdits());
    // No discarded the edit and wrote nothing into the profile.
    EXPECT_EQ(ProgramFile("Profiles/Clan/User.ini"), "[DefaultPlayer]\r\nName=Clanner\r\n");

    // Yes: the edit goes into the loaded profile and the game, then the next profile loads.
    MainWindow().Controls().SetText({"tbx_Name"}, "Kept");
    responder->AnswerFolderDialog("C:\\Kestrane\\Profiles\\Duo");
    responder->AnswerMessage(MsgAnswer::Yes);
    Trigger("mnuLoadProfile");
    // Yes saved "Kept" into Clan, the profile loaded at the time, before Duo was loaded.
    EXPECT_EQ(ProgramFile("Profiles/Clan/User.ini"), "[DefaultPlayer]\r\nName=Kept\r\n");
    EXPECT_EQ(MainWindow().Controls().Text({"tbx_Name"}), "Duo");
    EXPECT_EQ(SystemFile("User.ini"), "[DefaultPlayer]\r\nName=Duo\r\n");
}

TEST_F(ProfilesTest, DeleteTakesOnlyTheNamedFolderUnderProfiles) {
    Install(test::kSmallUserIni, test::kSmallUt2004Ini, "Music=OFF\r\nProfileName=Me\r\n");
    prefix->Write("Kestrane/Profiles/Default/User.ini", kTemplateUser);
    prefix->Write("Kestrane/Profiles/Old/User.ini", "old");
    // A folder named Old outside Profiles, which no delete may touch.
    prefix->Write("Elsewhere/Old/User.ini", "keep");
    ASSERT_TRUE(Start());
    const auto before = Snapshot();

    struct Refusal {
        const char* chosen;
        std::string message;
        platform::MsgIcon icon;
    };
    const Refusal refusals[] = {
        {"C:\\", "C:\\ is not a profile: choose a profile's folder inside C:\\Kestrane\\Profiles.",
         platform::MsgIcon::None},
        {"C:\\kestrane\\PROFILES",
         "C:\\kestrane\\PROFILES is not a profile: choose a profile's folder inside "
         "C:\\Kestrane\\Profiles.",
         platform::MsgIcon::None},
        {"C:\\Kestrane\\Profiles\\ME", "Can Not Delete A Loaded Profile",
         platform::MsgIcon::Critical},
        {"C:\\Elsewhere\\dEfAuLt", "Sorry the 'Defualt' Profile Can Not Be Deleted",
         platform::MsgIcon::None},
        {"C:\\Kestrane\\Profiles\\..",
         "The name \"..\" cannot be a profile name: it names a folder around the profile, not a "
         "profile.",
         platform::MsgIcon::None},
        {"C:\\Kestrane\\Profiles\\Gone",
         "There is no profile folder C:\\Kestrane\\Profiles\\Gone\\: nothing was deleted.",
         platform::MsgIcon::None},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.chosen);
        responder->AnswerFolderDialog(r.chosen);
        Trigger("mnuDeleteProfile");
        // ASSERT, since the next checks read the last message.
        ASSERT_FALSE(responder->Messages().empty());
        EXPECT_EQ(LastMessage(), r.message);
        // Only deleting the loaded profile uses the Critical icon.
        EXPECT_EQ(responder->Messages().back().icon, r.icon);
        EXPECT_EQ(Snapshot(), before);
    }
    EXPECT_EQ(responder->AskedDialogs()[0].caption, "Select A Profile to Delete");
    EXPECT_EQ(responder->AskedDialogs()[0].initialFolder, "C:\\Kestrane\\Profiles");

    // The browser went elsewhere; the folder of that name under "\Profiles\" goes, once the
    // player says so.
    responder->AnswerFolderDialog("C:\\Elsewhere\\Old");
    // Answering No to the confirmation deletes nothing, as the snapshot after it shows.
    responder->AnswerMessage(MsgAnswer::No);
    Trigger("mnuDeleteProfile");
    EXPECT_EQ(LastMessage(),
              "Delete the profile 'Old'? Its folder C:\\Kestrane\\Profiles\\Old\\ goes with "
              "everything in it.");
    EXPECT_EQ(Snapshot(), before);
    responder->AnswerFolderDialog("C:\\Elsewhere\\Old");
    responder->AnswerMessage(MsgAnswer::Yes);
    Trigger("mnuDeleteProfile");
    EXPECT_EQ(LastMessage(), "Profile 'Old' Has Been Deleted");
    auto expected = before;
    // Only the Profiles\Old folder and its file go; Elsewhere\Old and everything else stay.
    expected.erase("/Kestrane/Profiles/Old");
    expected.erase("/Kestrane/Profiles/Old/User.ini");
    EXPECT_EQ(Snapshot(), expected);
}

}  // namespace
}  // namespace kestrane
