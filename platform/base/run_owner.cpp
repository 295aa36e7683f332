/*
 * Keeps the process's one run owner, which holds the program-folder claim and the temp-folder
 * record together and turns their state into the start note and the holdings report.
 * CleanUpAtStart installs the writer's notice, runs the record's clean-up and, only where that was
 * done, clears what Patchwell's downloads record names; each record it could not use is gathered
 * in unusable_ for StartNote. Hand-over and EndRun pass through to both holdings.
 */
#include "platform/base/run_owner.h"

#include <sys/stat.h>

#include <system_error>

#include "platform/base/file_writer.h"
#include "platform/base/own_record.h"
#include "platform/base/paths.h"
#include "platform/base/run_leftovers.h"

namespace platform {
namespace {

std::string NoteOf(const std::string& hostFile, int error) {
    // The record's own name: a link under it is not followed to what it names.
    const std::string path = ToWindowsPath(FolderOf(hostFile)) + "\\" + NameOf(hostFile);
    struct stat st {};
    // The lstat tells the two cases apart: nothing under the name means the record could not be
    // made; anything there was refused.
    if (::lstat(hostFile.c_str(), &st) != 0) {
        return path + " could not be made: " + std::generic_category().message(error) +
               ". Until it can be, no start removes what a killed run left.";
    }
    return path + " could not be used: " + OwnFileRefusal(hostFile, error) +
           ". It was left as it is; until it is deleted, no start removes what a killed run "
           "left.";
}

}  // namespace

// The writer's notice: the folder goes on the record before a copy is made in it.
void NoteTempFolderOfRun(const std::string& hostFolder) {
    Run().record_.Note(hostFolder);
}

RunOwner& Run() {
    // Built on first call; every caller, the writer's notice included, reaches this one object.
    static RunOwner run;
    return run;
}

FolderClaim RunOwner::ClaimProgramFolder(const std::string& hostFolder) {
    return folder_.Claim(hostFolder);
}

StrayCleanUp RunOwner::CleanUpAtStart(const StrayCopyPlaces& places,
                                      const std::string& runLeftoversRecord) {
    // Set before the clean-up, so that folders the writer makes from then on are noted in the
    // record.
    SetTempFolderNotice(&NoteTempFolderOfRun);
    const std::string record =
        places.programFolder.empty() ? "" : places.programFolder + "/" + kTempFolderRecordName;
    unusable_.clear();
    const StrayCleanUp cleanUp = record_.CleanUp(record, places);
    if (const int error = record_.Unusable()) unusable_.emplace_back(record, error);
    // Any other result means another program may still be writing, so the downloads are left for a
    // later start.
    if (cleanUp == StrayCleanUp::Done && !runLeftoversRecord.empty()) {
        if (const int error = RemoveRunLeftovers(runLeftoversRecord)) {
            unusable_.emplace_back(ToHostPath(runLeftoversRecord), error);
        }
    }
    return cleanUp;
}

void RunOwner::LetGoForHandOver() {
    record_.LetGo();
    folder_.LetGo();
}

bool RunOwner::TakeBackAfterHandOver() {
    const bool stillAlone = folder_.TakeBack();
    record_.TakeBack();
    return stillAlone;
}

void RunOwner::EndRun() {
    record_.Release();
    folder_.Release();
    unusable_.clear();
}

std::string RunOwner::StartNote() const {
    std::string note;
    for (const auto& [file, error] : unusable_) {
        // Notes are parted by a blank line.
        if (!note.empty()) note += "\r\n\r\n";
        note += NoteOf(file, error);
    }
    return note;
}

RunHoldings RunOwner::Holds() const {
    return {folder_.Locked(), folder_.ByRunningFile(), record_.Open(), record_.Locked()};
}

}  // namespace platform
