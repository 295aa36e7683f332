#include "platform/base/stray_sweep.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/base/host_files.h"
#include "platform/base/own_file_names.h"
#include "platform/base/paths.h"

namespace platform {
namespace {

void ClearOwnCopy(int dirFd, const char* name, OwnFileKind kind, bool keptOld, StraySweep& sweep) {
    if (kind == OwnFileKind::KeptOld) {
        if (!keptOld) return;
        const std::string target = KeptFor(name);
        struct stat st {};
        if (::fstatat(dirFd, target.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            const bool back = errno == ENOENT && Host().RestoreAt(dirFd, name, target);
            ++(back ? sweep.cleared : sweep.failed);
            return;
        }
    }
    const FsResult removed = Host().Remove(dirFd, name);
    if (removed.Done()) {
        ++sweep.cleared;
    } else if (removed.error != ENOENT) {
        ++sweep.failed;
    }
}

// Reads names only: a folder of 50,000 maps costs one listing, not 50,000 looks at each file's
// details. Only a name of the programs' own, or a subfolder to go into, is looked at further.
// Subfolders are opened from their folder without following a link.
void SweepFolder(int dirFd, int depth, bool keptOld, StraySweep& sweep) {
    const int listFd = ::dup(dirFd);
    DIR* dir = listFd < 0 ? nullptr : ::fdopendir(listFd);
    if (!dir) {
        if (listFd >= 0) ::close(listFd);
        ++sweep.failed;
        return;
    }
    std::vector<std::string> subfolders;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..") continue;
        const OwnFileKind kind = ClassifyOwnFileName(name);
        const bool own = kind != OwnFileKind::None;
        unsigned char type = entry->d_type;
        if (!own && (depth <= 0 || (type != DT_DIR && type != DT_UNKNOWN))) continue;
        // Some file systems do not say what an entry is; links are never followed.
        if (type == DT_UNKNOWN) {
            struct stat st {};
            if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_LNK;
        }
        if (own && type == DT_REG) {
            ClearOwnCopy(dirFd, entry->d_name, kind, keptOld, sweep);
        } else if (type == DT_DIR && depth > 0) {
            subfolders.emplace_back(name);
        }
    }
    ::closedir(dir);
    for (const std::string& sub : subfolders) {
        const int subFd =
            ::openat(dirFd, sub.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (subFd < 0) {
            // Gone meanwhile, or a link put in its place: nothing of the programs' there.
            if (!NothingToSweep(errno)) ++sweep.failed;
            continue;
        }
        SweepFolder(subFd, depth - 1, keptOld, sweep);
        ::close(subFd);
    }
}

}  // namespace

StraySweep RemoveStrayTempFilesAt(int folderFd, int depth, bool keptOld) {
    StraySweep sweep;
    SweepFolder(folderFd, depth, keptOld, sweep);
    return sweep;
}

int RemoveStrayTempFiles(const std::string& windowsFolder, int depth) {
    const std::string host = ToHostPath(windowsFolder);
    if (host.empty()) return 0;
    const int fd = ::open(host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    const StraySweep sweep = RemoveStrayTempFilesAt(fd, depth, true);
    ::close(fd);
    return sweep.cleared;
}

}  // namespace platform
