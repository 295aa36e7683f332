/*
 * Reads where the game is installed from the Wine prefix's registry and checks that the place
 * holds the game's settings files. It fills a GameFolderReading step by step: the prefix's name,
 * the registry lookup, the value's type and text, the host folder, and then each of two ini files
 * in turn. The first check that fails writes `problem` and returns at once, so the fields set
 * before that failure stay in the reading. A reading that comes back with an empty `problem`
 * passed every check.
 */
#include "platform/base/game_folder.h"

#include <QFile>
#include <QFileInfo>

#include "platform/base/ansi.h"
#include "platform/base/files.h"
#include "platform/base/host_text.h"
#include "platform/base/paths.h"
#include "platform/base/registry.h"

namespace platform {
namespace {

// Joins names as an English list. For {"A","B","C"}, i=1 gives ", " (2 != 3) and i=2 gives " and "
// (3 == 3), so the result is "A, B and C". One name stands alone, and none gives empty text.
std::string Joined(const std::vector<std::string>& keys) {
    std::string text;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) text += i + 1 == keys.size() ? " and " : ", ";
        text += keys[i];
    }
    return text;
}

}  // namespace

GameFolderReading ReadGameFolder() {
    GameFolderReading reading;
    // The prefix's name must be text to name its registry and drives: garbled, they would be
    // "not found" while they are there.
    if (const std::string prefix = WinePrefix(); !IsHostText(prefix)) {
        reading.problem = "The game cannot be looked for: the Wine prefix " +
                          ReadableHostPath(prefix) + " has a name that is not UTF-8 text (" +
                          NotTextNote(prefix) +
                          "), so its registry and drives cannot be named. Rename the folder, or "
                          "move the prefix into one whose name is UTF-8 text.";
        return reading;
    }
    const RegistryLookup lookup =
        LookUpRegistryValue(kHkeyLocalMachine, kGameRegistryKey, "Folder");
    // The key is kept before any check, so every later problem can name the key the value came
    // from.
    reading.key = lookup.key;
    // The registry file's host path, turned into program text so that messages can show it.
    const std::string shownFile = HostToProgramText(lookup.file);
    if (lookup.key.empty()) {
        reading.problem =
            "The game was not found: the registry value \"Folder\" is missing under " +
            Joined(lookup.keysLookedIn) + " (looked in " + shownFile + ").";
        return reading;
    }
    if (!lookup.unreadType.empty()) {
        reading.problem = "The game was not found: the registry value \"Folder\" under " +
                          lookup.key + " is of type " + lookup.unreadType +
                          ", which is not read; it must be a plain text value (REG_SZ), as the "
                          "game's installer writes it (looked in " +
                          shownFile + ").";
        return reading;
    }
    // A value of any kind other than Text reads as empty, so it is reported below as holding no
    // folder.
    reading.folder = lookup.value.GetKind() == RegistryValue::Kind::Text ? lookup.value.Text() : "";
    if (reading.folder.empty()) {
        reading.problem = "The game was not found: the registry value \"Folder\" under " +
                          lookup.key + " holds no folder (looked in " + shownFile + ").";
        return reading;
    }
    reading.hostFolder = ToHostPath(reading.folder);
    // This only records whether the folder exists and stops nothing: the ini checks below are what
    // decide `problem`.
    reading.folderExists =
        !reading.hostFolder.empty() &&
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(reading.hostFolder))).isDir();
    // Built from the registry's Windows-style text, not from `hostFolder`, so paths in messages
    // read as the game names them.
    const std::string system = reading.folder + "\\System\\";
    // User.ini is checked first; the first file that fails ends the reading.
    for (const char* name : {"User.ini", "UT2004.ini"}) {
        const std::string path = system + name;
        if (const std::string why = NotAFileReason(path); !why.empty()) {
            // A folder on the way whose name is not UTF-8 text explains the miss better than the
            // plain reason, so it is reported instead.
            if (const std::string unnamed = UnnamedFolderOnTheWay(path); !unnamed.empty()) {
                reading.problem = std::string("The game's ") + name +
                                  " cannot be reached: on the way to " + path + " stands " +
                                  ReadableHostPath(unnamed) + ", whose name is not UTF-8 text (" +
                                  NotTextNote(unnamed) +
                                  "), so it cannot be named. Rename it (the game folder comes "
                                  "from the registry value \"Folder\" under " +
                                  lookup.key + ").";
                return reading;
            }
            // A reason that starts with "it " loses those three characters so that it follows the
            // path: "it X" reads as "<path> X".
            reading.problem = std::string("The game's ") + name + " was not found: " + path + " " +
                              (why.starts_with("it ") ? why.substr(3) : why) +
                              " (the game folder comes from the registry value \"Folder\" under " +
                              lookup.key + ").";
            return reading;
        }
    }
    // Reached only when both files were found, so `problem` is still empty.
    return reading;
}

}  // namespace platform
