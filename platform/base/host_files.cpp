#include "platform/base/host_files.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <system_error>

#include "platform/base/host_calls.h"
#include "platform/base/own_file_names.h"
#include "platform/base/paths.h"

namespace platform {
namespace {

// The errno families every rule below is made of.
//
// The file system has no such call, or takes none of these flags.
bool Lacks(int error) {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}
// No permission; also what some FUSE and SMB mounts answer where they only lack a call.
bool Forbidden(int error) {
    return error == EPERM || error == EACCES;
}
// Another process holds the lock.
bool Held(int error) {
    return error == EWOULDBLOCK;
}
// No lock service: an NFS share without it.
bool NoLockService(int error) {
    return error == ENOLCK;
}
// Nothing under the name, or a link or a file on the way to it.
bool NotThere(int error) {
    return error == ENOENT || error == ELOOP || error == ENOTDIR;
}

// What a folder's file system was found to lack, by host folder: asked again only where it
// was never refused.
struct Lacking {
    bool swap = false;
    bool links = false;
};

class Learned {
  public:
    Lacking Of(const std::string& folder) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto it = folders_.find(folder);
        return it == folders_.end() ? Lacking{} : it->second;
    }
    void NoSwap(const std::string& folder) {
        const std::lock_guard<std::mutex> lock(mutex_);
        folders_[folder].swap = true;
    }
    void NoLinks(const std::string& folder) {
        const std::lock_guard<std::mutex> lock(mutex_);
        folders_[folder].links = true;
    }
    // What a file or folder's lock was refused with, where the refusal said the file system
    // has none: 0 where never.
    int NoLocksOn(const struct stat& object) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto it = noLocks_.find({object.st_dev, object.st_ino});
        return it == noLocks_.end() ? 0 : it->second;
    }
    void NoLocks(const struct stat& object, int error) {
        const std::lock_guard<std::mutex> lock(mutex_);
        noLocks_[{object.st_dev, object.st_ino}] = error;
    }
    void Forget() {
        const std::lock_guard<std::mutex> lock(mutex_);
        folders_.clear();
        noLocks_.clear();
    }

  private:
    std::mutex mutex_;
    std::map<std::string, Lacking> folders_;
    std::map<std::pair<dev_t, ino_t>, int> noLocks_;  // by device and inode
};

Learned& Learning() {
    static Learned learned;
    return learned;
}

FsResult FromCall(int result) {
    return result == 0 ? FsResult::Ok() : FsResult::Failure(errno);
}

// Rename's flags (a swap is one of them) are refused outright by NFS, SMB, FUSE, ntfs3 and vfat;
// some FUSE and SMB mounts answer EPERM or EACCES where they only lack them, and where the folder
// really is closed to writing, the fallback (a link, a new name) fails with the same reason. Any
// other error is the move's own.
FsResult RenameFlagsAnswer(int error) {
    if (error == 0) return FsResult::Ok();
    if (Lacks(error) || Forbidden(error)) return FsResult::Refused(error);
    return FsResult::Failure(error);
}

// Any refused swap takes the path that keeps the old file aside: some FUSE and SMB mounts answer
// EPERM or EACCES where they only lack the swap, and where the folder really is closed to
// writing, the link or rename of that path fails with the same reason.
FsResult SwapAnswer(int error) {
    if (error == 0) return FsResult::Ok();
    return FsResult::Refused(error);
}

// vfat, exfat, some FUSE and SMB mounts have no hard links; some of them answer EACCES. Where
// the folder really is closed to writing, the rename that then sets the old file aside fails
// with the same reason. EMLINK: this file has all the names it may have.
FsResult LinkAnswer(int error) {
    if (error == 0) return FsResult::Ok();
    if (Lacks(error) || Forbidden(error) || error == EMLINK) return FsResult::Refused(error);
    return FsResult::Failure(error);
}

// Each lock is its own answer. No locks on this file system: ENOLCK (an NFS share without its
// lock service), or the call lacking. Any other refusal is this lock's own and says nothing of
// another: NFS with its lock service takes flock as a lock of the whole file, so an exclusive
// lock needs a file open for writing (EBADF), and a folder's may be refused where a file's is not.
FsResult LockAnswer(int error) {
    if (error == 0) return FsResult::Ok();
    if (NoLockService(error) || Lacks(error)) return FsResult::Refused(error);
    return FsResult::Failure(error);
}

}  // namespace

bool FsResult::HeldElsewhere() const {
    return answer == FsAnswer::Failed && Held(error);
}

std::string FsResult::Reason() const {
    return std::generic_category().message(error);
}

bool NothingToSweep(int error) {
    return NotThere(error) || error == EXDEV || error == EINVAL;
}

bool WritingRefused(int error) {
    return Forbidden(error) || error == EROFS;
}

FsResult HostFiles::MakeTemp(const std::string& target, TempFile& made) {
    std::string path = TempTemplateBeside(target);
    const int fd = Calls().mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) return FsResult::Failure(errno);
    made = {fd, std::move(path)};
    return FsResult::Ok();
}

FsResult HostFiles::Open(const std::string& path, int flags, mode_t mode, int& fd) {
    fd = Calls().open(path.c_str(), flags | O_CLOEXEC, mode);
    return fd >= 0 ? FsResult::Ok() : FsResult::Failure(errno);
}

