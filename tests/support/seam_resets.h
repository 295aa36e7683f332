// Test seams go back to the programs' own after every test, whatever the test did (a failed
// assertion returns before a test's own clean-up). Each area's resets live in a file of
// tests/support that tests/CMakeLists.txt links into every test program using that area.
#pragma once

namespace kestrane::test {

// Runs `reset` at the end of every test of this program; returns true, for a static to hold.
bool ResetAfterEveryTest(void (*reset)());

}  // namespace kestrane::test
