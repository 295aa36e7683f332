// The keys a box holding a number takes. A key typed, or input an input method commits, is
// taken when the text it makes can still become a number; a paste (or any input of more than
// one character at once) only when the text it makes is a number. Anything else is not taken:
// the box keeps its text, its caret and its selection exactly as they were, so the keys typed
// after it land where the player typed them; a drop it would not take is refused as a drop.
// Deleting is always taken. The locale's own number characters (its digits, decimal sign and
// minus sign) are read as a person means them.
#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace kestrane {

class NumberKeys : public QValidator {
  public:
    // Lives as long as the box; installs itself as the box's validator.
    explicit NumberKeys(QLineEdit* box);

    State validate(QString& input, int& pos) const override;

  private:
    // Whether the player's edit that makes `after` of the box's text is taken.
    bool Takes(const QString& after) const;

    QLineEdit* box_;
    QString before_;  // the box's text before the edit being judged
};

}  // namespace kestrane
