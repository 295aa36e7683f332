// Failures injected into every file write of the programs while an object lives: one step
// (the final flush, a write, the sync, ...) fails with a system error.
#pragma once

#include <cerrno>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/faulty_files.h"

namespace kestrane::test {

// How a file system takes the swap of a new file with the old one: as ext4 does, refusing it
// while it keeps hard links (NFS, SMB, ntfs3, ntfs-3g), or refusing links too (vfat, exfat).
enum class SwapSupport { Swaps, NoSwap, NoSwapNoLinks };
inline constexpr SwapSupport kSwapSupports[] = {SwapSupport::Swaps, SwapSupport::NoSwap,
                                                SwapSupport::NoSwapNoLinks};
const char* Describe(SwapSupport support);
// The errno such a file system gives the step (EINVAL for the swap, EPERM for a link), or 0.
int RefusedBy(SwapSupport support, kestrane::test::WriteStep step);

class FailingWrites {
  public:
    // The first `passing` writes that reach the step go through; the file system takes the
    // swap as `support` says.
    FailingWrites(kestrane::test::WriteStep step, int error, int passing = 0,
                  SwapSupport support = SwapSupport::Swaps);
    ~FailingWrites();
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;
    // How many writes failed at the step.
    int Failed() const { return *failed_; }

  private:
    std::shared_ptr<int> failed_ = std::make_shared<int>(0);
};

// A disk that fills up at the `file`-th file (from 0) the programs set out to write while the
// object lives: that file's first write to the disk (a block part-way, or the final flush of a
// small file) fails with ENOSPC; the files before and after it go through. A negative `file`
// never fills up. Every file set out to be written is kept, in order, as a host path.
class DiskFullAt {
  public:
    explicit DiskFullAt(int file);
    ~DiskFullAt();
    DiskFullAt(const DiskFullAt&) = delete;
    DiskFullAt& operator=(const DiskFullAt&) = delete;
    const std::vector<std::string>& Attempts() const { return state_->attempts; }
    // How many times the host path was set out to be written.
    int AttemptsOn(const std::string& hostPath) const;
    bool Failed() const { return state_->failed; }

  private:
    struct State {
        std::vector<std::string> attempts;
        bool failed = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The two ways a disk cuts a write short: a small file's one write (its final flush) meets a
// file-size limit; a large one's first block meets a full disk part-way (a file above one write
// block goes out in blocks, then the flush).
struct DiskFailure {
    kestrane::test::WriteStep step;
    int error;
    const char* reason;  // as the system words it
    size_t size;         // bytes of a file that meets the failing step
};
inline const DiskFailure kDiskFailures[] = {
    {kestrane::test::WriteStep::Write, EFBIG, "File too large", 12 * 1024},
    {kestrane::test::WriteStep::Write, ENOSPC, "No space left on device", 200 * 1024},
};

// How an NFS share answers a lock (flock is taken there as a lock of the whole file): with its
// lock service, an exclusive lock needs a file open for writing (EBADF), and a folder's lock gets
// `folders` (0: taken, as a lock of this computer's alone); without the service, every lock is
// refused with ENOLCK. For a HostCallFault; 0 for every other call.
int NfsLock(const kestrane::test::HostCallSeen& call, bool lockService, int folders = 0);

// Names of everything in a host folder, sorted: what a failed write may have left there.
std::vector<std::string> FolderEntries(const std::string& hostFolder);

}  // namespace kestrane::test
