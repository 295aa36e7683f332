// The system calls beneath the host-files seam (host_files.h), one table: the seam makes every
// call that changes the disk, or whose errno one of its rules reads, through it, and nowhere
// else. A test puts calls of its own in the table's place (as SQLite's syscall table lets its
// tests do) to fail a call with an errno or to kill the process at it, so that the seam's rules,
// what they learn and every fallback above them run as under a real fault.
#pragma once

#include <sys/types.h>

namespace platform {

struct HostCalls {
    int (*mkostemp)(char* pathTemplate, int flags);
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* bytes, size_t size);
    ssize_t (*pwrite)(int fd, const void* bytes, size_t size, off_t offset);
    int (*ftruncate)(int fd, off_t length);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*renameat)(int fromFolder, const char* from, int toFolder, const char* to);
    int (*renameat2)(int fromFolder, const char* from, int toFolder, const char* to,
                     unsigned flags);
    int (*link)(const char* from, const char* to);
    int (*unlinkat)(int folder, const char* name, int flags);
    int (*mkdir)(const char* path, mode_t mode);
    int (*flock)(int fd, int operation);
};

// The table in use: the host's own, unless a test put its own in place.
const HostCalls& Calls();
// The host's own, which a test's calls pass on to.
const HostCalls& SystemCalls();
// Null puts the host's own back.
void UseHostCallsForTest(const HostCalls* calls);

}  // namespace platform
