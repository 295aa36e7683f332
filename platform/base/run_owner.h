// The owner of a program's run, the same for the editor and Patchwell: it claims the program
// folder, keeps the records, runs the start-up clean-up, lets go for a hand-over and takes
// back, and says what it holds. The rules:
//
//   what                          editor                          Patchwell
//   ----------------------------  ------------------------------  ------------------------------
//   program folder                claimed for the run: its lock,  not claimed
//                                 or, without locks, "Kestrane_
//                                 INI Running.txt"
//   temp-folder record            kept open under a shared lock   the same
//                                 for the run; the writer's
//                                 folders noted in it
//   start-up clean-up             only under the record's         the same, the program folder
//                                 exclusive lock, had without     3 levels down; once done,
//                                 waiting: the program folder 2   what "Patchwell Downloads.txt"
//                                 levels down, the folders the    names
//                                 record names below it or the
//                                 game folder
//   no lock to be had             nothing removed                 nothing removed
//   a record it cannot use        said at the start               the same
//   starting another program      lets go of both; takes both     lets go of everything, unless
//                                 back if the start failed        an update run is under way
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/program_folder_lock.h"
#include "platform/base/temp_folder_record.h"

namespace platform {

// What the run holds now.
struct RunHoldings {
    bool programFolderLocked = false;  // the lock on the program folder
    bool runningFile = false;          // the running file standing for that lock
    bool tempFolderRecord = false;     // the record open, folders noted in it
    bool tempFolderRecordLocked = false;
};

class RunOwner {
  public:
    // The editor's first step: the program folder (a host path) is its own, or another
    // editor's.
    FolderClaim ClaimProgramFolder(const std::string& hostFolder);
    // The start-up clean-up of the copies a killed run left, under the record in the program
    // folder, kept from now on; then, where it was done and `runLeftoversRecord` names Patchwell's
    // record of its downloads (a Windows path), what that record names.
    StrayCleanUp CleanUpAtStart(const StrayCopyPlaces& places,
                                const std::string& runLeftoversRecord = {});
    // Around the start of a program that may start this one again (the editor's Play or
    // Update): nothing is written between the two. False when another editor claimed the
    // program folder meanwhile.
    void LetGoForHandOver();
    bool TakeBackAfterHandOver();
    // Lets go of everything: a program that ends starting another, or a test that starts a
    // program again in the same process.
    void EndRun();
    RunHoldings Holds() const;
    // What the player is told once, at the start, where its clean-up could not use a record (one
    // that is a link, a folder or a file with another name, or that could not be made): until it
    // can, no start removes what a killed run left. Empty where all was well.
    std::string StartNote() const;

  private:
    friend void NoteTempFolderOfRun(const std::string& hostFolder);

    ProgramFolderClaim folder_;
    TempFolderRecord record_;
    // The records the start could not use: host path and the errno of the refusal.
    std::vector<std::pair<std::string, int>> unusable_;
};

// The process's one run.
RunOwner& Run();

}  // namespace platform
