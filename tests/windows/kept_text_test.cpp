// Every box whose text reaches a game file or Kestrane.ini refuses a character Windows-1252
// lacks, typed or pasted, with a message naming the character, the box and the file; a save
// that meets one all the same says so and writes nothing, and no "?" ever stands for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include "editor/widgets/rich_text_box.h"
#include "editor/windows/main/main_window.h"
#include "editor/windows/tools/new_profile_dialog.h"
#include "tests/windows/editor_fixture.h"

namespace kestrane {
namespace {

constexpr const char* kUserIni =
    "[Engine.Input]\r\nAliases[0]=(Command=\"Jump\",Alias=Jump)\r\n\r\n"
    "[DefaultPlayer]\r\nName=Player\r\nCharacter=Ambrosia\r\nStatsUsername=player1\r\n"
    "StatsPassword=secret1\r\n\r\n[XGame.xPlayer]\r\n"
    "Aliases=(MatchWords=(\"gg\"),ReplaceWord=\"good game\")\r\n\r\n"
    "[GUI2K4.UT2K4IRC_Page]\r\nNickName=Player\r\nFullName=A Player\r\n"
    "DefaultChannel=#ut2004\r\n";

// Typed into each box: the Ł and the ź are refused, the ó (a Windows-1252 letter) is kept.
const QString kTyped = QString::fromUtf8("\u0141\u00F3d\u017A_player");
const QString kKept = QString::fromUtf8("\u00F3d_player");
constexpr const char* kKeptBytes =
    "\xF3"
    "d_player";
const QString kPasted = QString::fromUtf8("\u0418\u0432\u0430\u043D");  // Иван

// Each character as a key press that types it (QTest's own typing knows only Latin-1 keys).
void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

std::string Typed(const std::string& box, const std::string& keeps, const char* code) {
    return box + " cannot hold the character " + code + ": " + keeps +
           ", which has no such character. Nothing was added for it.";
}

std::string Pasted(const std::string& box, const std::string& keeps) {
    return box + " cannot hold the character U+0418: " + keeps +
           ", which has no such character. None of the new text was added.";
}

class KeptTextTest : public test::EditorTest {
  protected:
    std::vector<std::string> TakeMessages() {
        QApplication::processEvents();
        std::vector<std::string> texts;
        for (const auto& m : responder->Messages()) texts.push_back(m.text);
        const std::vector<std::string> fresh(texts.begin() + static_cast<long>(seen_), texts.end());
        seen_ = texts.size();
        return fresh;
    }
    // Types, then pastes, into the focused widget.
    void TypeAndPaste(QWidget* widget) {
        widget->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        TypeText(widget, kTyped);
        QApplication::clipboard()->setText(kPasted);
        QTest::keySequence(widget, QKeySequence::Paste);
    }

