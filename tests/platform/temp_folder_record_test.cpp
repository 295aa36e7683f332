// The record of folders temporary copies were made in: made whole on every file system, read as
// untrusted, acted on only below the program's own folders, emptied only of folders that are
// clean, and never used to remove a copy another running program may be writing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

#include "platform/base/file_writer.h"
#include "platform/base/own_record.h"
#include "platform/base/paths.h"
#include "platform/base/run_owner.h"
#include "tests/support/failing_writes.h"
#include "tests/support/faulty_files.h"
#include "tests/support/test_paths.h"

namespace {

using kestrane::test::FolderEntries;
using kestrane::test::ReadHostFile;
using kestrane::test::SwapSupport;
using kestrane::test::WriteHostFile;
using kestrane::test::WriteStep;
using platform::StrayCleanUp;

constexpr const char* kCopy = "/User.ini.kestrane-tmp-Ab12Cd";
constexpr const char* kKept = "/Map.ut2.kestrane-old-Ab12Cd";

class TempFolderRecordTest : public ::testing::Test {
  protected:
    void TearDown() override {
        kestrane::test::SetWriteFaultForTest(nullptr);
        platform::Run().EndRun();
    }

    // The program folder, holding the record.
    std::string Host(const std::string& rel) const {
        return dir_.path().toStdString() + "/Program" + (rel.empty() ? "" : "/" + rel);
    }
    std::string Game(const std::string& rel) const {
        return dir_.path().toStdString() + "/Game" + (rel.empty() ? "" : "/" + rel);
    }
    std::string Outside(const std::string& rel) const {
        return outside_.path().toStdString() + "/" + rel;
    }
    std::string Record() const { return Host("Kestrane Temp Folders.txt"); }
    // The editor's places: the program folder's first level, the game folder, and the game's
    // System folder where no record was kept yet.
    platform::StrayCopyPlaces Editor() const {
        platform::StrayCopyPlaces places;
        places.programFolder = Host("");
        places.programDepth = 1;
        places.gameFolder = Game("");
        places.withoutRecord = {Game("System")};
        return places;
    }
    platform::StrayCopyPlaces Patchwell() const {
        platform::StrayCopyPlaces places;
        places.programFolder = Host("");
        places.programDepth = 1;
        return places;
    }
    // A folder holding a copy a killed run left.
    static std::string WithCopy(const std::string& folder) {
        QDir().mkpath(QString::fromStdString(folder));
        WriteHostFile(folder + kCopy, "a full copy");
        return folder;
    }
    static bool HasCopy(const std::string& folder) {
        return QFileInfo::exists(QString::fromStdString(folder + kCopy));
    }
    // Runs `start` in a child process whose calls `fs` answers, killed as it removes a temporary
    // name whose path holds `tempName`: the child dies so.
    static void KilledRemovingTempName(const std::string& tempName,
                                       const kestrane::test::HostCallFault& fs,
                                       const std::function<void()>& start) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            kestrane::test::SetHostCallFaultForTest([&](const kestrane::test::HostCallSeen& call) {
                if (call.call == kestrane::test::HostCall::Unlink &&
                    call.path.find(tempName) != std::string::npos) {
                    ::raise(SIGKILL);
                }
                return fs(call);
            });
            start();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    // A copy made by the writer in `folder`, dropped again: the record notes the folder.
    static void WriteIn(const std::string& folder) {
        QDir().mkpath(QString::fromStdString(folder));
        platform::FileWriter writer;
        ASSERT_TRUE(writer.Open(folder + "/Made.ini"));
        writer.Cancel();
    }
    // A start with a record already kept (an empty one: no copy made since).
    void Kept() {
        QDir().mkpath(QString::fromStdString(Host("")));
        WriteHostFile(Record(), "");
    }

