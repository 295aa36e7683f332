// Whole-file writes under failing disks: every step checked, the old file kept, the reason told.
#include "platform/base/file_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cerrno>
#include <csignal>

#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/host_files.h"
#include "platform/base/own_file_names.h"
#include "platform/base/stray_sweep.h"
#include "tests/support/failing_writes.h"
#include "tests/support/faulty_files.h"
#include "tests/support/temp_prefix.h"

namespace {

using kestrane::test::FailingWrites;
using kestrane::test::FolderEntries;
using kestrane::test::TempPrefix;
using kestrane::test::WriteStep;
using Names = std::vector<std::string>;

// Larger than one write block, so the file goes out in a write of its own, not at the final flush.
const std::string kNew(200 * 1024, 'n');

TEST(WriteBytesAtomic, EachFailingStepKeepsTheOldFileAndGivesTheSystemsReason) {
    struct Case {
        WriteStep step;
        int error;
        const char* reason;
        size_t size = kNew.size();
    };
    const Case cases[] = {
        {WriteStep::Create, EACCES, "Permission denied"},
        {WriteStep::Write, ENOSPC, "No space left on device"},
        // A small file goes out in one write, its final flush.
        {WriteStep::Write, EFBIG, "File too large", 12 * 1024},
        {WriteStep::Sync, EIO, "Input/output error"},
        {WriteStep::Close, EIO, "Input/output error"},
        {WriteStep::Rename, EXDEV, "Invalid cross-device link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        TempPrefix prefix;
        prefix.Write("UT2004/System/User.ini", "old");
        FailingWrites failing(c.step, c.error);
        std::string error;
        EXPECT_FALSE(platform::WriteBytesAtomic("C:\\UT2004\\System\\User.ini",
                                                std::string(c.size, 'n'), &error));
        EXPECT_EQ(failing.Failed(), 1);
        EXPECT_EQ(error, c.reason);
        EXPECT_EQ(prefix.Read("UT2004/System/User.ini"), "old");
        EXPECT_EQ(FolderEntries(prefix.SystemFolder()), Names{"User.ini"});
    }
}

// The folder sync comes after the rename (the seam sees the order); when it fails the new file
// is in place and the message says so rather than "unchanged".
TEST(WriteBytesAtomic, SyncsTheFolderAfterTheRename) {
    TempPrefix prefix;
    prefix.Write("UT2004/System/User.ini", "old");
    std::vector<WriteStep> steps;
    kestrane::test::SetWriteFaultForTest([&](WriteStep step, int64_t) {
        steps.push_back(step);
        return step == WriteStep::SyncFolder ? EIO : 0;
    });
    std::string error;
    EXPECT_FALSE(platform::WriteBytesAtomic("C:\\UT2004\\System\\User.ini", kNew, &error));
    kestrane::test::SetWriteFaultForTest(nullptr);
    // A file above one write block goes out in one write; its final flush has no bytes left.
    EXPECT_EQ(steps,
              (std::vector<WriteStep>{WriteStep::Create, WriteStep::Write, WriteStep::Sync,
                                      WriteStep::Close, WriteStep::Rename, WriteStep::SyncFolder}));
    EXPECT_EQ(error,
              "Input/output error (the new file is in place, but its folder could not be synced "
              "to disk)");
    EXPECT_EQ(prefix.Read("UT2004/System/User.ini"), kNew);
    EXPECT_EQ(FolderEntries(prefix.SystemFolder()), Names{"User.ini"});
}

// A real file-size limit, as a full disk gives it: the final flush is cut at 8 KB.
TEST(WriteBytesAtomic, AFileSizeLimitFailsTheFinalFlush) {
    TempPrefix prefix;
    const std::string old(3000, 'o');
    prefix.Write("UT2004/System/User.ini", old);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{8192, 8192};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        const bool ok = platform::WriteBytesAtomic("C:\\UT2004\\System\\User.ini",
                                                   std::string(15 * 1024, 'n'), &error);
        const ssize_t sent = write(pipeEnds[1], error.data(), error.size());
        _exit(ok || sent < 0 ? 1 : 0);
    }
    close(pipeEnds[1]);
    char reason[256] = {};
    const ssize_t got = read(pipeEnds[0], reason, sizeof reason - 1);
    close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(std::string(reason, got > 0 ? static_cast<size_t>(got) : 0), "File too large");
    EXPECT_EQ(prefix.Read("UT2004/System/User.ini"), old);
    EXPECT_EQ(FolderEntries(prefix.SystemFolder()), Names{"User.ini"});
}

TEST(WriteBytesAtomic, WritesThroughALinkAndRefusesOneThatLoops) {
    TempPrefix prefix;
    prefix.Write("Saved/User.ini", "old");
    const std::string system = prefix.SystemFolder();
    ASSERT_TRUE(QFile::link(QString::fromStdString(prefix.DriveC() + "/Saved/User.ini"),
                            QString::fromStdString(system + "/User.ini")));
    ASSERT_TRUE(platform::WriteBytesAtomic("C:\\UT2004\\System\\User.ini", "new"));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(system + "/User.ini")).isSymLink());
    EXPECT_EQ(prefix.Read("Saved/User.ini"), "new");

    const QString loop = QString::fromStdString(system + "/Kestrane.ini");
    ASSERT_TRUE(QFile::link(loop, loop));
    std::string error;
    EXPECT_FALSE(platform::WriteBytesAtomic("C:\\UT2004\\System\\Kestrane.ini", "x", &error));
    EXPECT_EQ(error, "it is a link that loops or leads nowhere");
    EXPECT_EQ(QFileInfo(loop).symLinkTarget(), loop);
    EXPECT_EQ(FolderEntries(system), (Names{"Kestrane.ini", "User.ini"}));
}

