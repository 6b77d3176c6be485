/*
 * Runs the SaveManager component in a test engine on real files and checks what ends up on disk,
 * what is logged and what a caller is told. A typical test puts a file in place, gets a store from
 * LoadedStore, changes its tree, saves, and looks at the result through OnDisk. Loads can take
 * several frames and saves finish on a worker, so tests step frames until the store is loaded and
 * wait for the worker before reading the file. Failures come from a file size limit, a reader that
 * fails, special files, or a folder in the file's place.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/FileReplaceWorker.h"
#include "engine/scene/Scene.h"
#include "game/framework/DebugLogSettings.h"
#include "game/save/SaveJSONUtility.h"
#include "game/save/SaveManager.h"
#include "support/EngineFixture.h"

namespace {

using game::SaveManager;
using zx::test::Fixture;
using zx::test::Raw;

// Gives each test its own folder, a fixed clock and a log capture. The folder is a member, so it
// exists before SetUp and is destroyed only after TearDown has shut the engine down.
class SaveManagerTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleLevel(engine::Debug::Level::Silent);
        // Backup names are built from this clock, so tests can spell them out: 2026-12-26 10:11:12
        // gives vt_zx_sd_corr.20261226101112.dat.
        SetClock(engine::DateTime(2026, 12, 26, 10, 11, 12));
        // Log lines are the tests' way to see which path a load or save took. Some tests start the
        // capture again later, so that only lines from then on count.
        engine::Debug::StartCapture();
    }
    void TearDown() override {
        engine::Debug::StopCapture();
        // The flag is shared by the whole process and one test turns it off. Left off, it would
        // make later tests miss the log lines they look for.
        game::DebugLogSettings::IsDebugSave = true;
        EngineFixture::TearDown();
    }

    // A store on a new scene object, loaded (the file is read on a worker; frames run meanwhile).
    SaveManager& LoadedStore(SaveManager::FileReader reader = {}) {
        SaveManager* store = nullptr;
        Boot([&](engine::Scene& scene) { store = &scene.CreateGameObject("Host").AddComponent<SaveManager>(); });
        // The reader has to be in place before Load, because the load may use it at once. Without
        // one, the store keeps its own.
        if (reader) store->set_FileReader(std::move(reader));
        auto handle = store->Load();
        StepUntil([&] { return store->IsLoaded(); });
        // StepUntil can end without the condition being met, so the result is checked here as
        // well.
        EXPECT_TRUE(store->IsLoaded());
        // The handle must have ended by the time the store says it is loaded, so no part of the
        // load is still running behind the test.
        EXPECT_FALSE(handle.running());
        // The component belongs to the scene booted here. Tests that call this again let the
        // earlier reference go out of scope first.
        return *store;
    }

    std::string SaveFile() const { return SaveManager::FILE_PATH(); }
    // The file once the saves handed to the worker have finished.
    std::string OnDisk() const {
        // Waits for the worker first; without this the test could read the file as it was before
        // the save. A missing file gives "<missing>", which an empty file cannot be confused with.
        EXPECT_TRUE(SaveManager::WaitForSaves());
        return engine::Files::ReadAllText(SaveFile()).value_or("<missing>");
    }
    // A failed assert leaves only this function, not the test that called it.
    void Put(const std::string& text) const { ASSERT_TRUE(engine::Files::WriteAllText(SaveFile(), text)); }
    // Builds a line as the store logs it: the title "Saved to" in #51ff47 with a path becomes
    // "SaveManager: <color=#51ff47>Saved to</color> " followed by the path.
    std::string Line(const char* colour, const std::string& title, const std::string& message) const {
        return "SaveManager: <color=" + std::string(colour) + ">" + title + "</color> " + message;
    }
    // The whole line has to match, so a test using this also fixes the wording and the colour.
    bool Logged(engine::LogType type, const std::string& text) const {
        for (const auto& e : engine::Debug::captured())
            if (e.type == type && e.text == text) return true;
        return false;
    }
    // A line that starts with `start` and holds `part` after it.
    bool LoggedWith(engine::LogType type, const std::string& start, const std::string& part) const {
        // The search begins after the start of the line, so a word that already occurs in the
        // title or path cannot count as the reason.
        for (const auto& e : engine::Debug::captured())
            if (e.type == type && e.text.starts_with(start) && e.text.find(part, start.size()) != std::string::npos)
                return true;
        return false;
    }
    // Keeps the order in which ListFiles returns the names; a test below expects the older backup
    // first.
    std::vector<std::string> Backups() const {
        std::vector<std::string> names;
        for (const auto& name : engine::Files::ListFiles(folder.path()))
            if (name.starts_with("vt_zx_sd_corr.")) names.push_back(name);
        return names;
    }

    zx::test::SaveFolder folder;
};

// Raises the per-process file size limit for one scope; a larger write fails with EFBIG.
class FileSizeLimit {
public:
    // Limits count for the whole process, so the save worker is held to this one too, and so is
    // anything else that writes a file in the scope.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // By default this signal ends the process. It is ignored before the limit is lowered, so a
        // write that is too large returns an error instead.
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // Only the soft limit changes. The hard limit stays as it was, so the old value can be put
        // back without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the signal handler. The other order would leave a moment in
        // which a large write could end the process.
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, previous_);
    }

private:
    rlimit old_{};
    sighandler_t previous_;
};

TEST_F(SaveManagerTest, IsRegisteredForContentWithItsAuthoredField) {
    // The type and its field are looked up by their names as text, so renaming either one fails
    // here although the code would still build.
    const engine::TypeInfo* info = engine::TypeRegistry::Find("SaveManager");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isComponent);
    EXPECT_NE(info->FindField("isAutoSaveOnDestroy"), nullptr);
}

TEST_F(SaveManagerTest, WithoutAFileStartsFreshAndTheFirstSaveWritesVersionThree) {
    SaveManager& store = LoadedStore();
    EXPECT_TRUE(Logged(engine::LogType::Log, Line("#51ff47", "New Save from", SaveFile())));
    EXPECT_EQ(store.SaveData().Player().LoginCountByDay(), 1);
    // Loading without a file creates none; the file first appears with a save.
    EXPECT_FALSE(engine::Files::Exists(SaveFile()));
    store.Save();
    // Checked before anything waits for the worker, so the line has to be there when Save returns,
    // even if the file has not landed yet.
    EXPECT_TRUE(Logged(engine::LogType::Log, Line("#51ff47", "Saved to", SaveFile())));
    EXPECT_EQ(game::SaveJSONUtility::GetVersionFromJson(OnDisk()), 3);
    // Only the save file itself is left in the folder (no temporary).
    EXPECT_EQ(engine::Files::ListFiles(folder.path()), std::vector<std::string>{"vt_zx_sd.dat"});
}

TEST_F(SaveManagerTest, SavedTreeLoadsBackInANewStore) {
    {
        SaveManager& store = LoadedStore();
        zx::test::FillFullTree(store.SaveData());
        store.Save();
    }
    // Also waits for the save, so the second store finds the finished file.
    const std::string written = OnDisk();
    SaveManager& again = LoadedStore();
    EXPECT_TRUE(Logged(engine::LogType::Log, Line("#51ff47", "Loaded v3 from", SaveFile())));
    zx::test::ExpectFullTree(again.SaveData());
    again.Save();
    // Loading and saving again without a change must give the same bytes.
    EXPECT_EQ(OnDisk(), written);
}

// A reload saves and starts the next store's load at once, while the worker may still be syncing
// earlier replaces (here a queue of large ones) before it renames the save over the file. The
// load reads only after every replace handed over before it has landed: the first save of a new
// game is never missed, and the read is of the newest file.
TEST_F(SaveManagerTest, ALoadReadsOnlyOnceTheSavesOnTheirWayToTheFileHaveLanded) {
    // 2 << 20 is 2 MiB, so the twelve queued files add up to the 24 MB mentioned below.
    const std::string big(2 << 20, 'x');
    // Queues the large files first and the save last, so the save lands only after the worker is
    // done with the others. Staging writes the bytes beside the target; Submit hands over the
    // replace. A failed assert here leaves only the lambda.
    auto queueThenSave = [&](const std::string& text) {
        for (int i = 0; i < 12; ++i) {
            engine::Files::StagedReplace staged;
            ASSERT_TRUE(engine::Files::StageReplace(SaveFile() + ".other" + std::to_string(i), big, staged));
            engine::FileReplaceWorker::Submit(staged);
        }
        engine::Files::StagedReplace staged;
        ASSERT_TRUE(engine::Files::StageReplace(SaveFile(), text, staged));
        engine::FileReplaceWorker::Submit(staged);
    };
    std::string written;
    {
        SaveManager& store = LoadedStore();
        zx::test::FillFullTree(store.SaveData());
        store.Save();
        written = OnDisk();
        // Keeps the text but removes the file, so the first round starts the way a new game does.
        engine::Files::Delete(SaveFile());
    }
    // Each round catches a different mistake of a load that does not wait. Without a file it would
    // start a new game; with the short old file it would read that and fail, because the player
    // record is missing.
    for (bool fileBefore : {false, true}) {
        if (fileBefore) Put("{\"version\":3}");
        SaveManager* store = nullptr;
        Boot([&](engine::Scene& scene) { store = &scene.CreateGameObject("Host").AddComponent<SaveManager>(); });
        bool pendingAtRead = false;
        store->set_FileReader([&](const std::string& path, std::size_t maxBytes, std::string& text, std::string& error) {
            // A wait of zero returns at once and says whether any replace is still pending. The
            // flag is set while the file is being read and looked at only after the store is
            // loaded.
            pendingAtRead = !engine::FileReplaceWorker::WaitAll(std::chrono::milliseconds(0));
            return engine::Files::ReadRegularFile(path, maxBytes, text, &error);
        });
        // Queued after the scene is up and just before the load, so the replaces are still under
        // way when Load is called.
        queueThenSave(written);
        store->Load();
        // The worker syncs 24 MB first: on a busy disk that takes seconds, so the wait is by the
        // clock and generous rather than a count of frames.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!store->IsLoaded() && std::chrono::steady_clock::now() < giveUp) {
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_TRUE(store->IsLoaded());
        EXPECT_FALSE(pendingAtRead) << "file before: " << fileBefore;
        zx::test::ExpectFullTree(store->SaveData());
        EXPECT_TRUE(Logged(engine::LogType::Log, Line("#51ff47", "Loaded v3 from", SaveFile()))) << fileBefore;
        // The worker has to be finished before the files are deleted, or a late replace would put
        // one of them back.
        EXPECT_TRUE(SaveManager::WaitForSaves());
        for (int i = 0; i < 12; ++i) engine::Files::Delete(SaveFile() + ".other" + std::to_string(i));
        engine::Files::Delete(SaveFile());
        // Starts the capture again between rounds, so the "Loaded v3" line of the first round
        // cannot stand in for the second.
        engine::Debug::StopCapture();
        engine::Debug::StartCapture();
    }
}

// A save of another file still on its way (the previous game of a tool that plays twice in one
// process) does not hold up a fresh game: it starts in the frame of its load, as the first game
// did, so two plays of the same script stay frame for frame the same however busy the disk is.
TEST_F(SaveManagerTest, AFreshGameStartsInTheFrameOfItsLoadWhileAnotherFilesSaveIsInFlight) {
    const std::string big(2 << 20, 'x');
    // These go to other names than the save file, so nothing on its way concerns the file this
    // load looks at.
    for (int i = 0; i < 4; ++i) {
        engine::Files::StagedReplace staged;
        ASSERT_TRUE(engine::Files::StageReplace(SaveFile() + ".other" + std::to_string(i), big, staged));
        engine::FileReplaceWorker::Submit(staged);
    }
    SaveManager* store = nullptr;
    Boot([&](engine::Scene& scene) { store = &scene.CreateGameObject("Host").AddComponent<SaveManager>(); });
    store->Load();
    // No frame is stepped between Load and this check. A load that waited for the worker, or that
    // gave up a frame, would fail here.
    EXPECT_TRUE(store->IsLoaded());
    EXPECT_TRUE(Logged(engine::LogType::Log, Line("#51ff47", "New Save from", SaveFile())));
    EXPECT_TRUE(SaveManager::WaitForSaves());
    for (int i = 0; i < 4; ++i) engine::Files::Delete(SaveFile() + ".other" + std::to_string(i));
}

TEST_F(SaveManagerTest, OlderVersionsMigrateAndStayOnDiskUntilTheNextSave) {
    struct Case {
        const char* fixture;
        const char* line;
    };
    // Each old file goes through the full path: loaded, migrated in memory, then saved as version
    // 3.
    for (const Case& c : {Case{"v1.json", "Loaded v1, then migrated to v3"},
                          Case{"no-version.json", "Loaded v1, then migrated to v3"},
                          Case{"v2.json", "Loaded v2, then migrated to v3"}}) {
        SCOPED_TRACE(c.fixture);
        const std::string old = Fixture(c.fixture);
        Put(old);
        SaveManager& store = LoadedStore();
        EXPECT_TRUE(Logged(engine::LogType::Log, Line("#51ff47", c.line, SaveFile())));
        EXPECT_TRUE(store.SaveData().MapGroupsOuter().front().IsUnlocked());
        // Migrating changes only the tree. Until a save is made, the old bytes stay on disk, so
        // quitting here loses nothing.
        EXPECT_EQ(OnDisk(), old);
        store.Save();
        const std::string now = OnDisk();
        EXPECT_EQ(game::SaveJSONUtility::GetVersionFromJson(now), 3);
        // These keys must be in the new text whichever version the file came from.
        for (const char* key : {"\"isUnlocked\"", "\"lastStartedDate\"", "\"isPaid\""})
            EXPECT_NE(now.find(key), std::string::npos) << key;
        // A migrated file counts as readable, so no backup is left next to it.
        EXPECT_EQ(engine::Files::ListFiles(folder.path()).size(), 1u);
    }
}

TEST_F(SaveManagerTest, UnusableFilesAreBackedUpAndReplacedByAFreshTree) {
    struct Case {
        const char* fixture;
        int version;
        const char* reason;  // a part of the reason the line gives
    };
    // A text without a readable version is tried as version 1, which is why empty.dat and
    // not-json.dat are reported with 1. The last case has a supported version and fails on one of
    // its values instead.
    const Case cases[] = {{"version7.json", 7, "unsupported version 7"},
                          {"version-minus1.json", -1, "unsupported version -1"},
                          {"empty.dat", 1, "the file is empty"},
                          {"not-json.dat", 1, "parse error"},
                          {"impossible-date.json", 3, "is not a date"}};
    int second = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // Each case gets its own second, so the backups are named 20261226101100, 20261226101101
        // and so on, and none of them needs a suffix.
        SetClock(engine::DateTime(2026, 12, 26, 10, 11, second));
        const std::string backup =
            folder.path().string() + "/vt_zx_sd_corr.202612261011" + (second < 10 ? "0" : "") + std::to_string(second) +
            ".dat";
        ++second;
        const std::string broken = Fixture(c.fixture);
        Put(broken);
        engine::Debug::StartCapture();
        SaveManager& store = LoadedStore();
        const std::string line = Line("#ff8080",
                                      "Unknown save version " + std::to_string(c.version) +
                                          " \u2014 Created new save - Backup broken save file at",
                                      backup + " (");
        // Only a part of the reason is compared, since the rest of the text in the brackets may
        // name places or details of the parser.
        EXPECT_TRUE(LoggedWith(engine::LogType::Error, line, c.reason)) << line;
        EXPECT_EQ(engine::Files::ReadAllText(backup).value_or("<missing>"), broken);
        EXPECT_EQ(store.SaveData().Player().ID(), "");
        EXPECT_TRUE(store.SaveData().MapGroups().empty());
        EXPECT_EQ(store.SaveData().Player().LastLoginDate(), Raw::Inactive);
        // Nothing is written until the next save, which replaces the unusable file.
        EXPECT_EQ(OnDisk(), broken);
        store.Save();
        EXPECT_EQ(game::SaveJSONUtility::GetVersionFromJson(OnDisk()), 3);
        // The save replaces the broken file but must leave the copy alone.
        EXPECT_EQ(engine::Files::ReadAllText(backup).value_or("<missing>"), broken);
    }
}

TEST_F(SaveManagerTest, TwoBackupsInTheSameSecondKeepBothFiles) {
    const std::string base = folder.path().string() + "/vt_zx_sd_corr.20261226101112";
    Put("first broken");
    LoadedStore();
    // The bytes have to differ from the first file, because an unchanged broken file is not backed
    // up again. The second name then collides with the first and gets -1 added.
    Put("second broken");
    LoadedStore();
    EXPECT_EQ(engine::Files::ReadAllText(base + ".dat").value_or(""), "first broken");
    EXPECT_EQ(engine::Files::ReadAllText(base + "-1.dat").value_or(""), "second broken");
}

TEST_F(SaveManagerTest, AnUnusableFileIsNeverReplacedBeforeItsBackupExists) {
    // Larger than the limit below, while a fresh tree's file is smaller: only the copy fails.
    const std::string broken = "{\"version\":9,\"pad\":\"" + std::string(8192, 'x') + "\"}";
    Put(broken);
    {
        // The limit lies between the two sizes: the broken file has more than 8192 bytes and its
        // copy fails, while a fresh tree would fit. A store that wrote without a backup would
        // succeed here and destroy the file.
        FileSizeLimit limit(4096);
        SaveManager& store = LoadedStore();
        EXPECT_EQ(store.SaveData().Player().ID(), "");
        // A mark to look for at the end, which shows that changes made while saving was blocked
        // are not lost.
        store.SaveData().Player().set_PlayTime(10);
        store.Save();
        store.Save();
        EXPECT_EQ(OnDisk(), broken);
        EXPECT_FALSE(Logged(engine::LogType::Log, Line("#51ff47", "Saved to", SaveFile())));
        int failures = 0;
        for (const auto& e : engine::Debug::captured())
            if (e.type == engine::LogType::Error && e.text.starts_with("SaveManager: <color=#ff5151>Failed to save"))
                ++failures;
        EXPECT_EQ(failures, 5);  // the copy at load, then a copy and a skipped write per save
        // No backup is named, and no cut-short copy is left to look like one.
        EXPECT_TRUE(LoggedWith(engine::LogType::Error,
                               Line("#ff8080", "Unknown save version 9 \u2014 Created new save", "("),
                               "unsupported version 9"));
        // A copy that was cut short has to be removed, since it would otherwise look like a good
        // backup.
        EXPECT_TRUE(Backups().empty());
    }
    // Once the copy works, the next save backs the file up first and then writes.
    std::vector<SaveManager*> stores;
    // The earlier reference ended with the block, so the store is fetched from the scene. It must
    // be the same one, as it still knows that the file has no backup.
    engine::FindObjectsOfType(stores);
    ASSERT_EQ(stores.size(), 1u);
    // The backup is named by the time it is made, not by the time of the load, so the expected
    // name has 102000 in it.
    SetClock(engine::DateTime(2026, 12, 26, 10, 20, 0));
    stores[0]->Save();
    const std::string backup = folder.path().string() + "/vt_zx_sd_corr.20261226102000.dat";
    EXPECT_TRUE(Logged(engine::LogType::Log, Line("#51ff47", "Backup broken save file at", backup)));
    EXPECT_EQ(engine::Files::ReadAllText(backup).value_or(""), broken);
    EXPECT_NE(OnDisk().find(R"("playTime":10,)"), std::string::npos);
}

TEST_F(SaveManagerTest, AFailedWriteKeepsTheOldFileAndTheNextSaveWritesItWhole) {
    SaveManager& store = LoadedStore();
    store.Save();
    const std::string before = OnDisk();
    zx::test::FillFullTree(store.SaveData());
    // Two hundred more groups make the text far longer than the old one, so it is sure to run into
    // the limit set below.
    for (int i = 0; i < 200; ++i) store.SaveData().GetMapGroupData("group" + std::to_string(i));
    engine::Debug::StartCapture();
    {
        FileSizeLimit limit(before.size() + 100);
        store.Save();
    }
    EXPECT_EQ(OnDisk(), before);
    bool failed = false;
    // The line must be longer than its title, which means a reason has to follow it.
    for (const auto& e : engine::Debug::captured())
        failed |= e.type == engine::LogType::Error && e.text.starts_with("SaveManager: <color=#ff5151>Failed to save</color> ") &&
                  e.text.size() > std::string("SaveManager: <color=#ff5151>Failed to save</color> ").size();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(Logged(engine::LogType::Log, Line("#51ff47", "Saved to", SaveFile())));
    // The half-written temporary file must be gone as well, leaving only the old save.
    EXPECT_EQ(engine::Files::ListFiles(folder.path()).size(), 1u);
    // The limit is lifted by now. The failed save has not harmed the tree, so the same data is
    // written in full.
    store.Save();
    EXPECT_TRUE(Logged(engine::LogType::Log, Line("#51ff47", "Saved to", SaveFile())));
    EXPECT_GT(OnDisk().size(), before.size() + 100);
}

TEST_F(SaveManagerTest, WithTheSaveLogOffOnlyErrorsAndTheProbeWarningAreWritten) {
    game::DebugLogSettings::IsDebugSave = false;
    // This text causes both lines that may appear with the log off: a warning from the version
    // probe and an error for the unusable file.
    Put("not json at all");
    SaveManager& store = LoadedStore();
    store.Save();
    // Comes straight after a save that may still be with the worker, and the file must
    // nevertheless be gone at the end.
    SaveManager::DeleteSaveData();
    int errors = 0, warnings = 0;
    for (const auto& e : engine::Debug::captured()) {
        EXPECT_NE(e.type, engine::LogType::Log) << e.text;
        errors += e.type == engine::LogType::Error;
        if (e.type == engine::LogType::Warning) {
            ++warnings;
            EXPECT_TRUE(e.text.starts_with("SaveJSONUtility.GetVersionFromJson: ")) << e.text;
        }
    }
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(engine::Files::Exists(SaveFile()));
}

TEST_F(SaveManagerTest, DeleteSaveDataReportsBothOutcomes) {
    Put("{}");
    SaveManager::DeleteSaveData();
    EXPECT_FALSE(engine::Files::Exists(SaveFile()));
    // The second call finds no file. It reports that as an ordinary log line in another colour,
    // not as an error.
    SaveManager::DeleteSaveData();
    EXPECT_TRUE(Logged(engine::LogType::Log, Line("#51ff47", "Deleted save data", SaveFile())));
    EXPECT_TRUE(Logged(engine::LogType::Log, Line("#ff5151", "Save data not found", SaveFile())));
}

TEST_F(SaveManagerTest, ACallerThatAsksIsToldOnTheMainThreadOnceTheSaveIsOnDisk) {
    SaveManager& store = LoadedStore();
    store.SaveData().Player().set_PlayTime(41);
    std::vector<bool> told;
    // The callback changes the vector without a lock, which is fine only because it runs on the
    // main thread.
    store.Save([&](bool durable) { told.push_back(durable); });
    // Told from a frame, never from the save call or the worker.
    EXPECT_TRUE(told.empty());
    StepUntil([&] { return !told.empty(); });
    ASSERT_EQ(told, std::vector<bool>{true});
    // Reads the file without waiting for the worker first: once the caller has been told true, the
    // new file must already be in place.
    EXPECT_NE(engine::Files::ReadAllText(SaveFile()).value_or("").find(R"("playTime":41,)"), std::string::npos);

    // A folder in the save file's place: the bytes are written, the worker's rename fails.
    SaveManager::DeleteSaveData();
    // A rename cannot put a file over a folder, so this fails at the last step, after Save itself
    // has returned.
    ASSERT_TRUE(engine::Files::CreateDirectories(folder.path() / "vt_zx_sd.dat" / "inside"));
    engine::Debug::StartCapture();
    store.Save([&](bool durable) { told.push_back(durable); });
    StepUntil([&] { return told.size() >= 2; });
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    int failures = 0;
    for (const auto& e : engine::Debug::captured())
        failures += e.type == engine::LogType::Error &&
                    e.text.starts_with("SaveManager: <color=#ff5151>Failed to save</color> ") &&
                    e.text.find("vt_zx_sd.dat") != std::string::npos;
    // The failure is reported once, with the path in it, although it is found on the worker.
    EXPECT_EQ(failures, 1);
    // The temporary file is cleaned up after the failed rename. The folder in the save's place is
    // not in the list, which holds files only.
    EXPECT_EQ(engine::Files::ListFiles(folder.path()), std::vector<std::string>{});
}

TEST_F(SaveManagerTest, SavingBeforeTheLoadHasFinishedWritesNothing) {
    const std::string v1 = Fixture("v1.json");
    Put(v1);
    SaveManager* store = nullptr;
    Boot([&](engine::Scene& scene) { store = &scene.CreateGameObject("Host").AddComponent<SaveManager>(); });
    // The tree is still empty here. Writing it would replace the player's file with a fresh save.
    store->Save();
    EXPECT_EQ(OnDisk(), v1);
    std::vector<bool> told;
    store->Save([&](bool durable) { told.push_back(durable); });
    // The refusal comes at once, without a frame in between, unlike the answer for a real save. A
    // caller must be ready for its callback to run inside Save.
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_EQ(OnDisk(), v1);
}

TEST_F(SaveManagerTest, AnUnchangedBrokenFileIsBackedUpOnce) {
    Put("broken one");
    LoadedStore();
    const std::string first = folder.path().string() + "/vt_zx_sd_corr.20261226101112.dat";
    ASSERT_EQ(Backups(), std::vector<std::string>{"vt_zx_sd_corr.20261226101112.dat"});
    // The next starts find the same bytes already backed up, and name that backup.
    SetClock(engine::DateTime(2026, 12, 26, 11, 0, 0));
    engine::Debug::StartCapture();
    // Two more starts, since a check that only works once would pass with a single one.
    LoadedStore();
    LoadedStore();
    EXPECT_EQ(Backups().size(), 1u);
    EXPECT_TRUE(LoggedWith(engine::LogType::Error,
                           Line("#ff8080", "Unknown save version 1 \u2014 Created new save - Backup broken save file at",
                                first + " ("),
                           "; backed up before"));
    // A changed file is a new backup. The clock moves with the frames of each load, so it is set
    // again for the name to be known.
    SetClock(engine::DateTime(2026, 12, 26, 11, 0, 0));
    Put("broken two");
    LoadedStore();
    EXPECT_EQ(Backups(), (std::vector<std::string>{"vt_zx_sd_corr.20261226101112.dat",
                                                   "vt_zx_sd_corr.20261226110000.dat"}));
}

TEST_F(SaveManagerTest, WhatIsNotARegularFileIsNeverReadAndTheNextSaveReplacesIt) {
    // Either kind could hang a load that simply reads: opening a pipe waits for a writer, and
    // /dev/zero never ends.
    for (const char* kind : {"pipe", "device"}) {
        SCOPED_TRACE(kind);
        // mkfifo and create_symlink fail if the name is taken, and the second round finds the save
        // that the first one wrote.
        engine::Files::Delete(SaveFile());
        if (std::string(kind) == "pipe")
            ASSERT_EQ(::mkfifo(SaveFile().c_str(), 0600), 0);
        else
            std::filesystem::create_symlink("/dev/zero", SaveFile());
        engine::Debug::StartCapture();
        SaveManager& store = LoadedStore();
        EXPECT_EQ(store.SaveData().Player().ID(), "");
        // The version is 0 because nothing was read that could hold one.
        EXPECT_TRUE(LoggedWith(engine::LogType::Error, Line("#ff8080", "Unknown save version 0 \u2014 Created new save", "("),
                               "is not a regular file"));
        EXPECT_TRUE(Backups().empty());
        store.Save();
        ASSERT_TRUE(SaveManager::WaitForSaves());
        // symlink_status looks at the link itself. If the save had been written through the link,
        // this would still see a link and fail.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(SaveFile())));
        EXPECT_EQ(game::SaveJSONUtility::GetVersionFromJson(OnDisk()), 3);
    }
}

TEST_F(SaveManagerTest, AFileOverTheSizeCapIsUnusable) {
    {
        std::ofstream out(SaveFile());
        out << "{\"version\":3}";
    }
    std::filesystem::resize_file(SaveFile(), SaveManager::kMaxFileBytes + 1);  // sparse: no disk used
    SaveManager& store = LoadedStore();
    // The file begins with a valid version, but it is reported as 0: one byte over the cap is
    // enough for it not to be parsed.
    EXPECT_TRUE(LoggedWith(engine::LogType::Error,
                           Line("#ff8080", "Unknown save version 0 \u2014 Created new save - Backup broken save file at",
                                folder.path().string() + "/vt_zx_sd_corr.20261226101112.dat ("),
                           "is larger than"));
    ASSERT_EQ(Backups().size(), 1u);
    // The size cap holds for reading only; the backup still has to be a copy of full length.
    EXPECT_EQ(std::filesystem::file_size(folder.path() / Backups()[0]), SaveManager::kMaxFileBytes + 1);
    store.Save();
    EXPECT_EQ(game::SaveJSONUtility::GetVersionFromJson(OnDisk()), 3);
}

// Reads through the real reader once the given number of failures is used up; -1 fails always.
struct FlakyReader {
    // The counters are shared pointers because the store gets a copy of the reader, and the test
    // must see and change the numbers that copy uses. They are atomic since reads happen on a
    // worker.
    std::shared_ptr<std::atomic<int>> failuresLeft = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<int>> calls = std::make_shared<std::atomic<int>>(0);
    bool throws = false;

    engine::Files::ReadStatus operator()(const std::string& path, std::size_t maxBytes, std::string& text,
                                         std::string& error) const {
        ++*calls;
        // With 3 the count falls to 0 and the fourth call succeeds. A count of -1 is not changed,
        // so calls keep failing until the test sets it to 0.
        if (*failuresLeft != 0) {
            if (*failuresLeft > 0) --*failuresLeft;
            if (throws) throw std::bad_alloc();
            error = "cannot read " + path + ": Input/output error";
            return engine::Files::ReadStatus::Failed;
        }
        return engine::Files::ReadRegularFile(path, maxBytes, text, &error);
    }
};

TEST_F(SaveManagerTest, AReadThatFailsForAFewFramesIsTriedAgain) {
    {
        SaveManager& store = LoadedStore();
        zx::test::FillFullTree(store.SaveData());
        store.Save();
    }
    const std::string stored = OnDisk();
    FlakyReader reader;
    *reader.failuresLeft = 3;
    engine::Debug::StartCapture();
    SaveManager* store = &LoadedStore(reader);
    // Three failed tries and the one that works; calls are counted before the outcome is decided.
    EXPECT_EQ(*reader.calls, 4);
    EXPECT_TRUE(Logged(engine::LogType::Log, Line("#51ff47", "Loaded v3 from", SaveFile())));
    zx::test::ExpectFullTree(store->SaveData());
    // A failure that passes is no reason to treat the file as broken, so no copy is made.
    EXPECT_TRUE(Backups().empty());
    EXPECT_EQ(OnDisk(), stored);
}

TEST_F(SaveManagerTest, AFileThatCannotBeReadIsKeptUntilItCanBeCopied) {
    // A reader can fail by its return status or by throwing. An exception must not escape the
    // load, so both have to end the same way.
    for (bool throws : {false, true}) {
        SCOPED_TRACE(throws ? "throws" : "fails");
        // The second round must not find the file or the backup of the first one, as the counts
        // below start from an empty folder.
        engine::Files::Delete(SaveFile());
        for (const auto& name : Backups()) engine::Files::Delete(folder.path() / name);
        {
            SaveManager& first = LoadedStore();
            zx::test::FillFullTree(first.SaveData());
            first.Save();
        }
        const std::string stored = OnDisk();
        FlakyReader reader;
        reader.throws = throws;
        *reader.failuresLeft = -1;
        engine::Debug::StartCapture();
        // The load ends all the same, with a fresh tree, after every try.
        SaveManager* store = &LoadedStore(reader);
        // The number of tries is limited, otherwise a file that stays unreadable would keep the
        // game from ever starting.
        EXPECT_EQ(*reader.calls, SaveManager::kReadAttempts);
        EXPECT_EQ(store->SaveData().Player().ID(), "");
        // The title differs from the one for unusable files: nothing is known about the contents
        // here, so no version is named.
        EXPECT_TRUE(LoggedWith(engine::LogType::Error, Line("#ff5151", "Failed to load", SaveFile() + " ("),
                               throws ? "std::bad_alloc" : "Input/output error"));
        store->SaveData().Player().set_PlayTime(42);
        store->Save();
        store->Save();
        // Two saves must leave the stored bytes alone, because what they would replace has neither
        // been read nor copied.
        EXPECT_EQ(OnDisk(), stored);
        EXPECT_TRUE(Backups().empty());
        EXPECT_FALSE(Logged(engine::LogType::Log, Line("#51ff47", "Saved to", SaveFile())));

        // Readable again: the player's file is copied aside first, then the save writes.
        *reader.failuresLeft = 0;
        // This save goes through the reader again, which now works, so the copy can be made before
        // the new text replaces the file.
        store->Save();
        ASSERT_EQ(Backups().size(), 1u);
        EXPECT_EQ(engine::Files::ReadAllText(folder.path() / Backups()[0]).value_or(""), stored);
        EXPECT_NE(OnDisk().find(R"("playTime":42,)"), std::string::npos);
    }
}

// Whoever took the tree (or one of its member records) before the load finished holds the
// loaded tree afterwards, whether the file was read or set aside.
TEST_F(SaveManagerTest, TheLoadFillsTheStoresOneTreeInPlace) {
    {
        SaveManager& store = LoadedStore();
        zx::test::FillFullTree(store.SaveData());
        store.Save();
    }
    // The readable round has to come first, since the other one overwrites the file saved above.
    for (const bool readable : {true, false}) {
        SCOPED_TRACE(readable ? "readable file" : "unreadable file");
        if (!readable) Put("{ not json");
        SaveManager* store = nullptr;
        Boot([&](engine::Scene& scene) { store = &scene.CreateGameObject("Host").AddComponent<SaveManager>(); });
        // Both addresses are taken before Load, as another component might do when it starts.
        game::SaveData* tree = &store->SaveData();
        game::SaveData::PlayerData* player = &tree->Player();
        store->Load();
        StepUntil([&] { return store->IsLoaded(); });
        ASSERT_TRUE(store->IsLoaded());
        // Compares addresses, not values. A load that built a new tree and swapped it in would
        // leave earlier pointers on the old one, even with equal contents.
        EXPECT_EQ(&store->SaveData(), tree);
        // The member record must stay in place as well, so the load has to assign into it and not
        // create it anew.
        EXPECT_EQ(&tree->Player(), player);
        if (readable)
            zx::test::ExpectFullTree(*tree);
        else
            EXPECT_EQ(player->ID(), "");
    }
}

}  // namespace
