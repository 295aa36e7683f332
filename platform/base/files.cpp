/*
 * Reads and writes whole files named by Windows paths. Each call first maps the path to a host
 * path and treats an empty mapping as an unknown drive. ReadBytes reads any file through Qt, and
 * ReadOwnFile reads the program's own records with a size cap. WriteBytesAtomic hands the bytes to
 * a FileWriter so the target is replaced whole or not at all. The rest answer questions about what
 * a path names. Reasons come back through an optional out-pointer, and results are written only on
 * success.
 */
#include "platform/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/base/file_writer.h"
#include "platform/base/host_files.h"
#include "platform/base/own_record.h"
#include "platform/base/paths.h"

namespace platform {
namespace {

void SetError(std::string* error, const QString& text) {
    // A null pointer means the caller wants no reason.
    if (error) *error = text.toStdString();
}

}  // namespace

bool ReadBytes(const std::string& windowsPath, std::string& bytes, std::string* error) {
    const std::string host = ToHostPath(windowsPath);
    if (host.empty()) {
        SetError(error, "the drive of the path is unknown");
        return false;
    }
    QFile file(QString::fromStdString(host));
    // Checked before opening, so a folder or a broken link gets a plain reason instead of Qt's
    // message.
    if (const std::string why = NotAFileReason(windowsPath); !why.empty()) {
        SetError(error, QString::fromStdString(why));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(error, file.errorString());
        return false;
    }
    // Read straight into the string, sized by the file: no second copy of a large file.
    std::string data(static_cast<size_t>(std::max<qint64>(file.size(), 0)), '\0');
    qint64 got = 0;
    // One read may return fewer bytes than asked, so it loops until the expected size is reached
    // or a read gives nothing.
    for (qint64 n; got < static_cast<qint64>(data.size()); got += n) {
        n = file.read(data.data() + got, static_cast<qint64>(data.size()) - got);
        if (n <= 0) break;
    }
    // Trimmed to what was read, for a file that shrank meanwhile.
    data.resize(static_cast<size_t>(got));
    // A file that grew meanwhile, or tells no size, is read on to its end.
    char more[65536];
    for (qint64 n; (n = file.read(more, sizeof more)) > 0;) {
        data.append(more, static_cast<size_t>(n));
    }
    // A read error in either loop shows here; the partial data is dropped and `bytes` stays as it
    // was.
    if (file.error() != QFileDevice::NoError) {
        SetError(error, file.errorString());
        return false;
    }
    bytes = std::move(data);
    return true;
}

bool ReadOwnFile(const std::string& windowsPath, size_t maxBytes, std::string& bytes,
                 std::string* error) {
    const auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    const std::string host = ToHostPath(windowsPath);
    if (host.empty()) return fail("the drive of the path is unknown");
    const int fd = OpenOwnRecord(host, O_RDONLY);
    if (fd < 0) return fail(OwnFileRefusal(host, errno));
    std::string data;
    // One byte more than the cap is asked for, so an oversized file shows: with a cap of 4096, a
    // file of 4096 bytes passes and one of 4097 reads 4097 and is refused.
    const int readError = ReadOwnRecordBytes(fd, maxBytes + 1, data);
    // Closed before the read error is judged, so no return path keeps the descriptor open.
    Host().Close(fd);
    if (readError != 0) return fail(std::generic_category().message(readError));
    if (data.size() > maxBytes) {
        return fail("it is larger than the " + std::to_string(maxBytes) +
                    " bytes the program's own settings can take");
    }
    bytes = std::move(data);
    return true;
}

bool WriteBytesAtomic(const std::string& windowsPath, std::string_view bytes, std::string* error) {
    FileWriter file;
    // Each step runs only when the one before succeeded; on failure the writer's destructor
    // discards the temporary file and Error() holds the first reason.
    if (file.OpenWindowsPath(windowsPath) && file.Write(bytes) && file.Commit()) return true;
    SetError(error, QString::fromStdString(file.Error()));
    return false;
}

bool FileExists(const std::string& windowsPath) {
    const std::string host = ToHostPath(windowsPath);
    // True only for a regular file; QFileInfo follows links, so a link to a file counts.
    return !host.empty() && QFileInfo(QString::fromStdString(host)).isFile();
}

bool NameTaken(const std::string& windowsPath) {
    const std::string host = ToHostPath(windowsPath);
    if (host.empty()) return false;
    const QFileInfo info(QString::fromStdString(host));
    // isSymLink is asked too because exists() is false for a broken link, which still takes the
    // name.
    return info.exists() || info.isSymLink();
}

std::string NotAFileReason(const std::string& windowsPath) {
    const std::string host = ToHostPath(windowsPath);
    if (host.empty()) return "the drive of the path is unknown";
    const QFileInfo info(QString::fromStdString(host));
    if (info.isFile()) return {};
    // Asked before isDir and exists, since a broken link reports neither.
    if (info.isSymLink() && !info.exists()) return "it is a link that loops or leads nowhere";
    if (info.isDir()) return "it is a folder, not a file";
    if (info.exists()) return "it is not a file";
    return "it does not exist";
}

bool FolderExists(const std::string& windowsPath) {
    const std::string host = ToHostPath(windowsPath);
    return !host.empty() && QFileInfo(QString::fromStdString(host)).isDir();
}

bool SameHostFile(const std::string& a, const std::string& b) {
    const std::string hostA = ToHostPath(a);
    // Compares the mapped host paths as text, not the files they reach; an unknown drive is never
    // the same file.
    return !hostA.empty() && hostA == ToHostPath(b);
}

}  // namespace platform
