// The one seam between the crash-safety code and the host's file system. Each operation answers
// done, not supported here (the file system lacks the feature: a swap, a hard link, rename's
// flags, a lock), or failed with the system's reason. The errno rules that tell those apart live
// in host_files.cpp and nowhere else, and what a folder's file system supports is learned at its
// first refusal and kept for the run. Tests put an implementation of their own in its place, one
// that fails or kills the process at a chosen step (tests/support/faulty_files.h).
//
// What each feature's absence costs is said where the fallback is taken:
//   no swap      staged_files.cpp (FileWriter::Place): the old file is kept under a name of its
//                own until every new one is in;
//   no links     staged_files.cpp (KeepOldAside): the old file is set aside by a rename, the
//                target missing for a moment; own_record.cpp: a record is made in place;
//   no locks     run_owner.h: a start removes nothing another program may be writing, and
//                the editor's running file stands for the program folder's lock.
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

// The errno rules, one per operation, for an answer the system gave (or a test gives in its
// place): whether the file system lacks the feature or the call failed.
FsResult SwapAnswer(int error);
FsResult RenameFlagsAnswer(int error);
FsResult LinkAnswer(int error);
FsResult LockAnswer(int error);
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
    virtual ~HostFiles() = default;

    // The temporary file a write of `target` starts with, beside it, under a name only the
    // programs make (own_file_names.h), open for writing.
    virtual FsResult MakeTemp(const std::string& target, TempFile& made);
    // A temporary file for one of the programs' own records: the same name, no player's file at
    // stake.
    virtual FsResult MakeRecordTemp(const std::string& record, TempFile& made);
    // Writes all of the bytes, going on after short writes; `written` counts them.
    virtual FsResult Write(int fd, std::string_view bytes, int64_t& written);
    // The bytes a file ends with (a writer's final flush): a file-size limit or a full disk met
    // at the very end of a file.
    virtual FsResult WriteLast(int fd, std::string_view bytes, int64_t& written);
    // Rewrites a record from its start, where it is opened for appending.
    virtual FsResult WriteAt(int fd, std::string_view bytes, int64_t offset);
    virtual FsResult Sync(int fd);
    // Opens the file at `path` for as long as its sync takes.
    virtual FsResult SyncFile(const std::string& path);
    virtual FsResult Close(int fd);
    // Syncs a folder so that new names in it survive a power cut; done where the file system
    // cannot sync folders.
    virtual FsResult SyncFolder(const std::string& folder);
    virtual FsResult Rename(const std::string& from, const std::string& to);
    // Gives `to` the file at `from` only while nothing bears that name: not supported where the
    // file system refuses rename's flags.
    virtual FsResult RenameNoReplace(const std::string& from, const std::string& to);
    // Sets `target` aside under `kept` (a name only the programs make, found free just now).
    virtual FsResult SetAside(const std::string& target, const std::string& kept);
    // Swaps the file at `from` in for the one at `to`, which then bears `from`; where nothing
    // bears `to` the file is only renamed, and `swapped` is false. Not supported where the file
    // system cannot swap.
    virtual FsResult Swap(const std::string& from, const std::string& to, bool& swapped);
    // A second name for a file: not supported where the file system has no hard links.
    virtual FsResult Link(const std::string& from, const std::string& to);
    // Removes a file, by its name in an open folder (AT_FDCWD: a path).
    virtual FsResult Remove(int folderFd, const std::string& name);
    virtual FsResult MakeFolder(const std::string& path);
    // flock: not supported where the file system has no locks.
    virtual FsResult Lock(int fd, LockKind kind);

    // Undoing a step that went before; nothing is decided on their answer.
    //   Discard: a temporary file or a kept copy of the programs' own goes, closed first where
    //   it is open (`fd`; -1: not open).
    //   PutBack: a file goes back under the name it had, replacing what is there.
    //   RestoreAt: a kept old copy goes back under its target's name in an open folder, never
    //   over a file that came meanwhile where the file system can tell.
    virtual bool Discard(int fd, const std::string& path);
    virtual bool PutBack(const std::string& from, const std::string& to);
    virtual bool RestoreAt(int folderFd, const std::string& kept, const std::string& target);
};

// The implementation in use: the host's, unless a test put its own in place.
HostFiles& Host();
// The host's own, which a test's implementation passes the calls on to.
HostFiles& SystemFiles();
// Null puts the host's back.
void UseHostFilesForTest(HostFiles* files);

// The mode a new file gets: 0666 less the process's umask.
mode_t NewFileMode();

}  // namespace platform
