// The one seam between the crash-safety code and the host's file system. Each operation answers
// done, not supported here (the file system lacks the feature: a swap, a hard link, rename's
// flags, a lock), or failed with the system's reason. The errno rules that tell those apart live
// in host_files.cpp and nowhere else, made of errno families named there once. What a file
// system lacks is learned only from an answer that says so, and kept for what gave it: a folder
// for swaps and links, the very file or folder for a lock.
//
// The seam makes its system calls through the table of host_calls.h, which a test replaces to
// fail a call or kill the process at it: the rules, what they learn and each fallback then run
// as under a real fault. Every call of the crash-safety files that changes the disk goes through
// an operation here, and so does every open of a record or of the folder to be locked. These
// are called directly where they are used, outside the table:
//   - looks that change nothing: stat, lstat, realpath, access, reading a folder's names or a
//     record's bytes, opening a folder to look in it (a folder that cannot be opened so holds
//     nothing to sweep: NothingToSweep below) or a file to take its digest;
//   - the mode and times a new copy is given and the hint that starts its writeback: a failure
//     of theirs changes nothing the programs decide;
//   - what the running file says of this process: its start in /proc, the machine's name.
//
// What each feature's absence costs is said where the fallback is taken:
//   no swap      staged_files.cpp (FileWriter::Place): the old file is kept under a name of its
//                own until every new one is in;
//   no links     staged_files.cpp (PlaceKeepingOld): the old file is set aside by a rename, the
//                target missing for a moment; own_record.cpp: a record is made in place;
//   no locks     run_owner.h: a start removes nothing another program may be writing;
//                program_folder_lock.h: where the program folder's lock is refused, the
//                editor's running file stands for it.
#pragma once

#include <fcntl.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum class FsAnswer { Done, NotSupported, Failed };

struct FsResult {
    FsAnswer answer = FsAnswer::Done;
    int error = 0;  // the system's errno where not done

    static FsResult Ok() { return {}; }
    static FsResult Refused(int error) { return {FsAnswer::NotSupported, error}; }
    static FsResult Failure(int error) { return {FsAnswer::Failed, error}; }

    bool Done() const { return answer == FsAnswer::Done; }
    bool NotSupported() const { return answer == FsAnswer::NotSupported; }
    bool Failed() const { return answer == FsAnswer::Failed; }
    // A lock another process holds (a lock taken without waiting).
    bool HeldElsewhere() const;
    // The system's words for the error ("No space left on device").
    std::string Reason() const;
};

// A folder that could not be opened to be swept holds nothing of the programs': it is gone, or
// reached only through a link (never followed), or it lies outside the folder it was sought in.
bool NothingToSweep(int error);
// An open for writing refused where an open for reading may still do (a file of another user's,
// one made read-only, a read-only file system).
bool WritingRefused(int error);

struct TempFile {
    int fd = -1;
    std::string path;
};

enum class LockKind {
    Shared,           // waits for an exclusive lock to go
    ExclusiveNoWait,  // fails at once where another holds the lock
    Unlock
};

class HostFiles {
  public:
    // The temporary file a write of `target` starts with, beside it, under a name only the
    // programs make (own_file_names.h), open for writing.
    FsResult MakeTemp(const std::string& target, TempFile& made);
    // Opens `path` with `flags` and close-on-exec: `fd` is the descriptor where done.
    FsResult Open(const std::string& path, int flags, mode_t mode, int& fd);
    // Writes all of the bytes, going on after short writes; `written` counts them.
    FsResult Write(int fd, std::string_view bytes, int64_t& written);
    // Rewrites a record from its start, where it is opened for appending.
    FsResult WriteAt(int fd, std::string_view bytes, int64_t offset);
    FsResult Truncate(int fd, int64_t length);
    FsResult Sync(int fd);
    // Opens the file at `path` for as long as its sync takes.
    FsResult SyncFile(const std::string& path);
    FsResult Close(int fd);
    // Syncs a folder so that new names in it survive a power cut; done where the file system
    // cannot sync folders.
    FsResult SyncFolder(const std::string& folder);
    FsResult Rename(const std::string& from, const std::string& to);
    // Gives `to` the file at `from` only while nothing bears that name: not supported where the
    // file system refuses rename's flags.
    FsResult RenameNoReplace(const std::string& from, const std::string& to);
    // Swaps the file at `from` in for the one at `to`, which then bears `from`; where nothing
    // bears `to` the file is only renamed, and `swapped` is false. Not supported where the file
    // system cannot swap.
    FsResult Swap(const std::string& from, const std::string& to, bool& swapped);
    // A second name for a file: not supported where the file system has no hard links.
    FsResult Link(const std::string& from, const std::string& to);
    // Removes a file, or an empty folder, by its name in an open folder (AT_FDCWD: a path).
    FsResult Remove(int folderFd, const std::string& name);
    FsResult RemoveFolder(int folderFd, const std::string& name);
    FsResult MakeFolder(const std::string& path);
    // flock: not supported where the file system has no locks (learned for this file or folder
    // alone); failed where another holds it (HeldElsewhere), or where this lock cannot be had
    // for a reason of its own (an exclusive lock on NFS needs a file open for writing).
    FsResult Lock(int fd, LockKind kind);

    // Undoing a step that went before; nothing is decided on their answer.
    //   Discard: a temporary file or a kept copy of the programs' own goes, closed first where
    //   it is open (`fd`; -1: not open).
    //   PutBack: a file goes back under the name it had, replacing what is there.
    //   RestoreAt: a kept old copy goes back under its target's name in an open folder, never
    //   over a file that came meanwhile where the file system can tell.
    bool Discard(int fd, const std::string& path);
    bool PutBack(const std::string& from, const std::string& to);
    bool RestoreAt(int folderFd, const std::string& kept, const std::string& target);
};

HostFiles& Host();

// Forgets what file systems were found to lack: a test whose calls stand for another file
// system starts from nothing learned.
void ForgetLearnedForTest();

// The mode a new file gets: 0666 less the process's umask.
mode_t NewFileMode();

}  // namespace platform