TEST(CopyFile, AFailedCopyLeavesNoTargetAndSaysWhy) {
    // A block part-way, and a small file's final flush.
    for (const size_t size : {100 * 1024, 1024}) {
        TempPrefix prefix;
        prefix.Write("UT2004/Cache/A.uxx", std::string(size, 'p'));
        prefix.Write("UT2004/Maps/Old.ut2", "old");
        FailingWrites failing(WriteStep::Write, ENOSPC);
        std::string error;
        EXPECT_FALSE(platform::CopyFile("C:\\UT2004\\Cache\\A.uxx", "C:\\UT2004\\Maps\\New.ut2",
                                        false, &error));
        EXPECT_EQ(error, "No space left on device");
        EXPECT_FALSE(platform::CopyFile("C:\\UT2004\\Cache\\A.uxx", "C:\\UT2004\\Maps\\Old.ut2",
                                        false, &error));
        EXPECT_EQ(prefix.Read("UT2004/Maps/Old.ut2"), "old");
        EXPECT_EQ(FolderEntries(prefix.GameFolder() + "/Maps"), Names{"Old.ut2"});
    }
}

// Only the writer's own temporary names go; a backup, a look-alike, a folder or a link stays.
TEST(RemoveStrayTempFiles, RemovesOnlyTheWritersOwnTemporaryFiles) {
    TempPrefix prefix;
    const char* gone[] = {"User.ini.kestrane-tmp-Ab12Cd",
                          "Profiles/Me/UT2004.ini.kestrane-tmp-zz9ZZ9"};
    const char* kept[] = {"User.ini",
                          "User.ini.backup",
                          "User.ini.Ab12Cd",
                          "User.ini.kestrane-tmp-Ab12C",
                          "User.ini.kestrane-tmp-Ab12Cde",
                          "User.ini.kestrane-tmp-Ab_2Cd",
                          ".kestrane-tmp-Ab12Cd",
                          "Profiles/Me/Deep/Down/x.kestrane-tmp-Ab12Cd"};
    for (const char* name : gone) prefix.Write(std::string("Kestrane/") + name, "partial");
    for (const char* name : kept) prefix.Write(std::string("Kestrane/") + name, "keep");
    const std::string folder = prefix.ProgramFolder();
    ASSERT_TRUE(QFile::link(QString::fromStdString(folder + "/User.ini"),
                            QString::fromStdString(folder + "/Link.kestrane-tmp-Ab12Cd")));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder + "/Folder.kestrane-tmp-Ab12Cd")));
    // A link to a folder elsewhere is not gone into.
    prefix.Write("Elsewhere/User.ini.kestrane-tmp-Ab12Cd", "not ours to look at");
    ASSERT_TRUE(QFile::link(QString::fromStdString(prefix.DriveC() + "/Elsewhere"),
                            QString::fromStdString(folder + "/Profiles/Linked")));

    EXPECT_EQ(platform::RemoveStrayTempFiles("C:\\Kestrane", 2), 2);
    for (const char* name : gone)
        EXPECT_FALSE(QFile::exists(QString::fromStdString(folder + "/" + name))) << name;
    for (const char* name : kept) EXPECT_EQ(prefix.Read(std::string("Kestrane/") + name), "keep");
    EXPECT_TRUE(
        QFileInfo(QString::fromStdString(folder + "/Link.kestrane-tmp-Ab12Cd")).isSymLink());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(folder + "/Folder.kestrane-tmp-Ab12Cd")).isDir());
    EXPECT_EQ(prefix.Read("Elsewhere/User.ini.kestrane-tmp-Ab12Cd"), "not ours to look at");
}

