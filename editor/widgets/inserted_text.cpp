/*
 * Trims the shared start, then the shared end of what remains, and returns the middle of `after`
 * left between them.
 */
#include "editor/widgets/inserted_text.h"

#include <algorithm>

namespace kestrane {

QString InsertedText(const QString& before, const QString& after) {
    const qsizetype most = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < most && before[head] == after[head]) ++head;
    qsizetype tail = 0;
    // Capping tail at most - head stops the two ends overlapping: "aa" to "aaa" gives head 2, tail
    // 0, so the result is "a".
    while (tail < most - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    return after.mid(head, after.size() - head - tail);
}

}  // namespace kestrane
