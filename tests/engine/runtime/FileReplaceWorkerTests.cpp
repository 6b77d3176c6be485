#include "engine/runtime/FileReplaceWorker.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/Workers.h"
#include "../io/TempFolder.h"

namespace engine {
namespace {

using FileReplaceWorker::Outcome;

FileReplaceWorker::Ticket StageAndSubmit(const std::filesystem::path& file, const std::string& text) {
    Files::StagedReplace staged;
    EXPECT_TRUE(Files::StageReplace(file.native(), text, staged));
    const auto ticket = FileReplaceWorker::Submit(staged);
    EXPECT_FALSE(staged.staged());
    return ticket;
}

TEST(FileReplaceWorker, ManyReplacesInARowEndWithTheNewestAndNoTemporary) {
    TempFolder temp;
    const auto file = temp.path() / "save.dat";
    // One buffer set for all submits, as a store reuses its own.
    Files::StagedReplace staged;
    std::vector<FileReplaceWorker::Ticket> tickets;
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(Files::StageReplace(file.native(), "state " + std::to_string(i), staged));
        tickets.push_back(FileReplaceWorker::Submit(staged));
    }
    ASSERT_TRUE(FileReplaceWorker::WaitAll());
    EXPECT_EQ(Files::ReadAllText(file), "state 49");
    // The replaces dropped before they started removed their temporaries.
    EXPECT_EQ(Files::ListFiles(temp.path()), std::vector<std::string>{"save.dat"});
    for (size_t i = 1; i < tickets.size(); ++i) EXPECT_GT(tickets[i], tickets[i - 1]);
    for (auto ticket : tickets) EXPECT_EQ(FileReplaceWorker::Query(ticket), Outcome::Durable);
    EXPECT_EQ(Workers::running(), 0);
    std::string error;
    EXPECT_FALSE(FileReplaceWorker::TakeFailure(error));
}

TEST(FileReplaceWorker, AFailedReplaceIsReportedOnceAndTheNextOneStillLands) {
    TempFolder temp;
    // A folder in the target's place makes the rename fail on the worker.
    const auto target = temp.path() / "save.dat";
    ASSERT_TRUE(Files::CreateDirectories(target / "inside"));
    const auto failed = StageAndSubmit(target, "lost");
    ASSERT_TRUE(FileReplaceWorker::WaitAll());
    EXPECT_EQ(FileReplaceWorker::Query(failed), Outcome::Failed);
    std::string error;
    ASSERT_TRUE(FileReplaceWorker::TakeFailure(error));
    EXPECT_NE(error.find("save.dat"), std::string::npos) << error;
    EXPECT_FALSE(FileReplaceWorker::TakeFailure(error));
    EXPECT_EQ(Files::ListFiles(temp.path()), std::vector<std::string>{});

    const auto other = temp.path() / "other.dat";
    const auto landed = StageAndSubmit(other, "kept");
    EXPECT_NE(FileReplaceWorker::Query(landed), Outcome::Failed);
    ASSERT_TRUE(FileReplaceWorker::WaitAll());
    EXPECT_EQ(FileReplaceWorker::Query(landed), Outcome::Durable);
    EXPECT_EQ(FileReplaceWorker::Query(failed), Outcome::Failed);
    EXPECT_EQ(Files::ReadAllText(other), "kept");
}

// After a commit the worker has the next temporary of that folder ready, so staging creates none.
TEST(FileReplaceWorker, TheNextTemporaryOfAFolderIsMadeByTheWorker) {
    TempFolder temp;
    const auto file = temp.path() / "save.dat";
    Files::StagedReplace staged;
    // Whatever an earlier test left prepared is for another folder.
    EXPECT_FALSE(FileReplaceWorker::TakePrepared(file.native(), staged));
    ASSERT_TRUE(Files::StageReplace(file.native(), "first", staged));
    FileReplaceWorker::Submit(staged);
    ASSERT_TRUE(FileReplaceWorker::WaitAll());
    if (!FileReplaceWorker::TakePrepared(file.native(), staged)) {
        Files::StagedReplace probe;
        ASSERT_FALSE(Files::PrepareReplace(file.native(), probe)) << "the worker made none though it could";
        GTEST_SKIP() << "no linkable unnamed temporaries here";
    }
    EXPECT_TRUE(staged.prepared);
    EXPECT_EQ(Files::ListFiles(temp.path()), std::vector<std::string>{"save.dat"});
    // Taken once; the next one comes with the next commit.
    Files::StagedReplace second;
    EXPECT_FALSE(FileReplaceWorker::TakePrepared(file.native(), second));

    ASSERT_TRUE(Files::StageReplace(file.native(), "second", staged));
    EXPECT_TRUE(staged.unnamed);
    const auto ticket = FileReplaceWorker::Submit(staged);
    ASSERT_TRUE(FileReplaceWorker::WaitAll());
    EXPECT_EQ(FileReplaceWorker::Query(ticket), Outcome::Durable);
    EXPECT_EQ(Files::ReadAllText(file), "second");
    EXPECT_EQ(Files::ListFiles(temp.path()), std::vector<std::string>{"save.dat"});

    // A spare for another folder is dropped rather than handed out.
    TempFolder other;
    EXPECT_FALSE(FileReplaceWorker::TakePrepared((other.path() / "save.dat").native(), second));
    EXPECT_LT(second.fd, 0);
    EXPECT_FALSE(FileReplaceWorker::TakePrepared(file.native(), second));
}

}  // namespace
}  // namespace engine
