// Every box whose text reaches a game file or Kestrane.ini refuses a character Windows-1252
// lacks, typed or pasted: the keys typed after it land where the player typed them, and a note
// at the box, which takes no focus, names the character, the box and the file. A save that meets
// one all the same says so in a message and writes nothing; no "?" ever stands for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include "editor/widgets/rich_text_box.h"
#include "editor/windows/main/main_window.h"
#include "editor/windows/tools/new_profile_dialog.h"
#include "platform/base/ansi.h"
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
constexpr const char* kUt2004Ini =
    "[Engine.Engine]\r\nRenderDevice=D3DDrv.D3DRenderDevice\r\n\r\n"
    "[WinDrv.WindowsClient]\r\nFullscreenViewportX=1024\r\nFullscreenViewportY=768\r\n"
    "TextureDetailInterface=Normal\r\n";

// Each character as a key of its own, as a player's keyboard sends it: QTest's keys for ASCII,
// a key carrying its text for any other letter.
void TypeKeys(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, static_cast<char>(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

QLabel* NoteOf(const QWidget* box) {
    return box->findChild<QLabel*>("BoxNote", Qt::FindDirectChildrenOnly);
}

// The note shown at the box, in UTF-8; empty when none shows.
std::string NoteAt(const QWidget* box) {
    const QLabel* note = NoteOf(box);
    return note && note->isVisible() ? note->text().toStdString() : std::string();
}

std::string Note(const std::string& box, const char* character, const std::string& keeps,
                 const char* outcome) {
    return box + " cannot hold the character " + character + ": " + keeps +
           ", which has no such character. " + outcome;
}

struct Box {
    QWidget* widget;
    QString Text() const {
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
        return static_cast<RichTextBox*>(widget)->toPlainText();
    }
    int Caret() const {
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->cursorPosition();
        return static_cast<RichTextBox*>(widget)->textCursor().position();
    }
    void PutCaret(int at) const {
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->setCursorPosition(at);
        auto* rich = static_cast<RichTextBox*>(widget);
        QTextCursor cursor = rich->textCursor();
        cursor.setPosition(at);
        rich->setTextCursor(cursor);
    }
};

class KeptTextTest : public test::EditorTest {
  protected:
    // Nothing asked the player anything (since `shown` messages), and no window took the
    // keyboard from the box.
    void ExpectNoMessage(QWidget* box, size_t shown = 0) {
        QApplication::processEvents();
        EXPECT_EQ(responder->Messages().size(), shown) << LastMessage();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(box->hasFocus());
    }
    std::string LastMessage() const {
        return responder->Messages().empty()
                   ? std::string()
                   : platform::FromProgramText(responder->Messages().back().text).toStdString();
    }
};

// Typed at a player's speed, key by key, into the middle of each box: a refused letter is left
// out, the keys after it land in order at the caret, and the note names the letter itself.
TEST_F(KeptTextTest, TheKeysTypedAfterARefusedLetterLandWhereTheyWereTyped) {
    StartShown(kUserIni, kUt2004Ini);
    struct Row {
        const char* tab;
        ControlRef control;
        std::string box;
        std::string keeps;
        const char* written;  // the line the save writes; a video setting takes no name:
                              // it is put back
    };
    const Row rows[] = {
        {"player",
         {"tbx_Name"},
         "The Player Name box",
         "User.ini keeps the player name as Windows-1252 text",
         "Name=PPawe W\xF3jcik layer\r\n"},
        {"player",
         {"cb_Character"},
         "The Character box",
         "User.ini keeps the character's name as Windows-1252 text",
         "Character=APawe W\xF3jcik mbrosia\r\n"},
        {"player",
         {"tbx_Stat_Name"},
         "The Stat Name box",
         "User.ini keeps the stats user name as Windows-1252 text",
         "StatsUsername=pPawe W\xF3jcik layer1\r\n"},
        {"player",
         {"tbx_Stat_Pass"},
         "The Stat Password box",
         "User.ini keeps the stats password as Windows-1252 text",
         "StatsPassword=sPawe W\xF3jcik ecret1\r\n"},
        {"irc",
         {"cbx_Channel"},
         "The Default Channel box",
         "User.ini keeps the IRC channel as Windows-1252 text",
         "DefaultChannel=#Pawe W\xF3jcik ut2004\r\n"},
        {"irc",
         {"tbx_IRC", 0},
         "The Nick Name box",
         "User.ini keeps the IRC nick name as Windows-1252 text",
         "NickName=PPawe W\xF3jcik layer\r\n"},
        {"irc",
         {"tbx_IRC", 1},
         "The Full Name box",
         "User.ini keeps the IRC full name as Windows-1252 text",
         "FullName=APawe W\xF3jcik  Player\r\n"},
        {"comm",
         {"RTB_Aliases"},
         "The Aliases box",
         "User.ini keeps the alias lines as Windows-1252 text",
         "\r\nAPawe W\xF3jcik liases[0]=(Command=\"Jump\",Alias=Jump)\r\n"},
        {"comm",
         {"RTB_TextToSpeechAlias"},
         "The Text To Speech Aliases box",
         "User.ini keeps the text-to-speech alias lines as Windows-1252 text",
         "\r\nAPawe W\xF3jcik liases=(MatchWords=(\"gg\"),ReplaceWord=\"good game\")\r\n"},
        {"video",
         {"cbx_Video", 0},
         "The Video tab's FullScreen box",
         "UT2004.ini keeps the video settings as Windows-1252 text",
         nullptr},
        {"video",
         {"cbx_Video", 2},
         "The Video tab's Detail Interface box",
         "UT2004.ini keeps the video settings as Windows-1252 text",
         nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.control.name) + " " + std::to_string(row.control.index));
        MainWindow().ShowTab(row.tab);
        QApplication::processEvents();
        QWidget* widget = Controls().Find(row.control);
        ASSERT_NE(widget, nullptr);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) widget = combo->lineEdit();
        const Box box{widget};
        widget->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        const QString before = box.Text();
        box.PutCaret(1);

        TypeKeys(widget, QString::fromUtf8("Pawe\u0142 W\u00F3jcik"));
        EXPECT_EQ(box.Text(),
                  before.left(1) + QString::fromUtf8("Pawe W\u00F3jcik") + before.mid(1));
        EXPECT_EQ(box.Caret(), 1 + 11);
        EXPECT_EQ(NoteAt(widget),
                  Note(row.box, "\xC5\x82, U+0142", row.keeps, "Nothing was added for it."));
        ExpectNoMessage(widget);

        // A word of refused letters leaves only the blank between them.
        TypeKeys(widget, QString::fromUtf8("\u0418\u0432\u0430\u043D \u041F\u0435\u0442\u0440"
                                           "\u043E\u0432"));
        EXPECT_EQ(box.Text(),
                  before.left(1) + QString::fromUtf8("Pawe W\u00F3jcik ") + before.mid(1));
        EXPECT_EQ(box.Caret(), 1 + 12);
        EXPECT_EQ(NoteAt(widget),
                  Note(row.box, "\xD0\xB2, U+0432", row.keeps, "Nothing was added for it."));
        ExpectNoMessage(widget);
        if (!row.written) static_cast<QLineEdit*>(widget)->setText(before);
    }
    // The save writes what the boxes show, the kept letters as the files' own bytes.
    Controls().Find({"pb_Player"})->setFocus();
    Trigger("frmFileSave");
    EXPECT_TRUE(responder->Messages().empty()) << LastMessage();
    const std::string files = SystemFile("User.ini") + SystemFile("UT2004.ini");
    EXPECT_EQ(files.find('?'), std::string::npos) << files;
    for (const Row& row : rows) {
        if (!row.written) continue;
        EXPECT_NE(files.find(row.written), std::string::npos) << row.control.name << "\n" << files;
    }
}

