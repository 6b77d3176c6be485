/*
 * Runs the file helpers against a real temporary folder and checks both the result and what is
 * left on disk. Replacing a file goes through one state object: an optional prepare opens a
 * temporary, staging puts the text in it, and commit moves it over the target or abandon drops it.
 * Folder listings after these steps are how leftovers are caught. Failure cases also check that an
 * error text was given and that existing content survived.
 */
#include "engine/io/Files.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace engine {
namespace {

// The fixture is built anew for each test, so no test sees the files of another.
class FilesTest : public ::testing::Test {
protected:
    TempFolder temp;
};

TEST_F(FilesTest, ReadAllTextDropsOnlyALeadingByteOrderMark) {
    struct Case {
        std::string bytes;
        std::string expected;
    };
    // A mark by itself reads as empty text, and of two marks in a row just the first goes. Two of
    // its three bytes, or a mark after other text, are content and stay. The last row gives its
    // length, since a string built from the bare literal would end at the zero byte.
    const Case cases[] = {
        {"\xEF\xBB\xBF{\"a\":1}", "{\"a\":1}"},
        {"\xEF\xBB\xBF", ""},
        {"{\"a\":1}", "{\"a\":1}"},
        {"x\xEF\xBB\xBFy", "x\xEF\xBB\xBFy"},
        {"\xEF\xBB{", "\xEF\xBB{"},
        {"\xEF\xBB\xBF\xEF\xBB\xBFz", "\xEF\xBB\xBFz"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        auto file = temp / "text.json";
        ASSERT_TRUE(Files::WriteAllText(file, c.bytes));
        auto text = Files::ReadAllText(file);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.expected);
    }
}

TEST_F(FilesTest, ReadAllTextReportsMissingFilesAndFolders) {
    std::string error;
    EXPECT_FALSE(Files::ReadAllText(temp / "missing.txt", &error).has_value());
    EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;

    // Cleared so that the message of the first failure cannot satisfy the check of the second.
    error.clear();
    // On Linux a folder can be opened for reading and fails at the read itself, so a check of the
    // open alone would miss this case.
    EXPECT_FALSE(Files::ReadAllText(temp.path(), &error).has_value());
    EXPECT_FALSE(error.empty());
}

TEST_F(FilesTest, WriteAllTextTruncates) {
    auto file = temp / "a.txt";
    ASSERT_TRUE(Files::WriteAllText(file, "a much longer first text"));
    // Without truncation the first five bytes would be overwritten and the file would read "shorth
    // longer first text".
    ASSERT_TRUE(Files::WriteAllText(file, "short"));
    // An optional with no value is unequal to any string, so this one comparison also covers a
    // failed read.
    EXPECT_EQ(Files::ReadAllText(file), "short");

    std::string error;
    // The parent folder does not exist, and a plain write reports that instead of making it.
    EXPECT_FALSE(Files::WriteAllText(temp / "no" / "a.txt", "x", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(FilesTest, AtomicWriteReplacesContentAndLeavesNoTemporary) {
    auto file = temp / "save.dat";
    ASSERT_TRUE(Files::WriteAllTextAtomic(file, "first version, rather long"));
    EXPECT_EQ(Files::ReadAllText(file), "first version, rather long");
    ASSERT_TRUE(Files::WriteAllTextAtomic(file, "second"));
    EXPECT_EQ(Files::ReadAllText(file), "second");
    // Empty text is a valid replacement: the file must exist with no bytes, which reads as an
    // empty string and not as a missing value.
    ASSERT_TRUE(Files::WriteAllTextAtomic(file, ""));
    EXPECT_EQ(Files::ReadAllText(file), "");
    // The listing includes names that begin with a dot, so a hidden temporary left by any of the
    // three writes would show up here.
    EXPECT_EQ(Files::ListFiles(temp.path()), std::vector<std::string>{"save.dat"});
}

TEST_F(FilesTest, AtomicWriteIntoMissingFolderFailsAndCreatesNothing) {
    std::string error;
    EXPECT_FALSE(Files::WriteAllTextAtomic(temp / "missing" / "save.dat", "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Files::Exists(temp / "missing"));
    // Looks at the whole folder, since a temporary could also have been left beside the missing
    // one.
    EXPECT_TRUE(std::filesystem::is_empty(temp.path()));
}

TEST_F(FilesTest, AtomicWriteThatCannotReplaceRemovesItsTemporary) {
    // A folder in the target's place makes the final rename fail after the temporary was written.
    auto target = temp / "save.dat";
    ASSERT_TRUE(Files::CreateDirectories(target));
    // The file inside lets the end of the test prove that the folder in the way was neither
    // emptied nor replaced.
    ASSERT_TRUE(Files::WriteAllText(target / "inside.txt", "old"));
    // A neighbour that the cleanup after the failed rename must leave alone.
    ASSERT_TRUE(Files::WriteAllText(temp / "other.txt", "keep"));

    std::string error;
    EXPECT_FALSE(Files::WriteAllTextAtomic(target, "new", &error));
    EXPECT_NE(error.find("save.dat"), std::string::npos) << error;

    std::vector<std::string> entries;
    // Walks the folder directly because the file listing leaves out folders, and the target is one
    // here. The iterator gives no fixed order, hence the sort before comparing.
    for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
        entries.push_back(entry.path().filename().string());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"other.txt", "save.dat"}));
    EXPECT_EQ(Files::ReadAllText(target / "inside.txt"), "old");
}

TEST_F(FilesTest, AStagedReplaceShowsOnlyOnceCommittedAndAnAbandonedOneLeavesNothing) {
    auto file = temp / "save.dat";
    ASSERT_TRUE(Files::WriteAllText(file, "old"));
    Files::StagedReplace staged;
    ASSERT_TRUE(Files::StageReplace(file.native(), "abandoned", staged));
    EXPECT_TRUE(staged.staged());
    // Without a prepare step the staged text sits in a named temporary beside the target, so two
    // files are listed until it is abandoned or committed.
    EXPECT_EQ(Files::ListFiles(temp.path()).size(), 2u);
    Files::AbandonReplace(staged);
    EXPECT_FALSE(staged.staged());
    EXPECT_EQ(Files::ListFiles(temp.path()), std::vector<std::string>{"save.dat"});

    // Staging again into the same buffers; the old content stays until the commit.
    ASSERT_TRUE(Files::StageReplace(file.native(), "new", staged));
    EXPECT_EQ(Files::ReadAllText(file), "old");
    ASSERT_TRUE(Files::CommitReplace(staged));
    EXPECT_FALSE(staged.staged());
    EXPECT_EQ(Files::ReadAllText(file), "new");
    EXPECT_EQ(Files::ListFiles(temp.path()), std::vector<std::string>{"save.dat"});

    std::string error;
    // The earlier commit used up the staged state, so a second one has nothing to move and must
    // report failure.
    EXPECT_FALSE(Files::CommitReplace(staged, &error));
    EXPECT_FALSE(error.empty());
    // A failed stage must leave the object unstaged, or a later commit would act on a temporary
    // that was not made.
    EXPECT_FALSE(Files::StageReplace((temp / "missing" / "save.dat").native(), "x", staged, &error));
    EXPECT_FALSE(staged.staged());
    EXPECT_EQ(Files::ListFiles(temp.path()), std::vector<std::string>{"save.dat"});
}

// A temporary made ahead of time leaves no trace until its commit, serves only its own folder
// and only while that folder is there.
TEST_F(FilesTest, APreparedTemporaryIsInvisibleUntilCommittedAndServesOnlyItsFolder) {
    auto file = temp / "save.dat";
    ASSERT_TRUE(Files::WriteAllText(file, "old"));
    Files::StagedReplace staged;
    // Not every file system can create a file without a name and link it in later. Where that is
    // refused, prepare returns false and the rest of the test has nothing to examine.
    if (!Files::PrepareReplace(file.native(), staged)) GTEST_SKIP() << "no linkable unnamed temporaries here";
    EXPECT_TRUE(staged.prepared);
    // Prepared and staged are separate states: a temporary is open, but it holds no text that
    // could be committed yet.
    EXPECT_FALSE(staged.staged());
    EXPECT_EQ(Files::ListFiles(temp.path()), std::vector<std::string>{"save.dat"});
    // Remembered to prove that staging writes into the file already open instead of opening
    // another.
    const int preparedFd = staged.fd;
    ASSERT_TRUE(Files::StageReplace(file.native(), "new", staged));
    EXPECT_TRUE(staged.staged());
    EXPECT_EQ(staged.fd, preparedFd);
    // Still one entry although the text is staged, unlike staging without a prepare, where the
    // temporary has a name.
    EXPECT_EQ(Files::ListFiles(temp.path()), std::vector<std::string>{"save.dat"});
    ASSERT_TRUE(Files::CommitReplace(staged));
    EXPECT_EQ(Files::ReadAllText(file), "new");
    EXPECT_EQ(Files::ListFiles(temp.path()), std::vector<std::string>{"save.dat"});
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // A file created without a name starts with no links. After the commit it must have exactly
    // one; a count of two would mean that a temporary name still points to it.
    EXPECT_EQ(info.st_nlink, 1u);

    // Another folder: the prepared temporary is dropped and a named one is made there.
    const auto otherFolder = temp / "other";
    ASSERT_TRUE(Files::CreateDirectories(otherFolder));
    // Prepared for the first folder, then staged for the second: a link cannot be counted on to
    // reach from one folder's file system to another's, so the temporary belongs to the folder it
    // was made for.
    ASSERT_TRUE(Files::PrepareReplace(file.native(), staged));
    ASSERT_TRUE(Files::StageReplace((otherFolder / "save.dat").native(), "elsewhere", staged));
    EXPECT_FALSE(staged.unnamed);
    // The target does not exist there yet, so the single entry is the named temporary itself.
    EXPECT_EQ(Files::ListFiles(otherFolder).size(), 1u);
    ASSERT_TRUE(Files::CommitReplace(staged));
    EXPECT_EQ(Files::ReadAllText(otherFolder / "save.dat"), "elsewhere");
    EXPECT_EQ(Files::ReadAllText(file), "new");

    // Its folder removed since: staging fails as it would without one, so the caller can make
    // the folder and stage again.
    ASSERT_TRUE(Files::PrepareReplace((otherFolder / "save.dat").native(), staged));
    // The open descriptor outlives the folder, so a stage that trusted it would succeed and leave
    // the failure to the commit.
    std::filesystem::remove_all(otherFolder);
    std::string error;
    EXPECT_FALSE(Files::StageReplace((otherFolder / "save.dat").native(), "lost", staged, &error));
    // The message has to speak of the temporary, which shows that making one was what failed.
    EXPECT_NE(error.find("temporary"), std::string::npos) << error;
    EXPECT_FALSE(staged.staged());
    // A negative descriptor means none is held: the prepared one must be let go on this failure
    // too.
    EXPECT_LT(staged.fd, 0);

    // Abandoned before any write: nothing was ever on disk.
    ASSERT_TRUE(Files::PrepareReplace(file.native(), staged));
    Files::AbandonReplace(staged);
    EXPECT_LT(staged.fd, 0);
    EXPECT_FALSE(staged.prepared);
    EXPECT_EQ(Files::ListFiles(temp.path()), std::vector<std::string>{"save.dat"});
}

// The zeros a prepared temporary holds ahead of the text never reach the file: a text shorter
// than them, of their size, or longer than them lands exactly, and so does an empty one.
TEST_F(FilesTest, APreparedReserveIsCutToTheStagedText) {
    auto file = temp / "save.dat";
    Files::StagedReplace staged;
    // This first prepare just probes for support and is abandoned at once; the loop then prepares
    // afresh for each size.
    if (!Files::PrepareReplace(file.native(), staged, 4096)) GTEST_SKIP() << "no linkable unnamed temporaries here";
    Files::AbandonReplace(staged);
    // Covers no text, less than the 4096 reserved bytes, exactly that many, and more. Were the
    // reserve not cut, the text of 5 would read back as 4096 bytes ending in zeros.
    for (const std::size_t size : {std::size_t{0}, std::size_t{5}, std::size_t{4096}, std::size_t{10000}}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(Files::PrepareReplace(file.native(), staged, 4096));
        EXPECT_EQ(staged.reserved, 4096u);
        std::string text(size, 'x');
        // Distinct ends make a text that was shifted or lost its last byte differ; size 5 gives
        // "axxxz". The empty string is skipped because it has no front or back to assign.
        if (size > 0) text.front() = 'a', text.back() = 'z';
        ASSERT_TRUE(Files::StageReplace(file.native(), text, staged));
        ASSERT_TRUE(Files::CommitReplace(staged));
        // The count must fall back to zero with the commit, as the same object is prepared again
        // in the next round.
        EXPECT_EQ(staged.reserved, 0u);
        EXPECT_EQ(Files::ReadAllText(file), text);
        EXPECT_EQ(Files::ListFiles(temp.path()), std::vector<std::string>{"save.dat"});
    }
    // Staged into another folder, the reserved temporary is dropped and the new one has none.
    const auto other = temp / "other";
    ASSERT_TRUE(Files::CreateDirectories(other));
    ASSERT_TRUE(Files::PrepareReplace(file.native(), staged, 4096));
    ASSERT_TRUE(Files::StageReplace((other / "save.dat").native(), "fresh", staged));
    EXPECT_EQ(staged.reserved, 0u);
    ASSERT_TRUE(Files::CommitReplace(staged));
    EXPECT_EQ(Files::ReadAllText(other / "save.dat"), "fresh");
}

TEST_F(FilesTest, CopyHonoursOverwrite) {
    struct Case {
        bool targetExists;
        bool overwrite;
        bool succeeds;
        std::string targetAfter;
    };
    // Just one of the four combinations fails: the target exists and overwriting is not allowed.
    // It must then keep its own text.
    const Case cases[] = {
        {false, false, true, "source"},
        {false, true, true, "source"},
        {true, false, false, "target"},
        {true, true, true, "source"},
    };
    auto from = temp / "from.txt";
    auto to = temp / "to.txt";
    ASSERT_TRUE(Files::WriteAllText(from, "source"));
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "exists " << c.targetExists << ", overwrite " << c.overwrite);
        // Deleting an absent file counts as success, so this gives every row a clean start, the
        // first one included.
        ASSERT_TRUE(Files::Delete(to));
        if (c.targetExists) {
            ASSERT_TRUE(Files::WriteAllText(to, "target"));
        }
        std::string error;
        EXPECT_EQ(Files::Copy(from, to, c.overwrite, &error), c.succeeds);
        // The error text is filled exactly when the copy fails, so a caller may rely on either
        // sign.
        EXPECT_EQ(error.empty(), c.succeeds) << error;
        EXPECT_EQ(Files::ReadAllText(to), c.targetAfter);
        EXPECT_EQ(Files::ReadAllText(from), "source");
    }

    std::string error;
    // Overwriting is allowed here, so the missing source is the sole cause of failure, and no
    // empty target may be left behind.
    EXPECT_FALSE(Files::Copy(temp / "missing.txt", temp / "copy.txt", true, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Files::Exists(temp / "copy.txt"));
}

TEST_F(FilesTest, DeleteSucceedsWhenThePathIsGone) {
    auto file = temp / "a.txt";
    ASSERT_TRUE(Files::WriteAllText(file, "x"));
    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
    // The goal is that the path is gone, so a second delete of the same file is a success and not
    // an error.
    EXPECT_TRUE(Files::Delete(file));

    auto folder = temp / "full";
    ASSERT_TRUE(Files::CreateDirectories(folder));
    ASSERT_TRUE(Files::WriteAllText(folder / "b.txt", "x"));
    std::string error;
    // Deletion does not descend into folders: one with content is refused and the file in it
    // stays.
    EXPECT_FALSE(Files::Delete(folder, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(Files::Exists(folder / "b.txt"));
}

TEST_F(FilesTest, CreateDirectoriesMakesParentsAndRejectsAFileInTheWay) {
    EXPECT_TRUE(Files::CreateDirectories(temp / "a" / "b" / "c"));
    EXPECT_TRUE(std::filesystem::is_directory(temp / "a" / "b" / "c"));
    // Repeating the call on folders that exist succeeds, so callers need no check beforehand.
    EXPECT_TRUE(Files::CreateDirectories(temp / "a" / "b" / "c"));

    ASSERT_TRUE(Files::WriteAllText(temp / "file", "x"));
    std::string error;
    // An existing path is enough for success only if it is a folder. The case below has the file
    // as a parent instead of as the last part.
    EXPECT_FALSE(Files::CreateDirectories(temp / "file", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Files::CreateDirectories(temp / "file" / "sub"));
}

TEST_F(FilesTest, ListFilesGivesSortedNamesOfFilesOnly) {
    for (const char* name : {"b.json", "a.json", "C.json", ".hidden", "a.json.bak"})
        ASSERT_TRUE(Files::WriteAllText(temp / name, "x"));
    ASSERT_TRUE(Files::CreateDirectories(temp / "folder"));
    ASSERT_TRUE(Files::WriteAllText(temp / "folder" / "nested.json", "x"));

    // Names sort by byte value: the dot comes before capitals and capitals before small letters. A
    // name that is the start of another goes first, so a.json precedes a.json.bak. The folder and
    // the file nested in it are left out.
    EXPECT_EQ(Files::ListFiles(temp.path()),
              (std::vector<std::string>{".hidden", "C.json", "a.json", "a.json.bak", "b.json"}));
    // A missing folder gives an empty list, the same answer as a folder without files.
    EXPECT_TRUE(Files::ListFiles(temp / "missing").empty());
}

TEST_F(FilesTest, ReadRegularFileReadsOnlyRegularFilesWithinTheCap) {
    using S = Files::ReadStatus;
    // The literal is split because a hex escape takes every hex digit that follows, so the digits
    // of the text would become part of the last byte.
    ASSERT_TRUE(Files::WriteAllText(temp / "ten.txt", "\xEF\xBB\xBF" "0123456"));  // 10 bytes
    // Opening a pipe for reading normally waits for a writer. None exists here, so a plain
    // blocking open would hang the test.
    ASSERT_EQ(::mkfifo((temp / "pipe").c_str(), 0600), 0);
    // Reading this device has no end, so the refusal must come from the kind of file and not from
    // running into the cap.
    std::filesystem::create_symlink("/dev/zero", temp / "device");
    std::filesystem::create_directories(temp / "folder");
    struct Case {
        const char* name;
        std::size_t maxBytes;
        S status;
        const char* text;
    };
    // The cap counts the bytes on disk, mark included: 3 + 7 = 10 fits a cap of 10 and exceeds one
    // of 9, although the returned text has 7 characters.
    const Case cases[] = {
        {"ten.txt", 10, S::Read, "0123456"},   {"ten.txt", 9, S::TooLarge, ""},
        {"missing", 10, S::Missing, ""},       {"pipe", 10, S::NotRegular, ""},
        {"device", 1 << 20, S::NotRegular, ""}, {"folder", 10, S::NotRegular, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " max " + std::to_string(c.maxBytes));
        // Preset so that each refusal has to clear the caller's text, not just leave it as it was.
        std::string text = "old";
        std::string error;
        EXPECT_EQ(Files::ReadRegularFile(temp / c.name, c.maxBytes, text, &error), c.status);
        EXPECT_EQ(text, c.text);
        if (c.status != S::Read) {
            EXPECT_NE(error.find(c.name), std::string::npos) << error;
        }
    }
}

TEST_F(FilesTest, SameContentComparesBytesOfRegularFiles) {
    const std::string big(100 * 1024, 'x');
    std::string other = big;
    // The differing byte lies past the first 64 KiB, so a comparison that stopped after one block
    // of that size would miss it.
    other[70 * 1024] = 'y';
    ASSERT_TRUE(Files::WriteAllText(temp / "a", big));
    ASSERT_TRUE(Files::WriteAllText(temp / "b", big));
    ASSERT_TRUE(Files::WriteAllText(temp / "c", other));
    // One byte shorter and otherwise the same, so it equals the start of the other file and
    // differs in length alone.
    ASSERT_TRUE(Files::WriteAllText(temp / "short", big.substr(1)));
    EXPECT_TRUE(Files::SameContent(temp / "a", temp / "b"));
    EXPECT_FALSE(Files::SameContent(temp / "a", temp / "c"));
    EXPECT_FALSE(Files::SameContent(temp / "a", temp / "short"));
    EXPECT_FALSE(Files::SameContent(temp / "a", temp / "missing"));
    // Even the same path on both sides is no match when it names a folder.
    EXPECT_FALSE(Files::SameContent(temp.path(), temp.path()));
}

TEST_F(FilesTest, LeftoverTemporariesOfDeadProcessesAreRemoved) {
    // A process that has ended: its pid is free (unless reused at once, which the kernel avoids).
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Leaves at once without running exit handlers, which in the child would act on a copy of the
    // test program's state.
    if (child == 0) ::_exit(0);
    int status = 0;
    // Until it is waited for, an ended child keeps its pid as a zombie and would still look like a
    // live process.
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    const auto target = temp / "save.dat";
    // The name carries the target's name and, after the tmp mark, the pid of the process that made
    // it, which is what decides whether the file is a leftover.
    const std::string dead = ".save.dat.tmp-" + std::to_string(child) + "-0-1f-0";
    const std::string mine = ".save.dat.tmp-" + std::to_string(::getpid()) + "-3-2a-0";
    const std::string parent = ".save.dat.tmp-" + std::to_string(::getppid()) + "-0-1f-0";
    const std::string otherFile = ".other.dat.tmp-" + std::to_string(child) + "-0-1f-0";
    // Of these six one may go: the name with the ended pid and this target. The others belong to a
    // live process or to another target, are the target itself, or have no number where the pid
    // belongs.
    for (const std::string& name : {dead, mine, parent, otherFile, std::string("save.dat"),
                                    std::string(".save.dat.tmp-x-0")})
        ASSERT_TRUE(Files::WriteAllText(temp / name, "x"));
    // The result is the number of files removed.
    EXPECT_EQ(Files::RemoveLeftoverTemporaries(target), 1);
    auto left = Files::ListFiles(temp.path());
    EXPECT_EQ(std::count(left.begin(), left.end(), dead), 0);
    EXPECT_EQ(left.size(), 5u);
}

}  // namespace
}  // namespace engine
