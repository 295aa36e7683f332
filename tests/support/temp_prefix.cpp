/*
 * Builds a throw-away Wine prefix in a temporary folder and points WINEPREFIX and the program
 * folder seam at it while the object lives; the destructor puts both back. WineRegText turns
 * program text into system.reg's escaped form, and Write, Read and WriteSystemReg work on paths
 * below the prefix.
 */
#include "tests/support/temp_prefix.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cctype>

#include "platform/base/ansi.h"
#include "platform/base/paths.h"
#include "tests/support/test_paths.h"

namespace kestrane::test {

// Works on UTF-16 units. For example, "Иa" gives "\x0418a": "a" is a hex digit, so the escape is
// padded to four digits and ends before it. "Иz" gives "\x418".
std::string WineRegText(const std::string& programText) {
    const QString text = platform::FromProgramText(programText);
    std::string out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u == '\\' || u == '"') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u < 0x80) {
            out += static_cast<char>(u);
        } else {
            // The bounds check comes first, and isxdigit is only given values below 0x80.
            const bool hexFollows = i + 1 < text.size() && text[i + 1].unicode() < 0x80 &&
                                    isxdigit(text[i + 1].unicode());
            out += "\\x" +
                   QString::number(u, 16).rightJustified(hexFollows ? 4 : 0, '0').toStdString();
        }
    }
    return out;
}

// The old value and whether it was set at all are kept apart, so the destructor can tell an unset
// WINEPREFIX from an empty one.
TempPrefix::TempPrefix(const std::string& gameFolder, const std::string& programFolder)
    : oldPrefix_(qgetenv("WINEPREFIX")),
      hadPrefix_(qEnvironmentVariableIsSet("WINEPREFIX")),
      program_(programFolder) {
    if (!dir_.isValid()) ADD_FAILURE() << "cannot make a temporary folder";
    QDir root(dir_.path());
    root.mkpath("drive_c");
    qputenv("WINEPREFIX", dir_.path().toLocal8Bit());
    if (!gameFolder.empty()) {
        WriteSystemReg(
            "[Software\\\\Unreal Technology\\\\Installed Apps\\\\UT2004] 1700000000\n"
            "\"Folder\"=\"" +
            WineRegText(gameFolder) + "\"\n");
        game_ = platform::ToHostPath(gameFolder);
        QDir().mkpath(QString::fromStdString(game_) + "/System");
        QDir().mkpath(QString::fromStdString(game_) + "/Cache");
        QDir().mkpath(QString::fromStdString(game_) + "/Maps");
    } else {
        // With no game folder, game_ stays empty, so GameFolder() gives "" and SystemFolder()
        // gives "/System".
        WriteSystemReg("");
    }
    root.mkpath(QString::fromStdString("drive_c/" + program_));
    platform::SetProgramFolderForTest(ProgramFolder());
}

TempPrefix::~TempPrefix() {
    // The program folder seam is cleared here, before the temporary folder it names is removed
    // with dir_.
    platform::SetProgramFolderForTest("");
    if (hadPrefix_) {
        qputenv("WINEPREFIX", oldPrefix_);
    } else {
        qunsetenv("WINEPREFIX");
    }
}

std::string TempPrefix::Root() const {
    return dir_.path().toStdString();
}
std::string TempPrefix::DriveC() const {
    return Root() + "/drive_c";
}
std::string TempPrefix::GameFolder() const {
    return game_;
}
std::string TempPrefix::SystemFolder() const {
    return game_ + "/System";
}
std::string TempPrefix::ProgramFolder() const {
    return DriveC() + "/" + program_;
}

void TempPrefix::Write(const std::string& relativeToDriveC, const std::string& bytes) const {
    const QString path = QString::fromStdString(DriveC() + "/" + relativeToDriveC);
    // Makes any missing parent folders first, so nested paths can be written directly.
    QDir().mkpath(QFileInfo(path).path());
    WriteHostFile(path.toStdString(), bytes);
}

std::string TempPrefix::Read(const std::string& relativeToDriveC) const {
    return ReadHostFile(DriveC() + "/" + relativeToDriveC);
}

void TempPrefix::WriteSystemReg(const std::string& body) const {
    // The body follows the header's blank line directly, so each body line must end in "\n"
    // itself.
    WriteHostFile(Root() + "/system.reg",
                  "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n" + body);
}

}  // namespace kestrane::test
