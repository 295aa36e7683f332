/*
 * Runs the editor's main window: a menu bar laid out from the kMainMenu table and one tab per
 * kMainTabs row, each holding a scrolling page that starts empty. A page is built only when its
 * tab becomes current, when Tab() asks for it, or when the control registry looks up a control no
 * built page holds. After each build, the registry hands any values written while the page was
 * unbuilt to the new widgets. The window also handles loading, saving and closing, handing over to
 * another program, the music switch, profiles and the tool windows. A single window is shared
 * through g_main.
 */
#include "editor/windows/main/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "editor/binding/settings_walks.h"
#include "editor/binding/untouched.h"
#include "editor/store/bind_boxes.h"
#include "editor/store/ini_files.h"
#include "editor/store/program_state.h"
#include "editor/widgets/numeric_field.h"
#include "editor/widgets/qt_text.h"
#include "editor/widgets/screen_fit.h"
#include "editor/windows/main/bind_box_array.h"
#include "editor/windows/main/main_menu.h"
#include "editor/windows/main/save_rule.h"
#include "editor/windows/main/startup.h"
#include "editor/windows/main/unsaved_edits.h"
#include "editor/windows/tabs/key_binding_tabs.h"
#include "editor/windows/tabs/main_tabs.h"
#include "editor/windows/tabs/raw_ini_tab.h"
#include "editor/windows/tabs/tab_contents.h"
#include "editor/windows/tools/about_window.h"
#include "editor/windows/tools/cache_window.h"
#include "editor/windows/tools/color_name_window.h"
#include "editor/windows/tools/instant_action_window.h"
#include "editor/windows/tools/new_profile_dialog.h"
#include "editor/windows/tools/profiles.h"
#include "platform/base/ansi.h"
#include "platform/base/paths.h"
#include "platform/base/process.h"
#include "platform/base/run_owner.h"
#include "platform/message_box.h"
#include "platform/music_player.h"

