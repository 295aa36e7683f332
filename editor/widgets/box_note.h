// A note at a box that takes no focus: the player reads it while the keys they go on typing
// land in the box. It stands just below the box (above it where the screen has no room
// below), never over the box itself, follows it when its window moves, and goes after a while,
// or once the box hides or loses the keyboard, or its window hides or loses the keyboard.
#pragma once

#include <QString>

class QWidget;

namespace kestrane {

// Shows the text at the box, in place of a note already there.
void ShowBoxNote(QWidget* box, const QString& text);
void HideBoxNote(QWidget* box);

}  // namespace kestrane
