/*
 * Checks the cache.ini model and its helpers against literal files. Each test loads text, acts on
 * it, and compares rows, row lists, paths or rewritten text with exact expected values. Name
 * lengths are judged in the bytes the host disk would use, and packages shared through
 * case-differing GUIDs are decided by which files a temporary folder really holds. The closing
 * tests cover file types and export folders, refusal of names that step out of their folder,
 * reading the delete flag, and adding a key inside its section.
 */
#include "editor/store/cache_ini.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "editor/store/cache_file_types.h"
#include "editor/store/cache_files.h"
#include "editor/store/ini_store.h"
#include "editor/store/ini_writer.h"
#include "editor/store/section_keys.h"
#include "platform/base/ansi.h"

namespace kestrane {
namespace {

// The bytes an escape of "A" would take, as a file holds them: U+0081 and "0041".
const std::string kSpelledA = std::string(1, '\x81') + "0041";

// Joins times copies of text; a count of zero or less gives an empty string.
std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Returns a freshly loaded cache, so each case reads from its own copy.
CacheIni Loaded(std::string_view text) {
    CacheIni cache;
    cache.Load(text);
    return cache;
}

TEST(CacheIni, ClassifiesLinesAndKeepsTheirEnds) {
    // A header is recognised even with '=' inside its brackets, and a line without '=' is Odd.
    // "=Lone.u" is an entry with an empty key, C-1 splits at its first '=', and the last line
    // keeps an empty end.
    const CacheIni c =
        Loaded("[Cache]\r\nA-1=Map.ut2\nno equals\r\n\r\n[x=y]\nB-1=\nC-1=a=b.u\r\n=Lone.u");
    struct Row {
        CacheLineKind kind;
        const char* key;
        const char* value;
        const char* end;
    };
    const Row want[] = {{CacheLineKind::Header, "", "", "\r\n"},
                        {CacheLineKind::Entry, "A-1", "Map.ut2", "\n"},
                        {CacheLineKind::Odd, "", "", "\r\n"},
                        {CacheLineKind::Blank, "", "", "\r\n"},
                        {CacheLineKind::Header, "", "", "\n"},
                        {CacheLineKind::Entry, "B-1", "", "\n"},
                        {CacheLineKind::Entry, "C-1", "a=b.u", "\r\n"},
                        {CacheLineKind::Entry, "", "Lone.u", ""}};
    // Checked first so the loop below never indexes past want.
    ASSERT_EQ(c.LineCount(), std::size(want));
    for (size_t i = 0; i < c.LineCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.Line(i).kind, want[i].kind);
        EXPECT_EQ(c.Line(i).Key(), want[i].key);
        EXPECT_EQ(c.Line(i).Value(), want[i].value);
        EXPECT_EQ(c.Line(i).end, want[i].end);
    }
    // Entries with a file name only: the empty value is neither counted nor listed.
    EXPECT_EQ(c.Entries(), (std::vector<size_t>{1, 6, 7}));
}

// A file name is at most 255 bytes as the host writes it (UTF-8): "é" takes two bytes there,
// "€" three.
TEST(CacheIni, FileNamesCountTheirLengthOnTheHostDisk) {
    struct Case {
        std::string name;
        bool entry;
    };
    const Case cases[] = {
        {std::string(255, 'a'), true},
        {std::string(256, 'a'), false},
        {std::string(125, '\xE9') + ".utx", true},   // 254 bytes
        {std::string(126, '\xE9') + ".utx", false},  // 256
        {std::string(200, '\xE9') + ".utx", false},  // 204 in cache.ini, 404 on the disk
        {std::string(84, '\x80') + ".u", true},      // 254
        {std::string(85, '\x80') + ".u", false},     // 257
        // A 0x81 byte is U+0081, two bytes on the disk, and its hex digits four more.
        {Repeated(kSpelledA, 41) + ".ut2", true},   // 250
        {Repeated(kSpelledA, 42) + ".ut2", false},  // 256
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.size());
        const CacheIni cache = Loaded("[Cache]\r\nA-1=" + c.name + "\r\n");
        // A name too long on the host disk turns the line Odd and keeps it out of Entries, yet
        // Text still returns the line byte for byte.
        EXPECT_EQ(cache.Line(1).kind, c.entry ? CacheLineKind::Entry : CacheLineKind::Odd);
        EXPECT_EQ(cache.Entries().size(), c.entry ? 1u : 0u);
        EXPECT_EQ(cache.Text(), "[Cache]\r\nA-1=" + c.name + "\r\n");
    }
}

