/*
 * Builds the player tab and handles its events. The tab has a Player Information group (name,
 * character, team, three view fields with steppers, and a portrait) and a Stats Login group.
 * Picking a character from the combo loads the matching picture into the portrait. The two stats
 * boxes go through an event filter, where Enter or a real move of the focus checks the entry. A
 * refused entry is emptied and takes the focus back, and checking_ keeps checks from nesting while
 * the message box is up.
 */
#include "editor/windows/tabs/player_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/store/character_names.h"
#include "editor/widgets/editable_combo.h"
#include "editor/widgets/kept_text_guard.h"
#include "editor/widgets/name_colour_view.h"
#include "editor/widgets/numeric_field.h"
#include "editor/widgets/picture_box.h"
#include "editor/widgets/qt_text.h"
#include "editor/windows/main/main_window.h"
#include "editor/windows/tabs/alias_and_login.h"
#include "editor/windows/tabs/field_tables.h"
#include "editor/windows/tabs/tab_page.h"
#include "platform/base/ansi.h"
#include "platform/key_codes.h"
#include "platform/message_box.h"

namespace kestrane {
namespace {

// The Windows virtual-key code for Enter, compared with what platform::WindowsKeyCode returns.
constexpr int kEnter = 13;

// Sets the object name to name, or to name followed by index when one is given, and returns the
// widget so it can wrap a new expression. For example, Named(b, "b_P_Add", 2) names the button
// b_P_Add2.
template <class W>
W* Named(W* widget, std::string_view name, int index = -1) {
    widget->setObjectName(index < 0 ? ProgramTextToQt(name)
                                    : ProgramTextToQt(name) + QString::number(index));
    return widget;
}

}  // namespace

// Both groups go into the same page row in build order, and the closing stretch keeps them to the
// left.
PlayerTab::PlayerTab(INI& window) : QObject(window.Tab("player")), window_(window) {
    setObjectName("PlayerTab");
    BuildPlayerInformation();
    BuildStatsLogin();
    PageRow(window.Tab("player"))->addStretch(1);
}

void PlayerTab::BuildPlayerInformation() {
    QWidget* page = window_.Tab("player");
    ControlRegistry& controls = window_.Controls();
    auto* frame = new QGroupBox("Player Information", page);
    auto* grid = new QGridLayout(frame);
    int row = 0;
    // label writes into the current row, so it must be called before row is advanced by the widget
    // placed beside it.
    auto label = [&](const char* text) { grid->addWidget(new QLabel(text, frame), row, 0); };

    auto* name = Named(new QLineEdit(frame), "tbx_Name");
    controls.Add("tbx_Name", name);
    GuardKeptText(name, TextHome::PlayerName);
    ShowNameColours(name);
    label("Player Name");
    grid->addWidget(name, row++, 1, 1, 2);

    auto* character = Named(new QComboBox(frame), "cb_Character");
    MakeEditable(character);  // it shows "None" and names the list lacks
    // NoInsert keeps typed names out of the list.
    character->setInsertPolicy(QComboBox::NoInsert);
    character->setMaxVisibleItems(20);
    for (std::string_view n : kCharacterNames) character->addItem(ProgramTextToQt(n));
    // Starts with no item selected.
    character->setCurrentIndex(-1);
    controls.Add("cb_Character", character);
    GuardKeptText(character, TextHome::CharacterName);
    // Only activated, which Qt emits for a pick by the user, updates the portrait; text set from
    // code does not.
    connect(character, &QComboBox::activated, this, &PlayerTab::cb_Character_Click);
    label("Character");
    grid->addWidget(character, row++, 1, 1, 2);

    auto* red = Named(new QRadioButton("Red", frame), "rb_Red");
    auto* blue = Named(new QRadioButton("Blue", frame), "rb_Blue");
    controls.Add("rb_Red", red);
    controls.Add("rb_Blue", blue);
    label("Team");
    grid->addWidget(red, row, 1);
    grid->addWidget(blue, row++, 2);

    for (size_t i = 0; i < kViewFields.size(); ++i) {
        const ViewFieldRow& entry = kViewFields[i];
        const int index = static_cast<int>(i);
        auto* box = Named(new QLineEdit(frame), entry.name);
        box->setFixedWidth(60);
        // The rule's kind is taken from the setting bound to the box's own name, such as tbx_FOV.
        auto* field =
            new NumericField(box, BoundRule(entry.field.rule, {entry.name}), entry.field.steps);
        auto* plus = Named(new QToolButton(frame), "b_P_Add", index);
        auto* minus = Named(new QToolButton(frame), "b_P_Sub", index);
        plus->setText("+");
        minus->setText("-");
        // The steppers never take the focus, so a click leaves the focus in the field.
        for (QToolButton* b : {plus, minus}) b->setFocusPolicy(Qt::NoFocus);
        ConnectSteppers(field, plus, minus);
        controls.Add(entry.name, box);
        controls.Add("b_P_Add", index, plus);
        controls.Add("b_P_Sub", index, minus);
        auto* line = new QHBoxLayout;
        line->addWidget(box);
        line->addWidget(plus);
        line->addWidget(minus);
        line->addStretch(1);
        // The caption is passed as a C string; the captions in kViewFields are string literals, so
        // they end in a null character.
        label(entry.field.caption.data());
        grid->addLayout(line, row++, 1, 1, 2);
    }

    auto* unlocked = Named(new QLineEdit(frame), "tbx_Total_Unockedl_Char");
    unlocked->setReadOnly(true);  // the count the game keeps; never written back
    unlocked->setFixedWidth(60);
    controls.Add("tbx_Total_Unockedl_Char", unlocked);
    label("Unlocked Characters");
    grid->addWidget(unlocked, row++, 1, 1, 2);

    auto* shadow = Named(new QCheckBox("Player Shadows", frame), "c_Player_Shadow");
    auto* steps = Named(new QCheckBox("Play Own Footsteps", frame), "c_Footsteps");
    controls.Add("c_Player_Shadow", shadow);
    controls.Add("c_Footsteps", steps);
    grid->addWidget(shadow, row++, 0, 1, 3);
    grid->addWidget(steps, row++, 0, 1, 3);

    auto* colorize = Named(new QPushButton("Colorize Player Name", frame), "btnColorName");
    connect(colorize, &QPushButton::clicked, &window_, &INI::btnColorName_Click);
    grid->addWidget(colorize, row++, 0, 1, 3, Qt::AlignLeft);

    // Kept as a member because Enter in a stats box hands an accepted entry on to the portrait.
    portrait_ = Named(new PictureBox(frame), "pb_Player");
    portrait_->setFixedSize(160, 200);
    controls.Add("pb_Player", portrait_);
    // Spans every row built so far in column 3, so it must be placed after the last row is known.
    grid->addWidget(portrait_, 0, 3, row, 1, Qt::AlignTop);
    grid->setRowStretch(row, 1);

    PageRow(page)->addWidget(frame, 0, Qt::AlignTop);
}

void PlayerTab::BuildStatsLogin() {
    QWidget* page = window_.Tab("player");
    auto* frame = new QGroupBox("Stats Login", page);
    auto* grid = new QGridLayout(frame);
    statName_ = Named(new QLineEdit(frame), "tbx_Stat_Name");
    statPass_ = Named(new QLineEdit(frame), "tbx_Stat_Pass");
    statPass_->setEchoMode(QLineEdit::Password);
    statName_->setToolTip("\"Stat Name\" Must be At Least 6 Characters Long");
    statPass_->setToolTip("\"Stat Pass\" Must be At Least 6 Characters Long");
    // The filter catches key presses and focus loss for both boxes; see eventFilter.
    for (QLineEdit* box : {statName_, statPass_}) box->installEventFilter(this);
    GuardKeptText(statName_, TextHome::StatsUserName);
    GuardKeptText(statPass_, TextHome::StatsPassword);
    window_.Controls().Add("tbx_Stat_Name", statName_);
    window_.Controls().Add("tbx_Stat_Pass", statPass_);
    grid->addWidget(new QLabel("Stat Name", frame), 0, 0);
    grid->addWidget(statName_, 0, 1);
    grid->addWidget(new QLabel("Stat Password", frame), 1, 0);
    grid->addWidget(statPass_, 1, 1);
    PageRow(page)->addWidget(frame, 0, Qt::AlignTop);
}

void PlayerTab::cb_Character_Click() {
    // The picture path comes from the combo's current text, so a typed name that is not in the
    // list is passed on as well.
    window_.Controls().SetPicture({"pb_Player"},
                                  CharacterPicturePath(window_.Controls().Text({"cb_Character"})));
}

bool PlayerTab::eventFilter(QObject* watched, QEvent* event) {
    // Events for any other watched object go straight to the default handling.
    if (watched != statName_ && watched != statPass_) return QObject::eventFilter(watched, event);
    const bool isName = watched == statName_;
    if (event->type() == QEvent::KeyPress) {
        const int code = platform::WindowsKeyCode(*static_cast<QKeyEvent*>(event));
        if (code == kEnter) {
            isName ? tbx_Stat_Name_KeyDown(code) : tbx_Stat_Pass_KeyDown(code);
            // Enter is consumed so the box does not act on it as well; other keys pass on.
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Only a move to another control of the window counts: a message box, a menu or
        // another program taking the focus is no leaving of the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // Checked once the focus has moved, so the box can take it back.
            QTimer::singleShot(
                0, this,
                isName ? &PlayerTab::tbx_Stat_Name_LostFocus : &PlayerTab::tbx_Stat_Pass_LostFocus);
        }
    }
    // Focus-out events are still passed on after the check is scheduled, so the box sees its own
    // focus loss.
    return QObject::eventFilter(watched, event);
}

// Enter checks the name at once and, if it is accepted, hands the focus on to the portrait.
void PlayerTab::tbx_Stat_Name_KeyDown(int keyCode) {
    if (keyCode == kEnter)
        StatsLostFocus(statName_, "'Stat Name' Must Be At Least 6 Characters Long", true);
}

void PlayerTab::tbx_Stat_Pass_KeyDown(int keyCode) {
    if (keyCode == kEnter) {
        StatsLostFocus(statPass_, "'Stat Password' Must Be At Least 6 Characters Long", true);
    }
}

// Reached through the zero-delay timer, after the focus has landed elsewhere.
void PlayerTab::tbx_Stat_Name_LostFocus() {
    StatsLostFocus(statName_, "'Stat Name' Must Be At Least 6 Characters Long", false);
}

void PlayerTab::tbx_Stat_Pass_LostFocus() {
    StatsLostFocus(statPass_, "'Stat Password' Must Be At Least 6 Characters Long", false);
}

// A short entry is refused: the box is emptied and keeps the focus. Enter hands an accepted
// entry on to the portrait; a focus the user moved elsewhere stays where it went.
void PlayerTab::StatsLostFocus(QLineEdit* box, const char* message, bool handOn) {
    // checking_ is set while the message box is up and the box is refocused. Any check that fires
    // in that time returns here at once instead of raising a second message.
    if (checking_) return;
    // The text is converted with ToAnsi before StatsLoginAccepted judges it.
    if (!StatsLoginAccepted(platform::ToAnsi(box->text()))) {
        checking_ = true;
        platform::ShowMessage(message, platform::MsgButtons::Ok, {}, &window_);
        box->clear();
        // The focus returns to the refused, now empty box, so the user has to type it again.
        box->setFocus(Qt::OtherFocusReason);
        checking_ = false;
        return;
    }
    // Only the Enter path moves the focus; after a focus loss the focus stays where the user sent
    // it.
    if (handOn) portrait_->setFocus(Qt::OtherFocusReason);
}

}  // namespace kestrane
