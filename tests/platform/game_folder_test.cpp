// Where the game is: the registry's value as Wine writes it, in folders of any script, and the
// key it came from, as the editor and scripts/demo_prefix.sh (through kestrane_game_folder)
// both read it.
#include "platform/base/game_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <cstdlib>
#include <fstream>

#include "platform/base/ansi.h"
#include "platform/base/files.h"
#include "platform/base/paths.h"
#include "tests/support/temp_prefix.h"
#include "tests/support/test_paths.h"

namespace {

using kestrane::test::TempPrefix;
using kestrane::test::WineRegText;
using kestrane::test::WriteHostFile;

constexpr const char* kPlainKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Unreal Technology\\Installed Apps\\UT2004";
constexpr const char* kWowKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\Unreal Technology\\Installed Apps\\UT2004";
constexpr const char* kPlainSection =
    "[Software\\\\Unreal Technology\\\\Installed Apps\\\\UT2004] 1700000000\n";
constexpr const char* kWowSection =
    "[Software\\\\Wow6432Node\\\\Unreal Technology\\\\Installed Apps\\\\UT2004] 1700000000\n";

void LayOutGame(const TempPrefix& prefix, const QString& underDriveC) {
    const std::string system = prefix.DriveC() + "/" + underDriveC.toStdString() + "/System";
    QDir().mkpath(QString::fromStdString(system));
    WriteHostFile(system + "/User.ini", "[DefaultPlayer]\r\nName=Player\r\n");
    WriteHostFile(system + "/UT2004.ini", "[Engine.Engine]\r\n");
}

struct FolderCase {
    const char* script;
    const char* registry;  // the value's text as Wine writes it into system.reg
    const char* folder;    // the folder below C:\ as the player named it (UTF-8)
};

// Wine writes each UTF-16 unit beyond ASCII as "\x" with up to four hex digits, four where a
// hex digit follows.
TEST(GameFolder, FoldersOfEveryScriptAreFoundWithTheirLetters) {
    const FolderCase cases[] = {
        {"Latin-1", "C:\\\\Jeux vid\\xe9o\\\\UT2004", "Jeux vidéo/UT2004"},
        {"Latin-1 before a hex digit", "C:\\\\D\\x00e9cor\\\\UT2004", "Décor/UT2004"},
        {"Latin-1 before a hex digit, again", "C:\\\\Fu\\x00dfball\\\\UT2004", "Fußball/UT2004"},
        {"Latin Extended", "C:\\\\\\x141\\x00f3d\\x17a\\\\UT2004", "Łódź/UT2004"},
        {"Cyrillic", "C:\\\\\\x418\\x433\\x440\\x44b\\\\UT2004", "Игры/UT2004"},
        {"Japanese", "C:\\\\\\x30b2\\x30fc\\x30e0\\\\UT2004", "ゲーム/UT2004"},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.script);
        TempPrefix prefix("");
        prefix.WriteSystemReg(std::string(kPlainSection) + "\"Folder\"=\"" + c.registry + "\"\n");
        const QString folder = QString::fromUtf8(c.folder);
        LayOutGame(prefix, folder);

        const platform::GameFolderReading game = platform::ReadGameFolder();
        EXPECT_EQ(game.problem, "");
        const QString windows = "C:\\" + QString(folder).replace('/', '\\');
        EXPECT_EQ(platform::FromProgramText(game.folder), windows);
        EXPECT_EQ(game.key, kPlainKey);
        const std::string host = prefix.DriveC() + "/" + c.folder;
        EXPECT_EQ(game.hostFolder, host);
        EXPECT_TRUE(game.folderExists);
        // Back from the host, the same text; files below it are read and written.
        EXPECT_EQ(platform::ToWindowsPath(host), game.folder);
        EXPECT_TRUE(platform::FileExists(game.folder + "\\System\\User.ini"));
        std::string error;
        EXPECT_TRUE(platform::WriteBytesAtomic(game.folder + "\\system\\user.ini", "x", &error))
            << error;
        EXPECT_EQ(kestrane::test::ReadHostFile(host + "/System/User.ini"), "x");
        // No "?" anywhere: the folder keeps its letters on the host.
        EXPECT_FALSE(QDir(QString::fromStdString(prefix.DriveC())).exists("?"));
    }
}

