// The seams of platform/: the connection state and the transfer limits.
#include <chrono>

#include "platform/connected_state.h"
#include "platform/internet_transfer.h"
#include "tests/support/seam_resets.h"

namespace {

const bool registered = kestrane::test::ResetAfterEveryTest([] {
    platform::SetConnectedStateForTest(-1);
    platform::SetRequestTimeoutForTest(std::chrono::milliseconds(0));
    platform::SetSlowTransferRuleForTest(0, std::chrono::milliseconds(0));
});

}  // namespace
