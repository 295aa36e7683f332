#include "editor/widgets/numeric_field.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QToolButton>

#include "editor/store/program_state.h"
#include "editor/widgets/number_keys.h"
#include "platform/base/ansi.h"
#include "platform/base/regional.h"
#include "platform/message_box.h"

namespace kestrane {

NumericField::NumericField(QLineEdit* box, const FieldRule& rule, const StepRule& steps)
    : QObject(box), box_(box), rule_(rule), steps_(steps) {
    if (!rule.freeText) new NumberKeys(box);
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, &NumericField::Change);
    connect(box, &QLineEdit::returnPressed, this, &NumericField::FinishTyping);
}

bool NumericField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_) {
        if (event->type() == QEvent::FocusIn) GotFocus();
        if (event->type() == QEvent::FocusOut) FinishTyping();
        // A box greyed out for a key its file lacks takes its buttons with it.
        if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ToolTipChange) {
            for (QAbstractButton* button : steppers_) {
                if (!button) continue;
                button->setEnabled(box_->isEnabled());
                button->setToolTip(box_->toolTip());
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

// The box's text as the rule reads it: the locale's number characters (its digits, separators
// and minus sign) become the 8-bit characters the readings take for them.
std::string NumericField::Text() const {
    return platform::NumberBoxText(box_->text());
}

void NumericField::GotFocus() {
    State().savedFieldText = Text();
}

// The rule's own nesting (each text it writes runs it again) is worked out by the rule; the
// box then takes the text it comes to rest on, in one setting, before the change returns. What
// the player types (or pastes) may be the start of what they mean to type, and meets the typing
// rule until they are done (a key that cannot make a number never gets this far: NumberKeys);
// a text set any other way meets the whole rule at once.
void NumericField::Change() {
    if (showing_) return;
    typing_ = box_->isModified() && !State().fillingTabs;
    if (State().fillingTabs) return;
    const std::string text = Text();
    // A text the rule leaves as it is stays as typed, separator and cursor alike.
    const std::string ruled = typing_ ? TextWhileTyping(text, State().savedFieldText, rule_)
                                      : TextAfterChange(text, State().savedFieldText, rule_);
    if (ruled != text) Show(ruled);
}

// The typed number is shown as the file will hold it, in the game's characters too: a number
// typed in Arabic-Indic digits or with U+2212 as its minus reads as its ASCII text.
void NumericField::FinishTyping() {
    if (!typing_) return;
    typing_ = false;
    if (rule_.freeText) return;
    Show(TextAfterChange(Text(), State().savedFieldText, rule_));
}

void FinishTypingInFocusedField() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return;
    for (NumericField* field : focus->findChildren<NumericField*>(Qt::FindDirectChildrenOnly)) {
        if (field->Box() == focus) field->FinishTyping();
    }
}

// A press while the player is still typing first finishes the typing: the step counts from the
// number the field then shows.
void NumericField::StepUp() {
    FinishTyping();
    const std::string text = Text();
    if (Refused(StepRefusal(text, rule_, steps_, true))) return;
    typing_ = false;
    Show(TextAfterStepUp(text, State().savedFieldText, rule_, steps_));
}

void NumericField::StepDown() {
    FinishTyping();
    const std::string text = Text();
    if (Refused(StepRefusal(text, rule_, steps_, false))) return;
    typing_ = false;
    Show(TextAfterStepDown(text, State().savedFieldText, rule_, steps_));
}

// A step that cannot count from the box's text leaves it alone, and the player is told why.
bool NumericField::Refused(const std::optional<std::string>& why) {
    if (!why) return false;
    platform::ShowMessage(*why, platform::MsgButtons::Ok, {}, box_->window());
    return true;
}

void NumericField::Show(const std::string& text) {
    const QString shown = platform::FromAnsi(text);
    if (shown == box_->text()) return;
    showing_ = true;
    box_->setText(shown);
    showing_ = false;
}

QToolButton* MakeStepButton(bool up, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(false);
    button->setFixedSize(18, 11);
    return button;
}

void ConnectSteppers(NumericField* field, QAbstractButton* up, QAbstractButton* down) {
    QObject::connect(up, &QAbstractButton::clicked, field, &NumericField::StepUp);
    QObject::connect(down, &QAbstractButton::clicked, field, &NumericField::StepDown);
    field->AddSteppers(up, down);
}

}  // namespace kestrane