TEST(CacheIni, EntriesSharingAPayloadMatchTheirGuidsAsTheHostMatchesNames) {
    // Rows: 1 One.utx, 2 H-1, 3 g-1, 4 an empty G-1, 5 Three.UT2.
    CacheIni cache = Loaded(
        "[Cache]\r\nG-1=One.utx\r\nH-1=Other.u\r\ng-1=Two.utx\r\nG-1=\r\n"
        "G-1=Three.UT2\r\n");
    // g-1 matches G-1 ignoring case. Row 4 has no value, so it is no entry and is left out, and
    // H-1 shares with nobody.
    EXPECT_EQ(cache.SharingPayload(3), (std::vector<size_t>{1, 5}));
    EXPECT_EQ(cache.SharingPayload(2), (std::vector<size_t>{}));
    // Remove keeps the numbers of later rows: row 3 still means Two.utx, while row 1 now names
    // nothing.
    cache.Remove(1);
    EXPECT_EQ(cache.SharingPayload(3), (std::vector<size_t>{5}));
    EXPECT_EQ(cache.SharingPayload(1), (std::vector<size_t>{}));  // removed: names nothing
}

// GUIDs differing only in case name one package exactly when the host takes them to one
// file: two files on a case-sensitive folder are two packages; one file alone is reached by
// either spelling.
TEST(CacheFiles, EntriesShareAPackageWhenTheirGuidsLeadToOneHostFile) {
    const std::string upper = "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC-1";
    const std::string lower = "cccccccccccccccccccccccccccccccc-1";
    // Rows 1 and 2 share the exact upper GUID, row 3 has the lower spelling, and row 4 another
    // GUID.
    const CacheIni cache = Loaded("[Cache]\r\n" + upper + "=Shared.u\r\n" + upper + "=Alias.u\r\n" +
                                  lower + "=Lower.u\r\nD-1=Other.u\r\n");
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::vector<size_t> sharedWithShared;  // row 1
        std::vector<size_t> sharedWithLower;   // row 3
    };
    // With both files on disk, only the exact spelling shares. With one file, both spellings reach
    // it and rows 1 to 3 share. With none, only the exact GUID counts, and row 4 never shares.
    const Case cases[] = {
        {"both spellings on disk", {upper, lower}, {2}, {}},
        {"only the upper one", {upper}, {2, 3}, {1, 2}},
        {"only the lower one", {lower}, {2, 3}, {1, 2}},
        {"neither", {}, {2}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const std::string& guid : c.files) {
            // An empty file named after the GUID with the .uxx ending is enough for the host
            // lookup.
            QFile file(dir.filePath(QString::fromStdString(guid + ".uxx")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // The folder is passed with a trailing slash.
        const std::string folder = dir.path().toStdString() + "/";
        EXPECT_EQ(EntriesSharingPackage(folder, cache, 1), c.sharedWithShared);
        EXPECT_EQ(EntriesSharingPackage(folder, cache, 3), c.sharedWithLower);
        EXPECT_EQ(EntriesSharingPackage(folder, cache, 4), (std::vector<size_t>{}));
    }
}

TEST(CacheFiles, SharedPackageQuestionNamesTheOtherEntries) {
    const std::string tail =
        "\nYes: the file and every entry naming it go.\nNo: only the entry of "
        "T.u goes; the file stays.\nCancel: nothing changes.";
    // Two other names are joined with "and". Seven are cut to the first five followed by "and 2
    // more entries".
    EXPECT_EQ(SharedPackageQuestion("C:\\C\\G.uxx", "T.u", {"A.u", "B.u"}),
              "C:\\C\\G.uxx is the package of T.u, and A.u and B.u name it too.\n\nDelete the "
              "file, and those entries with it?" +
                  tail);
    EXPECT_EQ(SharedPackageQuestion("C:\\C\\G.uxx", "T.u", {"1", "2", "3", "4", "5", "6", "7"}),
              "C:\\C\\G.uxx is the package of T.u, and 1, 2, 3, 4, 5 and 2 more entries name it "
              "too.\n\nDelete the file, and those entries with it?" +
                  tail);
}

TEST(CacheIni, RewriteDropsOnlyTheRemovedLine) {
    struct Case {
        const char* name;
        const char* before;
        const char* remove;
        const char* after;
    };
    // A lone \r inside a line is not a line end. Removing the last line leaves the previous line's
    // end in place, and with two equal names FindEntry finds the first.
    const Case cases[] = {
        {"crlf", "[Cache]\r\nA=a.u\r\nB=b.u\r\nC=c.u\r\n", "b.u", "[Cache]\r\nA=a.u\r\nC=c.u\r\n"},
        {"lf with blank end", "[Cache]\nA=a.u\nB=b.u\n\n", "b.u", "[Cache]\nA=a.u\n\n"},
        {"odd and blank kept", "junk\r\n\r\n[Cache]\nA=a.u\rx\nB=b.u", "b.u",
         "junk\r\n\r\n[Cache]\nA=a.u\rx\n"},
        {"last line without end", "[Cache]\r\nA=a.u\r\nB=b.u", "b.u", "[Cache]\r\nA=a.u\r\n"},
        {"first of two equal names", "A=same.u\r\nB=same.u\r\n", "same.u", "B=same.u\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CacheIni cache = Loaded(c.before);
        // Before any removal, loading and writing back gives the input unchanged.
        EXPECT_EQ(cache.Text(), c.before);
        const auto row = cache.FindEntry(c.remove);
        ASSERT_TRUE(row.has_value());
        cache.Remove(*row);
        EXPECT_EQ(cache.Text(), c.after);
    }
    CacheIni cache = Loaded("A=Map.ut2\r\n");
    EXPECT_FALSE(cache.FindEntry("map.ut2").has_value());  // names compare exactly
}

TEST(CacheFileTypes, TypeByExactExtension) {
    struct Case {
        const char* name;
        int list;  // -1: listed nowhere
        const char* folder;
    };
    // Extensions match exactly, so DM-A.UT2 in capitals is listed nowhere. DM-A.b.ut2 is a map by
    // its last extension.
    const Case cases[] = {{"Pack.u", 0, "System\\"},
                          {"Pack.int", 0, "System\\"},
                          {"DM-A.b.ut2", 1, "Maps\\"},
                          {"T.utx", 2, "Textures\\"},
                          {"M.ogg", 3, "Music\\"},
                          {"S.uax", 4, "Sounds\\"},
                          {"SM.usx", 5, "StaticMeshes\\"},
                          {"A.ukx", 6, "Animations\\"},
                          {"K.ka", 7, "KarmaData\\"},
                          {"DM-A.UT2", -1, ""},
                          {"read.txt", -1, ""},
                          {"NoDot", -1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CacheFileType* type = CacheTypeOf(c.name);
        if (c.list < 0) {
            EXPECT_EQ(type, nullptr);
            EXPECT_FALSE(ExportTarget("C:\\UT2004\\", c.name).has_value());
            continue;
        }
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->list, c.list);
        EXPECT_EQ(ExportTarget("C:\\UT2004\\", c.name),
                  std::string("C:\\UT2004\\") + c.folder + c.name);
    }
    // The count text starts with a space and uses the singular only for 1.
    EXPECT_EQ(CacheCountText(0), " 0 Files In Cache");
    EXPECT_EQ(CacheCountText(1), " 1 File In Cache");
    EXPECT_EQ(CacheCountText(37), " 37 Files In Cache");
}

TEST(CacheFileTypes, NamesFromCacheIniNeverLeaveTheirFolder) {
    for (const char* bad :
         {"..\\..\\Evil.u", "..", ".", "", "sub/x.u", "C:x.u", "\\x.u", "a\tb.u"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(IsPlainFileName(bad));
        EXPECT_FALSE(PayloadPath("C:\\UT2004\\Cache\\", bad).has_value());
        EXPECT_FALSE(ExportTarget("C:\\UT2004\\", bad).has_value());
    }
    // A plain name becomes the cache folder, then the name, then .uxx.
    EXPECT_EQ(PayloadPath("C:\\UT2004\\Cache\\", "AB-1"), "C:\\UT2004\\Cache\\AB-1.uxx");
    // Their bytes are cache.ini's: an escape spelling of "..\" or "A" is no step and no letter.
    const std::string up = std::string(1, '\x81') + "002E" + '\x81' + "002E" + '\x81' + "005C";
    // Each name is taken as bytes and converted with FromAnsi, so both paths hold the escape text
    // literally, under the cache and System folders.
    for (const std::string& name : {up + "Evil.u", "AB" + kSpelledA + "CD.u"}) {
        SCOPED_TRACE(name);
        const auto payload = PayloadPath("C:\\UT2004\\Cache\\", name);
        ASSERT_TRUE(payload.has_value());
        EXPECT_EQ(platform::FromProgramText(*payload),
                  QString("C:\\UT2004\\Cache\\") + platform::FromAnsi(name) + ".uxx");
        const auto target = ExportTarget("C:\\UT2004\\", name);
        ASSERT_TRUE(target.has_value());
        EXPECT_EQ(platform::FromProgramText(*target),
                  QString("C:\\UT2004\\System\\") + platform::FromAnsi(name));
    }
    // A name may start with dots as long as it is more than "." or "..".
    EXPECT_TRUE(IsPlainFileName("..dots are fine.u"));
}

TEST(CacheDeleteValue, TrueFalseNumbersAndAnythingElse) {
    struct Case {
        const char* text;
        bool value;
    };
    // Letter case of True and False is ignored and spaces around them are trimmed. Any nonzero
    // number is true, while empty, "yes" and "1x" are false.
    const Case cases[] = {{"True", true}, {"tRUE", true}, {"False", false}, {"FALSE", false},
                          {"-1", true},   {"2.5", true},  {"0", false},     {"", false},
                          {"yes", false}, {"1x", false},  {" True ", true}};
    for (const Case& c : cases) EXPECT_EQ(CacheDeleteValue(c.text), c.value) << c.text;
}

TEST(SetValueInSection, AddsAMissingKeyInsideItsSectionOnly) {
    // An existing key, matched ignoring case, keeps its spelling and takes the value. A missing
    // key goes after the section's last line, ahead of the blank line before the next section. A
    // missing section is appended with its header, and added lines end in \r\n.
    struct Case {
        const char* name;
        const char* before;
        const char* after;
    };
    // Inputs end without a line end, and so do the results.
    const Case cases[] = {
        {"present, other case", "[Core.System]\r\npurgecachedays=30\r\nX=1",
         "[Core.System]\r\npurgecachedays=7\r\nX=1"},
        {"missing, section followed by another",
         "[Engine.Engine]\r\nA=1\r\n\r\n[Core.System]\r\nSavePath=../Save\r\n\r\n[Next]\r\nB=2",
         "[Engine.Engine]\r\nA=1\r\n\r\n[Core.System]\r\nSavePath=../Save\r\nPurgeCacheDays=7\r\n"
         "\r\n[Next]\r\nB=2"},
        {"missing, last section", "[Core.System]\r\nSavePath=../Save",
         "[Core.System]\r\nSavePath=../Save\r\nPurgeCacheDays=7"},
        {"missing section", "[Engine.Engine]\r\nA=1",
         "[Engine.Engine]\r\nA=1\r\n[Core.System]\r\nPurgeCacheDays=7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IniStore store;
        store.Load(c.before);
        SetValueInSection(store, "[Core.System]", "PurgeCacheDays", "7");
        EXPECT_EQ(WriteIniText(store), c.after);
        // The new row is found like a read one.
        EXPECT_EQ(GetVal(store, "PurgeCacheDays"), "7");
    }
}

}  // namespace
}  // namespace kestrane
