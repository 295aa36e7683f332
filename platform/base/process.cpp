#include "platform/base/process.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "platform/base/ansi.h"
#include "platform/base/paths.h"
#include "platform/base/wine_command_line.h"

namespace platform {
namespace {

std::vector<Launch>* g_launchSink = nullptr;

// Our own programs are built as "Name" beside a Windows-style "Name.exe" path.
QString NativeBeside(const QString& hostExe) {
    if (!hostExe.endsWith(".exe", Qt::CaseInsensitive)) return {};
    const QString native = hostExe.left(hostExe.size() - 4);
    const QFileInfo info(native);
    return info.isFile() && info.isExecutable() ? native : QString();
}

}  // namespace

bool StartProgram(const std::string& windowsPath, const std::string& arguments,
                  std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // Wine joins the list back into the program's command line: the arguments' own text.
    const auto split = SplitForWine(arguments);
    if (const auto* unjoinable = std::get_if<std::vector<UnjoinableText>>(&split)) {
        std::string why = "Wine cannot pass the arguments as they stand.";
        for (const UnjoinableText& u : *unjoinable) {
            why += (u.part.empty() ? " " : " " + u.part + ": ") + u.why;
        }
        return fail(why);
    }
    if (g_launchSink) {
        g_launchSink->push_back({windowsPath, arguments});
        return true;
    }
    const std::string host = ToHostPath(windowsPath);
    const QString hostExe = QFile::decodeName(QByteArray::fromStdString(host));
    // The arguments are the game's 8-bit text: each reaches wine (and so the game) as the
    // characters the player saw, "DM-Caf\xE9" as "DM-Café".
    QStringList args;
    for (const std::string& a : std::get<0>(split)) args << FromAnsi(a);

    const QString native = host.empty() ? QString() : NativeBeside(hostExe);
    QString program;
    QString workFolder;
    if (!native.isEmpty()) {
        program = native;
        workFolder = QFileInfo(native).absolutePath();
    } else {
        if (host.empty() || !QFileInfo(hostExe).isFile()) {
            return fail("the file " + (host.empty() ? windowsPath : HostToProgramText(host)) +
                        " does not exist");
        }
        // A Windows program runs through wine, the likeliest thing missing on a new system.
        program = QStandardPaths::findExecutable("wine");
        if (program.isEmpty()) {
            return fail(
                "wine was not found (it is not installed, or not on PATH), and this "
                "Windows program starts through wine: " +
                HostToProgramText(host));
        }
        args.prepend(hostExe);
        workFolder = QFileInfo(hostExe).absolutePath();
    }
    qint64 pid = 0;
    if (!QProcess::startDetached(program, args, workFolder, &pid)) {
        return fail(ToProgramText(program) + " could not be started");
    }
    return true;
}

void RecordLaunchesForTest(std::vector<Launch>* sink) {
    g_launchSink = sink;
}

}  // namespace platform
