// A record of the folders the file writer has made temporary copies in, kept in the program
// folder and shared by the editor and Patchwell. A run killed between a copy and its rename
// leaves the copy behind; the next start looks for such copies only in the folders the record
// names, instead of listing every folder it may write into (a Maps folder can hold tens of
// thousands of files).
//
// Two programs may run at once, and one's start must not remove a copy the other is still
// writing. Every running program holds a shared lock on the record for its life; the start-up
// clean-up runs only under an exclusive lock, taken without waiting. One descriptor per
// program, however many files it has open (Patchwell may stage 1,500 at once). Where no lock
// can be had (no record, or a file system without locks), a start cannot know whether another
// program writes, and removes nothing.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kTempFolderRecordName = "Kestrane Temp Folders.txt";

// Where a program's copies may lie. The record's folders are acted on only at or below the
// program folder or the game folder, reached from there through no link; Patchwell, which does
// not know the game folder, leaves the lines naming other folders to the editor's start.
struct StrayCopyPlaces {
    std::string programFolder;  // host path; its subfolders are looked through at every start
    int programDepth = 0;       // down to this many levels
    std::string gameFolder;     // host path; empty where the program does not know it
    // Looked through once, where no record was kept yet (the record is made naming them).
    std::vector<std::string> withoutRecord;
};

enum class StrayCleanUp {
    Done,
    OtherProgramRunning,
    // No lock could be had (no record, a record that is no plain file, a file system without
    // locks), or the record was only now made while a program that ran without it may write:
    // nothing was removed.
    NotKnown
};

// One program's hold on the record; the owner of the program's run keeps the one (run_owner.h).
class TempFolderRecord {
  public:
    TempFolderRecord() = default;
    TempFolderRecord(const TempFolderRecord&) = delete;
    TempFolderRecord& operator=(const TempFolderRecord&) = delete;
    ~TempFolderRecord() { Release(); }

    // Keeps the record in `hostRecordFile` from now on and removes the temporary copies a killed
    // run left in the program folder and the folders the record names. The record keeps every
    // folder not yet clean (a removal that failed) and is emptied of the rest only once they are
    // clean, so that a start killed on the way leaves it for the next.
    StrayCleanUp CleanUp(const std::string& hostRecordFile, const StrayCopyPlaces& places);
    // Adds the host folder to the record before a copy is made in it, taking the record's lock
    // first where this program holds none yet (the record was missing or replaced since its
    // start). A record that cannot be written costs only the chance to find the copy later.
    void Note(const std::string& hostFolder);
    // Lets go of the lock alone while this program writes nothing, so that a program it starts
    // as it ends cleans up at its start; TakeBack takes it again, waiting for that clean-up.
    void LetGo();
    void TakeBack();
    // Lets go of the record and its lock.
    void Release();
    // Whether the record is open (and so named in from here on), and whether its shared lock
    // is held.
    bool Open() const;
    bool Locked() const;
    // Why the start's clean-up could neither open nor make the record (an errno of
    // OpenOwnRecord's or MakeOwnRecord's), or 0.
    int Unusable() const;

  private:
    bool StillNamed() const;
    void ReopenAndLock();
    void KeepOpen(int fd, bool writable, bool locked);

    std::string path_;  // set by the start's clean-up; empty: no record is kept
    int fd_ = -1;
    bool writable_ = false;
    bool locked_ = false;          // the shared lock is held
    bool wanted_ = true;           // the shared lock is wanted (not while another program starts)
    int unusable_ = 0;             // why the start could not use the record
    std::set<std::string> noted_;  // by this run: each folder goes in once
    mutable std::mutex mutex_;
};

}  // namespace platform
