#include "platform/base/staged_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <set>
#include <thread>

#include "platform/base/own_file_names.h"
#include "platform/base/paths.h"

namespace platform {
namespace {

// Syncs in flight at once: enough for the disk to take many files in one journal commit.
constexpr size_t kSyncThreads = 16;

}  // namespace

bool FileWriter::Finish() {
    if (fd_ < 0) return NotOpen();
    if (!Put(buffer_)) return false;
    // Many files wait finished at once: none keeps its buffer.
    std::string().swap(buffer_);
    SetTimes();
    // Only a hint: the disk gets to work on this file while the next ones are written.
    ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
    const int fd = fd_;
    fd_ = -1;
    if (const FsResult closed = Host().Close(fd); !closed.Done()) return Fail(closed);
    return true;
}

bool FileWriter::Sync() {
    if (temp_.empty()) return NotOpen();
    const FsResult synced = Host().SyncFile(temp_);
    return synced.Done() || Fail(synced);
}

bool FileWriter::Place() {
    if (temp_.empty()) return NotOpen();
    bool swapped = false;
    const FsResult swap = Host().Swap(temp_, target_, swapped);
    if (swap.Failed()) return Fail(swap);
    if (swap.NotSupported()) return PlaceKeepingOld();
    if (swapped) {
        old_ = std::move(temp_);
    } else {
        placedOnNothing_ = true;
    }
    temp_.clear();
    return true;
}

// A file system that cannot swap: the old file is kept under a name of its own, then the new one
// is renamed over the target. By a hard link, the target is never missing. Where links are
// refused too (vfat, exfat, some FUSE and SMB mounts), by a rename: the target is missing until
// the new file is renamed in, a gap a kill can leave open; the start-up sweep then puts the kept
// file back (stray_sweep.h).
bool FileWriter::PlaceKeepingOld() {
    std::string kept;
    bool setAside = false;
    // A new file needs no kept name, which a name near the limit would have no room for.
    struct stat st {};
    bool nothingToKeep = ::lstat(target_.c_str(), &st) != 0 && errno == ENOENT;
    if (!nothingToKeep) {
        int error = 0;
        kept = FreeKeptNameBeside(target_, error);
        if (kept.empty()) return Fail(error);
        FsResult result = Host().Link(target_, kept);
        if (result.NotSupported()) {
            result = Host().Rename(target_, kept);
            setAside = result.Done();
        }
        if (!result.Done()) {
            // Gone meanwhile: nothing to keep.
            if (result.error != ENOENT) return Fail(result);
            kept.clear();
            nothingToKeep = true;
        }
    }
    if (const FsResult renamed = Host().Rename(temp_, target_); !renamed.Done()) {
        // A linked copy is a second name of the file still in place; a set-aside one goes
        // back, or, when even that fails, stays for the sweep to put back.
        if (setAside) {
            Host().PutBack(kept, target_);
        } else if (!kept.empty()) {
            Host().Discard(-1, kept);
        }
        return Fail(renamed);
    }
    temp_.clear();
    old_ = std::move(kept);
    placedOnNothing_ = nothingToKeep;
    return true;
}

bool FileWriter::Unplace() {
    if (!old_.empty()) {
        if (!Host().PutBack(old_, target_)) return false;
        old_.clear();
        return true;
    }
    if (placedOnNothing_) {
        placedOnNothing_ = false;
        return Host().Discard(-1, target_);
    }
    return false;
}

void FileWriter::DropOld() {
    if (!old_.empty()) Host().Discard(-1, old_);
    old_.clear();
}

FileWriter* StagedFiles::Open(const std::string& hostTarget, std::string* error) {
    auto file = std::make_unique<FileWriter>();
    if (!file->Open(hostTarget)) {
        if (error) *error = file->Error();
        return nullptr;
    }
    files_.push_back(std::move(file));
    return files_.back().get();
}

bool StagedFiles::SyncAll(std::string* failedPath, std::string* error) {
    std::atomic<size_t> next{0};
    std::atomic<size_t> failed{files_.size()};
    auto work = [&] {
        for (size_t i; (i = next++) < files_.size() && failed.load() == files_.size();) {
            if (!files_[i]->Sync()) {
                size_t none = files_.size();
                failed.compare_exchange_strong(none, i);
            }
        }
    };
    std::vector<std::thread> threads;
    const size_t count = std::min(kSyncThreads, files_.size());
    for (size_t t = 1; t < count; ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    if (failed == files_.size()) return true;
    if (failedPath) *failedPath = files_[failed]->Target();
    if (error) *error = files_[failed]->Error();
    return false;
}

void StagedFiles::UnplaceFirst(size_t count) {
    while (count > 0) files_[--count]->Unplace();
}

bool StagedFiles::Commit(const std::vector<std::string>& alsoSync, std::string* failedPath,
                         std::string* error) {
    if (!SyncAll(failedPath, error)) return false;
    for (size_t i = 0; i < files_.size(); ++i) {
        if (!files_[i]->Place()) {
            if (failedPath) *failedPath = files_[i]->Target();
            if (error) *error = files_[i]->Error();
            UnplaceFirst(i);
            return false;
        }
    }
    std::set<std::string> folders(alsoSync.begin(), alsoSync.end());
    for (const auto& file : files_) folders.insert(FolderOf(file->Target()));
    for (const std::string& folder : folders) {
        if (const FsResult synced = Host().SyncFolder(folder); !synced.Done()) {
            if (failedPath) *failedPath = folder;
            if (error) *error = synced.Reason();
            UnplaceFirst(files_.size());
            return false;
        }
    }
    for (const auto& file : files_) file->DropOld();
    files_.clear();
    return true;
}

}  // namespace platform
