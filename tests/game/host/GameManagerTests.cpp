/*
 * Runs the game host frame by frame through start-up, auto-save, focus loss, reload, game over,
 * destruction and failed starts, and checks which calls the systems get and what reaches the save
 * file. The probe systems append their calls to one shared journal, from which the tests read
 * order and number. Hooks go into configure before the boot that should use them, because the
 * probes are built and hooked while the host creates its systems. Tests that need an earlier save
 * run WriteStoredGame first, so the next host has a file to read and start-up takes more frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Routine.h"
#include "game/host/MapManagerSeam.h"
#include "game/host/PlayerDataSystem.h"
#include "game/registry/HostSetup.h"
#include "HostFixture.h"

namespace {

using zx::test::HostFixture;
using zx::test::ProbeSystem;

int Count(const std::vector<std::string>& journal, const std::string& entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

// Gives the position of the first match. A missing entry gives -1, which is less than a real
// index, so comparing two results shows order only when the left entry is in the journal.
long IndexOf(const std::vector<std::string>& journal, const std::string& entry) {
    auto it = std::find(journal.begin(), journal.end(), entry);
    return it == journal.end() ? -1 : it - journal.begin();
}

class GameManagerTest : public HostFixture {
protected:
    // A first run that starts and saves once; returns the stored bytes.
    std::string WriteStoredGame() {
        // The focus loss does the saving, and the file can be read straight after it without
        // WaitForSaves. Focus is then given back and the journal emptied, so a second boot starts
        // focused and its counts start from zero.
        BootHost();
        StepUntilStarted();
        runtime().SetApplicationFocus(false);
        runtime().SetApplicationFocus(true);
        journal.clear();
        return engine::Files::ReadAllText(SaveFile()).value();
    }
};

TEST_F(GameManagerTest, StartUpSetsUpEverySystemBeforeAnyLoadsAndStartsAFrameLater) {
    bool busFieldsOfEarlierSystemsSet = false;
    // Starts as true, the opposite of the expected value, so a load hook that never runs fails the
    // test.
    bool hostFieldsSetDuringLoad = true;
    configure = [&](ProbeSystem& first, ProbeSystem& last) {
        last.onSetupEvents = [&](ProbeSystem& self) {
            busFieldsOfEarlierSystemsSet = static_cast<bool>(self.gameEvent->DayPassNotify()) &&
                                           static_cast<bool>(self.gameEvent->GetPlayerData);
        };
        // The bus can be reached during Load, but the host's own callbacks on it are still empty
        // then; they are filled in by the end of the same step.
        first.onLoad = [&](game::SaveData&) { hostFieldsSetDuringLoad = static_cast<bool>(bus().OnReloadGame); };
    };
    BootHost();
    int started = 0;
    host()->OnGameStarted += [&] { ++started; };

    Step();  // Start: no file, so the whole start-up up to the first map runs in this call
    ASSERT_NE(host()->MasterSystem(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"first.SetupEvents", "last.SetupEvents", "first.Load", "last.Load"}));
    EXPECT_TRUE(busFieldsOfEarlierSystemsSet);
    EXPECT_FALSE(hostFieldsSetDuringLoad);
    EXPECT_TRUE(bus().OnReloadGame && bus().OnPreReloadGame && bus().OnGameOver);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_FALSE(host()->IsStarted());
    EXPECT_EQ(started, 0);

    Step();
    EXPECT_TRUE(host()->IsStarted());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Count(journal, "first.StartGame") + Count(journal, "last.StartGame"), 2);
    EXPECT_LT(IndexOf(journal, "first.StartGame"), IndexOf(journal, "last.StartGame"));
    EXPECT_FALSE(SaveFileExists());
}

TEST_F(GameManagerTest, AutoSavesEveryTenSecondsOfFrameTime) {
    BootHost();
    StepUntilStarted();
    // At 60 frames a second this is 9 s, just short of the ten-second interval. The next 2 s bring
    // the total to 11 s and the last 10 s to 21 s, so the saves fall near 10 s and 20 s, each
    // about a second away from a check.
    Step(9 * 60);
    // An auto-save leaves the syncs and the rename to a worker; only the waits make it visible here.
    game::SaveManager::WaitForSaves();
    EXPECT_FALSE(SaveFileExists());
    Step(2 * 60);
    game::SaveManager::WaitForSaves();
    EXPECT_TRUE(SaveFileExists());
    EXPECT_EQ(Count(journal, "last.Save"), 1);
    Step(10 * 60);
    EXPECT_EQ(Count(journal, "last.Save"), 2);
    // Every save stamps the logout date first, then the systems write in creation order.
    EXPECT_LT(IndexOf(journal, "first.Save"), IndexOf(journal, "last.Save"));
    // Stamped at the second save, about 20 s after the start at 09:30:00.
    game::SaveManager::WaitForSaves();
    const auto logout = ReadSaveFile()->Player().CurrentLogoutDate();
    EXPECT_EQ(logout.hour * 3600 + logout.minute * 60 + logout.second, 9 * 3600 + 30 * 60 + 20);
}

TEST_F(GameManagerTest, ALoadOverTenSecondsSavesInTheFirstFrameAfterTheGameHasStarted) {
    WriteStoredGame();
    BootHost();
    engine::Time::set_timeScale(400.0f);  // a frame of 1/60 s is 6.7 s of scaled time
    StepUntil([this] { return host()->MasterSystem() != nullptr; });
    ASSERT_NE(host()->MasterSystem(), nullptr);
    // The countdown keeps running while the file loads: two frames of 6.7 s already use up 13.3 s.
    // Reaching zero is not enough to save, since the game must also have started.
    EXPECT_LT(host()->autoSaveCooldown, 0.0f);
    EXPECT_EQ(Count(journal, "last.Save"), 0);

    Step();  // the first map comes in and the game starts; nothing is saved before that
    EXPECT_TRUE(host()->IsStarted());
    EXPECT_EQ(Count(journal, "last.Save"), 0);
    Step();
    ASSERT_EQ(Count(journal, "last.Save"), 1);
    EXPECT_LT(IndexOf(journal, "last.StartGame"), IndexOf(journal, "last.Save"));
    game::SaveManager::WaitForSaves();
    // One login comes from the stored run and one from this run, so the save was built on the
    // loaded data and not on a fresh tree.
    EXPECT_EQ(ReadSaveFile()->Player().LoginCount(), 2);
}

TEST_F(GameManagerTest, FocusLossSavesOnlyOnceTheSystemsExist) {
    const std::string stored = WriteStoredGame();
    BootHost();
    Step();  // the start routine now waits for the file read
    ASSERT_EQ(host()->MasterSystem(), nullptr);
    // A value other than 10 makes the reset visible: losing focus restarts the countdown even when
    // there are no systems yet and nothing is written.
    host()->autoSaveCooldown = 3.0f;
    runtime().SetApplicationFocus(false);
    EXPECT_EQ(host()->autoSaveCooldown, 10.0f);
    EXPECT_EQ(engine::Files::ReadAllText(SaveFile()).value(), stored);

    runtime().SetApplicationFocus(true);
    StepUntilStarted();
    runtime().SetApplicationFocus(false);
    EXPECT_EQ(Count(journal, "last.Save"), 1);
    EXPECT_EQ(ReadSaveFile()->Player().LoginCount(), 2);

    // Regaining focus saves nothing and leaves the countdown alone.
    const std::string afterLoss = engine::Files::ReadAllText(SaveFile()).value();
    // No frame is stepped from here to the check, so the countdown can be compared exactly.
    host()->autoSaveCooldown = 4.0f;
    runtime().SetApplicationFocus(true);
    EXPECT_EQ(Count(journal, "last.Save"), 1);
    EXPECT_EQ(host()->autoSaveCooldown, 4.0f);
    EXPECT_EQ(engine::Files::ReadAllText(SaveFile()).value(), afterLoss);
}

TEST_F(GameManagerTest, ReloadSavesAndTheNewHostReadsWhatWasWritten) {
    std::vector<float> volumesAtLoad;
    configure = [&](ProbeSystem&, ProbeSystem& last) {
        last.onLoad = [&](game::SaveData& s) { volumesAtLoad.push_back(s.Settings().BGMVolume()); };
        // The volume changes while the save is being made, so the file holds 0.25 although this
        // run loaded 0.8. The rebuilt host gets the same hooks, and its load adds the second entry
        // to volumesAtLoad.
        last.onSave = [](game::SaveData& s) { s.Settings().set_BGMVolume(0.25f); };
    };
    BootHost();
    StepUntilStarted();
    // The save is finished when this call returns, but the old scene stays until the next step.
    bus().OnReloadGame();
    ASSERT_TRUE(SaveFileExists());
    EXPECT_EQ(ReadSaveFile()->Settings().BGMVolume(), 0.25f);

    Step();  // the scene is replaced at the end of this frame
    EXPECT_FALSE(host()->IsStarted());
    StepUntilStarted();
    EXPECT_EQ(volumesAtLoad, (std::vector<float>{0.8f, 0.25f}));
    EXPECT_EQ(tree().Player().LoginCount(), 2);
}

TEST_F(GameManagerTest, GameOverDropsTheCurrentGroupsRecordAndReloads) {
    configure = [&](ProbeSystem& first, ProbeSystem& last) {
        first.onLoad = [](game::SaveData& s) {
            s.SetCurrentMapGroupID(std::string("city"));
            s.GetMapGroupData(std::string("city"));
            s.GetMapGroupData(std::string("desert"));
        };
        // A system that writes its part of the current group brings the record back.
        last.onSave = [](game::SaveData& s) { s.GetCurrentMapGroupData(); };
    };
    BootHost();
    StepUntilStarted();
    int reported = 0;
    bus().OnByteBrew_Event_GameOver = [&] { ++reported; };
    // If the record were dropped before the systems write, the save hook of the last probe would
    // bring "city" back and the stored list would hold both groups.
    bus().OnGameOver();
    EXPECT_EQ(reported, 1);

    const auto stored = ReadSaveFile();
    std::vector<std::string> groups;
    for (const auto& group : stored->MapGroups()) groups.push_back(group.ID().value_or("-"));
    EXPECT_EQ(groups, (std::vector<std::string>{"desert"}));
    // Just the record goes; the current group's ID stays in the file and still names "city".
    EXPECT_EQ(stored->CurrentMapGroupID(), std::optional<std::string>("city"));

    Step();
    StepUntilStarted();
    EXPECT_EQ(Count(journal, "first.Load"), 2);
}

TEST_F(GameManagerTest, DestroySavesOnlyWhenTheStoreAsksForIt) {
    // The pass without a save has to come first, because the file written by the other pass would
    // still be there when its absence is checked.
    for (bool saveOnDestroy : {false, true}) {
        SCOPED_TRACE(saveOnDestroy);
        journal.clear();
        BootHost();
        StepUntilStarted();
        host()->saveManager->isAutoSaveOnDestroy = saveOnDestroy;
        engine::DestroyImmediate(host()->gameObject());
        EXPECT_EQ(Count(journal, "last.Save"), saveOnDestroy ? 1 : 0);
        EXPECT_EQ(SaveFileExists(), saveOnDestroy);
    }
}

// The host creates what the program hands it, and a host handed nothing starts nothing.
std::vector<std::string>* gHandedJournal = nullptr;
// Kept outside the test so that the set-up lambdas, which capture nothing, can reach it; the test
// resets it before use.
int gHandedInits = 0;

TEST_F(GameManagerTest, CreatesTheHandedListAndRunsTheHandedTableSetUp) {
    gHandedJournal = &journal;
    gHandedInits = 0;
    game::HostSetup setup;
    setup.initECSDefinition = [] {
        ++gHandedInits;
        // Passes on to the regular table set-up, so the host still gets its tables while the calls
        // are counted.
        game::registry::GameHostSetup().initECSDefinition();
    };
    setup.createSystems = [](game::InputBroadcasterComponent*) {
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<ProbeSystem>("handed", *gHandedJournal));
        return systems;
    };
    // Replaces the set-up that the fixture installed, and must come before the boot that is to use
    // it.
    game::GameManager::SetSetup(setup);
    BootHost();
    Step();
    ASSERT_NE(host()->MasterSystem(), nullptr);
    // The probe host puts its two probes around the handed list, which holds one system.
    EXPECT_EQ(host()->MasterSystem()->systems.size(), 3u);
    EXPECT_EQ(journal, (std::vector<std::string>{"first.SetupEvents", "handed.SetupEvents", "last.SetupEvents",
                                                 "first.Load", "handed.Load", "last.Load"}));
    EXPECT_EQ(gHandedInits, 1);
}

TEST_F(GameManagerTest, AStartUpWithoutACreationListFailsAndWritesNothing) {
    WriteStoredGame();
    // The host from WriteStoredGame is still running with its systems, so it can save in Reload;
    // the empty set-up takes effect for the host built afterwards.
    game::GameManager::SetSetup(game::HostSetup{});
    engine::Debug::StartCapture();
    host()->Reload();  // saves, then builds the scene again with a new host
    const std::string stored = engine::Files::ReadAllText(SaveFile()).value();
    Step(120);
    // Losing focus would normally save; with no systems created it must leave the file as Reload
    // wrote it.
    runtime().SetApplicationFocus(false);
    const auto log = engine::Debug::StopCapture();
    EXPECT_EQ(host()->MasterSystem(), nullptr);
    EXPECT_EQ(engine::Files::ReadAllText(SaveFile()).value(), stored);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const engine::LogEntry& e) {
        return e.text.find("no creation list was handed to the host") != std::string::npos;
    }));
}

enum class FailingStep { SystemLoad, FirstMap, SystemStartGame };

struct Failure {
    const char* name;
    FailingStep step;
};

// A first map whose set-up fails in the frame after the call, so the game never starts.
class FailingFirstMap final : public game::MapManagerSeam {
public:
    // The owner runs the failing coroutine and is held by reference, so it must outlive this
    // object.
    explicit FailingFirstMap(engine::Behaviour& owner) : owner_(owner) {}
    void UnloadOtherScenes(const std::string&) override {}
    void Setup(game::SaveData&, std::function<void()>) override {}
    void ValidateCurrentMapGroupID() override {}
    void SetupGameEvents(game::EntityManager&, game::GameEvent&) override {}
    // The callback is dropped without being called, so the host never hears that the first map is
    // ready.
    void LoadFirstMap(std::function<void()>) override { owner_.StartCoroutine(FailNextFrame()); }
    void ResetMapRuntimeData() override {}

private:
    // Being static, the coroutine keeps no pointer to this object while it waits for the next
    // frame.
    static engine::Routine FailNextFrame() {
        co_await engine::NextFrame{};
        throw std::runtime_error("probe first map failed");
    }
    engine::Behaviour& owner_;
};

class FailedStartUpTest : public GameManagerTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(FailedStartUpTest, NeverWritesOverTheStoredFile) {
    const std::string stored = WriteStoredGame();
    // Set after WriteStoredGame, so the first run starts and saves normally and the failure hits
    // the second boot alone. For FirstMap no hook is set, as the replaced map manager does the
    // failing.
    configure = [](ProbeSystem& first, ProbeSystem& last) {
        if (GetParam().step == FailingStep::SystemLoad)
            last.onLoad = [](game::SaveData&) { throw std::runtime_error("probe load failed"); };
        else if (GetParam().step == FailingStep::SystemStartGame)
            first.onStartGame = [] { throw std::runtime_error("probe start failed"); };
    };
    engine::Debug::StartCapture();
    BootHost();
    // Swapped in before the first step, so start-up already finds the failing manager.
    if (GetParam().step == FailingStep::FirstMap) host()->mapManager = std::make_unique<FailingFirstMap>(*host());
    StepUntil([this] { return host()->MasterSystem() != nullptr; });
    // 15 s is past the ten-second auto-save interval. Focus loss, a direct save and a reload
    // follow, so four ways of saving are tried against the stored bytes.
    Step(15 * 60);
    runtime().SetApplicationFocus(false);
    host()->SaveGameData();
    // A start-up that failed during Load may not have filled in this callback, so it is tested
    // before the call.
    if (host()->MasterSystem() && bus().OnReloadGame) bus().OnReloadGame();
    const auto log = engine::Debug::StopCapture();
    EXPECT_NE(host()->MasterSystem(), nullptr);
    EXPECT_EQ(engine::Files::ReadAllText(SaveFile()).value(), stored);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const engine::LogEntry& e) {
        // The three thrown messages all contain "probe", so one search serves each parameter.
        return e.text.find("probe") != std::string::npos;
    }));
}

INSTANTIATE_TEST_SUITE_P(Steps, FailedStartUpTest,
                         ::testing::Values(Failure{"SystemLoad", FailingStep::SystemLoad},
                                           Failure{"FirstMap", FailingStep::FirstMap},
                                           Failure{"SystemStartGame", FailingStep::SystemStartGame}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
