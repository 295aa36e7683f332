/*
 * Maps the programs' Windows paths to host paths and back through the Wine prefix, and finds and
 * checks the program folder. A Windows path is turned into a host root through the prefix's
 * dosdevices links, and each later part is matched to an existing entry without regard to case.
 * The way back picks the drive whose host root is longest. The program folder comes from the
 * running executable's link, read once and cached, unless a test override is set. Its name is
 * checked by ProgramFolderProblem, and ProgramFolder ends the program if it is asked for a folder
 * that check would refuse.
 */
#include "platform/base/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/base/ansi.h"
#include "platform/base/host_text.h"

namespace platform {
namespace {

// Set by SetProgramFolderForTest; while empty, the folder of the running executable is used.
std::string g_programFolderOverride;

bool IsFolder(const std::string& hostPath) {
    struct stat st {};
    return ::stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Compares device and inode, so two spellings of the same folder, through links or with different
// case, count as one.
bool SameFolder(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// The folder the running executable lies in, as the host gives it (bytes); empty with the
// host's reason when it gives none. Read once: a Patchwell that replaced its own file later
// sees " (deleted)" after the file's name.
struct RunningFolder {
    std::string folder;
    std::string why;
};

const RunningFolder& ReadRunningFolder() {
    static const RunningFolder reading = [] {
        // readlink neither ends the text with NUL nor says when it cut it; a result that fills the
        // whole PATH_MAX + 1 bytes may be cut, so it is refused as too long.
        std::string link(PATH_MAX + 1, '\0');
        const ssize_t n = ::readlink("/proc/self/exe", link.data(), link.size());
        if (n < 0) return RunningFolder{{}, std::strerror(errno)};
        if (static_cast<size_t>(n) >= link.size()) {
            return RunningFolder{{}, std::strerror(ENAMETOOLONG)};
        }
        link.resize(static_cast<size_t>(n));
        return RunningFolder{FolderOf(link), {}};
    }();
    return reading;
}

std::string HostProgramFolder() {
    return g_programFolderOverride.empty() ? ReadRunningFolder().folder : g_programFolderOverride;
}

// Drive links are followed to their real folder; when c: or z: has no link, the usual drive_c and
// "/" stand in, and any other letter without a link gives empty.
QString HostDriveRoot(QChar letter) {
    const QString prefix = QString::fromStdString(WinePrefix());
    const QString link = prefix + "/dosdevices/" + letter.toLower() + ":";
    QFileInfo info(link);
    if (info.exists()) return info.canonicalFilePath();
    if (letter.toLower() == 'c') return prefix + "/drive_c";
    if (letter.toLower() == 'z') return "/";
    return {};
}

// Appends one component, taking an existing entry whose name differs only in case.
QString MatchComponent(const QString& folder, const QString& name) {
    const QString exact = folder.endsWith('/') ? folder + name : folder + '/' + name;
    // An existing exact name wins over a case match, and a part found nowhere stays as written, so
    // the rest of the path is still appended, as in a file about to be made.
    if (name == "." || name == ".." || QFileInfo::exists(exact)) return exact;
    const QDir dir(folder.isEmpty() ? "/" : folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return folder.endsWith('/') ? folder + entry : folder + '/' + entry;
        }
    }
    return exact;
}

QString ResolveComponents(QString root, const QStringList& parts) {
    for (const QString& part : parts) {
        // Empty parts come from a leading "/" or doubled separators.
        if (part.isEmpty()) continue;
        root = MatchComponent(root, part);
    }
    return root;
}

}  // namespace

std::string WinePrefix() {
    // A WINEPREFIX set to an empty value counts as unset.
    const QByteArray env = qgetenv("WINEPREFIX");
    if (!env.isEmpty()) return env.toStdString();
    // The home folder's own bytes: a name that is no UTF-8 text must stay one, to be told so.
    QByteArray home = qgetenv("HOME");
    if (home.isEmpty()) home = QFile::encodeName(QDir::homePath());
    return home.toStdString() + "/.wine";
}

std::string UnnamedFolderOnTheWay(const std::string& windowsPath) {
    const std::string prefix = WinePrefix();
    // A prefix that is no UTF-8 text is itself the name in the way.
    if (!IsHostText(prefix)) return prefix;
    const QString text = FromProgramText(windowsPath);
    if (text.size() >= 2 && text[1] == ':' && text[0].isLetter()) {
        const std::string link =
            prefix + "/dosdevices/" + static_cast<char>(text[0].toLower().toLatin1()) + ":";
        if (char* root = ::realpath(link.c_str(), nullptr)) {
            const std::string drive(root);
            std::free(root);
            if (!IsHostText(drive)) return drive;
        }
    }
    // The deepest folder of the way that exists: a name in it that is no UTF-8 text may be the
    // one the Windows path meant next.
    const std::string host = ToHostPath(windowsPath);
    // Empty for an unknown drive or a path that is already a folder: nothing on the way is
    // missing.
    if (host.empty() || IsFolder(host)) return {};
    std::string folder = host;
    // Climbs until a folder exists; FolderOf("/") is "/", so the root ends the climb rather than
    // loop.
    do {
        const std::string up = FolderOf(folder);
        if (up == folder) return {};
        folder = up;
    } while (!IsFolder(folder));
    // For host "/a/b/c/d" with "/a/b" the deepest folder, from is 5 and next is "c"; a last part
    // without a "/" after it makes find give npos, and substr then takes the rest.
    const size_t from = folder == "/" ? 1 : folder.size() + 1;
    const std::string next = host.substr(from, host.find('/', from) - from);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return {};
    std::string found;
    while (const dirent* entry = ::readdir(dir)) {
        // Only a name that is no UTF-8 text is taken, and the first such name that may be meant is
        // returned.
        if (!IsHostText(entry->d_name) &&
            MayBeNamed(entry->d_name, QFile::decodeName(next.c_str()))) {
            found = (folder == "/" ? folder : folder + "/") + entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

std::string ToHostPath(const std::string& windowsPath) {
    QString text = FromProgramText(windowsPath);
    // A host path keeps its root and is only matched for case.
    if (text.startsWith('/')) {
        return QFile::encodeName(ResolveComponents("/", text.split('/'))).toStdString();
    }
    text.replace('\\', '/');
    QString root;
    if (text.size() >= 2 && text[1] == ':' && text[0].isLetter()) {
        root = HostDriveRoot(text[0]);
        if (root.isEmpty()) return {};
        text = text.mid(2);
    } else if (text.startsWith("//")) {
        return {};  // network shares have no host counterpart
    } else if (text.startsWith('/')) {
        // A path rooted without a drive is taken on C:.
        root = HostDriveRoot('c');
    } else {
        // A relative path goes on from the current folder.
        root = QDir::currentPath();
    }
    return QFile::encodeName(ResolveComponents(root, text.split('/'))).toStdString();
}

std::string ToWindowsPath(const std::string& hostPath) {
    QString host =
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(hostPath))).absoluteFilePath();
    const QString canonical = QFileInfo(host).canonicalFilePath();
    // A path that does not exist has no canonical form and keeps its absolute one.
    if (!canonical.isEmpty()) host = canonical;

    // The most specific drive wins (c: -> drive_c before z: -> /).
    std::pair<QChar, QString> best{QChar(), QString()};
    // With c: at "/home/u/.wine/drive_c" and z: at "/", "/home/u/.wine/drive_c/UT2004" lies under
    // both, and the longer root gives "C:\UT2004".
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const QString root = HostDriveRoot(QChar(letter));
        if (root.isEmpty()) continue;
        const QString withSlash = root.endsWith('/') ? root : root + '/';
        if ((host == root || host.startsWith(withSlash)) && root.size() > best.second.size()) {
            best = {QChar(letter).toUpper(), root};
        }
    }
    QString rest;
    QChar drive = 'Z';
    if (!best.second.isEmpty()) {
        drive = best.first;
        rest = best.second == "/" ? host : host.mid(best.second.size());
    } else {
        rest = host;
    }
    while (rest.endsWith('/') && rest.size() > 1) rest.chop(1);
    rest.replace('/', '\\');
    if (!rest.startsWith('\\')) rest.prepend('\\');
    // A drive's own root comes back as "C:", without a backslash.
    if (rest == "\\") rest.clear();
    return ToProgramText(QString(drive) + ':' + rest);
}

// "/a/b" gives "/a" and "/x" gives "/".
std::string FolderOf(const std::string& hostPath) {
    const size_t slash = hostPath.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : hostPath.substr(0, slash);
}

std::string NameOf(const std::string& hostPath) {
    const size_t slash = hostPath.rfind('/');
    return slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
}

std::string ProgramFolderProblem(const std::string& program) {
    // With an override set, the executable's link is never consulted.
    if (g_programFolderOverride.empty() && ReadRunningFolder().folder.empty()) {
        return program + " cannot tell which folder it runs from: the system does not say (" +
               ReadRunningFolder().why + "). Nothing was written.";
    }
    const std::string folder = HostProgramFolder();
    const std::string shown = ReadableHostPath(folder);
    if (!IsHostText(folder)) {
        return program + " cannot run from the folder " + shown + ": its name is not UTF-8 text (" +
               NotTextNote(folder) +
               "), so no file in it can be named. Nothing was written. Rename the folder, or "
               "move " +
               program + " into one whose name is UTF-8 text, and start it again.";
    }
    if (!IsFolder(folder)) {
        return program + " cannot run from the folder " + shown +
               ": the folder no longer exists. Nothing was written.";
    }
    // A "\" in a host name becomes a separator once the path is a Windows path, which would
    // then name another folder (or none).
    if (folder.find('\\') != std::string::npos &&
        !SameFolder(ToHostPath(ToWindowsPath(folder)), folder)) {
        return program + " cannot run from the folder " + shown +
               ": its name holds \"\\\", which separates folders in a Windows path, so no file "
               "in it can be named. Nothing was written. Rename the folder, or move " +
               program + " into one whose name holds no \"\\\", and start it again.";
    }
    return {};
}

std::string ProgramFolder() {
    const std::string folder = HostProgramFolder();
    // Empty means the host did not say where the program runs.
    if (folder.empty() || !IsHostText(folder)) {
        // The start refuses such a folder before anything asks for it; an empty or garbled
        // path here would put the program's files somewhere the player never chose.
        std::fputs("The program folder cannot be named; ending.\n", stderr);
        std::abort();
    }
    return ToWindowsPath(folder);
}

void SetProgramFolderForTest(const std::string& hostFolder) {
    g_programFolderOverride = hostFolder;
}

}  // namespace platform