struct ViewCase {
    const char* name;
    std::string body;
    const char* folder;   // the folder read, "" for none
    const char* key;      // the key it came from
    const char* problem;  // a part of the message, "" for none
};

// Wow6432Node first, as the 32-bit game and editor see it, then the plain view; the key that
// holds the value decides, and the message names it.
TEST(GameFolder, TheThirtyTwoBitViewCountsFirstAndTheMessageNamesItsKey) {
    const ViewCase cases[] = {
        {"both views",
         std::string(kPlainSection) + "\"Folder\"=\"C:\\\\UT2004\"\n\n" + kWowSection +
             "\"Folder\"=\"C:\\\\Games\\\\UT2004\"\n",
         "C:\\Games\\UT2004", kWowKey, ""},
        {"plain view only", std::string(kPlainSection) + "\"Folder\"=\"C:\\\\UT2004\"\n",
         "C:\\UT2004", kPlainKey, ""},
        {"32-bit view names a missing folder",
         std::string(kPlainSection) + "\"Folder\"=\"C:\\\\UT2004\"\n\n" + kWowSection +
             "\"Folder\"=\"C:\\\\Gone\\\\UT2004\"\n",
         "C:\\Gone\\UT2004", kWowKey,
         "The game's User.ini was not found: C:\\Gone\\UT2004\\System\\User.ini does not exist "
         "(the game folder comes from the registry value \"Folder\" under "
         "HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\Unreal Technology\\Installed "
         "Apps\\UT2004)."},
        {"32-bit key without the value",
         std::string(kWowSection) + "\"Other\"=\"x\"\n\n" + kPlainSection +
             "\"Folder\"=\"C:\\\\UT2004\"\n",
         "C:\\UT2004", kPlainKey, ""},
        {"REG_EXPAND_SZ",
         std::string(kWowSection) + "\"Folder\"=str(2):\"C:\\\\UT2004\"\n\n" + kPlainSection +
             "\"Folder\"=\"C:\\\\UT2004\"\n",
         "", kWowKey,
         "the registry value \"Folder\" under "
         "HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\Unreal Technology\\Installed Apps\\UT2004 "
         "is of type REG_EXPAND_SZ, which is not read"},
        {"no value", "[Software\\\\Wine] 1\n", "", "",
         "The game was not found: the registry value \"Folder\" is missing under "
         "HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\Unreal Technology\\Installed Apps\\UT2004 "
         "and HKEY_LOCAL_MACHINE\\SOFTWARE\\Unreal Technology\\Installed Apps\\UT2004"},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempPrefix prefix("");
        prefix.WriteSystemReg(c.body);
        LayOutGame(prefix, "UT2004");
        LayOutGame(prefix, "Games/UT2004");
        const platform::GameFolderReading game = platform::ReadGameFolder();
        EXPECT_EQ(game.folder, c.folder);
        EXPECT_EQ(game.key, c.key);
        if (*c.problem) {
            EXPECT_NE(game.problem.find(c.problem), std::string::npos) << game.problem;
        } else {
            EXPECT_EQ(game.problem, "");
            EXPECT_TRUE(game.folderExists);
        }
    }
}

// The prefix itself may live in a folder of any script; the message names it with its letters.
TEST(GameFolder, APrefixInACyrillicFolderIsNamedWithItsLetters) {
    TempPrefix outer("");
    const std::string inner = outer.Root() + "/Вино";
    QDir().mkpath(QString::fromStdString(inner));
    qputenv("WINEPREFIX", QByteArray::fromStdString(inner));
    WriteHostFile(inner + "/system.reg", "WINE REGISTRY Version 2\n\n");
    const platform::GameFolderReading game = platform::ReadGameFolder();
    EXPECT_NE(platform::FromProgramText(game.problem)
                  .indexOf(QString::fromStdString("(looked in " + inner + "/system.reg).")),
              -1)
        << game.problem;
}

