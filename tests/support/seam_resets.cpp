#include "tests/support/seam_resets.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

class SeamReset : public testing::EmptyTestEventListener {
  public:
    explicit SeamReset(void (*reset)()) : reset_(reset) {}
    // After the fixture is gone, so that its own clean-up has run first.
    void OnTestEnd(const testing::TestInfo&) override { reset_(); }

  private:
    void (*reset_)();
};

}  // namespace

bool ResetAfterEveryTest(void (*reset)()) {
    testing::UnitTest::GetInstance()->listeners().Append(new SeamReset(reset));
    return true;
}

}  // namespace kestrane::test
