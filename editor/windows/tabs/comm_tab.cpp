/*
 * Builds the comm page: check boxes for voice, console, beacon and HUD options, a frame of twelve
 * numeric fields with arrows, and two alias text editors, each with an add button. The
 * constructor's order sets the layout of page row 0: the left column with the voice and beacon
 * frames, the HUD frame, the number frame, then a stretch. The alias editors go into row 1. Every
 * control is registered in the window's registry by name and index. The frame named "BeaconColors"
 * is the one BuildCommColourSets later looks up and fills. The CommTab object is parented to the
 * comm page, so Qt deletes it with the page.
 */
#include "editor/windows/tabs/comm_tab.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "editor/widgets/kept_text_guard.h"
#include "editor/widgets/numeric_field.h"
#include "editor/widgets/rich_text_box.h"
#include "editor/windows/main/main_window.h"
#include "editor/windows/tabs/alias_and_login.h"
#include "editor/windows/tabs/arrow_field.h"
#include "editor/windows/tabs/field_tables.h"
#include "editor/windows/tabs/tab_page.h"

namespace kestrane {
namespace {

// Captions of c_Comm0 to c_Comm9; a caption's position in the array is its registry index.
constexpr std::array<const char*, 10> kCommCaptions = {"No Voice Message",
                                                       "No Voice Taunts",
                                                       "No Auto Taunt",
                                                       "Auto Taunt",
                                                       "No Text to Speech Messages",
                                                       "Only Speak Team Text",
                                                       "No Console Death Message",
                                                       "Message Beep",
                                                       "No Mature Language",
                                                       "Vehicle Shadows"};

// Captions of c_Hud0 to c_Hud25, indexed by array position in the same way.
constexpr std::array<const char*, 26> kHudCaptions = {"Hide Hud",
                                                      "Show Weapon Info",
                                                      "Show Weapon Bar",
                                                      "Show Personal Info",
                                                      "Show Points",
                                                      "Show Crosshair",
                                                      "Show Portrait",
                                                      "No Enemy Names",
                                                      "Quiet Menu",
                                                      "No Tool Tips",
                                                      "No Coronas",
                                                      "Weapons Bob",
                                                      "Never Switch On Pickup",
                                                      "Small Weapons",
                                                      "Small Weapon Bar",
                                                      "Always Level",
                                                      "KeyBoard Look",
                                                      "Snap to Level",
                                                      "Look Up Stairs",
                                                      "Enable Stats Tracking",
                                                      "Dynamic Net Speed",
                                                      "GUI Force Feedback",
                                                      "Damage Force Feedback",
                                                      "Pickup Force Feedback",
                                                      "Weapon Force Feedback",
                                                      "Landing Shake"};

// An index of -1 makes a single control whose object name is exactly `name`; any other index is
// appended, so "c_Comm" with 2 gives "c_Comm2". The registry receives the index unchanged.
QCheckBox* AddCheck(INI& window, QWidget* parent, const char* caption, const char* name,
                    int index) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(index < 0 ? QString(name) : QString(name) + QString::number(index));
    window.Controls().Add(name, index, box);
    return box;
}

}  // namespace

// `kCommFields.at` throws std::out_of_range for an index past the table. The controls are named
// "tbx_Comm", "b_Add" and "b_Sub" plus the index.
void AddCommField(INI& window, int index, QGridLayout* grid, int row, int column) {
    AddArrowField(window, kCommFields.at(static_cast<size_t>(index)),
                  {"tbx_Comm", "b_Add", "b_Sub"}, index, grid, row, column);
}

// Each builder appends to the page rows, so changing the order of these calls moves the frames on
// the page.
CommTab::CommTab(INI& window) : QObject(window.Tab("comm")), window_(window) {
    setObjectName("CommTab");
    BuildSwitches();
    BuildNumberFields();
    // The stretch after the number frame keeps the three blocks packed to the left of row 0.
    PageRow(window.Tab("comm"))->addStretch(1);
    BuildAliasEditors();
}

