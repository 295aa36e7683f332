// The names the programs give the copies they make beside a file: "<name>.kestrane-tmp-XXXXXX"
// for a write's new bytes (and, after a swap, the old ones) and "<name>.kestrane-old-XXXXXX" for
// an old file kept where the swap is refused. A start removes a file only under such a name, so
// they are made here and nowhere else.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The mkostemp template for a temporary copy beside the host path `target`: its folder, its
// name (cut to leave room for the mark within the 255 bytes a name may have), the mark and
// "XXXXXX".
std::string TempTemplateBeside(const std::string& target);
// A name for an old file kept beside `target` that nothing bears yet; empty with the errno when
// none is found ("File name too long" beside a long name).
std::string FreeKeptNameBeside(const std::string& target, int& error);

// Whether `name` is one TempTemplateBeside gives a copy of the file named `targetName`.
bool IsTempNameFor(std::string_view name, const std::string& targetName);

enum class OwnFileKind { None, Temp, KeptOld };
OwnFileKind ClassifyOwnFileName(std::string_view name);
// True for every name the programs make, of either kind.
bool IsOwnTempFileName(std::string_view name);
// The name of the file a kept old copy was kept for (the name without its mark).
std::string KeptFor(std::string_view keptName);

}  // namespace platform