FsResult HostFiles::Write(int fd, std::string_view bytes, int64_t& written) {
    const char* data = bytes.data();
    size_t size = bytes.size();
    while (size > 0) {
        const ssize_t n = Calls().write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return FsResult::Failure(errno);
        }
        if (n == 0) return FsResult::Failure(ENOSPC);
        data += n;
        size -= static_cast<size_t>(n);
        written += n;
    }
    return FsResult::Ok();
}

FsResult HostFiles::WriteAt(int fd, std::string_view bytes, int64_t offset) {
    // A write at an offset, where appending is the descriptor's way.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0) return FsResult::Failure(errno);
    if (::fcntl(fd, F_SETFL, flags & ~O_APPEND) != 0) return FsResult::Failure(errno);
    const ssize_t n = Calls().pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    const int error = n < 0 ? errno : (static_cast<size_t>(n) == bytes.size() ? 0 : ENOSPC);
    ::fcntl(fd, F_SETFL, flags);
    return error == 0 ? FsResult::Ok() : FsResult::Failure(error);
}

FsResult HostFiles::Truncate(int fd, int64_t length) {
    return FromCall(Calls().ftruncate(fd, static_cast<off_t>(length)));
}

FsResult HostFiles::Sync(int fd) {
    return FromCall(Calls().fsync(fd));
}

FsResult HostFiles::SyncFile(const std::string& path) {
    const int fd = Calls().open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) return FsResult::Failure(errno);
    const FsResult synced = FromCall(Calls().fsync(fd));
    Calls().close(fd);
    return synced;
}

FsResult HostFiles::Close(int fd) {
    return FromCall(Calls().close(fd));
}

// A folder that cannot be opened has nothing to sync; file systems that cannot sync a folder
// say so (the call lacking, EROFS, EBADF), which is no failure of the write.
FsResult HostFiles::SyncFolder(const std::string& folder) {
    const int dir = Calls().open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dir < 0) return FsResult::Ok();
    int error = Calls().fsync(dir) == 0 ? 0 : errno;
    if (Lacks(error) || error == EROFS || error == EBADF) error = 0;
    Calls().close(dir);
    return error == 0 ? FsResult::Ok() : FsResult::Failure(error);
}

FsResult HostFiles::Rename(const std::string& from, const std::string& to) {
    return FromCall(Calls().rename(from.c_str(), to.c_str()));
}

FsResult HostFiles::RenameNoReplace(const std::string& from, const std::string& to) {
    return RenameFlagsAnswer(
        Calls().renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0
            ? 0
            : errno);
}

FsResult HostFiles::Swap(const std::string& from, const std::string& to, bool& swapped) {
    swapped = false;
    const std::string folder = FolderOf(to);
    if (Learning().Of(folder).swap) return FsResult::Refused(EINVAL);
    if (Calls().renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) {
        swapped = true;
        return FsResult::Ok();
    }
    const int error = errno;
    // Nothing to swap with: the new file only takes the name.
    if (error == ENOENT) return Rename(from, to);
    if (Lacks(error)) Learning().NoSwap(folder);
    return SwapAnswer(error);
}

FsResult HostFiles::Link(const std::string& from, const std::string& to) {
    const std::string folder = FolderOf(to);
    if (Learning().Of(folder).links) return FsResult::Refused(EPERM);
    const int error = Calls().link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    if (Lacks(error)) Learning().NoLinks(folder);
    return LinkAnswer(error);
}

FsResult HostFiles::Remove(int folderFd, const std::string& name) {
    return FromCall(Calls().unlinkat(folderFd, name.c_str(), 0));
}

FsResult HostFiles::RemoveFolder(int folderFd, const std::string& name) {
    return FromCall(Calls().unlinkat(folderFd, name.c_str(), AT_REMOVEDIR));
}

FsResult HostFiles::MakeFolder(const std::string& path) {
    return FromCall(Calls().mkdir(path.c_str(), 0777));
}

FsResult HostFiles::Lock(int fd, LockKind kind) {
    const int operation = kind == LockKind::Shared            ? LOCK_SH
                          : kind == LockKind::ExclusiveNoWait ? LOCK_EX | LOCK_NB
                                                              : LOCK_UN;
    // What is learned is kept for the very file or folder that answered.
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    if (known && kind != LockKind::Unlock) {
        if (const int refused = Learning().NoLocksOn(st)) return FsResult::Refused(refused);
    }
    while (Calls().flock(fd, operation) != 0) {
        if (errno == EINTR) continue;
        const FsResult answer = LockAnswer(errno);
        if (answer.NotSupported() && known) Learning().NoLocks(st, answer.error);
        return answer;
    }
    return FsResult::Ok();
}

bool HostFiles::Discard(int fd, const std::string& path) {
    if (fd >= 0) Calls().close(fd);
    return !path.empty() && Calls().unlinkat(AT_FDCWD, path.c_str(), 0) == 0;
}

bool HostFiles::PutBack(const std::string& from, const std::string& to) {
    return Calls().rename(from.c_str(), to.c_str()) == 0;
}

bool HostFiles::RestoreAt(int folderFd, const std::string& kept, const std::string& target) {
    if (Calls().renameat2(folderFd, kept.c_str(), folderFd, target.c_str(), RENAME_NOREPLACE) ==
        0) {
        return true;
    }
    // A file system without rename's flags: the target was just seen missing.
    return RenameFlagsAnswer(errno).NotSupported() &&
           Calls().renameat(folderFd, kept.c_str(), folderFd, target.c_str()) == 0;
}

HostFiles& Host() {
    static HostFiles files;
    return files;
}

void ForgetLearnedForTest() {
    Learning().Forget();
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace platform
