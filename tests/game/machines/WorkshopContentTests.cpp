/*
 * Plays the shipped workshop through its whole life: a player walks into the pay circle, money
 * items go one by one into the price, the stage models change, and the finished building switches
 * on its recycler. The fixture runs the real systems on the shipped prefabs and moves the player
 * by setting positions, then steps frames so that triggers, payments and conversions happen.
 * Events for progress and finished buildings are logged by bus handlers and compared at the end.
 * Two tests save and reload partway, which rebuilds the systems and the scene, so the pointers the
 * fixture holds are renewed at that point.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/framework/AutoInitializeEntityComponent.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/machines/BuildingBuilderComponent.h"
#include "game/machines/BuildingBuilderSystem.h"
#include "game/machines/BuildingComponent.h"
#include "game/machines/BuildingSystem.h"
#include "game/machines/BuildingTransactorComponent.h"
#include "game/machines/BuildingTransactorSystem.h"
#include "game/machines/ResConverterComponent.h"
#include "game/machines/ResConverterSpawnerSystem.h"
#include "game/machines/ResConverterSystem.h"
#include "game/machines/ResConverterTransactorComponent.h"
#include "game/machines/ResConverterTransactorSystem.h"
#include "game/machines/ResDotPoleComponent.h"
#include "game/machines/ResDotPoleCounter.h"
#include "game/machines/ResDotPoleSystem.h"
#include "game/machines/ResDotPoleUISystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResCollectorSystem.h"
#include "game/resources/ResDropSystem.h"
#include "game/resources/ResItem.h"
#include "game/save/SaveData.h"
#include "game/world/maps/MapManager.h"
#include "game/world/player/PlayerInputComponent.h"
#include "support/EngineFixture.h"
#include "support/TestAssets.h"

namespace game::test {
namespace {

// The shipped workshop and price-sign prefabs, placed where the yard has the workshop, with the
// real pay point, builder, converter and sign systems and a bare player who carries a collector.
class WorkshopContentTest : public zx::test::EngineFixture {
protected:
    static constexpr float kFrame = 0.02f;  // one physics step per frame
    // Away from the origin, so a position wrongly taken as local would miss the workshop.
    static constexpr engine::Vector3 kAt{-7.0f, 0.0f, -5.0f};

    // The component registry and the content root have to be ready before Start, which
    // instantiates prefabs and builds entities from them.
    void SetUp() override {
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        engine::Content::SetRoot(ZX_SOURCE_DIR "/content");
        engine::Content::Reset();
        Boot([](engine::Scene&) {});
        save.SetCurrentMapGroupID("g0");
        Start();
    }

    // The systems, the two prefabs and the player on a fresh scene, loaded from `save`.
    void Start() {
        std::vector<std::unique_ptr<AGameSystem>> systems;
        systems.push_back(std::make_unique<PoolSystem>());
        systems.push_back(std::make_unique<EventInvokerSystem>());
        systems.push_back(std::make_unique<ResDropSystem>());
        systems.push_back(std::make_unique<ResCollectorSystem>());
        systems.push_back(std::make_unique<ResConverterSystem>());
        systems.push_back(std::make_unique<ResConverterSpawnerSystem>());
        systems.push_back(std::make_unique<ResConverterTransactorSystem>());
        systems.push_back(std::make_unique<ResDotPoleUISystem>());
        systems.push_back(std::make_unique<ResDotPoleSystem>());
        systems.push_back(std::make_unique<BuildingSystem>());
        systems.push_back(std::make_unique<BuildingBuilderSystem>());
        systems.push_back(std::make_unique<BuildingTransactorSystem>());
        master = std::make_unique<MasterSystem>(std::move(systems));
        // The bus belongs to the master system, so this pointer is valid only until `master` is
        // reset; Start sets it again.
        bus = master->gameEvent.get();
        activeScene().CreateGameObject("Driver").AddComponent<zx::test::MasterDriver>().master = master.get();
        // Subscribed before the load and the start of the game, so a reward paid during a restore
        // would be caught too.
        bus->OnIncreaseProgress += [this](int n) { progress.push_back(n); };
        bus->OnQuest_BuildingBuilt += [this](BuildingTag* tag) { builtTags.push_back(tag); };

        signs = &engine::Instantiate(engine::Content::Prefab("ui/ResDotPoles"));
        workshop = &engine::Instantiate(engine::Content::Prefab("world/Workshop"));
        workshop->transform().set_position(kAt);
        // The player has to exist before the scene's entities are initialised below, because it
        // relies on the same automatic initialisation as the workshop.
        MakePlayer();
        // The save is loaded before the entities are initialised, so they can take up their saved
        // state as they join; only then does the game start.
        master->Load(save);
        MapManager::AutoInitializeEntitiesInScene(*bus);
        master->StartGame();
        Frames(1);

        // The owner is null until the holder has been turned into an entity, so this check guards
        // the lookups that follow.
        Entity* e = workshop->GetComponent<EntityComponent>()->owner();
        ASSERT_NE(e, nullptr) << "the workshop initialises itself";
        pay = e->GetComponent<BuildingTransactorComponent>();
        builder = e->GetComponent<BuildingBuilderComponent>();
        building = e->GetComponent<BuildingComponent>();
        recycler = e->GetComponent<ResConverterComponent>();
        intake = e->GetComponent<ResConverterTransactorComponent>();
        ASSERT_TRUE(pay && builder && building && recycler && intake);
        // The items are taken from the prefab's own price and recipe, so the tests use the same
        // assets that the systems compare with. `at` throws if a list is empty.
        money = pay->prices.at(0).item;
        tyre = recycler->fromItems.at(0).item;
    }
    // Saves, then plays the map again from the save on a new scene.
    void Restart() {
        // Saving comes first because the running systems hold the state. They are destroyed before
        // their scene is replaced, and the logs are cleared so that later checks see only events
        // from after the reload.
        master->Save(save);
        master.reset();
        progress.clear();
        builtTags.clear();
        engine::SceneManager::LoadImmediately(0, engine::LoadSceneMode::Single);
        Start();
    }
    void TearDown() override {
        // The systems go before the engine that they run on, and the content is dropped last.
        master.reset();
        EngineFixture::TearDown();
        engine::Content::Reset();
    }

    void MakePlayer() {
        player = &activeScene().CreateGameObject("Player");
        player->transform().set_position(Away());
        player->AddComponent<engine::SphereCollider>().radius = 0.35f;
        auto& holder = player->AddComponent<EntityComponent>();
        auto c = std::make_unique<ResCollectorComponent>();
        c->isInitiallyActive = true;
        // Twenty items are more than any test hands out, so the capacity does not get in the way
        // of the counts.
        c->baseMaxCapacity = 20;
        c->baseMaxWeight = 10;
        holder.components.emplace_back(std::move(c));
        holder.components.emplace_back(std::make_unique<PlayerInputComponent>());
        holder.gameObject().AddComponent<AutoInitializeEntityComponent>();
    }
    // Looked up at each call, because a restart replaces the player and with it the collector.
    ResCollectorComponent& Collector() { return *player->GetComponent<EntityComponent>()->owner()->GetComponent<ResCollectorComponent>(); }
    // An item that is not in the list counts as 0, so callers need not tell "none left" from
    // "never carried".
    int Held(const ResItem* item) {
        for (const ResRuntime& r : Collector().currentItems)
            if (r.item == item) return r.count;
        return 0;
    }

    void Frames(int n) { Step(n, kFrame); }
    // Adding 0.5 rounds to the nearest frame. 0.6 / 0.02 may come out slightly below 30 in float,
    // and plain truncation would then run only 29 frames.
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    // Local points of the prefab, in the world.
    static engine::Vector3 Local(float x, float z) { return {kAt.x + x, 0.0f, kAt.z + z}; }
    static engine::Vector3 Away() { return Local(20.0f, 0.0f); }
    // Jumps to the point without crossing the ground between, then runs one frame so that triggers
    // see the new place.
    void MoveTo(engine::Vector3 p) {
        player->transform().set_position(p);
        Frames(1);
    }

    engine::GameObject& Child(const std::string& path) {
        engine::Transform* t = workshop->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t->gameObject();
    }
    // The stage models shown now, by name.
    std::vector<std::string> ShownStages() {
        std::vector<std::string> shown;
        // Parts may share the screen in principle, so the names of all active models are listed;
        // one name in the result proves that the other stages are hidden.
        for (const auto& part : builder->buildingParts)
            if (part.Model()->activeSelf()) shown.push_back(part.Model()->name());
        return shown;
    }
    // The signs under the holder that are in play.
    std::vector<ResDotPoleComponent*> ShownSigns() {
        std::vector<ResDotPoleComponent*> out;
        engine::Transform* holder = signs->transform().Find("Signs");
        for (const auto& child : holder->children()) {
            auto* ec = child->GetComponent<EntityComponent>();
            // Skips signs that are inactive in the pool and children that have not become
            // entities.
            if (!child->activeSelf() || !ec || !ec->owner()) continue;
            if (auto* pole = ec->owner()->GetComponent<ResDotPoleComponent>()) out.push_back(pole);
        }
        return out;
    }
    static std::string RowText(const ResDotPoleComponent& pole) {
        std::string s;
        // Rows are joined without a separator. The workshop's price has one item, so the text
        // reads like "money 0/10".
        for (const auto& [item, row] : pole.counters) s += item->id + " " + row->CountText()->text;
        return s;
    }

    // Pays the workshop from the circle, returning the stage models shown after each payment.
    std::vector<std::vector<std::string>> PayInFull() {
        std::vector<std::vector<std::string>> stages;
        MoveTo(Local(2.5f, 0.0f));
        int held = Held(money);
        // The limit of 200 frames, 4 s, ends the loop if the building is not completed, for
        // instance when the money runs out.
        for (int i = 0; i < 200 && !builder->isBuilt; ++i) {
            Frames(1);
            if (Held(money) == held) continue;
            // Two items leaving in one frame would merge two payments into one entry, so this is
            // checked each time.
            EXPECT_EQ(Held(money), held - 1) << "one item per payment";
            held = Held(money);
            stages.push_back(ShownStages());
        }
        return stages;
    }

    std::unique_ptr<MasterSystem> master;
    GameEvent* bus = nullptr;
    SaveData save;
    engine::GameObject* signs = nullptr;
    engine::GameObject* workshop = nullptr;
    engine::GameObject* player = nullptr;
    BuildingTransactorComponent* pay = nullptr;
    BuildingBuilderComponent* builder = nullptr;
    BuildingComponent* building = nullptr;
    ResConverterComponent* recycler = nullptr;
    ResConverterTransactorComponent* intake = nullptr;
    ResItem* money = nullptr;
    ResItem* tyre = nullptr;
    std::vector<int> progress;
    std::vector<BuildingTag*> builtTags;
};

// Follows one purchase from the unbuilt state to the completed one, checking first that the
// recycler is off so that its switching on later means something.
TEST_F(WorkshopContentTest, PayingTenMoneyInTheCircleBuildsTheWorkshopStageByStageAndSwitchesOnTheRecycler) {
    ASSERT_EQ(money->id, "money");
    ASSERT_EQ(pay->prices.size(), 1u);
    EXPECT_EQ(pay->prices[0].Count(), 10);
    EXPECT_EQ(ShownStages(), std::vector<std::string>{"Foundation"});
    EXPECT_TRUE(Child("Construction").activeSelf());
    EXPECT_FALSE(Child("Recycler").activeSelf());
    EXPECT_FALSE(recycler->isActive);
    EXPECT_FALSE(Child("RecyclerPads").activeSelf());
    EXPECT_FALSE(intake->transactionCollider->Collider()->enabled()) << "no payments into an unbuilt recycler";
    EXPECT_TRUE(pay->circle->gameObject().activeSelf());
    EXPECT_TRUE(ShownSigns().empty());

    // Two more than the price, to see that payment stops at ten.
    bus->OnIncreaseCollectorItem(&Collector(), money, 12);
    ASSERT_EQ(Held(money), 12);

    // Near enough to read the price, not yet on the circle.
    MoveTo(Local(5.5f, 0.0f));
    Frames(2);
    EXPECT_EQ(Held(money), 12);
    std::vector<ResDotPoleComponent*> shown = ShownSigns();
    ASSERT_EQ(shown.size(), 1u) << "the far trigger brings the pooled price sign";
    ResDotPoleComponent* sign = shown[0];
    EXPECT_EQ(sign->target.get(), &Child("PayPoint/SignPos").transform());
    EXPECT_EQ(sign->titleText->text, "Workshop");
    EXPECT_EQ(RowText(*sign), "money 0/10");

    const std::vector<std::vector<std::string>> stages = PayInFull();
    using S = std::vector<std::string>;
    // Payments 1 to 4 show the foundation, 5 to 9 the walls and the 10th the finished model, so
    // the walls appear at half the price.
    const std::vector<S> expected{{"Foundation"}, {"Foundation"}, {"Foundation"}, {"Foundation"}, {"Walls"},
                                  {"Walls"},      {"Walls"},      {"Walls"},      {"Walls"},      {"Built"}};
    EXPECT_EQ(stages, expected);
    EXPECT_EQ(Held(money), 2) << "the two left over stay with the player";
    EXPECT_EQ(pay->prices[0].paidCount, 10);

    EXPECT_TRUE(builder->isBuilt);
    EXPECT_TRUE(pay->isAllPaid);
    // The whole building pays its progress in one event; the ten payments raise none of their own.
    EXPECT_EQ(progress, std::vector<int>{90});
    ASSERT_EQ(builtTags.size(), 1u);
    EXPECT_EQ(builtTags[0], building->buildingTag);
    ASSERT_NE(building->buildingTag, nullptr);
    EXPECT_EQ(building->buildingTag->ID(), "workshop");
    EXPECT_TRUE(building->GetBuildingState());
    EXPECT_FALSE(Child("Construction").activeSelf());
    EXPECT_TRUE(Child("Recycler").activeSelf());
    EXPECT_FALSE(pay->circle->gameObject().activeSelf());

    EXPECT_TRUE(recycler->isActive);
    EXPECT_TRUE(Child("RecyclerPads").activeSelf());
    EXPECT_TRUE(intake->transactionCollider->Collider()->enabled());

    EXPECT_EQ(RowText(*sign), "money 10/10");
    // Compares addresses: the sign's current state must be its own completed one.
    EXPECT_EQ(sign->looks.currentAnimationState, &sign->looks.completeState);
    // Gives the sign's closing animation time to finish; only afterwards does it return to the
    // pool.
    Seconds(0.6f);
    EXPECT_TRUE(sign->looks.completeState.IsDone);
    EXPECT_FALSE(sign->owner()->sceneObject->activeSelf()) << "a completed sign goes back to its pool";

    // Standing on in the circle, or coming back, takes nothing more.
    Seconds(1.0f);
    // Going away and returning enters the triggers afresh, which covers a new visit as well as
    // standing still.
    MoveTo(Away());
    MoveTo(Local(2.5f, 0.0f));
    Seconds(1.0f);
    EXPECT_EQ(Held(money), 2);
    EXPECT_EQ(progress, std::vector<int>{90});
    EXPECT_TRUE(ShownSigns().empty());
}

TEST_F(WorkshopContentTest, TheBuiltRecyclerTurnsATyrePaidAtItsIntakeIntoFiveMoneyAtItsOutput) {
    // Exactly the price, so the player has no money left after building and the five counted at
    // the end can only come from the recycler.
    bus->OnIncreaseCollectorItem(&Collector(), money, 10);
    bus->OnIncreaseCollectorItem(&Collector(), tyre, 1);
    ASSERT_EQ(tyre->id, "trash_tyre");
    ASSERT_EQ(Held(tyre), 1);

    // Before the building stands, the intake takes nothing.
    MoveTo(Local(0.0f, -2.5f));
    // Long enough for a payment to happen if the intake were open; the same spot takes the tyre
    // within 0.5 s later on.
    Seconds(2.0f);
    EXPECT_EQ(Held(tyre), 1);

    MoveTo(Away());
    PayInFull();
    ASSERT_TRUE(recycler->isActive);
    ASSERT_EQ(Held(money), 0);
    // Leaves first so that the intake is entered anew, now with its collider enabled.
    MoveTo(Away());

    MoveTo(Local(0.0f, -2.5f));
    // Long enough for the tyre to leave the player but not for it to be flown over and worked,
    // hence the empty output below.
    Seconds(0.5f);
    EXPECT_EQ(Held(tyre), 0) << "the intake takes the tyre";
    EXPECT_TRUE(recycler->toProcessor->GetConverted().empty()) << "the tyre is still flying or being worked";
    MoveTo(Away());
    Seconds(2.0f);  // the flight and about one second of work
    EXPECT_EQ(Held(money), 0) << "the output waits in its area";
    // The one entry in the output stands for the whole batch, which the player later receives as
    // five money.
    EXPECT_EQ(recycler->toProcessor->GetConverted().size(), 1u);

    // The output lies on the other side of the workshop; its goods move only once the player comes
    // to it.
    MoveTo(Local(-2.5f, 0.0f));
    Seconds(2.0f);
    EXPECT_EQ(Held(money), 5);
    EXPECT_TRUE(recycler->toProcessor->GetConverted().empty());
}

TEST_F(WorkshopContentTest, ABuiltWorkshopIsRestoredBuiltWithItsRecyclerOnAndPaysNoSecondProgress) {
    bus->OnIncreaseCollectorItem(&Collector(), money, 10);
    PayInFull();
    ASSERT_TRUE(builder->isBuilt);

    Restart();
    EXPECT_TRUE(pay->isAllPaid);
    EXPECT_TRUE(builder->isBuilt);
    EXPECT_EQ(ShownStages(), std::vector<std::string>{"Built"});
    EXPECT_TRUE(Child("Recycler").activeSelf());
    EXPECT_FALSE(Child("Construction").activeSelf());
    EXPECT_FALSE(pay->circle->gameObject().activeSelf());
    EXPECT_TRUE(recycler->isActive);
    EXPECT_TRUE(intake->transactionCollider->Collider()->enabled());
    // The handlers were attached before the load, so an empty log shows that restoring did not pay
    // again.
    EXPECT_TRUE(progress.empty()) << "the progress was paid out when it was built";

    bus->OnIncreaseCollectorItem(&Collector(), money, 3);
    // Passes the far trigger before the circle, so both get a chance to react to a building that
    // is already paid.
    MoveTo(Local(5.5f, 0.0f));
    MoveTo(Local(2.5f, 0.0f));
    Seconds(1.0f);
    EXPECT_EQ(Held(money), 3);
    EXPECT_TRUE(ShownSigns().empty());
}

TEST_F(WorkshopContentTest, AHalfPaidWorkshopIsRestoredAtItsStageAndTakesOnlyTheRest) {
    // Four short of the price and one past the point where the walls appear, so both the count and
    // the stage have something to restore.
    bus->OnIncreaseCollectorItem(&Collector(), money, 6);
    MoveTo(Local(2.5f, 0.0f));
    // More time than six payments need, so payment stops for lack of money and not of time.
    Seconds(2.0f);
    ASSERT_EQ(Held(money), 0);
    ASSERT_EQ(pay->prices[0].paidCount, 6);
    ASSERT_EQ(ShownStages(), std::vector<std::string>{"Walls"});

    Restart();
    EXPECT_EQ(pay->prices[0].paidCount, 6);
    EXPECT_EQ(ShownStages(), std::vector<std::string>{"Walls"});
    EXPECT_FALSE(builder->isBuilt);
    EXPECT_FALSE(recycler->isActive);

    // Only the four still owed are taken, which leaves 10 - 4 = 6. Had the paid count been lost,
    // the full ten would go and nothing would remain.
    bus->OnIncreaseCollectorItem(&Collector(), money, 10);
    PayInFull();
    EXPECT_TRUE(builder->isBuilt);
    EXPECT_EQ(Held(money), 6);
    // The reward comes whole on completion; the log was cleared at the restart, so the earlier
    // part payment is shown to have earned nothing that is deducted here.
    EXPECT_EQ(progress, std::vector<int>{90});
    EXPECT_TRUE(recycler->isActive);
}

}  // namespace
}  // namespace game::test
