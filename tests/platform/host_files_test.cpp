// The seam's answer to a refused lock, as the file system gives it: only an answer that says
// the file system has no locks counts as none, and only for the file or folder that gave it.
#include "platform/base/host_files.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <map>

#include "tests/support/faulty_files.h"
#include "tests/support/test_paths.h"

namespace {

using kestrane::test::HostCall;
using kestrane::test::HostCallSeen;
using platform::FsAnswer;
using platform::LockKind;

TEST(HostFilesLock, EachLockIsItsOwnAnswer) {
    struct Case {
        const char* what;
        int error;  // what the refused file answers
        FsAnswer answer;
        bool heldElsewhere;
        bool askedAgain;  // the same file's next lock goes to the file system again
    };
    const Case cases[] = {
        {"another holds it", EWOULDBLOCK, FsAnswer::Failed, true, true},
        {"no lock service (NFS without it)", ENOLCK, FsAnswer::NotSupported, false, false},
        {"no such call", EOPNOTSUPP, FsAnswer::NotSupported, false, false},
        {"not open for writing (NFS's exclusive lock)", EBADF, FsAnswer::Failed, false, true},
        {"the disk", EIO, FsAnswer::Failed, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const std::string refused = dir.path().toStdString() + "/refused";
        const std::string other = dir.path().toStdString() + "/other";
        kestrane::test::WriteHostFile(refused, "");
        kestrane::test::WriteHostFile(other, "");
        std::map<std::string, int> asked;
        kestrane::test::SetHostCallFaultForTest([&](const HostCallSeen& call) {
            if (call.call != HostCall::Lock || call.flags == LOCK_UN) return 0;
            ++asked[call.path];
            return call.path == refused ? c.error : 0;
        });
        const int fd = ::open(refused.c_str(), O_RDWR | O_CLOEXEC);
        const int otherFd = ::open(other.c_str(), O_RDWR | O_CLOEXEC);
        const platform::FsResult first = platform::Host().Lock(fd, LockKind::ExclusiveNoWait);
        EXPECT_EQ(first.answer, c.answer);
        EXPECT_EQ(first.HeldElsewhere(), c.heldElsewhere);
        EXPECT_EQ(platform::Host().Lock(fd, LockKind::Shared).answer, c.answer);
        EXPECT_EQ(asked[refused], c.askedAgain ? 2 : 1);
        // Another file of the same file system is asked, and locked.
        EXPECT_TRUE(platform::Host().Lock(otherFd, LockKind::ExclusiveNoWait).Done());
        EXPECT_EQ(asked[other], 1);
        kestrane::test::SetHostCallFaultForTest(nullptr);
        ::close(fd);
        ::close(otherFd);
    }
}

}  // namespace