    size_t seen_ = 0;
};

TEST_F(KeptTextTest, EveryBoxOfTheTabsRefusesWhatUserIniCannotHoldAndTheSaveHasNoQuestionMark) {
    StartShown(kUserIni);
    struct Row {
        const char* tab;
        ControlRef control;
        std::string box;
        std::string keeps;
        const char* written;  // the line the save writes with the kept text
    };
    const Row rows[] = {
        {"player",
         {"tbx_Name"},
         "The Player Name box",
         "User.ini keeps the player name as Windows-1252 text",
         "Name="},
        {"player",
         {"cb_Character"},
         "The Character box",
         "User.ini keeps the character's name as Windows-1252 text",
         "Character="},
        {"player",
         {"tbx_Stat_Name"},
         "The Stat Name box",
         "User.ini keeps the stats user name as Windows-1252 text",
         "StatsUsername="},
        {"player",
         {"tbx_Stat_Pass"},
         "The Stat Password box",
         "User.ini keeps the stats password as Windows-1252 text",
         "StatsPassword="},
        {"irc",
         {"cbx_Channel"},
         "The Default Channel box",
         "User.ini keeps the IRC channel as Windows-1252 text",
         "DefaultChannel="},
        {"irc",
         {"tbx_IRC", 0},
         "The Nick Name box",
         "User.ini keeps the IRC nick name as Windows-1252 text",
         "NickName="},
        {"irc",
         {"tbx_IRC", 1},
         "The Full Name box",
         "User.ini keeps the IRC full name as Windows-1252 text",
         "FullName="},
        {"comm",
         {"RTB_Aliases"},
         "The Aliases box",
         "User.ini keeps the alias lines as Windows-1252 text",
         "Aliases[0]=(Command=\"Jump\",Alias=Jump)"},
        {"comm",
         {"RTB_TextToSpeechAlias"},
         "The Text To Speech Aliases box",
         "User.ini keeps the text-to-speech alias lines as Windows-1252 text",
         "Aliases=(MatchWords=(\"gg\"),ReplaceWord=\"good game\")"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.control.name) + " " + std::to_string(row.control.index));
        MainWindow().ShowTab(row.tab);
        QApplication::processEvents();
        QWidget* widget = Controls().Find(row.control);
        ASSERT_NE(widget, nullptr);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) widget = combo->lineEdit();
        QString before;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->clear();
        } else {
            auto* rich = static_cast<RichTextBox*>(widget);
            rich->moveCursor(QTextCursor::End);
            before = rich->toPlainText();
        }
        TypeAndPaste(widget);
        EXPECT_EQ(TakeMessages(), (std::vector<std::string>{Typed(row.box, row.keeps, "U+0141"),
                                                            Typed(row.box, row.keeps, "U+017A"),
                                                            Pasted(row.box, row.keeps)}));
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            EXPECT_EQ(edit->text(), kKept);
        } else {
            EXPECT_EQ(static_cast<RichTextBox*>(widget)->toPlainText(), before + kKept);
        }
    }
    // Leaving a stats box checks its length only: both hold 9 characters.
    Controls().Find({"pb_Player"})->setFocus();
    Trigger("frmFileSave");
    EXPECT_TRUE(TakeMessages().empty());
    const std::string user = SystemFile("User.ini");
    EXPECT_EQ(user.find('?'), std::string::npos) << user;
    for (const Row& row : rows) {
        EXPECT_NE(user.find(std::string(row.written) + kKeptBytes + "\r\n"), std::string::npos)
            << row.control.name << "\n"
            << user;
    }
}

// A character that came in a way no guard sees (here: put in by hand) stops the save, which
// names every box that holds one and writes nothing.
TEST_F(KeptTextTest, FileSaveMeetingSuchACharacterWritesNothing) {
    StartShown(kUserIni);
    auto* name = Controls().Get<QLineEdit>({"tbx_Name"});
    name->setValidator(nullptr);
    name->setText(QString::fromUtf8("\u0141ukasz"));
    MainWindow().ShowTab("comm");
    auto* aliases = Controls().Get<RichTextBox>({"RTB_Aliases"});
    aliases->moveCursor(QTextCursor::End);
    aliases->textCursor().insertText(QString::fromUtf8(" \u0141\u00F3d\u017A"));
    Trigger("frmFileSave");
    EXPECT_EQ(TakeMessages(),
              (std::vector<std::string>{
                  "The Aliases box holds the character U+0141: User.ini keeps the alias lines as "
                  "Windows-1252 text, which has no such character.\r\n"
                  "The Player Name box holds the character U+0141: User.ini keeps the player "
                  "name as Windows-1252 text, which has no such character.\r\n"
                  "\r\nNothing was saved."}));
    EXPECT_EQ(SystemFile("User.ini"), kUserIni);
}

// The Video tab's combos take typed text too: a resolution and a detail level.
TEST_F(KeptTextTest, TheVideoCombosRefuseWhatUt2004IniCannotHold) {
    const std::string ut =
        "[Engine.Engine]\r\nRenderDevice=D3DDrv.D3DRenderDevice\r\n\r\n"
        "[WinDrv.WindowsClient]\r\nFullscreenViewportX=1024\r\nFullscreenViewportY=768\r\n"
        "TextureDetailInterface=Normal\r\n";
    StartShown(kUserIni, ut);
    MainWindow().ShowTab("video");
    QApplication::processEvents();
    const std::string box = "This Video box";
    const std::string keeps = "UT2004.ini keeps the video settings as Windows-1252 text";
    for (const int index : {0, 2}) {
        SCOPED_TRACE(index);
        QLineEdit* edit = Controls().Get<QComboBox>({"cbx_Video", index})->lineEdit();
        ASSERT_NE(edit, nullptr);
        const QString before = edit->text();
        edit->end(false);
        TypeAndPaste(edit);
        EXPECT_EQ(TakeMessages(),
                  (std::vector<std::string>{Typed(box, keeps, "U+0141"),
                                            Typed(box, keeps, "U+017A"), Pasted(box, keeps)}));
        EXPECT_EQ(edit->text(), before + kKept);
        edit->setText(before);
    }
    Trigger("frmFileSave");
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(SystemFile("UT2004.ini").find('?'), std::string::npos) << SystemFile("UT2004.ini");
}