namespace kestrane {
namespace {

// The one window MainWindow() makes on its first call; the destructor and DestroyMainWindow() set
// it back to null.
INI* g_main = nullptr;

}  // namespace

INI::INI(QWidget* parent) : QMainWindow(parent), music_(std::make_unique<platform::MusicPlayer>()) {
    setObjectName("INI");
    setWindowTitle(kProgramTitle);
    binds_ = MakeBindBoxes(*this);
    // Set before BuildTabs() builds the first page, so that a control lookup made during that
    // build can already build the page that holds the control.
    controls_.SetPageBuilder([this](ControlRef control) { BuildPageOf(control); });
    BuildMenus();
    BuildTabs();
    setMinimumSize(kLeastSize);
    // Centred like the splash before it, within the screen. A size fixed beforehand: measuring
    // every page here would lay out the whole window before it is ever shown.
    PlaceOnScreen(*this, kStartSize);
}

INI::~INI() {
    // Only the shared window clears g_main; any other INI leaves it pointing where it was.
    if (g_main == this) g_main = nullptr;
}

BindingContext INI::Binding() {
    // Made fresh on each call from the shared program state, this window's registry and its bind
    // boxes.
    return BindingContext{State(), controls_, binds_.get()};
}

namespace {

int TabIndex(std::string_view id) {
    for (size_t i = 0; i < kMainTabs.size(); ++i) {
        if (kMainTabs[i].id == id) return static_cast<int>(i);
    }
    // -1 for an id no tab row has.
    return -1;
}

}  // namespace

QWidget* INI::Tab(std::string_view id) {
    const int i = TabIndex(id);
    if (i < 0) return nullptr;
    // The page is built before it is returned, so a caller gets it with its controls in place.
    BuildPage(i);
    return static_cast<QScrollArea*>(tabs_->widget(i))->widget();
}

void INI::ShowTab(std::string_view id) {
    tabs_->setCurrentIndex(TabIndex(id));
}

QWidget* INI::CurrentPage() const {
    auto* scroll = static_cast<QScrollArea*>(tabs_->currentWidget());
    // Null when the tab widget has no current tab.
    return scroll ? scroll->widget() : nullptr;
}

bool INI::PageBuilt(std::string_view id) const {
    const int i = TabIndex(id);
    // Only reports the page's state; unlike Tab(), it never builds the page.
    return i >= 0 && built_[static_cast<size_t>(i)];
}

void INI::BuildEveryPage() {
    for (int i = 0; i < static_cast<int>(kMainTabs.size()); ++i) BuildPage(i);
}

void INI::BuildPage(int index) {
    // An index of -1 comes from TabIndex() or from currentChanged when no tab is current. The flag
    // is set before the build so that a re-entrant BuildPageOf() made during the build skips this
    // page instead of building it twice.
    if (index < 0 || built_[static_cast<size_t>(index)]) return;
    built_[static_cast<size_t>(index)] = true;
    QWidget* page = static_cast<QScrollArea*>(tabs_->widget(index))->widget();
    // Built out of sight, so that it comes on screen whole.
    const bool shown = page->isVisible();
    if (shown) page->hide();
    BuildPageContents(*this, kMainTabs[static_cast<size_t>(index)].id);
    // Gives the newly made widgets the values, texts and colours that were written while they did
    // not yet exist.
    controls_.TakeOverKept();
    if (shown) page->show();
}

// Pages in their order until one holds the control.
void INI::BuildPageOf(ControlRef control) {
    // Stops as soon as the control exists. If no page holds it, every page ends up built, and the
    // registry's Find() reports the name.
    for (int i = 0; i < static_cast<int>(kMainTabs.size()) && !controls_.Built(control); ++i) {
        BuildPage(i);
    }
}

QAction* INI::MenuItem(std::string_view control) const {
    // Finds the action by object name, which BuildMenus() set from the row's control name.
    return findChild<QAction*>(ProgramTextToQt(control));
}

void INI::BuildMenus() {
    QMenu* menu = nullptr;
    std::string_view current;
    // A new menu starts whenever the row's menu name differs from the previous row's, so the rows
    // of one menu must stand together. A row with an empty control adds a separator.
    for (const MenuItemRow& item : kMainMenu) {
        if (item.menu != current) {
            menu = menuBar()->addMenu(ProgramTextToQt(item.menuCaption));
            menu->setObjectName(ProgramTextToQt(item.menu));
            current = item.menu;
        }
        if (item.control.empty()) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(ProgramTextToQt(item.caption));
        action->setObjectName(ProgramTextToQt(item.control));
        if (!item.shortcut.empty())
            action->setShortcut(QKeySequence(ProgramTextToQt(item.shortcut)));
        // The row's member-function pointer is copied into the lambda, so each action calls its
        // own handler on this window.
        const auto handler = item.handler;
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    }
}

void INI::BuildTabs() {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("SSTab1");
    for (const TabRow& tab : kMainTabs) {
        // A page scrolls in its tab while the window is smaller than the page, so nothing on
        // it is squeezed or cut; the page itself can be filled at any time.
        auto* scroll = new QScrollArea(tabs_);
        // The scroll area gets a suffixed name and the page the bare id, so a lookup by the id
        // finds the page itself.
        scroll->setObjectName(ProgramTextToQt(tab.id) + "_scroll");
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* page = new QWidget;
        page->setObjectName(ProgramTextToQt(tab.id));
        scroll->setWidget(page);
        tabs_->addTab(scroll, ProgramTextToQt(tab.caption));
    }
    setCentralWidget(tabs_);
    // The first addTab() made tab 0 current before this connection existed, so that page is built
    // explicitly on the next line.
    connect(tabs_, &QTabWidget::currentChanged, this, &INI::BuildPage);
    BuildPage(tabs_->currentIndex());
}

bool INI::Form_Load() {
    loaded_ = MainFormLoad(*this);
    return loaded_;
}

std::optional<FileError> INI::ReloadTabs() {
    BindingContext ctx = Binding();
    return Load_INI_Form(ctx);
}

void INI::RecordSaved(const IniTexts& written) {
    BindingContext ctx = Binding();
    kestrane::RecordSaved(ctx, written);
    ShowFilesInRawBoxes(*this);
}

bool INI::HasUnsavedTabEdits() {
    // Text still being typed in the focused field is finished first, so it counts as an edit.
    FinishTypingInFocusedField();
    return HasUnsavedEdits(Binding());
}

void INI::Form_Unload() {
    music_->SetCommand("Stop");
    music_->SetCommand("Close");
}

void INI::Unload() {
    // Unload runs once per showing: closeEvent and the Exit menu can both reach it, and ComeBack()
    // clears the flag.
    if (unloaded_) return;
    UnloadWindow();
    Quit();
}

void INI::UnloadWindow() {
    unloaded_ = true;
    Form_Unload();
    hide();
}

void INI::Quit() {
    // The editor ends once its last window is gone.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

void INI::ComeBack() {
    unloaded_ = false;
    music_->SetCommand("Open");
    if (State().musicOn) music_->SetCommand("Play");
    show();
}

void INI::closeEvent(QCloseEvent* event) {
    // A window that has already been unloaded closes without asking again.
    if (!unloaded_ && !ConfirmClose(*this)) {
        event->ignore();
        return;
    }
    event->accept();
    Unload();
}

void INI::frmFileSave_Click() {
    SaveCurrentSettings(*this);
}

void INI::mnuFileExit_Click() {
    if (ConfirmClose(*this)) Unload();
}

void INI::LeaveFor(const std::string& question, const std::string& program) {
    // The question below is this way out's own: here only typed raw text is asked about.
    if (!ConfirmRawTextLost(*this, "Close Kestrane INI anyway?")) return;
    const auto answer = platform::ShowMessage(question + "\r\n\r\nDo You Want To Save?",
                                              platform::MsgButtons::YesNoCancel, {}, this,
                                              platform::MsgIcon::Question);
    if (answer == platform::MsgAnswer::Cancel) return;
    // A save that fails keeps the editor open with its edits.
    if (answer == platform::MsgAnswer::Yes &&
        !SaveCurrentSettings(*this, TypedRawText::AlreadyAsked)) {
        return;
    }
    UnloadWindow();
    // The editor writes nothing more: the program it starts may clean up at its start.
    platform::Run().LetGoForHandOver();
    std::string error;
    if (platform::StartProgram(program, {}, &error)) {
        Quit();
        return;
    }
    const bool stillAlone = platform::Run().TakeBackAfterHandOver();
    std::string shown = program;
    // Each search restarts from the beginning, so any run of backslashes shrinks to one: three in
    // a row become two, then one.
    for (size_t at; (at = shown.find("\\\\")) != std::string::npos;) shown.erase(at, 1);
    if (!stillAlone) {
        // Its saves would put back what the other one's saves change.
        platform::ShowMessage("Could not start " + shown + ":\r\n" + error +
                                  "\r\n\r\nAnother Kestrane INI started from " +
                                  platform::ProgramFolder() +
                                  " meanwhile. This one ends without saving, so that it cannot "
                                  "undo that one's changes.",
                              platform::MsgButtons::Ok);
        Quit();
        return;
    }
    // Nothing started: the editor comes back as the player left it, edits and all, and the
    // message waits for an answer.
    ComeBack();
    platform::ShowMessage("Could not start " + shown + ":\r\n" + error, platform::MsgButtons::Ok,
                          {}, this);
}

void INI::mnuPlayUT2k4_Click() {
    LeaveFor("Closing Kestrane INI....", State().gameExePath);
}

void INI::mnuPatchwell_Kestrane_Click() {
    LeaveFor("In Order to Update, Kestrane INI Must First Shut Down!",
             platform::ProgramFolder() + "\\Patchwell.exe");
}

void INI::mnuMusicOnOff_Click() {
    ProgramState& s = State();
    // The state flips and the Kestrane INI file is saved at once; if the save fails, the music and
    // the in-memory setting stay flipped.
    if (s.musicOn) {
        music_->SetCommand("Stop");
        SetKestraneValue(s.kestrane, "Music", "OFF");
        s.musicOn = false;
    } else {
        music_->SetCommand("Play");
        SetKestraneValue(s.kestrane, "Music", "ON");
        s.musicOn = true;
    }
    FileError error;
    if (!SaveKestraneINI(platform::ProgramFolder(), s.kestrane, &error)) {
        platform::ShowMessage(error.Message("save"), platform::MsgButtons::Ok, {}, this);
    }
}

void INI::mnuAbout_Click() {
    // A tool window is opened only while its member is empty; otherwise the click does nothing.
    if (!about_) about_ = frmAbout::Open(*this);
}
void INI::mnuCacheEdit_Click() {
    if (!cache_) cache_ = frmCache_Edit::Open(*this);
}
void INI::mnuInstantActionSettings_Click() {
    if (!instantAction_) instantAction_ = new frmInstantAction(*this);
}
void INI::btnColorName_Click() {
    if (!colorName_) colorName_ = frmColorName::Open(*this);
}

void INI::mnuLoadProfile_Click() {
    LoadProfile(*this);
}
void INI::mnuNewProfile_Click() {
    OpenNewProfileDialog(*this);
}
void INI::mnuSaveNewProfile_Click() {
    // The flag is set before the shared dialog opens, which is the only difference from New
    // Profile.
    State().newProfileFromCurrent = true;
    OpenNewProfileDialog(*this);
}
void INI::mnuDeleteProfile_Click() {
    DeleteProfile(*this);
}

INI& MainWindow() {
    // Created on the first call; later calls return the same window.
    if (!g_main) g_main = new INI();
    return *g_main;
}

bool MainWindowExists() {
    return g_main != nullptr;
}

void DestroyMainWindow() {
    delete g_main;
    g_main = nullptr;
}

}  // namespace kestrane
