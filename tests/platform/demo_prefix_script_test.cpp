// scripts/demo_prefix.sh, which run.sh runs before the editor, decides with the editor's own
// reading (kestrane_game_folder) whether the player's prefix holds the game: the terminal names
// the folder the editor opens, or says why it starts on the demo instead.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "tests/support/test_paths.h"

namespace {

using kestrane::test::WriteHostFile;

// The key header as Wine writes it in system.reg, with its backslashes doubled.
constexpr const char* kPlainSection =
    "[Software\\\\Unreal Technology\\\\Installed Apps\\\\UT2004] 1700000000\n";
// The same key under Wow6432Node, the 32-bit registry view.
constexpr const char* kWowSection =
    "[Software\\\\Wow6432Node\\\\Unreal Technology\\\\Installed Apps\\\\UT2004] 1700000000\n";

// exitCode is -1 when the script did not exit normally; terminal holds its stderr.
struct ScriptRun {
    int exitCode = -1;
    QString out;  // what run.sh evaluates
    QString terminal;
};

// The script inherits the test's environment, with the prefix, the demo prefix and the built
// kestrane_game_folder set, so it reads the registry the way the editor does.
ScriptRun RunScript(const QString& prefix, const QString& demo) {
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("WINEPREFIX", prefix);
    env.insert("KESTRANE_DEMO_PREFIX", demo);
    env.insert(
        "KESTRANE_GAME_FOLDER_TOOL",
        QString::fromStdString(kestrane::test::BuiltProgramFolder() + "/kestrane_game_folder"));
    run.setProcessEnvironment(env);
    run.start("bash",
              {QString::fromStdString(kestrane::test::SourceFolder() + "/scripts/demo_prefix.sh")});
    // However long a busy machine takes; a script that never ends meets the test's time-out.
    run.waitForFinished(-1);
    // A crash or kill gives -1, so the exit-code check fails rather than reading a stale code.
    return {run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1,
            QString::fromUtf8(run.readAllStandardOutput()),
            QString::fromUtf8(run.readAllStandardError())};
}

// The least a folder needs to count as a game: System with User.ini and UT2004.ini.
void LayOutGame(const QString& folder) {
    QDir().mkpath(folder + "/System");
    WriteHostFile((folder + "/System/User.ini").toStdString(), "[DefaultPlayer]\r\n");
    WriteHostFile((folder + "/System/UT2004.ini").toStdString(), "[Engine.Engine]\r\n");
}

struct PrefixCase {
    const char* name;
    std::string registry;   // system.reg after its header
    const char* gameFound;  // the game folder below drive_c the terminal names; "" for the demo
    const char* said;       // part of what the terminal says
};

// In the both-views case the plain view names C:\UT2004, which is laid out too, yet Games/UT2004
// is expected, so the 32-bit view wins. When that view names a missing folder, the run falls back
// to the demo rather than to the plain view.
TEST(DemoPrefixScript, TheTerminalNamesTheGameTheEditorOpens) {
    const PrefixCase cases[] = {
        {"Cyrillic folder as Wine writes it",
         std::string(kPlainSection) + "\"Folder\"=\"C:\\\\\\x418\\x433\\x440\\x44b\\\\UT2004\"\n",
         "Игры/UT2004",
         "registry key HKEY_LOCAL_MACHINE\\SOFTWARE\\Unreal Technology\\Installed Apps\\UT2004)"},
        {"Latin-1 before a hex digit",
         std::string(kPlainSection) + "\"Folder\"=\"C:\\\\D\\x00e9cor\\\\UT2004\"\n",
         "Décor/UT2004", ""},
        {"Japanese", std::string(kPlainSection) + "\"Folder\"=\"C:\\\\\\x30b2\\x30fc\\x30e0\"\n",
         "ゲーム", ""},
        {"both views: the 32-bit one",
         std::string(kPlainSection) + "\"Folder\"=\"C:\\\\UT2004\"\n\n" + kWowSection +
             "\"Folder\"=\"C:\\\\Games\\\\UT2004\"\n",
         "Games/UT2004", "Wow6432Node"},
        {"32-bit view names a missing folder",
         std::string(kPlainSection) + "\"Folder\"=\"C:\\\\UT2004\"\n\n" + kWowSection +
             "\"Folder\"=\"C:\\\\Gone\\\\UT2004\"\n",
         "",
         "The game's User.ini was not found: C:\\Gone\\UT2004\\System\\User.ini does not exist "
         "(the game folder comes from the registry value \"Folder\" under "
         "HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\Unreal Technology\\Installed Apps\\UT2004)."},
        {"REG_EXPAND_SZ", std::string(kPlainSection) + "\"Folder\"=str(2):\"C:\\\\UT2004\"\n", "",
         "is of type REG_EXPAND_SZ, which is not read"},
        {"no value", "", "", "the registry value \"Folder\" is missing"},
    };
    // One demo folder for all cases; only its path reaches the script.
    QTemporaryDir demo;
    for (const PrefixCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        // Each case gets a fresh prefix whose own path holds non-Latin letters.
        const QString prefix = dir.path() + "/Вино";
        // Every folder any case names except Gone is laid out, so only the registry text decides
        // which one is chosen.
        LayOutGame(prefix + "/drive_c/UT2004");
        LayOutGame(prefix + "/drive_c/Games/UT2004");
        LayOutGame(prefix + "/drive_c/Игры/UT2004");
        LayOutGame(prefix + "/drive_c/Décor/UT2004");
        LayOutGame(prefix + "/drive_c/ゲーム");
        WriteHostFile(
            (prefix + "/system.reg").toStdString(),
            "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n" + c.registry);
        const ScriptRun run = RunScript(prefix, demo.path() + "/prefix");
        // The script exits 0 whether it finds the game or falls back to the demo.
        EXPECT_EQ(run.exitCode, 0) << run.terminal.toStdString();
        EXPECT_NE(run.terminal.indexOf(QString::fromUtf8(c.said)), -1)
            << run.terminal.toStdString();
        if (*c.gameFound) {
            // On the game there is nothing for run.sh to evaluate, so WINEPREFIX stays as the
            // player set it.
            EXPECT_EQ(run.out, "");
            const QString game = prefix + "/drive_c/" + QString::fromUtf8(c.gameFound);
            // The trailing space makes sure the named path ends at the game folder.
            EXPECT_NE(run.terminal.indexOf("starts on the game in " + game + " "), -1)
                << run.terminal.toStdString();
        } else {
            // On the demo, stdout is exactly the one export line that run.sh evaluates.
            EXPECT_EQ(run.out, "export WINEPREFIX=" + demo.path() + "/prefix\n");
            EXPECT_NE(run.terminal.indexOf("holds no game the editor can start on"), -1)
                << run.terminal.toStdString();
            // The player named the prefix: the terminal does not advise that very command.
            EXPECT_EQ(run.terminal.indexOf("WINEPREFIX=/path/to/your/prefix"), -1);
        }
    }
}

}  // namespace