// A paste holding such a letter is refused whole; in a text of several lines the note says
// which line holds it.
TEST_F(KeptTextTest, ARefusedPasteNamesTheLetterAndInATextOfSeveralLinesItsLine) {
    StartShown(kUserIni, kUt2004Ini);
    auto* name = Controls().Get<QLineEdit>({"tbx_Name"});
    name->setFocus(Qt::MouseFocusReason);
    name->setCursorPosition(2);
    QApplication::clipboard()->setText(QString::fromUtf8("\u0418\u0432\u0430\u043D"));  // Иван
    QTest::keySequence(name, QKeySequence::Paste);
    EXPECT_EQ(name->text(), "Player");
    EXPECT_EQ(name->cursorPosition(), 2);
    EXPECT_EQ(NoteAt(name), Note("The Player Name box", "\xD0\x98, U+0418",
                                 "User.ini keeps the player name as Windows-1252 text",
                                 "None of the new text was added."));
    ExpectNoMessage(name);

    MainWindow().ShowTab("comm");
    QApplication::processEvents();
    auto* aliases = Controls().Get<RichTextBox>({"RTB_Aliases"});
    aliases->setFocus(Qt::MouseFocusReason);
    aliases->moveCursor(QTextCursor::End);
    const QString before = aliases->toPlainText();
    QApplication::clipboard()->setText(QString::fromUtf8(
        "\nAliases[1]=(Command=\"say hi\",Alias=Hi)\r\n"
        "Aliases[2]=(Command=\"say \u041F\u0440\u0438\u0432\u0435\u0442\",Alias=Pr)"));
    QTest::keySequence(aliases, QKeySequence::Paste);
    EXPECT_EQ(aliases->toPlainText(), before);
    EXPECT_EQ(NoteAt(aliases),
              "The Aliases box cannot hold the character \xD0\x9F, U+041F, in line 3 of the pasted "
              "text: User.ini keeps the alias lines as Windows-1252 text, which has no such "
              "character. None of the new text was added.");
    ExpectNoMessage(aliases);

    // The letters that fit go in whole.
    QApplication::clipboard()->setText(
        QString::fromUtf8("\r\nAliases[1]=(Command=\"say Caf\u00E9\","
                          "Alias=Cafe)"));
    QTest::keySequence(aliases, QKeySequence::Paste);
    EXPECT_EQ(aliases->toPlainText(),
              before + QString::fromUtf8("\nAliases[1]=(Command=\"say Caf\u00E9\",Alias=Cafe)"));
    Trigger("frmFileSave");
    EXPECT_TRUE(responder->Messages().empty());
    EXPECT_NE(SystemFile("User.ini").find("Aliases[1]=(Command=\"say Caf\xE9\",Alias=Cafe)\r\n"),
              std::string::npos)
        << SystemFile("User.ini");
}

