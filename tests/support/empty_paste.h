// A paste or a drop that brings nothing: the clipboard as it is before anything was copied, or
// after the program that copied closed, offers no format at all.
#pragma once

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QWidget>

namespace kestrane::test {

// Ctrl+V, Shift+Insert and a drop into the box (on the viewport of a box of several lines),
// each with nothing to bring.
inline void PasteAndDropNothing(QWidget* box) {
    box->setFocus();
    QApplication::clipboard()->setMimeData(new QMimeData);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QApplication::clipboard()->setMimeData(new QMimeData);
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    QMimeData nothing;
    auto* area = qobject_cast<QAbstractScrollArea*>(box);
    QWidget* target = area ? area->viewport() : box;
    QDropEvent drop(QPointF(target->rect().center()), Qt::CopyAction, &nothing, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

}  // namespace kestrane::test
