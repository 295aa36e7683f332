#include "platform/base/run_owner.h"

#include "platform/base/file_writer.h"
#include "platform/base/run_leftovers.h"

namespace platform {

// The writer's notice: the folder goes on the record before a copy is made in it.
void NoteTempFolderOfRun(const std::string& hostFolder) {
    Run().record_.Note(hostFolder);
}

RunOwner& Run() {
    static RunOwner run;
    return run;
}

FolderClaim RunOwner::ClaimProgramFolder(const std::string& hostFolder) {
    return folder_.Claim(hostFolder);
}

StrayCleanUp RunOwner::CleanUpAtStart(const StrayCopyPlaces& places,
                                      const std::string& runLeftoversRecord) {
    SetTempFolderNotice(&NoteTempFolderOfRun);
    const std::string record =
        places.programFolder.empty() ? "" : places.programFolder + "/" + kTempFolderRecordName;
    const StrayCleanUp cleanUp = record_.CleanUp(record, places);
    if (cleanUp == StrayCleanUp::Done && !runLeftoversRecord.empty()) {
        RemoveRunLeftovers(runLeftoversRecord);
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
}

RunHoldings RunOwner::Holds() const {
    return {folder_.Locked(), folder_.ByRunningFile(), record_.Open(), record_.Locked()};
}

}  // namespace platform
