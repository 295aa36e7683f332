/*
 * Replaces the program's file system calls with wrappers through UseHostCallsForTest, installed
 * during static initialisation. Before calling the real function from SystemCalls, each wrapper
 * asks the installed faults, under one recursive mutex, whether to fail and with which errno.
 * Faults tracks which descriptors and paths are the program's temporary copies and how many bytes
 * each has taken. With that, a generic call can be classed as a step of a write: create, write,
 * sync, close, rename, set-aside, exchange, link, remove or lock. The per-call fault is asked
 * first, and then WriteFault gets the step and the byte count. The setters drop what the platform
 * has learned, and ResetFaultyFiles clears everything and installs the table again.
 */
#include "tests/support/faulty_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "platform/base/host_calls.h"
#include "platform/base/host_files.h"
#include "platform/base/own_file_names.h"
#include "platform/base/paths.h"
#include "platform/base/program_folder_lock.h"
#include "platform/base/run_leftovers.h"
#include "platform/base/temp_folder_record.h"

namespace kestrane::test {
namespace {

using platform::SystemCalls;

// A path that ends with this mark is a temporary for the target named by the rest of the path; it
// is checked before mkostemp replaces the six X's.
constexpr std::string_view kTempMark = ".kestrane-tmp-XXXXXX";

// What the test's calls know of the programs' writes, to tell their steps apart.
struct Faults {
    // Recursive, so code that runs under the lock, such as a fault callback, can lock it again on
    // the same thread without deadlock.
    std::recursive_mutex mutex;
    HostCallFault callFault;
    WriteFault writeFault;
    WriteWatch watch;
    std::map<int, std::string> copies;       // copies open as made, by descriptor
    std::map<int, std::string> syncing;      // copies opened again by name for their sync
    std::map<std::string, int64_t> written;  // bytes each copy has taken
    std::map<int, int> failNext;             // a copy whose next write fails, with this errno
    std::set<std::string> swappedOut;        // copies holding an old file after a swap
    std::set<std::string> made;              // kept old files, files placed where none was