// The note stands below its box, where the next box usually is: once the player goes on to
// another box, by Tab or by a click, it goes, and what they type there shows.
TEST_F(KeptTextTest, TheNoteGoesOnceThePlayerMovesToAnotherBox) {
    StartShown(kUserIni, kUt2004Ini);
    auto* name = Controls().Get<QLineEdit>({"tbx_Name"});
    auto* character = Controls().Get<QComboBox>({"cb_Character"});
    auto* statName = Controls().Get<QLineEdit>({"tbx_Stat_Name"});
    // A combo's edit field takes no focus of its own: the combo does, for it.
    const struct {
        const char* how;
        QWidget* focused;
        QLineEdit* typed;
        QWidget* next;
        Qt::FocusReason reason;
    } moves[] = {
        {"Tab", name, name, character->lineEdit(), Qt::TabFocusReason},
        {"click", name, name, statName, Qt::MouseFocusReason},
        {"click from a combo", character, character->lineEdit(), statName, Qt::MouseFocusReason}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.how);
        move.focused->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        TypeKeys(move.typed, QString::fromUtf8("\u0142"));
        ASSERT_FALSE(NoteAt(move.typed).empty());
        move.next->setFocus(move.reason);
        QApplication::processEvents();
        EXPECT_EQ(NoteAt(move.typed), "");
    }
    // A note at the box the player is in stays while they type on.
    statName->setFocus(Qt::MouseFocusReason);
    TypeKeys(statName, QString::fromUtf8("\u0142ab"));
    EXPECT_FALSE(NoteAt(statName).empty());
}

