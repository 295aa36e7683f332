/*
 * Keeps the system-call table that the host-files seam calls through, along with which table is in
 * use. The host's own calls sit in `kSystem`. An atomic pointer starts at `kSystem`, and a test
 * can swap its own table in or put the host's back with null.
 */
#include "platform/base/host_calls.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

namespace platform {
namespace {

// open(2) and openat's mode is variadic; the table's is not.
int OpenFile(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

// The table is built by position, so these entries must follow the order of the fields in
// HostCalls.
const HostCalls kSystem = {
    ::mkostemp, OpenFile,   ::write,     ::pwrite, ::ftruncate, ::fsync, ::close,
    ::rename,   ::renameat, ::renameat2, ::link,   ::unlinkat,  ::mkdir, ::flock,
};

std::atomic<const HostCalls*>& InUse() {
    // A function-local static is set up on first use, so the table is ready even when other static
    // code calls through it early.
    static std::atomic<const HostCalls*> calls{&kSystem};
    return calls;
}

}  // namespace

const HostCalls& Calls() {
    return *InUse().load(std::memory_order_acquire);
}

const HostCalls& SystemCalls() {
    return kSystem;
}

void UseHostCallsForTest(const HostCalls* calls) {
    // The release store pairs with the acquire load in Calls(), so a thread that sees the new
    // pointer also sees the table it points to.
    InUse().store(calls ? calls : &kSystem, std::memory_order_release);
}

}  // namespace platform
