// The Mouse and IRC tabs and the colour sets as a player uses them: steppers, typed values, the
// colour preview and what a save writes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "editor/store/program_state.h"
#include "editor/windows/main/main_window.h"
#include "editor/windows/tabs/field_tables.h"
#include "tests/player/locale_guard.h"
#include "tests/windows/editor_fixture.h"

namespace kestrane {
namespace {

// The User.ini every test loads. It holds a long fraction, a RadarTrans of 1000 beyond its field's
// bound, a MaxChatScrollback that is no number, a nick colour with channels below 0 and above 255,
// and a crosshair colour written with spaces after its commas. Lines end in CRLF, so an unedited
// save can be compared byte for byte.
constexpr const char* kUserIni =
    "[Engine.PlayerInput]\r\nMouseSensitivity=1.234567\r\nMouseSamplingTime=0.00833333\r\n"
    "MouseSmoothingMode=2\r\nbInvertMouse=TRUE\r\nRadarScale=0.3\r\nRadarTrans=1000\r\n"
    "[XInterface.GUIController]\r\nbQuietMenu=False\r\nbNoToolTips=False\r\nNickName="
    "Someone\r\nMaxChatScrollback=abc\r\n"
    "DefaultChannel=#odd\r\n"
    "IRCTextColor=(B=10,G=20,R=30,A=128)\r\nIRCNickColor=(B=-20,G=300,R=7,A=255)\r\n"
    "[XWeapons.Translauncher]\r\nCustomCrossHairColor=(R=1, G=2, B=3, A=40)\r\n";
// bShowNodeBeams stands in two sections with opposite values, so a control that reads the wrong
// section shows the wrong state.
constexpr const char* kUt2004Ini =
    "[Engine.Engine]\r\nRenderDevice=D3DDrv.D3DRenderDevice\r\n"
    "bShowNodeBeams=True\r\n[Onslaught.ONSPowerCore]\r\nbShowNodeBeams=False\r\n";

class MouseTabsTest : public test::EditorTest {
  protected:
    void Open() { StartShown(kUserIni, kUt2004Ini); }
    QLineEdit* Box(std::string_view name, int index = -1) {
        return Controls().Get<QLineEdit>({name, index});
    }
    // A real left click through QTest, so the button's handlers run as they do for a player.
    void Click(std::string_view name, int index) {
        QTest::mouseClick(Controls().Get<QAbstractButton>({name, index}), Qt::LeftButton);
    }
    // The box's Base colour is the preview the tab paints for a colour set.
    QColor Preview(int set) { return Box("tbx_IRCColor", set)->palette().color(QPalette::Base); }
    // Runs the save action and returns User.ini as it now stands on disk.
    std::string SavedUser() {
        Trigger("frmFileSave");
        return SystemFile("User.ini");
    }
};

TEST_F(MouseTabsTest, RowsLoadAndAnUneditedSaveKeepsEveryByte) {
    Open();
    EXPECT_EQ(Box("tbx_Mouse", 2)->text(), "1.234567");
    // Text set from the file leaves the cursor at 0.
    EXPECT_EQ(Box("tbx_Mouse", 2)->cursorPosition(), 0);  // a long number shows its start
    EXPECT_EQ(Box("tbx_Mouse", 3)->text(), "0.00833333");
    EXPECT_EQ(Box("tbx_Mouse", 13)->text(), "1000");  // as the file holds it, beyond the bound
    EXPECT_EQ(Controls().Value({"c_Mouse", 0}), 1);
    EXPECT_EQ(Controls().Value({"chk_SmoothMouse"}), 0);
    EXPECT_EQ(Controls().Value({"c_Assault", 8}), 0);  // the line in its own section
    EXPECT_EQ(Controls().Text({"cbx_Channel"}), "#odd");
    EXPECT_EQ(Box("tbx_IRC", 0)->text(), "Someone");
    // The channel boxes keep the file's out-of-range text as it is.
    EXPECT_EQ(Box("txb_IRC_Green", 1)->text(), "300");
    EXPECT_EQ(Box("txb_IRC_Blue", 1)->text(), "-20");
    // The preview clamps each channel to 0..255: G 300 becomes 255 and B -20 becomes 0, while the
    // boxes still read 300 and -20.
    EXPECT_EQ(Preview(1), QColor(7, 255, 0));
    // Colour set 24 is read from the crosshair line, spaces and all.
    EXPECT_EQ(Box("txb_IRC_Blue", 24)->text(), "3");
    // A save with no edits writes back every line unchanged, the unreadable abc and the CRLF ends
    // included.
    EXPECT_EQ(SavedUser(), std::string(kUserIni));
}

TEST_F(MouseTabsTest, SteppersAndTypedValuesOfTheMouseFields) {
    Open();
    QLineEdit* sensitivity = Box("tbx_Mouse", 2);
    sensitivity->setText("0.3");
    // One step down from 0.3 gives 0.25.
    Click("b_MouseSub", 2);
    EXPECT_EQ(sensitivity->text(), "0.25");
    Click("b_MouseAdd", 13);  // held at the bound by the change rule
    EXPECT_EQ(Box("tbx_Mouse", 13)->text(), "255");
    // One step down from the clamped 255 gives 250.
    Click("b_MouseSub", 13);
    EXPECT_EQ(Box("tbx_Mouse", 13)->text(), "250");
    Box("tbx_Mouse", 0)->setText("0.7");
    // Typed past this field's upper bound, the text is rewritten to 0.5, which the save below
    // shows as RadarScale.
    EXPECT_EQ(Box("tbx_Mouse", 0)->text(), "0.5");
    const std::string saved = SavedUser();
    EXPECT_NE(saved.find("MouseSensitivity=0.25\r\n"), std::string::npos);
    EXPECT_NE(saved.find("RadarTrans=250\r\n"), std::string::npos);
    EXPECT_NE(saved.find("RadarScale=0.5\r\n"), std::string::npos);
    // A field that was not touched keeps the file's own text.
    EXPECT_NE(saved.find("MouseSamplingTime=0.00833333\r\n"), std::string::npos);
}

TEST_F(MouseTabsTest, AColourStepRepaintsThePreviewAndSavesOnlyThatChannel) {
    Open();
    EXPECT_EQ(Preview(0), QColor(30, 20, 10));
    // A red step adds 5 here: 30 becomes 35.
    Click("b_IRC_Red_Add", 0);
    EXPECT_EQ(Box("txb_IRC_Red", 0)->text(), "35");
    EXPECT_EQ(Preview(0), QColor(35, 20, 10));
    Click("b_IRC_Blue_Sub", 24);
    Click("b_IRC_Blue_Sub", 24);
    // Two steps down from 3 end at 0, not below it.
    EXPECT_EQ(Box("txb_IRC_Blue", 24)->text(), "0");
    Box("txb_IRC_Green", 1)->setText("12.5");  // a channel is whole: halves away from zero
    EXPECT_EQ(Box("txb_IRC_Green", 1)->text(), "13");
    EXPECT_EQ(Preview(1), QColor(7, 13, 0));
    Box("txb_IRC_Red", 2)->setText("300");  // a colour the file lacks stays unwritten
    EXPECT_EQ(Box("txb_IRC_Red", 2)->text(), "255");
    const std::string saved = SavedUser();
    EXPECT_NE(saved.find("IRCTextColor=(B=10,G=20,R=35,A=128)\r\n"), std::string::npos);
    // Only the edited G is rewritten. B=-20 stays as the file has it, though the preview showed 0.
    EXPECT_NE(saved.find("IRCNickColor=(B=-20,G=13,R=7,A=255)\r\n"), std::string::npos);
    // The crosshair line keeps its spaced layout; only B changes.
    EXPECT_NE(saved.find("CustomCrossHairColor=(R=1, G=2, B=0, A=40)\r\n"), std::string::npos);
    EXPECT_EQ(saved.find("IRCActionColor"), std::string::npos);
}

// Every field in a comma locale: a typed value ends after a bounded number of change events,
// on a text with the point the game reads.
TEST_F(MouseTabsTest, ACommaLocaleComesToRestOnEveryField) {
    const test::LocaleGuard locale(',', '.');
    Open();
    for (int i = 0; i < static_cast<int>(kMouseFields.size()); ++i) {
        QLineEdit* box = Box("tbx_Mouse", i);
        for (const char* typed : {"0,05", "0,3", "0,75", "x", "-1"}) {
            SCOPED_TRACE(testing::Message() << "index " << i << " typed " << typed);
            // Counts textChanged: the typed text, plus at most one rewrite by the change rule, so
            // the rewrite never sets off another.
            QSignalSpy changes(box, &QLineEdit::textChanged);
            box->setText(typed);
            EXPECT_LE(changes.count(), 2);
            EXPECT_EQ(box->text().indexOf(','), -1);
            const QString rest = box->text();
            // After the value has settled, a step up and a step down must not bring back a locale
            // comma.
            Click("b_MouseAdd", i);
            Click("b_MouseSub", i);
            EXPECT_EQ(box->text().indexOf(','), -1) << rest.toStdString();
        }
    }
    Box("tbx_Mouse", 2)->setText("1,5");
    // A comma-typed 1,5 is written with the point the game reads.
    EXPECT_NE(SavedUser().find("MouseSensitivity=1.5\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kestrane
