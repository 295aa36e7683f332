// A start of the running test program from a folder of the caller's naming (host bytes, which
// need not be UTF-8 text): a link to the program is laid there and one of its tests runs in that
// process, seeing that folder as its program folder, as a player's start would.
#pragma once

#include <QTemporaryDir>
#include <string>
#include <vector>

namespace kestrane::test {

// What the test run in the started process reports, through FinishForeignStart.
struct ForeignStartReport {
    bool ran = false;   // the process reached its report
    std::string lines;  // as written, "\n" after each line
};

class ForeignFolder {
  public:
    // `folderName`: the host bytes of the program folder's name, made below a fresh temporary
    // folder (the root).
    explicit ForeignFolder(const std::string& folderName);

    std::string Root() const;           // host path of the temporary folder
    std::string ProgramFolder() const;  // Root() + "/" + the name

    // Runs `testName` (Suite.Test) of this program from the program folder, with the root as
    // its working folder. `remove`: the program folder goes (link and all) before the test
    // starts the program.
    ForeignStartReport Run(const std::string& testName, bool remove = false) const;

  private:
    QTemporaryDir dir_;
    QTemporaryDir reports_;
    std::string folder_;
};

// In the started process: true when this test runs there (else the caller skips it); removes
// the program folder first when asked.
bool InForeignStart();
// In the started process: the report the caller's Run returns.
void FinishForeignStart(const std::vector<std::string>& lines);

// Every name below a host folder, raw bytes, with its kind, size and modification time: equal
// before and after exactly when nothing was written, made or removed there.
std::vector<std::string> TreeState(const std::string& hostFolder);
// The names directly in a host folder, raw bytes.
std::vector<std::string> Names(const std::string& hostFolder);

}  // namespace kestrane::test
