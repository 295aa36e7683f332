#include "platform/base/program_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/base/host_files.h"
#include "platform/base/own_record.h"

namespace platform {
namespace {

// The claim whose running file goes as the process ends.
ProgramFolderClaim* g_fileAtExit = nullptr;

std::string FirstLine(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// The process's start, in clock ticks since the machine started: with the machine's start, it
// tells a process from a later one given the same number. Empty when it cannot be read.
std::string StartOf(long pid) {
    const std::string stat = FirstLine("/proc/" + std::to_string(pid) + "/stat");
    const size_t name = stat.rfind(')');
    if (name == std::string::npos) return {};
    std::istringstream fields(stat.substr(name + 1));
    std::string field;
    // The start time is the 20th field after the process's name.
    for (int i = 0; i < 20 && fields >> field; ++i) {
    }
    return fields ? field : std::string();
}

std::string MachineName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

// "<process> <its start> <the machine's start> <machine>": empty when any part cannot be read.
std::string Identity() {
    const long pid = static_cast<long>(::getpid());
    const std::string start = StartOf(pid);
    const std::string boot = FirstLine("/proc/sys/kernel/random/boot_id");
    const std::string machine = MachineName();
    if (start.empty() || boot.empty() || machine.empty() ||
        machine.find_first_of(" \n") != std::string::npos) {
        return {};
    }
    return std::to_string(pid) + " " + start + " " + boot + " " + machine + "\n";
}

enum class RunningEditor { Running, Ended, Unknown };

// What a running file says of its editor, as far as this machine can tell.
RunningEditor StateOfRunningEditor(const std::string& text) {
    std::istringstream in(text);
    long pid = 0;
    std::string start, boot, machine, rest;
    if (!(in >> pid >> start >> boot >> machine) || pid <= 0 || (in >> rest) ||
        !text.ends_with('\n')) {
        return RunningEditor::Unknown;
    }
    const std::string ownBoot = FirstLine("/proc/sys/kernel/random/boot_id");
    if (machine != MachineName() || ownBoot.empty()) return RunningEditor::Unknown;
    // The machine has started again since: nothing of that run is left.
    if (boot != ownBoot) return RunningEditor::Ended;
    return StartOf(pid) == start ? RunningEditor::Running : RunningEditor::Ended;
}

std::string ReadRunningFile(const std::string& file, bool& readable) {
    readable = false;
    const int fd = OpenOwnRecord(file, O_RDONLY);
    if (fd < 0) return {};
    std::string text;
    readable = ReadOwnRecordBytes(fd, 4096, text) == 0;
    Host().Close(fd);
    return text;
}

// A file of an editor that ended goes only while it still is that file: a start that got to it
// first may have put its own in its place.
bool DropEnded(const std::string& file, const std::string& ended) {
    TempFile made;
    if (!Host().MakeTemp(file, made).Done()) return false;
    Host().Close(made.fd);
    const std::string& aside = made.path;
    if (const FsResult moved = Host().Rename(file, aside); !moved.Done()) {
        Host().Discard(-1, aside);
        return moved.error == ENOENT;
    }
    bool readable = false;
    const std::string moved = ReadRunningFile(aside, readable);
    if (readable && moved == ended) {
        Host().Discard(-1, aside);
        return true;
    }
    // Another start's: back it goes.
    MakeOwnRecord(file, moved);
    Host().Discard(-1, aside);
    return false;
}

void DropAtExit() {
    if (g_fileAtExit) g_fileAtExit->DropRunningFile();
}

}  // namespace

void ProgramFolderClaim::DropRunningFile() {
    if (!byFile_ || owner_ != ::getpid()) return;
    const std::string file = folder_ + "/" + kRunningFileName;
    bool readable = false;
    if (ReadRunningFile(file, readable) == identity_ && readable) Host().Remove(AT_FDCWD, file);
    byFile_ = false;
}

// Where the folder has no locks: the running file, made new, stands for the lock.
FolderClaim ProgramFolderClaim::MakeRunningFile() {
    const std::string file = folder_ + "/" + kRunningFileName;
    identity_ = Identity();
    owner_ = ::getpid();
    if (identity_.empty()) return FolderClaim::Unguarded;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int made = MakeOwnRecord(file, identity_);
        if (made == 0) {
            g_fileAtExit = this;
            static const bool registered = std::atexit(DropAtExit) == 0;
            (void)registered;
            byFile_ = true;
            return FolderClaim::ByRunningFile;
        }
        // A folder that takes no file holds none of another editor's either.
        if (made != EEXIST) return FolderClaim::Unguarded;
        bool readable = false;
        const std::string text = ReadRunningFile(file, readable);
        if (!readable) {
            if (errno == ENOENT) continue;
            return FolderClaim::MaybeHeldByAnother;
        }
        switch (StateOfRunningEditor(text)) {
            case RunningEditor::Running:
                return FolderClaim::HeldByAnother;
            case RunningEditor::Unknown:
                return FolderClaim::MaybeHeldByAnother;
            case RunningEditor::Ended:
                if (!DropEnded(file, text)) return FolderClaim::HeldByAnother;
                break;
        }
    }
    return FolderClaim::MaybeHeldByAnother;
}

FolderClaim ProgramFolderClaim::TakeLockOrRunningFile() {
    int fd = -1;
    if (!Host().Open(folder_, O_RDONLY | O_DIRECTORY, 0, fd).Done()) return FolderClaim::Unguarded;
    const FsResult locked = Host().Lock(fd, LockKind::ExclusiveNoWait);
    if (locked.Done()) {
        fd_ = fd;
        locked_ = true;
        return FolderClaim::Locked;
    }
    Host().Close(fd);
    if (locked.HeldElsewhere()) return FolderClaim::HeldByAnother;
    // No locks here, or none on this folder (NFS may refuse a folder's): the running file.
    return MakeRunningFile();
}

void ProgramFolderClaim::Release() {
    if (fd_ >= 0) Host().Close(fd_);
    fd_ = -1;
    locked_ = false;
    fileToComeBack_ = false;
    DropRunningFile();
}

FolderClaim ProgramFolderClaim::Claim(const std::string& hostFolder) {
    Release();
    folder_ = hostFolder;
    return TakeLockOrRunningFile();
}

void ProgramFolderClaim::LetGo() {
    if (folder_.empty()) return;
    if (fd_ >= 0) {
        // Kept open, so that the lock comes back on the same folder.
        Host().Lock(fd_, LockKind::Unlock);
        locked_ = false;
        return;
    }
    fileToComeBack_ = byFile_;
    DropRunningFile();
}

bool ProgramFolderClaim::TakeBack() {
    if (folder_.empty()) return true;
    if (fd_ >= 0) {
        const FsResult locked = Host().Lock(fd_, LockKind::ExclusiveNoWait);
        if (locked.Done() || locked.HeldElsewhere()) {
            locked_ = locked.Done();
            return locked_;
        }
        // The lock refused now: an editor that started meanwhile says it runs in its running
        // file, as at a start where the folder's lock is refused, and from here on that file
        // stands for the lock.
        Host().Close(fd_);
        fd_ = -1;
        return MayRun(MakeRunningFile());
    }
    if (!fileToComeBack_) return true;
    fileToComeBack_ = false;
    return MayRun(MakeRunningFile());
}

}  // namespace platform