// exFAT, NTFS, vfat and SMB shares keep names in UTF-16: a name that is not whole UTF-8 cannot
// be made there ("Invalid or incomplete multibyte or wide character"). The host's file system
// with that rule for the copies a write makes, whose names it keeps.
class Utf16Names {
  public:
    Utf16Names() {
        kestrane::test::SetHostCallFaultForTest([this](const kestrane::test::HostCallSeen& call) {
            if (call.call != kestrane::test::HostCall::MakeTemp) return 0;
            const std::string name = call.path.substr(call.path.rfind('/') + 1);
            if (QString::fromUtf8(name).toUtf8().toStdString() != name) return EILSEQ;
            copies.push_back(name);
            return 0;
        });
    }
    ~Utf16Names() { kestrane::test::SetHostCallFaultForTest(nullptr); }
    Utf16Names(const Utf16Names&) = delete;
    Utf16Names& operator=(const Utf16Names&) = delete;

    Names copies;
};

// A name longer than the 200 bytes a copy's name keeps of it, with a letter of two, three or
// four bytes across byte 200: the copy keeps the whole letters before it, so that a file system
// of UTF-16 names can make it and the file is written.
TEST(FileWriter, ALongNameIsCutBetweenLettersForItsCopy) {
    auto repeat = [](const std::string& letter, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += letter;
        return text;
    };
    struct Case {
        std::string name;
        std::string kept;  // what the copy's name begins with
    };
    const Case cases[] = {
        {"a" + repeat("\xD0\x96", 110) + ".ut2", "a" + repeat("\xD0\x96", 99)},
        {"a" + repeat("\xE8\xAA\x9E", 70) + ".ut2", "a" + repeat("\xE8\xAA\x9E", 66)},
        {"a" + repeat("\xF0\x9F\x98\x80", 60) + ".ut2", "a" + repeat("\xF0\x9F\x98\x80", 49)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.size());
        TempPrefix prefix;
        Utf16Names files;
        platform::FileWriter writer;
        ASSERT_TRUE(writer.Open(prefix.SystemFolder() + "/" + c.name)) << writer.Error();
        EXPECT_TRUE(writer.Write("new") && writer.Commit()) << writer.Error();
        EXPECT_EQ(prefix.Read("UT2004/System/" + c.name), "new");
        EXPECT_EQ(FolderEntries(prefix.SystemFolder()), Names{c.name});
        ASSERT_EQ(files.copies.size(), 1u);
        EXPECT_EQ(files.copies[0].substr(0, files.copies[0].size() - 20), c.kept);
    }
}

