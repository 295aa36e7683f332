#include "editor/widgets/number_keys.h"

#include <QLineEdit>

#include "editor/store/number_readings.h"
#include "editor/widgets/inserted_text.h"
#include "editor/widgets/refused_drops.h"
#include "platform/base/regional.h"

namespace kestrane {
namespace {

// How many characters an edit put in, direction marks aside: a locale may write one before its
// minus sign, and a key still types the sign alone.
qsizetype InsertedCharacters(const QString& before, const QString& after) {
    qsizetype count = 0;
    for (const uint c : InsertedText(before, after).toUcs4()) {
        if (!platform::IsDirectionMark(c)) ++count;
    }
    return count;
}

}  // namespace

NumberKeys::NumberKeys(QLineEdit* box) : QValidator(box), box_(box), before_(box->text()) {
    // Read from the box, not from the signal: a change handler may have set another text,
    // nested, before this connection's turn comes.
    connect(box, &QLineEdit::textChanged, this, [this] { before_ = box_->text(); });
    box->setValidator(this);
    RefuseDropsItsRuleRefuses(box, [this](const QString& after) { return Takes(after); });
}

QValidator::State NumberKeys::validate(QString& input, int& /*pos*/) const {
    // A text set from code leaves the box nothing to undo (a player's edit always does): it is
    // the program's, and the box's rule judges it.
    if (!box_->isUndoAvailable()) return Acceptable;
    return Takes(input) ? Acceptable : Invalid;
}

bool NumberKeys::Takes(const QString& after) const {
    const qsizetype inserted = InsertedCharacters(before_, after);
    if (inserted == 0) return true;
    const std::string text = platform::NumberBoxText(after);
    return inserted == 1 ? CanBecomeNumber(text) : IsNumericText(text);
}

}  // namespace kestrane
