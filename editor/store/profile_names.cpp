/*
 * Decides whether a text can name a profile folder and, if not, why. ProfileNameFault runs its
 * tests in a fixed order and returns the first one failed as a short phrase; ProfileNameMessage
 * wraps that phrase into a full sentence. The device test drops any extension and the blanks
 * before it, then compares without regard to case.
 */
#include "editor/store/profile_names.h"

#include <array>

#include "editor/store/text_compare.h"
#include "platform/base/ansi.h"

namespace kestrane {
namespace {

// Device names Windows answers in every folder, with or without an extension.
constexpr std::array<std::string_view, 4> kDeviceNames{"CON", "PRN", "AUX", "NUL"};
// These count only with one digit after them: "COM1", "lpt9.txt"; "COM10" is five characters long
// and passes.
constexpr std::array<std::string_view, 2> kNumberedDevices{"COM", "LPT"};
constexpr std::string_view kForbidden = "\\/<>:\"|?*";

bool IsReservedDevice(std::string_view name) {
    // Without a "." find gives npos and the whole name is kept; "NUL .txt" trims to "NUL" and is
    // refused.
    std::string_view base = name.substr(0, name.find('.'));
    while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
    for (std::string_view device : kDeviceNames) {
        if (EqualsNoCase(base, device)) return true;
    }
    if (base.size() != 4 || base[3] < '0' || base[3] > '9') return false;
    for (std::string_view device : kNumberedDevices) {
        if (EqualsNoCase(base.substr(0, 3), device)) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> ProfileNameFault(std::string_view name) {
    // Empty and blank-only names are caught first, so every later test may assume a character that
    // is not a blank.
    if (name.find_first_not_of(' ') == std::string_view::npos) {
        return name.empty() ? "it is empty" : "it holds nothing but blanks";
    }
    if (name == "." || name == "..") return "it names a folder around the profile, not a profile";
    // The name goes into Kestrane.ini, whose text is Windows-1252.
    if (const std::string beyond = platform::FirstCharacterBeyondAnsi(name); !beyond.empty()) {
        return "it holds the character " + beyond +
               ", and Kestrane.ini keeps the profile name as Windows-1252 text, which has no "
               "such character";
    }
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32) return "it holds a control character";
        // Slashes get their own wording before the general list, which holds them too.
        if (c == '\\' || c == '/') {
            return std::string("it holds \"") + c + "\", which separates folders";
        }
        if (kForbidden.find(c) != std::string_view::npos) {
            return std::string("it holds \"") + c + "\", which Windows refuses in a folder name";
        }
    }
    // Safe to read back(): an empty name already returned at the first test.
    if (name.back() == ' ' || name.back() == '.') {
        return "Windows drops a blank or full stop at the end of a folder name";
    }
    if (IsReservedDevice(name)) return "Windows keeps it for a device";
    if (platform::ProgramTextLength(name) > kMaxProfileNameLength) {
        return "it is longer than the " + std::to_string(kMaxProfileNameLength) +
               " characters a folder name can hold";
    }
    return std::nullopt;
}

std::string ProfileNameMessage(std::string_view name, const std::string& fault) {
    return "The name \"" + std::string(name) + "\" cannot be a profile name: " + fault + ".";
}

}  // namespace kestrane
