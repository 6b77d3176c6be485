// Running buffs of the player: application, lengthening, end and the saved end dates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Scene.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/KeyInt.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/host/GameTime.h"
#include "game/progression/BuffApplierComponent.h"
#include "game/progression/BuffApplierSystem.h"
#include "game/progression/BuffContainer.h"
#include "game/progression/BuffRemoverComponent.h"
#include "game/progression/BuffRemoverSystem.h"
#include "game/progression/BuffUpdate.h"
#include "game/progression/Buffs.h"
#include "game/registry/ComponentRegistry.h"
#include "game/save/SaveData.h"
#include "game/shop/SaleTriggerConditions.h"
#include "game/world/player/MoveComponent.h"
#include "game/world/player/MoveSystem.h"
#include "support/EngineFixture.h"
#include "support/SaveFile.h"
#include "support/TestAssets.h"

namespace {

using game::BuffApplierComponent;
using game::BuffContainer;

// Counts the sounds and sale triggers that the applier raises.
class Listener : public game::AGameSystem {
public:
    int getSounds = 0;
    int loseSounds = 0;
    std::vector<game::SaleTriggerConditions::SaleTriggerID> sales;
    std::vector<BuffContainer*> questApplied;

    void SetupEvents() override {
        gameEvent->OnPlaySFXGetBuff = [this] { ++getSounds; };
        gameEvent->OnPlaySFXLoseBuff = [this] { ++loseSounds; };
        gameEvent->OnStartSaleByTriggerID = [this](game::SaleTriggerConditions::SaleTriggerID id) {
            sales.push_back(id);
        };
        gameEvent->OnQuest_BuffContainerApplied += [this](BuffContainer* c) { questApplied.push_back(c); };
    }
};

class BuffTest : public zx::test::EngineFixture, public zx::test::TestAssets {
protected:
    static constexpr float BASE_SPEED = 5000.0f;

    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
        game::GameTime::Reset();
        SetClock(engine::DateTime(2025, 3, 14, 9, 30, 0));
        save->SetCurrentMapGroupID("g0");

        speedKey = Asset<game::KeyInt>("speedKey");
        speedKey->key = 41;
        speedDrink = MakeSpeedContainer("speedDrink", "SpeedDrink", 59.0f, 1500);
        capacityKey = Asset<game::KeyInt>("capacityKey");
        capacityKey->key = 42;
        loadable = Asset<game::BuffContainerList>("loadable");
        loadable->buffContainers = {speedDrink};
    }
    void TearDown() override {
        master.reset();
        EngineFixture::TearDown();
    }

    BuffContainer* MakeSpeedContainer(const std::string& id, const std::string& category, float duration,
                                      int increment) {
        BuffContainer* c = Asset<BuffContainer>(id);
        c->id = id;
        c->categoryID = category;
        auto kind = std::make_unique<game::Buff_IncreaseMoveSpeed>();
        kind->incrementKey = speedKey;
        kind->duration = duration;
        kind->moveSpeedIncrement = increment;
        c->buffs.emplace_back(std::move(kind));
        return c;
    }

    void StartGame(bool reload = false) {
        BootOrReload(reload);
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::PoolSystem>());
        systems.push_back(std::make_unique<game::EventInvokerSystem>());
        systems.push_back(std::make_unique<Listener>());
        systems.push_back(std::make_unique<game::MoveSystem>());
        systems.push_back(std::make_unique<game::BuffApplierSystem>());
        systems.push_back(std::make_unique<game::BuffRemoverSystem>());
        master = zx::test::StartSystems(std::move(systems), *save);
        listener = static_cast<Listener*>(master->systems[2].get());
        bus = master->gameEvent.get();
        MakePlayer();
    }
    void Reload() {
        zx::test::StopThroughTheFile(master, save);
        StartGame(true);
    }

    void MakePlayer() {
        engine::GameObject& go = activeScene().CreateGameObject("Player");
        auto& body = go.AddComponent<engine::SphereCollider>();
        playerCollider = &body;
        auto& holder = go.AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::make_unique<game::MoveComponent>());
        auto record = std::make_unique<BuffApplierComponent>();
        record->id = "Player";
        record->isSaveable = saveable;
        record->loadableBuffContainers = loadable;
        holder.components.emplace_back(std::move(record));
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        move = e->GetComponent<game::MoveComponent>();
        applier = e->GetComponent<BuffApplierComponent>();
    }

    void Apply(BuffContainer* c) { bus->OnApplyBuff(applier, c, std::nullopt); }
    // A second in four frames (longer frames are clamped); the device clock follows the frames.
    void Run(int seconds) { Step(4 * seconds, 0.25f); }
    float Speed() const { return move->moveSpeedFormula.CurrentValue(); }
    float TimeLeft(std::size_t i = 0) const { return applier->buffRuntimes.at(i).GetBuffUpdate()->TimeLeft(); }
    // Seconds from now to the saved end of the player's entry of that category; -1e9 without one.
    double SavedSecondsLeft(const std::string& category) {
        for (const game::SaveData::BuffApplierData& d : save->BuffAppliers())
            if (d.ID() == "Player")
                for (const game::SaveData::BuffRuntimeData& r : d.BuffRuntimes())
                    if (r.CategoryID() == category) return r.Until().ToDateTime().SecondsSince(game::GameTime::Now());
        return -1e9;
    }
    std::size_t SavedEntries() {
        std::size_t n = 0;
        for (const game::SaveData::BuffApplierData& d : save->BuffAppliers()) n += d.BuffRuntimes().size();
        return n;
    }

    game::KeyInt* speedKey = nullptr;
    game::KeyInt* capacityKey = nullptr;
    BuffContainer* speedDrink = nullptr;
    game::BuffContainerList* loadable = nullptr;
    bool saveable = true;

    std::unique_ptr<game::SaveData> save = std::make_unique<game::SaveData>();
    std::unique_ptr<game::MasterSystem> master;
    Listener* listener = nullptr;
    game::GameEvent* bus = nullptr;
    game::MoveComponent* move = nullptr;
    BuffApplierComponent* applier = nullptr;
    engine::Collider* playerCollider = nullptr;
};

