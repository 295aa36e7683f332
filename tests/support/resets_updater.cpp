// The seams of Patchwell: its one-second wait and the end of the program.
#include <chrono>

#include "tests/support/seam_resets.h"
#include "updater/program_end.h"
#include "updater/waits.h"

namespace {

const bool registered = kestrane::test::ResetAfterEveryTest([] {
    patchwell::SetDelaySecondForTest(std::chrono::milliseconds(0));
    patchwell::SetEndProgramHandlerForTest({});
});

}  // namespace
