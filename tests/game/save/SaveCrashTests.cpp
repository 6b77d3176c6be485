#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/save/SaveDataModel_v3_Converter.h"
#include "game/save/SaveJSONUtility.h"
#include "game/save/SaveManager.h"
#include "support/EngineFixture.h"

namespace {

using game::SaveManager;

class SaveCrashTest : public zx::test::EngineFixture {
protected:
    zx::test::SaveFolder folder;
};

// The file a save of state `n` writes: a large tree whose play time is n.
std::string StateBytes(game::SaveData& tree, int n) {
    tree.Player().set_PlayTime(n);
    game::SaveDataModel_v3 model;
    game::SaveDataModel_v3_Converter::ConvertTo(tree, model);
    return game::SaveJSONUtility::ToJson(model);
}

TEST_F(SaveCrashTest, AKilledSaveLeavesTheOldOrTheNewFileNeverABrokenOne) {
    engine::Debug::SetConsoleLevel(engine::Debug::Level::Silent);
    SaveManager* store = nullptr;
    Boot([&](engine::Scene& scene) { store = &scene.CreateGameObject("Host").AddComponent<SaveManager>(); });
    store->Load();
    ASSERT_TRUE(store->IsLoaded());  // no file yet: the load ends at once
    zx::test::FillFullTree(store->SaveData());
    for (int i = 0; i < 300; ++i) {
        auto& g = store->SaveData().GetMapGroupData("group-" + std::to_string(i));
        for (int k = 0; k < 20; ++k) g.ResDrops().emplace_back(k, k % 2 == 0);
    }
    store->SaveData().Player().set_PlayTime(0);
    const auto started = std::chrono::steady_clock::now();
    store->Save();
    ASSERT_TRUE(SaveManager::WaitForSaves());
    // Kill moments scale with the duration of one save until it is on disk (the worker's syncs and
    // rename included), so that sanitizer builds get as many kills inside writes and between them
    // as optimised ones.
    const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    std::uniform_int_distribution<long> delay(oneSave.count() / 4 + 1, oneSave.count() * 4 + 4);

    std::mt19937 random(12345);
    int last = 0;
    int killedMidWrite = 0;
    // At least 30 rounds; more (bounded) while no kill has landed inside a write yet, since the
    // moments are random and a slow fork under the sanitizers shifts them.
    for (int round = 0; round < 30 || (killedMidWrite == 0 && round < 120); ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves states last+1, last+2, ... until killed; tells the parent once it is writing,
            // so that the kill moment is measured from the child's own saves, not from the fork.
            close(ready[0]);
            for (int n = last + 1;; ++n) {
                store->SaveData().Player().set_PlayTime(n);
                if (n == last + 1) {
                    const char go = 1;
                    if (write(ready[1], &go, 1) != 1) _exit(1);
                }
                store->Save();
            }
        }
        close(ready[1]);
        char go = 0;
        ASSERT_EQ(read(ready[0], &go, 1), 1);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        auto text = engine::Files::ReadAllText(SaveManager::FILE_PATH());
        ASSERT_TRUE(text.has_value()) << "round " << round;
        game::SaveData loaded;
        game::SaveDataModel_v3 model;
        int version = 0;
        ASSERT_NO_THROW(game::SaveJSONUtility::ReadSave(*text, loaded, model, version)) << "round " << round;
        int state = loaded.Player().PlayTime();
        EXPECT_GE(state, last);
        EXPECT_EQ(*text, StateBytes(store->SaveData(), state)) << "round " << round;
        last = state;
        // Leftover temporaries show that the kill landed inside a write; the next start removes
        // them and reads what the killed run saved last.
        killedMidWrite += engine::Files::ListFiles(folder.path()).size() > 1;
        store->Load();
        StepUntil([&] { return store->IsLoaded(); });
        ASSERT_TRUE(store->IsLoaded()) << "round " << round;
        EXPECT_EQ(store->SaveData().Player().PlayTime(), state) << "round " << round;
        EXPECT_EQ(engine::Files::ListFiles(folder.path()), std::vector<std::string>{"vt_zx_sd.dat"})
            << "round " << round;
    }
    EXPECT_GE(last, 10);
    EXPECT_GT(killedMidWrite, 0);
}

}  // namespace
