/*
 * Runs the save file functions against real files in a folder the fixture owns: writing, loading,
 * copying folders, and the converters for older versions. Work handed to a worker is followed by
 * stepping frames or by waiting for the workers, after which the test checks the files, the
 * failure callbacks and the captured log. Where a failure shows up matters as much as that it
 * does: a worker's error reaches the main thread in a later frame or when the result is taken. The
 * last two tests need no engine; they convert one filled tree to an older version and read it
 * back.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SaveTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Workers.h"
#include "game/save/SaveDataModel_v1_Converter.h"
#include "game/save/SaveDataModel_v2_Converter.h"
#include "game/save/SaveDataModel_v3_Converter.h"
#include "game/save/SaveJSONUtility.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using game::SaveData;
using game::SaveJSONUtility;

// Searches the lines captured so far for an exact match of type and whole text, while the capture
// goes on.
bool Logged(engine::LogType type, const std::string& text) {
    for (const auto& e : engine::Debug::captured())
        if (e.type == type && e.text == text) return true;
    return false;
}

// The placeholder makes a failed comparison show that the file could not be read, where an empty
// text would look like an empty file.
std::string Read(const fs::path& path) { return engine::Files::ReadAllText(path).value_or("<missing>"); }

class SaveFileUtilityTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleLevel(engine::Debug::Level::Silent);
        Boot([](engine::Scene&) {});
        // Started after Boot, so that lines logged while booting do not enter the tests' line
        // counts.
        engine::Debug::StartCapture();
    }
    void TearDown() override {
        // Waits first, because a job still running could write files or log while the capture and
        // the engine are being taken down.
        engine::Workers::WaitIdle(std::chrono::seconds(10));
        engine::Debug::StopCapture();
        EngineFixture::TearDown();
    }
    // Frames until the workers are done and their answers have come back.
    void Settle() {
        // An idle worker count says only that the jobs have ended; the frames after it let their
        // callbacks run on the main thread.
        StepUntil([] { return engine::Workers::running() == 0; });
        Step(2);
    }
    fs::path dir() const { return folder.path(); }

    zx::test::SaveFolder folder;
};

TEST_F(SaveFileUtilityTest, TrySaveToFileWritesTheModelsTextIntoANewFolder) {
    SaveData tree;
    zx::test::FillFullTree(tree);
    game::SaveDataModel_v3 model;
    game::SaveDataModel_v3_Converter::ConvertTo(tree, model);
    std::vector<std::string> failures;
    auto onFailed = [&](const std::exception& e) { failures.push_back(e.what()); };
    // The folder "new" does not exist yet, so the save has to create it.
    EXPECT_TRUE(SaveJSONUtility::TrySaveToFile(model, dir() / "new" / "a.dat", onFailed));
    EXPECT_EQ(Read(dir() / "new" / "a.dat"), SaveJSONUtility::ToJson(model));

    // An empty text is refused as a failure, and the message names the target path.
    EXPECT_FALSE(SaveJSONUtility::TrySaveJSONToFile("", dir() / "b.dat", onFailed));
    // A file where the folder should be.
    ASSERT_TRUE(engine::Files::WriteAllText(dir() / "file", "x"));
    // The parent path is a regular file, so no folder can be made there and the write cannot
    // succeed.
    EXPECT_FALSE(SaveJSONUtility::TrySaveToFile(model, dir() / "file" / "c.dat", onFailed));
    // No frame has been stepped: the synchronous calls report their failures before they return.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0], "SaveJSONUtility: Json string is null or empty. " + (dir() / "b.dat").string());
    // Only the blocking path is looked for, since the rest of the wording is not fixed here.
    EXPECT_NE(failures[1].find("file"), std::string::npos) << failures[1];
}

TEST_F(SaveFileUtilityTest, AnAsynchronousSaveWritesOnAWorkerAndReportsFailuresInALaterFrame) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> failures;
    bool onMainThread = true;
    auto onFailed = [&](const std::exception& e) {
        failures.push_back(e.what());
        // Accumulates with &&, so a single callback on another thread leaves the flag false for
        // good.
        onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
    };
    EXPECT_TRUE(SaveJSONUtility::TrySaveJSONToFileAsync("{\"a\":1}", dir() / "sub" / "ok.dat", onFailed));
    ASSERT_TRUE(engine::Files::WriteAllText(dir() / "file", "x"));
    // True means the text was accepted for writing, not that it was written; this one is bound to
    // fail on the worker.
    EXPECT_TRUE(SaveJSONUtility::TrySaveJSONToFileAsync("{\"b\":2}", dir() / "file" / "bad.dat", onFailed));
    EXPECT_TRUE(failures.empty());  // never inside the call
    Settle();
    EXPECT_EQ(Read(dir() / "sub" / "ok.dat"), "{\"a\":1}");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("file"), std::string::npos) << failures[0];
    EXPECT_TRUE(onMainThread);

    // Only an empty text gives false, at once.
    EXPECT_FALSE(SaveJSONUtility::TrySaveJSONToFileAsync("", dir() / "empty.dat", onFailed));
    // Counted without stepping a frame: the empty text is reported inside the call, unlike a
    // failure met by the worker.
    EXPECT_EQ(failures.size(), 2u);
    EXPECT_FALSE(engine::Files::Exists(dir() / "empty.dat"));
}

TEST(SaveFileUtility, AnAsynchronousSaveWithoutARunningGameLogsItsFailure) {
    zx::test::SaveFolder folder;
    engine::Debug::SetConsoleLevel(engine::Debug::Level::Silent);
    // With a runtime alive the failure could go to the callback, and this test would no longer
    // cover the path without one.
    ASSERT_FALSE(engine::Runtime::exists());
    ASSERT_TRUE(engine::Files::WriteAllText(folder.path() / "file", "x"));
    engine::Debug::StartCapture();
    int called = 0;
    EXPECT_TRUE(SaveJSONUtility::TrySaveJSONToFileAsync("{}", folder.path() / "file" / "bad.dat",
                                                         [&](const std::exception&) { ++called; }));
    // An empty callback is accepted, and a save that succeeds logs nothing.
    EXPECT_TRUE(SaveJSONUtility::TrySaveJSONToFileAsync("{}", folder.path() / "good.dat", {}));
    // No frames can be stepped without a game, so the test waits for the workers directly.
    ASSERT_TRUE(engine::Workers::WaitIdle(std::chrono::seconds(10)));
    const auto lines = engine::Debug::StopCapture();
    // With no main thread to hand the error to, the callback is not run on the worker; the failure
    // becomes the one log line checked below.
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Read(folder.path() / "good.dat"), "{}");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, engine::LogType::Error);
    EXPECT_TRUE(lines[0].text.starts_with("[TrySaveJSONToFileAsync] Failed: MainContext is null: ")) << lines[0].text;
}

// Waits for a load inside a routine and stores its model. The task is taken by value and lives in
// the coroutine, but out and done are references, so the caller's variables must outlive the
// routine.
engine::Routine Await(game::LoggedTask<game::SaveDataModel_v3> load, game::SaveDataModel_v3& out, bool& done) {
    out = co_await load;
    done = true;
}

TEST_F(SaveFileUtilityTest, LoadFromFileGivesTheModelOrANewOneAndLogsFailuresOnTheMainThread) {
    SaveData tree;
    zx::test::FillFullTree(tree);
    game::SaveDataModel_v3 written;
    game::SaveDataModel_v3_Converter::ConvertTo(tree, written);
    ASSERT_TRUE(engine::Files::WriteAllText(dir() / "good.dat", SaveJSONUtility::ToJson(written)));
    // This is valid JSON of the wrong shape, so the failure comes from reading the model and not
    // from parsing.
    ASSERT_TRUE(engine::Files::WriteAllText(dir() / "bad.dat", "{\"player\":7}"));

    game::SaveDataModel_v3 loaded;
    bool done = false;
    engine::Routines::Start(Await(SaveJSONUtility::LoadFromFile<game::SaveDataModel_v3>(dir() / "good.dat"), loaded,
                                  done));
    Settle();
    ASSERT_TRUE(done);
    // Models are compared through their JSON text, which covers each field that gets written.
    EXPECT_EQ(SaveJSONUtility::ToJson(loaded), SaveJSONUtility::ToJson(written));

    // These two loads are not awaited; the test takes their results by hand to see at which moment
    // the log line appears.
    auto missing = SaveJSONUtility::LoadFromFile<game::SaveDataModel_v3>(dir() / "missing.dat");
    auto bad = SaveJSONUtility::LoadFromFile<game::SaveDataModel_v3>(dir() / "bad.dat");
    engine::Workers::WaitIdle(std::chrono::seconds(10));
    EXPECT_TRUE(engine::Debug::captured().empty());  // nothing logged from the worker
    const std::string fresh = SaveJSONUtility::ToJson(game::SaveDataModel_v3());
    // A missing file gives a default model and, as the next check shows, does not count as an
    // error.
    EXPECT_EQ(SaveJSONUtility::ToJson(missing.Result()), fresh);
    EXPECT_TRUE(engine::Debug::captured().empty());
    // Taking the result is what logs the failure the worker met; the caller still receives a
    // usable default model.
    EXPECT_EQ(SaveJSONUtility::ToJson(bad.Result()), fresh);
    EXPECT_TRUE(Logged(engine::LogType::Error, "SaveJSONUtility: Failed to load file: " + (dir() / "bad.dat").string() +
                                                   "\n$.player: expected an object, got number"));
    // The error is logged the first time the result is taken, and asking again must not repeat it.
    bad.Result();
    EXPECT_EQ(engine::Debug::captured().size(), 1u);  // once
}

// src/{a.txt, Nested/{b.txt, Deep/c.txt}, link -> src}
class CopyFolderTest : public SaveFileUtilityTest {
protected:
    void SetUp() override {
        // The base goes first: it boots the engine and starts the capture that these tests count
        // lines in.
        SaveFileUtilityTest::SetUp();
        src = dir() / "src";
        fs::create_directories(src / "Nested" / "Deep");
        ASSERT_TRUE(engine::Files::WriteAllText(src / "a.txt", "a"));
        ASSERT_TRUE(engine::Files::WriteAllText(src / "Nested" / "b.txt", "b"));
        ASSERT_TRUE(engine::Files::WriteAllText(src / "Nested" / "Deep" / "c.txt", "c"));
        // The link points back to its own parent, so a copy that followed it would descend without
        // end.
        fs::create_directory_symlink(src, src / "link");
    }
    void ExpectCopied(const fs::path& to) {
        EXPECT_EQ(Read(to / "a.txt"), "a");
        EXPECT_EQ(Read(to / "Nested" / "b.txt"), "b");
        EXPECT_EQ(Read(to / "Nested" / "Deep" / "c.txt"), "c");
        // Links are left out of the copy, neither followed nor recreated.
        EXPECT_FALSE(fs::exists(to / "link"));
    }
    fs::path src;
};

TEST_F(CopyFolderTest, CopiesFilesAndSubFoldersReplacingWhatIsThere) {
    fs::create_directories(dir() / "out" / "Nested");
    ASSERT_TRUE(engine::Files::WriteAllText(dir() / "out" / "Nested" / "b.txt", "old"));
    // A file without a counterpart in the source: the copy merges into the folder and does not
    // empty it first.
    ASSERT_TRUE(engine::Files::WriteAllText(dir() / "out" / "kept.txt", "k"));
    EXPECT_TRUE(SaveJSONUtility::CopyFolder(src, dir() / "out"));
    ExpectCopied(dir() / "out");
    EXPECT_EQ(Read(dir() / "out" / "kept.txt"), "k");
    // Skipping the link is normal and leaves no warning.
    EXPECT_TRUE(engine::Debug::captured().empty());
}

TEST_F(CopyFolderTest, ACopyIntoItsOwnSubFolderSkipsThatFolder) {
    // The first destination is a new folder inside the source. The second differs from the
    // existing Nested/Deep only in case, so on a file system that tells case apart it is another
    // folder whose path still counts as the same.
    for (const char* name : {"Nested/Copy", "NESTED/Deep"}) {
        SCOPED_TRACE(name);
        engine::Debug::StartCapture();
        const fs::path to = src / name;
        EXPECT_TRUE(SaveJSONUtility::CopyFolder(src, to));
        EXPECT_EQ(Read(to / "a.txt"), "a");
        EXPECT_EQ(Read(to / "Nested" / "b.txt"), "b");
        // The folder whose path is the destination's, whatever the case of its letters, is skipped.
        const fs::path skipped = std::string(name) == "Nested/Copy" ? src / "Nested" / "Copy" : src / "Nested" / "Deep";
        EXPECT_TRUE(Logged(engine::LogType::Warning, "SaveJSONUtility: Skipping recursive path: " + skipped.string()));
        // Without the skip the copy would contain itself, one level deeper each time.
        EXPECT_FALSE(fs::exists(to / "Nested" / skipped.filename()));
        // Removed so that the next round does not find the first copy inside its source.
        fs::remove_all(to);
    }
}

TEST_F(CopyFolderTest, AFileThatCannotBeCopiedIsLoggedAndTheRestIsCopied) {
    // A named pipe is not a regular file, so copying it fails even for root, whom a file without
    // read permission would not stop.
    ASSERT_EQ(::mkfifo((src / "Nested" / "pipe").c_str(), 0600), 0);
    // One failed file makes the result false but does not end the copy.
    EXPECT_FALSE(SaveJSONUtility::CopyFolder(src, dir() / "out"));
    ExpectCopied(dir() / "out");
    ASSERT_EQ(engine::Debug::captured().size(), 1u);
    // Only the start is compared, because the reason after the path is not fixed here.
    EXPECT_TRUE(engine::Debug::captured()[0].text.starts_with("SaveJSONUtility: Error copying file " +
                                                              (src / "Nested" / "pipe").string() + ": "))
        << engine::Debug::captured()[0].text;
}

TEST_F(CopyFolderTest, TheAsynchronousCopyLogsWhenItsResultIsTaken) {
    ASSERT_EQ(::mkfifo((src / "pipe").c_str(), 0600), 0);
    auto copy = SaveJSONUtility::CopyFolderAsync(src, dir() / "out");
    engine::Workers::WaitIdle(std::chrono::seconds(10));
    // The task is complete as soon as the worker is done; no frame has to pass.
    ASSERT_TRUE(copy.IsCompleted());
    EXPECT_TRUE(engine::Debug::captured().empty());
    // The worker keeps its error with the task, and this call logs it on the calling thread.
    EXPECT_FALSE(copy.Result());
    ExpectCopied(dir() / "out");
    EXPECT_EQ(engine::Debug::captured().size(), 1u);
}

TEST(SaveOlderWriters, VersionOneWritesItsOwnRecordShapesAndReadsBack) {
    SaveData tree;
    zx::test::FillFullTree(tree);
    game::SaveDataModel_v1 v1;
    // Filled beforehand to show that converting clears old content: two groups are expected below,
    // not three.
    v1.mapGroups.emplace_back();  // refilled, not appended to
    game::SaveDataModel_v1_Converter::ConvertTo(tree, v1);
    const std::string json = SaveJSONUtility::ToJson(v1);
    EXPECT_TRUE(json.starts_with(R"({"version":1,"player":{"id":"3f2504e0)")) << json;
    for (const char* part : {R"("mapGroupsOuter":[{"id":"city","starCount":0,"clearCount":2,"gameOverCount":0},)"
                             R"({"id":"desert","starCount":0,"clearCount":0,"gameOverCount":0}])",
                             R"("shopSaleDatas":[{"id":"sale.summer","endDate":{"y":2024,"mo":7,"d":1,"h":0,"m":0,"s":0}}])",
                             R"("buildingTransactors":[{"id":"gate","paidPrices":[{"id":"money","count":50},{"id":"wood","count":3}]}])"})
        EXPECT_NE(json.find(part), std::string::npos) << part;
    // Version 1 has no such keys, so the reader has to work these values out, as checked at the
    // end.
    for (const char* key : {"isUnlocked", "lastStartedDate", "isPaid"}) EXPECT_EQ(json.find(key), std::string::npos) << key;
    EXPECT_EQ(v1.mapGroups.size(), 2u);

    // Everything the version-3 file holds, in the version-1 shapes.
    game::SaveDataModel_v3 v3;
    game::SaveDataModel_v3_Converter::ConvertTo(tree, v3);
    // The ordered type keeps keys in file order, so the comparison below also notices a change in
    // their order.
    nlohmann::ordered_json a = nlohmann::ordered_json::parse(json), b = nlohmann::ordered_json::parse(SaveJSONUtility::ToJson(v3));
    // Removes from both documents the parts whose shape differs between the versions; what is left
    // must be equal.
    for (auto* doc : {&a, &b}) {
        (*doc).erase("version");
        (*doc).erase("mapGroupsOuter");
        (*doc)["shop"].erase("shopSaleDatas");
        for (auto& g : (*doc)["mapGroups"]) g.erase("buildingTransactors");
    }
    EXPECT_EQ(a, b);

    // Read back through the version-1 rules.
    SaveData back;
    game::SaveDataModel_v3 model;
    int version = 0;
    SaveJSONUtility::ReadSave(json, back, model, version);
    EXPECT_EQ(version, 1);
    // The file holds no unlocked flag: "city", with clearCount 2, comes back unlocked and
    // "desert", with 0, locked.
    EXPECT_TRUE(back.MapGroupsOuter().front().IsUnlocked());
    EXPECT_FALSE(back.MapGroupsOuter().back().IsUnlocked());
    // Version 1 stores only the end of a sale, and reading uses it for the missing start date too.
    EXPECT_EQ(back.Shop().ShopSaleDatas()[0].LastStartedDate(), back.Shop().ShopSaleDatas()[0].EndDate());
    // A building listed in a version-1 file comes back as paid, since the file has no flag to say
    // otherwise.
    EXPECT_TRUE(back.MapGroups().front().BuildingTransactors()[0].IsPaid());
    EXPECT_EQ(back.Res()[0].Count(), 123456789);
}

TEST(SaveOlderWriters, VersionTwoWritesTheVersionThreeDocumentWithItsOwnNumber) {
    SaveData tree;
    zx::test::FillFullTree(tree);
    game::SaveDataModel_v2 v2;
    game::SaveDataModel_v2_Converter::ConvertTo(tree, v2);
    game::SaveDataModel_v3 v3;
    game::SaveDataModel_v3_Converter::ConvertTo(tree, v3);
    std::string expected = SaveJSONUtility::ToJson(v3);
    // The version is the first key, so replacing the prefix from position 0 changes that number
    // and nothing else in the text.
    expected.replace(0, std::string(R"({"version":3)").size(), R"({"version":2)");
    EXPECT_EQ(SaveJSONUtility::ToJson(v2), expected);
    SaveData back;
    game::SaveDataModel_v3 model;
    int version = 0;
    SaveJSONUtility::ReadSave(SaveJSONUtility::ToJson(v2), back, model, version);
    // ReadSave reports the number found in the file, although the model it fills is the version-3
    // one.
    EXPECT_EQ(version, 2);
    zx::test::ExpectFullTree(back);
}

}  // namespace
