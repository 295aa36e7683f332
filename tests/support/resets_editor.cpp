// The seams of the editor's windows: the Cache Manager's time for each step of its list.
#include "editor/windows/tools/cache_window.h"
#include "tests/support/seam_resets.h"

namespace {

// The Cache Manager's own budget.
constexpr int kFillBudgetMs = 20;

const bool registered = kestrane::test::ResetAfterEveryTest(
    [] { kestrane::frmCache_Edit::SetFillBudgetForTest(kFillBudgetMs); });

}  // namespace