// A folder whose name is not UTF-8 text cannot be named, so nothing below it can be found;
// the message names that folder (its odd byte written out) and why, rather than a game file
// that is there all the same.
TEST(GameFolder, ANameThatIsNotUtf8OnTheWayIsGivenAsTheCause) {
    TempPrefix outer("");
    const std::string root = outer.Root();
    const std::string latin = root + "/caf\xe9";  // "café" as Latin-1 writes it
    auto layOut = [](const std::string& system) {
        ASSERT_EQ(std::system(("mkdir -p '" + system + "'").c_str()), 0);
        for (const char* name : {"/User.ini", "/UT2004.ini"}) {
            std::ofstream(system + name, std::ios::binary) << "[Engine.Engine]\r\n";
        }
    };
    auto useRegistry = [](const std::string& prefix, const std::string& value) {
        std::ofstream(prefix + "/system.reg", std::ios::binary)
            << "WINE REGISTRY Version 2\n\n"
            << kPlainSection << "\"Folder\"=\"" << value << "\"\n";
        qputenv("WINEPREFIX", QByteArray::fromStdString(prefix));
    };
    const std::string shown = root + "/caf\\xE9";
    const std::string note = "\\xE9 there is a byte that UTF-8 has no letter for";

    // The prefix itself below such a name.
    layOut(latin + "/prefix/drive_c/UT2004/System");
    useRegistry(latin + "/prefix", "C:\\\\UT2004");
    EXPECT_EQ(platform::FromProgramText(platform::ReadGameFolder().problem).toStdString(),
              "The game cannot be looked for: the Wine prefix " + shown +
                  "/prefix has a name that is not UTF-8 text (" + note +
                  "), so its registry and drives cannot be named. Rename the folder, or move the "
                  "prefix into one whose name is UTF-8 text.");

    // A drive whose folder has such a name.
    const std::string prefix = root + "/prefix";
    layOut(prefix + "/drive_c");
    layOut(latin + "/games/UT2004/System");
    ASSERT_EQ(std::system(("mkdir -p '" + prefix + "/dosdevices' && ln -s '" + latin + "/games' '" +
                           prefix + "/dosdevices/d:'")
                              .c_str()),
              0);
    useRegistry(prefix, "D:\\\\UT2004");
    EXPECT_EQ(platform::FromProgramText(platform::ReadGameFolder().problem).toStdString(),
              "The game's User.ini cannot be reached: on the way to D:\\UT2004\\System\\User.ini "
              "stands " +
                  shown + "/games, whose name is not UTF-8 text (" + note +
                  "), so it cannot be named. Rename it (the game folder comes from the registry "
                  "value \"Folder\" under " +
                  kPlainKey + ").");

    // The registry names "café" where the host's folder is Latin-1 "caf\xe9"; beside it lies
    // another such name, which is not the one meant.
    ASSERT_EQ(::mkdir((root + "/Jeux \xe0 part").c_str(), 0755), 0);
    const std::string windowsRoot = platform::ToWindowsPath(root);
    useRegistry(prefix, WineRegText(windowsRoot + "\\caf\xe9\\games\\UT2004"));
    EXPECT_EQ(platform::FromProgramText(platform::ReadGameFolder().problem).toStdString(),
              "The game's User.ini cannot be reached: on the way to " +
                  platform::FromProgramText(windowsRoot).toStdString() +
                  "\\café\\games\\UT2004\\System\\User.ini stands " + shown +
                  ", whose name is not UTF-8 text (" + note +
                  "), so it cannot be named. Rename it (the game folder comes from the registry "
                  "value \"Folder\" under " +
                  kPlainKey + ").");

    // A folder that is not there at all is only not found.
    useRegistry(prefix, WineRegText(windowsRoot + "\\Jeux\\UT2004"));
    EXPECT_TRUE(
        platform::ReadGameFolder().problem.starts_with("The game's User.ini was not found"));
}

}  // namespace
