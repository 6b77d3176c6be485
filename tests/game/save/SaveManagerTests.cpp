#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "game/save/SaveJSONUtility.h"
#include "game/save/SaveManager.h"
#include "game/services/DebugLogSettings.h"
#include "support/EngineFixture.h"

namespace {

using game::SaveManager;
using zx::test::Fixture;
using zx::test::Raw;

class SaveManagerTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleLevel(engine::Debug::Level::Silent);
        SetClock(engine::DateTime(2026, 12, 26, 10, 11, 12));
        engine::Debug::StartCapture();
    }
    void TearDown() override {
        engine::Debug::StopCapture();
        game::DebugLogSettings::IsDebugSave = true;
        EngineFixture::TearDown();
    }

    // A store on a new scene object, loaded (the file is read on a worker; frames run meanwhile).
    SaveManager& LoadedStore() {
        SaveManager* store = nullptr;
        Boot([&](engine::Scene& scene) { store = &scene.CreateGameObject("Host").AddComponent<SaveManager>(); });
        auto handle = store->Load();
        for (int i = 0; i < 2000 && !store->IsLoaded(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        EXPECT_TRUE(store->IsLoaded());
        EXPECT_FALSE(handle.running());
        return *store;
    }

    std::string SaveFile() const { return SaveManager::FILE_PATH(); }
    std::string OnDisk() const { return engine::Files::ReadAllText(SaveFile()).value_or("<missing>"); }
    void Put(const std::string& text) const { ASSERT_TRUE(engine::Files::WriteAllText(SaveFile(), text)); }
    std::string Line(const char* colour, const std::string& title, const std::string& message) const {
        return "SaveManager: <color=" + std::string(colour) + ">" + title + "</color> " + message;
    }
    bool Logged(engine::LogType type, const std::string& text) const {
        for (const auto& e : engine::Debug::captured())
            if (e.type == type && e.text == text) return true;
        return false;
    }

    zx::test::SaveFolder folder;
};

// Raises the per-process file size limit for one scope; a larger write fails with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, previous_);
    }

private:
    rlimit old_{};
    sighandler_t previous_;
};

TEST_F(SaveManagerTest, IsRegisteredForContentWithItsAuthoredField) {
    const engine::TypeInfo* info = engine::TypeRegistry::Find("SaveManager");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isComponent);
    EXPECT_NE(info->FindField("isAutoSaveOnDestroy"), nullptr);
}

TEST_F(SaveManagerTest, WithoutAFileStartsFreshAndTheFirstSaveWritesVersionThree) {
    SaveManager& store = LoadedStore();
    EXPECT_TRUE(Logged(engine::LogType::Log, Line("#51ff47", "New Save from", SaveFile())));
    EXPECT_EQ(store.SaveData().Player().LoginCountByDay(), 1);
    EXPECT_FALSE(engine::Files::Exists(SaveFile()));
    store.Save();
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
    const std::string written = OnDisk();
    SaveManager& again = LoadedStore();
    EXPECT_TRUE(Logged(engine::LogType::Log, Line("#51ff47", "Loaded v3 from", SaveFile())));
    zx::test::ExpectFullTree(again.SaveData());
    again.Save();
    EXPECT_EQ(OnDisk(), written);
}

TEST_F(SaveManagerTest, OlderVersionsMigrateAndStayOnDiskUntilTheNextSave) {
    struct Case {
        const char* fixture;
        const char* line;
    };
    for (const Case& c : {Case{"v1.json", "Loaded v1, then migrated to v3"},
                          Case{"no-version.json", "Loaded v1, then migrated to v3"},
                          Case{"v2.json", "Loaded v2, then migrated to v3"}}) {
        SCOPED_TRACE(c.fixture);
        const std::string old = Fixture(c.fixture);
        Put(old);
        SaveManager& store = LoadedStore();
        EXPECT_TRUE(Logged(engine::LogType::Log, Line("#51ff47", c.line, SaveFile())));
        EXPECT_TRUE(store.SaveData().MapGroupsOuter().front().IsUnlocked());
        EXPECT_EQ(OnDisk(), old);
        store.Save();
        const std::string now = OnDisk();
        EXPECT_EQ(game::SaveJSONUtility::GetVersionFromJson(now), 3);
        for (const char* key : {"\"isUnlocked\"", "\"lastStartedDate\"", "\"isPaid\""})
            EXPECT_NE(now.find(key), std::string::npos) << key;
        EXPECT_EQ(engine::Files::ListFiles(folder.path()).size(), 1u);
    }
}

