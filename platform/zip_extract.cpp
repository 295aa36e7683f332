// Wiz_SingleEntryUnzip over libzip.
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <zip.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/base/ansi.h"
#include "platform/base/file_names.h"
#include "platform/base/file_writer.h"
#include "platform/base/paths.h"
#include "platform/base/staged_files.h"
#include "platform/zip_central_names.h"
#include "platform/zip_entry_names.h"
#include "platform/zip_host_tree.h"
#include "platform/zip_library.h"

namespace platform {
namespace {

// One archive entry that passed the include and exclude patterns, with its name in each form later
// steps need and the flags that decide how it is checked and extracted.
struct Entry {
    zip_uint64_t index = 0;
    QString name;           // as stored, "/" between folders
    std::string ansiName;   // program text, zero-terminated for the callbacks
    std::string shownName;  // with "\" between folders, for messages
    std::string rawName;    // the stored bytes, not decoded
    // Filled by zip_stat_index; a field counts only when its bit is set in stat.valid, as ReadAll
    // and NoRoom check for the size.
    zip_stat_t stat{};
    // True when the decoded name ends in a slash or backslash; such entries have no data to read.
    bool folder = false;
    // Set only from Unix external attributes; Run refuses the whole archive when any entry has it.
    bool symlink = false;
    bool encrypted = false;
};

// Keeps the text before the first NUL, so a zero-padded field gives its used part; text without a
// NUL comes back whole.
std::string CutAtZero(const std::string& text) {
    return text.substr(0, text.find('\0'));
}

// Sends lines through the Print callback, filtered by message level: info lines only at level 0,
// error lines at any level up to 1, nothing above 1.
class Messages {
  public:
    Messages(const UnzipCallbacks& callbacks, int32_t level)
        : callbacks_(callbacks), level_(level) {}
    void Info(const std::string& text) const {
        if (level_ == 0) Send(text);
    }
    void Error(const std::string& text) const {
        if (level_ <= 1) Send(text);
    }

