// A file system for tests: the host's, with a fault (or a kill) injected into the system calls
// the programs make through the host-files seam (platform/base/host_calls.h). The call itself
// fails, so the seam's errno rules, what they learn and every fallback above it run as under a
// real fault. The test's calls stand in the seam's table for the whole test program; with no
// fault set they only pass each call on.
//
// A fault is given at one of two levels, or both (the call's first):
//   - a HostCallFault sees each call as made: which call, on what, with which flags;
//   - a WriteFault sees the steps of the programs' writes those calls make.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kestrane::test {

// The calls of the seam's table.
enum class HostCall {
    MakeTemp,     // mkostemp: `path` is the template
    Open,         // open: `flags` are open's
    Write,        // write
    WriteAt,      // pwrite
    Truncate,     // ftruncate
    Sync,         // fsync
    Close,        // close
    Rename,       // rename and renameat
    RenameFlags,  // renameat2: `flags` are its own (RENAME_EXCHANGE, RENAME_NOREPLACE)
    Link,         // link
    Unlink,       // unlinkat: `flags` are its own (AT_REMOVEDIR)
    MakeFolder,   // mkdir
    Lock          // flock: `flags` is the operation (LOCK_SH, LOCK_EX | LOCK_NB, LOCK_UN)
};

struct HostCallSeen {
    HostCall call;
    std::string path;  // the file or folder acted on (a descriptor's as /proc names it)
    std::string to;    // a rename's or a link's new name
    int flags = 0;
    bool folder = false;   // `path` is a folder
    bool writing = false;  // the descriptor is open for writing
};

// Asked before each call; a non-zero errno fails it (the call is not made), or it may kill the
// process. Calls are serialised.
using HostCallFault = std::function<int(const HostCallSeen& call)>;
void SetHostCallFaultForTest(HostCallFault fault);

// The steps of the programs' writes, as the calls make them:
//   Create      a temporary copy made (mkostemp);
//   Write       bytes written to a copy (a block part-way, or its last bytes), or a record
//               rewritten from its start (pwrite);
//   Sync, Close a copy synced (by its descriptor, or opened again by its name) or closed;
//   Rename      a copy moved into its target's name: by rename, or as the swap of the two
//               (asked after Exchange);
//   SyncFolder  a folder synced;
//   MakeFolder  a folder made;
//   Remove      a file deleted that this process's writes did not make (a sweep's, a player's);
//   Exchange    a rename with flags: a swap (any error: the file system refuses it, as NFS,
//               SMB, FUSE, ntfs3 and vfat do), or a rename that must not replace (EINVAL
//               refuses rename's flags);
//   Link        a hard link (EPERM, EACCES, ENOTSUP, EMLINK refuse links);
//   SetAside    a file renamed to the name an old file is kept under;
//   Lock        a lock taken (EWOULDBLOCK: another holds it; ENOLCK: no lock service).
// Undoing a step is none of them: a kept or swapped-out old file renamed back, a copy, a kept
// file or a file placed where none was deleted by the write that made it.
enum class WriteStep {
    Create,
    Write,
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

// Asked before each step with the bytes the copy has taken so far. A non-zero errno fails the
// step; a failing write first puts half its bytes out, as a disk that fills up does, and the
// next write of that copy fails. Calls are serialised. Setting a fault starts a file system
// nothing was learned of.
using WriteFault = std::function<int(WriteStep step, int64_t written)>;
void SetWriteFaultForTest(WriteFault fault);
// Told the host path of each file a write sets out to make for the player (not the programs'
// own records), once per write that gets as far as its first step (Create), before that step
// is asked about.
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

// No fault and no watch set, nothing learned.
void ResetFaultyFiles();

}  // namespace kestrane::test