TEST_F(SaveManagerTest, UnusableFilesAreBackedUpAndReplacedByAFreshTree) {
    struct Case {
        const char* fixture;
        int version;
    };
    const Case cases[] = {{"version7.json", 7},  {"version-minus1.json", -1}, {"empty.dat", 1},
                          {"not-json.dat", 1},   {"impossible-date.json", 3}};
    int second = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        SetClock(engine::DateTime(2026, 12, 26, 10, 11, second));
        const std::string backup =
            folder.path().string() + "/vt_zx_sd_corr.202612261011" + (second < 10 ? "0" : "") + std::to_string(second) +
            ".dat";
        ++second;
        const std::string broken = Fixture(c.fixture);
        Put(broken);
        engine::Debug::StartCapture();
        SaveManager& store = LoadedStore();
        EXPECT_TRUE(Logged(engine::LogType::Error,
                           Line("#ff8080",
                                "Unknown save version " + std::to_string(c.version) +
                                    " \u2014 Created new save - Backup broken save file at",
                                backup)));
        EXPECT_EQ(engine::Files::ReadAllText(backup).value_or("<missing>"), broken);
        EXPECT_EQ(store.SaveData().Player().ID(), "");
        EXPECT_TRUE(store.SaveData().MapGroups().empty());
        EXPECT_EQ(store.SaveData().Player().LastLoginDate(), Raw::Inactive);
        // Nothing is written until the next save, which replaces the unusable file.
        EXPECT_EQ(OnDisk(), broken);
        store.Save();
        EXPECT_EQ(game::SaveJSONUtility::GetVersionFromJson(OnDisk()), 3);
        EXPECT_EQ(engine::Files::ReadAllText(backup).value_or("<missing>"), broken);
    }
}

TEST_F(SaveManagerTest, TwoBackupsInTheSameSecondKeepBothFiles) {
    const std::string base = folder.path().string() + "/vt_zx_sd_corr.20261226101112";
    Put("first broken");
    LoadedStore();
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
        FileSizeLimit limit(4096);
        SaveManager& store = LoadedStore();
        EXPECT_EQ(store.SaveData().Player().ID(), "");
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
    }
    // Once the copy works, the next save backs the file up first and then writes.
    std::vector<SaveManager*> stores;
    engine::FindObjectsOfType(stores);
    ASSERT_EQ(stores.size(), 1u);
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
    for (int i = 0; i < 200; ++i) store.SaveData().GetMapGroupData("group" + std::to_string(i));
    engine::Debug::StartCapture();
    {
        FileSizeLimit limit(before.size() + 100);
        store.Save();
    }
    EXPECT_EQ(OnDisk(), before);
    bool failed = false;
    for (const auto& e : engine::Debug::captured())
        failed |= e.type == engine::LogType::Error && e.text.starts_with("SaveManager: <color=#ff5151>Failed to save</color> ") &&
                  e.text.size() > std::string("SaveManager: <color=#ff5151>Failed to save</color> ").size();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(Logged(engine::LogType::Log, Line("#51ff47", "Saved to", SaveFile())));
    EXPECT_EQ(engine::Files::ListFiles(folder.path()).size(), 1u);
    store.Save();
    EXPECT_TRUE(Logged(engine::LogType::Log, Line("#51ff47", "Saved to", SaveFile())));
    EXPECT_GT(OnDisk().size(), before.size() + 100);
}

TEST_F(SaveManagerTest, WithTheSaveLogOffOnlyErrorsAndTheProbeWarningAreWritten) {
    game::DebugLogSettings::IsDebugSave = false;
    Put("not json at all");
    SaveManager& store = LoadedStore();
    store.Save();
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
    SaveManager::DeleteSaveData();
    EXPECT_TRUE(Logged(engine::LogType::Log, Line("#51ff47", "Deleted save data", SaveFile())));
    EXPECT_TRUE(Logged(engine::LogType::Log, Line("#ff5151", "Save data not found", SaveFile())));
}

TEST_F(SaveManagerTest, SavingBeforeTheLoadHasFinishedWritesNothing) {
    const std::string v1 = Fixture("v1.json");
    Put(v1);
    SaveManager* store = nullptr;
    Boot([&](engine::Scene& scene) { store = &scene.CreateGameObject("Host").AddComponent<SaveManager>(); });
    store->Save();
    EXPECT_EQ(OnDisk(), v1);
}

}  // namespace
