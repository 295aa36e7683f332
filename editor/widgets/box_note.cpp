#include "editor/widgets/box_note.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

namespace kestrane {
namespace {

constexpr char kNoteName[] = "BoxNote";
constexpr int kGap = 2;
constexpr int kLeastWidth = 300;
constexpr int kMostWidth = 560;

// Time to read it at a glance, longer for a longer text; a new note starts it again.
int ShownMs(const QString& text) {
    return std::clamp(3000 + 60 * static_cast<int>(text.size()), 6000, 15000);
}

// A combo's edit field is seen as the combo, which takes the focus for it and hands the field
// its focus events without showing them to anyone watching the field.
QWidget* AnchorOf(QWidget* box) {
    if (auto* combo = qobject_cast<QComboBox*>(box->parentWidget());
        combo && combo->lineEdit() == box) {
        return combo;
    }
    return box;
}

class BoxNote : public QLabel {
  public:
    explicit BoxNote(QWidget* box)
        // Clicks go through it: a button under it stays within reach. On top, as X11 puts
        // a tip anyway: Qt 6.4's xcb makes the window anew at its first showing when it has
        // to add that itself, and the new window takes every click.
        : QLabel(box, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::WindowTransparentForInput | Qt::WindowStaysOnTopHint),
          box_(box),
          anchor_(AnchorOf(box)) {
        setObjectName(kNoteName);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setMargin(6);
        setPalette(QToolTip::palette());
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setAutoFillBackground(true);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
        box->installEventFilter(this);
        if (anchor_ != box) anchor_->installEventFilter(this);
        box->window()->installEventFilter(this);
    }

    void Show(const QString& text) {
        setText(text);
        Place();
        show();
        timer_.start(ShownMs(text));
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!isVisible()) return false;
        const QEvent::Type type = event->type();
        // The player going on to another control finds the note over it no more: it stands
        // where the next box usually is.
        if ((watched == box_ || watched == anchor_) &&
            (type == QEvent::Hide || type == QEvent::FocusOut)) {
            hide();
        } else if (watched == box_->window()) {
            if (type == QEvent::Move || type == QEvent::Resize) Place();
            if (type == QEvent::Hide || type == QEvent::Close || type == QEvent::WindowDeactivate) {
                hide();
            }
        }
        return false;
    }

  private:
    // Below the box, or above it, inside the screen; at the foot of a box the screen cannot
    // leave room around.
    void Place() {
        QWidget* anchor = anchor_;
        const int width = std::clamp(anchor->width(), kLeastWidth, kMostWidth);
        const int height = heightForWidth(width);
        resize(width, height);
        const QRect box(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
        const QScreen* screen = anchor->screen();
        const QRect room = screen ? screen->availableGeometry() : box;
        const int x =
            std::clamp(box.left(), room.left(), std::max(room.left(), room.right() + 1 - width));
        int y = box.bottom() + 1 + kGap;
        if (y + height > room.bottom() + 1) {
            y = box.top() - kGap - height;
            if (y < room.top()) y = std::max(room.top(), room.bottom() + 1 - height);
        }
        move(x, y);
    }

    QWidget* box_;
    QWidget* anchor_;  // what the player sees as the box, and what holds its focus
    QTimer timer_;
};

BoxNote* NoteOf(QWidget* box) {
    return box->findChild<BoxNote*>(kNoteName, Qt::FindDirectChildrenOnly);
}

}  // namespace

void ShowBoxNote(QWidget* box, const QString& text) {
    BoxNote* note = NoteOf(box);
    if (!note) note = new BoxNote(box);
    note->Show(text);
}

void HideBoxNote(QWidget* box) {
    if (BoxNote* note = NoteOf(box)) note->hide();
}

}  // namespace kestrane