TEST_F(KeptTextTest, TheRawBoxesRefuseItAndTheirSaveNeverWritesAQuestionMark) {
    StartShown(kUserIni);
    struct Row {
        int index;
        const char* tab;
        const char* file;
        std::string box;
        std::string keeps;
    };
    const Row rows[] = {
        {0, "user_ini", "User.ini", "The User.INI box", "User.ini is Windows-1252 text"},
        {1, "ut2004_ini", "UT2004.ini", "The UT2004.INI box", "UT2004.ini is Windows-1252 text"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        MainWindow().ShowTab(row.tab);
        QApplication::processEvents();
        auto* box = Controls().Get<RichTextBox>({"RTB_User", row.index});
        const std::string before = SystemFile(row.file);
        box->moveCursor(QTextCursor::Start);
        TypeAndPaste(box);
        EXPECT_EQ(TakeMessages(), (std::vector<std::string>{Typed(row.box, row.keeps, "U+0141"),
                                                            Typed(row.box, row.keeps, "U+017A"),
                                                            Pasted(row.box, row.keeps)}));
        // Slipped in all the same: Save says so and leaves the file.
        box->textCursor().insertText(QString::fromUtf8("\u0141"));
        Controls().Get<QAbstractButton>({"cb_SaveUser", row.index})->click();
        EXPECT_EQ(
            TakeMessages(),
            (std::vector<std::string>{row.box + " holds the character U+0141: " + row.keeps +
                                      ", which has no such character. Nothing was written."}));
        EXPECT_EQ(SystemFile(row.file), before);
        // Without it, the kept letters are written as the file's own bytes.
        box->textCursor().deletePreviousChar();
        Controls().Get<QAbstractButton>({"cb_SaveUser", row.index})->click();
        EXPECT_TRUE(TakeMessages().empty());
        EXPECT_EQ(SystemFile(row.file), kKeptBytes + before);
    }
}

TEST_F(KeptTextTest, TheNewProfileNameRefusesWhatKestraneIniCannotHold) {
    StartShown(kUserIni);
    const QDir profiles(QString::fromStdString(prefix->ProgramFolder() + "/Profiles"));
    const QStringList before = profiles.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    Trigger("mnuNewProfile");
    frmNewProfile* dialog = NewProfileDialog();
    ASSERT_NE(dialog, nullptr);
    const std::string box = "The New Profile Name box";
    const std::string keeps = "Kestrane.ini keeps the profile name as Windows-1252 text";
    TypeAndPaste(dialog->tbxNewProfile());
    EXPECT_EQ(TakeMessages(),
              (std::vector<std::string>{Typed(box, keeps, "U+0141"), Typed(box, keeps, "U+017A"),
                                        Pasted(box, keeps)}));
    EXPECT_EQ(dialog->tbxNewProfile()->text(), kKept);

    dialog->tbxNewProfile()->setValidator(nullptr);
    dialog->tbxNewProfile()->setText(QString::fromUtf8("\u0141\u00F3d\u017A"));
    dialog->OKButton()->click();
    EXPECT_EQ(TakeMessages(),
              (std::vector<std::string>{box + " holds the character U+0141: " + keeps +
                                        ", which has no such character. No profile was made."}));
    EXPECT_EQ(NewProfileDialog(), dialog);
    EXPECT_EQ(profiles.entryList(QDir::Dirs | QDir::NoDotAndDotDot), before);
    EXPECT_EQ(ProgramFile("Kestrane.ini").find('?'), std::string::npos);
}

}  // namespace
}  // namespace kestrane
