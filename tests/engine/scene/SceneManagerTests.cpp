/*
 * Drives SceneManager frame by frame and checks when loads and unloads take effect, which scene is
 * active, how objects are found across scenes and what a single load resets. Every test boots Main
 * at build index 0 with Extra at index 1, asks for a load or unload and then calls Step to let it
 * complete. Recorder components write entries such as "extra.Awake" to a call log that outlives a
 * test, and CountOf reads it back. Event handlers on SceneManager outlive a test as well, so tests
 * that set one clear it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Content.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/runtime/Recorder.h"
#include "support/TempContent.h"

namespace zx::test {

// Asset type behind the gold.json file of the single load test. The "type" member in that JSON is
// this registered name, so renaming the struct means changing the text too.
struct SmCoins : engine::Asset {
    int amount = 0;
};
ZX_REGISTER(SmCoins, ZX_BASES(engine::Asset), amount);

}  // namespace zx::test

namespace {

using namespace engine;
using zx::test::AddRecorder;
using zx::test::CallLog;
using zx::test::CountOf;
using zx::test::Recorder;
using Log = std::vector<std::string>;

class Scenes : public zx::test::EngineFixture {
protected:
    // CountOf reads the shared log, so entries left by an earlier test would spoil the exact
    // counts expected here.
    void SetUp() override { CallLog().clear(); }

    // Main: one recorder; Extra: one recorder; both labelled after their scene.
    Scene& BootTwo() {
        return Boot([](Scene& s) { AddRecorder(s.CreateGameObject("M"), "main"); },
                    {{"Extra", [](Scene& s) { AddRecorder(s.CreateGameObject("E"), "extra"); }}});
    }
};

TEST_F(Scenes, AdditiveLoadAskedInAFrameIsWokenBeforeTheNextFrame) {
    BootTwo();
    Scene* loadedArg = nullptr;
    LoadSceneMode modeArg = LoadSceneMode::Single;
    SceneManager::sceneLoaded() = [&](Scene& s, LoadSceneMode m) {
        loadedArg = &s;
        modeArg = m;
    };
    Scene* main = SceneManager::GetActiveScene();
    AsyncOperation op;
    // Starts as true so that the later EXPECT_FALSE also proves that the callback ran and
    // overwrote it.
    bool doneDuringFrame = true;
    main->roots()[0]->GetComponent<Recorder>()->on = [&](Recorder&, std::string_view call) {
        // Lets the request through only in the Update of frame 0, so that later frames do not load
        // Extra again.
        if (call != "Update" || Time::frameCount() != 0) return;
        op = SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
        doneDuringFrame = op.isDone();
    };
    // One step covers both the request in Update and the load itself. Awake and OnEnable have run
    // by its end, while Start waits for the next step.
    Step(1, 0.01f);
    EXPECT_FALSE(doneDuringFrame);
    EXPECT_TRUE(op.isDone());
    ASSERT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(loadedArg, SceneManager::GetSceneAt(1));
    EXPECT_EQ(modeArg, LoadSceneMode::Additive);
    EXPECT_EQ(CountOf("extra.Awake"), 1);
    EXPECT_EQ(CountOf("extra.OnEnable"), 1);
    EXPECT_EQ(CountOf("extra.Start"), 0);
    EXPECT_EQ(SceneManager::GetActiveScene(), main);
    Step(1, 0.01f);
    EXPECT_EQ(CountOf("extra.Start"), 1);
    // The handler captures locals of this test by reference, so it must be gone before they are.
    SceneManager::sceneLoaded() = nullptr;
}

TEST_F(Scenes, UnloadCompletesAtTheEndOfTheFrame) {
    BootTwo();
    SceneManager::LoadScene(1, LoadSceneMode::Additive);
    Step(1);
    Scene* extra = SceneManager::GetSceneByName("Extra");
    ASSERT_NE(extra, nullptr);
    // A Ref turns false once its object is destroyed, which lets the test ask about the object
    // after the unload. A raw pointer would dangle.
    Ref<GameObject> e(extra->roots()[0].get());
    std::string unloadedName;
    SceneManager::sceneUnloaded() = [&](Scene& s) { unloadedName = s.name(); };

    AsyncOperation op = SceneManager::UnloadSceneAsync(*extra);
    EXPECT_FALSE(op.isDone());
    EXPECT_TRUE(e);
    Step(1);
    EXPECT_TRUE(op.isDone());
    EXPECT_FALSE(e);
    EXPECT_EQ(unloadedName, "Extra");
    EXPECT_EQ(CountOf("extra.OnDisable"), 1);
    EXPECT_EQ(CountOf("extra.OnDestroy"), 1);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneByName("Extra"), nullptr);
    SceneManager::sceneUnloaded() = nullptr;  // the runtime's teardown unloads the rest
}

// Counts Awake calls over both builds of Main, the one at boot and the one at the reload. It is
// global because the lambda that raises it captures nothing.
int g_wakes = 0;

TEST_F(Scenes, SingleLoadReplacesEveryLoadedSceneAndKeepsProcessState) {
    zx::test::TempContent content;
    content.Write("assets/coins/gold.json", R"({"type": "SmCoins", "amount": 5})");
    g_wakes = 0;
    const zx::test::SmCoins* seen = nullptr;
    // This builder runs again when Main is reloaded, so it assigns seen a second time and attaches
    // a fresh counting recorder.
    Boot(
        [&](Scene& s) {
            seen = &Content::Load<zx::test::SmCoins>("coins/gold");
            AddRecorder(s.CreateGameObject("M"), "main", [](Recorder&, std::string_view call) {
                if (call == "Awake") ++g_wakes;
            });
        },
        {{"Extra", [](Scene& s) { AddRecorder(s.CreateGameObject("E"), "extra"); }}});
    // Keeps the pointer from the first build. Finding the same address after the reload shows that
    // the loaded asset survived the scene change.
    auto* firstAsset = seen;
    SceneManager::LoadScene(1, LoadSceneMode::Additive);
    Step(1);
    ASSERT_EQ(SceneManager::sceneCount(), 2);
    Ref<GameObject> oldMain(SceneManager::GetSceneAt(0)->roots()[0].get());
    Ref<GameObject> oldExtra(SceneManager::GetSceneAt(1)->roots()[0].get());
    Ref<Scene> oldScene(SceneManager::GetSceneAt(0));

    // No mode is passed, and the load replaces both Main and Extra, so the default acts as a
    // single load.
    SceneManager::LoadScene(0);
    Step(1);
    EXPECT_FALSE(oldMain);
    EXPECT_FALSE(oldExtra);
    EXPECT_FALSE(oldScene);
    EXPECT_EQ(CountOf("main.OnDestroy"), 1);
    EXPECT_EQ(CountOf("extra.OnDestroy"), 1);
    ASSERT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main");
    EXPECT_EQ(g_wakes, 2);
    EXPECT_EQ(seen, firstAsset);
    EXPECT_EQ(seen->amount, 5);
}

// Expected order is depth first within a scene: A, then A1 with its child A1x, and only then A2,
// the second child of A. Scenes follow in load order.
TEST_F(Scenes, FindObjectsOfTypeGoesBySceneThenHierarchy) {
    Boot(
        [](Scene& s) {
            auto& a = s.CreateGameObject("A");
            AddRecorder(a, "a");
            auto& a1 = s.CreateGameObject("A1", &a.transform());
            AddRecorder(a1, "a1");
            AddRecorder(s.CreateGameObject("A1x", &a1.transform()), "a1x");
            auto& off = s.CreateGameObject("A2", &a.transform());
            AddRecorder(off, "a2-off");
            off.SetActive(false);
            AddRecorder(s.CreateGameObject("B"), "b");
        },
        {{"Extra", [](Scene& s) { AddRecorder(s.CreateGameObject("E"), "e"); }}});
    SceneManager::LoadScene(1, LoadSceneMode::Additive);
    Step(1);
    // A root created later in the first scene still comes before the second scene's objects.
    AddRecorder(SceneManager::GetSceneAt(0)->CreateGameObject("C"), "c");

    auto labels = [](bool includeInactive) {
        std::vector<Recorder*> found;
        FindObjectsOfType(found, includeInactive);
        Log out;
        for (auto* r : found) out.push_back(r->label);
        return out;
    };
    EXPECT_EQ(labels(false), (Log{"a", "a1", "a1x", "b", "c", "e"}));
    EXPECT_EQ(labels(true), (Log{"a", "a1", "a1x", "a2-off", "b", "c", "e"}));
    EXPECT_EQ(FindObjectOfType<Recorder>()->label, "a");
}

TEST_F(Scenes, ActiveSceneRules) {
    Scene& main = BootTwo();
    EXPECT_EQ(SceneManager::GetActiveScene(), &main);
    SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    Step(1);
    Scene* extra = SceneManager::GetSceneByName("Extra");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene(), &main) << "an additive load keeps the active scene";

    EXPECT_TRUE(SceneManager::SetActiveScene(*extra));
    // This scene was never loaded through SceneManager, so it is refused as active scene and the
    // previous choice stays in force.
    Scene unloaded("Loose", -1, false);
    EXPECT_FALSE(SceneManager::SetActiveScene(unloaded));
    EXPECT_EQ(SceneManager::GetActiveScene(), extra);

    // New objects without a parent go to the active scene.
    GameObject& copy = Instantiate(*main.roots()[0]);
    EXPECT_EQ(copy.scene(), extra);

    SceneManager::UnloadSceneAsync(*extra);
    Step(1);
    EXPECT_EQ(SceneManager::GetActiveScene(), &main) << "the first remaining scene becomes active";

    SceneManager::LoadScene("Extra", LoadSceneMode::Single);
    Step(1);
    ASSERT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Extra");
}

TEST_F(Scenes, TimeSinceLevelLoadRestartsAtASingleLoadOnly) {
    BootTwo();
    // Fifty frames of 0.02 give about one second. The tolerance of 0.03 below leaves room for a
    // difference of one frame.
    Step(50, 0.02f);
    const float booted = Time::timeSinceLevelLoad();
    EXPECT_NEAR(booted, Time::time(), 0.03f) << "counted from the boot's load";
    SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    Step(10, 0.02f);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), booted + 0.2f, 1e-4f) << "an additive load keeps the count";

    SceneManager::LoadScene("Extra", LoadSceneMode::Single);
    Step(1, 0.02f);
    const float reloaded = Time::timeSinceLevelLoad();
    // The count restarts within the step that performs the load, so at most that one frame of 0.02
    // has been added.
    EXPECT_LE(reloaded, 0.02f + 1e-5f);
    Step(25, 0.02f);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), reloaded + 0.5f, 1e-4f);
    // Total time is not reset by the load: 50 + 10 + 1 + 25 = 86 frames of 0.02 make about 1.72
    // seconds.
    EXPECT_GT(Time::time(), 1.5f);
}

TEST_F(Scenes, LoadingASceneOutsideTheBuildListIsAnErrorAndDoneAtOnce) {
    BootTwo();
    auto level = Debug::consoleLevel();
    // The errors are expected, so the console is muted while the capture still collects them. The
    // former level is put back afterwards for later tests.
    Debug::SetConsoleLevel(Debug::Level::Silent);
    Debug::StartCapture();
    AsyncOperation byName = SceneManager::LoadScene("Nowhere", LoadSceneMode::Additive);
    // The build list has two entries, so index 7 is out of range. A rejected single load must not
    // unload Main either, which the scene count at the end confirms.
    AsyncOperation byIndex = SceneManager::LoadScene(7, LoadSceneMode::Single);
    auto logged = Debug::StopCapture();
    Debug::SetConsoleLevel(level);
    EXPECT_TRUE(byName.isDone());
    EXPECT_TRUE(byIndex.isDone());
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].type, LogType::Error);
    EXPECT_NE(logged[0].text.find("Nowhere"), std::string::npos);
    Step(1);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

}  // namespace
