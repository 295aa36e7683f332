#include "platform/base/host_files.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

#include "platform/base/own_file_names.h"
#include "platform/base/paths.h"

namespace platform {
namespace {

// What a folder's file system was found to lack, by host folder: asked again only where it
// was never refused.
struct Lacks {
    bool swap = false;
    bool links = false;
};

// File systems found without locks, by device.
class NoLocks {
  public:
    bool On(dev_t device) {
        const std::lock_guard<std::mutex> lock(mutex_);
        return devices_.count(device) > 0;
    }
    void Learn(dev_t device) {
        const std::lock_guard<std::mutex> lock(mutex_);
        devices_.insert(device);
    }

  private:
    std::mutex mutex_;
    std::set<dev_t> devices_;
};

NoLocks& LearnedLocks() {
    static NoLocks noLocks;
    return noLocks;
}

class Capabilities {
  public:
    Lacks Of(const std::string& folder) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto it = lacks_.find(folder);
        return it == lacks_.end() ? Lacks{} : it->second;
    }
    void NoSwap(const std::string& folder) {
        const std::lock_guard<std::mutex> lock(mutex_);
        lacks_[folder].swap = true;
    }
    void NoLinks(const std::string& folder) {
        const std::lock_guard<std::mutex> lock(mutex_);
        lacks_[folder].links = true;
    }

  private:
    std::mutex mutex_;
    std::map<std::string, Lacks> lacks_;
};

Capabilities& Learned() {
    static Capabilities capabilities;
    return capabilities;
}

// A refusal that says what the file system is, not what this one file or folder is (a link
// refused for want of permission, or for a file with too many names, says nothing of the next).
bool SaysWhatTheFileSystemLacks(int error) {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}

FsResult FromErrno(int error) {
    return error == 0 ? FsResult::Ok() : FsResult::Failure(error);
}

FsResult MakeTempFile(const std::string& target, TempFile& made) {
    std::string path = TempTemplateBeside(target);
    const int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) return FsResult::Failure(errno);
    made = {fd, std::move(path)};
    return FsResult::Ok();
}

HostFiles*& InUse() {
    static HostFiles* files = nullptr;
    return files;
}

}  // namespace

bool FsResult::HeldElsewhere() const {
    return answer == FsAnswer::Failed && error == EWOULDBLOCK;
}

std::string FsResult::Reason() const {
    return std::generic_category().message(error);
}

// Rename's flags (a swap is one of them) are refused outright by NFS, SMB, FUSE, ntfs3 and vfat;
// some FUSE and SMB mounts answer EPERM or EACCES where they only lack them, and where the folder
// really is closed to writing, the fallback (a link, a new name) fails with the same reason. Any
// other error is the move's own.
FsResult RenameFlagsAnswer(int error) {
    if (error == 0) return FsResult::Ok();
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP ||
        error == EPERM || error == EACCES) {
        return FsResult::Refused(error);
    }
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
// with the same reason.
FsResult LinkAnswer(int error) {
    if (error == 0) return FsResult::Ok();
    if (error == EPERM || error == EMLINK || error == ENOTSUP || error == EOPNOTSUPP ||
        error == ENOSYS || error == EACCES) {
        return FsResult::Refused(error);
    }
    return FsResult::Failure(error);
}

// EWOULDBLOCK: another process holds the lock. Anything else: no locks here (an NFS share
// without its lock service answers ENOLCK).
FsResult LockAnswer(int error) {
    if (error == 0) return FsResult::Ok();
    if (error == EWOULDBLOCK) return FsResult::Failure(error);
    return FsResult::Refused(error);
}

bool NothingToSweep(int error) {
    return error == ENOENT || error == ELOOP || error == ENOTDIR || error == EXDEV ||
           error == EINVAL;
}

