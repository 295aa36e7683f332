/*
 * A per-box event filter rebuilds the text a drop would leave, at the pointer's position. When the
 * box's rule rejects that text, the filter consumes the drop before the line edit sees it.
 */
#include "editor/widgets/refused_drops.h"

#include <QDropEvent>
#include <QEvent>
#include <QLineEdit>
#include <QMimeData>
#include <utility>

namespace kestrane {
namespace {

class DropCheck : public QObject {
  public:
    DropCheck(QLineEdit* box, std::function<bool(const QString&)> takes)
        : QObject(box), box_(box), takes_(std::move(takes)) {
        box->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Other objects, other events and read-only boxes pass straight through, so the line
        // edit's own handling stands for them.
        if (watched != box_ || event->type() != QEvent::Drop || box_->isReadOnly()) return false;
        auto* drop = static_cast<QDropEvent*>(event);
        const QMimeData* data = drop->mimeData();
        if (!data || !data->hasText()) return false;
        // Where the line edit puts it: at the pointer, its selection left as it is.
        QString after = box_->text();
        after.insert(box_->cursorPositionAt(drop->position().toPoint()), data->text());
        if (takes_(after)) return false;
        // Returning true keeps the drop from the line edit, and the ignore action tells the drag
        // it was not taken.
        drop->setDropAction(Qt::IgnoreAction);
        drop->ignore();
        return true;
    }

  private:
    QLineEdit* box_;
    std::function<bool(const QString&)> takes_;
};

}  // namespace

void RefuseDropsItsRuleRefuses(QLineEdit* box, std::function<bool(const QString& after)> takes) {
    new DropCheck(box, std::move(takes));
}

}  // namespace kestrane