// The writer's names: its temporary copies and the old files it keeps where the swap is
// refused; a look-alike is neither.
TEST(ClassifyOwnFileName, TellsTemporaryCopiesFromKeptOldFiles) {
    using platform::OwnFileKind;
    const std::pair<const char*, OwnFileKind> cases[] = {
        {"User.ini.kestrane-tmp-Ab12Cd", OwnFileKind::Temp},
        {"Map.ut2.kestrane-old-x9Y8z7", OwnFileKind::KeptOld},
        {"a.kestrane-tmp-Ab12Cd.kestrane-old-Ab12Cd", OwnFileKind::KeptOld},
        {"Map.ut2", OwnFileKind::None},
        {".kestrane-old-Ab12Cd", OwnFileKind::None},
        {"Map.ut2.kestrane-old-Ab12C", OwnFileKind::None},
        {"Map.ut2.kestrane-old-Ab12Cde", OwnFileKind::None},
        {"Map.ut2.kestrane-old-Ab_2Cd", OwnFileKind::None},
        {"Map.ut2.kestrane-OLD-Ab12Cd", OwnFileKind::None},
        {"Map.ut2.kestrane-old-Ab12Cd.ut2", OwnFileKind::None},
    };
    for (const auto& [name, kind] : cases) {
        EXPECT_EQ(platform::ClassifyOwnFileName(name), kind) << name;
        EXPECT_EQ(platform::IsOwnTempFileName(name), kind != OwnFileKind::None) << name;
    }
}

// A kept old file beside its target is a leftover and goes; one whose target is missing is
// the only copy of that file and takes its place again.
TEST(RemoveStrayTempFiles, PutsBackAKeptOldFileWhoseTargetIsMissing) {
    TempPrefix prefix;
    prefix.Write("Kestrane/Map.ut2", "new map");
    prefix.Write("Kestrane/Map.ut2.kestrane-old-Ab12Cd", "old map");
    prefix.Write("Kestrane/Pack.ut2.kestrane-old-Zz9Zz9", "old pack");
    prefix.Write("Kestrane/Pack.ut2.kestrane-tmp-Qq1Qq1", "new pack");
    prefix.Write("Kestrane/Maps/Deep.ut2.kestrane-old-Ab12Cd", "old deep");
    EXPECT_EQ(platform::RemoveStrayTempFiles("C:\\Kestrane", 1), 4);
    EXPECT_EQ(prefix.Read("Kestrane/Map.ut2"), "new map");
    EXPECT_EQ(prefix.Read("Kestrane/Pack.ut2"), "old pack");
    EXPECT_EQ(prefix.Read("Kestrane/Maps/Deep.ut2"), "old deep");
    EXPECT_EQ(FolderEntries(prefix.ProgramFolder()), (Names{"Map.ut2", "Maps", "Pack.ut2"}));
    EXPECT_EQ(FolderEntries(prefix.ProgramFolder() + "/Maps"), Names{"Deep.ut2"});
}

// A swap refused in any way a file system answers (some FUSE and SMB mounts say EPERM or EACCES
// where they only lack it) keeps the old file aside by a link, or, where the link is refused too
// in any of its ways, by a rename: placed, the new file is in; put back, the old one is.
TEST(FileWriter, WhereTheSwapIsRefusedTheOldFileIsKeptAsideAndPutBack) {
    struct Refusals {
        int swap;
        int link;  // 0: links work
    };
    for (const Refusals r :
         {Refusals{EINVAL, 0}, Refusals{ENOSYS, 0}, Refusals{EOPNOTSUPP, 0}, Refusals{EPERM, 0},
          Refusals{EACCES, 0}, Refusals{EINVAL, EPERM}, Refusals{EINVAL, EACCES},
          Refusals{EINVAL, ENOTSUP}, Refusals{EINVAL, EMLINK}}) {
        SCOPED_TRACE(testing::Message() << "swap " << r.swap << ", link " << r.link);
        TempPrefix prefix;
        prefix.Write("Kestrane/Map.ut2", "old map");
        const kestrane::test::ScopedWriteFault refused([r](WriteStep step, int64_t) {
            return step == WriteStep::Exchange ? r.swap : step == WriteStep::Link ? r.link : 0;
        });
        platform::FileWriter writer;
        ASSERT_TRUE(writer.Open(prefix.ProgramFolder() + "/Map.ut2"));
        ASSERT_TRUE(writer.Write("new map") && writer.Finish() && writer.Sync());
        EXPECT_TRUE(writer.Place()) << writer.Error();
        EXPECT_EQ(prefix.Read("Kestrane/Map.ut2"), "new map");
        EXPECT_TRUE(writer.Unplace());
        EXPECT_EQ(prefix.Read("Kestrane/Map.ut2"), "old map");
        EXPECT_EQ(FolderEntries(prefix.ProgramFolder()), Names{"Map.ut2"});
    }
}

}  // namespace