  private:
    // Each message becomes one line ending in a newline, passed with its length; without a Print
    // callback messages are dropped.
    void Send(const std::string& text) const {
        if (!callbacks_.Print) return;
        const std::string line = text + "\n";
        callbacks_.Print(line.c_str(), static_cast<uint32_t>(line.size()));
    }
    // Held by reference, so the callbacks must outlive this object, as they do within Run.
    const UnzipCallbacks& callbacks_;
    int32_t level_;
};

// Short method labels for the listing; any method not named here shows as Unk.
const char* MethodName(zip_uint16_t method) {
    switch (method) {
        case ZIP_CM_STORE:
            return "Stored";
        case ZIP_CM_DEFLATE:
            return "Defl:N";
        case ZIP_CM_DEFLATE64:
            return "Def64";
        case ZIP_CM_BZIP2:
            return "BZip2";
        case ZIP_CM_LZMA:
            return "LZMA";
        case ZIP_CM_XZ:
            return "XZ";
        default:
            return "Unk";
    }
}

// Whole percent, rounded down: 30 of 120 gives 25, and an empty whole gives 0 instead of dividing
// by zero.
uint32_t Percent(zip_uint64_t part, zip_uint64_t whole) {
    return whole == 0 ? 0 : static_cast<uint32_t>(part * 100 / whole);
}

// Takes at most `count` names, fewer when the vector is shorter, cuts each at its first NUL and
// drops those left empty.
std::vector<QString> NameList(int32_t count, const std::vector<std::string>& names) {
    std::vector<QString> out;
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(names.size()); ++i) {
        const std::string name = CutAtZero(names[static_cast<size_t>(i)]);
        // Program text, as the listing gave the names: an escape is the letter it stands for.
        if (!name.empty()) out.push_back(FromProgramText(name));
    }
    return out;
}

// An empty pattern list matches nothing, which is why ReadEntries tests for an empty include list
// itself.
bool Matches(const std::vector<QString>& patterns, const QString& name, bool caseSensitive) {
    for (const QString& p : patterns) {
        if (WildcardMatch(p, name, caseSensitive)) return true;
    }
    return false;
}

// An entry's name as stored. libzip reads a NUL in it as a blank; where the central
// directory's own bytes agree with libzip's name but for that, they tell which it was.
std::string StoredName(const char* libzipName, zip_uint64_t index,
                       const std::optional<std::vector<std::string>>& central) {
    const std::string name = libzipName ? libzipName : "";
    // Without a central-directory list, or past its end, libzip's name is kept.
    if (!central || index >= central->size()) return name;
    std::string stored = (*central)[index];
    std::string blanked = stored;
    std::replace(blanked.begin(), blanked.end(), '\0', ' ');
    // Stored bytes a, NUL, b blank to "a b"; if libzip reported "a b", the stored form with its
    // NUL is returned, and any other libzip name is returned as it came.
    return blanked == name ? stored : name;
}

std::vector<Entry> ReadEntries(zip_t* za, const QString& hostZip, const UnzipOptions& options,
                               const std::vector<QString>& include,
                               const std::vector<QString>& exclude) {
    std::vector<Entry> entries;
    const bool cs = options.CaseSensitive != 0;
    const zip_int64_t count = zip_get_num_entries(za, 0);
    auto central = CentralDirectoryNames(hostZip);
    // A list whose count differs from libzip's cannot be paired by index, so it is dropped and
    // every name falls back to libzip's.
    if (central && central->size() != static_cast<size_t>(count)) central.reset();
    for (zip_int64_t i = 0; i < count; ++i) {
        Entry e;
        e.index = static_cast<zip_uint64_t>(i);
        // Entries libzip cannot stat, or that have no name, are left out, as are those the
        // patterns reject, so later counts and totals cover only the kept entries.
        if (zip_stat_index(za, e.index, ZIP_FL_ENC_GUESS, &e.stat) != 0 || !e.stat.name) continue;
        e.name = QString::fromUtf8(e.stat.name);
        // Patterns are tested on the decoded name as stored, with "/" between folders; an exclude
        // match wins over an include match.
        if (!include.empty() && !Matches(include, e.name, cs)) continue;
        if (Matches(exclude, e.name, cs)) continue;
        // Read raw, without decoding, so NameRefusal later judges the stored bytes.
        e.rawName = StoredName(zip_get_name(za, e.index, ZIP_FL_ENC_RAW), e.index, central);
        e.ansiName = ToProgramText(e.name);
        e.shownName = e.ansiName;
        std::replace(e.shownName.begin(), e.shownName.end(), '/', '\\');
        e.folder = e.name.endsWith('/') || e.name.endsWith('\\');
        e.encrypted =
            (e.stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && e.stat.encryption_method != ZIP_EM_NONE;
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(za, e.index, 0, &opsys, &attributes) == 0 &&
            opsys == ZIP_OPSYS_UNIX) {
            // The Unix mode sits in the upper 16 bits of the external attributes; only an entry
            // from a Unix host can be marked as a link.
            e.symlink = ((attributes >> 16) & S_IFMT) == S_IFLNK;
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

void List(const std::vector<Entry>& entries, UnzipCallbacks& callbacks) {
    for (const Entry& e : entries) {
        // Without a ReceiveDirEntry callback nothing is listed.
        if (!callbacks.ReceiveDirEntry) break;
        // The stored modification time, shown in the local time zone.
        const QDateTime when = QDateTime::fromSecsSinceEpoch(e.stat.mtime);
        const QDate d = when.date();
        const QTime t = when.time();
        // An encrypted entry is marked with E in the last argument, any other with a space.
        callbacks.ReceiveDirEntry(
            static_cast<uint32_t>(e.stat.size), static_cast<uint32_t>(e.stat.comp_size),
            Percent(e.stat.comp_size, e.stat.size), d.month(), d.day(), d.year(), t.hour(),
            t.minute(), ' ', e.ansiName.c_str(), MethodName(e.stat.comp_method), e.stat.crc,
            e.encrypted ? 'E' : ' ');
    }
}

// Every lone LF becomes CR LF.
std::string ToCrLf(std::string_view data) {
    std::string out;
    // About one extra byte per 16 is reserved for inserted CRs; the string grows further when
    // needed.
    out.reserve(data.size() + data.size() / 16);
    for (size_t i = 0; i < data.size(); ++i) {
        // An LF already after a CR is left as it is, so a LF b CR LF c becomes a CR LF b CR LF c,
        // and an LF as the very first byte gains a CR.
        if (data[i] == '\n' && (i == 0 || data[i - 1] != '\r')) out.push_back('\r');
        out.push_back(data[i]);
    }
    return out;
}

// The components an entry is written to below the extraction folder: a folder entry's own,
// a file's with its name last (the name alone without folder names).
QStringList PathBelowFolder(const Entry& e, const UnzipOptions& options) {
    QString relative = e.name;
    // Backslashes count as separators too, and empty components from doubled or leading separators
    // are dropped.
    relative.replace('\\', '/');
    QStringList parts = relative.split('/', Qt::SkipEmptyParts);
    if (options.SpaceToUnderscore) {
        for (QString& p : parts) p.replace(' ', '_');
    }
    // With folder names off, a file keeps only its last component: docs/sub/a b.txt becomes
    // a_b.txt when spaces are also replaced.
    if (!e.folder && !options.UseFolderNames && parts.size() > 1) parts = QStringList{parts.last()};
    return parts;
}

// The file entry that would be written over the archive being read (it would then go with
// the archive when that is deleted); null when none would.
const Entry* EntryOverArchive(const std::vector<Entry>& entries, const UnzipOptions& options,
                              const QString& hostZip, const QString& hostFolder) {
    // Canonical paths resolve links and relative parts; a path that does not exist gives an empty
    // string, and then no entry matches.
    const QString archive = QFileInfo(hostZip).canonicalFilePath();
    QString folder = QFileInfo(hostFolder).canonicalFilePath();
    if (archive.isEmpty() || folder.isEmpty()) return nullptr;
    if (!folder.endsWith('/')) folder += '/';
    if (!archive.startsWith(folder)) return nullptr;
    // The archive's path below the folder, such as pkg.zip for /x/out/pkg.zip in /x/out.
    const QString relative = archive.mid(folder.size());
    for (const Entry& e : entries) {
        if (e.folder) continue;
        const QStringList parts = PathBelowFolder(e, options);
        // Compared ignoring case, so an entry PKG.ZIP still counts as the archive pkg.zip.
        if (!parts.isEmpty() && parts.join('/').compare(relative, Qt::CaseInsensitive) == 0) {
            return &e;
        }
    }
    return nullptr;
}

// An entry's name in a message about it: a control byte in it is written out, which the
// decoded name has lost.
std::string RefusedName(const Entry& e) {
    // Bytes are compared unsigned, so bytes of 128 and above, as in UTF-8 or CP437 names, are not
    // taken for control bytes.
    const bool control = std::any_of(e.rawName.begin(), e.rawName.end(),
                                     [](char c) { return static_cast<unsigned char>(c) < 32; });
    if (!control) return e.shownName;
    std::string name = VisibleName(e.rawName);
    std::replace(name.begin(), name.end(), '/', '\\');
    return name;
}

// Lets ZipFile close an open entry with zip_fclose on every return path.
struct ZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using ZipFile = std::unique_ptr<zip_file_t, ZipFileCloser>;

std::string Shown(const QString& hostPath) {
    return ToWindowsPath(QFile::encodeName(hostPath).toStdString());
}

// Free bytes on the disk of a host folder, or of its nearest existing parent.
uint64_t FreeBytes(QString folder) {
    // Walks up one component at a time: for /a/b/c with only /a existing it tries /a/b, then /a; a
    // path with no slash past its first character falls to "/".
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        const qsizetype slash = folder.lastIndexOf('/');
        folder = slash <= 0 ? QString("/") : folder.left(slash);
    }
    struct statvfs disk {};
    // When the disk cannot be queried the space counts as unlimited, so NoRoom does not refuse on
    // that account.
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0) return UINT64_MAX;
    // Blocks free to unprivileged users, times the fragment size.
    return static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize;
}

// Reads entries from the open archive, either to test them or to write them through StagedFiles.
// Across entries it keeps the overwrite choices and whether any entry was skipped with a warning.
// Options, callbacks and messages are held by reference and must outlive it.
class Extractor {
  public:
    Extractor(zip_t* za, const UnzipOptions& options, UnzipCallbacks& callbacks,
              const Messages& messages)
        : za_(za),
          options_(options),
          callbacks_(callbacks),
          messages_(messages),
          overwriteAll_(options.OverwriteExisting != 0) {}

    // Opens an entry for reading, asking for its password when it is encrypted; null (with a
    // warning) when it must be skipped.
    ZipFile Open(const Entry& e) {
        if (!e.encrypted) {
            ZipFile f(zip_fopen_index(za_, e.index, 0));
            if (!f) messages_.Error("error:  cannot read " + e.shownName);
            return f;
        }
        // Zeroed and offered one byte less than its size, so the last byte stays a NUL terminator.
        char password[256] = {};
        // A missing callback or a nonzero answer skips the entry; the warning lets the caller go
        // on and end the run with kUnzipWarning.
        if (!callbacks_.Password ||
            callbacks_.Password(password, sizeof password - 1, "Enter password for",
                                e.ansiName.c_str()) != 0) {
            messages_.Error("skipping: " + e.shownName + "  no password");
            warning_ = true;
            return nullptr;
        }
        ZipFile f(zip_fopen_index_encrypted(za_, e.index, 0, password));
        if (!f) {
            messages_.Error("skipping: " + e.shownName + "  incorrect password");
            warning_ = true;
        }
        return f;
    }

    // Reads the whole entry through `sink`; false on damage: a CRC error, or more or fewer
    // bytes than the entry declares (a longer one is stopped as soon as it passes its size).
    template <class Sink>
    bool ReadAll(zip_file_t* f, const Entry& e, Sink&& sink) {
        // One 1 MiB buffer is reused by every entry this extractor reads.
        buffer_.resize(1 << 20);
        const bool sized = (e.stat.valid & ZIP_STAT_SIZE) != 0;
        zip_uint64_t total = 0;
        for (;;) {
            const zip_int64_t n = zip_fread(f, buffer_.data(), buffer_.size());
            if (n < 0) {
                messages_.Error("error:  " + e.shownName + ": " + zip_file_strerror(f));
                return false;
            }
            total += static_cast<zip_uint64_t>(n);
            // Checked before the chunk reaches the sink: an entry declaring 10 bytes that reads 8
            // then 8 fails at 16, with only the first 8 passed on.
            if (sized && total > e.stat.size) {
                messages_.Error("error:  " + e.shownName + ": holds more than the " +
                                std::to_string(e.stat.size) + " bytes it declares");
                return false;
            }
            // zip_fread returns 0 at the end of the entry.
            if (n == 0) break;
            // A sink that returns false ends the read with no message here; the caller reports it.
            if (!sink(std::string_view(buffer_.data(), static_cast<size_t>(n)))) return false;
        }
        // Without a declared size, only read errors, such as libzip's CRC check, can fail an
        // entry.
        if (sized && total != e.stat.size) {
            messages_.Error("error:  " + e.shownName + ": holds " + std::to_string(total) +
                            " of the " + std::to_string(e.stat.size) + " bytes it declares");
            return false;
        }
        return true;
    }

    // 0, or the result code that ends the call.
    int32_t Test(const Entry& e) {
        // Folders have no data to check.
        if (e.folder) return 0;
        ZipFile f = Open(e);
        // Once a warning has been raised, a failed open passes the entry over; otherwise it ends
        // the test.
        if (!f) return warning_ ? 0 : kUnzipArchiveError;
        // The data is read and thrown away, so only the CRC and size checks in ReadAll count.
        if (!ReadAll(f.get(), e, [](std::string_view) { return true; })) return kUnzipArchiveError;
        messages_.Info("    testing: " + e.ansiName + "   OK");
        return 0;
    }

    bool MayReplace(const Entry& e, const QFileInfo& existing) {
        // With ExtractOnlyNewer, a file as new as the entry or newer is kept, before any overwrite
        // setting is consulted.
        if (options_.ExtractOnlyNewer &&
            existing.lastModified().toSecsSinceEpoch() >= static_cast<qint64>(e.stat.mtime)) {
            return false;
        }
        if (overwriteAll_) return true;
        // An earlier None answer, prompting switched off, or no Replace callback all keep the
        // existing file.
        if (overwriteNone_ || !options_.PromptToOverwrite || !callbacks_.Replace) return false;
        // All and None are remembered, so later entries of this call are not asked again; any
        // other answer keeps the file.
        switch (callbacks_.Replace(e.ansiName.c_str())) {
            case kReplaceYes:
                return true;
            case kReplaceAll:
                overwriteAll_ = true;
                return true;
            case kReplaceNone:
                overwriteNone_ = true;
                return false;
            default:
                return false;
        }
    }

    // Writes the entry beside its target, into `staged`; 0 or the result code that ends the
    // call.
    int32_t Stage(const Entry& e, ZipHostTree& tree, StagedFiles& staged) {
        QStringList parts = PathBelowFolder(e, options_);
        if (e.folder) {
            // With folder names off, files are written flat, so folder entries create nothing.
            if (!options_.UseFolderNames) return 0;
            QString error;
            if (tree.Folder(parts, &error).isEmpty()) {
                messages_.Error("error:  " + ToProgramText(error));
                // The tree's error text separates a path leaving the extraction folder, an unsafe
                // entry, from a failure to create, a disk error.
                return error.contains("outside") ? kUnzipUnsafeEntry : kUnzipDiskError;
            }
            messages_.Info("   creating: " + e.ansiName);
            return 0;
        }
        const QString fileName = parts.takeLast();
        QString error;
        const QString folder = tree.Folder(parts, &error);
        if (folder.isEmpty()) {
            messages_.Error("error:  " + ToProgramText(error));
            return error.contains("outside") ? kUnzipUnsafeEntry : kUnzipDiskError;
        }
        const QString target = tree.Child(folder, fileName);
        // Mapping a path to its drive looks at the prefix's drives: only for a message.
        const auto shown = [&target] { return Shown(target); };
        const QFileInfo existing(target);
        // An existing link at the target is refused rather than replaced or followed.
        if (existing.isSymLink()) {
            messages_.Error("error:  " + shown() + " is a link; not replaced");
            return kUnzipUnsafeEntry;
        }
        if (existing.exists()) {
            if (existing.isDir()) {
                messages_.Error("error:  " + shown() + " is a folder");
                return kUnzipDiskError;
            }
            // A file that may not be replaced is left alone, and the entry is skipped without
            // error.
            if (!MayReplace(e, existing)) return 0;
        }
        ZipFile f = Open(e);
        // As in Test: after a warning, a failed open skips the entry; otherwise it ends the call.
        if (!f) return warning_ ? 0 : kUnzipArchiveError;

        std::string why;
        // The data goes beside the target and takes the target's place only when ExtractAll
        // commits.
        FileWriter* out = staged.Open(QFile::encodeName(target).toStdString(), &why);
        if (!out) {
            messages_.Error("error:  cannot create " + shown() + ": " + why);
            return kUnzipDiskError;
        }
        bool written = true;
        auto write = [&](std::string_view bytes) {
            written = out->Write(bytes);
            return written;
        };
        bool read;
        // Line-end conversion needs the whole entry in memory; data holding a NUL byte is taken as
        // binary and written unchanged.
        if (options_.ConvertLineEnds) {
            std::string whole;
            read = ReadAll(f.get(), e, [&](std::string_view b) {
                whole.append(b);
                return true;
            });
            if (read) write(whole.find('\0') == std::string::npos ? ToCrLf(whole) : whole);
        } else {
            read = ReadAll(f.get(), e, write);
        }
        // The modification time is set, and the file finished, only when both reading and writing
        // succeeded.
        if (read && written) {
            out->SetModificationTime(static_cast<int64_t>(e.stat.mtime));
            written = out->Finish();
        }
        // A write failure is reported first; a read failure has already been reported by ReadAll.
        if (!written) {
            messages_.Error("error:  cannot write " + shown() + ": " + out->Error());
            return kUnzipDiskError;
        }
        if (!read) return kUnzipArchiveError;
        // Recorded only after the file is staged, so the tree knows what this call added to the
        // folder.
        tree.Added(folder, QFileInfo(target).fileName());
        messages_.Info(
            std::string(e.stat.comp_method == ZIP_CM_STORE ? " extracting: " : "  inflating: ") +
            e.ansiName);
        return 0;
    }

    // Every entry written and checked, then all put in place together; 0 or the result code.
    int32_t ExtractAll(const std::vector<Entry>& entries, ZipHostTree& tree) {
        // No staged file replaces its target until Commit, so an entry that fails stops the run
        // before any file is put in place.
        StagedFiles staged;
        for (const Entry& e : entries) {
            // A Service answer of 1 cancels before this entry is staged.
            if (callbacks_.Service &&
                callbacks_.Service(e.ansiName.c_str(), static_cast<uint32_t>(e.ansiName.size())) ==
                    1) {
                return kUnzipCancelled;
            }
            if (const int32_t code = Stage(e, tree, staged)) return code;
        }
        std::vector<std::string> parents;
        // The parent of each folder the tree created goes to Commit along with the staged files.
        for (const QString& made : tree.Created()) {
            parents.push_back(QFile::encodeName(QFileInfo(made).path()).toStdString());
        }
        std::string failed, why;
        if (!staged.Commit(parents, &failed, &why)) {
            messages_.Error("error:  cannot write " + ToWindowsPath(failed) + ": " + why);
            return kUnzipDiskError;
        }
        return 0;
    }

    bool Warning() const { return warning_; }

  private:
    zip_t* za_;
    const UnzipOptions& options_;
    UnzipCallbacks& callbacks_;
    const Messages& messages_;
    // Chosen up front by the options, or later by an All answer to the Replace prompt.
    bool overwriteAll_;
    bool overwriteNone_ = false;
    bool warning_ = false;
    std::vector<char> buffer_;
};

// Why the entries cannot be unpacked into the folder by the sizes they declare; empty when
// they can. The sizes come from the archive: no sum of them may wrap to a small number.
std::string NoRoom(const std::vector<Entry>& entries, const QString& hostFolder) {
    // Folders and entries without a declared size add nothing.
    uint64_t total = 0;
    for (const Entry& e : entries) {
        if (e.folder || !(e.stat.valid & ZIP_STAT_SIZE)) continue;
        // A single entry over the limit is named on its own, before the sum is judged.
        if (e.stat.size > kMaxUnpackedBytes) {
            return "the entry " + e.shownName + " declares " + std::to_string(e.stat.size) +
                   " bytes, more than the " + std::to_string(kMaxUnpackedBytes) +
                   " one update may take; nothing extracted";
        }
        // The sum saturates: a total of UINT64_MAX minus 5 plus an entry of 10 stays at
        // UINT64_MAX, which exceeds the limit.
        total = e.stat.size > UINT64_MAX - total ? UINT64_MAX : total + e.stat.size;
    }
    if (total > kMaxUnpackedBytes) {
        return "the entries declare " + std::to_string(total) + " bytes, more than the " +
               std::to_string(kMaxUnpackedBytes) + " one update may take; nothing extracted";
    }
    // Free space is judged only after the limit, on the folder or its nearest existing parent,
    // since the folder may not exist yet.
    const uint64_t free = FreeBytes(hostFolder);
    if (total > free) {
        return "the entries declare " + std::to_string(total) + " bytes, but the disk of " +
               Shown(hostFolder) + " has " + std::to_string(free) + " free; nothing extracted";
    }
    return {};
}

int32_t Run(int32_t includeCount, const std::vector<std::string>& includeNames,
            int32_t excludeCount, const std::vector<std::string>& excludeNames,
            const UnzipOptions& options, UnzipCallbacks& callbacks) {
    const Messages messages(callbacks, options.MessageLevel);
    // Negative counts are rejected before the archive is touched.
    if (includeCount < 0 || excludeCount < 0) return kUnzipBadParameter;
    const std::string zipPath = CutAtZero(options.ZipFile);
    if (zipPath.empty()) return kUnzipBadParameter;
    const std::string hostZip = ToHostPath(zipPath);
    int error = 0;
    // An empty host path is handled as an archive that cannot be opened.
    zip_t* za = hostZip.empty() ? nullptr : zip_open(hostZip.c_str(), ZIP_RDONLY, &error);
    if (!za) {
        messages.Error("error:  cannot find or open " + zipPath + ", or it is not a zip archive");
        return kUnzipNotAZip;
    }
    // zip_discard closes the archive without writing anything back, on every return.
    const std::unique_ptr<zip_t, void (*)(zip_t*)> closer(za, zip_discard);

    const std::vector<QString> include = NameList(includeCount, includeNames);
    // Both lists go through NameList, so the given counts bound how many names are used.
    const std::vector<Entry> entries = ReadEntries(za, QFile::decodeName(hostZip.c_str()), options,
                                                   include, NameList(excludeCount, excludeNames));
    // The totals are filled in for listing, testing and extracting alike, from the kept entries
    // only.
    callbacks.NumMembers = static_cast<uint32_t>(entries.size());
    zip_uint64_t packed = 0, size = 0;
    for (const Entry& e : entries) {
        packed += e.stat.comp_size;
        size += e.stat.size;
    }
    callbacks.TotalSizeComp = static_cast<uint32_t>(packed);
    callbacks.TotalSize = static_cast<uint32_t>(size);
    callbacks.CompFactor = Percent(packed, size);
    int commentLength = 0;
    // Only the comment's length is used.
    zip_get_archive_comment(za, &commentLength, 0);
    callbacks.CommentLength = static_cast<uint32_t>(commentLength);
    // Include names that matched nothing are an error; with no include names, an empty archive
    // goes on and succeeds.
    if (!include.empty() && entries.empty()) return kUnzipNothingMatched;

    if (options.ListOnly) {
        List(entries, callbacks);
        return kUnzipOk;
    }
    Extractor extractor(za, options, callbacks, messages);
    if (options.TestArchive) {
        for (const Entry& e : entries) {
            // Testing stops at the first entry that returns a code; skipped encrypted entries end
            // the run as a warning.
            if (const int32_t code = extractor.Test(e)) return code;
        }
        return extractor.Warning() ? kUnzipWarning : kUnzipOk;
    }

    // Refuse the whole archive before anything is written. Names are judged first, so that a
    // name like a:b.ut2 is told by its ":" rather than as a drive letter. Judged on the stored
    // bytes: decoding as CP437 would turn a control byte into a symbol. Both encodings an
    // archive may use keep these characters as they are.
    for (const Entry& e : entries) {
        if (const std::string why = NameRefusal(e.rawName, e.shownName); !why.empty()) {
            messages.Error("error:  " + RefusedName(e) + " is not a file name: " + why +
                           "; nothing extracted");
            return kUnzipRefusedName;
        }
    }
    for (const Entry& e : entries) {
        // Judged after every name has passed NameRefusal, and still before any folder is made.
        if (IsUnsafeEntryName(e.name) || e.symlink) {
            messages.Error("error:  " + e.shownName +
                           (e.symlink ? " is a link" : " would leave the extraction folder") +
                           "; nothing extracted");
            return kUnzipUnsafeEntry;
        }
    }
    const std::string folder = CutAtZero(options.ExtractFolder);
    // An extraction folder that is empty or cannot be mapped to a host path is refused.
    const QString hostFolder = QString::fromStdString(folder.empty() ? "" : ToHostPath(folder));
    if (hostFolder.isEmpty()) {
        messages.Error("error:  cannot use the extraction folder " + folder);
        return kUnzipBadParameter;
    }
    // Space is checked before the folder is created, so a refusal leaves nothing new behind.
    if (const std::string why = NoRoom(entries, hostFolder); !why.empty()) {
        messages.Error("error:  " + why);
        return kUnzipTooLarge;
    }
    if (!QFileInfo(hostFolder).isDir() && !QDir().mkpath(hostFolder)) {
        messages.Error("error:  cannot use the extraction folder " + folder);
        return kUnzipDiskError;
    }
    // Runs after mkpath because canonical paths of missing folders are empty, which would hide a
    // match.
    if (const Entry* e =
            EntryOverArchive(entries, options, QFile::decodeName(hostZip.c_str()), hostFolder)) {
        messages.Error("error:  " + e->shownName + " would replace the archive " + zipPath +
                       " itself; nothing extracted");
        return kUnzipUnsafeEntry;
    }
    ZipHostTree tree(hostFolder);
    if (const int32_t code = extractor.ExtractAll(entries, tree)) {
        // Folders the tree created during this call are removed again when extraction fails.
        tree.RemoveCreated();
        return code;
    }
    return extractor.Warning() ? kUnzipWarning : kUnzipOk;
}

}  // namespace

int32_t Wiz_SingleEntryUnzip(int32_t includeCount, const std::vector<std::string>& includeNames,
                             int32_t excludeCount, const std::vector<std::string>& excludeNames,
                             const UnzipOptions& options, UnzipCallbacks& callbacks) noexcept {
    // Any exception from Run becomes kUnzipInternalError, so none leaves this noexcept function.
    try {
        return Run(includeCount, includeNames, excludeCount, excludeNames, options, callbacks);
    } catch (...) {
        return kUnzipInternalError;
    }
}

}  // namespace platform