// A drop a box refuses is refused as a drop: a drag that moves text takes it from where it
// came only when the drop is taken, so the dragged text stays there.
TEST_F(KeptTextTest, ADropTheBoxRefusesLeavesTheDraggedTextWhereItWas) {
    StartShown(std::string(kUserIni) + "[XInterface.HudBase]\r\nHudScale=1.000000\r\n", kUt2004Ini);
    MainWindow().BuildEveryPage();
    const QString ivan = QString::fromUtf8("\u0418\u0432\u0430\u043D");  // Иван
    const struct {
        ControlRef box;
        const char* tab;
        QString dropped;
        bool taken;
        QString after;  // the box's text once the drop is over
    } rows[] = {
        {{"tbx_Name"}, "player", "Jan", true, "PlayerJan"},
        {{"tbx_Name"}, "player", ivan, false, "PlayerJan"},
        {{"tbx_Comm", 5}, "comm", ".5", true, "1.5"},
        {{"tbx_Comm", 5}, "comm", "Aliases", false, "1.5"},
        {{"RTB_Aliases"}, "comm", ivan, false, "Aliases[0]=(Command=\"Jump\",Alias=Jump)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.box.name) + " " + row.dropped.toStdString());
        MainWindow().ShowTab(row.tab);
        QApplication::processEvents();
        QWidget* widget = Controls().Find(row.box);
        ASSERT_NE(widget, nullptr);
        auto* rich = qobject_cast<RichTextBox*>(widget);
        QWidget* target = rich ? rich->viewport() : widget;
        const QPoint atTheEnd(target->width() - 3, target->height() / 2);

        QMimeData dragged;
        dragged.setText(row.dropped);
        // As a drag brings it: the box takes the drag on entering, then the drop.
        QDragEnterEvent enter(atTheEnd, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(atTheEnd, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton,
                        Qt::NoModifier);
        drop.setDropAction(Qt::MoveAction);
        QApplication::sendEvent(target, &drop);
        EXPECT_EQ(drop.isAccepted(), row.taken);
        EXPECT_EQ(Box{widget}.Text(), row.after);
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
    aliases->textCursor().insertText(QString::fromUtf8("\r\n\u0141\u00F3d\u017A"));
    Trigger("frmFileSave");
    ASSERT_EQ(responder->Messages().size(), 1u);
    EXPECT_EQ(LastMessage(),
              "The Aliases box holds the character \xC5\x81, U+0141, in line 2: User.ini keeps "
              "the alias lines as Windows-1252 text, which has no such character.\r\n"
              "The Player Name box holds the character \xC5\x81, U+0141: User.ini keeps the "
              "player name as Windows-1252 text, which has no such character.\r\n"
              "\r\nNothing was saved.");
    EXPECT_EQ(SystemFile("User.ini"), kUserIni);
}

TEST_F(KeptTextTest, TheRawBoxesSaveNeverWritesAQuestionMark) {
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
        const size_t shown = responder->Messages().size();
        box->setFocus(Qt::MouseFocusReason);
        box->moveCursor(QTextCursor::Start);
        box->moveCursor(QTextCursor::Down);
        // Typed at the start of the second line: the ó is kept, the Ł and the ź are not.
        const int lineStart = box->textCursor().position();
        TypeKeys(box, QString::fromUtf8("\u0141\u00F3d\u017A"));
        EXPECT_EQ(box->textCursor().position(), lineStart + 2);
        EXPECT_EQ(box->textCursor().block().text().left(2), QString::fromUtf8("\u00F3d"));
        EXPECT_EQ(NoteAt(box),
                  Note(row.box, "\xC5\xBA, U+017A", row.keeps, "Nothing was added for it."));
        ExpectNoMessage(box, shown);
        // Slipped in all the same: Save says so and leaves the file.
        box->textCursor().insertText(QString::fromUtf8("\u0141"));
        Controls().Get<QAbstractButton>({"cb_SaveUser", row.index})->click();
        EXPECT_EQ(LastMessage(),
                  row.box + " holds the character \xC5\x81, U+0141, in line 2: " + row.keeps +
                      ", which has no such character. Nothing was "
                      "written.");
        EXPECT_EQ(SystemFile(row.file), before);
        // Without it, the kept letters are written as the file's own bytes.
        box->textCursor().deletePreviousChar();
        const size_t messages = responder->Messages().size();
        Controls().Get<QAbstractButton>({"cb_SaveUser", row.index})->click();
        EXPECT_EQ(responder->Messages().size(), messages);
        std::string want = before;
        want.insert(want.find("\r\n") + 2,
                    "\xF3"
                    "d");
        EXPECT_EQ(SystemFile(row.file), want);
    }
}

TEST_F(KeptTextTest, TheNewProfileNameRefusesWhatKestraneIniCannotHoldBesideItsBox) {
    StartShown(kUserIni);
    const QDir profiles(QString::fromStdString(prefix->ProgramFolder() + "/Profiles"));
    const QStringList before = profiles.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    Trigger("mnuNewProfile");
    frmNewProfile* dialog = NewProfileDialog();
    ASSERT_NE(dialog, nullptr);
    QLineEdit* name = dialog->tbxNewProfile();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    const std::string box = "The New Profile Name box";
    const std::string keeps = "Kestrane.ini keeps the profile name as Windows-1252 text";
    TypeKeys(name, QString::fromUtf8("Pawe\u0142 W\u00F3jcik"));
    EXPECT_EQ(name->text(), QString::fromUtf8("Pawe W\u00F3jcik"));
    EXPECT_EQ(NoteAt(name), Note(box, "\xC5\x82, U+0142", keeps, "Nothing was added for it."));
    ExpectNoMessage(name);
    // The note stands beside the box, never over it.
    const QRect boxOnScreen(name->mapToGlobal(QPoint(0, 0)), name->size());
    EXPECT_FALSE(NoteOf(name)->frameGeometry().intersects(boxOnScreen));

    name->setValidator(nullptr);
    name->setText(QString::fromUtf8("\u0141\u00F3d\u017A"));
    dialog->OKButton()->click();
    EXPECT_EQ(LastMessage(), box + " holds the character \xC5\x81, U+0141: " + keeps +
                                 ", which has no such character. No profile was made.");
    EXPECT_EQ(NewProfileDialog(), dialog);
    EXPECT_EQ(profiles.entryList(QDir::Dirs | QDir::NoDotAndDotDot), before);
    EXPECT_EQ(ProgramFile("Kestrane.ini").find('?'), std::string::npos);
}

}  // namespace
}  // namespace kestrane
