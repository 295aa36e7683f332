#include "platform/base/own_file_names.h"

#include <sys/random.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/base/paths.h"

namespace platform {
namespace {

constexpr std::string_view kTempMark = ".kestrane-tmp-";
constexpr std::string_view kOldMark = ".kestrane-old-";
constexpr size_t kRandomChars = 6;
// Room for the mark and the random part within the 255 bytes a name may have.
constexpr size_t kNameStem = 200;

// "<name><mark>XXXXXX" with a name of at least one character and six letters or digits.
bool EndsInMark(std::string_view name, std::string_view mark) {
    if (name.size() <= mark.size() + kRandomChars) return false;
    const std::string_view random = name.substr(name.size() - kRandomChars);
    if (name.substr(name.size() - kRandomChars - mark.size(), mark.size()) != mark) return false;
    for (const char c : random) {
        const bool alnum =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum) return false;
    }
    return true;
}

// The first kNameStem bytes of a name, or fewer so as not to end inside a letter: exFAT, NTFS,
// vfat and SMB keep names in UTF-16 and refuse one that ends in part of a letter. A UTF-8 letter
// has at most three bytes after its first, so a name of other bytes still keeps most of its own.
std::string NameStem(const std::string& name) {
    if (name.size() <= kNameStem) return name;
    size_t end = kNameStem;
    while (end > kNameStem - 3 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return name.substr(0, end);
}

}  // namespace

std::string TempTemplateBeside(const std::string& target) {
    return FolderOf(target) + "/" + NameStem(NameOf(target)) + std::string(kTempMark) +
           std::string(kRandomChars, 'X');
}

std::string FreeKeptNameBeside(const std::string& target, int& error) {
    static constexpr std::string_view kChars =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[kRandomChars];
        if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) break;
        std::string kept = target + std::string(kOldMark);
        for (const unsigned char r : random) kept += kChars[r % kChars.size()];
        struct stat st {};
        if (::lstat(kept.c_str(), &st) == 0) continue;
        if (errno == ENOENT) return kept;
        error = errno;
        return {};
    }
    error = EEXIST;
    return {};
}

bool IsTempNameFor(std::string_view name, const std::string& targetName) {
    const std::string stem = NameStem(targetName);
    return EndsInMark(name, kTempMark) &&
           name.size() == stem.size() + kTempMark.size() + kRandomChars && name.starts_with(stem);
}

OwnFileKind ClassifyOwnFileName(std::string_view name) {
    if (EndsInMark(name, kTempMark)) return OwnFileKind::Temp;
    if (EndsInMark(name, kOldMark)) return OwnFileKind::KeptOld;
    return OwnFileKind::None;
}

bool IsOwnTempFileName(std::string_view name) {
    return ClassifyOwnFileName(name) != OwnFileKind::None;
}

std::string KeptFor(std::string_view keptName) {
    return std::string(keptName.substr(0, keptName.size() - kOldMark.size() - kRandomChars));
}

}  // namespace platform
