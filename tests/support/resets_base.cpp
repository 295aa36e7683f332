// The seams of platform/base: the file system, the program folder, the regional separators and
// the launches recorded.
#include "platform/base/paths.h"
#include "platform/base/process.h"
#include "platform/base/regional.h"
#include "tests/support/faulty_files.h"
#include "tests/support/seam_resets.h"

namespace {

const bool registered = kestrane::test::ResetAfterEveryTest([] {
    kestrane::test::ResetFaultyFiles();
    platform::SetProgramFolderForTest("");
    platform::SetDecimalSeparatorForTest('\0');
    platform::SetDigitGroupSeparatorForTest('\0');
    platform::SetNegativeSignForTest({});
    platform::RecordLaunchesForTest(nullptr);
});

}  // namespace
