/*
 * Folder and file services on Windows paths, built on Qt's file classes and the host-files seam.
 * Each call maps its path to a host path first and refuses an empty one. Failures are reported
 * either as the Windows codes of folders.h (through ErrorOf) or as text. Tree deletion is kept
 * from roots by IsDriveRoot and does not follow links inside the tree. Listings turn host names
 * into program text, and CopyFile streams through a FileWriter so the target appears only once
 * whole.
 */
#include "platform/base/folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <system_error>

#include "platform/base/ansi.h"
#include "platform/base/file_writer.h"
#include "platform/base/files.h"
#include "platform/base/host_files.h"
#include "platform/base/paths.h"

namespace platform {
namespace {

QString Host(const std::string& windowsPath) {
    // Empty when the drive of the path is unknown.
    return QString::fromStdString(ToHostPath(windowsPath));
}

int32_t ErrorOf(int error) {
    // Example: ENOTDIR (a file where a folder should be on the way) reads as path not found (3);
    // any errno not listed here becomes access denied (5).
    switch (error) {
        case EEXIST:
            return kErrorAlreadyExists;
        case ENOENT:
        case ENOTDIR:
            return kErrorPathNotFound;
        case ENOSPC:
        case EDQUOT:
            return kErrorDiskFull;
        case ENAMETOOLONG:
            return kErrorFilenameTooLong;
        default:
            return kErrorAccessDenied;
    }
}

// Characters Windows refuses in a file or folder name.
bool ValidWindowsName(const QString& name) {
    for (QChar c : name) {
        // Only the last name of the path is passed in; a control character or any of these marks
        // refuses it.
        if (c.unicode() < 32 || QStringView(u"<>:\"|?*/").contains(c)) return false;
    }
    return true;
}

// Roots no folder command may take away: a drive, the prefix, the home folder.
bool IsDriveRoot(const QString& host) {
    // A path whose canonical form is empty (it cannot be resolved) counts as a root, so nothing
    // unresolvable is deleted.
    const QString path = QFileInfo(host).canonicalFilePath();
    if (path.isEmpty() || path == "/") return true;
    // Each drive letter's dosdevices link is resolved, so the folder a drive maps to is caught
    // wherever it lies.
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const QString link = QString::fromStdString(WinePrefix()) + "/dosdevices/" + letter + ":";
        if (QFileInfo(link).canonicalFilePath() == path) return true;
    }
    const QString prefix = QString::fromStdString(WinePrefix());
    return QFileInfo(prefix + "/drive_c").canonicalFilePath() == path ||
           QFileInfo(prefix).canonicalFilePath() == path || QDir::home().canonicalPath() == path;
}

// Deletes the contents first; a folder without write permission is opened up for it, as
// Windows deletes read-only entries when forced.
bool DeleteTree(const QString& folder) {
    // The owner gets read, write and search rights first, so a locked folder can be listed and
    // emptied.
    QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOwner |
                                      QFile::WriteOwner | QFile::ExeOwner);
    bool ok = true;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                             QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && !entry.isSymLink()) {
            // The recursive call stands before `&& ok` so it runs even after an earlier failure; a
            // link to a folder is removed as an entry, never entered.
            ok = DeleteTree(entry.filePath()) && ok;
        } else {
            ok = QFile::remove(entry.filePath()) && ok;
        }
    }
    // rmdir fails if anything remained inside, and that failure alone makes the result false.
    return QDir().rmdir(folder) && ok;
}

std::vector<std::string> List(const std::string& windowsFolder, QDir::Filters kind) {
    std::vector<std::string> names;
    const QString host = Host(windowsFolder);
    // An unknown drive or a path that is not a folder gives an empty list, not an error.
    if (host.isEmpty() || !QFileInfo(host).isDir()) return names;
    const QStringList entries = QDir(host).entryList(
        kind | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    names.reserve(static_cast<size_t>(entries.size()));
    for (const QString& entry : entries) {
        names.push_back(ToProgramText(entry));
    }
    return names;
}

}  // namespace

