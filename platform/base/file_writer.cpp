/*
 * Carries out the whole-or-nothing writer of file_writer.h. Open checks the target, follows a link
 * to the file it names, and makes a temporary file beside it through the host-files seam. Write
 * gathers bytes in a buffer, and Commit writes them out, syncs, closes, renames and syncs the
 * folder. fd_, temp_ and buffer_ are the state the steps share: Fail records the system's message
 * and calls Cancel, which clears all three. Calls go Open, then Write any number of times, then
 * Commit or Cancel.
 */
#include "platform/base/file_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/base/paths.h"

namespace platform {
namespace {

// Small files go out in one write at the final flush; larger ones in blocks of this size.
constexpr size_t kBufferBytes = 64 * 1024;

// A function-local static, so it is made on first use; atomic, so a writer on any thread reads
// whole the pointer SetTempFolderNotice stored.
std::atomic<TempFolderNotice>& Notice() {
    static std::atomic<TempFolderNotice> notice{nullptr};
    return notice;
}

}  // namespace

void SetTempFolderNotice(TempFolderNotice notice) {
    Notice() = notice;
}

// A writer dropped before Commit discards its temporary file; DropOld then lets go of any replaced
// file a Place kept under another name.
FileWriter::~FileWriter() {
    Cancel();
    DropOld();
}

// Turns an errno value into the system's text for Error(), then discards the temporary file; it
// returns false so callers can write `return Fail(...)`.
bool FileWriter::Fail(int error) {
    error_ = std::generic_category().message(error);
    Cancel();
    return false;
}

bool FileWriter::Fail(const FsResult& result) {
    return Fail(result.error);
}

// Keeps an earlier reason: after a failure Cancel has set fd_ to -1, so a later Write or Commit
// lands here and Error() still gives the first cause.
bool FileWriter::NotOpen() {
    if (error_.empty()) error_ = "the file is not open";
    return false;
}

void FileWriter::Cancel() {
    // Discard is asked only when there is something to drop, but the fields are reset either way,
    // so running Cancel twice touches nothing on disk.
    if (fd_ >= 0 || !temp_.empty()) Host().Discard(fd_, temp_);
    fd_ = -1;
    temp_.clear();
    buffer_.clear();
}

bool FileWriter::Open(const std::string& hostTarget) {
    // Everything from a previous use is reset first, so one writer can serve several files in
    // turn.
    Cancel();
    DropOld();
    placedOnNothing_ = false;
    error_.clear();
    written_ = 0;
    newFileId_ = {};
    modified_.reset();
    std::string target = hostTarget;
    struct stat st {};
    // A link is resolved to its final file so that the rename in Commit replaces the file the link
    // names, not the link itself.
    if (::lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char* resolved = ::realpath(target.c_str(), nullptr);
        if (!resolved) {
            error_ = "it is a link that loops or leads nowhere";
            return false;
        }
        target = resolved;
        std::free(resolved);
    }
    // ENOENT means a new file; any other lstat failure is a real error.
    const bool exists = ::lstat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return Fail(errno);
    if (exists) {
        if (S_ISDIR(st.st_mode)) {
            error_ = "it is a folder, not a file";
            return false;
        }
        if (!S_ISREG(st.st_mode)) {
            error_ = "it is not a file";
            return false;
        }
        // No write bit for the owner is the read-only attribute, for root too.
        if (!(st.st_mode & S_IWUSR) || ::access(target.c_str(), W_OK) != 0) {
            error_ = "the file is read-only";
            return false;
        }
    }
    const std::string folder = FolderOf(target);
    struct stat folderStat {};
    if (::stat(folder.c_str(), &folderStat) != 0 || !S_ISDIR(folderStat.st_mode)) {
        error_ = "its folder does not exist";
        return false;
    }
    // The listener hears of the folder before MakeTemp creates anything there.
    if (const TempFolderNotice notice = Notice()) notice(folder);
    TempFile made;
    if (const FsResult result = Host().MakeTemp(target, made); !result.Done()) return Fail(result);
    fd_ = made.fd;
    temp_ = std::move(made.path);
    target_ = std::move(target);
    ::fchmod(fd_, exists ? (st.st_mode & 07777) : NewFileMode());
    struct stat own {};
    // The temporary file's id is the one the target will carry after the rename; a failed fstat
    // leaves it all zero.
    newFileId_ = ::fstat(fd_, &own) == 0 ? FileId{own.st_dev, own.st_ino} : FileId{};
    return true;
}

bool FileWriter::OpenWindowsPath(const std::string& windowsTarget) {
    const std::string host = ToHostPath(windowsTarget);
    // An empty host path means the drive is unknown; Cancel still runs so no earlier temporary
    // file survives.
    if (!host.empty()) return Open(host);
    Cancel();
    error_ = "the drive of the path is unknown";
    return false;
}

bool FileWriter::Put(std::string_view bytes) {
    const FsResult result = Host().Write(fd_, bytes, written_);
    // A failed write discards the temporary file through Fail.
    return result.Done() || Fail(result);
}

bool FileWriter::Write(std::string_view bytes) {
    if (fd_ < 0) return NotOpen();
    // Example with the 64 KiB buffer: holding 60 KiB, a 10 KiB write overflows it, so the 60 KiB
    // go out and the 10 KiB are kept; a 100 KiB write flushes the buffer and goes straight out.
    if (buffer_.size() + bytes.size() <= kBufferBytes) {
        buffer_.append(bytes);
        return true;
    }
    if (!buffer_.empty()) {
        if (!Put(buffer_)) return false;
        buffer_.clear();
    }
    if (bytes.size() >= kBufferBytes) return Put(bytes);
    buffer_.append(bytes);
    return true;
}

void FileWriter::SetTimes() {
    if (!modified_) return;
    // UTIME_OMIT leaves the access time alone; the modification time is set in whole seconds, and
    // only after SetModificationTime.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(*modified_), 0}};
    ::futimens(fd_, times);
}

bool FileWriter::Commit() {
    if (fd_ < 0) return NotOpen();
    if (!Put(buffer_)) return false;
    buffer_.clear();
    // The times are set after the last write, since a later write would move the modification time
    // again.
    SetTimes();
    if (const FsResult synced = Host().Sync(fd_); !synced.Done()) return Fail(synced);
    const int fd = fd_;
    // fd_ is cleared before the close, so a failed close does not lead Cancel to close the same
    // descriptor again, while temp_ still lets it remove the file.
    fd_ = -1;
    if (const FsResult closed = Host().Close(fd); !closed.Done()) return Fail(closed);
    if (const FsResult renamed = Host().Rename(temp_, target_); !renamed.Done()) {
        return Fail(renamed);
    }
    // The temporary name now belongs to the target, so a later Cancel must not remove it.
    temp_.clear();
    if (const FsResult folder = Host().SyncFolder(FolderOf(target_)); !folder.Done()) {
        // No Fail here: the new file is already in place, so only the reason is recorded.
        error_ = folder.Reason() +
                 " (the new file is in place, but its folder could not be synced to disk)";
        return false;
    }
    return true;
}

}  // namespace platform
