// The platform's text boxes of several lines: Qt's, with what is pasted or dropped into them
// looked at first. Qt 6.4's text control reads the first format of what it is given without
// asking whether there is one, and a clipboard or X selection that offers none (before anything
// was copied, after the copying program closed) would end the program. Paste keys, the middle
// button and drops all come through insertFromMimeData, so one check here covers them.
#pragma once

#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform {

template <class Edit>
class TextBoxOf : public Edit {
  public:
    using Edit::Edit;

  protected:
    void insertFromMimeData(const QMimeData* source) override {
        if (!source || source->formats().isEmpty()) return;  // nothing to insert
        Edit::insertFromMimeData(source);
    }
};

using TextEdit = TextBoxOf<QTextEdit>;
using PlainTextEdit = TextBoxOf<QPlainTextEdit>;

}  // namespace platform