void CommTab::BuildSwitches() {
    QWidget* page = window_.Tab("comm");

    auto* left = new QVBoxLayout;
    auto* voice = new QGroupBox("Voice / Console", page);
    auto* voiceLines = new QVBoxLayout(voice);
    for (int i = 0; i < static_cast<int>(kCommCaptions.size()); ++i) {
        voiceLines->addWidget(AddCheck(window_, voice, kCommCaptions[i], "c_Comm", i));
    }
    left->addWidget(voice);
    // The beacon colours join this frame with the colour fields.
    auto* beacon = new QGroupBox("Beacon Colors", page);
    beacon->setObjectName("BeaconColors");
    auto* beaconLines = new QVBoxLayout(beacon);
    beaconLines->addWidget(
        AddCheck(window_, beacon, "Use Custom beacon Color", "c_CustomBeacon", -1));
    left->addWidget(beacon);
    left->addStretch(1);
    PageRow(page)->addLayout(left);

    auto* hud = new QGroupBox("Hud / Game Options", page);
    auto* grid = new QGridLayout(hud);
    // With 26 captions, half = 27 / 2 = 13. c_Hud0 to c_Hud12 fill column 0 in rows 0 to 12, and
    // c_Hud13 to c_Hud25 fill column 1.
    const int half = static_cast<int>(kHudCaptions.size() + 1) / 2;
    for (int i = 0; i < static_cast<int>(kHudCaptions.size()); ++i) {
        grid->addWidget(AddCheck(window_, hud, kHudCaptions[i], "c_Hud", i), i % half, i / half);
    }
    // "Dodging" sits at row 13 of column 0 under the HUD boxes, but it is registered as c_Mouse
    // index 1, not in the c_Hud series. Row 14 takes the spare height.
    grid->addWidget(AddCheck(window_, hud, "Dodging", "c_Mouse", 1), half, 0);
    grid->setRowStretch(half + 1, 1);
    PageRow(page)->addWidget(hud, 0, Qt::AlignTop);
}

void CommTab::BuildNumberFields() {
    QWidget* page = window_.Tab("comm");
    auto* frame = new QGroupBox("Messages / Network", page);
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(4);
    // Fields 0 to 11 each get their own row, row number equal to index.
    for (int i = 0; i < 12; ++i) AddCommField(window_, i, grid, i);
    PageRow(page)->addWidget(frame, 0, Qt::AlignTop);
}

void CommTab::BuildAliasEditors() {
    QWidget* page = window_.Tab("comm");
    // One alias editor: its frame caption, control names, button caption, the member that receives
    // the box, the click handler and the TextHome passed to GuardKeptText.
    struct Editor {
        const char* frame;
        const char* box;
        const char* button;
        const char* caption;
        RichTextBox** slot;
        void (CommTab::*click)();
        TextHome home;
    };
    const Editor editors[] = {
        {"Aliases", "RTB_Aliases", "cb_Aliases", "Add A New Alias", &aliases_,
         &CommTab::cb_Aliases_Click, TextHome::Aliases},
        {"Text To Speech Aliases", "RTB_TextToSpeechAlias", "cb_TxTAlias_Add",
         "Add A New Text To Speech Alias", &speechAliases_, &CommTab::cb_TxTAlias_Add_Click,
         TextHome::SpeechAliases},
    };
    for (const Editor& e : editors) {
        auto* frame = new QGroupBox(e.frame, page);
        auto* lines = new QVBoxLayout(frame);
        auto* box = new RichTextBox(frame);
        box->setObjectName(e.box);
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        // Ties the box to its TextHome. Because the box is also registered below, ComposeSettings
        // later passes it to HeldUnkeptText before any save.
        GuardKeptText(box, e.home);
        auto* button = new QPushButton(e.caption, frame);
        button->setObjectName(e.button);
        // Copied out so the lambda does not point into `editors`, which ends with this function.
        const auto click = e.click;
        connect(button, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
        lines->addWidget(box);
        lines->addWidget(button, 0, Qt::AlignLeft);
        window_.Controls().Add(e.box, box);
        window_.Controls().Add(e.button, button);
        *e.slot = box;
        // Both frames go into page row 1 with stretch 1, so they share its width equally.
        PageRow(page, 1)->addWidget(frame, 1);
    }
}

// Replaces the text with WithNewAlias's result, then focuses the box and moves the cursor to the
// end so typing continues there.
void CommTab::cb_Aliases_Click() {
    aliases_->SetText(WithNewAlias(aliases_->Text()));
    aliases_->setFocus(Qt::OtherFocusReason);
    aliases_->moveCursor(QTextCursor::End);
}

// Only the text is replaced; focus and cursor are left as they were.
void CommTab::cb_TxTAlias_Add_Click() {
    speechAliases_->SetText(WithNewSpeechAlias(speechAliases_->Text()));
}

}  // namespace kestrane
