// Where the temporary copies a killed run of the editor left may lie, for the start-up clean-up
// of the owner of its run (platform/base/run_owner.h).
#pragma once

#include <string>

#include "platform/base/temp_folder_record.h"

namespace kestrane {

// The record, in the program folder, of the folders temporary copies were made in (Patchwell
// keeps it too).
inline constexpr const char* kTempFolderRecord = platform::kTempFolderRecordName;

// The program folder with Kestrane.ini and the profiles below it, and the folders the record
// names below the program or the game folder. The start that makes the record names the game's
// System and Cache folders and the folders the Cache Manager exports to in it, for the next
// start to look in. `gameFolder` ends in "\"; empty skips the game's folders.
platform::StrayCopyPlaces EditorStrayCopyPlaces(const std::string& programFolder,
                                                const std::string& gameFolder);

}  // namespace kestrane