    // Leaves the three callbacks alone; ResetFaultyFiles clears those separately.
    void Forget() {
        copies.clear();
        syncing.clear();
        written.clear();
        failNext.clear();
        swappedOut.clear();
        made.clear();
    }
};

// A function-local static is built on first use, so wrappers called during other static
// initialisation find it constructed.
Faults& F() {
    static Faults faults;
    return faults;
}

using Lock = std::lock_guard<std::recursive_mutex>;

std::string PathOf(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[4096];
    // readlink does not add a terminator, so its length n is used; the result is empty on failure,
    // and a longer path is cut to 4095 bytes.
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

std::string At(int folder, const char* name) {
    // With AT_FDCWD or an absolute name, the name is returned unresolved.
    if (folder == AT_FDCWD || name[0] == '/') return name;
    return PathOf(folder) + "/" + name;
}

bool KeptName(const std::string& path) {
    return platform::ClassifyOwnFileName(platform::NameOf(path)) == platform::OwnFileKind::KeptOld;
}

bool OwnRecord(const std::string& path) {
    const std::string name = platform::NameOf(path);
    return name == platform::kTempFolderRecordName || name == platform::kRunLeftoversRecordName ||
           name == platform::kRunningFileName;
}

int64_t WrittenTo(const std::string& path) {
    const auto it = F().written.find(path);
    return it == F().written.end() ? 0 : it->second;
}

// Made by this process's writes: deleting or renaming it back undoes a step.
bool MadeHere(const std::string& path) {
    return F().written.count(path) > 0 || F().swappedOut.count(path) > 0 ||
           F().made.count(path) > 0;
}

void Untrack(const std::string& path) {
    F().written.erase(path);
    F().swappedOut.erase(path);
    F().made.erase(path);
}

HostCallSeen OnFd(HostCall call, int fd, int flags = 0) {
    HostCallSeen seen{call, PathOf(fd), {}};
    seen.flags = flags;
    struct stat st {};
    // If fstat or fcntl fails, `folder` or `writing` stays false.
    seen.folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    const int mode = ::fcntl(fd, F_GETFL);
    // O_ACCMODE isolates the access mode, so both write-only and read-write descriptors count as
    // writing.
    seen.writing = mode >= 0 && (mode & O_ACCMODE) != O_RDONLY;
    return seen;
}

HostCallSeen OnPath(HostCall call, std::string path, std::string to = {}, int flags = 0) {
    HostCallSeen seen{call, std::move(path), std::move(to)};
    seen.flags = flags;
    struct stat st {};
    // lstat does not follow links, so a symbolic link to a folder is not counted as a folder, and
    // a missing path is not one either.
    seen.folder = ::lstat(seen.path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    return seen;
}

// The errno a call fails with: the call's fault first, then the step's. Under the lock.
template <typename Seen>
int Ask(Seen seen, std::optional<WriteStep> step, int64_t written) {
    Faults& f = F();
    if (f.callFault) {
        if (const int e = f.callFault(seen())) return e;
    }
    if (step && f.writeFault) return f.writeFault(*step, written);
    return 0;
}

int Fail(int error) {
    errno = error;
    return -1;
}

int MakeTemp(char* pathTemplate, int flags) {
    const std::string path = pathTemplate;
    {
        const Lock lock(F().mutex);
        // The watch gets the target before Create is asked, so the target is reported even when
        // the create is then refused. For example, "/d/a.ini.kestrane-tmp-XXXXXX" is reported as
        // "/d/a.ini", while the program's own record files are skipped.
        if (F().watch && path.ends_with(kTempMark)) {
            const std::string target = path.substr(0, path.size() - kTempMark.size());
            if (!OwnRecord(target)) F().watch(target);
        }
        const auto seen = [&] { return OnPath(HostCall::MakeTemp, path); };
        if (const int e = Ask(seen, WriteStep::Create, 0)) return Fail(e);
    }
    const int fd = SystemCalls().mkostemp(pathTemplate, flags);
    if (fd >= 0) {
        const Lock lock(F().mutex);
        // pathTemplate now holds the generated name. The copy is tracked by descriptor and by
        // name, with 0 bytes written.
        F().copies[fd] = pathTemplate;
        F().written[pathTemplate] = 0;
    }
    return fd;
}

int Open(const char* path, int flags, mode_t mode) {
    {
        const Lock lock(F().mutex);
        const auto seen = [&] { return OnPath(HostCall::Open, path, {}, flags); };
        if (const int e = Ask(seen, std::nullopt, 0)) return Fail(e);
    }
    const int fd = SystemCalls().open(path, flags, mode);
    if (fd >= 0) {
        const Lock lock(F().mutex);
        // A tracked copy reopened by name is remembered, so Sync on the new descriptor is charged
        // to that copy.
        if (F().written.count(path)) F().syncing[fd] = path;
    }
    return fd;
}

ssize_t Write(int fd, const void* bytes, size_t size) {
    std::string copy;
    {
        const Lock lock(F().mutex);
        // This is the failure left pending by an earlier half write. It fails once, with the same
        // errno, without asking the faults again.
        if (const auto pending = F().failNext.find(fd); pending != F().failNext.end()) {
            const int e = pending->second;
            F().failNext.erase(pending);
            return Fail(e);
        }
        const auto it = F().copies.find(fd);
        if (it != F().copies.end()) copy = it->second;
        const auto seen = [&] { return OnFd(HostCall::Write, fd); };
        const std::optional<WriteStep> step =
            copy.empty() ? std::nullopt : std::optional(WriteStep::Write);
        if (const int e = Ask(seen, step, WrittenTo(copy))) {
            // A write that is not to a copy, or a one-byte write, fails whole. Otherwise half goes
            // out: an 8192-byte write returns 4096, adds 4096 to `written`, and the next write on
            // the descriptor fails.
            if (copy.empty() || size < 2) return Fail(e);
            // A disk filling up: part of the bytes go out, the next write fails.
            const ssize_t n = SystemCalls().write(fd, bytes, size / 2);
            if (n <= 0) return Fail(e);
            F().written[copy] += n;
            F().failNext[fd] = e;
            return n;
        }
    }
    const ssize_t n = SystemCalls().write(fd, bytes, size);
    if (n > 0 && !copy.empty()) {
        const Lock lock(F().mutex);
        F().written[copy] += n;
    }
    return n;
}

ssize_t WriteAt(int fd, const void* bytes, size_t size, off_t offset) {
    {
        const Lock lock(F().mutex);
        const auto seen = [&] { return OnFd(HostCall::WriteAt, fd); };
        // Always asked as a Write step with 0 bytes, and it never adds to `written`.
        if (const int e = Ask(seen, WriteStep::Write, 0)) return Fail(e);
    }
    return SystemCalls().pwrite(fd, bytes, size, offset);
}

int Truncate(int fd, off_t length) {
    {
        const Lock lock(F().mutex);
        const auto seen = [&] { return OnFd(HostCall::Truncate, fd); };
        if (const int e = Ask(seen, std::nullopt, 0)) return Fail(e);
    }
    return SystemCalls().ftruncate(fd, length);
}

int Sync(int fd) {
    {
        const Lock lock(F().mutex);
        std::string copy;
        if (const auto it = F().copies.find(fd); it != F().copies.end()) copy = it->second;
        // Both maps are keyed by descriptor; when both hold it, the reopened entry from `syncing`
        // wins.
        if (const auto it = F().syncing.find(fd); it != F().syncing.end()) copy = it->second;
        const HostCallSeen seen = OnFd(HostCall::Sync, fd);
        // A copy gets Sync and a folder descriptor gets SyncFolder; any other descriptor gets no
        // step, so only the call fault sees it.
        const std::optional<WriteStep> step = !copy.empty() ? std::optional(WriteStep::Sync)
                                              : seen.folder ? std::optional(WriteStep::SyncFolder)
                                                            : std::nullopt;
        if (const int e = Ask([&] { return seen; }, step, WrittenTo(copy))) return Fail(e);
    }
    return SystemCalls().fsync(fd);
}

int Close(int fd) {
    int error = 0;
    {
        const Lock lock(F().mutex);
        std::string copy;
        if (const auto it = F().copies.find(fd); it != F().copies.end()) copy = it->second;
        // Tracking is dropped before the faults are asked, so the descriptor is forgotten however
        // the close ends.
        F().copies.erase(fd);
        F().syncing.erase(fd);
        F().failNext.erase(fd);
        const auto seen = [&] { return OnFd(HostCall::Close, fd); };
        const std::optional<WriteStep> step =
            copy.empty() ? std::nullopt : std::optional(WriteStep::Close);
        error = Ask(seen, step, WrittenTo(copy));
    }
    // A descriptor goes whatever close answers.
    const int closed = SystemCalls().close(fd);
    // An injected error takes the place of the real close's result.
    return error != 0 ? Fail(error) : closed;
}

// A rename of the programs' writes, by what it moves: a kept or swapped-out old file back (an
// undo), a file to a kept name, or a copy into its target's name.
std::optional<WriteStep> RenameStep(const std::string& from, const std::string& to) {
    // The undo check comes first, so moving a kept or swapped-out old file back is never a
    // set-aside, even onto a kept name.
    if (KeptName(from) || F().swappedOut.count(from)) return std::nullopt;
    if (KeptName(to)) return WriteStep::SetAside;
    if (F().written.count(from)) return WriteStep::Rename;
    return std::nullopt;
}

void Renamed(const std::string& from, const std::string& to, std::optional<WriteStep> step,
             bool targetWasThere) {
    // Paths recorded in `made` are treated as undoable by MadeHere, so a later unlink of them asks
    // no Remove step.
    if (step == WriteStep::SetAside) F().made.insert(to);
    if (step == WriteStep::Rename && !targetWasThere) F().made.insert(to);
    // The byte count is not carried to the new name, so WrittenTo(to) then gives 0.
    Untrack(from);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

int RenamePaths(const std::string& from, const std::string& to, const std::function<int()>& call) {
    std::optional<WriteStep> step;
    bool there = false;
    {
        const Lock lock(F().mutex);
        step = RenameStep(from, to);
        // Whether the target exists is read under the lock before the rename, while the real call
        // runs outside the lock.
        there = Exists(to);
        const auto seen = [&] { return OnPath(HostCall::Rename, from, to); };
        if (const int e = Ask(seen, step, WrittenTo(from))) return Fail(e);
    }
    const int result = call();
    if (result == 0) {
        const Lock lock(F().mutex);
        Renamed(from, to, step, there);
    }
    return result;
}

int Rename(const char* from, const char* to) {
    return RenamePaths(from, to, [&] { return SystemCalls().rename(from, to); });
}

int RenameAt(int fromFolder, const char* from, int toFolder, const char* to) {
    return RenamePaths(At(fromFolder, from), At(toFolder, to),
                       [&] { return SystemCalls().renameat(fromFolder, from, toFolder, to); });
}

int RenameAt2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    const std::string source = At(fromFolder, from);
    const std::string target = At(toFolder, to);
    const bool exchange = (flags & RENAME_EXCHANGE) != 0;
    // Moving a kept old file back is an undo and gets no step.
    const bool undo = KeptName(source);
    {
        const Lock lock(F().mutex);
        const auto seen = [&] { return OnPath(HostCall::RenameFlags, source, target, flags); };
        const std::optional<WriteStep> step =
            undo ? std::nullopt : std::optional(WriteStep::Exchange);
        if (const int e = Ask(seen, step, WrittenTo(source))) return Fail(e);
        // A swap moves the copy into its target's name; where there is none to swap with, the
        // rename the seam then makes does.
        if (exchange && !undo && Exists(target) && F().writeFault) {
            if (const int e = F().writeFault(WriteStep::Rename, WrittenTo(source))) return Fail(e);
        }
    }
    const int result = SystemCalls().renameat2(fromFolder, from, toFolder, to, flags);
    if (result == 0) {
        const Lock lock(F().mutex);
        if (exchange) {
            // After an exchange the source name holds the old file. It leaves `written` for
            // `swappedOut`, so it is no longer a copy and removing it counts as an undo.
            F().written.erase(source);
            F().swappedOut.insert(source);
        } else {
            Untrack(source);
        }
    }
    return result;
}

int Link(const char* from, const char* to) {
    {
        const Lock lock(F().mutex);
        const auto seen = [&] { return OnPath(HostCall::Link, from, to); };
        if (const int e = Ask(seen, WriteStep::Link, 0)) return Fail(e);
    }
    const int result = SystemCalls().link(from, to);
    // Only links to a kept name are recorded as made here.
    if (result == 0 && KeptName(to)) {
        const Lock lock(F().mutex);
        F().made.insert(to);
    }
    return result;
}

int Unlink(int folder, const char* name, int flags) {
    const std::string path = At(folder, name);
    {
        const Lock lock(F().mutex);
        // Removing a file made here is an undo: no step is asked, and the path stops being tracked
        // before the real unlink.
        const bool undo = (flags & AT_REMOVEDIR) == 0 && MadeHere(path);
        const std::optional<WriteStep> step =
            (flags & AT_REMOVEDIR) || undo ? std::nullopt : std::optional(WriteStep::Remove);
        const auto seen = [&] { return OnPath(HostCall::Unlink, path, {}, flags); };
        if (const int e = Ask(seen, step, 0)) return Fail(e);
        if (undo) Untrack(path);
    }
    return SystemCalls().unlinkat(folder, name, flags);
}

int MakeFolder(const char* path, mode_t mode) {
    {
        const Lock lock(F().mutex);
        const auto seen = [&] { return OnPath(HostCall::MakeFolder, path); };
        if (const int e = Ask(seen, WriteStep::MakeFolder, 0)) return Fail(e);
    }
    return SystemCalls().mkdir(path, mode);
}

int TakeLock(int fd, int operation) {
    {
        const Lock lock(F().mutex);
        const auto seen = [&] { return OnFd(HostCall::Lock, fd, operation); };
        const std::optional<WriteStep> step =
            operation == LOCK_UN ? std::nullopt : std::optional(WriteStep::Lock);
        if (const int e = Ask(seen, step, 0)) return Fail(e);
    }
    return SystemCalls().flock(fd, operation);
}

// Aggregate initialisation is positional, so this order must follow the order of the HostCalls
// members.
const platform::HostCalls kTestCalls = {
    MakeTemp, Open,     Write,     WriteAt, Truncate, Sync,       Close,
    Rename,   RenameAt, RenameAt2, Link,    Unlink,   MakeFolder, TakeLock,
};

// The test's calls stand in the table for the whole program.
const bool installed = (platform::UseHostCallsForTest(&kTestCalls), true);

// Each fault set is a file system of its own: nothing learned under another holds.
void StartOver() {
    // Also drops what the platform learned, as the setters do.
    F().Forget();
    platform::ForgetLearnedForTest();
}

}  // namespace

void SetHostCallFaultForTest(HostCallFault fault) {
    const Lock lock(F().mutex);
    F().callFault = std::move(fault);
    // The call and write setters drop what the platform learned under the previous faults; the
    // watch setter does not.
    platform::ForgetLearnedForTest();
}

void SetWriteFaultForTest(WriteFault fault) {
    const Lock lock(F().mutex);
    F().writeFault = std::move(fault);
    platform::ForgetLearnedForTest();
}

void SetWriteWatchForTest(WriteWatch watch) {
    const Lock lock(F().mutex);
    F().watch = std::move(watch);
}

void ResetFaultyFiles() {
    const Lock lock(F().mutex);
    (void)installed;
    F().callFault = nullptr;
    F().writeFault = nullptr;
    F().watch = nullptr;
    StartOver();
    // Puts this table back even if another table was installed after static initialisation.
    platform::UseHostCallsForTest(&kTestCalls);
}

}  // namespace kestrane::test
