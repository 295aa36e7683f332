// A file system for tests: the host's, with a fault (or a kill) injected at a chosen step of the
// programs' writes, and each file a write sets out to make reported. It takes the host-files
// seam's place for as long as a fault or a watch is set.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kestrane::test {

// The steps a test can fail. Create, Write (a block part-way), Flush (a file's last bytes),
// Sync, Close, Rename (the move of the new file into the target's name), SyncFolder; MakeFolder
// and Remove (a file deleted); Exchange (asked before a swap: any error is the file system
// refusing it, as NFS, SMB, FUSE, ntfs3 and vfat do; and before a rename that must not replace,
// where EINVAL refuses rename's flags), Link (a hard link; EPERM, EACCES, ENOTSUP, EMLINK refuse
// links), SetAside (the old file kept by a rename where links are refused) and Lock (EWOULDBLOCK:
// another holds it; anything else: no locks).
enum class WriteStep {
    Create,
    Write,
    Flush,
    Sync,
    Close,
    Rename,
    SyncFolder,
    MakeFolder,
    Remove,
    Exchange,
    Link,
    SetAside,
    Lock
};

// Asked before each step with the bytes the file has taken so far. A non-zero errno fails the
// step; a failing write first puts half its bytes out, as a disk that fills up does. Calls are
// serialised.
using WriteFault = std::function<int(WriteStep step, int64_t written)>;
void SetWriteFaultForTest(WriteFault fault);
// Told the host path of each file a write sets out to make, once per write that gets as far as
// its first step (Create), before that step is asked about.
using WriteWatch = std::function<void(const std::string& hostTarget)>;
void SetWriteWatchForTest(WriteWatch watch);

// A fault set for as long as the object lives.
class ScopedWriteFault {
  public:
    explicit ScopedWriteFault(WriteFault fault) { SetWriteFaultForTest(std::move(fault)); }
    ~ScopedWriteFault() { SetWriteFaultForTest(nullptr); }
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

// Puts the host's own file system back, no fault and no watch set.
void ResetFaultyFiles();

}  // namespace kestrane::test
