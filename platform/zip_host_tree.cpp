/*
 * Creates and resolves folders under an extraction root, matching each path component to an entry
 * already on disk regardless of letter case. Folder walks the components one at a time and caches
 * each folder it resolves under its case-folded path. It creates missing folders with mkdir, notes
 * them in creation order, and refuses any folder whose canonical path lands outside the root.
 * Index caches one listing per folder, mapping case-folded names to their real spelling, and Added
 * keeps that listing current after a mkdir. RemoveCreated undoes the creations and clears all
 * three caches.
 */
#include "platform/zip_host_tree.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <system_error>

#include "platform/base/ansi.h"
#include "platform/base/paths.h"

namespace platform {

namespace {

// Converts a host path for error text: it is encoded to bytes, passed through ToWindowsPath, then
// turned back into a QString with FromProgramText.
QString Shown(const QString& hostPath) {
    return FromProgramText(ToWindowsPath(QFile::encodeName(hostPath).toStdString()));
}

}  // namespace

ZipHostTree::ZipHostTree(const QString& root)
    : root_(root), canonicalRoot_(QFileInfo(root).canonicalFilePath()) {}

// Each folder is listed only on first use. Entries that appear later are seen only if Added
// reports them. When two names fold to the same key, the later insert replaces the earlier one.
QHash<QString, QString>& ZipHostTree::Index(const QString& folder) {
    auto it = index_.find(folder);
    if (it != index_.end()) return *it;
    QHash<QString, QString> names;
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) names.insert(entry.toCaseFolded(), entry);
    return *index_.insert(folder, names);
}

QString ZipHostTree::Child(const QString& folder, const QString& name) {
    const QHash<QString, QString>& names = Index(folder);
    const auto it = names.find(name.toCaseFolded());
    // With no case-folded match the spelling passed in is used, which is the spelling a following
    // mkdir creates.
    return folder + '/' + (it == names.end() ? name : *it);
}

void ZipHostTree::Added(const QString& folder, const QString& name) {
    Index(folder).insert(name.toCaseFolded(), name);
}

bool ZipHostTree::Inside(const QString& hostFolder) const {
    const QString canonical = QFileInfo(hostFolder).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so such a path counts as outside.
    // The '/' suffix keeps "/a/rootx" from passing as inside "/a/root", and a root of "/" accepts
    // everything.
    return !canonical.isEmpty() &&
           (canonical == canonicalRoot_ || canonical.startsWith(canonicalRoot_ + '/') ||
            canonicalRoot_ == "/");
}

void ZipHostTree::RemoveCreated() {
    // Deepest folders go first, since rmdir removes only empty folders. A folder that now holds
    // files stays.
    for (auto it = created_.crbegin(); it != created_.crend(); ++it) {
        ::rmdir(QFile::encodeName(*it).constData());
    }
    created_.clear();
    folders_.clear();
    index_.clear();
}

QString ZipHostTree::Folder(const QStringList& components, QString* error) {
    QString folder = root_;
    QString key;
    for (const QString& part : components) {
        if (part.isEmpty() || part == ".") continue;
        // The key is the case-folded path so far, e.g. {"Maps", "DM"} gives "/maps/dm", so later
        // calls reuse the folder without touching the disk.
        key += '/' + part.toCaseFolded();
        if (const auto known = folders_.find(key); known != folders_.end()) {
            folder = *known;
            continue;
        }
        const QString parent = folder;
        folder = Child(parent, part);
        const QFileInfo info(folder);
        if (!info.exists()) {
            // Mode 0777, reduced by the process umask.
            if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0) {
                if (error) {
                    *error = "cannot create the folder " + Shown(folder) + ": " +
                             QString::fromStdString(std::generic_category().message(errno));
                }
                return {};
            }
            created_.push_back(folder);
            Added(parent, part);
        } else if (!info.isDir()) {
            if (error) *error = Shown(folder) + " is not a folder";
            return {};
        }
        // Checked for existing and newly made folders alike, because a symlinked component can
        // resolve anywhere.
        if (!Inside(folder)) {
            if (error) *error = Shown(folder) + " leads outside the extraction folder";
            return {};
        }
        // Cached only after every check passes, so a refused folder is checked again next time.
        folders_.insert(key, folder);
    }
    return folder;
}

}  // namespace platform
