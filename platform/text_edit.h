// The platform's text boxes of several lines: Qt's, with what is pasted or dropped into them
// looked at first. Qt 6.4's text control reads the first format of what it is given without
// asking whether there is one, and a clipboard or X selection that offers none (before anything
// was copied, after the copying program closed) would end the program. Paste keys, the middle
// button and drops all come through insertFromMimeData, so one check here covers them.
#pragma once

#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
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

    // A drag from the box takes the button's release, and Qt 6.4 leaves its text control ready
    // to start a drag after it; the box's scrolling timer, started when the drag's first move
    // already lay outside the box, goes on sending moves with the button held, and each started
    // a drag no release could end: the program took no click. Such a move, with the button let
    // go, ends the press instead.
    void mouseMoveEvent(QMouseEvent* event) override {
        if ((event->buttons() & Qt::LeftButton) &&
            !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
            QMouseEvent release(QEvent::MouseButtonRelease, event->position(),
                                event->scenePosition(), event->globalPosition(), Qt::LeftButton,
                                Qt::NoButton, event->modifiers());
            this->mouseReleaseEvent(&release);
            return;
        }
        Edit::mouseMoveEvent(event);
    }
};

using TextEdit = TextBoxOf<QTextEdit>;
using PlainTextEdit = TextBoxOf<QPlainTextEdit>;

}  // namespace platform
