// A throw-away Wine prefix for one test: drive_c, a system.reg naming the game folder, the
// game's System, Cache and Maps folders, and a program folder of its own. WINEPREFIX points at
// it while the object lives.
#pragma once

#include <QTemporaryDir>
#include <string>

namespace kestrane::test {

class TempPrefix {
  public:
    // gameFolder: the registry's Windows text as program text, e.g. "C:\\UT2004"; empty
    // writes no value. system.reg holds it as Wine writes it ("\x418" for "И"). programFolder:
    // the program folder below drive_c (UTF-8, "/" between folders).
    explicit TempPrefix(const std::string& gameFolder = "C:\\UT2004",
                        const std::string& programFolder = "Kestrane");
    ~TempPrefix();
    TempPrefix(const TempPrefix&) = delete;
    TempPrefix& operator=(const TempPrefix&) = delete;

    std::string Root() const;           // host path of the prefix
    std::string DriveC() const;         // host path of drive_c
    std::string SystemFolder() const;   // host path of the game's System folder
    std::string GameFolder() const;     // host path of the game folder
    std::string ProgramFolder() const;  // host path of the program folder (also set as such)

    // Writes a file under the prefix: relative to drive_c.
    void Write(const std::string& relativeToDriveC, const std::string& bytes) const;
    std::string Read(const std::string& relativeToDriveC) const;
    // Replaces system.reg with the given text after the header line.
    void WriteSystemReg(const std::string& body) const;

  private:
    QTemporaryDir dir_;
    QByteArray oldPrefix_;
    bool hadPrefix_;
    std::string game_;
    std::string program_;
};

// A text as Wine writes it into system.reg: "\\" and "\"" escaped, every character beyond
// ASCII as "\x" and its UTF-16 unit in hex, padded to four digits where a hex digit follows.
std::string WineRegText(const std::string& programText);

}  // namespace kestrane::test
