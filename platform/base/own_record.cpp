#include "platform/base/own_record.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/base/host_files.h"
#include "platform/base/own_file_names.h"
#include "platform/base/paths.h"

namespace platform {
namespace {

// Gives the whole temporary file the record's name, never in place of another: by a rename
// that refuses to replace, else by a hard link (EEXIST where a record stands there).
FsResult TakeName(const std::string& temp, const std::string& file) {
    const FsResult renamed = Host().RenameNoReplace(temp, file);
    if (!renamed.NotSupported()) return renamed;
    return Host().Link(temp, file);
}

// A kill can stop MakeOwnRecord between the link that gave a record its name and the removal of
// its temporary name: the record's second name is then its own copy beside it, under a name only
// the programs make for it. That name goes, and only where it names the very same file; any
// other second name stays.
bool DropOwnCopyName(const std::string& hostFile, const struct stat& record) {
    if (record.st_nlink != 2) return false;
    const std::string name = NameOf(hostFile);
    const int folder = ::open(FolderOf(hostFile).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    const int listFd = ::dup(folder);
    DIR* dir = listFd < 0 ? nullptr : ::fdopendir(listFd);
    if (!dir && listFd >= 0) ::close(listFd);
    std::string copy;
    while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
        struct stat st {};
        if (IsTempNameFor(entry->d_name, name) &&
            ::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_dev == record.st_dev && st.st_ino == record.st_ino) {
            copy = entry->d_name;
            break;
        }
    }
    if (dir) ::closedir(dir);
    const bool dropped = !copy.empty() && Host().Remove(folder, copy).Done();
    ::close(folder);
    return dropped;
}

bool Synced(int fd) {
    const FsResult synced = Host().Sync(fd);
    if (!synced.Done()) errno = synced.error;
    return synced.Done();
}

}  // namespace

int OpenOwnRecord(const std::string& hostFile, int flags) {
    int fd = -1;
    if (const FsResult opened = Host().Open(hostFile, flags | O_NOFOLLOW | O_NONBLOCK, 0666, fd);
        !opened.Done()) {
        errno = opened.error;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Host().Close(fd);
        errno = EINVAL;
        return -1;
    }
    // A second name makes it another file's too: writing it would change that file. The record's
    // own copy left as one is no other file.
    if (st.st_nlink != 1 &&
        !(DropOwnCopyName(hostFile, st) && ::fstat(fd, &st) == 0 && st.st_nlink == 1)) {
        Host().Close(fd);
        errno = EMLINK;
        return -1;
    }
    return fd;
}

std::string OwnFileRefusal(const std::string& hostFile, int error) {
    struct stat st {};
    if (::lstat(hostFile.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        return ::stat(hostFile.c_str(), &st) == 0
                   ? "it is a link, and the program reads its own files only as plain files"
                   : "it is a link that loops or leads nowhere";
    }
    // Opened for writing, a folder answers EISDIR.
    if (error == EINVAL || error == EISDIR) {
        return ::lstat(hostFile.c_str(), &st) == 0 && S_ISDIR(st.st_mode)
                   ? "it is a folder, not a file"
                   : "it is not a file";
    }
    if (error == EMLINK) {
        return "it has a second name (a hard link), and the program reads its own files only as "
               "files of their own";
    }
    return std::generic_category().message(error);
}

int ReadOwnRecordBytes(int fd, size_t cap, std::string& bytes) {
    bytes.resize(cap);
    size_t have = 0;
    int error = 0;
    while (have < bytes.size()) {
        const ssize_t n =
            ::pread(fd, bytes.data() + have, bytes.size() - have, static_cast<off_t>(have));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        have += static_cast<size_t>(n);
    }
    bytes.resize(have);
    return error;
}

std::vector<std::string> ReadOwnRecordLines(int fd) {
    std::string text;
    ReadOwnRecordBytes(fd, kOwnRecordCap, text);
    std::vector<std::string> lines;
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        // A last line cut by the cap, or by a write a kill stopped, is no whole line.
        if (end == std::string::npos) break;
        size_t stop = end;
        if (stop > start && text[stop - 1] == '\r') --stop;
        if (stop > start) lines.push_back(text.substr(start, stop - start));
    }
    return lines;
}

bool IsPlainAbsolutePath(std::string_view line) {
    if (!line.starts_with('/') || line.find('\0') != std::string_view::npos) return false;
    for (size_t start = 1; start <= line.size();) {
        size_t end = line.find('/', start);
        if (end == std::string_view::npos) end = line.size();
        const std::string_view part = line.substr(start, end - start);
        if (part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

void AppendOwnRecordLine(int fd, const std::string& line) {
    // One write of a short line: appended whole.
    int64_t written = 0;
    Host().Write(fd, line + "\n", written);
}

bool WriteOwnRecordText(int fd, std::string_view text) {
    int64_t written = 0;
    const FsResult result = Host().Write(fd, text, written);
    if (!result.Done()) errno = result.error;
    return result.Done();
}

int MakeOwnRecord(const std::string& hostFile, std::string_view text) {
    // A temporary file a kill leaves bears the programs' own name, which starts look for.
    TempFile temp;
    if (const FsResult made = Host().MakeTemp(hostFile, temp); !made.Done()) return made.error;
    ::fchmod(temp.fd, NewFileMode());
    struct stat mine {};
    errno = 0;
    const bool whole =
        WriteOwnRecordText(temp.fd, text) && Synced(temp.fd) && ::fstat(temp.fd, &mine) == 0;
    const int writeError = whole ? 0 : (errno != 0 ? errno : EIO);
    Host().Close(temp.fd);
    const FsResult named = whole ? TakeName(temp.path, hostFile) : FsResult::Failure(writeError);
    Host().Discard(-1, temp.path);
    if (named.Done()) {
        // Ours, unless another start put its own there in the moment since.
        struct stat now {};
        if (::lstat(hostFile.c_str(), &now) != 0) return errno;
        return now.st_dev == mine.st_dev && now.st_ino == mine.st_ino ? 0 : EEXIST;
    }
    if (!named.NotSupported()) return named.error;
    // Neither rename's flags nor hard links (exFAT, vfat, some FUSE and SMB mounts): the name is
    // made new and the text goes in after it, so that a kill on the way leaves a record whose
    // unfinished last line counts for nothing.
    int fd = -1;
    if (const FsResult made =
            Host().Open(hostFile, O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW, NewFileMode(), fd);
        !made.Done()) {
        return made.error;
    }
    // Made, even if not whole: a record's unfinished last line counts for nothing.
    if (WriteOwnRecordText(fd, text)) Host().Sync(fd);
    Host().Close(fd);
    return 0;
}

}  // namespace platform