int32_t MakeDirectory(const std::string& windowsPath, std::string* reason) {
    auto fail = [reason](int32_t code, std::string why) {
        if (reason) *reason = std::move(why);
        return code;
    };
    const QString host = Host(windowsPath);
    if (host.isEmpty()) return fail(kErrorPathNotFound, "the drive of the path is unknown");
    // Only the new folder's own name is checked; the folders above it are not.
    if (!ValidWindowsName(QFileInfo(host).fileName())) {
        return fail(kErrorInvalidName, "the name holds a character a folder name cannot hold");
    }
    const FsResult made = Host().MakeFolder(QFile::encodeName(host).toStdString());
    if (made.Done()) return 0;
    // The errno becomes a Windows code; `reason` gets the system's text.
    return fail(ErrorOf(made.error), made.Reason());
}

bool DeleteFolderTree(const std::string& windowsPath) {
    std::string path = windowsPath;
    // Only one trailing backslash goes; a path that was just "\" ends up empty and is refused.
    if (!path.empty() && path.back() == '\\') path.pop_back();
    const QString host = Host(path);
    if (host.isEmpty() || path.empty()) return false;
    const QFileInfo info(host);
    if (!info.isDir()) return false;
    // A link to a folder is removed as a link and its target is left alone; this comes before the
    // root check because the link itself is no root.
    if (info.isSymLink()) return QFile::remove(host) && !QFileInfo::exists(host);
    if (IsDriveRoot(host)) return false;
    const bool ok = DeleteTree(host);
    // Success is judged by the path being gone, not only by DeleteTree's result.
    return ok && !QFileInfo::exists(host);
}

std::vector<std::string> ListFiles(const std::string& windowsFolder) {
    return List(windowsFolder, QDir::Files);
}

std::vector<std::string> ListSubfolders(const std::string& windowsFolder) {
    return List(windowsFolder, QDir::Dirs);
}

bool RemoveFile(const std::string& windowsPath, std::string* reason) {
    auto fail = [reason](const std::string& why) {
        if (reason) *reason = why;
        return false;
    };
    const QString host = Host(windowsPath);
    if (host.isEmpty()) return fail("the drive of the path is unknown");
    const std::string why = NotAFileReason(windowsPath);
    // Folders, broken links and missing paths are refused here with their own reasons before
    // anything is removed.
    if (!why.empty()) return fail(why);
    const FsResult removed = Host().Remove(AT_FDCWD, QFile::encodeName(host).toStdString());
    return removed.Done() || fail(removed.Reason());
}

bool CopyFile(const std::string& fromWindowsPath, const std::string& toWindowsPath,
              bool failIfExists, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    const QString from = Host(fromWindowsPath);
    const QString to = Host(toWindowsPath);
    if (from.isEmpty() || to.isEmpty()) return fail("the drive of the path is unknown");
    if (!QFileInfo(from).isFile()) return fail("the file to copy does not exist");
    const QFileInfo target(to);
    if (target.exists()) {
        if (failIfExists) return fail("the target exists");
        // Compared only when the target exists; canonical paths catch a target that is a link to
        // the source.
        if (target.canonicalFilePath() == QFileInfo(from).canonicalFilePath()) {
            return fail("it is the file to copy itself");
        }
    }
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) return fail(source.errorString().toStdString());
    // The source's size at opening, checked against what was written once reading ends.
    const qint64 expected = source.size();
    FileWriter copy;
    if (!copy.Open(QFile::encodeName(to).toStdString())) return fail(copy.Error());
    // A full 1 MiB block is larger than the writer's 64 KiB buffer, so it goes straight to the
    // file.
    std::vector<char> block(1 << 20);
    for (;;) {
        const qint64 n = source.read(block.data(), static_cast<qint64>(block.size()));
        if (n < 0) {
            return fail("cannot read the file to copy: " + source.errorString().toStdString());
        }
        if (n == 0) break;
        if (!copy.Write(std::string_view(block.data(), static_cast<size_t>(n)))) {
            return fail(copy.Error());
        }
    }
    // A source that changed its length meanwhile gave no whole copy.
    if (copy.Written() != expected) return fail("the file to copy changed while it was read");
    // Only Commit puts the copy in place; every earlier return leaves the writer's destructor to
    // discard the temporary file.
    if (!copy.Commit()) return fail(copy.Error());
    return true;
}

}  // namespace platform
