#include "platform/base/temp_folder_record.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <set>

#include "platform/base/confined_path.h"
#include "platform/base/host_files.h"
#include "platform/base/own_record.h"
#include "platform/base/stray_sweep.h"

namespace platform {
namespace {

FsResult TakeLock(int fd, LockKind kind) {
    return Host().Lock(fd, kind);
}

// For writing where it may be; read-only (a record of another user's, or one made read-only)
// still holds a lock, which needs no write access.
int OpenRecord(const std::string& file, bool& writable) {
    writable = true;
    int fd = OpenOwnRecord(file, O_RDWR | O_APPEND);
    if (fd < 0 && WritingRefused(errno)) {
        writable = false;
        fd = OpenOwnRecord(file, O_RDONLY);
    }
    return fd;
}

std::string LinesOf(const std::vector<std::string>& folders) {
    std::string text;
    for (const std::string& folder : folders) text += folder + "\n";
    return text;
}

// A new record naming `folders`, whole before any start can read it. `made`: the record now
// under the name is this start's own.
int MakeRecord(const std::string& file, const std::vector<std::string>& folders, bool& made,
               bool& writable) {
    const int result = MakeOwnRecord(file, LinesOf(folders));
    made = result == 0;
    if (result != 0 && result != EEXIST) {
        errno = result;
        return -1;
    }
    return OpenRecord(file, writable);
}

// Where a folder the record names may be looked in, and how: below the program folder old
// files may have been kept aside too.
enum class Area { Outside, Program, Game };

struct OpenedFolder {
    int fd = -1;
    Area area = Area::Outside;
};

OpenedFolder OpenNamedFolder(const StrayCopyPlaces& places, const std::string& folder) {
    int fd = OpenFolderWithin(places.programFolder, folder);
    if (fd >= 0 || errno != EXDEV) return {fd, Area::Program};
    if (places.gameFolder.empty()) return {-1, Area::Outside};
    fd = OpenFolderWithin(places.gameFolder, folder);
    if (fd >= 0 || errno != EXDEV) return {fd, Area::Game};
    return {-1, Area::Outside};
}

// Clears the folders the record names and says which it must keep naming: those not yet
// clean, and (for a program that does not know the game folder) those it may not act on.
std::vector<std::string> CleanNamed(const std::vector<std::string>& lines,
                                    const StrayCopyPlaces& places) {
    const std::string program = PlainHostPath(places.programFolder);
    std::vector<std::string> keep;
    std::set<std::string> seen;
    for (const std::string& line : lines) {
        const std::string folder = PlainHostPath(line);
        // Relative, or through "." or "..": names nothing.
        if (folder.empty() || folder == program || !seen.insert(folder).second) continue;
        const OpenedFolder opened = OpenNamedFolder(places, folder);
        if (opened.fd < 0) {
            if (opened.area == Area::Outside ? places.gameFolder.empty() : !NothingToSweep(errno)) {
                keep.push_back(folder);
            }
            continue;
        }
        const StraySweep sweep = RemoveStrayTempFilesAt(opened.fd, 0, opened.area == Area::Program);
        ::close(opened.fd);
        if (sweep.failed > 0) keep.push_back(folder);
    }
    return keep;
}

// Cuts the record down to `text`, the folders not yet clean. Read from it, they are never longer
// than the lines they came from: they go over its start in one write, with blank lines up to
// the end of what was read, and only then is it cut, so that a failure or a kill on the way
// leaves every folder still named for a later start.
void KeepOnly(int fd, const std::string& text) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return;
    const size_t read = std::min(static_cast<size_t>(st.st_size), kOwnRecordCap);
    if (text.size() > read) {
        // It names folders the record did not hold (a start that found none made meanwhile).
        if (Host().Truncate(fd, 0).Done()) WriteOwnRecordText(fd, text);
        return;
    }
    if (!text.empty()) {
        std::string whole = text;
        whole.resize(read, '\n');
        if (!Host().WriteAt(fd, whole, 0).Done()) return;
    }
    // Where it fails, blank lines stay after the folders, which name nothing.
    Host().Truncate(fd, static_cast<int64_t>(text.size()));
}

void SweepProgramFolder(const StrayCopyPlaces& places) {
    const int fd = ::open(places.programFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    RemoveStrayTempFilesAt(fd, places.programDepth, true);
    ::close(fd);
}

}  // namespace

bool TempFolderRecord::StillNamed() const {
    struct stat held {
    }, named{};
    return ::fstat(fd_, &held) == 0 && ::lstat(path_.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Opens, or makes, the record for a program that holds none, and takes the shared lock,
// waiting for a clean-up under way.
void TempFolderRecord::ReopenAndLock() {
    bool made = false;
    int fd = OpenRecord(path_, writable_);
    if (fd < 0 && errno == ENOENT) fd = MakeRecord(path_, {}, made, writable_);
    if (fd < 0) return;
    locked_ = wanted_ && TakeLock(fd, LockKind::Shared).Done();
    fd_ = fd;
    noted_.clear();
}

void TempFolderRecord::KeepOpen(int fd, bool writable, bool locked) {
    const std::lock_guard<std::mutex> lock(mutex_);
    fd_ = fd;
    writable_ = writable;
    locked_ = locked;
}

void TempFolderRecord::Release() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (fd_ >= 0) Host().Close(fd_);
    fd_ = -1;
    unusable_ = 0;
    path_.clear();
    wanted_ = true;
    locked_ = false;
    noted_.clear();
}

void TempFolderRecord::LetGo() {
    const std::lock_guard<std::mutex> lock(mutex_);
    wanted_ = false;
    if (fd_ < 0) return;
    TakeLock(fd_, LockKind::Unlock);
    locked_ = false;
}

void TempFolderRecord::TakeBack() {
    const std::lock_guard<std::mutex> lock(mutex_);
    wanted_ = true;
    if (fd_ < 0) return;
    locked_ = TakeLock(fd_, LockKind::Shared).Done();
    // Another program may have cleaned up and emptied the record meanwhile.
    noted_.clear();
}

bool TempFolderRecord::Open() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return fd_ >= 0;
}

bool TempFolderRecord::Locked() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return locked_;
}

