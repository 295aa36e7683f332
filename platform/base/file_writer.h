// One file written whole or not at all. The bytes go to a temporary file beside the target;
// every write, the final flush, the sync and the close are checked, and only then does the
// temporary file take the target's name, after which the folder is synced so that the new
// name survives a power cut. On any failure the temporary file goes, the old file stays, and
// Error() gives the system's reason ("No space left on device", "File too large").
//
// Every step goes through the host-files seam (host_files.h). Files that must change together
// (a whole archive) use the steps of staged_files.h instead of Commit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/host_files.h"

namespace platform {

struct FileId {
    uint64_t device = 0;
    uint64_t inode = 0;
};

class FileWriter {
  public:
    FileWriter() = default;
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // `hostTarget`: a host path. A link is followed to the file it names; a read-only file, a
    // folder, a missing folder or a link that loops or leads nowhere is refused.
    bool Open(const std::string& hostTarget);
    // The same for a Windows path, mapped through the prefix.
    bool OpenWindowsPath(const std::string& windowsTarget);
    bool Write(std::string_view bytes);
    void SetModificationTime(int64_t secondsSinceEpoch) { modified_ = secondsSinceEpoch; }
    // Flush, sync, close, rename, sync the folder. False when any of them failed; the target
    // is then as it was, except after a failed folder sync (the new file is in place).
    bool Commit();
    // Drops the temporary file; the target stays as it was.
    void Cancel();

    // Commit's work in steps that StagedFiles runs over all the files of an archive in turn
    // (staged_files.cpp). Finish: write out, close and start the writeback without waiting for
    // it. Sync: wait until the bytes are on the disk (safe on several threads at once). Place:
    // swap the new file in; the old one stays under the temporary name until DropOld, and
    // Unplace puts it back. Where the file system cannot swap, the old file is first kept under
    // a name of its own ("<name>.kestrane-old-XXXXXX", by a hard link, or by a rename where
    // links are refused) and the new one renamed over the target; the start-up sweep puts such
    // a copy back when its target is missing. The caller syncs the folders.
    bool Finish();
    bool Sync();
    bool Place();
    bool Unplace();
    void DropOld();
    // The host path written to (a link's target), set by Open.
    const std::string& Target() const { return target_; }
    // The new file's device and inode, set by Open; it keeps them when it takes the target's
    // name, so a record of them tells the written file from one put there by someone else.
    const FileId& NewFileId() const { return newFileId_; }

    const std::string& Error() const { return error_; }
    // Bytes taken by Write so far.
    int64_t Written() const { return written_ + static_cast<int64_t>(buffer_.size()); }

  private:
    bool Put(std::string_view bytes);
    bool Fail(int error);
    bool Fail(const FsResult& result);
    bool NotOpen();
    void SetTimes();
    bool PlaceKeepingOld();

    int fd_ = -1;
    std::string target_;
    std::string temp_;
    std::string old_;               // after Place: the name holding the replaced file
    bool placedOnNothing_ = false;  // after Place: there was no file to replace
    std::string buffer_;
    std::string error_;
    int64_t written_ = 0;
    std::optional<int64_t> modified_;
    FileId newFileId_;
};

// Where a writer is about to make a temporary copy: told the host folder before the copy exists,
// so that a run killed meanwhile leaves a copy a later start knows where to look for. The owner
// of the program's run listens (run_owner.h); none listens in a process without one.
using TempFolderNotice = void (*)(const std::string& hostFolder);
void SetTempFolderNotice(TempFolderNotice notice);

}  // namespace platform
