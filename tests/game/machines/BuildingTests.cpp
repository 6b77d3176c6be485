/*
 * Drives construction through the event bus on a booted scene and checks the stage shown, the
 * effects, the quest notices, the progress and the saved ratio. Make builds an entity, attaches
 * its records and initialises it; the tests then raise build events and read the result from the
 * House it returned and from the Recorder system. Saved ratios have to be in the save tree before
 * Make, because a building restores itself while it is initialised. Reload carries the state
 * through the save file into new systems, after which buildings are made again under their old
 * ids. The last fixture adds a pay point and a converter to the same entity.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/machines/BuildingBuilderComponent.h"
#include "game/machines/BuildingBuilderSystem.h"
#include "game/machines/BuildingComponent.h"
#include "game/machines/BuildingSystem.h"
#include "game/machines/BuildingTag.h"
#include "game/machines/BuildingTransactorComponent.h"
#include "game/machines/BuildingTransactorSystem.h"
#include "game/machines/ResConverterComponent.h"
#include "game/machines/ResConverterSystem.h"
#include "game/progression/ProgressComponent.h"
#include "game/progression/ProgressSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/resources/ResItem.h"
#include "game/save/SaveData.h"
#include "support/EngineFixture.h"
#include "support/SaveFile.h"
#include "support/TestAssets.h"

namespace {

using game::BuildingBuilderComponent;
using game::BuildingComponent;
using State = game::GetBuildingParameters::BuildingComponentState;


// What a quest sees when it is told that a building was built.
struct Notice {
    game::BuildingTag* tag;
    // built is read only when stateSet holds, so a false built can also mean that no state
    // callback was there yet.
    bool stateSet, built, pivotSet;
};

// Being a system, it hears the bus like the game's own listeners and takes its snapshot during the
// event, not after it. Every Start creates a new one with empty lists.
class Recorder : public game::AGameSystem {
public:
    std::vector<Notice> notices;
    std::vector<int> progress;
    BuildingComponent* watched = nullptr;

    void SetupEvents() override {
        gameEvent->OnQuest_BuildingBuilt += [this](game::BuildingTag* tag) {
            const bool stateSet = watched && watched->GetBuildingState;
            notices.push_back({tag, stateSet, stateSet && watched->GetBuildingState(),
                               watched && watched->buildingPivotPos});
        };
        gameEvent->OnIncreaseProgress += [this](int n) { progress.push_back(n); };
    }
};

// Borrowed pointers into the scene and the entity, so a House is of no use after a Reload. Without
// a builder, stages stays empty and built and scaffold stay null.
struct House {
    BuildingBuilderComponent* builder = nullptr;
    BuildingComponent* building = nullptr;
    game::Entity* entity = nullptr;
    std::vector<engine::GameObject*> stages;  // finished stage first
    engine::GameObject* built = nullptr;
    engine::GameObject* scaffold = nullptr;

    // Index of the one stage shown; -1 for none, -2 when several are.
    int Shown() const {
        int shown = -1;
        // The first active stage puts its index in shown and a second one turns it into -2.
        // Further ones leave -2 alone, since only -1 accepts an index.
        for (size_t i = 0; i < stages.size(); ++i)
            if (stages[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
};

// Tests fill this with designated initialisers, which must follow the order of declaration, so
// moving a field breaks the calls that name it together with others.
struct HouseOptions {
    std::string id = "house";
    bool saveable = true;
    // Runs from the finished stage down, so the first threshold that a ratio exceeds gives the
    // stage: 0.5 is not above 0.66 but is above 0.33, which makes it stage 1.
    std::vector<float> thresholds = {0.66f, 0.33f, 0.0f};
    int progressIncrement = 0;
    bool building = true;
    bool builder = true;
    // Null stands for the fixture's own tag.
    game::BuildingTag* tag = nullptr;
    engine::Vector3 pos{};
};

class BuildingTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
        Start();
    }
    void TearDown() override {
        // The systems go while the engine fixture is still up, because they hold pointers to scene
        // objects, such as the instances in the pool.
        master.reset();
        EngineFixture::TearDown();
    }

    void Start(bool reload = false) {
        BootOrReload(reload);
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        // The positions in this list matter: pool() casts systems[0], progressSystem is cast from
        // systems[2] and the recorder from the last one, all unchecked. A new system belongs
        // between BuildingSystem and Recorder.
        systems.push_back(std::make_unique<game::PoolSystem>());
        systems.push_back(std::make_unique<game::EventInvokerSystem>());
        systems.push_back(std::make_unique<game::ProgressSystem>());
        systems.push_back(std::make_unique<game::BuildingSystem>());
        systems.push_back(std::make_unique<game::BuildingBuilderSystem>());
        if (withMachines) {
            systems.push_back(std::make_unique<game::BuildingTransactorSystem>());
            systems.push_back(std::make_unique<game::ResConverterSystem>());
        }
        systems.push_back(std::make_unique<Recorder>());
        master = zx::test::StartSystems(std::move(systems), *save);
        progressSystem = static_cast<game::ProgressSystem*>(master->systems[2].get());
        recorder = static_cast<Recorder*>(master->systems.back().get());
        bus = master->gameEvent.get();

        engine::GameObject& progressGo = activeScene().CreateGameObject("Progress");
        auto& holder = progressGo.AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::make_unique<game::ProgressComponent>());
        bus->OnInitializeEntity(holder.ToEntity());

        // All houses share this prefab, so Effects() counts the effects of every house in the test
        // together.
        engine::GameObject& vfxGo = activeScene().CreateGameObject("BuildVFX");
        vfxPrefab = &vfxGo.AddComponent<game::EntityComponent>();
    }

    // Save, write the file text, read it back into a new tree and start again on it.
    void Reload() {
        zx::test::StopThroughTheFile(master, save);
        // Systems and recorder are replaced here. A building made afterwards finds its earlier
        // state only through its id.
        Start(true);
    }

    House Make(const HouseOptions& o = {}) {
        House h;
        engine::GameObject& go = activeScene().CreateGameObject("House");
        go.transform().set_position(o.pos);
        auto& holder = go.AddComponent<game::EntityComponent>();
        if (o.builder) {
            auto builder = std::make_unique<BuildingBuilderComponent>();
            builder->isSaveable = o.saveable;
            builder->id = o.id;
            builder->progressIncrement = o.progressIncrement;
            builder->buildVFXPrefab = vfxPrefab;
            for (size_t i = 0; i < o.thresholds.size(); ++i) {
                engine::GameObject& stage = activeScene().CreateGameObject("Stage" + std::to_string(i));
                stage.transform().SetParent(&go.transform());
                // Height and effect scale differ per stage, so an effect shows which stage it
                // belongs to: stage 1 stands at y = 1 and has scale 2 + 1 = 3.
                stage.transform().set_localPosition({0.0f, static_cast<float>(i), 0.0f});
                h.stages.push_back(&stage);
                builder->buildingParts.push_back({&stage, o.thresholds[i], 2.0f + static_cast<float>(i)});
            }
            h.built = &activeScene().CreateGameObject("Built");
            h.scaffold = &activeScene().CreateGameObject("Scaffold");
            builder->objectsWhenBuilt = {h.built};
            builder->objectsWhenNotBuilt = {h.scaffold};
            holder.components.emplace_back(std::move(builder));
        }
        if (o.building) {
            auto building = std::make_unique<BuildingComponent>();
            building->buildingTag = o.tag ? o.tag : &tag;
            holder.components.emplace_back(std::move(building));
        }
        h.entity = holder.ToEntity();
        h.builder = h.entity->GetComponent<BuildingBuilderComponent>();
        h.building = h.entity->GetComponent<BuildingComponent>();
        // Set before the entity is initialised, because a building restored as built sends its
        // notice from within that call and the recorder reads watched at that moment.
        recorder->watched = h.building;
        bus->OnInitializeEntity(h.entity);
        return h;
    }

    // Writes to the save tree directly, with no system involved. It has to come before the Make of
    // the same id.
    void SaveRatio(const std::string& id, float ratio) {
        save->GetCurrentMapGroupData().BuildingBuilders().emplace_back(id, ratio);
    }
    // Reads the tree as it was last written, so changes in play show up only after master->Save.
    // The -1 for a missing record lies outside the range of ratios.
    float SavedRatio(const std::string& id) {
        for (const auto& r : save->GetCurrentMapGroupData().BuildingBuilders())
            if (r.ID() == id) return r.Ratio();
        return -1.0f;
    }
    // Active build effects taken from the pool.
    std::vector<engine::GameObject*> Effects() {
        std::vector<engine::GameObject*> out;
        for (auto& [key, instances] : pool().pool)
            for (auto& ec : instances)
                if (ec && ec->gameObject().activeSelf()) out.push_back(&ec->gameObject());
        return out;
    }
    game::PoolSystem& pool() { return *static_cast<game::PoolSystem*>(master->systems[0].get()); }
    int Progress() const { return progressSystem->component ? progressSystem->component->currentProgress : -1; }
    // Adding 0.5 rounds to the nearest number of frames, so that a quotient just under a whole
    // number loses none: 0.35 s gives 7 steps of 0.05 s.
    void Seconds(float s) { Step(static_cast<int>(s / 0.05f + 0.5f), 0.05f); }

    bool withMachines = false;
    game::BuildingTag tag, otherTag;
    game::EntityComponent* vfxPrefab = nullptr;
    std::unique_ptr<game::SaveData> save = std::make_unique<game::SaveData>();
    std::unique_ptr<game::MasterSystem> master;
    game::ProgressSystem* progressSystem = nullptr;
    Recorder* recorder = nullptr;
    game::GameEvent* bus = nullptr;
};

TEST_F(BuildingTest, StageShownForARatioIsTheMostAdvancedWhoseThresholdItExceeds) {
    struct Case {
        float ratio;
        int stage;
    };
    // The comparison is strict, so 0.33 still shows stage 2 and 0.34 is the first here to show
    // stage 1. A ratio of 0 exceeds no threshold and falls back to the last stage in the list.
    const Case cases[] = {{0.0f, 2}, {0.2f, 2}, {0.33f, 2}, {0.34f, 1}, {0.66f, 1}, {0.67f, 0}, {0.99f, 0}};
    for (const Case& c : cases) {
        // The ratio is part of the id, which gives each house a record of its own.
        SaveRatio("h" + std::to_string(c.ratio), c.ratio);
        House h = Make({.id = "h" + std::to_string(c.ratio)});
        EXPECT_EQ(h.Shown(), c.stage) << "ratio " << c.ratio;
        EXPECT_FALSE(h.builder->isBuilt) << "ratio " << c.ratio;
        EXPECT_TRUE(h.scaffold->activeSelf());
        EXPECT_FALSE(h.built->activeSelf());
    }
    EXPECT_TRUE(Effects().empty()) << "a restored stage is shown without an effect";

    House fresh = Make({.id = "new"});
    EXPECT_EQ(fresh.Shown(), 2) << "no record: the first stage of construction";
    // Uses the id saved above with ratio 0.34. Had the record been read, stage 1 would be shown
    // instead of 2.
    House unsaved = Make({.id = "h" + std::to_string(0.34f), .saveable = false});
    EXPECT_EQ(unsaved.Shown(), 2) << "not saveable: its record is ignored";
    House bare = Make({.id = "bare", .thresholds = {}});
    EXPECT_EQ(bare.builder->lastBuiltPart, -1);
    bus->OnBuildBuildingPartly(bare.builder, 0.5f);
    EXPECT_EQ(bare.builder->lastBuiltPart, -1) << "a builder without stages shows nothing";
}

TEST_F(BuildingTest, PaymentsScaleInEachNewStageOnceWithAnEffect) {
    House h = Make();
    ASSERT_EQ(h.Shown(), 2);
    // 0.2 exceeds only the threshold 0, and that stage has been up since Make.
    bus->OnBuildBuildingPartly(h.builder, 0.2f);
    EXPECT_EQ(h.builder->handleAnimationEvent, nullptr) << "the stage already shown";
    EXPECT_TRUE(Effects().empty());

    bus->OnBuildBuildingPartly(h.builder, 0.34f);
    EXPECT_EQ(h.Shown(), 1);
    ASSERT_NE(h.builder->handleAnimationEvent, nullptr);
    auto effects = Effects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_NEAR(effects[0]->transform().position().y, 1.0f, 1e-5f) << "where the stage stands";
    EXPECT_NEAR(effects[0]->transform().localScale().x, 3.0f, 1e-5f) << "scaled by the stage's vfxScale";

    // The two waits bracket the scale-in: 0.25 s must fall well inside it and 0.6 s in total past
    // its end. A change to its length has to keep both true.
    Seconds(0.25f);
    const float midway = h.stages[1]->transform().localScale().x;
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 0.8f);
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(h.stages[1]->transform().localScale().x, 1.0f);
    EXPECT_EQ(h.builder->handleAnimationEvent, nullptr) << "the finished scale-in lets go of its handle";

    bus->OnBuildBuildingPartly(h.builder, 0.5f);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(h.stages[1]->transform().localScale().x, 1.0f) << "same stage: not scaled again";
    EXPECT_EQ(Effects().size(), 1u) << "same stage: no further effect";

    // A new stage cancels a scale-in that is still running; its finish never runs.
    bus->OnBuildBuildingPartly(h.builder, 0.1f);  // a lowered paid count shows the earlier stage again
    EXPECT_EQ(h.Shown(), 2);
    Seconds(0.1f);
    bus->OnBuildBuildingPartly(h.builder, 0.7f);
    EXPECT_EQ(h.Shown(), 0);
    Seconds(1.0f);
    // Stopped where the cancel caught it, 0.1 s in. Had the scale-in gone on, the second stepped
    // above would have brought it to 1.
    EXPECT_LT(h.stages[2]->transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(h.stages[0]->transform().localScale().x, 1.0f);
}

TEST_F(BuildingTest, CompletionShowsTheBuiltStateNotifiesAndRaisesProgressOnce) {
    House h = Make({.progressIncrement = 10});
    bus->OnBuildBuildingPartly(h.builder, 0.7f);
    // Lets the scale-in of the finished stage end. The ratio 0.7 already shows stage 0, so
    // completion finds no new stage and the effect count has to stay at 1.
    Seconds(0.6f);
    ASSERT_EQ(Effects().size(), 1u);
    bus->OnBuildBuildingPartly(h.builder, 1.0f);  // the last payment reports 1 first
    bus->OnBuildBuildingCompletely(h.builder);
    EXPECT_TRUE(h.builder->isBuilt);
    EXPECT_EQ(h.Shown(), 0);
    EXPECT_TRUE(h.built->activeSelf());
    EXPECT_FALSE(h.scaffold->activeSelf());
    EXPECT_EQ(Effects().size(), 1u) << "the finished stage is not scaled in a second time";
    ASSERT_EQ(recorder->notices.size(), 1u);
    EXPECT_EQ(recorder->notices[0].tag, &tag);
    EXPECT_EQ(recorder->progress, std::vector<int>{10});
    EXPECT_EQ(Progress(), 10);
    EXPECT_TRUE(bus->GetNearestBuilding({{}, {&tag}, State::Built}) == h.building);

    // A scene script finishing it again adds no second progress.
    bus->OnBuildBuildingCompletely(h.builder);
    EXPECT_EQ(recorder->progress, std::vector<int>{10});
    EXPECT_EQ(Progress(), 10);

    // Taken as a baseline, because the repeated completion above is checked for its progress only,
    // not for its notices.
    const size_t notices = recorder->notices.size();
    House quick = Make({.id = "free", .progressIncrement = 0, .building = false});
    bus->OnBuildBuildingCompletely(quick.builder);
    EXPECT_TRUE(quick.builder->isBuilt);
    EXPECT_EQ(quick.Shown(), 0) << "finished at once: the finished stage";
    EXPECT_EQ(recorder->progress, std::vector<int>{10}) << "an increment of 0 adds none";
    EXPECT_EQ(recorder->notices.size(), notices) << "no building record: no quest notification";
}

TEST_F(BuildingTest, UnbuildHidesEveryStageAndStartsOverFromNothing) {
    House h = Make({.progressIncrement = 5});
    bus->OnBuildBuildingCompletely(h.builder);
    bus->OnUnbuildBuilding(h.builder);
    EXPECT_FALSE(h.builder->isBuilt);
    EXPECT_EQ(h.Shown(), -1);
    EXPECT_TRUE(h.scaffold->activeSelf());
    EXPECT_FALSE(h.built->activeSelf());
    EXPECT_TRUE(bus->GetNearestBuilding({{}, {&tag}, State::NotBuilt}) == h.building);

    // The effect of the completion may still be active, so the check is on the difference and not
    // on a total.
    const size_t before = Effects().size();
    bus->OnBuildBuildingPartly(h.builder, 0.1f);
    EXPECT_EQ(h.Shown(), 2) << "from nothing shown, the first stage is a new stage";
    EXPECT_EQ(Effects().size(), before + 1);
    bus->OnBuildBuildingCompletely(h.builder);
    // Unbuilding clears isBuilt, so the second completion counts as a new one and pays its 5
    // again. Without the reset between them, a repeat would add nothing.
    EXPECT_EQ(recorder->progress, (std::vector<int>{5, 5})) << "built again after a reset";
}

TEST_F(BuildingTest, SavedStateRestoresTheShownStageAndACompletionSurvivesReloads) {
    House h = Make();
    House other = Make({.id = "other", .progressIncrement = 10});
    House unsaved = Make({.id = "loose", .saveable = false});
    bus->OnBuildBuildingPartly(h.builder, 0.5f);  // threshold 0.33 shown
    bus->OnBuildBuildingCompletely(other.builder);
    bus->OnBuildBuildingCompletely(unsaved.builder);
    master->Save(*save);
    // Loading compares strictly, so saving the shown stage's own 0.33 would bring back stage 2.
    // 0.66 exceeds 0.33 but not itself, which leads back to stage 1.
    EXPECT_FLOAT_EQ(SavedRatio("house"), 0.66f) << "the threshold of the next stage up";
    EXPECT_FLOAT_EQ(SavedRatio("other"), 1.0f);
    EXPECT_FLOAT_EQ(SavedRatio("loose"), -1.0f) << "not saveable: no record";
    bus->OnBuildBuildingPartly(h.builder, 0.8f);  // the finished stage, not yet built
    master->Save(*save);
    EXPECT_FLOAT_EQ(SavedRatio("house"), 0.66f) << "first of the list: its own threshold";
    EXPECT_EQ(save->GetCurrentMapGroupData().BuildingBuilders().size(), 2u) << "records are updated, not added";
    // Reload saves once more, so the house has to be back on stage 1 for the checks that follow
    // it.
    bus->OnBuildBuildingPartly(h.builder, 0.5f);

    Reload();
    EXPECT_EQ(Progress(), 10);
    recorder->notices.clear();
    House h2 = Make();
    House other2 = Make({.id = "other", .progressIncrement = 10});
    House unsaved2 = Make({.id = "loose", .saveable = false});
    EXPECT_EQ(h2.Shown(), 1) << "the same stage as before the reload";
    EXPECT_FALSE(h2.builder->isBuilt);
    EXPECT_TRUE(other2.builder->isBuilt);
    EXPECT_EQ(other2.Shown(), 0);
    EXPECT_TRUE(other2.built->activeSelf());
    EXPECT_FALSE(other2.scaffold->activeSelf());
    EXPECT_FALSE(unsaved2.builder->isBuilt);
    // Only "other" sends one: "house" is restored partly built, and "loose" has no record to
    // restore from.
    ASSERT_EQ(recorder->notices.size(), 1u) << "a building restored as built is reported again";
    EXPECT_TRUE(recorder->progress.empty()) << "a restored building adds no progress";

    // Nothing is completed between the two reloads, so this one writes out a state that was itself
    // only loaded. It must come back as 1 and not as the 0.66 of a finished stage that is still
    // unbuilt.
    Reload();
    House again = Make({.id = "other", .progressIncrement = 10});
    EXPECT_TRUE(again.builder->isBuilt) << "a loaded completion is saved as a completion";
    EXPECT_EQ(Progress(), 10);
    bus->OnBuildBuildingCompletely(again.builder);  // e.g. a scene script on a restored building
    EXPECT_EQ(Progress(), 10) << "a building is finished once";
}

TEST_F(BuildingTest, ABuildingRestoredAsBuiltIsSetUpBeforeItsCompletionIsReported) {
    SaveRatio("house", 1.0f);
    House h = Make();
    // The notice was taken inside Make, so its flags show what was ready at the time of the event.
    // Reading the building now could not reveal a wrong order, as everything is set up by this
    // point.
    ASSERT_EQ(recorder->notices.size(), 1u);
    const Notice& n = recorder->notices[0];
    EXPECT_EQ(n.tag, &tag);
    EXPECT_TRUE(n.stateSet) << "the building record answers for its builder";
    EXPECT_TRUE(n.built);
    EXPECT_TRUE(n.pivotSet) << "the guide point is known";
    EXPECT_TRUE(h.building->buildingPivotPos == &h.entity->sceneObject->transform()) << "an empty pivot is the entity";
}

TEST_F(BuildingTest, NearestBuildingMatchesTagStateAndActivityAndFirstOfEqualsWins) {
    game::BuildingTag third;
    House unbuilt = Make({.id = "u", .pos = {1, 0, 0}});
    House plain = Make({.id = "p", .builder = false, .pos = {0, 0, 3}});
    House built = Make({.id = "b", .pos = {0, 2, 0}});
    House twin = Make({.id = "t", .pos = {0, -2, 0}});
    House foreign = Make({.id = "f", .tag = &otherTag, .pos = {0.5f, 0, 0}});
    // The nearest of all to the origin and with the common tag, so it would win most queries if
    // inactive objects were not left out.
    House hidden = Make({.id = "h", .pos = {0.1f, 0, 0}});
    bus->OnBuildBuildingCompletely(built.builder);
    bus->OnBuildBuildingCompletely(twin.builder);
    hidden.entity->sceneObject->SetActive(false);

    struct Case {
        std::vector<game::BuildingTag*> tags;
        State state;
        BuildingComponent* expected;
    };
    // Distances from the origin are 0.5 for foreign, 1 for unbuilt, 2 for built and twin, and 3
    // for plain. Asking for tag alone must pass over the nearer foreign, while asking for both
    // tags must return it.
    const Case cases[] = {
        {{&tag}, State::Ignore, unbuilt.building},
        {{&tag}, State::NotBuilt, unbuilt.building},
        {{&tag}, State::Built, built.building},  // twin is as near: the earlier group wins
        {{&otherTag}, State::Ignore, foreign.building},
        {{&tag, &otherTag}, State::Ignore, foreign.building},
        {{&third}, State::Ignore, nullptr},
        {{&tag}, static_cast<State>(7), plain.building},  // only a building without builder matches
    };
    for (const Case& c : cases)
        EXPECT_EQ(bus->GetNearestBuilding({{}, c.tags, c.state}), c.expected) << static_cast<int>(c.state);

    // With this one finished, every active building that has a builder is built. That leaves plain
    // as the only answer to NotBuilt, even from the origin, where the unbuilt but inactive hidden
    // is much closer.
    bus->OnBuildBuildingCompletely(unbuilt.builder);
    EXPECT_EQ(bus->GetNearestBuilding({{0, 0, 2.6f}, {&tag}, State::NotBuilt}), plain.building)
        << "a building without builder matches every state";
    EXPECT_EQ(bus->GetNearestBuilding({{}, {&tag}, State::NotBuilt}), plain.building)
        << "inactive objects are never returned";
}

TEST_F(BuildingTest, AllBuildingsHoldsOnlyTheBuildingsInPlayInGroupOrder) {
    House a = Make({.id = "a"});
    House b = Make({.id = "b", .builder = false});
    House c = Make({.id = "c"});
    EXPECT_EQ(bus->GetAllBuildings(), (std::vector<BuildingComponent*>{a.building, b.building, c.building}));
    // The middle one is taken out, so a cell left behind would show up between a and c.
    bus->OnUninitializeEntity(b.entity);
    EXPECT_EQ(bus->GetAllBuildings(), (std::vector<BuildingComponent*>{a.building, c.building}))
        << "a building out of play leaves no empty cell";
    // All three stand at the origin, so the distances are equal and the first in group order is
    // returned.
    EXPECT_EQ(bus->GetNearestBuilding({{}, {&tag}, State::Ignore}), a.building);
}

// The whole machine: pay point, builder, building and converter on one entity.
class PaidBuildingTest : public BuildingTest {
protected:
    void SetUp() override {
        // Must be set before the base SetUp, which runs Start and picks the systems there.
        withMachines = true;
        item.id = "brick";
        money.id = "money";
        BuildingTest::SetUp();
    }
    struct Machine {
        House house;
        game::BuildingTransactorComponent* transactor;
        game::ResConverterComponent* converter;
    };
    // The pay point and the builder share the id "machine" without a clash, because their records
    // are kept in separate lists of the save tree.
    Machine MakeMachine() {
        engine::GameObject& go = activeScene().CreateGameObject("Machine");
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto transactor = std::make_unique<game::BuildingTransactorComponent>();
        transactor->isSaveable = true;
        transactor->id = "machine";
        game::BuildingTransactorComponent::Price price;
        price.item = &item;
        price.count = 10;
        transactor->prices.push_back(price);
        holder.components.emplace_back(std::move(transactor));
        auto builder = std::make_unique<BuildingBuilderComponent>();
        builder->isSaveable = true;
        builder->id = "machine";
        builder->progressIncrement = 10;
        engine::GameObject& stage = activeScene().CreateGameObject("Finished");
        // With a single stage at threshold 0, the stage shown says nothing about progress, so the
        // test looks at isBuilt and at the built and scaffold objects.
        builder->buildingParts.push_back({&stage, 0.0f, 1.0f});
        engine::GameObject& built = activeScene().CreateGameObject("Built");
        engine::GameObject& scaffold = activeScene().CreateGameObject("Scaffold");
        builder->objectsWhenBuilt = {&built};
        builder->objectsWhenNotBuilt = {&scaffold};
        holder.components.emplace_back(std::move(builder));
        auto building = std::make_unique<BuildingComponent>();
        building->buildingTag = &tag;
        holder.components.emplace_back(std::move(building));
        auto converter = std::make_unique<game::ResConverterComponent>();
        converter->fromMode = game::ResConverterFromProcessor::FromMode::All;
        converter->fromItems = {game::ResRuntime(&item, 1)};
        converter->toItems = {game::ResRuntime(&money, 1)};
        // Starts switched off, so an active converter after a load can only come from the restored
        // payment or building.
        converter->isInitiallyActive = false;
        holder.components.emplace_back(std::move(converter));

        Machine m;
        m.house.entity = holder.ToEntity();
        m.house.builder = m.house.entity->GetComponent<BuildingBuilderComponent>();
        m.house.building = m.house.entity->GetComponent<BuildingComponent>();
        m.house.stages = {&stage};
        m.house.built = &built;
        m.house.scaffold = &scaffold;
        m.transactor = m.house.entity->GetComponent<game::BuildingTransactorComponent>();
        m.converter = m.house.entity->GetComponent<game::ResConverterComponent>();
        recorder->watched = m.house.building;
        bus->OnInitializeEntity(m.house.entity);
        return m;
    }
    game::ResItem item, money;
};

TEST_F(PaidBuildingTest, ABuildingSavedAsPaidLoadsPaidBuiltAndWithItsMachineRunning) {
    Machine fresh = MakeMachine();
    EXPECT_FALSE(fresh.converter->isActive);
    EXPECT_FALSE(fresh.house.builder->isBuilt);
    EXPECT_TRUE(fresh.house.scaffold->activeSelf());
    bus->OnUninitializeEntity(fresh.house.entity);  // out of play: not saved over the records below

    // Paid in full at a lower price: the saved counts fall short of today's price.
    auto& group = save->GetCurrentMapGroupData();
    // Six bricks are on record against a price of 10, so IsAllPaid cannot be getting its answer
    // from the counts.
    group.BuildingTransactors().emplace_back(
        "machine", std::vector<game::SaveData::ResCountData>{{"brick", 6}}, true);
    group.BuildingBuilders().emplace_back("machine", 1.0f);
    // The first round loads the records written by hand above. The second loads what the systems
    // saved from the machine restored in the first, so a paid state that was not written back
    // would fail there.
    for (int load = 0; load < 2; ++load) {
        Reload();
        recorder->notices.clear();
        Machine m = MakeMachine();
        EXPECT_TRUE(m.transactor->IsAllPaid()) << "load " << load;
        EXPECT_TRUE(m.converter->isActive) << "load " << load << ": the machine is unlocked";
        EXPECT_TRUE(m.house.builder->isBuilt) << "load " << load;
        EXPECT_TRUE(m.house.built->activeSelf());
        EXPECT_FALSE(m.house.scaffold->activeSelf());
        EXPECT_TRUE(m.house.building->GetBuildingState && m.house.building->GetBuildingState());
        ASSERT_EQ(recorder->notices.size(), 1u);
        EXPECT_TRUE(recorder->notices[0].built);
        EXPECT_TRUE(recorder->progress.empty()) << "a restored building adds no progress";
    }
}

}  // namespace
