// Wires a box whose text reaches a file or the game's command line to the Windows-1252 rule:
// typed, composed, pasted or dropped text holding a character Windows-1252 lacks is kept out
// whole, and a note at the box names the character, the box and the file. The box keeps what
// it held and where its caret stood; the note takes no focus, so the keys typed after the
// refused one land in the box as they come.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "editor/store/kept_text.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace kestrane {

class RichTextBox;

void GuardKeptText(QLineEdit* box, TextHome home);
// Its edit field; `name` names the box where several share a home ("The Video tab's Menu box").
void GuardKeptText(QComboBox* box, TextHome home, std::string_view name = {});
void GuardKeptText(RichTextBox* box, TextHome home);

// The note of the rule at a box that keeps out `inserted` (or some of it) for its first
// character Windows-1252 lacks, naming that character and, in a text of several lines, its
// line. `outcome` ends the note; by default it says nothing of `inserted` was added.
void NoteUnkeptText(QWidget* box, TextHome home, const QString& inserted,
                    std::string_view outcome = {});

// For a guarded box that holds such a character all the same (come in a way no guard sees), the
// message naming it and ending with `outcome`; nothing when the text fits or the box is not
// guarded. Checked before the box's text is written, so no "?" ever stands in for it.
std::optional<std::string> HeldUnkeptText(const QWidget* box, std::string_view outcome);

}  // namespace kestrane
