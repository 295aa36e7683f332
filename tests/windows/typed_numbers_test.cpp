// Numbers typed key by key into the main window's numeric fields, as a player types them, then
// saved: each line holds what was typed, or the field's bound when it lies outside.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <clocale>

#include "editor/instant_action/instant_state.h"
#include "editor/instant_action/option_rows.h"
#include "editor/widgets/rich_text_box.h"
#include "editor/windows/main/control_registry.h"
#include "editor/windows/main/main_window.h"
#include "editor/windows/tools/instant_action_window.h"
#include "tests/player/locale_guard.h"
#include "tests/support/round_trip.h"
#include "tests/support/test_paths.h"
#include "tests/windows/cache_fixture.h"
#include "tests/windows/editor_fixture.h"

namespace kestrane::test {
namespace {

constexpr const char* kUserIni =
    "[Engine.PlayerInput]\r\nMouseSmoothingStrength=0.3\r\nMouseSensitivity=3.000000\r\n"
    "MouseSamplingTime=0.008333\r\nMouseAccelThreshold=0.000000\r\nDoubleClickTime=0.250000\r\n"
    "[XInterface.HudBase]\r\nHudScale=1.000000\r\nHudOpacity=255.000000\r\n"
    "[Engine.PlayerController]\r\nAmbientSoundScaling=0.800000\r\nBob=0.010000\r\n"
    "DesiredFOV=90.000000\r\nDefaultFOV=85.000000\r\nDynamicPingThreshold=400.000000\r\n"
    "ConfiguredInternetSpeed=1234567890123456789012345678901234567890\r\n"
    "[UT2k4Assault.HUD_Assault]\r\nObjectiveProgressPulseTime=8.000000\r\nASRadarPosX=0.8\r\n"
    "ASRadarPosY=0.4\r\nObjectiveScale=1.5\r\n[Onslaught.ONSHUDOnslaught]\r\nRadarScale=0.3\r\n"
    "RadarPosX=0.9\r\nRadarPosY=0.6\r\nIconScale=2.5\r\nRadarTrans=255.000000\r\n";
constexpr const char* kUt2004Ini =
    "[Engine.Engine]\r\nRenderDevice=D3DDrv.D3DRenderDevice\r\n[WinDrv.WindowsClient]\r\n"
    "Gamma=0.800000\r\nBrightness=0.800000\r\nContrast=0.800000\r\n"
    "MinDesiredFrameRate=35.000000\r\n[ALAudio.ALAudioSubsystem]\r\nMusicVolume=0.800000\r\n"
    "SoundVolume=0.900000\r\n";

struct Typed {
    ControlRef box;
    const char* typed;
    const char* key;    // its line in User.ini, or in UT2004.ini when `ut` is set
    const char* saved;  // what that line holds after the save
    bool ut = false;
};

std::string Line(const std::string& text, const char* key) {
    const std::string start = std::string("\n") + key + "=";
    const size_t at = text.find(start);
    if (at == std::string::npos) return "(no line)";
    const size_t from = at + start.size();
    return text.substr(from, text.find("\r\n", from) - from);
}

// Each character as one key press, as a keyboard layout sends it (QTest's key clicks know
// Latin-1 only, not fr_FR's narrow no-break space).
void TypeKeys(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

// How a text reaches a box: QTest's key clicks, each character as a key of a keyboard layout
// (TypeKeys), or pasted in one go.
enum class Entry { QtKeys, LayoutKeys, Paste };

class TypedNumbersTest : public EditorTest {
  protected:
    QLineEdit* Box(ControlRef ref) { return Controls().Get<QLineEdit>(ref); }

    // The tab that holds the box comes to the front, and the box takes the focus.
    void Focus(QLineEdit* box) {
        for (QWidget* w = box->parentWidget(); w; w = w->parentWidget()) {
            if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
                for (int i = 0; i < tabs->count(); ++i) {
                    if (tabs->widget(i)->isAncestorOf(box)) tabs->setCurrentIndex(i);
                }
            }
        }
        box->activateWindow();
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
    }

    // The box takes the focus, and its text is selected and typed (or pasted) over.
    void TypeOver(QLineEdit* box, const char* utf8, Entry entry) {
        Focus(box);
        box->selectAll();
        const QString text = QString::fromUtf8(utf8);
        if (entry == Entry::QtKeys) QTest::keyClicks(box, text);
        if (entry == Entry::LayoutKeys) TypeKeys(box, text);
        if (entry == Entry::Paste) box->insert(text);
    }

    // Each box is selected and typed over key by key; the focus then moves to the next box, and
    // the last one is still being typed in when File > Save runs.
    void TypeAllThenSave(const std::vector<Typed>& rows) {
        MainWindow().BuildEveryPage();
        for (const Typed& row : rows) {
            QLineEdit* box = Box(row.box);
            ASSERT_NE(box, nullptr);
            TypeOver(box, row.typed, Entry::QtKeys);
        }
        Trigger("frmFileSave");
        const std::string user = SystemFile("User.ini");
        const std::string ut = SystemFile("UT2004.ini");
        for (const Typed& row : rows) {
            EXPECT_EQ(Line(row.ut ? ut : user, row.key), row.saved)
                << row.box.name << "(" << row.box.index << ") typed " << row.typed;
        }
    }
};

TEST_F(TypedNumbersTest, FractionsBelowOneTypedIntoEveryTabAreSavedAsTyped) {
    StartShown(kUserIni, kUt2004Ini);
    std::vector<Typed> rows = {
        {{"tbx_Comm", 3}, "0.5", "AmbientSoundScaling", "0.5"},
        {{"tbx_Comm", 4}, "0.5", "HudOpacity", "0.5"},
        {{"tbx_Bob"}, "0.5", "Bob", "0.5"},
        {{"tbx_FOV"}, "90.5", "DesiredFOV", "90.5"},
        {{"tbx_video", 0}, "0.5", "Gamma", "0.5", true},
        {{"tbx_video", 1}, "0.5", "Brightness", "0.5", true},
        {{"tbx_MinRefRate"}, "0.5", "MinDesiredFrameRate", "0.5", true},
        {{"tbx_video", 24}, "0.5", "MusicVolume", "0.5", true},
        {{"tbx_video", 26}, "0.05", "SoundVolume", "0.05", true},
    };
    const char* mouseKeys[] = {"RadarScale",
                               "MouseSmoothingStrength",
                               "MouseSensitivity",
                               "MouseSamplingTime",
                               "MouseAccelThreshold",
                               "DoubleClickTime",
                               "RadarPosX",
                               "RadarPosY",
                               "ObjectiveProgressPulseTime",
                               "ASRadarPosY",
                               "ASRadarPosX",
                               "ObjectiveScale",
                               "IconScale",
                               "RadarTrans"};
    for (int i = 0; i < 14; ++i) rows.push_back({{"tbx_Mouse", i}, "0.5", mouseKeys[i], "0.5"});
    // Last, so the save itself finishes it.
    rows.push_back({{"tbx_Comm", 5}, "0.7", "HudScale", "0.7"});
    TypeAllThenSave(rows);
    EXPECT_TRUE(responder->Messages().empty());
}

TEST_F(TypedNumbersTest, NumbersPastABoundAndHalfTypedNumbersAreSavedAsTheRuleLeavesThem) {
    StartShown(kUserIni, kUt2004Ini);
    TypeAllThenSave({
        {{"tbx_Mouse", 2}, "30", "MouseSensitivity", "25"},
        {{"tbx_Mouse", 6}, "1.5", "RadarPosX", "1"},
        {{"tbx_Mouse", 0}, "0.05", "RadarScale", "0.1"},
        {{"tbx_Mouse", 3}, "0.058333", "MouseSamplingTime", "0.058333"},
        {{"tbx_Mouse", 1}, "-", "MouseSmoothingStrength", "0.3"},
        {{"tbx_Comm", 5}, "12", "HudScale", "9"},
        {{"tbx_Comm", 9}, "-5", "DynamicPingThreshold", "0"},
        {{"tbx_FOV2"}, "200", "DefaultFOV", "180"},
        {{"tbx_video", 0}, "3", "Gamma", "2.5", true},
        {{"tbx_video", 2}, "0.", "Contrast", "0", true},
        // Still typed when the save runs: no number yet, so the remembered text.
        {{"tbx_Bob"}, "-", "Bob", "0.010000"},
    });
}

// A step on a whole-number setting holding a number past the game's integer is refused with
// the reason, and the line stays as it was.
TEST_F(TypedNumbersTest, AStepFromAFortyDigitInternetSpeedIsRefused) {
    StartShown(kUserIni, kUt2004Ini);
    MainWindow().BuildEveryPage();
    QTest::mouseClick(Controls().Get<QAbstractButton>({"b_Add", 10}), Qt::LeftButton);
    ASSERT_EQ(responder->Messages().size(), 1u);
    EXPECT_NE(responder->Messages()[0].text.find("2147483647"), std::string::npos);
    EXPECT_EQ(Box({"tbx_Comm", 10})->text(), "1234567890123456789012345678901234567890");
    Trigger("frmFileSave");
    EXPECT_EQ(SystemFile("User.ini"), kUserIni);
}

// The locales the table runs under, through the separators' seam.
constexpr Locale kLocales[] = {kC, kEnUS, kDeDE, kFrFR};

// One field of each kind, with the line that holds its setting.
struct FieldOfKind {
    ControlRef box;
    const char* key;
    bool ut;  // in UT2004.ini, else User.ini
};
const FieldOfKind kWholeField{{"tbx_video", 23}, "Channels", true};
const FieldOfKind kLanSpeed{{"tbx_Comm", 11}, "ConfiguredLanSpeed", false};
const FieldOfKind kMessageCount{{"tbx_Comm", 6}, "ConsoleMessageCount", false};
const FieldOfKind kFractionField{{"tbx_video", 24}, "MusicVolume", true};
const FieldOfKind kVoiceVolume{{"tbx_video", 27}, "VoiceVolume", true};
const FieldOfKind kPing{{"tbx_Comm", 9}, "DynamicPingThreshold", false};
const FieldOfKind kHudScale{{"tbx_Comm", 5}, "HudScale", false};
const FieldOfKind kVoiceRadius{{"tbx_video", 32}, "SpatializedVoiceRadius", true};
const FieldOfKind kFrameRate{{"tbx_MinRefRate"}, "MinDesiredFrameRate", true};
const FieldOfKind kRedChannel{{"txb_IRC_Red", 0}, "IRCTextColor", false};
const FieldOfKind kGreenChannel{{"txb_IRC_Green", 0}, "IRCTextColor", false};

// A number pasted into a field (typed in one go), the field left with Tab, then File > Save.
struct TypedRow {
    Locale locale;
    const FieldOfKind* field;
    const char* typed;  // UTF-8
    const char* shown;  // nullptr: no number, the field's earlier text comes back
    const char* line;   // the key's value after the save; nullptr: the line as it was
};

constexpr const char* kTableUserIni =
    "[Engine.PlayerController]\r\nDynamicPingThreshold=400.000000\r\n"
    "ConfiguredLanSpeed=20000\r\n[XInterface.HudBase]\r\nHudScale=1.000000\r\n"
    "ConsoleMessageCount=4\r\n[XInterface.ExtendedConsole]\r\n"
    "IRCTextColor=(B=10,G=20,R=30,A=255)\r\n";
constexpr const char* kTableUt2004Ini =
    "[Engine.Engine]\r\nRenderDevice=D3DDrv.D3DRenderDevice\r\n[WinDrv.WindowsClient]\r\n"
    "MinDesiredFrameRate=35.000000\r\n[ALAudio.ALAudioSubsystem]\r\nChannels=32\r\n"
    "MusicVolume=0.800000\r\nSoundVolume=0.900000\r\nVoiceVolume=0.700000\r\n"
    "SpatializedVoiceRadius=20000.000000\r\n";

const TypedRow kTypedRows[] = {
    {kC, &kWholeField, "1,000", "1000", "1000"},
    {kC, &kFractionField, "0,5", nullptr, nullptr},
    {kC, &kFractionField, "1e2", "100", "100"},
    {kEnUS, &kWholeField, "1,000", "1000", "1000"},
    {kEnUS, &kFractionField, "0,5", nullptr, nullptr},
    {kEnUS, &kVoiceVolume, "-0,25", nullptr, nullptr},
    {kEnUS, &kHudScale, "0,5", nullptr, nullptr},
    {kEnUS, &kLanSpeed, "9,000", "9000", "9000"},
    {kEnUS, &kPing, "2,5", nullptr, nullptr},
    {kEnUS, &kVoiceRadius, "1,500", "1500", "1500"},
    {kEnUS, &kFractionField, "12,345.5", "12345.5", "12345.5"},
    {kEnUS, &kLanSpeed, "1e2", "100", "100"},
    {kEnUS, &kVoiceRadius, "1e2", "100", "100"},
    {kEnUS, &kMessageCount, "1.000", "1", "1"},
    {kEnUS, &kWholeField, "2.5", "3", "3"},
    {kEnUS, &kFractionField, "1.000,5", nullptr, nullptr},
    {kEnUS, &kFractionField, "0.50", "0.50", "0.50"},  // typed as the game reads it
    {kEnUS, &kRedChannel, "1,5", nullptr, nullptr},
    {kEnUS, &kRedChannel, "1e2", "100", "(B=10,G=20,R=100,A=255)"},
    {kEnUS, &kGreenChannel, "2.5", "3", "(B=10,G=3,R=100,A=255)"},
    {kEnUS, &kRedChannel, "12", "12", "(B=10,G=3,R=12,A=255)"},
    {kDeDE, &kFractionField, "0,5", "0.5", "0.5"},
    {kDeDE, &kWholeField, "1.000", "1", "1"},
    {kDeDE, &kFrameRate, "1.000", "1.000", "1.000"},  // "." is the point: one, as typed
    {kDeDE, &kWholeField, "2,5", "3", "3"},
    {kDeDE, &kFractionField, "1.000,5", nullptr, nullptr},
    {kDeDE, &kLanSpeed, "1 000", nullptr, nullptr},
    {kDeDE, &kWholeField, "1e2", "100", "100"},
    {kDeDE, &kRedChannel, "2,5", "3", "(B=10,G=20,R=3,A=255)"},
    {kDeDE, &kGreenChannel, "1.000", "1", "(B=10,G=1,R=3,A=255)"},
    {kFrFR, &kLanSpeed, "2\u202F000", "2000", "2000"},
    {kFrFR, &kWholeField, "2\u00A0000", "2000", "2000"},
    {kFrFR, &kLanSpeed, "3 000", nullptr, nullptr},
    {kFrFR, &kVoiceRadius, "12\u202F345,5", "12345.5", "12345.5"},
    {kFrFR, &kFractionField, "0,5", "0.5", "0.5"},
};

class NumbersInEveryLocaleTest : public TypedNumbersTest {
  protected:
    // A fresh editor on the table's files, shown and active, every page built.
    void Restart() {
        TearDown();
        SetUp();
        StartShown(kTableUserIni, kTableUt2004Ini);
        MainWindow().BuildEveryPage();
    }
    std::string FileOf(const FieldOfKind& f) {
        return SystemFile(f.ut ? "UT2004.ini" : "User.ini");
    }
    // A fresh editor on the Assault options and one map, its Instant Action window open and
    // active.
    void OpenAssaultInstantAction(frmInstantAction*& w);
};

TEST_F(NumbersInEveryLocaleTest, ATypedNumberIsShownOnLeavingTheFieldAsTheSaveWritesIt) {
    for (const Locale& locale : kLocales) {
        SCOPED_TRACE(locale.name);
        const LocaleGuard guard(locale.decimal, locale.group);
        // Each row pasted, then, on fresh files, typed key by key: both end alike.
        for (const bool keyByKey : {false, true}) {
            Restart();
            for (const TypedRow& row : kTypedRows) {
                if (std::string_view(row.locale.name) != locale.name) continue;
                const FieldOfKind& f = *row.field;
                SCOPED_TRACE(std::string(f.box.name) + "(" + std::to_string(f.box.index) + ") " +
                             (keyByKey ? "typed " : "pasted ") + row.typed);
                const std::string lineBefore = Line(FileOf(f), f.key);
                QLineEdit* box = Box(f.box);
                ASSERT_NE(box, nullptr);
                const QString earlier = box->text();
                TypeOver(box, row.typed, keyByKey ? Entry::LayoutKeys : Entry::Paste);
                QTest::keyClick(box, Qt::Key_Tab);
                EXPECT_FALSE(box->hasFocus());
                EXPECT_EQ(box->text(), row.shown ? QString::fromUtf8(row.shown) : earlier);
                Trigger("frmFileSave");
                EXPECT_EQ(Line(FileOf(f), f.key), row.line ? row.line : lineBefore);
            }
        }
        // A setting no one touched keeps the file's own text.
        EXPECT_EQ(Line(SystemFile("UT2004.ini"), "SoundVolume"), "0.900000");
        EXPECT_TRUE(responder->Messages().empty());
    }
}

// Save, Play and a stepper each finish the typing in the focused field first.
TEST_F(NumbersInEveryLocaleTest, SaveAndAStepperWriteWhatTheFieldThenShows) {
    const LocaleGuard german(',', '.');
    Restart();
    QLineEdit* channels = Box(kWholeField.box);
    TypeOver(channels, "2,5", Entry::QtKeys);
    EXPECT_EQ(channels->text(), "2,5");  // as typed, until the player is done
    Trigger("frmFileSave");              // still typed in
    EXPECT_EQ(channels->text(), "3");
    EXPECT_EQ(Line(SystemFile("UT2004.ini"), "Channels"), "3");
    QLineEdit* lan = Box(kLanSpeed.box);
    TypeOver(lan, "2,5", Entry::QtKeys);
    QTest::mouseClick(Controls().Get<QAbstractButton>({"b_Add", 11}), Qt::LeftButton);
    EXPECT_EQ(lan->text(), "1003");  // "3", then one step of 1000
    EXPECT_TRUE(responder->Messages().empty());
}

// Instant Action's options: each typed, left with Tab; Play writes UT2004.ini and starts the
// game with the same numbers.
struct OptionRow {
    Locale locale;
    int box;            // tbx_Ass(box) of the Assault frame, or the bots box
    const char* key;    // its line in [UT2k4Assault.ASGameInfo]
    const char* typed;  // UTF-8
    const char* shown;  // nullptr: the earlier text comes back and the line stays
};

constexpr const char* kAssaultIni =
    "[Engine.Engine]\r\nRenderDevice=D3DDrv.D3DRenderDevice\r\n\r\n"
    "[UT2k4Assault.ASGameInfo]\r\nRoundLimit=1\r\nRoundTimeLimit=10\r\nPracticeTimeLimit=3\r\n"
    "ReinforcementsFreq=10\r\nFriendlyFireScale=0.600000\r\nSpawnProtectionTime=2.000000\r\n"
    "ResetTimeDelay=5\r\nGoalScore=2\r\nMaxLives=0\r\nTimeLimit=20\r\n";

const OptionRow kOptionRows[] = {
    {kEnUS, 0, "RoundLimit", "1,000", "1000"},
    {kEnUS, 5, "SpawnProtectionTime", "1,5", nullptr},
    {kEnUS, 4, "FriendlyFireScale", "0,5", nullptr},  // never 0
    {kEnUS, 9, "TimeLimit", "2.5", "3"},
    {kEnUS, kBotsBox, nullptr, "1e1", "10"},
    {kDeDE, 3, "ReinforcementsFreq", "1 000", nullptr},
    {kDeDE, 6, "ResetTimeDelay", "1.000,5", nullptr},
    {kDeDE, 7, "GoalScore", "2\u00A0000", nullptr},
    {kDeDE, 4, "FriendlyFireScale", "0,5", "0.5"},
    {kDeDE, 5, "SpawnProtectionTime", "0.50", "0.50"},  // typed as the game reads it
    {kDeDE, kBotsBox, nullptr, "7,4", "7"},
    {kFrFR, 7, "GoalScore", "2\u202F000", "2000"},
    {kFrFR, 4, "FriendlyFireScale", "0,5", "0.5"},
    {kFrFR, 0, "RoundLimit", "1e2", "100"},
    {kC, 8, "MaxLives", "1,000", "1000"},
};

std::string AssaultLine(const std::string& ini, const char* key) {
    return Line(ini.substr(ini.find("[UT2k4Assault.ASGameInfo]")), key);
}

// The command line Play starts the game with on the Assault map.
std::string AssaultArguments(const std::string& bots) {
    return "AS-Alpha.ut2?Game=UT2k4Assault.ASGameInfo?Numbots=" + bots + "?Difficulty=0";
}

void NumbersInEveryLocaleTest::OpenAssaultInstantAction(frmInstantAction*& w) {
    TearDown();
    SetUp();
    ResetInstantAction();
    Install(kSmallUserIni, kAssaultIni);
    prefix->Write("UT2004/Maps/AS-Alpha.ut2", "map");
    ASSERT_TRUE(Start());
    Trigger("mnuInstantActionSettings");
    w = MainWindow().findChild<frmInstantAction*>();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

TEST_F(NumbersInEveryLocaleTest, InstantActionWritesItsOptionsAndBotsAsTheBoxesShowThem) {
    for (const Locale& locale : kLocales) {
        SCOPED_TRACE(locale.name);
        const LocaleGuard guard(locale.decimal, locale.group);
        frmInstantAction* w = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenAssaultInstantAction(w));
        std::string bots = "5";
        for (const OptionRow& row : kOptionRows) {
            if (std::string_view(row.locale.name) != locale.name) continue;
            SCOPED_TRACE(std::string("tbx_Ass(") + std::to_string(row.box) + ") typed " +
                         row.typed);
            QLineEdit* box = w->tbx_Ass(row.box);
            const QString earlier = box->text();
            ASSERT_NO_FATAL_FAILURE(TypeOver(box, row.typed, Entry::Paste));
            QTest::keyClick(box, Qt::Key_Tab);
            EXPECT_EQ(box->text(), row.shown ? QString::fromUtf8(row.shown) : earlier);
            if (row.box == kBotsBox) bots = box->text().toStdString();
        }
        EXPECT_EQ(w->rtb_CmdArgs()->Text(), AssaultArguments(bots));
        const size_t started = launches.size();
        QTest::mouseClick(w->Play(), Qt::LeftButton);
        EXPECT_TRUE(responder->Messages().empty());
        const std::string ut = SystemFile("UT2004.ini");
        for (const OptionRow& row : kOptionRows) {
            if (std::string_view(row.locale.name) != locale.name || !row.key) continue;
            SCOPED_TRACE(row.key);
            EXPECT_EQ(AssaultLine(ut, row.key),
                      row.shown ? row.shown : AssaultLine(kAssaultIni, row.key));
        }
        ASSERT_EQ(launches.size(), started + 1);
        EXPECT_EQ(launches.back().arguments, AssaultArguments(bots));
    }
}

// The numbers players were found to type, each typed key by key (each character one key, as
// a keyboard layout sends it), the field left with Tab, then File > Save; and each pasted whole.
struct FoundRow {
    Locale locale;
    const FieldOfKind* field;
    const char* typed;  // UTF-8
    const char* shown;  // the field once left
    const char* line;   // the key's value after the save
    bool pasteRefused;  // pasted whole it is no number: refused, the field keeps its text
};

// The fields of the table above, by what the found files hold in them.
const FieldOfKind& kChannels48 = kWholeField;
const FieldOfKind& kMusic045 = kFractionField;
const FieldOfKind& kVoice070 = kVoiceVolume;
const FieldOfKind& kHudScale1 = kHudScale;
const FieldOfKind kGamma{{"tbx_video", 0}, "Gamma", true};
const FieldOfKind kDetailBias{{"tbx_video", 9}, "DetailTexMipBias", true};

constexpr const char* kFoundUserIni = "[XInterface.HudBase]\r\nHudScale=1.000000\r\n";
constexpr const char* kFoundUt2004Ini =
    "[Engine.Engine]\r\nRenderDevice=D3DDrv.D3DRenderDevice\r\n[WinDrv.WindowsClient]\r\n"
    "Gamma=0.800000\r\n[D3DDrv.D3DRenderDevice]\r\nDetailTexMipBias=0.000000\r\n"
    "[ALAudio.ALAudioSubsystem]\r\nChannels=48\r\nMusicVolume=0.450000\r\n"
    "VoiceVolume=0.700000\r\n";

const FoundRow kFoundRows[] = {
    // A key that cannot make a number is not taken; the keys after it land as typed.
    {kDeCH, &kChannels48, "1'000", "1000", "1000", false},
    {kC, &kChannels48, "12x3", "123", "123", true},
    {kC, &kChannels48, "0x10", "010", "010", true},
    {kC, &kChannels48, "1_000", "1000", "1000", true},
    {kC, &kVoice070, "\u22125", "-5", "-5", false},
    // The locale's own number characters.
    {kArEG, &kMusic045, "0\u066B5", "0.5", "0.5", false},
    {kArEG, &kHudScale1, "1\u066B5", "1.5", "1.5", false},
    {kArEG, &kGamma, "1\u066B2", "1.2", "1.2", false},
    {kArEG, &kChannels48, "\u0661\u066C\u0660\u0660\u0660", "1000", "1000", false},
    {kArEG, &kVoice070, "\u061C-\u0660\u066B\u0665", "-0.5", "-0.5", false},
    {kFaIR, &kMusic045, "\u06F0\u066B\u06F5", "0.5", "0.5", false},
    {kFaIR, &kDetailBias, "\u200E\u2212\u06F0\u066B\u06F2", "-0.2", "-0.2", false},
    {kSvSE, &kDetailBias, "\u22120,5", "-0.5", "-0.5", false},
    {kSvSE, &kChannels48, "1\u00A0000", "1000", "1000", false},
    {kDeCH, &kChannels48, "2\u2019000", "2000", "2000", false},
    {kHiIN, &kMusic045, "\u0966.\u096D", "0.7", "0.7", false},
    {kC, &kChannels48, "\uFF11\uFF12", "12", "12", false},
};

class NumbersAsFoundTest : public NumbersInEveryLocaleTest {
  protected:
    void RestartOnFoundFiles() {
        TearDown();
        SetUp();
        StartShown(kFoundUserIni, kFoundUt2004Ini);
        MainWindow().BuildEveryPage();
    }
};

TEST_F(NumbersAsFoundTest, EachNumberReachesTheFileAsThePlayerMeantIt) {
    for (const FoundRow& row : kFoundRows) {
        const FieldOfKind& f = *row.field;
        for (const bool keyByKey : {true, false}) {
            SCOPED_TRACE(std::string(row.locale.name) + " " + f.key +
                         (keyByKey ? " typed " : " pasted ") + row.typed);
            const LocaleGuard guard(row.locale);
            RestartOnFoundFiles();
            const std::string lineBefore = Line(FileOf(f), f.key);
            QLineEdit* box = Box(f.box);
            const QString earlier = box->text();
            TypeOver(box, row.typed, keyByKey ? Entry::LayoutKeys : Entry::Paste);
            const bool refused = !keyByKey && row.pasteRefused;
            QTest::keyClick(box, Qt::Key_Tab);
            EXPECT_EQ(box->text(), refused ? earlier : QString::fromUtf8(row.shown));
            Trigger("frmFileSave");
            EXPECT_EQ(Line(FileOf(f), f.key), refused ? lineBefore : row.line);
            EXPECT_EQ(Line(SystemFile("UT2004.ini"), "RenderDevice"), "D3DDrv.D3DRenderDevice");
            EXPECT_TRUE(responder->Messages().empty());
        }
    }
}

// The key is not taken: the text and the caret stay exactly where they were, and the next key
// lands there. The earlier text never comes back while the player types.
TEST_F(NumbersAsFoundTest, AStrayKeyLeavesTheTextAndTheCaretAsTheyWere) {
    const LocaleGuard english(kEnUS);
    RestartOnFoundFiles();
    QLineEdit* music = Box(kMusic045.box);
    TypeOver(music, "0.9", Entry::QtKeys);
    QTest::keyClick(music, Qt::Key_X);
    EXPECT_EQ(music->text(), "0.9");
    EXPECT_EQ(music->cursorPosition(), 3);
    QTest::keyClick(music, Qt::Key_7);
    EXPECT_EQ(music->text(), "0.97");
    // In the middle: "0.95" with the caret after "0.9".
    music->selectAll();
    QTest::keyClicks(music, "0.95");
    QTest::keyClick(music, Qt::Key_Left);
    QTest::keyClick(music, Qt::Key_X);
    EXPECT_EQ(music->text(), "0.95");
    EXPECT_EQ(music->cursorPosition(), 3);
    QTest::keyClick(music, Qt::Key_7);
    EXPECT_EQ(music->text(), "0.975");
    EXPECT_EQ(music->cursorPosition(), 4);
    // A paste that is no number is refused whole, caret and all.
    music->setCursorPosition(2);
    music->insert("1x");
    EXPECT_EQ(music->text(), "0.975");
    EXPECT_EQ(music->cursorPosition(), 2);
    // A separator is taken: typed where it makes no number, the text waits until the player
    // leaves, and then the earlier text comes back whole.
    music->selectAll();
    QTest::keyClicks(music, "0,5");
    EXPECT_EQ(music->text(), "0,5");
    QTest::keyClick(music, Qt::Key_Tab);
    EXPECT_EQ(music->text(), "0.45");
    Trigger("frmFileSave");
    EXPECT_EQ(Line(SystemFile("UT2004.ini"), "MusicVolume"), "0.450000");
}

// The settings the game keeps whole (its own files write them without a point) are shown and
// written whole; the decimal ones beside them keep their fraction.
TEST_F(NumbersAsFoundTest, WholeSettingsAreShownAndWrittenWhole) {
    constexpr const char* kUser =
        "[XInterface.ExtendedConsole]\r\nMaxChatScrollback=100\r\n"
        "InputHistorySize=16\r\n";
    constexpr const char* kUt =
        "[Engine.Engine]\r\nRenderDevice=D3DDrv.D3DRenderDevice\r\n[WinDrv.WindowsClient]\r\n"
        "AnimMeshDynamicLOD=0.000000\r\nTextureMaxLOD=0\r\nTextureMinLOD=0\r\n"
        "[D3DDrv.D3DRenderDevice]\r\nLevelOfAnisotropy=1\r\nTerrainLOD=0\r\n"
        "[OpenGLDrv.OpenGLRenderDevice]\r\nLevelOfAnisotropy=1.000000\r\nAppleVA=1\r\n";
    const struct {
        ControlRef box;
        const char* section;
        const char* key;
        const char* written;  // of "2.5"
    } rows[] = {
        {{"tbx_video", 8}, "[D3DDrv.D3DRenderDevice]", "LevelOfAnisotropy", "3"},
        {{"tbx_video", 12}, "[D3DDrv.D3DRenderDevice]", "TerrainLOD", "3"},
        {{"tbx_video", 17}, "[OpenGLDrv.OpenGLRenderDevice]", "AppleVA", "3"},
        {{"tbx_video", 4}, "[WinDrv.WindowsClient]", "TextureMaxLOD", "3"},
        {{"tbx_video", 5}, "[WinDrv.WindowsClient]", "TextureMinLOD", "3"},
        {{"tbx_IRC", 2}, "[XInterface.ExtendedConsole]", "MaxChatScrollback", "3"},
        {{"tbx_IRC", 3}, "[XInterface.ExtendedConsole]", "InputHistorySize", "3"},
        {{"tbx_video", 14}, "[OpenGLDrv.OpenGLRenderDevice]", "LevelOfAnisotropy", "2.5"},
        {{"tbx_video", 3}, "[WinDrv.WindowsClient]", "AnimMeshDynamicLOD", "2.5"},
    };
    for (const auto& [locale, typed] : {std::pair{kC, "2.5"}, std::pair{kDeDE, "2,5"}}) {
        SCOPED_TRACE(locale.name);
        const LocaleGuard guard(locale);
        TearDown();
        SetUp();
        StartShown(kUser, kUt);
        MainWindow().BuildEveryPage();
        for (const auto& row : rows) {
            SCOPED_TRACE(row.key);
            QLineEdit* box = Box(row.box);
            TypeOver(box, typed, Entry::QtKeys);
            QTest::keyClick(box, Qt::Key_Tab);
            EXPECT_EQ(box->text().toStdString(), row.written);
        }
        Trigger("frmFileSave");
        const std::string user = SystemFile("User.ini");
        const std::string ut = SystemFile("UT2004.ini");
        for (const auto& row : rows) {
            const std::string& file = row.box.name == "tbx_IRC" ? user : ut;
            EXPECT_EQ(Line(file.substr(file.find(row.section)), row.key), row.written) << row.key;
        }
    }
    // A step moves a whole setting by whole numbers.
    QLineEdit* anisotropy = Box({"tbx_video", 8});
    QTest::mouseClick(Controls().Get<QAbstractButton>({"b_VideoAdd", 8}), Qt::LeftButton);
    EXPECT_EQ(anisotropy->text(), "4");
}

// Instant Action's option boxes and bots box take the same keys as the main window's fields:
// typed key by key as found, left with Tab, then Play writes the file and the command line.
TEST_F(NumbersInEveryLocaleTest, InstantActionTakesTheKeysThatMakeANumberAsFound) {
    const struct {
        Locale locale;
        int box;  // of the Assault frame, or the bots box
        const char* key;
        const char* typed;  // UTF-8
        const char* written;
    } rows[] = {
        {kDeCH, 0, "RoundLimit", "1'000", "1000"},
        {kC, 7, "GoalScore", "12x3", "123"},
        {kArEG, 5, "SpawnProtectionTime", "3\u066B5", "3.5"},
        {kArEG, kBotsBox, nullptr, "\u0667\u066B\u0665", "8"},
        {kFaIR, 9, "TimeLimit", "\u06F2\u06F5", "25"},
        {kSvSE, 4, "FriendlyFireScale", "0,25", "0.25"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.locale.name) + " " + row.typed);
        const LocaleGuard guard(row.locale);
        frmInstantAction* w = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenAssaultInstantAction(w));
        QLineEdit* box = w->tbx_Ass(row.box);
        ASSERT_NO_FATAL_FAILURE(TypeOver(box, row.typed, Entry::LayoutKeys));
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(box->text().toStdString(), row.written);
        const std::string arguments = AssaultArguments(row.key ? "5" : row.written);
        EXPECT_EQ(w->rtb_CmdArgs()->Text(), arguments);
        QTest::mouseClick(w->Play(), Qt::LeftButton);
        EXPECT_TRUE(responder->Messages().empty());
        if (row.key) {
            EXPECT_EQ(AssaultLine(SystemFile("UT2004.ini"), row.key), row.written);
        }
        ASSERT_FALSE(launches.empty());
        EXPECT_EQ(launches.back().arguments, arguments);
    }
}