    QTemporaryDir dir_, outside_;
};

// The first start makes the record, whole, naming the folders it would look in without one, on
// every file system: where a rename that refuses to replace is refused, by a link; where links
// are refused too, as a new name. It removes nothing (a program that ran without a record may
// be writing), and the next start cleans what the record names.
TEST_F(TempFolderRecordTest, TheRecordIsMadeWholeOnEveryFileSystem) {
    for (const SwapSupport support : kestrane::test::kSwapSupports) {
        SCOPED_TRACE(kestrane::test::Describe(support));
        QDir(QString::fromStdString(Host(""))).removeRecursively();
        QDir(QString::fromStdString(Game(""))).removeRecursively();
        WithCopy(Host(""));
        WithCopy(Game("System"));
        kestrane::test::SetWriteFaultForTest([support](WriteStep step, int64_t) {
            return kestrane::test::RefusedBy(support, step);
        });
        EXPECT_EQ(platform::Run().CleanUpAtStart(Editor()), StrayCleanUp::NotKnown);
        EXPECT_EQ(ReadHostFile(Record()), Game("System") + "\n");
        struct stat st {};
        ASSERT_EQ(::lstat(Record().c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_nlink, 1u);
        EXPECT_TRUE(HasCopy(Host("")));
        EXPECT_TRUE(HasCopy(Game("System")));
        // The folders a copy is made in from now on go in too.
        WriteIn(Host("Maps/a/b/c"));
        EXPECT_EQ(ReadHostFile(Record()), Game("System") + "\n" + Host("Maps/a/b/c") + "\n");
        platform::Run().EndRun();

        EXPECT_EQ(platform::Run().CleanUpAtStart(Editor()), StrayCleanUp::Done);
        EXPECT_FALSE(HasCopy(Host("")));
        EXPECT_FALSE(HasCopy(Game("System")));
        EXPECT_EQ(ReadHostFile(Record()), "");
        EXPECT_EQ(FolderEntries(Host("")),
                  (std::vector<std::string>{"Kestrane Temp Folders.txt", "Maps"}));
        kestrane::test::SetWriteFaultForTest(nullptr);
        platform::Run().EndRun();
    }
}

// A record another start made meanwhile is never replaced, on any file system.
TEST_F(TempFolderRecordTest, AMadeRecordNeverReplacesAnother) {
    QDir().mkpath(QString::fromStdString(Host("")));
    for (const SwapSupport support : kestrane::test::kSwapSupports) {
        SCOPED_TRACE(kestrane::test::Describe(support));
        WriteHostFile(Record(), "/another/start's\n");
        kestrane::test::SetWriteFaultForTest([support](WriteStep step, int64_t) {
            return kestrane::test::RefusedBy(support, step);
        });
        EXPECT_EQ(platform::MakeOwnRecord(Record(), "/mine\n"), EEXIST);
        EXPECT_EQ(ReadHostFile(Record()), "/another/start's\n");
        EXPECT_EQ(FolderEntries(Host("")), std::vector<std::string>{"Kestrane Temp Folders.txt"});
    }
}

// A rename that must not replace, refused in any way a file system answers (some FUSE and SMB
// mounts say EPERM or EACCES where they only lack rename's flags), still makes the record: by a
// link, or, where links are refused too, as a new name; and never in place of another's.
TEST_F(TempFolderRecordTest, ARecordIsMadeWhereRenamesFlagsAreRefusedInAnyWay) {
    QDir().mkpath(QString::fromStdString(Host("")));
    for (const int renameRefused : {EINVAL, EPERM, EACCES}) {
        for (const int linkRefused : {0, EPERM}) {
            SCOPED_TRACE(testing::Message()
                         << "rename " << renameRefused << ", link " << linkRefused);
            ::unlink(Record().c_str());
            const kestrane::test::ScopedWriteFault refused([&](WriteStep step, int64_t) {
                return step == WriteStep::Exchange ? renameRefused
                       : step == WriteStep::Link   ? linkRefused
                                                   : 0;
            });
            EXPECT_EQ(platform::MakeOwnRecord(Record(), "/mine\n"), 0);
            EXPECT_EQ(ReadHostFile(Record()), "/mine\n");
            struct stat st {};
            ASSERT_EQ(::lstat(Record().c_str(), &st), 0);
            EXPECT_EQ(st.st_nlink, 1u);
            EXPECT_EQ(platform::MakeOwnRecord(Record(), "/again\n"), EEXIST);
            EXPECT_EQ(ReadHostFile(Record()), "/mine\n");
            EXPECT_EQ(FolderEntries(Host("")),
                      std::vector<std::string>{"Kestrane Temp Folders.txt"});
        }
    }
}

// On ntfs-3g (rename's flags refused, hard links allowed) a new record takes its name by a link,
// and then its temporary name goes: a very first start killed between the two leaves the record
// with a second name, its own copy beside it. The next start of either program removes that
// name, and only it, and cleans up.
TEST_F(TempFolderRecordTest, ARecordsOwnCopyLeftAsItsSecondNameByAKilledStartGoes) {
    using kestrane::test::HostCall;
    using kestrane::test::HostCallSeen;
    const auto ntfs3g = [](const HostCallSeen& call) {
        return call.call == HostCall::RenameFlags ? EINVAL : 0;
    };
    const std::string copyOfRecord = "Kestrane Temp Folders.txt.kestrane-tmp-";
    for (const bool editor : {true, false}) {
        SCOPED_TRACE(editor ? "the editor's start" : "Patchwell's start");
        QDir(QString::fromStdString(Host(""))).removeRecursively();
        QDir(QString::fromStdString(Game(""))).removeRecursively();
        QDir().mkpath(QString::fromStdString(Host("")));
        WithCopy(Game("System"));
        ASSERT_NO_FATAL_FAILURE(KilledRemovingTempName(
            "/" + copyOfRecord, ntfs3g, [&] { platform::Run().CleanUpAtStart(Editor()); }));
        std::vector<std::string> names = FolderEntries(Host(""));
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[0], "Kestrane Temp Folders.txt");
        EXPECT_EQ(names[1].rfind(copyOfRecord, 0), 0u);
        struct stat st {};
        ASSERT_EQ(::lstat(Record().c_str(), &st), 0);
        EXPECT_EQ(st.st_nlink, 2u);

        kestrane::test::SetHostCallFaultForTest(ntfs3g);
        EXPECT_EQ(platform::Run().CleanUpAtStart(editor ? Editor() : Patchwell()),
                  StrayCleanUp::Done);
        EXPECT_EQ(FolderEntries(Host("")), std::vector<std::string>{"Kestrane Temp Folders.txt"});
        ASSERT_EQ(::lstat(Record().c_str(), &st), 0);
        EXPECT_EQ(st.st_nlink, 1u);
        // The editor looks where the killed start's record told it to; Patchwell leaves the
        // game's folders to the editor.
        EXPECT_EQ(HasCopy(Game("System")), !editor);
        EXPECT_EQ(ReadHostFile(Record()), editor ? "" : Game("System") + "\n");
        kestrane::test::SetHostCallFaultForTest(nullptr);
        platform::Run().EndRun();
    }
}

// The editor's running file is made the same way: on an NFS share without its lock service
// (rename's flags refused, hard links allowed), an editor killed between the two names leaves
// its running file with its own copy as a second name. The next editor's start removes that
// name, finds the killed editor ended, and runs by a running file of its own.
TEST_F(TempFolderRecordTest, ARunningFilesOwnCopyLeftAsItsSecondNameByAKilledStartGoes) {
    using kestrane::test::HostCall;
    using kestrane::test::HostCallSeen;
    const auto nfs = [](const HostCallSeen& call) {
        return call.call == HostCall::RenameFlags ? EINVAL : kestrane::test::NfsLock(call, false);
    };
    const std::string running = Host("Kestrane_INI Running.txt");
    QDir().mkpath(QString::fromStdString(Host("")));
    ASSERT_NO_FATAL_FAILURE(KilledRemovingTempName(
        running + ".kestrane-tmp-", nfs, [&] { platform::Run().ClaimProgramFolder(Host("")); }));
    struct stat st {};
    ASSERT_EQ(::lstat(running.c_str(), &st), 0);
    ASSERT_EQ(st.st_nlink, 2u);

    kestrane::test::SetHostCallFaultForTest(nfs);
    EXPECT_EQ(platform::Run().ClaimProgramFolder(Host("")), platform::FolderClaim::ByRunningFile);
    EXPECT_EQ(FolderEntries(Host("")), std::vector<std::string>{"Kestrane_INI Running.txt"});
    ASSERT_EQ(::lstat(running.c_str(), &st), 0);
    EXPECT_EQ(st.st_nlink, 1u);
    EXPECT_EQ(ReadHostFile(running).rfind(std::to_string(::getpid()) + " ", 0), 0u);
    platform::Run().EndRun();
    EXPECT_EQ(FolderEntries(Host("")), std::vector<std::string>{});
}

// A link, a FIFO, a link to /dev/zero, a folder or a file with a second name under the record's
// name: the start neither blocks nor grows, writes nothing it points to, and, holding no lock,
// removes no copy; it says so, naming the record and what it is. A second name goes only where it
// is the record's own copy and the record has no other: a copy-named file that is another file,
// and a record with a third name, stay as they are.
TEST_F(TempFolderRecordTest, ARecordThatIsNoPlainFileOfItsOwnIsLeftAndNothingRemoved) {
    const std::string elsewhere = Outside("elsewhere.txt");
    const std::string named = WithCopy(Host("Named"));
    const std::string text = named + "\n";
    WriteHostFile(elsewhere, text);
    const std::string copyName = Record() + ".kestrane-tmp-Ab12Cd";
    const char* const link =
        "it is a link, and the program reads its own files only as plain files";
    const char* const secondName =
        "it has a second name (a hard link), and the program reads its own files only as files of "
        "their own";
    struct Case {
        const char* what;
        std::function<bool(const std::string&)> make;
        const char* why;
        bool copyNameStays;  // a file under the name of the record's own copy
    };
    const Case cases[] = {
        {"link to a file",
         [&](const std::string& at) { return ::symlink(elsewhere.c_str(), at.c_str()) == 0; }, link,
         false},
        {"FIFO", [](const std::string& at) { return ::mkfifo(at.c_str(), 0600) == 0; },
         "it is not a file", false},
        {"link to /dev/zero",
         [](const std::string& at) { return ::symlink("/dev/zero", at.c_str()) == 0; }, link,
         false},
        {"folder", [](const std::string& at) { return ::mkdir(at.c_str(), 0700) == 0; },
         "it is a folder, not a file", false},
        {"second name of a file",
         [&](const std::string& at) { return ::link(elsewhere.c_str(), at.c_str()) == 0; },
         secondName, false},
        {"second name of a file, another file under its copy's name",
         [&](const std::string& at) {
             WriteHostFile(copyName, "another file");
             return ::link(elsewhere.c_str(), at.c_str()) == 0;
         },
         secondName, true},
        {"its own copy beside it and a third name",
         [&](const std::string& at) {
             WriteHostFile(at, "");
             return ::link(at.c_str(), copyName.c_str()) == 0 &&
                    ::link(at.c_str(), Outside("third").c_str()) == 0;
         },
         secondName, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(Record().c_str());
        ::rmdir(Record().c_str());
        ::unlink(copyName.c_str());
        ASSERT_TRUE(c.make(Record()));
        WithCopy(Host(""));
        EXPECT_EQ(platform::Run().CleanUpAtStart(Editor()), StrayCleanUp::NotKnown);
        EXPECT_EQ(platform::Run().StartNote(),
                  platform::ToWindowsPath(Host("")) +
                      "\\Kestrane Temp Folders.txt could not be used: " + c.why +
                      ". It was left as it is; until it is deleted, no start removes what a "
                      "killed run left.");
        WriteIn(Host("Saved"));
        EXPECT_TRUE(HasCopy(Host("")));
        EXPECT_TRUE(HasCopy(named));
        EXPECT_EQ(ReadHostFile(elsewhere), text);
        EXPECT_EQ(QFileInfo::exists(QString::fromStdString(copyName)), c.copyNameStays);
        struct stat st {};
        ASSERT_EQ(::lstat(Record().c_str(), &st), 0);
        EXPECT_FALSE(S_ISREG(st.st_mode) && st.st_nlink == 1);
        platform::Run().EndRun();
    }
}

// Lines are acted on only when, written plainly, they lie below the program folder (where old
// files may be put back) or the game folder (temporary copies only), reached through no link.
// Everything else stays as it is. The editor drops the rest; Patchwell, which does not know the
// game folder, keeps those lines for the editor's start.
TEST_F(TempFolderRecordTest, OnlyFoldersBelowTheProgramsOwnAreLookedIn) {
    struct Line {
        const char* what;
        std::string line;
        std::string folder;  // where its copies lie
        bool cleaned;
    };
    const std::vector<Line> lines = {
        {"below the program folder", Host("Profiles/Me/Backup"), Host("Profiles/Me/Backup"), true},
        {"below the game folder, CR LF", Game("Maps") + "\r", Game("Maps"), true},
        {"with doubled and trailing slashes", Host("Maps//a///b/"), Host("Maps/a/b"), true},
        {"outside", Outside("Home"), Outside("Home"), false},
        {"outside through //", "/" + Outside("Home2"), Outside("Home2"), false},
        {"through ..", Host("Maps/../../Outside"), Outside("Home3"), false},
        {"relative", "Deep/Relative", Host("Deep/Relative"), false},
        {"through a link to outside", Host("Linked"), Outside("Home4"), false},
        {"through a link at a middle part", Host("LinkedMiddle/x"), Outside("Home5/x"), false},
    };
    for (const bool editor : {true, false}) {
        SCOPED_TRACE(editor ? "the editor" : "Patchwell");
        Kept();
        std::string text;
        for (const Line& l : lines) {
            WithCopy(l.folder);
            WriteHostFile(l.folder + kKept, "old map");
            text += l.line + "\n";
        }
        ::symlink(Outside("Home4").c_str(), Host("Linked").c_str());
        ::symlink(Outside("Home5").c_str(), Host("LinkedMiddle").c_str());
        WriteHostFile(Record(), text);
        char* const before = ::getcwd(nullptr, 0);
        ASSERT_EQ(::chdir(Host("").c_str()), 0);
        EXPECT_EQ(platform::Run().CleanUpAtStart(editor ? Editor() : Patchwell()),
                  StrayCleanUp::Done);
        ASSERT_EQ(::chdir(before), 0);
        std::free(before);
        for (const Line& l : lines) {
            const bool cleaned = l.cleaned && (editor || l.folder.starts_with(Host("")));
            EXPECT_EQ(HasCopy(l.folder), !cleaned) << l.what;
            // Only below the program folder is an old file kept aside by Patchwell: there its
            // copy goes (its target is missing, so it is put back); elsewhere it stays.
            const bool program = cleaned && l.folder.starts_with(Host(""));
            EXPECT_EQ(QFileInfo::exists(QString::fromStdString(l.folder + kKept)), !program)
                << l.what;
            EXPECT_EQ(QFileInfo::exists(QString::fromStdString(l.folder + "/Map.ut2")), program)
                << l.what;
        }
        EXPECT_EQ(
            ReadHostFile(Record()),
            editor ? "" : Game("Maps") + "\n" + Outside("Home") + "\n" + Outside("Home2") + "\n");
        platform::Run().EndRun();
        QDir(QString::fromStdString(Host(""))).removeRecursively();
        QDir(QString::fromStdString(Game(""))).removeRecursively();
        QDir(outside_.path()).removeRecursively();
        QDir().mkpath(outside_.path());
    }
}

// Where a copy cannot be removed (the disk fails), the record keeps its folder, and a later
// start finishes the work. Where the record cannot be rewritten either, it keeps every folder.
TEST_F(TempFolderRecordTest, AFolderNotYetCleanStaysInTheRecord) {
    struct Case {
        const char* what;
        int error;
        bool rewriteFails;
    };
    const Case cases[] = {
        {"EIO", EIO, false},
        {"ENOSPC", ENOSPC, false},
        {"ENOSPC, for the record's rewrite too", ENOSPC, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Kept();
        const std::string clean = WithCopy(Host("Maps/a/b/c"));
        const std::string left = WithCopy(Game("System"));
        const std::string named = clean + "\n" + left + "\n";
        WriteHostFile(Record(), named);
        // The first removal goes through, the second fails.
        int removals = 0;
        kestrane::test::SetWriteFaultForTest([&](WriteStep step, int64_t) {
            if (step == WriteStep::Remove) return removals++ == 0 ? 0 : c.error;
            return step == WriteStep::Write && c.rewriteFails ? c.error : 0;
        });
        EXPECT_EQ(platform::Run().CleanUpAtStart(Editor()), StrayCleanUp::Done);
        kestrane::test::SetWriteFaultForTest(nullptr);
        EXPECT_FALSE(HasCopy(clean));
        EXPECT_TRUE(HasCopy(left));
        EXPECT_EQ(ReadHostFile(Record()), c.rewriteFails ? named : left + "\n");
        platform::Run().EndRun();
        EXPECT_EQ(platform::Run().CleanUpAtStart(Editor()), StrayCleanUp::Done);
        EXPECT_FALSE(HasCopy(left));
        EXPECT_EQ(ReadHostFile(Record()), "");
        platform::Run().EndRun();
    }
}

// A start killed in the middle of its clean-up leaves the record for the next, which removes
// every copy that is left.
TEST_F(TempFolderRecordTest, AStartKilledDuringTheCleanUpLeavesTheRecordForTheNext) {
    constexpr int kFolders = 1500;
    Kept();
    std::vector<std::string> folders;
    std::string text;
    for (int i = 0; i < kFolders; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "F%04d", i);
        folders.push_back(WithCopy(Game(name)));
        text += folders.back() + "\n";
    }
    bool killedMidway = false;
    for (int attempt = 0; attempt < 20 && !killedMidway; ++attempt) {
        for (const std::string& folder : folders) WriteHostFile(folder + kCopy, "a full copy");
        WriteHostFile(Record(), text);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::Run().CleanUpAtStart(Editor());
            ::_exit(0);
        }
        // The folders go in the record's order: once the first is clean, the child is at work.
        int status = 0;
        pid_t ended = 0;
        while (HasCopy(folders.front()) && (ended = ::waitpid(child, &status, WNOHANG)) == 0) {
        }
        ::kill(child, SIGKILL);
        if (ended == 0) {
            ASSERT_EQ(::waitpid(child, &status, 0), child);
        }
        killedMidway = WIFSIGNALED(status) && HasCopy(folders.back());
    }
    ASSERT_TRUE(killedMidway);
    EXPECT_EQ(platform::Run().CleanUpAtStart(Editor()), StrayCleanUp::Done);
    int left = 0;
    for (const std::string& folder : folders) left += HasCopy(folder);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(ReadHostFile(Record()), "");
}

// Another program, as a child: it starts, signals, makes a copy in System that it is still
// writing, and renames it once told to.
class Writer {
  public:
    explicit Writer(std::function<void()> start, const std::string& folder) {
        if (::pipe(ready_) != 0 || ::pipe(go_) != 0) return;
        child_ = ::fork();
        if (child_ != 0) return;
        start();
        platform::FileWriter writer;
        const bool opened = writer.Open(folder + "/User.ini") && writer.Write("saved");
        char byte = 1;
        bool ok = ::write(ready_[1], &byte, 1) == 1 && ::read(go_[0], &byte, 1) == 1;
        ok = ok && opened && writer.Commit();
        ::_exit(ok ? 0 : 1);
    }
    bool Ready() {
        char byte = 0;
        return child_ > 0 && ::read(ready_[0], &byte, 1) == 1;
    }
    // True when the child finished its save.
    bool Finish() {
        char byte = 0;
        int status = 0;
        return ::write(go_[1], &byte, 1) == 1 && ::waitpid(child_, &status, 0) == child_ &&
               WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    ~Writer() {
        for (const int fd : {ready_[0], ready_[1], go_[0], go_[1]}) ::close(fd);
    }

  private:
    int ready_[2] = {-1, -1}, go_[2] = {-1, -1};
    pid_t child_ = -1;
};

// While another program writes, a start removes nothing and keeps the record, however that
// program holds it: by a lock on a record it can write, on one it can only read (another
// user's, or one made read-only), or by a record it made later because none could be made at
// its start. So on an NFS share with its lock service, where the editor's lock on the program
// folder may be refused (the editor then says it runs in its running file) and an exclusive lock
// needs a file open for writing: a refused lock says nothing of another. A start where the file
// system has no locks removes nothing either.
TEST_F(TempFolderRecordTest, AStartWhileAnotherProgramMayWriteRemovesNothing) {
    const std::string system = Game("System");
    using kestrane::test::HostCallSeen;
    using kestrane::test::NfsLock;
    struct Case {
        const char* what;
        std::function<void()> prepare;        // in this process, before the writer starts
        std::function<void()> start;          // the writer's own start
        kestrane::test::HostCallFault locks;  // how the file system answers locks (null: as ext4)
        bool noted;                           // the writer could note its folder
        StrayCleanUp result;
    };
    const auto editorStart = [this] { platform::Run().CleanUpAtStart(Editor()); };
    // The editor's start: its program folder first, then the record.
    const auto claimingStart = [this] {
        platform::Run().ClaimProgramFolder(Host(""));
        platform::Run().CleanUpAtStart(Editor());
    };
    const auto readOnlyRecord = [this] {
        Kept();
        ASSERT_EQ(::chmod(Record().c_str(), 0444), 0);
        ASSERT_EQ(::chmod(dir_.path().toUtf8().constData(), 0777), 0);
        QDir().mkpath(QString::fromStdString(Game("System")));
        ASSERT_EQ(::chmod(Game("").c_str(), 0777), 0);
        ASSERT_EQ(::chmod(Game("System").c_str(), 0777), 0);
    };
    const auto otherUsersStart = [this] {
        // Another user, where the tests run as root: mode bits then hold for it.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(3);
        platform::Run().CleanUpAtStart(Editor());
    };
    const auto nfs = [](int folders) {
        return [folders](const HostCallSeen& call) { return NfsLock(call, true, folders); };
    };
    const Case cases[] = {
        {"a record it can write", [this] { Kept(); }, editorStart, nullptr, true,
         StrayCleanUp::OtherProgramRunning},
        {"a record it can only read", readOnlyRecord, otherUsersStart, nullptr, false,
         StrayCleanUp::OtherProgramRunning},
        {"a record made after its start",
         [this] {
             QDir().mkpath(QString::fromStdString(Host("")));
             ASSERT_EQ(::symlink("/dev/null", Record().c_str()), 0);
         },
         [this] {
             // None could be had at its start; one was made before its copy.
             platform::Run().CleanUpAtStart(Editor());
             ::unlink(Record().c_str());
             Kept();
         },
         nullptr, true, StrayCleanUp::OtherProgramRunning},
        {"NFS with its lock service, the folder's lock taken", [this] { Kept(); }, claimingStart,
         nfs(0), true, StrayCleanUp::OtherProgramRunning},
        {"NFS with its lock service, the folder's lock refused (EBADF)", [this] { Kept(); },
         claimingStart, nfs(EBADF), true, StrayCleanUp::OtherProgramRunning},
        {"NFS with its lock service, the folder's lock refused (EOPNOTSUPP)", [this] { Kept(); },
         claimingStart, nfs(EOPNOTSUPP), true, StrayCleanUp::OtherProgramRunning},
        {"NFS with its lock service, a record it can only read", readOnlyRecord, otherUsersStart,
         nfs(0), false, StrayCleanUp::OtherProgramRunning},
        {"NFS without its lock service", [this] { Kept(); }, claimingStart,
         [](const HostCallSeen& call) { return NfsLock(call, false); }, true,
         StrayCleanUp::NotKnown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(QString::fromStdString(Host(""))).removeRecursively();
        QDir(QString::fromStdString(Game(""))).removeRecursively();
        c.prepare();
        QDir().mkpath(QString::fromStdString(system));
        Writer writer(
            [&] {
                kestrane::test::SetHostCallFaultForTest(c.locks);
                c.start();
            },
            system);
        ASSERT_TRUE(writer.Ready());
        kestrane::test::SetHostCallFaultForTest(c.locks);
        EXPECT_EQ(platform::Run().CleanUpAtStart(Editor()), c.result);
        EXPECT_EQ(FolderEntries(system).size(), 1u);
        EXPECT_TRUE(writer.Finish());
        EXPECT_EQ(FolderEntries(system), std::vector<std::string>{"User.ini"});
        EXPECT_EQ(ReadHostFile(system + "/User.ini"), "saved");
        EXPECT_EQ(ReadHostFile(Record()).find(system + "\n") != std::string::npos, c.noted);
        kestrane::test::SetHostCallFaultForTest(nullptr);
        platform::Run().EndRun();
        // Alone again, with locks, the next start cleans and empties the record it can write.
        ::chmod(Record().c_str(), 0644);
        EXPECT_EQ(platform::Run().CleanUpAtStart(Editor()), StrayCleanUp::Done);
        EXPECT_EQ(ReadHostFile(Record()), "");
        platform::Run().EndRun();
    }
}

// The owner of the run says what it holds: the program folder's lock (or, where that lock is
// refused, the running file standing for it) and the record's shared lock, both let go of for a
// hand-over and taken back, and nothing once the run ends. A folder's lock refused says nothing
// of the record's: on an NFS share with its lock service the record is locked whatever the
// folder's lock answers; without the service nothing is.
TEST_F(TempFolderRecordTest, TheRunSaysWhatItHoldsThroughAHandOver) {
    using kestrane::test::HostCallSeen;
    using platform::FolderClaim;
    using platform::RunHoldings;
    const auto same = [](const RunHoldings& a, const RunHoldings& b) {
        return a.programFolderLocked == b.programFolderLocked && a.runningFile == b.runningFile &&
               a.tempFolderRecord == b.tempFolderRecord &&
               a.tempFolderRecordLocked == b.tempFolderRecordLocked;
    };
    struct Case {
        const char* what;
        kestrane::test::HostCallFault locks;  // null: as ext4
        FolderClaim claim;
        RunHoldings held;
    };
    const auto nfs = [](bool service, int folders) {
        return [=](const HostCallSeen& call) {
            return kestrane::test::NfsLock(call, service, folders);
        };
    };
    const Case cases[] = {
        {"with locks", nullptr, FolderClaim::Locked, {true, false, true, true}},
        {"NFS with its lock service, the folder's lock refused (EBADF)",
         nfs(true, EBADF),
         FolderClaim::ByRunningFile,
         {false, true, true, true}},
        {"NFS with its lock service, the folder's lock refused (ENOLCK)",
         nfs(true, ENOLCK),
         FolderClaim::ByRunningFile,
         {false, true, true, true}},
        {"NFS without its lock service",
         nfs(false, 0),
         FolderClaim::ByRunningFile,
         {false, true, true, false}},
    };
    QDir().mkpath(QString::fromStdString(Host("")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(Record().c_str());
        kestrane::test::SetHostCallFaultForTest(c.locks);
        platform::RunOwner& run = platform::Run();
        EXPECT_TRUE(same(run.Holds(), {}));
        EXPECT_EQ(run.ClaimProgramFolder(Host("")), c.claim);
        // A record only now made, or no locks: nothing is known of other programs.
        EXPECT_EQ(run.CleanUpAtStart(Editor()), StrayCleanUp::NotKnown);
        EXPECT_TRUE(same(run.Holds(), c.held));
        run.LetGoForHandOver();
        EXPECT_TRUE(same(run.Holds(), {false, false, true, false}));
        EXPECT_EQ(QFile::exists(QString::fromStdString(Host("Kestrane_INI Running.txt"))), false);
        EXPECT_TRUE(run.TakeBackAfterHandOver());
        EXPECT_TRUE(same(run.Holds(), c.held));
        run.EndRun();
        EXPECT_TRUE(same(run.Holds(), {}));
        EXPECT_EQ(FolderEntries(Host("")), std::vector<std::string>{"Kestrane Temp Folders.txt"});
        kestrane::test::SetHostCallFaultForTest(nullptr);
    }
}

}  // namespace
