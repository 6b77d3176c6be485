// The save path reuses its model and buffers: once warmed, a save allocates nothing on the main
// thread. This file holds the test program's counting operator new.
#include <string>

#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/save/SaveDataModel_v3_Converter.h"
#include "game/save/SaveJSONUtility.h"
#include "game/save/SaveManager.h"
#include "support/EngineFixture.h"
#include "support/HeapCounterHooks.h"

namespace {

using game::SaveManager;

std::string FreshJson(const game::SaveData& tree) {
    game::SaveDataModel_v3 model;
    game::SaveDataModel_v3_Converter::ConvertTo(tree, model);
    return game::SaveJSONUtility::ToJson(model);
}

TEST(SaveAllocation, AReusedModelMatchesAFreshOneAfterTheTreeGrowsAndShrinks) {
    game::SaveData big;
    zx::test::FillFullTree(big);
    for (int i = 0; i < 5; ++i) big.GetMapGroupData("group-" + std::to_string(i)).ResDrops().emplace_back(i, true);
    game::SaveData small;
    small.GetMapGroupData("only").ResDrops().emplace_back(7, false);

    game::SaveDataModel_v3 reused;
    std::string json;
    for (const game::SaveData* tree : {&small, &big, &small, &big}) {
        game::SaveDataModel_v3_Converter::ConvertTo(*tree, reused);
        game::SaveJSONUtility::ToJson(reused, json);
        EXPECT_EQ(json, FreshJson(*tree));
    }
    // Converting and writing the same tree again into the warmed model and buffer.
    zx::test::HeapCounter counter;
    game::SaveDataModel_v3_Converter::ConvertTo(big, reused);
    game::SaveJSONUtility::ToJson(reused, json);
    counter.Stop();
    EXPECT_EQ(counter.Count(), 0u);
}

class SaveAllocationTest : public zx::test::EngineFixture {
protected:
    zx::test::SaveFolder folder;
};

TEST_F(SaveAllocationTest, AWarmSaveAllocatesNothingOnTheMainThread) {
    engine::Debug::SetConsoleLevel(engine::Debug::Level::Silent);
    SaveManager* store = nullptr;
    Boot([&](engine::Scene& scene) { store = &scene.CreateGameObject("Host").AddComponent<SaveManager>(); });
    store->Load();
    ASSERT_TRUE(store->IsLoaded());  // no file yet: the load ends at once
    zx::test::FillFullTree(store->SaveData());
    for (int i = 0; i < 3; ++i) {
        store->SaveData().Player().set_PlayTime(i);
        store->Save();
        ASSERT_TRUE(SaveManager::WaitForSaves());
    }
    store->SaveData().Player().set_PlayTime(12345);
    {
        zx::test::HeapCounter counter;
        store->Save();
        counter.Stop();
        EXPECT_EQ(counter.Count(), 0u);
    }
    ASSERT_TRUE(SaveManager::WaitForSaves());
    EXPECT_EQ(engine::Files::ReadAllText(SaveManager::FILE_PATH()).value_or(""), FreshJson(store->SaveData()));
}

// A save made while the worker still holds the previous one finds no temporary made ahead and
// stages into a named one: in a warm store that allocates nothing either, whichever buffers the
// replaces have handed round.
TEST_F(SaveAllocationTest, ASaveWhileThePreviousIsInFlightAllocatesNothingOnTheMainThread) {
    engine::Debug::SetConsoleLevel(engine::Debug::Level::Silent);
    SaveManager* store = nullptr;
    Boot([&](engine::Scene& scene) { store = &scene.CreateGameObject("Host").AddComponent<SaveManager>(); });
    store->Load();
    ASSERT_TRUE(store->IsLoaded());
    zx::test::FillFullTree(store->SaveData());
    int playTime = 0;
    for (int i = 0; i < 8; ++i) {
        store->SaveData().Player().set_PlayTime(++playTime);
        store->Save();
        store->Save();
        ASSERT_TRUE(SaveManager::WaitForSaves());
    }
    std::size_t allocations = 0;
    for (int i = 0; i < 8; ++i) {
        store->SaveData().Player().set_PlayTime(++playTime);
        store->Save();
        zx::test::HeapCounter counter;
        store->Save();
        counter.Stop();
        allocations += counter.Count();
        ASSERT_TRUE(SaveManager::WaitForSaves());
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(engine::Files::ReadAllText(SaveManager::FILE_PATH()).value_or(""), FreshJson(store->SaveData()));
}

}  // namespace
