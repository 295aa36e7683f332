#include "editor/widgets/kept_text_guard.h"

#include <QByteArray>
#include <QComboBox>
#include <QLineEdit>
#include <QValidator>
#include <QVariant>

#include "editor/widgets/box_note.h"
#include "editor/widgets/inserted_text.h"
#include "editor/widgets/qt_text.h"
#include "editor/widgets/refused_drops.h"
#include "editor/widgets/rich_text_box.h"
#include "platform/base/ansi.h"

namespace kestrane {
namespace {

constexpr char kHomeProperty[] = "kestraneTextHome";
constexpr char kNameProperty[] = "kestraneBoxName";

void MarkHome(QWidget* box, TextHome home) {
    box->setProperty(kHomeProperty, static_cast<int>(home));
}

// The box's own name where it gave one, else empty: its home's words name it.
std::string NameOf(const QWidget* box) {
    return box->property(kNameProperty).toByteArray().toStdString();
}

// The first character of a text Windows-1252 lacks, and in a text of several lines the line
// that holds it (0 in a text of one line), as the messages name them.
struct Unkept {
    char32_t character;
    int line;
};

std::optional<Unkept> FirstUnkept(QStringView text) {
    const auto beyond = platform::FirstBeyondAnsi(text);
    if (!beyond) return std::nullopt;
    const int line =
        HasSeveralLines(text) ? LineAt(text, text.indexOf(QString::fromUcs4(&*beyond, 1))) : 0;
    return Unkept{*beyond, line};
}

// The line edit's own rule for an edit: one that would bring in such a character is undone by
// the edit itself (undo history and all), so the box never holds it.
class KeptTextValidator : public QValidator {
  public:
    KeptTextValidator(QLineEdit* box, TextHome home) : QValidator(box), box_(box), home_(home) {
        kept_ = box->text();
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { kept_ = text; });
    }

    State validate(QString& input, int&) const override {
        const auto beyond = platform::FirstBeyondAnsi(input);
        if (!beyond) return Acceptable;
        const QString inserted = InsertedText(kept_, input);
        NoteUnkeptText(box_, home_, FirstUnkept(inserted) ? inserted : input);
        return Invalid;
    }

  private:
    QLineEdit* box_;
    TextHome home_;
    QString kept_;  // the text as the last edit left it
};

}  // namespace

void GuardKeptText(QLineEdit* box, TextHome home) {
    MarkHome(box, home);
    auto* rule = new KeptTextValidator(box, home);
    box->setValidator(rule);
    RefuseDropsItsRuleRefuses(box, [rule](QString after) {
        int pos = 0;
        return rule->validate(after, pos) != QValidator::Invalid;
    });
}

void GuardKeptText(QComboBox* box, TextHome home, std::string_view name) {
    QLineEdit* edit = box->lineEdit();
    if (!edit) return;
    edit->setProperty(kNameProperty, QByteArray(name.data(), static_cast<qsizetype>(name.size())));
    GuardKeptText(edit, home);
}

void GuardKeptText(RichTextBox* box, TextHome home) {
    MarkHome(box, home);
    box->SetInsertCheck([box, home](const QString& text) {
        if (!FirstUnkept(text)) return true;
        NoteUnkeptText(box, home, text);
        return false;
    });
}

void NoteUnkeptText(QWidget* box, TextHome home, const QString& inserted,
                    std::string_view outcome) {
    const auto unkept = FirstUnkept(inserted);
    if (!unkept) return;
    const bool one = inserted.toUcs4().size() == 1;
    if (outcome.empty()) outcome = one ? kNothingAddedForIt : kNoneOfTheTextAdded;
    ShowBoxNote(box,
                ProgramTextToQt(UnkeptCharacterMessage(home, unkept->character, UnkeptWhen::Typed,
                                                       outcome, unkept->line, NameOf(box))));
}

std::optional<std::string> HeldUnkeptText(const QWidget* box, std::string_view outcome) {
    if (const auto* combo = qobject_cast<const QComboBox*>(box); combo && combo->lineEdit()) {
        box = combo->lineEdit();
    }
    const QVariant home = box ? box->property(kHomeProperty) : QVariant();
    if (!home.isValid()) return std::nullopt;
    QString text;
    if (const auto* edit = qobject_cast<const QLineEdit*>(box)) {
        text = edit->text();
    } else if (const auto* rich = qobject_cast<const RichTextBox*>(box)) {
        text = rich->TypedText();
    }
    const auto unkept = FirstUnkept(text);
    if (!unkept) return std::nullopt;
    return UnkeptCharacterMessage(static_cast<TextHome>(home.toInt()), unkept->character,
                                  UnkeptWhen::Held, outcome, unkept->line, NameOf(box));
}

}  // namespace kestrane
