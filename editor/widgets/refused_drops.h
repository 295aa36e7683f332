// A drop onto a line edit whose rule refuses the text it would make is refused as a drop. Qt's
// line edit takes a drop before its rule judges the text, and a drag that moves text removes it
// where it came from once the drop is taken: refused only by the rule, the dragged text was
// lost.
#pragma once

#include <QString>
#include <functional>

class QLineEdit;

namespace kestrane {

// `takes` judges the box's text as the drop would leave it: the dropped text put in at the place
// under the pointer. Lives as long as the box.
void RefuseDropsItsRuleRefuses(QLineEdit* box, std::function<bool(const QString& after)> takes);

}  // namespace kestrane
