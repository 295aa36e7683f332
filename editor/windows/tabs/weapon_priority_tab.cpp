/*
 * Builds the weapon priority page: a column of 17 read-only boxes holding weapon names with up and
 * down buttons, and beside it an information panel with a large and a small picture, a heading and
 * a description. Focus drives selection. An event filter on each box turns FocusIn and FocusOut
 * into the GotFocus and LostFocus handlers, which restyle the box, record selected_, and load the
 * pictures and text for the weapon named in it. The move buttons read every box's text, let
 * MoveWeapon reorder it, write back the two affected boxes and move focus to the box the weapon
 * now sits in. BuildList must run before any focus handling because it fills boxes_.
 */
#include "editor/windows/tabs/weapon_priority_tab.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/binding/rows_weapon_priority.h"
#include "editor/widgets/picture_box.h"
#include "editor/widgets/qt_text.h"
#include "editor/windows/main/main_window.h"
#include "editor/windows/tabs/tab_page.h"
#include "editor/windows/tabs/weapon_priority.h"
#include "platform/base/ansi.h"

namespace kestrane {
namespace {

// Number of priority boxes. Box indexes run from 0 to 16 and also index boxes_.
constexpr int kBoxes = 17;

// Bold 12-point Verdana label, used for both the list heading and the info heading.
QLabel* Heading(std::string_view text, QWidget* parent) {
    auto* label = new QLabel(ProgramTextToQt(text), parent);
    QFont font("Verdana", 12);
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

// The "priority" page becomes the QObject parent, so this object is destroyed along with that
// page.
WeaponPriorityTab::WeaponPriorityTab(INI& window)
    : QObject(window.Tab("priority")), window_(window) {
    setObjectName("WeaponPriorityTab");
    BuildList();
    BuildInfo();
}

void WeaponPriorityTab::BuildList() {
    QWidget* page = window_.Tab("priority");
    ControlRegistry& controls = window_.Controls();
    auto* frame = new QGroupBox(page);
    frame->setObjectName("WeaponPriorityList");
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    auto* heading = Heading(kPriorityHeading, frame);
    controls.Add("lbl_Movement", 0, heading);
    grid->addWidget(heading, 0, 0, 1, 3);
    QFont large("Verdana", 12);
    large.setBold(true);
    // The height of one line of text in the selected 12-point font, plus 8 pixels, is applied to
    // every box.
    const int selectedHeight = QFontMetrics(large).height() + 8;
    // Box 16 stands at the top, beside the row number 1.
    for (int i = 0; i < kBoxes; ++i) {
        auto* number = new QLabel(QString::number(i + 1), frame);
        number->setObjectName(QString("lbl_WeaponPriority%1").arg(i));
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        controls.Add("lbl_WeaponPriority", i, number);
        // Indexing is reversed: the bottom row, labelled 17, holds box 0, so a box's registry
        // index and its displayed number always add up to 17.
        const int index = 16 - i;
        auto* box = new QLineEdit(frame);
        box->setObjectName(QString("tbx_WeaponPriority%1").arg(index));
        box->setReadOnly(true);  // only the loader and the move buttons change it
        // Only a click selects: opening the page must not pick a weapon by itself.
        box->setFocusPolicy(Qt::ClickFocus);
        box->setFixedWidth(220);
        box->setFixedHeight(selectedHeight);  // the list keeps its rows when one grows
        // The filter routes this box's focus events to the GotFocus and LostFocus handlers.
        box->installEventFilter(this);
        controls.Add("tbx_WeaponPriority", index, box);
        boxes_[static_cast<size_t>(index)] = box;
        // ShowLook reads the box from boxes_, so it must be stored there first.
        ShowLook(index, false);
        grid->addWidget(number, i + 1, 0);
        grid->addWidget(box, i + 1, 1);
    }
    auto* buttons = new QVBoxLayout;
    const Qt::ArrowType arrows[] = {Qt::UpArrow, Qt::DownArrow};
    for (int b = 0; b < 2; ++b) {
        auto* move = new QToolButton(frame);
        move->setObjectName(QString("b_WeaponMove%1").arg(b));
        move->setArrowType(arrows[b]);
        move->setToolTip(b == 0 ? "Move Up" : "Move Down");
        move->setFixedSize(36, 36);
        move->setFocusPolicy(Qt::NoFocus);  // the selected box keeps its look
        // b is 0 for the up arrow and 1 for the down arrow; the click handler treats 0 as up.
        connect(move, &QToolButton::clicked, this, [this, b] { b_WeaponMove_Click(b); });
        controls.Add("b_WeaponMove", b, move);
        buttons->addWidget(move);
    }
    auto* outer = new QVBoxLayout(frame);
    outer->addLayout(grid);
    auto* beside = new QHBoxLayout;
    beside->addLayout(buttons);
    // The button column spans all 17 box rows in grid column 2 and is centred vertically beside
    // them.
    grid->addLayout(beside, 1, 2, kBoxes, 1, Qt::AlignVCenter);
    PageRow(page)->addWidget(frame, 0, Qt::AlignTop);
}

void WeaponPriorityTab::BuildInfo() {
    QWidget* page = window_.Tab("priority");
    ControlRegistry& controls = window_.Controls();
    auto* frame = new QGroupBox(page);
    frame->setObjectName("WeaponPriorityInfo");
    auto* lines = new QVBoxLayout(frame);
    // Kept as a member because selecting a box replaces its text with the weapon's spaced name.
    infoHeading_ = Heading(kInfoHeading, frame);
    controls.Add("lbl_Movement", 1, infoHeading_);
    lines->addWidget(infoHeading_);
    big_ = new PictureBox(frame);
    big_->setObjectName("pic_WeaponPriorityBig");
    big_->setFixedSize(400, 200);
    big_->setFocusPolicy(Qt::NoFocus);
    controls.Add("pic_WeaponPriorityBig", big_);
    small_ = new PictureBox(frame);
    small_->setObjectName("pic_WeaponPrioritySmall");
    small_->setFixedSize(120, 60);
    small_->setFocusPolicy(Qt::NoFocus);
    controls.Add("pic_WeaponPrioritySmall", small_);
    lines->addWidget(big_);
    lines->addWidget(small_);
    // Shows the before-selection text until a selected box names a known weapon.
    info_ = new QLabel(ProgramTextToQt(kInfoBeforeSelection), frame);
    info_->setObjectName("lbl_WeaponInfo");
    info_->setWordWrap(true);
    info_->setFixedWidth(400);
    info_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    controls.Add("lbl_WeaponInfo", info_);
    lines->addWidget(info_);
    lines->addStretch(1);
    PageRow(page)->addWidget(frame, 0, Qt::AlignTop);
    PageRow(page)->addStretch(1);
}

void WeaponPriorityTab::ShowLook(int index, bool selected) {
    QLineEdit* box = boxes_[static_cast<size_t>(index)];
    // Selected boxes use 12 point and the others 10, and both are bold; the fixed box height
    // already allows for the larger size.
    QFont font("Verdana", selected ? 12 : 10);
    font.setBold(true);
    box->setFont(font);
    // The normal text keeps the system's window-text colour.
    box->setStyleSheet(selected ? "QLineEdit { background-color: rgb(128,128,255);"
                                  " color: rgb(128,0,0); }"
                                : "QLineEdit { background-color: rgb(192,192,255); }");
}

// Runs on FocusIn, and again after a move that leaves focus where it was.
void WeaponPriorityTab::tbx_WeaponPriority_GotFocus(int index) {
    ShowLook(index, true);
    selected_ = index;
    // The box text, converted to the program's byte text, is the lookup key for both pictures and
    // for the weapon record.
    const std::string text = platform::ToAnsi(boxes_[static_cast<size_t>(index)]->text());
    // A missing picture leaves its box empty; the selection goes on.
    window_.Controls().SetPicture({"pic_WeaponPriorityBig"}, WeaponBigPicturePath(text));
    window_.Controls().SetPicture({"pic_WeaponPrioritySmall"}, WeaponSmallPicturePath(text));
    // When no weapon matches, the heading and description keep whatever they showed before.
    if (const WeaponInfo* weapon = FindWeaponInfo(text)) {
        infoHeading_->setText(ProgramTextToQt(weapon->spaced));
        info_->setText(ProgramTextToQt(weapon->description));
    }
}

// Only the look is reset; selected_ still names the last box, and the move buttons act on it.
void WeaponPriorityTab::tbx_WeaponPriority_LostFocus(int index) {
    ShowLook(index, false);
}

// An index of 0 moves the selected weapon up and 1 moves it down. MoveWeapon works on a snapshot
// of all 17 texts and returns the box that should receive focus next.
void WeaponPriorityTab::b_WeaponMove_Click(int index) {
    std::array<std::string, kBoxes> texts;
    for (int i = 0; i < kBoxes; ++i) {
        texts[static_cast<size_t>(i)] = platform::ToAnsi(boxes_[static_cast<size_t>(i)]->text());
    }
    const int next = MoveWeapon(texts, selected_, index == 0);
    BindingContext ctx = window_.Binding();
    // Only the boxes at selected_ and next are rewritten and re-marked; no other entry of texts is
    // copied back.
    for (int i : {selected_, next}) {
        window_.Controls().SetText({"tbx_WeaponPriority", i}, texts[static_cast<size_t>(i)]);
        // A weapon without a Priority line of its own takes its greying along.
        MarkPriorityBox(ctx, i);
    }
    QLineEdit* target = boxes_[static_cast<size_t>(next)];
    // Calling setFocus on a box that already has focus delivers no FocusIn event, so the pictures
    // and text would not refresh without this direct call.
    if (target->hasFocus()) {
        tbx_WeaponPriority_GotFocus(next);  // the box keeps the focus: select it afresh
    } else {
        target->setFocus(Qt::OtherFocusReason);
    }
}

// Only focus events on the 17 boxes are handled. The base filter returns false, so every event
// still reaches its box.
bool WeaponPriorityTab::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        for (int i = 0; i < kBoxes; ++i) {
            if (watched != boxes_[static_cast<size_t>(i)]) continue;
            if (event->type() == QEvent::FocusIn) {
                tbx_WeaponPriority_GotFocus(i);
            } else {
                tbx_WeaponPriority_LostFocus(i);
            }
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kestrane