int TempFolderRecord::Unusable() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return unusable_;
}

StrayCleanUp TempFolderRecord::CleanUp(const std::string& hostRecordFile,
                                       const StrayCopyPlaces& places) {
    Release();
    if (hostRecordFile.empty()) return StrayCleanUp::NotKnown;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        path_ = hostRecordFile;
    }
    bool writable = false;
    bool made = false;
    int fd = OpenRecord(hostRecordFile, writable);
    const bool missing = fd < 0 && errno == ENOENT;
    if (missing) fd = MakeRecord(hostRecordFile, places.withoutRecord, made, writable);
    // No record to lock: another program may be writing without one. The start says so.
    if (fd < 0) {
        const std::lock_guard<std::mutex> lock(mutex_);
        unusable_ = errno != 0 ? errno : EIO;
        return StrayCleanUp::NotKnown;
    }

    const FsResult locked = TakeLock(fd, LockKind::ExclusiveNoWait);
    if (locked.HeldElsewhere()) {
        // Another program runs: it may be writing a copy this clean-up would remove. Its own
        // clean-up, if under way, is waited for before this program writes anything.
        const bool shared = TakeLock(fd, LockKind::Shared).Done();
        // A record another start made meanwhile lacks the folders this one would have named.
        if (missing && !made && writable) {
            for (const std::string& folder : places.withoutRecord) AppendOwnRecordLine(fd, folder);
        }
        KeepOpen(fd, writable, shared);
        return StrayCleanUp::OtherProgramRunning;
    }
    // Without the exclusive lock nothing tells whether another program writes; with a record
    // only now made, a program that started while there was none may be writing without a lock.
    // The record names the folders for a later start. The shared lock is asked for all the same:
    // a refused exclusive one says nothing of it (NFS takes one only on a file open for writing).
    if (!locked.Done() || made) {
        const bool shared = TakeLock(fd, LockKind::Shared).Done();
        KeepOpen(fd, writable, shared);
        return StrayCleanUp::NotKnown;
    }

    SweepProgramFolder(places);
    std::vector<std::string> lines = ReadOwnRecordLines(fd);
    if (missing)
        lines.insert(lines.end(), places.withoutRecord.begin(), places.withoutRecord.end());
    const std::vector<std::string> keep = CleanNamed(lines, places);
    if (writable) KeepOnly(fd, LinesOf(keep));
    KeepOpen(fd, writable, TakeLock(fd, LockKind::Shared).Done());
    return StrayCleanUp::Done;
}

void TempFolderRecord::Note(const std::string& hostFolder) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (path_.empty()) return;
    if (fd_ >= 0 && !StillNamed()) {
        Host().Close(fd_);
        fd_ = -1;
        locked_ = false;
    }
    if (fd_ < 0) ReopenAndLock();
    if (fd_ < 0 || !writable_ || !noted_.insert(hostFolder).second) return;
    AppendOwnRecordLine(fd_, hostFolder);
}

}  // namespace platform
