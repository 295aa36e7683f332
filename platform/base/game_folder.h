// Where the game is: the one rule the editor and the start-up script (through the
// kestrane_game_folder program) both use.
#pragma once

#include <string>

namespace platform {

inline constexpr const char* kGameRegistryKey =
    "SOFTWARE\\Unreal Technology\\Installed Apps\\UT2004";

struct GameFolderReading {
    // The registry value "Folder" as program text; empty when none was read.
    std::string folder;
    // The key the value came from ("HKEY_LOCAL_MACHINE\SOFTWARE\Wow6432Node\..."); empty when
    // no key holds it.
    std::string key;
    // The host folder the value names; empty when none was read or its drive is unknown.
    std::string hostFolder;
    bool folderExists = false;
    // Why the game cannot be used, as the editor says it; empty when the folder's System
    // folder holds User.ini and UT2004.ini.
    std::string problem;
};

// Reads the value under HKEY_LOCAL_MACHINE in the prefix's system.reg: the 32-bit view
// (Software\Wow6432Node\...) first, as the 32-bit game and editor see it, then the plain view;
// the first key that holds the value decides. A REG_EXPAND_SZ value is not read (Windows
// hands a program the unexpanded text), in the editor as in the script: its problem says so.
GameFolderReading ReadGameFolder();

}  // namespace platform