TEST_F(BuffTest, ApplyingTheSpeedDrinkTwiceLengthensItInsteadOfStacking) {
    StartGame();
    Apply(speedDrink);
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED + 1500.0f);
    EXPECT_NEAR(SavedSecondsLeft("SpeedDrink"), 59.0, 1.0);
    Run(10);
    Apply(speedDrink);

    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED + 1500.0f);
    ASSERT_EQ(applier->buffRuntimes.size(), 1u);
    EXPECT_NEAR(TimeLeft(), 49.0f + 59.0f, 1e-3f);
    EXPECT_NEAR(SavedSecondsLeft("SpeedDrink"), 108.0, 1.0);
    EXPECT_EQ(SavedEntries(), 1u);
    EXPECT_EQ(listener->getSounds, 2);
    EXPECT_EQ(listener->questApplied, (std::vector<BuffContainer*>{speedDrink, speedDrink}));
}

TEST_F(BuffTest, AtTheEndTheKeyedSpeedIsRemovedTheSavedEndBecomesNowAndTheSaleStarts) {
    StartGame();
    Apply(speedDrink);
    Run(58);
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED + 1500.0f);
    EXPECT_TRUE(listener->sales.empty());
    // The frame that runs the timer out runs the end action; the runtime goes in the same frame.
    Run(1);
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED);
    EXPECT_TRUE(applier->buffRuntimes.empty());
    EXPECT_NEAR(SavedSecondsLeft("SpeedDrink"), 0.0, 1.0);
    EXPECT_EQ(listener->loseSounds, 1);
    EXPECT_EQ(listener->sales,
              (std::vector<game::SaleTriggerConditions::SaleTriggerID>{
                  game::SaleTriggerConditions::SaleTriggerID::SpeedDrinkOneHour}));
    Run(5);
    EXPECT_EQ(listener->loseSounds, 1);

    // Other categories start no sale.
    speedDrink->categoryID = "Other";
    Apply(speedDrink);
    Run(60);
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED);
    EXPECT_EQ(listener->sales.size(), 1u);
}

TEST_F(BuffTest, TheEndDateSurvivesAReloadAlsoWhenLengthened) {
    StartGame();
    Apply(speedDrink);
    Run(20);
    Reload();
    ASSERT_EQ(applier->buffRuntimes.size(), 1u);
    EXPECT_NEAR(TimeLeft(), 39.0f, 1.0f);
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED + 1500.0f);

    Apply(speedDrink);
    Run(10);
    Reload();
    ASSERT_EQ(applier->buffRuntimes.size(), 1u);
    EXPECT_NEAR(TimeLeft(), 39.0f + 59.0f - 10.0f, 1.0f);
    Run(88);
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED);
    EXPECT_TRUE(applier->buffRuntimes.empty());
}

TEST_F(BuffTest, AContainerThatLengthensAnothersBuffSavesTheLengthenedEndUnderTheRunningCategory) {
    // A shop reward sharing the drink's key: it has its own category but never its own runtime.
    BuffContainer* reward = MakeSpeedContainer("reward", "SpeedReward", 300.0f, 900);
    loadable->buffContainers.push_back(reward);
    StartGame();
    Apply(speedDrink);
    Apply(reward);
    ASSERT_EQ(applier->buffRuntimes.size(), 1u);
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED + 1500.0f);
    EXPECT_NEAR(SavedSecondsLeft("SpeedDrink"), 359.0, 1.0);
    EXPECT_EQ(SavedSecondsLeft("SpeedReward"), -1e9);

    Run(100);
    Reload();
    ASSERT_EQ(applier->buffRuntimes.size(), 1u);
    EXPECT_NEAR(TimeLeft(), 259.0f, 1.0f);
    EXPECT_EQ(applier->buffRuntimes[0].GetBuffContainer(), speedDrink);
}

