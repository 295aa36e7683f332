/*
 * Runs the Name Colorizer window and its typing box. Key presses and committed input-method text
 * go through TypedNameBox::Take, which turns each character into the file's 8-bit text and asks
 * frmColorName::Keyboard_Text_KeyPress whether the ColouredName takes it. Only taken characters
 * are appended, at the end, in the current typing colour, and characters without an 8-bit byte are
 * reported through RefuseCharacters. A picked colour goes into the name and colours later typing,
 * and Clear resets both. Set Name writes the encoded name into the main window's tbx_Name, saves,
 * reloads the tabs and closes.
 */
#include "editor/windows/tools/color_name_window.h"

#include <QGridLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/binding/settings_walks.h"
#include "editor/store/kept_text.h"
#include "editor/widgets/kept_text_guard.h"
#include "editor/widgets/name_colour_view.h"
#include "editor/windows/main/main_window.h"
#include "editor/windows/main/save_rule.h"
#include "platform/base/ansi.h"
#include "platform/colour_dialog.h"
#include "platform/message_box.h"

namespace kestrane {
namespace {

// The packed value holds red in the lowest byte, green in the next and blue in the third, so
// 0x0000FF gives (255, 0, 0); bits above the third byte are ignored.
QColor ToQColor(std::uint32_t c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

}  // namespace

TypedNameBox::TypedNameBox(frmColorName& window, QWidget* parent)
    : platform::TextEdit(parent), window_(window) {
    setObjectName("Keyboard_Text");
    setAcceptRichText(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setLineWrapMode(QTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font = this->font();
    font.setPointSize(24);
    setFont(font);
}

void TypedNameBox::CaretToEnd() {
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}

// Ctrl and Alt combinations add nothing, and every event is accepted, so the base editor never
// handles a key and its shortcuts cannot change the box.
void TypedNameBox::keyPressEvent(QKeyEvent* event) {
    // Deleting, moving the caret, spaces, tabs and returns change nothing here.
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) Take(event->text());
    event->accept();
}

// Text composed through a dead key or an input method arrives here, not as key presses.
void TypedNameBox::inputMethodEvent(QInputMethodEvent* event) {
    // The commit string is taken out before the event is passed on, because the base class would
    // otherwise insert it directly and bypass the name's rules.
    const QString committed = event->commitString();
    // The box shows what is being composed; only what is committed becomes part of the name.
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QTextEdit::inputMethodEvent(&composing);
    Take(committed);
    event->accept();
}

void TypedNameBox::Take(const QString& text) {
    bool refused = false;
    bool othersTaken = false;
    // The loop walks code points, not UTF-16 units, so a character outside the basic plane is one
    // character, and it is refused whole when it has no 8-bit byte.
    for (const uint code : text.toUcs4()) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        if (!platform::FitsAnsi(character)) {
            refused = true;
            continue;
        }
        // A character the name rejects is skipped quietly and is not counted as refused; only
        // characters without an 8-bit byte lead to RefuseCharacters.
        if (!window_.Keyboard_Text_KeyPress(platform::ToAnsi(character)[0])) continue;
        othersTaken = true;
        // Inserting only at the end keeps the box's characters in the same order as the name's.
        CaretToEnd();
        QTextCharFormat format;
        format.setForeground(colour_);
        QTextCursor cursor = textCursor();
        cursor.insertText(character, format);
        setTextCursor(cursor);
    }
    // othersTaken is true when at least one character of the same text was accepted, so the note
    // can say that only the rest were left out.
    if (refused) window_.RefuseCharacters(text, othersTaken);
}

// A click may move the caret or make a selection; putting the caret back at the end on release
// keeps the box growing only at its end.
void TypedNameBox::mouseReleaseEvent(QMouseEvent* event) {
    QTextEdit::mouseReleaseEvent(event);
    CaretToEnd();
}

// The window deletes itself on close (WA_DeleteOnClose), so the returned pointer dangles after
// that.
frmColorName* frmColorName::Open(INI& owner) {
    auto* window = new frmColorName(owner);
    window->Form_Load();
    return window;
}

frmColorName::frmColorName(INI& owner) : QWidget(&owner, Qt::Window), owner_(owner) {
    setObjectName("frmColorName");
    setWindowTitle("Name Colorizer");
    setAttribute(Qt::WA_DeleteOnClose);
    Build();
}

void frmColorName::Build() {
    auto* layout = new QGridLayout(this);
    auto* heading = new QLabel("Name Colorizer", this);
    heading->setObjectName("Label1_1");
    QFont big = heading->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    heading->setFont(big);
    layout->addWidget(heading, 0, 0, 1, 3);

    typed_ = new TypedNameBox(*this, this);
    typed_->setFixedHeight(typed_->fontMetrics().height() + 24);
    layout->addWidget(typed_, 1, 0, 1, 3);

    auto* choose = new QPushButton("Choose Color", this);
    choose->setObjectName("btn_ChooseColor");
    connect(choose, &QPushButton::clicked, this, &frmColorName::btn_ChooseColor_Click);
    lbl_Color = new QLabel(this);
    lbl_Color->setObjectName("lbl_Color");
    lbl_Color->setFixedSize(48, 28);
    lbl_Color->setAutoFillBackground(true);
    lbl_Color->setFrameShape(QFrame::Box);
    auto* clear = new QPushButton("Clear Text", this);
    clear->setObjectName("btn_Clear");
    connect(clear, &QPushButton::clicked, this, &frmColorName::btn_Clear_Click);
    layout->addWidget(choose, 2, 0);
    layout->addWidget(lbl_Color, 2, 1);
    layout->addWidget(clear, 2, 2);

    rtb_ = new platform::TextEdit(this);
    rtb_->setObjectName("rtb");
    rtb_->setReadOnly(true);
    rtb_->setLineWrapMode(QTextEdit::NoWrap);
    QFont mid = rtb_->font();
    mid.setPointSize(12);
    rtb_->setFont(mid);
    rtb_->setFixedHeight(rtb_->fontMetrics().height() + 16);
    layout->addWidget(rtb_, 3, 0, 1, 3);

    lbl_CharUsed = new QLabel(this);
    lbl_CharUsed->setObjectName("lbl_CharUsed");
    layout->addWidget(lbl_CharUsed, 4, 0, 1, 2);
    auto* set = new QPushButton("Set Name", this);
    set->setObjectName("Command1");
    connect(set, &QPushButton::clicked, this, &frmColorName::Command1_Click);
    layout->addWidget(set, 4, 2);

    auto* note = new QLabel(
        "* Names Are Limited To 20 Characters. This Includes 4 Color Characters For Each Color "
        "Change.",
        this);
    note->setObjectName("Label1_0");
    note->setWordWrap(true);
    layout->addWidget(note, 5, 0, 1, 3);
    resize(560, 300);
}

// Each load starts from an empty name, a black sample and no remembered colour pick.
void frmColorName::Form_Load() {
    name_.Clear();
    lastPick_ = 0;
    SetSample(0);
    ShowEncoded();
    show();
}

void frmColorName::SetSample(std::uint32_t colour) {
    QPalette palette = lbl_Color->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    lbl_Color->setPalette(palette);
}

void frmColorName::ShowEncoded() {
    ShowColouredName(rtb_, name_.Encoded());
    lbl_CharUsed->setText(QString::fromStdString(name_.CounterText()));
}

void frmColorName::btn_ChooseColor_Click() {
    // The room check comes before the dialog, so the player is never asked for a colour the name
    // cannot hold.
    if (!name_.HasRoomForColour()) {
        platform::ShowMessage(
            "Name Length is to Long!\r\nPlayer Name can be 20 Character (each color takes up 4 "
            "characters)",
            platform::MsgButtons::Ok, {}, this);
        return;
    }
    // A cancelled dialog leaves the name, the sample and the typing colour as they were.
    const auto colour = platform::ChooseColour(lastPick_, this);
    if (!colour) return;
    // The pick is remembered even when the name refuses it, so the dialog opens on it next time; a
    // refusal resets only the sample, and the typing colour stays as it was.
    lastPick_ = *colour;
    if (!name_.PickColour(*colour)) {
        SetSample(0);
        return;
    }
    SetSample(*colour);
    ShowEncoded();
    typed_->SetTypingColour(ToQColor(*colour));
    typed_->CaretToEnd();
    typed_->setFocus();
}

bool frmColorName::Keyboard_Text_KeyPress(char c) {
    if (!name_.Type(c)) return false;
    ShowEncoded();
    return true;
}

void frmColorName::RefuseCharacters(const QString& typed, bool othersTaken) {
    NoteUnkeptText(typed_, TextHome::ColouredName, typed,
                   othersTaken ? kOnlyThoseLeftOut : std::string_view{});
}

void frmColorName::btn_Clear_Click() {
    name_.Clear();
    typed_->clear();
    ShowEncoded();
    SetSample(0);
    typed_->SetTypingColour(Qt::black);
    typed_->CaretToEnd();
    typed_->setFocus();
}

void frmColorName::Command1_Click() {
    // The name goes into the main window's tbx_Name before the save, so that SaveCurrentSettings
    // writes it with the other settings.
    owner_.Controls().SetText({"tbx_Name"}, name_.Encoded());
    // A failed save keeps this window and the main window's edits; the message names the file.
    if (!SaveCurrentSettings(owner_)) return;
    // A failed reload is only reported; the main window is still shown and this window still
    // closes.
    if (auto error = owner_.ReloadTabs()) {
        platform::ShowMessage(error->Message("read"), platform::MsgButtons::Ok, {}, &owner_);
    }
    owner_.show();
    close();
}

}  // namespace kestrane