class PurgeDaysTest : public CacheWindowTest {};

// Purge Cache After, typed key by key as found, then OK and File > Save.
TEST_F(PurgeDaysTest, TakesTheKeysThatMakeANumberAsFound) {
    const struct {
        Locale locale;
        const char* typed;  // UTF-8, over the file's 30 days
        const char* written;
    } rows[] = {
        {kDeCH, "1'000", "1000"},
        {kArEG, "1\u066B5", "2"},
        {kC, "4x5", "45"},
        {kHiIN, "\u096A\u096B", "45"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.locale.name) + " " + row.typed);
        const LocaleGuard guard(row.locale);
        TearDown();
        SetUp();
        frmCache_Edit& w = Open("[Cache]\r\n");
        auto* days = w.findChild<QLineEdit*>("tbx_PurgeCache");
        days->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        days->selectAll();
        TypeKeys(days, QString::fromUtf8(row.typed));
        QTest::keyClick(days, Qt::Key_Tab);
        EXPECT_EQ(days->text().toStdString(), row.written);
        Press(w, "b_Cache_OK");
        QApplication::processEvents();
        Trigger("frmFileSave");
        EXPECT_EQ(Line(SystemFile("UT2004.ini"), "PurgeCacheDays"), row.written);
    }
}

// A real player's file under a comma locale: the typed field's line takes the point, and every
// line the player did not touch keeps its bytes ("RadarPosX=0.900000" among them).
TEST_F(NumbersInEveryLocaleTest, ARealFilesUntouchedLinesKeepTheirTextBesideATypedNumber) {
    std::string user;
    for (const std::string& path : RealUserInis()) {
        const std::vector<std::string> forms = RealFileForms(path);
        if (forms.back().find("\nRadarPosX=0.900000") != std::string::npos) user = forms.back();
    }
    if (user.empty()) GTEST_SKIP() << "real fixtures absent";
    const LocaleGuard german(',', '.');
    StartShown(user, kTableUt2004Ini);
    MainWindow().BuildEveryPage();
    Trigger("frmFileSave");
    const std::string untouched = SystemFile("User.ini");
    QLineEdit* radarScale = Box({"tbx_Mouse", 0});
    TypeOver(radarScale, "0,3", Entry::QtKeys);
    QTest::keyClick(radarScale, Qt::Key_Tab);
    EXPECT_EQ(radarScale->text(), "0.3");
    Trigger("frmFileSave");
    const std::vector<std::string> was = LinesWithEnds(untouched);
    const std::vector<std::string> now = LinesWithEnds(SystemFile("User.ini"));
    ASSERT_EQ(was.size(), now.size());
    for (size_t i = 0; i < was.size(); ++i) {
        if (was[i] != now[i]) {
            EXPECT_TRUE(now[i].starts_with("RadarScale=0.3\r")) << now[i];
        }
    }
    EXPECT_NE(SystemFile("User.ini").find("\nRadarPosX=0.900000\r\n"), std::string::npos);
}