TEST_F(BuffTest, TheLoadDropsEndedAndUnknownEntriesAndRunsANonSaveableApplierOnlyUntilTheReload) {
    save->BuffAppliers().emplace_back("Player");
    auto& saved = save->BuffAppliers().back().BuffRuntimes();
    saved.emplace_back("Gone", game::SaveData::DateTimeRaw(engine::DateTime(2025, 3, 14, 12, 0, 0)));
    saved.emplace_back("SpeedDrink", game::SaveData::DateTimeRaw(engine::DateTime(2025, 3, 14, 9, 29, 0)));
    StartGame();
    EXPECT_TRUE(applier->buffRuntimes.empty());
    EXPECT_EQ(SavedEntries(), 0u);
    EXPECT_EQ(listener->getSounds, 0);

    saveable = false;
    Reload();
    Apply(speedDrink);
    EXPECT_EQ(SavedEntries(), 0u);
    Reload();
    EXPECT_TRUE(applier->buffRuntimes.empty());
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED);
}

TEST_F(BuffTest, ASyncedContainerRunsToThePurchaseGrantsLaterEnd) {
    speedDrink->isSyncIAPGrant = true;
    speedDrink->syncIAPGrantID = game::IAPGrantID::SpeedDrink;
    save->IAP().AddGrantData(game::IAPGrantID::SpeedDrink,
                             game::SaveData::DateTimeRaw(engine::DateTime(2025, 3, 14, 10, 30, 0)));
    StartGame();
    Apply(speedDrink);
    Reload();
    ASSERT_EQ(applier->buffRuntimes.size(), 1u);
    EXPECT_NEAR(TimeLeft(), 3600.0f, 1.0f);
    EXPECT_NEAR(SavedSecondsLeft("SpeedDrink"), 3600.0, 1.0);
}

TEST_F(BuffTest, EndingEveryBuffRunsEachEndActionOnceInTheNextFrame) {
    auto* sprint = Asset<BuffContainer>("sprint");
    sprint->categoryID = "Sprint";
    auto kind = std::make_unique<game::Buff_IncreaseMoveSpeed>();
    kind->incrementKey = capacityKey;
    kind->duration = 31.0f;
    kind->moveSpeedIncrement = 200;
    sprint->buffs.emplace_back(std::move(kind));
    StartGame();
    Apply(speedDrink);
    Apply(sprint);
    ASSERT_EQ(applier->buffRuntimes.size(), 2u);
    EXPECT_EQ(applier->buffRuntimes[0].GetBuffContainer(), sprint);
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED + 1700.0f);

    bus->OnRemoveCurrentBuffUpdates(applier);
    Step(1, 1.0f / 60.0f);
    EXPECT_TRUE(applier->buffRuntimes.empty());
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED);
    EXPECT_EQ(listener->loseSounds, 2);
    EXPECT_NEAR(SavedSecondsLeft("SpeedDrink"), 0.0, 1.0);
}

TEST_F(BuffTest, KindsWithoutTheirTargetAddNoTimerAndAnEmptyContainerStillCountsForQuests) {
    StartGame();
    auto* empty = Asset<BuffContainer>("empty");
    Apply(empty);
    EXPECT_EQ(listener->questApplied, (std::vector<BuffContainer*>{empty}));
    EXPECT_EQ(listener->getSounds, 0);

    auto* capacity = Asset<BuffContainer>("capacityBoost");
    auto kind = std::make_unique<game::Buff_IncreaseMaxCapacity>();
    kind->incrementKey = capacityKey;
    capacity->buffs.emplace_back(std::move(kind));
    Apply(capacity);  // The player here carries no collector.
    EXPECT_TRUE(applier->buffRuntimes.empty());
}

TEST(BuffTimer, RunsItsEndActionOnceAndEndsOnTheUpdateAfterEnd) {
    int ends = 0;
    game::BuffUpdate_Timer timer(-1, 2.0f, [&ends] { ++ends; });
    EXPECT_TRUE(timer.Update(nullptr, nullptr, 1.5f));
    timer.AddTime(1.0f);
    EXPECT_TRUE(timer.Update(nullptr, nullptr, 1.0f));
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 0.5f);
    timer.End(nullptr, nullptr);
    EXPECT_FALSE(timer.Update(nullptr, nullptr, 0.01f));
    EXPECT_FALSE(timer.Update(nullptr, nullptr, 0.01f));
    EXPECT_EQ(ends, 1);
}

}  // namespace
