// One editor at a time in a program folder: two editors saving the same files would each write
// back what it had read, undoing the other's saved changes without a word. The lock is held on
// the program folder itself, so it needs no file of its own, and goes with the process. Where
// the folder's lock is refused (an NFS share without its lock service, or one that refuses a
// folder's lock), the editor says it runs in a file of its own instead, "Kestrane_INI
// Running.txt": which machine, which start of it and which process. A later start on this
// machine tells whether that process still runs; one on another machine cannot, and does not
// start.
#pragma once

#include <sys/types.h>

#include <string>

namespace platform {

inline constexpr const char* kRunningFileName = "Kestrane_INI Running.txt";

enum class FolderClaim {
    // The lock on the folder is held.
    Locked,
    // The folder's lock is refused: this editor's running file says it runs.
    ByRunningFile,
    // Neither could be had (a folder that cannot be opened, a running file that cannot be made
    // or a process that cannot be told apart): the editor runs without a guard.
    Unguarded,
    // Another editor holds the folder.
    HeldByAnother,
    // The folder's lock is refused and its running file names a program this machine cannot look
    // for (another machine's, or a file it cannot read): it may run.
    MaybeHeldByAnother
};

// Whether the editor may go on: the folder is its own, or nothing can guard it.
inline bool MayRun(FolderClaim claim) {
    return claim == FolderClaim::Locked || claim == FolderClaim::ByRunningFile ||
           claim == FolderClaim::Unguarded;
}

// One editor's claim on its program folder; the owner of the program's run keeps the one
// (run_owner.h).
class ProgramFolderClaim {
  public:
    ProgramFolderClaim() = default;
    ProgramFolderClaim(const ProgramFolderClaim&) = delete;
    ProgramFolderClaim& operator=(const ProgramFolderClaim&) = delete;

    // Claims the host folder for this process, letting go of a claim held before (a test
    // starts the editor again in the same process).
    FolderClaim Claim(const std::string& hostFolder);
    // Lets go while the editor starts a program that may start the editor again.
    void LetGo();
    // Takes it back when that start failed: false when another editor claimed it meanwhile.
    bool TakeBack();
    // Lets go for good: the lock, and the running file where it stood for the lock.
    void Release();
    bool Locked() const { return fd_ >= 0 && locked_; }
    bool ByRunningFile() const { return byFile_; }
    // Removes this process's running file (as it lets go, and as the process ends).
    void DropRunningFile();

  private:
    FolderClaim TakeLockOrRunningFile();
    FolderClaim MakeRunningFile();

    std::string folder_;           // host path
    int fd_ = -1;                  // the folder, open
    bool locked_ = false;          // its lock held
    bool byFile_ = false;          // the running file stands for the lock
    bool fileToComeBack_ = false;  // let go of for a hand-over, to be made again
    std::string identity_;         // the process whose running file it is, as the file says it
    pid_t owner_ = 0;              // that process (a child started by fork holds none of it)
};

}  // namespace platform