bool WritingRefused(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

FsResult HostFiles::MakeTemp(const std::string& target, TempFile& made) {
    return MakeTempFile(target, made);
}

FsResult HostFiles::MakeRecordTemp(const std::string& record, TempFile& made) {
    return MakeTempFile(record, made);
}

FsResult HostFiles::Write(int fd, std::string_view bytes, int64_t& written) {
    const char* data = bytes.data();
    size_t size = bytes.size();
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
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

FsResult HostFiles::WriteLast(int fd, std::string_view bytes, int64_t& written) {
    return HostFiles::Write(fd, bytes, written);
}

FsResult HostFiles::WriteAt(int fd, std::string_view bytes, int64_t offset) {
    // A write at an offset, where appending is the descriptor's way.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0) return FsResult::Failure(errno);
    if (::fcntl(fd, F_SETFL, flags & ~O_APPEND) != 0) return FsResult::Failure(errno);
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    const int error = n < 0 ? errno : (static_cast<size_t>(n) == bytes.size() ? 0 : ENOSPC);
    ::fcntl(fd, F_SETFL, flags);
    return FromErrno(error);
}

FsResult HostFiles::Sync(int fd) {
    return FromErrno(::fsync(fd) == 0 ? 0 : errno);
}

FsResult HostFiles::SyncFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return FsResult::Failure(errno);
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return FromErrno(synced);
}

FsResult HostFiles::Close(int fd) {
    return FromErrno(::close(fd) == 0 ? 0 : errno);
}

// A folder that cannot be opened has nothing to sync; file systems that cannot sync a folder
// say so (EINVAL, ENOTSUP, EROFS, EBADF), which is no failure of the write.
FsResult HostFiles::SyncFolder(const std::string& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return FsResult::Ok();
    int error = ::fsync(dir) == 0 ? 0 : errno;
    if (error == EINVAL || error == ENOTSUP || error == EROFS || error == EBADF) error = 0;
    ::close(dir);
    return FromErrno(error);
}

FsResult HostFiles::Rename(const std::string& from, const std::string& to) {
    return FromErrno(::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno);
}

FsResult HostFiles::RenameNoReplace(const std::string& from, const std::string& to) {
    return RenameFlagsAnswer(
        ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0
                                                                                         : errno);
}

FsResult HostFiles::SetAside(const std::string& target, const std::string& kept) {
    return HostFiles::Rename(target, kept);
}

FsResult HostFiles::Swap(const std::string& from, const std::string& to, bool& swapped) {
    swapped = false;
    const std::string folder = FolderOf(to);
    if (Learned().Of(folder).swap) return FsResult::Refused(EINVAL);
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) {
        swapped = true;
        return FsResult::Ok();
    }
    const int error = errno;
    // Nothing to swap with: the new file only takes the name.
    if (error == ENOENT) return HostFiles::Rename(from, to);
    const FsResult answer = SwapAnswer(error);
    if (answer.NotSupported() && SaysWhatTheFileSystemLacks(error)) Learned().NoSwap(folder);
    return answer;
}

FsResult HostFiles::Link(const std::string& from, const std::string& to) {
    const std::string folder = FolderOf(to);
    if (Learned().Of(folder).links) return FsResult::Refused(EPERM);
    const int error = ::link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    const FsResult answer = LinkAnswer(error);
    if (answer.NotSupported() && SaysWhatTheFileSystemLacks(error)) Learned().NoLinks(folder);
    return answer;
}

FsResult HostFiles::Remove(int folderFd, const std::string& name) {
    return FromErrno(::unlinkat(folderFd, name.c_str(), 0) == 0 ? 0 : errno);
}

FsResult HostFiles::MakeFolder(const std::string& path) {
    return FromErrno(::mkdir(path.c_str(), 0777) == 0 ? 0 : errno);
}

FsResult HostFiles::Lock(int fd, LockKind kind) {
    const int operation = kind == LockKind::Shared            ? LOCK_SH
                          : kind == LockKind::ExclusiveNoWait ? LOCK_EX | LOCK_NB
                                                              : LOCK_UN;
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    if (known && kind != LockKind::Unlock && LearnedLocks().On(st.st_dev)) {
        return FsResult::Refused(ENOLCK);
    }
    while (::flock(fd, operation) != 0) {
        if (errno == EINTR) continue;
        const FsResult answer = LockAnswer(errno);
        if (answer.NotSupported() && known) LearnedLocks().Learn(st.st_dev);
        return answer;
    }
    return FsResult::Ok();
}

bool HostFiles::Discard(int fd, const std::string& path) {
    if (fd >= 0) ::close(fd);
    return !path.empty() && ::unlink(path.c_str()) == 0;
}

bool HostFiles::PutBack(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool HostFiles::RestoreAt(int folderFd, const std::string& kept, const std::string& target) {
    if (::renameat2(folderFd, kept.c_str(), folderFd, target.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // A file system without rename's flags: the target was just seen missing.
    return RenameFlagsAnswer(errno).NotSupported() &&
           ::renameat(folderFd, kept.c_str(), folderFd, target.c_str()) == 0;
}

HostFiles& SystemFiles() {
    static HostFiles files;
    return files;
}

HostFiles& Host() {
    HostFiles* files = InUse();
    return files ? *files : SystemFiles();
}

void UseHostFilesForTest(HostFiles* files) {
    InUse() = files;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace platform
