// The change rules of the Instant Action number boxes and their "+" / "-" buttons, over boxes
// whose every text change runs the rules again at once, nested, as a text box does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/store/written_number.h"

namespace kestrane {

class OptionBoxes {
  public:
    virtual ~OptionBoxes() = default;
    virtual std::string Text(int box) const = 0;
    // Setting a text the box does not show already (a number in the player's own digits is
    // shown otherwise) runs OptionBoxChanged for that box before it returns; setting the text it
    // shows runs nothing.
    virtual void SetText(int box, const std::string& text) = 0;
    // The text box `box` had when the player began to edit it (got the focus).
    virtual std::string EarlierText(int box) const = 0;
    // The number of bots changed: the command line is built again.
    virtual void BotsChanged() = 0;
};

// Runs after every change of box `box`: the bots box rebuilds the command line; a number is
// rewritten as the file and the command line will hold it (WrittenNumber: "1,000" -> "1000",
// "1e1" -> "10", "2.5" -> "3" in a whole-number option, Arabic-Indic digits as ASCII ones), and a
// text with digits that is no number ("0,5" under a comma grouping) puts back the box's earlier
// text; the initial wave stays at most the final wave, the final wave at least the initial wave and
// at most 16; a box whose leading number is 0 or less becomes "0". While the player types
// (`typing`), a text that is no number stays as typed, the rewriting, the putting back, the final
// wave's floor and the zero rule wait for the player to leave the box (then the rule runs whole),
// and an upper limit acts once no digit typed on can bring the number back below it.
void OptionBoxChanged(OptionBoxes& boxes, int box, bool typing = false);

// The game reads the option of number box `box` as a whole number (a count, a score, seconds
// or minutes); only the scales and the times kept with a fraction are read as decimals.
bool IsWholeNumberOption(int box);
// What the option's number becomes in the file: a whole or a decimal number.
NumberKind OptionNumberKind(int box);

// The text a "+" (delta 1) or "-" (delta -1) press gives a box holding `text`, summed exactly and
// written in plain digits; nothing for a text that is not a number as a whole (such as "7x"),
// lies past what a step can count from, or would step to a text too long to write out, which
// the press leaves alone. A `whole` option steps to the next whole number in the step's
// direction and never from one outside the game's 32-bit integers.
std::optional<std::string> SteppedText(std::string_view text, double delta, bool whole = false);

}  // namespace kestrane
