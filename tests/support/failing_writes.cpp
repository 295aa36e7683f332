/*
 * Builds the fault objects declared in the header by installing closures into the write-fault and
 * write-watch seams. Each closure captures a shared_ptr to state that its object also holds, so
 * the object can read counts and attempts after the closures run. Each destructor empties the
 * seams it set. RefusedBy imitates a file system that refuses the swap or links, and it is asked
 * before the chosen failure. NfsLock and FolderEntries are free helpers for host-call faults and
 * for checking what a write left behind.
 */
#include "tests/support/failing_writes.h"

#include <sys/file.h>

#include <QDir>
#include <algorithm>

namespace kestrane::test {

const char* Describe(SwapSupport support) {
    switch (support) {
        case SwapSupport::Swaps:
            return "the swap works";
        case SwapSupport::NoSwap:
            return "the swap refused";
        case SwapSupport::NoSwapNoLinks:
            return "the swap and links refused";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

int RefusedBy(SwapSupport support, WriteStep step) {
    // Both kinds that cannot swap refuse the exchange, but only NoSwapNoLinks also refuses links,
    // so under NoSwap the hard-link path still goes through.
    if (support != SwapSupport::Swaps && step == WriteStep::Exchange) return EINVAL;
    if (support == SwapSupport::NoSwapNoLinks && step == WriteStep::Link) return EPERM;
    return 0;
}

FailingWrites::FailingWrites(WriteStep step, int error, int passing, SwapSupport support) {
    // `reached` lives in the mutable closure and counts the calls that reach the chosen step;
    // `failed` is the same counter that Failed() reads.
    SetWriteFaultForTest([step, error, passing, support, reached = 0, failed = failed_](
                             WriteStep now, int64_t) mutable {
        // A refusal is checked first, so a refused exchange or link neither counts toward
        // `passing` nor raises Failed().
        if (const int refused = RefusedBy(support, now)) return refused;
        // With passing = 1, the first reach sees 0 < 1 and passes, and the second sees 1 < 1 and
        // fails, as does each reach after it.
        if (now != step || reached++ < passing) return 0;
        ++*failed;
        return error;
    });
}

FailingWrites::~FailingWrites() {
    SetWriteFaultForTest(nullptr);
}

DiskFullAt::DiskFullAt(int file) {
    SetWriteWatchForTest(
        [state = state_](const std::string& target) { state->attempts.push_back(target); });
    SetWriteFaultForTest([file, state = state_](WriteStep step, int64_t) {
        // Fails only while the attempts count is file + 1, that is while the file-th target is the
        // latest one set out, and only once. With file = 1, the first Write after the second
        // target is recorded gets ENOSPC, and later writes pass because `failed` is set.
        if (file < 0 || step != WriteStep::Write || state->failed ||
            static_cast<int>(state->attempts.size()) != file + 1) {
            return 0;
        }
        state->failed = true;
        return ENOSPC;
    });
}

DiskFullAt::~DiskFullAt() {
    SetWriteFaultForTest(nullptr);
    SetWriteWatchForTest(nullptr);
}

int DiskFullAt::AttemptsOn(const std::string& hostPath) const {
    return static_cast<int>(std::count(state_->attempts.begin(), state_->attempts.end(), hostPath));
}

int NfsLock(const HostCallSeen& call, bool lockService, int folders) {
    // Unlocking is never refused.
    if (call.call != HostCall::Lock || call.flags == LOCK_UN) return 0;
    if (!lockService) return ENOLCK;
    if (call.folder) return folders;
    // An exclusive lock on a descriptor not open for writing gets EBADF; shared locks and writing
    // exclusive locks are taken.
    return (call.flags & LOCK_EX) && !call.writing ? EBADF : 0;
}

std::vector<std::string> FolderEntries(const std::string& hostFolder) {
    std::vector<std::string> names;
    const QStringList entries =
        QDir(QString::fromStdString(hostFolder))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    for (const QString& name : entries) names.push_back(name.toStdString());
    return names;
}

}  // namespace kestrane::test
