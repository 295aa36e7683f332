// The sweep for the copies a killed run left beside the files it wrote: temporary copies
// ("<name>.kestrane-tmp-XXXXXX") go; an old file kept aside ("<name>.kestrane-old-XXXXXX") goes
// when its target is there and takes its place again when the target is missing, for then it is
// the only copy of that file. Nothing under any other name is touched.
#pragma once

#include <string>

namespace platform {

// What a sweep did: copies cleared, and copies or folders it could not clear or read (the
// folder is not clean yet).
struct StraySweep {
    int cleared = 0;
    int failed = 0;
};
// Sweeps the open folder, and its subfolders down to `depth` levels (links are not followed).
// Kept old copies are acted on only where `keptOld` (where old files are kept aside); anywhere
// else such a name is left alone.
StraySweep RemoveStrayTempFilesAt(int folderFd, int depth, bool keptOld);
// The same in the folder at a Windows path, kept old copies included: the number cleared.
int RemoveStrayTempFiles(const std::string& windowsFolder, int depth = 0);

}  // namespace platform
