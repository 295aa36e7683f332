/*
 * Connects the zip library's single-entry unzip call to a cUnzip object. VBUnzip stores the object
 * in CurrentUnzip, checks the include and exclude lists and closes each with a NUL slot, then
 * hands the library the callbacks below. Each callback reads the library's text under a byte or
 * letter bound, turns '/' into '\', and passes it on through CurrentUnzip. Callbacks catch
 * whatever is thrown inside them and answer with a default, and PasswordCancelled makes one
 * refusal answer every later password request of the same call.
 */
#include "updater/unzip/m_unzip.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "platform/base/ansi.h"
#include "updater/unzip/c_unzip.h"

namespace patchwell {
namespace {

std::string CutAtZero(std::string text) {
    const size_t zero = text.find('\0');
    if (zero != std::string::npos) text.resize(zero);
    return text;
}

// At most `limit` bytes of a zero-terminated text.
std::string Bounded(const char* text, size_t limit) {
    // A null pointer gives an empty text; strnlen stops at the first NUL or after `limit` bytes,
    // so an unterminated buffer is never read past the bound.
    if (!text) return {};
    return std::string(text, strnlen(text, limit));
}

// At most `letters` letters of zero-terminated program text: the library's fixed windows held
// one byte a letter, and a letter Windows-1252 lacks is one letter here too, never cut in two.
std::string BoundedLetters(const char* text, size_t letters) {
    // The longest escape takes five bytes for each of its letters.
    const std::string bytes = Bounded(text, letters * 5);
    return std::string(platform::ProgramTextPrefix(bytes, letters));
}

// The library's bound on a text it passes with its length (1 < n < 1024), counted in letters.
bool WithinTextBound(std::string_view text) {
    const size_t letters = platform::ProgramTextLength(text);
    // One letter or 1024 letters fail the bound; 2 to 1023 letters pass.
    return letters > 1 && letters < 1024;
}

std::vector<std::string> NameSlots(int32_t count, const std::vector<std::string>& names,
                                   const char* list) {
    // A negative count, one above kMaxListNames, or one beyond the names given is refused before
    // anything is copied; the failure's source is the program's base name followed by ".VBUnzip".
    if (count > kMaxListNames || count < 0 || static_cast<size_t>(count) > names.size()) {
        throw UnzipFailure(
            std::string("too many names in the ") + list + " list",
            QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString() +
                ".VBUnzip");
    }
    std::vector<std::string> filled(names.begin(), names.begin() + count);
    // A one-byte NUL name closes the list, so the list passed on has count + 1 slots.
    filled.push_back(std::string(1, '\0'));
    return filled;
}

}  // namespace

// Only a throw out of VBUnzip clears this; each callback does nothing with it while it is null.
cUnzip* CurrentUnzip = nullptr;
bool PasswordCancelled = false;

// Returns the one-based position just after the last slash turned, or 1 when none was: "a/b.txt"
// becomes "a\b.txt" and gives 3. A slash at index 0 is neither turned nor counted.
int32_t SlashToBackslash(std::string& sText) {
    int32_t after = 1;
    for (size_t i = 1; i < sText.size(); ++i) {
        if (sText[i] == '/') {
            sText[i] = '\\';
            after = static_cast<int32_t>(i) + 2;
        }
    }
    return after;
}

void SplitZipPath(std::string& sName, std::string& sFolder) {
    sName = CutAtZero(sName);
    const int32_t after = SlashToBackslash(sName);
    // Below 3 means no slash after the first character, so the name stays whole and sFolder keeps
    // what it held.
    if (after < 3) return;
    const size_t slash = static_cast<size_t>(after) - 2;  // zero-based position of the "\"
    sFolder = sName.substr(0, slash);
    // For "dir/sub/f.ini", after is 9 and the slash is at 7, so the folder is "dir\sub" and the
    // name "f.ini".
    sName = sName.substr(slash + 1);
}

int32_t VBUnzip(cUnzip& cUnzipObject, platform::UnzipOptions& tOptions, int32_t iIncCount,
                const std::vector<std::string>& sInc, int32_t iExCount,
                const std::vector<std::string>& sExc) {
    try {
        CurrentUnzip = &cUnzipObject;
        platform::UnzipCallbacks callbacks;
        callbacks.Print = UnzipPrintCallback;
        callbacks.Sound = nullptr;
        callbacks.Replace = UnzipReplaceCallback;
        callbacks.Password = UnzipPasswordCallback;
        callbacks.ReceiveDirEntry = UnzipReceiveDirEntry;
        callbacks.Service = UnzipServiceCallback;
        const std::vector<std::string> include = NameSlots(iIncCount, sInc, "include");
        const std::vector<std::string> exclude = NameSlots(iExCount, sExc, "exclude");
        // Reset on each call, so a refusal in an earlier unzip does not refuse this one's
        // requests.
        PasswordCancelled = false;
        return platform::Wiz_SingleEntryUnzip(iIncCount, include, iExCount, exclude, tOptions,
                                              callbacks);
    } catch (...) {
        CurrentUnzip = nullptr;
        throw;
    }
}

int32_t UnzipPrintCallback(const char* text, uint32_t length) {
    try {
        if (!CurrentUnzip || !text) return 0;
        std::string message(text, length);
        // An error is kept whatever its length: a path deep in folders of many letters passes
        // the bound of the progress messages, and the failure must still name it.
        CurrentUnzip->NotePrinted(message);
        // Only messages of 2 to 1023 letters get backslashes and reach RaiseProgress; NotePrinted
        // above saw the library's text unchanged.
        if (WithinTextBound(message)) {
            SlashToBackslash(message);
            CurrentUnzip->RaiseProgress(message);
        }
    } catch (...) {
    }
    return 0;
}

int32_t UnzipReplaceCallback(const char* entryName) {
    // The answer stays "no" unless the prompt's handler changes it, and also when building the
    // name throws.
    int32_t response = platform::kReplaceNo;
    try {
        std::string name = BoundedLetters(entryName, 1024);
        SlashToBackslash(name);
        if (CurrentUnzip) CurrentUnzip->RaiseOverwritePrompt(name, response);
    } catch (...) {
    }
    return response;
}

int32_t UnzipPasswordCallback(char* buffer, int32_t size, const char* /*prompt*/,
                              const char* /*entryName*/) {
    if (PasswordCancelled) return 1;
    try {
        std::string password;
        bool cancel = false;
        if (CurrentUnzip) CurrentUnzip->RaisePasswordRequest(password, cancel);
        // Spaces are cut from both ends: "  pw " gives "pw", and an all-space answer counts as no
        // password.
        const size_t from = password.find_first_not_of(' ');
        password = from == std::string::npos
                       ? std::string()
                       : password.substr(from, password.find_last_not_of(' ') - from + 1);
        if (password.empty() || cancel) {
            PasswordCancelled = true;
            return 1;
        }
        // At most 254 bytes are copied, and never more than the size the library gives.
        const size_t n = std::min<size_t>({password.size(), 254, static_cast<size_t>(size)});
        std::memcpy(buffer, password.data(), n);
        return 0;
    } catch (...) {
        PasswordCancelled = true;
        return 1;
    }
}

void UnzipReceiveDirEntry(uint32_t size, uint32_t /*packedSize*/, uint32_t factor, uint32_t month,
                          uint32_t day, uint32_t year, uint32_t hour, uint32_t minute,
                          char /*flag*/, const char* entryName, const char* method, uint32_t crc,
                          char encryption) {
    try {
        if (!CurrentUnzip) return;
        // Read up to 4096 letters, then split at its last slash into folder and file name.
        std::string name = BoundedLetters(entryName, 4096);
        std::string folder;
        SplitZipPath(name, folder);
        const QDateTime date(
            QDate(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)),
            QTime(static_cast<int>(hour), static_cast<int>(minute), 0));
        CurrentUnzip->DirectoryListAddFile(name, folder, date, static_cast<int32_t>(size),
                                           static_cast<int32_t>(crc), (encryption & 0x40) != 0,
                                           static_cast<int32_t>(factor), Bounded(method, 64));
    } catch (...) {
    }
}

int32_t UnzipServiceCallback(const char* entryName, uint32_t nameLength) {
    bool cancel = false;
    try {
        // Names outside 2 to 1023 letters are neither shown nor able to cancel, so the answer for
        // them is 0.
        std::string name = Bounded(entryName, nameLength);
        if (WithinTextBound(name) && CurrentUnzip) {
            SlashToBackslash(name);
            CurrentUnzip->RaiseCancel(name, cancel);
        }
    } catch (...) {
    }
    return cancel ? 1 : 0;
}

}  // namespace patchwell
