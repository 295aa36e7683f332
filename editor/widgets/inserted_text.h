// What one edit of a box put in, told from the box's text before and after it: the rules that
// judge a key or a paste look at what came in, not at the whole text.
#pragma once

#include <QString>

namespace kestrane {

// The middle of `after` that `before` lacks, found from both ends: a typed key, a paste, an
// input method's commit (with what it replaced left out).
QString InsertedText(const QString& before, const QString& after);

}  // namespace kestrane
