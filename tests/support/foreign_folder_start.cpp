/*
 * Starts a second copy of the running test program from a folder the caller names and collects
 * what its test writes back. The constructor lays a hard link or a copy of the executable into
 * that folder. Run forks, sets the report path (and optionally the folder to remove) in the
 * environment, and runs that copy filtered to one test. The started test checks InForeignStart,
 * does its work and writes its lines with FinishForeignStart, which Run then reads. TreeState and
 * Names list folders as raw bytes, for before-and-after comparisons.
 */
#include "tests/support/foreign_folder_start.h"

#include <dirent.h>
#include <ftw.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kestrane::test {
namespace {

constexpr const char* kReportEnv = "KESTRANE_FOREIGN_START_REPORT";
constexpr const char* kRemoveEnv = "KESTRANE_FOREIGN_START_REMOVE";

std::string SelfPath() {
    // readlink writes no terminating NUL, so the result is resized to the count it returns; a
    // failure (-1) gives an empty string.
    std::string path(PATH_MAX + 1, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    path.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return path;
}

// nftw's callback takes no user pointer, so TreeState points this at its vector for the length of
// one walk.
std::vector<std::string>* g_state = nullptr;

// One line per entry: the path, nftw's type flag, the size, and the modification time as
// seconds.nanoseconds. Returning 0 keeps the walk going.
int Note(const char* path, const struct stat* st, int kind, struct FTW*) {
    std::ostringstream line;
    line << path << " " << kind << " " << st->st_size << " " << st->st_mtim.tv_sec << "."
         << st->st_mtim.tv_nsec;
    g_state->push_back(line.str());
    return 0;
}

}  // namespace

ForeignFolder::ForeignFolder(const std::string& folderName)
    : folder_(dir_.path().toStdString() + "/" + folderName) {
    if (::mkdir(folder_.c_str(), 0755) != 0) ADD_FAILURE() << "cannot make the program folder";
    const std::string self = SelfPath();
    const std::string copy = folder_ + "/" + self.substr(self.rfind('/') + 1);
    // A hard link starts as this program does, from the new folder; a copy where links fail.
    if (::link(self.c_str(), copy.c_str()) != 0 &&
        !QFile::copy(QFile::decodeName(self.c_str()), QFile::decodeName(copy.c_str()))) {
        ADD_FAILURE() << "cannot lay the program into its folder";
    }
}

std::string ForeignFolder::Root() const {
    return dir_.path().toStdString();
}

std::string ForeignFolder::ProgramFolder() const {
    return folder_;
}

ForeignStartReport ForeignFolder::Run(const std::string& testName, bool remove) const {
    const std::string report = reports_.path().toStdString() + "/report.txt";
    const std::string self = SelfPath();
    const std::string program = folder_ + "/" + self.substr(self.rfind('/') + 1);
    const std::string filter = "--gtest_filter=" + testName;
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv(kReportEnv, report.c_str(), 1);
        if (remove) ::setenv(kRemoveEnv, folder_.c_str(), 1);
        // The child works from the root and not the program folder. It exits 126 if chdir fails
        // and 127 if execv fails. The alarm, which execv keeps, ends a hung child after 120 s.
        if (::chdir(Root().c_str()) != 0) ::_exit(126);
        ::alarm(120);
        const char* argv[] = {program.c_str(), filter.c_str(), nullptr};
        ::execv(program.c_str(), const_cast<char**>(argv));
        ::_exit(127);
    }
    int status = 0;
    // The exit status is not looked at. A report file alone marks the run as having reached
    // FinishForeignStart; otherwise ran stays false.
    if (child < 0 || ::waitpid(child, &status, 0) != child) return {};
    std::ifstream in(report, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return {true, text.str()};
}

bool InForeignStart() {
    if (!std::getenv(kReportEnv)) return false;
    if (const char* folder = std::getenv(kRemoveEnv)) {
        const std::string self = SelfPath();
        // If the executable is already gone, /proc shows its path with " (deleted)" appended, and
        // this strips it. When the suffix is absent, rfind gives npos and the whole path is kept.
        const std::string name = self.substr(0, self.rfind(" (deleted)"));
        ::unlink(name.c_str());
        ::rmdir(folder);
    }
    return true;
}

void FinishForeignStart(const std::vector<std::string>& lines) {
    std::ofstream out(std::getenv(kReportEnv), std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << "\n";
}

std::vector<std::string> TreeState(const std::string& hostFolder) {
    std::vector<std::string> state;
    g_state = &state;
    ::nftw(hostFolder.c_str(), Note, 16, FTW_PHYS);
    g_state = nullptr;
    std::sort(state.begin(), state.end());
    return state;
}

std::vector<std::string> Names(const std::string& hostFolder) {
    std::vector<std::string> names;
    // readdir also returns "." and "..", so they are in the list. A folder that cannot be opened
    // gives an empty list.
    if (DIR* dir = ::opendir(hostFolder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) names.push_back(entry->d_name);
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace kestrane::test