// Under the real de_DE locale of the C library and Qt (ctest runs this test a second time with
// LC_ALL=de_DE.UTF-8; scripts/deps.sh installs locales-all), with no test seam: what the
// player types reaches the file as the game reads it.
TEST_F(NumbersInEveryLocaleTest, UnderTheRealGermanLocaleTypedNumbersAreWrittenWithAPoint) {
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    if (QLocale::system().name() != "de_DE" || !numeric ||
        !std::string_view(numeric).starts_with("de_DE")) {
        GTEST_SKIP() << "runs under LC_ALL=de_DE.UTF-8 with that locale installed";
    }
    Restart();
    const struct {
        const FieldOfKind* field;
        const char* typed;
        const char* written;
    } rows[] = {
        {&kFractionField, "0,5", "0.5"},   {&kWholeField, "1.000", "1"}, {&kLanSpeed, "1e2", "100"},
        {&kVoiceRadius, "1,000", "1.000"}, {&kGreenChannel, "2,5", "3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        QLineEdit* box = Box(row.field->box);
        TypeOver(box, row.typed, Entry::QtKeys);
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(box->text().toStdString(), row.written);
    }
    Trigger("frmFileSave");
    const std::string user = SystemFile("User.ini");
    const std::string ut = SystemFile("UT2004.ini");
    EXPECT_EQ(Line(ut, "MusicVolume"), "0.5");
    EXPECT_EQ(Line(ut, "Channels"), "1");
    EXPECT_EQ(Line(user, "ConfiguredLanSpeed"), "100");
    EXPECT_EQ(Line(ut, "SpatializedVoiceRadius"), "1.000");
    EXPECT_EQ(Line(user, "IRCTextColor"), "(B=10,G=3,R=30,A=255)");
    EXPECT_EQ(Line(ut, "SoundVolume"), "0.900000");
}

// Under the real ar_EG or sv_SE locale of the C library and Qt (ctest runs this test a second
// and a third time, with LC_ALL=ar_EG.UTF-8 and LC_ALL=sv_SE.UTF-8), with no test seam: the
// locale's own digits, decimal sign and minus sign reach the file as the game reads them.
TEST_F(NumbersInEveryLocaleTest, UnderARealArabicOrSwedishLocaleItsOwnNumbersAreRead) {
    const QString name = QLocale::system().name();
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    if ((name != "ar_EG" && name != "sv_SE") || !numeric ||
        !std::string_view(numeric).starts_with(name.toStdString())) {
        GTEST_SKIP() << "runs under LC_ALL=ar_EG.UTF-8 or sv_SE.UTF-8 with that locale installed";
    }
    const bool arabic = name == "ar_EG";
    Restart();
    const struct {
        const FieldOfKind* field;
        const char* typed;  // UTF-8
        const char* written;
    } arabicRows[] = {{&kFractionField, "\u0660\u066B\u0665", "0.5"},
                      {&kWholeField, "\u0661\u066C\u0660\u0660\u0660", "1000"},
                      {&kVoiceVolume, "\u061C-\u0660\u066B\u0662\u0665", "-0.25"}},
      swedishRows[] = {{&kFractionField, "0,5", "0.5"},
                       {&kWholeField, "1\u00A0000", "1000"},
                       {&kVoiceVolume, "\u22120,25", "-0.25"}};
    for (const auto& row : arabic ? arabicRows : swedishRows) {
        SCOPED_TRACE(row.typed);
        QLineEdit* box = Box(row.field->box);
        TypeOver(box, row.typed, Entry::LayoutKeys);
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(box->text().toStdString(), row.written);
    }
    Trigger("frmFileSave");
    const std::string ut = SystemFile("UT2004.ini");
    EXPECT_EQ(Line(ut, "MusicVolume"), "0.5");
    EXPECT_EQ(Line(ut, "Channels"), "1000");
    EXPECT_EQ(Line(ut, "VoiceVolume"), "-0.25");
    EXPECT_EQ(Line(ut, "SoundVolume"), "0.900000");
    EXPECT_TRUE(responder->Messages().empty());
}

}  // namespace
}  // namespace kestrane::test
