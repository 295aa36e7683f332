// The video, render device and audio rows through the binding walks over plain controls, and
// the render-device run and resolution text they rest on.
#include <gtest/gtest.h>

#include "editor/binding/areas.h"
#include "editor/binding/render_device_run.h"
#include "editor/binding/resolution_text.h"
#include "editor/binding/untouched.h"
#include "editor/binding/value_forms.h"
#include "editor/store/number_readings.h"
#include "tests/player/locale_guard.h"
#include "tests/support/fake_controls.h"

namespace kestrane {
namespace {

// Lists each row's key in row order. A commented-out line keeps its leading ';' in the key, which
// is how the tests tell a disabled line from an active one.
std::vector<std::string> Keys(const IniStore& s) {
    std::vector<std::string> keys;
    for (size_t i = 0; i < s.RowCount(); ++i) keys.push_back(s.Key(i));
    return keys;
}

// Rebuilds the text from the rows. Only key lines get '=' and their value; headers, comments and
// blanks are their key alone. A row with any line end gets '\n', so a last line without one comes
// back without one.
std::string Written(const IniStore& s) {
    std::string out;
    for (size_t i = 0; i < s.RowCount(); ++i) {
        out += s.Key(i);
        if (s.Kind(i) == RowKind::KeyLine) out += "=" + s.Value(i);
        if (s.End(i) != LineEnd::None) out += "\n";
    }
    return out;
}

// Five RenderDevice lines with the Direct3D one active. The cases show option 0 choosing Direct3D,
// 1 OpenGL and 2 Pixo, and the AudioDevice line after the run is never renamed.
constexpr const char* kStockRun =
    "[Engine.Engine]\n"
    "RenderDevice=D3DDrv.D3DRenderDevice\n"
    ";RenderDevice=D3D9Drv.D3D9RenderDevice\n"
    ";RenderDevice=Engine.NullRenderDevice\n"
    ";RenderDevice=OpenGLDrv.OpenGLRenderDevice\n"
    ";RenderDevice=PixoDrv.PixoRenderDevice\n"
    "AudioDevice=ALAudio.ALAudioSubsystem\n";

// One rename: the text loaded, the option passed to ActivateRenderDevice, and the text Written
// should give afterwards.
struct RunCase {
    const char* name;
    std::string file;
    int option;
    std::string want;  // the file after the rename
};

TEST(RenderDeviceRun, RenamesOnlyInsideTheRunAndFindsTheTargetByValue) {
    // A section after the run with no RenderDevice line. It must come back unchanged in every case
    // that uses it.
    const std::string url =
        "[URL]\nProtocol=unreal\nProtocolDescription=Unreal Protocol\n"
        "Name=Player\nMap=Index.ut2\n";
    // Nothing changes when the chosen device's line is already active. That holds with the D3D9
    // line active for option 0, with a second, commented OpenGL line, and when the file has no
    // line for the device, as in the server case. A toggled line is rewritten with the key spelled
    // RenderDevice, while an untouched active line keeps its own spelling. The device class
    // matches ignoring case, and a RenderDevice key in a later section lies outside the run.
    const RunCase cases[] = {
        {"stock five, OpenGL", kStockRun, 1,
         "[Engine.Engine]\n;RenderDevice=D3DDrv.D3DRenderDevice\n"
         ";RenderDevice=D3D9Drv.D3D9RenderDevice\n;RenderDevice=Engine.NullRenderDevice\n"
         "RenderDevice=OpenGLDrv.OpenGLRenderDevice\n;RenderDevice=PixoDrv.PixoRenderDevice\n"
         "AudioDevice=ALAudio.ALAudioSubsystem\n"},
        {"stock five, Direct3D already active", kStockRun, 0, kStockRun},
        {"commented lines first",
         "[E]\n;RenderDevice=Engine.NullRenderDevice\n;RenderDevice=PixoDrv.PixoRenderDevice\n"
         "RenderDevice=OpenGLDrv.OpenGLRenderDevice\n" +
             url,
         2,
         "[E]\n;RenderDevice=Engine.NullRenderDevice\nRenderDevice=PixoDrv.PixoRenderDevice\n"
         ";RenderDevice=OpenGLDrv.OpenGLRenderDevice\n" +
             url},
        {"six lines, the second Direct3D device active stays",
         "[E]\n;RenderDevice=D3DDrv.D3DRenderDevice\nRenderDevice=D3D9Drv.D3D9RenderDevice\n"
         ";RenderDevice=Engine.NullRenderDevice\n;RenderDevice=OpenGLDrv.OpenGLRenderDevice\n"
         ";RenderDevice=PixoDrv.PixoRenderDevice\n;RenderDevice=Foo.BarRenderDevice\n",
         0,
         "[E]\n;RenderDevice=D3DDrv.D3DRenderDevice\nRenderDevice=D3D9Drv.D3D9RenderDevice\n"
         ";RenderDevice=Engine.NullRenderDevice\n;RenderDevice=OpenGLDrv.OpenGLRenderDevice\n"
         ";RenderDevice=PixoDrv.PixoRenderDevice\n;RenderDevice=Foo.BarRenderDevice\n"},
        {"six lines, the class matched ignoring case",
         "[E]\nRenderDevice=D3DDrv.D3DRenderDevice\n;RenderDevice=D3D9Drv.D3D9RenderDevice\n"
         ";RenderDevice=Engine.NullRenderDevice\n;RenderDevice=Foo.BarRenderDevice\n"
         ";RenderDevice=openGLdrv.openglrenderdevice\n;RenderDevice=PixoDrv.PixoRenderDevice\n",
         1,
         "[E]\n;RenderDevice=D3DDrv.D3DRenderDevice\n;RenderDevice=D3D9Drv.D3D9RenderDevice\n"
         ";RenderDevice=Engine.NullRenderDevice\n;RenderDevice=Foo.BarRenderDevice\n"
         "RenderDevice=openGLdrv.openglrenderdevice\n;RenderDevice=PixoDrv.PixoRenderDevice\n"},
        {"two OpenGL lines, the active one kept",
         "[E]\nRenderDevice=OpenGLDrv.OpenGLRenderDevice\n;RenderDevice=D3DDrv.D3DRenderDevice\n"
         ";RenderDevice=OpenGLDrv.OpenGLRenderDevice\n",
         1,
         "[E]\nRenderDevice=OpenGLDrv.OpenGLRenderDevice\n;RenderDevice=D3DDrv.D3DRenderDevice\n"
         ";RenderDevice=OpenGLDrv.OpenGLRenderDevice\n"},
        // Keys in other letter case are the game's keys too.
        {"active line in lower case, Software",
         "[E]\n;RenderDevice=D3DDrv.D3DRenderDevice\nrenderdevice=OpenGLDrv.OpenGLRenderDevice\n"
         ";renderDEVICE=PixoDrv.PixoRenderDevice\n",
         2,
         "[E]\n;RenderDevice=D3DDrv.D3DRenderDevice\n;RenderDevice=OpenGLDrv.OpenGLRenderDevice\n"
         "RenderDevice=PixoDrv.PixoRenderDevice\n"},
        {"active line in lower case, Direct3D: one active line",
         "[E]\n;RenderDevice=D3DDrv.D3DRenderDevice\nRENDERDEVICE=OpenGLDrv.OpenGLRenderDevice\n",
         0,
         "[E]\nRenderDevice=D3DDrv.D3DRenderDevice\n;RenderDevice=OpenGLDrv.OpenGLRenderDevice\n"},
        {"the chosen line already active in its own spelling",
         "[E]\nrenderDevice=OpenGLDrv.OpenGLRenderDevice\n;RenderDevice=D3DDrv.D3DRenderDevice\n",
         1,
         "[E]\nrenderDevice=OpenGLDrv.OpenGLRenderDevice\n;RenderDevice=D3DDrv.D3DRenderDevice\n"},
        {"one line (a server), no such device",
         "[Engine.Engine]\nRenderDevice=Engine.NullRenderDevice\n" + url, 1,
         "[Engine.Engine]\nRenderDevice=Engine.NullRenderDevice\n" + url},
        {"one line, [URL] after it untouched",
         "[Engine.Engine]\n;RenderDevice=D3DDrv.D3DRenderDevice\n" + url, 0,
         "[Engine.Engine]\nRenderDevice=D3DDrv.D3DRenderDevice\n" + url},
        {"none", url, 0, url},
        {"a later line outside the run keeps its key",
         std::string(kStockRun) +
             "[UnrealEd.UnrealEdEngine]\nRenderDevice=D3DDrv.D3DRenderDevice\n",
         2,
         "[Engine.Engine]\n;RenderDevice=D3DDrv.D3DRenderDevice\n"
         ";RenderDevice=D3D9Drv.D3D9RenderDevice\n;RenderDevice=Engine.NullRenderDevice\n"
         ";RenderDevice=OpenGLDrv.OpenGLRenderDevice\nRenderDevice=PixoDrv.PixoRenderDevice\n"
         "AudioDevice=ALAudio.ALAudioSubsystem\n"
         "[UnrealEd.UnrealEdEngine]\nRenderDevice=D3DDrv.D3DRenderDevice\n"},
    };
    // Each case loads into a fresh store, so one rename cannot carry into the next.
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        IniStore store;
        store.Load(c.file);
        ActivateRenderDevice(store, c.option);
        EXPECT_EQ(Written(store), c.want);
    }
}

// SetKey two rows past the end and SetValue one past the last row both leave the store as loaded.
// No row is appended and the text is unchanged.
TEST(RenderDeviceRun, TheStoreRefusesARowPastTheEnd) {
    IniStore store;
    store.Load("A=1\nB=2\n");
    const size_t rows = store.RowCount();
    store.SetKey(rows + 2, "RenderDevice");
    store.SetValue(rows, "x");
    EXPECT_EQ(store.RowCount(), rows);
    EXPECT_EQ(Written(store), "A=1\nB=2\n");
}

// Both parts must be present and all digits after trimming, and the X may be either case. A
// missing X ("1024 768") or a non-digit ("10a4") yields nothing. ResolutionText joins the parts
// with " X ".
TEST(ResolutionText, SplitsOnTheXIntoTrimmedWholeNumbers) {
    struct Case {
        const char* text;
        const char* width;  // nullptr: nothing stored
        const char* height;
    };
    const Case cases[] = {
        {"1024 X 768", "1024", "768"},    {"846  X 768", "846", "768"},
        {"1024X768", "1024", "768"},      {"1280x1024", "1280", "1024"},
        {" 800 X 600 ", "800", "600"},    {"X768", nullptr, nullptr},
        {"1024 X ", nullptr, nullptr},    {" X ", nullptr, nullptr},
        {"", nullptr, nullptr},           {"1024 768", nullptr, nullptr},
        {"10a4 X 768", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parts = SplitResolution(c.text);
        // ASSERT rather than EXPECT: a wrong presence ends the test before parts is dereferenced.
        ASSERT_EQ(parts.has_value(), c.width != nullptr);
        if (!parts) continue;
        EXPECT_EQ(parts->width, c.width);
        EXPECT_EQ(parts->height, c.height);
    }
    EXPECT_EQ(ResolutionText("1024", "768"), "1024 X 768");
}

// A shown number reads as the file's number: the display drops trailing zeros, never a digit
// that carries the value (the real files hold 0.579633, 185.296631, 1.150000, 0.666700).
TEST(ValueForms, TheDisplayDropsTrailingZerosOnly) {
    // form and n go to LoadText with the file's value, and shown is what the control must then
    // display.
    struct Case {
        Form form;
        int n;
        const char* value;
        const char* shown;
    };
    // Only a plain decimal with a point loses its trailing zeros, and then its point, so 1.000000
    // becomes 1 while 100000 keeps its zeros. Trailing text, a leading space, an exponent, a
    // comma, hex spellings, nan and inf all come back unchanged. n does not limit digits: with n =
    // 1, 0.579633 is shown whole, and -0.0 becomes -0.
    const Case cases[] = {
        {Form::Number4, 0, "100000", "100000"},
        {Form::Number4, 0, "0.800000", "0.8"},
        {Form::Number4, 0, "0.123456", "0.123456"},
        {Form::Number4, 0, "0.0125", "0.0125"},
        {Form::Number4, 0, "-0.5", "-0.5"},
        {Form::Number4, 0, "1.000000", "1"},
        {Form::Number4, 0, "0.400000 #x", "0.400000 #x"},
        {Form::Number4, 0, "1e20", "1e20"},
        {Form::Number4, 0, "1e400", "1e400"},
        {Form::Number4, 0, "nan", "nan"},
        {Form::Number4, 0, "inf", "inf"},
        {Form::Number4, 0, "&H10", "&H10"},
        {Form::Number4, 0, " 0.5", " 0.5"},
        {Form::Number4, 0, "100.000000", "100"},
        {Form::TextLeft, 3, "0.830000", "0.83"},
        {Form::TextLeft, 5, "35.000000", "35"},
        {Form::TextLeft, 5, "35.00", "35"},
        {Form::TextLeft, 4, "90.000000", "90"},
        {Form::TextLeft, 5, "0.000", "0"},
        {Form::TextLeft, 4, "0.30", "0.3"},
        {Form::TextLeft, 3, "-0.0", "-0"},
        {Form::TextLeft, 3, "1234.5", "1234.5"},
        {Form::TextLeft, 3, "-12.5", "-12.5"},
        {Form::TextLeft, 3, "abc1", "abc1"},
        {Form::TextLeft, 3, "&H10", "&H10"},
        {Form::TextLeft, 3, "0x10", "0x10"},
        {Form::TextLeft, 1, "&H10", "&H10"},
        {Form::TextLeft, 3, "1,000", "1,000"},
        {Form::TextLeft, 3, "nan", "nan"},
        {Form::TextLeft, 3, "inf", "inf"},
        {Form::TextLeft, 4, "1e400", "1e400"},
        {Form::TextLeft, 3, " 0.5", " 0.5"},
        {Form::TextLeft, 4, "100.000000", "100"},
        {Form::TextLeft, 3, "0", "0"},
        {Form::TextLeft, 1, "0.579633", "0.579633"},
        {Form::TextLeft, 3, "185.296631", "185.296631"},
        {Form::TextLeft, 3, "1.150000", "1.15"},
        {Form::TextLeft, 3, "0.666700", "0.6667"},
        {Form::TextLeft, 3, ".579633", ".579633"},
        {Form::TextLeft, 3, "0.5 #x", "0.5 #x"},
        {Form::TextLeft, 4, "2.5E-05", "2.5E-05"},
        {Form::TextLeft, 1, "0.800000", "0.8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(LoadText(c.form, c.value, c.n), c.shown);
    }
}

// The areas of this tab group in their walk order, over a store and plain controls.
class VideoRowsTest : public ::testing::Test {
  protected:
    // State() is shared by every test, so each test starts from a reset.
    void SetUp() override { ResetState(); }

    // Loads text into the shared ut2004 store and fills the controls area by area in this fixed
    // order, running each area's beforeLoad, rows and afterLoad in turn. ForgetShown before and
    // RecordShown after bracket the load. What is recorded lets Save tell an untouched control
    // from a changed one, as the render-choice test shows.
    void Load(const std::string& text) {
        State().ut2004.Load(text);
        ForgetShown(ctx);
        for (AreaGetter area :
             {WindowDetailArea, RenderSectionsArea, AudioArea, ResolutionArea, RenderChoiceArea}) {
            const AreaBinding& a = area();
            if (a.beforeLoad) a.beforeLoad(ctx);
            for (const BindingRow& row : a.rows) LoadRow(ctx, row);
            if (a.afterLoad) a.afterLoad(ctx);
        }
        RecordShown(ctx);
    }
    // Saves in the same area order as Load, with each area's beforeSave, rows and afterSave. It
    // returns the store's text so a test can compare it with the file it loaded.
    std::string Save() {
        for (AreaGetter area :
             {WindowDetailArea, RenderSectionsArea, AudioArea, ResolutionArea, RenderChoiceArea}) {
            const AreaBinding& a = area();
            if (a.beforeSave) a.beforeSave(ctx);
            for (const BindingRow& row : a.rows) SaveRow(ctx, row);
            if (a.afterSave) a.afterSave(ctx);
        }
        return Written(State().ut2004);
    }
    std::string Text(const char* name, int index = -1) { return controls.Text({name, index}); }
    // Treats the three RenOption controls as one group: the chosen one gets 1, the rest 0.
    void Choose(int option) {
        for (int i = 0; i < 3; ++i) controls.SetValue({"RenOption", i}, i == option ? 1 : 0);
    }
    // Returns the first RenOption set to 1, or -1 when none is, as after loading a device that
    // matches no option.
    int Chosen() {
        for (int i = 0; i < 3; ++i) {
            if (controls.Value({"RenOption", i}) == 1) return i;
        }
        return -1;
    }

    test::FakeControls controls;
    // Declared after controls because members are initialised in declaration order and ctx is
    // built from controls.
    BindingContext ctx{State(), controls};
};

TEST_F(VideoRowsTest, AnUntouchedChoiceRenamesNothingAndAChangedOneTheChosenDevice) {
    // The second Direct3D device is the active one.
    const std::string file =
        "[Engine.Engine]\n;RenderDevice=D3DDrv.D3DRenderDevice\n"
        "RenderDevice=D3D9Drv.D3D9RenderDevice\n;RenderDevice=Engine.NullRenderDevice\n"
        ";RenderDevice=OpenGLDrv.OpenGLRenderDevice\n;RenderDevice=PixoDrv.PixoRenderDevice\n"
        "[D3D9Drv.D3D9RenderDevice]\nUseVSync=True\n";
    // Row 0 is the header, row 1 the commented Direct3D line and row 2 the active D3D9 line.
    Load(file);
    // Option 0 covers the D3D9 device too. renderDeviceSection follows it, so UseVSync=True sets
    // c_D3D 14.
    EXPECT_EQ(Chosen(), 0);
    EXPECT_EQ(State().renderDeviceSection, "[D3D9Drv.D3D9RenderDevice]");
    EXPECT_EQ(controls.Value({"c_D3D", 14}), 1);
    // Saving straight after a load changes nothing.
    EXPECT_EQ(Save(), Written(State().ut2004));
    EXPECT_EQ(Keys(State().ut2004)[2], "RenderDevice");

    Choose(1);
    // Ending on the loaded option counts as untouched, so this Save renames nothing even though
    // the choice moved in between.
    Choose(0);  // back to what the load chose: untouched
    Save();
    EXPECT_EQ(Keys(State().ut2004)[2], "RenderDevice");

    // A real change comments out row 2 and activates row 4, the OpenGL line, leaving exactly one
    // active RenderDevice.
    Choose(1);
    Save();
    const std::vector<std::string> keys = Keys(State().ut2004);
    EXPECT_EQ(keys[2], ";RenderDevice");
    EXPECT_EQ(keys[4], "RenderDevice");
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "RenderDevice"), 1);
}

TEST_F(VideoRowsTest, EveryLoadClearsTheChoiceFirst) {
    Load("[Engine.Engine]\nRenderDevice=OpenGLDrv.OpenGLRenderDevice\n");
    EXPECT_EQ(Chosen(), 1);
    // The second load starts with no option set. NullRenderDevice matches none of the three, and
    // the device section falls back to Direct3D's.
    Load("[Engine.Engine]\nRenderDevice=Engine.NullRenderDevice\n");
    EXPECT_EQ(Chosen(), -1);
    EXPECT_EQ(State().renderDeviceSection, "[D3DDrv.D3DRenderDevice]");
}

TEST_F(VideoRowsTest, ResolutionsCopyIntoSdlOnlyWhenChangedAndNeverEmpty) {
    const std::string file =
        "[WinDrv.WindowsClient]\nWindowedViewportX=640\nWindowedViewportY=480\n"
        "FullscreenViewportX=1280\nFullscreenViewportY=1024\n"
        "[SDLDrv.SDLClient]\nWindowedViewportX=640\nWindowedViewportY=480\n"
        "FullscreenViewportX=1024\nFullscreenViewportY=768\n";
    // The fullscreen box, index 0, shows the WinDrv client's sizes, not the SDL client's.
    Load(file);
    EXPECT_EQ(Text("cbx_Video", 0), "1280 X 1024");
    EXPECT_EQ(Save(), Written(State().ut2004));  // the SDL client keeps its own 1024 X 768

    // Index 1 is the windowed box. Its new size goes into both client sections, as the SDL X and
    // the WinDrv Y checked below show.
    controls.SetText({"cbx_Video", 1}, "800X600");
    controls.SetText({"cbx_Video", 0}, "X768");  // no width: nothing stored
    Save();
    EXPECT_EQ(GetVal2(State().ut2004, "WindowedViewportX", "[SDLDrv.SDLClient]"), "800");
    EXPECT_EQ(GetVal2(State().ut2004, "WindowedViewportY", "[WinDrv.WindowsClient]"), "600");
    // The fullscreen text had no width, so each section keeps its own fullscreen size: 1280 in
    // WinDrv, 768 in SDL.
    EXPECT_EQ(GetVal2(State().ut2004, "FullscreenViewportX", "[WinDrv.WindowsClient]"), "1280");
    EXPECT_EQ(GetVal2(State().ut2004, "FullscreenViewportY", "[SDLDrv.SDLClient]"), "768");
}

TEST_F(VideoRowsTest, AFileWithOnlyTheSdlClientKeepsItsSizesUntilOneIsTyped) {
    const std::string file =
        "[SDLDrv.SDLClient]\nFullscreenViewportX=1024\n"
        "FullscreenViewportY=768\nTextureMaxLOD=0\n";
    Load(file);
    // With no WinDrv section, the fullscreen box shows its two empty parts joined. It stays
    // editable because the SDL section holds both fullscreen keys, while the windowed keys exist
    // nowhere and that box is unavailable.
    EXPECT_EQ(Text("cbx_Video", 0), " X ");
    EXPECT_FALSE(controls.unavailable.contains({"cbx_Video", 0}));  // a change reaches SDL
    EXPECT_TRUE(controls.unavailable.contains({"cbx_Video", 1}));
    // TextureMaxLOD lives only in the SDL section: its box takes no edit.
    EXPECT_TRUE(controls.unavailable.contains({"tbx_video", 4}));
    // The unavailable box's tip names the key it would edit.
    const std::string tip = controls.unavailable[{"tbx_video", 4}];
    EXPECT_NE(tip.find("TextureMaxLOD"), std::string::npos) << tip;
    EXPECT_EQ(Save(), Written(State().ut2004));

    // A text with no width stores nothing, so the file is written back as loaded.
    controls.SetText({"cbx_Video", 0}, " X 600");
    EXPECT_EQ(Save(), file);
    // A full size now lands in the SDL section, the only one that holds these keys.
    controls.SetText({"cbx_Video", 0}, "1280 X 720");
    Save();
    EXPECT_EQ(GetVal(State().ut2004, "FullscreenViewportX"), "1280");
    EXPECT_EQ(GetVal(State().ut2004, "FullscreenViewportY"), "720");
}

TEST_F(VideoRowsTest, AudioRowsShowTheirFormsAndKeepUntouchedValues) {
    const std::string file =
        "[ALAudio.ALAudioSubsystem]\nUseEAX=TRUE\nUse3DSound=False\nChannels=64\n"
        "MaxEAXVersion=3\nMusicVolume=0.800000\nVolumeScaleRec=0.123456\n"
        "DopplerFactor=1.000000\nRolloff=0.400000 #quieter far away\n"
        "TimeBetweenHWUpdates=0.0125\nSpatializedVoiceRadius=100000\nLocalZOffset=-0.5\n";
    // Each tbx_video index shows its key's value in its own form. MusicVolume loses its trailing
    // zeros, the Rolloff line with its comment is shown whole, and index 26 stays empty because
    // there is no SoundVolume line.
    Load(file);
    struct Shown {
        int index;
        const char* text;
    };
    for (const Shown& s :
         {Shown{22, "3"}, Shown{23, "64"}, Shown{24, "0.8"}, Shown{26, ""}, Shown{28, "0.123456"},
          Shown{29, "1"}, Shown{30, "0.400000 #quieter far away"}, Shown{31, "0.0125"},
          Shown{32, "100000"}, Shown{33, "-0.5"}}) {
        SCOPED_TRACE(s.index);
        EXPECT_EQ(Text("tbx_video", s.index), s.text);
    }
    // UseEAX=TRUE reads as checked even in capitals.
    EXPECT_EQ(controls.Value({"c_Audio", 0}), 1);
    EXPECT_TRUE(controls.unavailable.contains({"tbx_video", 26}));  // no SoundVolume line
    EXPECT_EQ(Save(), file);  // every line as read, the comment after Rolloff too

    // Only the edited lines change: the typed 0.5 replaces the whole value, and the newly checked
    // box writes True. The 20 and 16 are the lengths of the old key=value texts.
    controls.SetText({"tbx_video", 24}, "0.5");
    controls.SetValue({"c_Audio", 1}, 1);
    std::string want = file;
    want.replace(want.find("MusicVolume=0.800000"), 20, "MusicVolume=0.5");
    want.replace(want.find("Use3DSound=False"), 16, "Use3DSound=True");
    EXPECT_EQ(Save(), want);
}

// A field whose key its section lacks is greyed and empty; one whose line is there in a form the
// tab does not edit ("Gamma = 0.5") says so, and the line stays as it is.
TEST_F(VideoRowsTest, GreyedFieldsShowNothingAndTheirTipSaysWhatTheFileHolds) {
    const std::string file =
        "[WinDrv.WindowsClient]\nGamma = 0.5\nBrightness=0.8\n"
        "[ALAudio.ALAudioSubsystem]\nChannels=64\nMusicVolume = 0.5\n"
        "[Other.Section]\nAmbientVolume=0.7\n";
    Load(file);
    for (int index = 24; index <= 33; ++index) {  // the ten Audio number fields
        SCOPED_TRACE(index);
        EXPECT_TRUE(controls.unavailable.contains({"tbx_video", index}));
        EXPECT_EQ(Text("tbx_video", index), "");
    }
    // AmbientVolume exists only in another section, so this tip says the line is missing.
    const std::string ambient = controls.unavailable[{"tbx_video", 25}];
    EXPECT_NE(ambient.find("has no AmbientVolume line"), std::string::npos) << ambient;
    struct Other {
        int index;
        const char* line;
    };
    // These lines exist but have spaces around '=', so each tip quotes the line and points to the
    // UT2004.INI tab instead of calling it missing.
    for (const Other& o : {Other{0, "\"Gamma = 0.5\""}, Other{24, "\"MusicVolume = 0.5\""}}) {
        const std::string tip = controls.unavailable[{"tbx_video", o.index}];
        EXPECT_EQ(Text("tbx_video", o.index), "");
        EXPECT_NE(tip.find(o.line), std::string::npos) << tip;
        EXPECT_NE(tip.find("UT2004.INI tab"), std::string::npos) << tip;
        EXPECT_EQ(tip.find("has no"), std::string::npos) << tip;
    }
    // Brightness, written plainly, is shown as usual next to the greyed Gamma.
    EXPECT_EQ(Text("tbx_video", 1), "0.8");
    // Greyed lines come back exactly as read.
    EXPECT_EQ(Save(), file);
}

TEST_F(VideoRowsTest, UnderACommaLocaleFileValuesReadAndTypedNumbersSaveWithAPoint) {
    // The guard puts a comma locale in place for this test. File values with a point and typed
    // values with a comma both count as numbers.
    const test::LocaleGuard french(',', U'\u202F');
    EXPECT_TRUE(IsNumericText("0.800000"));
    EXPECT_TRUE(IsNumericText("0,8"));
    Load(
        "[WinDrv.WindowsClient]\nGamma=0.830000\n[ALAudio.ALAudioSubsystem]\nChannels=32\n"
        "MusicVolume=0.800000\n[PixoDrv.PixoRenderDevice]\nFilterQuality3D=2\n");
    // Each row says what kind of number its setting holds: Channels and FilterQuality3D whole.
    controls.SetText({"tbx_video", 0}, "0,9");
    controls.SetText({"tbx_video", 23}, "1,5");
    controls.SetText({"tbx_video", 24}, "0,25");
    controls.SetText({"tbx_video", 20}, "3,5");
    Save();
    const IniStore& ut = State().ut2004;
    // Typed commas are saved as points: 0,9 becomes 0.9 and 0,25 becomes 0.25.
    EXPECT_EQ(GetVal(ut, "Gamma"), "0.9");
    // Rows holding whole numbers round the typed value: 1,5 saves as 2, and 3,5 as 4 just below.
    EXPECT_EQ(GetVal(ut, "Channels"), "2");
    EXPECT_EQ(GetVal(ut, "MusicVolume"), "0.25");
    EXPECT_EQ(GetVal(ut, "FilterQuality3D"), "4");
}

TEST_F(VideoRowsTest, DirectXRowsFollowTheLoadedDeviceAndEachSectionKeepsItsOwnLine) {
    const std::string file =
        "[Engine.Engine]\nRenderDevice=d3d9drv.D3D9RENDERDEVICE\n"
        "[D3DDrv.D3DRenderDevice]\nDetailTexMipBias=0.500\n"
        "[D3D9Drv.D3D9RenderDevice]\nDetailTexMipBias=0.250\nUseVSync=true\n"
        "[OpenGLDrv.OpenGLRenderDevice]\nDetailTextures=True\nDetailTexMipBias=0.500\n"
        "[PixoDrv.PixoRenderDevice]\nDetailTextures=False\nFilterQuality3D=2.000000\n";
    // The active device is D3D9, spelled in other letter case, so the DirectX rows read its
    // section: index 9 shows 0.25, not D3DDrv's 0.500.
    Load(file);
    EXPECT_EQ(Text("tbx_video", 9), "0.25");
    EXPECT_EQ(Text("tbx_video", 15), "0.5");
    // FilterQuality3D is shown as the file holds it, 2.000000, with no trailing zeros dropped.
    EXPECT_EQ(Text("tbx_video", 20), "2.000000");
    EXPECT_EQ(controls.Value({"c_OpenGL", 0}), 1);
    EXPECT_EQ(controls.Value({"c_Pixo", 13}), 0);
    // Saving unchanged controls keeps every section's line, including the odd case and 0.500.
    EXPECT_EQ(Save(), file);

    // Edits reach only the loaded device's section. D3DDrv keeps 0.500 while D3D9 gets -0.1 and
    // UseVSync=False, and the Pixo box changes Pixo's DetailTextures while OpenGL's stays True.
    controls.SetValue({"c_D3D", 14}, 0);
    controls.SetText({"tbx_video", 9}, "-0.1");
    controls.SetValue({"c_Pixo", 13}, 1);
    Save();
    const IniStore& ut = State().ut2004;
    EXPECT_EQ(GetVal2(ut, "DetailTexMipBias", "[D3DDrv.D3DRenderDevice]"), "0.500");
    EXPECT_EQ(GetVal2(ut, "DetailTexMipBias", "[D3D9Drv.D3D9RenderDevice]"), "-0.1");
    EXPECT_EQ(GetVal2(ut, "UseVSync", "[D3D9Drv.D3D9RenderDevice]"), "False");
    EXPECT_EQ(GetVal2(ut, "DetailTextures", "[OpenGLDrv.OpenGLRenderDevice]"), "True");
    EXPECT_EQ(GetVal2(ut, "DetailTextures", "[PixoDrv.PixoRenderDevice]"), "True");
}

}  // namespace
}  // namespace kestrane
