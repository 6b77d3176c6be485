/*
 * Checks how a converter's output is shown as models on a fixed set of positions and then flown to
 * a player who collects it. Converting stores units and places models on free positions; a player
 * who enters starts a wait, which stopping cuts short, and from then on each frame hands over as
 * many units as the collector has room for. The fixture's probe records credited units, flights
 * and applied buffs, so the tests compare those with the spawner's own list of shown models. That
 * list, the vacancy flags and the vacancy count describe the same positions and normally change
 * together. Setting up again is the exception: it empties the list and keeps the flags.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SpawnerFixture.h"
#include "engine/math/Quaternion.h"
#include "game/resources/ResKeeperComponent.h"

using namespace spawntest;
using game::ResConverterSpawnerComponent;
using game::ResConverterUtilities;
using game::ResCount;

namespace {

class ResConverterSpawnerTest : public SpawnerFixture {
protected:
    // Borrowed pointer to a display position; i must be below the number of positions, as the
    // index is not checked.
    static engine::Transform* Position(const ResConverterSpawnerComponent* s, int i) {
        return s->toDisplayModelChildren[static_cast<size_t>(i)].get();
    }
    // Goes from the drop record through its entity to the scene object, whose prefabID is compared
    // with a template's instance ID to tell which template the model was made from.
    static int TemplateOf(const game::ResDropComponent* drop) {
        return drop->owner()->sceneObject->GetComponent<game::EntityComponent>()->prefabID;
    }
    // Enter walking, stop at once, and let one frame hand over.
    void Serve(const PlayerRig& p) {
        // Entering installs the stop handler, so it has to come before the call to OnStopped,
        // which is empty until then.
        Enter(p);
        p.input->OnStopped();
        Frame();
    }
};

// The delay is 0.075 s until count times delay would pass 0.75 s, and 0.75 / count from there on.
// 10 units still give 0.075, 11 give about 0.068 and 20 give 0.0375, so the last of 20 starts at
// 0.75 s. Zero and negative counts get the full 0.075 and cause no division.
TEST_F(ResConverterSpawnerTest, DelayPerDropStaggersAtMostThreeQuartersOfASecond) {
    const std::vector<std::pair<int, float>> cases{{-3, 0.075f}, {0, 0.075f}, {1, 0.075f},
                                                   {10, 0.075f}, {11, 0.75f / 11}, {20, 0.0375f}};
    for (const auto& [count, delay] : cases)
        EXPECT_FLOAT_EQ(ResConverterUtilities::GetDelayPerDrop(count), delay) << count;
}

// One output and the number of models it should put on ten positions.
struct ShowCase {
    const char* name;
    int every;
    // None leaves the model to each item, Token overrides it with a template that has a drop
    // record, and NoDrop with one that has none.
    enum { None, Token, NoDrop } model;
    // Units of an item that has a model of its own, and of one that has none.
    int money, plain;
    int shown;
};

class SpawnerShowTest : public ResConverterSpawnerTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(SpawnerShowTest, PlacesOneModelPerEveryUnitsOnTheFirstFreePositions) {
    const ShowCase& sc = GetParam();
    game::EntityComponent* noDrop = Template("Bare", false);
    Machine m = MakeMachine(10, [&](ResConverterSpawnerComponent& s) {
        s.spawnToDisplayModelEveryCount = sc.every;
        if (sc.model == ShowCase::Token) s.overrideToDisplayModel = token;
        if (sc.model == ShowCase::NoDrop) s.overrideToDisplayModel = noDrop;
    });
    ResConverterSpawnerComponent* s = m.spawner;
    // The item without a model is listed first, so skipping it must not end the pass before money
    // is reached.
    std::vector<ResCount> output;
    if (sc.plain) output.emplace_back(plain, sc.plain);
    if (sc.money) output.emplace_back(money, sc.money);
    bus->OnResConverterSpawnDisplayModels(s, output);

    ASSERT_EQ(static_cast<int>(s->currentToDisplayModels.size()), sc.shown);
    EXPECT_EQ(s->vacantPosCount, 10 - sc.shown);
    EXPECT_EQ(Vacant(s), 10 - sc.shown);
    // The NoDrop case also gets coin here, but it shows nothing, so the value is never compared.
    const int expectedTemplate = (sc.model == ShowCase::Token ? token : coin)->GetInstanceID();
    for (int i = 0; i < 10; ++i) {
        // The flags must be taken from the front without gaps: with 3 shown, positions 0 to 2 are
        // occupied and 3 to 9 are vacant.
        EXPECT_EQ(s->isDisplayModelChildrenVacant[static_cast<size_t>(i)], i >= sc.shown) << i;
        if (i >= sc.shown) continue;
        game::ResDropComponent* drop = s->currentToDisplayModels[static_cast<size_t>(i)];
        EXPECT_EQ(drop->owner()->transform->parent(), Position(s, i)) << i;
        EXPECT_EQ(TemplateOf(drop), expectedTemplate);
    }
}

// Division rounds down: 12 units at one model per 5 give 2. Without an override the 4 plain units
// show nothing and 1 money gives 1 model; with one, the 3 + 4 = 7 units count at one per 2 and
// give 3. A rate of 0 shows none, and 25 units stop at the 10 positions.
INSTANTIATE_TEST_SUITE_P(
    Outputs, SpawnerShowTest,
    ::testing::Values(ShowCase{"OnePerUnit", 1, ShowCase::None, 3, 0, 3},
                      ShowCase{"EveryFiveOfTwelve", 5, ShowCase::None, 12, 0, 2},
                      ShowCase{"EveryZeroShowsNone", 0, ShowCase::None, 5, 0, 0},
                      ShowCase{"ItemsWithoutModelAreSkipped", 1, ShowCase::None, 1, 4, 1},
                      ShowCase{"OverrideCountsEveryUnit", 2, ShowCase::Token, 3, 4, 3},
                      ShowCase{"OverrideWithoutDropRecordShowsNone", 1, ShowCase::NoDrop, 3, 0, 0},
                      ShowCase{"NoMoreThanThePositions", 1, ShowCase::None, 25, 0, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResConverterSpawnerTest, AModelArcsFromTheParentOntoItsPositionAndTakesItsRotation) {
    Machine m = MakeMachine(3);
    ResConverterSpawnerComponent* s = m.spawner;
    bus->OnResConverterSpawnDisplayModels(s, {{money, 3}});
    ASSERT_EQ(s->currentToDisplayModels.size(), 3u);
    engine::Transform* model = s->currentToDisplayModels[2]->owner()->transform;
    const engine::Vector3 parentPos = s->toDisplayModelParent->position();
    EXPECT_LT(engine::Vector3::Distance(model->position(), parentPos), 1e-4f) << "starts at the parent";
    // The rotation is taken at once, while the position still has to travel.
    EXPECT_LT(engine::Quaternion::Angle(model->rotation(), Position(s, 2)->rotation()), 0.5f);
    // 0.25 s is enough for the arc to end.
    Step(5, 0.05f);
    // The idle animation moves the resting model up and down, so its current offset is added to
    // the expected height.
    const float offset = s->currentToDisplayModels[2]->animationIdle.PosYOffset();
    EXPECT_LT(engine::Vector3::Distance(model->position(), Position(s, 2)->position() + engine::Vector3(0, offset, 0)),
              1e-3f);
    EXPECT_FALSE(s->currentToDisplayModels[2]->canBeCollected) << "shown models are not for the magnet";
}

TEST_F(ResConverterSpawnerTest, APositionStaysFreeWhenNoModelCanBeMade) {
    Machine m = MakeMachine(10);
    // Replaces the handler that makes models with one that fails, so a position may be marked as
    // taken only once a model exists.
    bus->OnDropRes = [](game::EntityComponent*, engine::Vector3, engine::Vector3) -> game::ResDropComponent* {
        return nullptr;
    };
    bus->OnResConverterSpawnDisplayModels(m.spawner, {{money, 2}});
    EXPECT_TRUE(m.spawner->currentToDisplayModels.empty());
    EXPECT_EQ(m.spawner->vacantPosCount, 10);
    EXPECT_EQ(Vacant(m.spawner), 10);
}

TEST_F(ResConverterSpawnerTest, WithoutDisplayParentOneMadePositionHoldsOneModel) {
    // Zero positions means the machine comes without a display parent; set-up then makes one under
    // the entity, with a single child as its position.
    Machine m = MakeMachine(0);
    ResConverterSpawnerComponent* s = m.spawner;
    engine::Transform* parent = s->toDisplayModelParent.get();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->gameObject().name(), "ToDisplayModel Parent");
    EXPECT_EQ(parent->parent(), m.spawner->owner()->transform);
    EXPECT_EQ(parent->localPosition(), engine::Vector3::zero());
    ASSERT_EQ(parent->childCount(), 1);
    EXPECT_EQ(parent->GetChild(0).gameObject().name(), "_1");
    EXPECT_EQ(s->toDisplayModelParentChildCount, 1);

    bus->OnResConverterSpawnDisplayModels(s, {{money, 3}});
    ASSERT_EQ(s->currentToDisplayModels.size(), 1u);
    EXPECT_EQ(s->currentToDisplayModels[0]->owner()->transform->parent(), &parent->GetChild(0));
    EXPECT_EQ(s->vacantPosCount, 0);
}

TEST_F(ResConverterSpawnerTest, MultipleConversionShowsTheBatchOncePerFreePosition) {
    Machine m = MakeMachine(10);
    bus->OnResConverterSpawnDisplayModels(m.spawner, {{money, 2}});
    // The first two models came from the display event alone, which stores nothing, so the store
    // ends at 30 and not 32.
    bus->OnMultipleConvert(m.converter, 30);
    EXPECT_EQ(m.spawner->currentToDisplayModels.size(), 10u) << "2 shown before, 8 added";
    EXPECT_EQ(m.spawner->vacantPosCount, 0);
    EXPECT_EQ(Stored(m), 30);
}

TEST_F(ResConverterSpawnerTest, AWalkingPlayerIsServedAfterTenSecondsAndAStoppingOneInTheNextFrame) {
    Machine m = MakeMachine(10);
    ResConverterSpawnerComponent* s = m.spawner;
    bus->OnMultipleConvert(m.converter, 3);
    PlayerRig p = MakePlayer();

    Enter(p);
    EXPECT_TRUE(s->isCollecting);
    EXPECT_EQ(s->currentCollectingCollector, p.collector);
    EXPECT_TRUE(s->isSlowedDownCollect);
    // 197 x 0.05 = 9.85 s, and the frame of entering adds 0.02 s, which stays just short of the 10
    // s wait. The 4 steps after it bring the total to 10.07 s.
    Step(197, 0.05f);  // 9.87 s inside
    EXPECT_EQ(probe->credited, 0);
    Step(4, 0.05f);
    EXPECT_EQ(probe->credited, 3);
    EXPECT_EQ(Stored(m), 0);

    Leave(p);
    EXPECT_FALSE(s->isCollecting);
    EXPECT_EQ(s->currentCollectingCollector, nullptr);
    EXPECT_FALSE(p.input->OnStopped) << "the stop handler leaves with the player";

    bus->OnMultipleConvert(m.converter, 2);
    Enter(p);
    Step(10, 0.05f);
    EXPECT_EQ(probe->credited, 3) << "entering again waits again";
    // Stopping sets the remaining wait to zero but hands nothing over itself; the credit goes from
    // 3 to 5 in the frame that follows.
    p.input->OnStopped();
    EXPECT_FALSE(s->isSlowedDownCollect);
    EXPECT_EQ(s->currentCollectDelay, 0.0f);
    EXPECT_EQ(probe->credited, 3);
    Frame();
    EXPECT_EQ(probe->credited, 5);
}

// The wait is 0.2 x 3 = 0.6 s. Entering uses up 0.02 s and 11 steps another 0.55 s, which leaves
// 0.03 s, so the twelfth step hands over.
TEST_F(ResConverterSpawnerTest, TheWaitIsTheDelayTimesTheSlowDownFactor) {
    Machine m = MakeMachine(10, [](ResConverterSpawnerComponent& s) {
        s.collectDelayDuration = 0.2f;
        s.collectDelaySlowedDownMultiplier = 3.0f;
    });
    bus->OnMultipleConvert(m.converter, 1);
    PlayerRig p = MakePlayer();
    Enter(p);
    EXPECT_NEAR(m.spawner->currentCollectDelay, 0.6f - 0.02f, 1e-5f) << "entering always counts as moving";
    Step(11, 0.05f);
    EXPECT_EQ(probe->credited, 0);
    Step(1, 0.05f);
    EXPECT_EQ(probe->credited, 1);
}

TEST_F(ResConverterSpawnerTest, ReenteringWithoutAnExitLeavesNoStaleStopHandler) {
    Machine m = MakeMachine(10);
    bus->OnMultipleConvert(m.converter, 2);
    PlayerRig p = MakePlayer();
    Enter(p);
    // Switching the player's collider off and on inside the area enters again without an exit.
    p.body->set_enabled(false);
    Frame();
    p.body->set_enabled(true);
    Frame();
    EXPECT_TRUE(m.spawner->isCollecting);
    p.input->OnStopped();
    Frame();
    EXPECT_EQ(probe->credited, 2);
    Leave(p);
    EXPECT_FALSE(p.input->OnStopped) << "no handler of the first entry is left on the player";
}

TEST_F(ResConverterSpawnerTest, SettingUpAgainDropsTheCollectorAndTheStopHandler) {
    Machine m = MakeMachine(10);
    bus->OnMultipleConvert(m.converter, 2);
    PlayerRig p = MakePlayer();
    Enter(p);
    ASSERT_TRUE(p.input->OnStopped);
    // The same entity is taken down and set up a second time while the player is still registered
    // as its collector.
    game::Entity* e = m.spawner->owner();
    bus->OnUninitializeEntity(e);
    e->sceneObject->SetActive(true);
    bus->OnInitializeEntity(e);
    EXPECT_FALSE(m.spawner->isCollecting);
    EXPECT_EQ(m.spawner->currentCollectingCollector, nullptr);
    EXPECT_FALSE(p.input->OnStopped) << "the handler of the earlier life is taken off the player";
    EXPECT_TRUE(m.spawner->currentToDisplayModels.empty());
    // The list of models is emptied, yet the two positions they held stay marked as taken: 10 - 2
    // = 8.
    EXPECT_EQ(m.spawner->vacantPosCount, 8) << "positions and their flags are kept";
}

TEST_F(ResConverterSpawnerTest, AShownModelBackInItsPoolFreesItsPositionWithoutFlying) {
    game::EntityComponent* fading = Template("Fading");
    game::ResDropComponent* authored = nullptr;
    ASSERT_TRUE(fading->TryGetComponentRaw(authored));
    // The template is changed before any model is made from it, so the models idle for 0.1 s, hide
    // for 0.1 s and then leave play by themselves.
    authored->isIdleAnimationEnabled = true;
    authored->animationIdle.duration = 0.1f;
    authored->animationHide.duration = 0.1f;
    Machine m = MakeMachine(10, [&](ResConverterSpawnerComponent& s) { s.overrideToDisplayModel = fading; });
    bus->OnMultipleConvert(m.converter, 3);
    ASSERT_EQ(m.spawner->currentToDisplayModels.size(), 3u);
    Step(10, 0.05f);
    // After 0.5 s the models are out of play but still in the spawner's list, and their positions
    // are freed only by the hand-over below.
    for (const auto* drop : m.spawner->currentToDisplayModels) ASSERT_FALSE(drop->owner()->inPlay());
    PlayerRig p = MakePlayer();
    Serve(p);
    EXPECT_EQ(probe->credited, 3);
    EXPECT_TRUE(probe->flights.empty()) << "a pooled model is not flown a second time";
    EXPECT_EQ(m.spawner->vacantPosCount, 10);
    EXPECT_TRUE(m.spawner->currentToDisplayModels.empty());
}

// One store, the collector's room and the flights expected. The units taken are the smaller of
// stored and room; shown models fly until those left match the units still stored, at most ten,
// and the rest of the taken units ask for new models.
struct HandOverCase {
    const char* name;
    int stored;
    bool override;
    int room;
    // New models asked for and made; the stagger is set by the count asked for.
    int newAsked;
    int newFlights;
    int shownFlights;
    // Ten positions less the shown models that stay: in the first case 10 shown less 5 flown
    // leaves 5 occupied and 5 free.
    int vacantAfter;
};

class SpawnerHandOverTest : public ResConverterSpawnerTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(SpawnerHandOverTest, FliesNewAndShownModelsForTheUnitsHandedOver) {
    const HandOverCase& hc = GetParam();
    Machine m = MakeMachine(10, [&](ResConverterSpawnerComponent& s) {
        if (hc.override) s.overrideToDisplayModel = token;
    });
    ResConverterSpawnerComponent* s = m.spawner;
    bus->OnMultipleConvert(m.converter, hc.stored);
    // A copy, because the hand-over removes flown models from the spawner's list.
    const std::vector<game::ResDropComponent*> shown = s->currentToDisplayModels;
    ASSERT_EQ(static_cast<int>(shown.size()), std::min(hc.stored, 10));
    PlayerRig p = MakePlayer();
    probe->room = hc.room;

    Serve(p);
    EXPECT_EQ(probe->credited, std::min(hc.room, hc.stored));
    ASSERT_EQ(static_cast<int>(probe->flights.size()), hc.newFlights + hc.shownFlights);
    const float dNew = ResConverterUtilities::GetDelayPerDrop(hc.newAsked);
    const int expectedTemplate = (hc.override ? token : coin)->GetInstanceID();
    for (int k = 0; k < hc.newFlights; ++k) {
        const Flight& f = probe->flights[static_cast<size_t>(k)];
        EXPECT_EQ(std::count(shown.begin(), shown.end(), f.drop), 0) << "a new model, " << k;
        EXPECT_EQ(TemplateOf(f.drop), expectedTemplate);
        EXPECT_EQ(f.drop->owner()->transform->parent(), s->toDisplayModelParent.get());
        // The stagger follows the count asked for, even when fewer are made. With 15 asked the
        // delay per drop is 0.75 / 15 = 0.05 s, so the first of the 5 made waits 0.75 s and the
        // fifth 11 x 0.05 = 0.55 s.
        EXPECT_NEAR(f.delay, static_cast<float>(hc.newAsked - k) * dNew, 1e-5f) << "the first made arrives last";
        EXPECT_EQ(f.end, &p.go->transform());
    }
    const float dShown = ResConverterUtilities::GetDelayPerDrop(hc.shownFlights);
    for (int i = 0; i < hc.shownFlights; ++i) {
        const Flight& f = probe->flights[static_cast<size_t>(hc.newFlights + i)];
        // Shown flights are recorded after the new ones and run from the back of the list, so the
        // models that stay are those on the first positions.
        EXPECT_EQ(f.drop, shown[shown.size() - 1 - static_cast<size_t>(i)]) << "the last placed flies first, " << i;
        EXPECT_NEAR(f.delay, static_cast<float>(hc.shownFlights - i) * dShown, 1e-5f);
    }
    EXPECT_EQ(static_cast<int>(s->currentToDisplayModels.size()), static_cast<int>(shown.size()) - hc.shownFlights);
    EXPECT_EQ(s->vacantPosCount, hc.vacantAfter);
    EXPECT_EQ(Vacant(s), hc.vacantAfter);

    // Every model flown returns to its pool; the hand-over goes on each frame while room is left.
    Step(30, 0.05f);
    // The 1.5 s stepped above is twice the longest delay of 0.75 s, which leaves time for the
    // flights themselves.
    for (const Flight& f : probe->flights) EXPECT_FALSE(f.drop->owner()->sceneObject->activeSelf());
    // No flight was added in the later frames: by then either the room is used up or the store is
    // empty.
    EXPECT_EQ(static_cast<int>(probe->flights.size()), hc.newFlights + hc.shownFlights);
}

// In the first case 20 of 25 units are taken and 5 stay, so 5 of the 10 shown models fly and 20 -
// 5 = 15 new ones are asked for. An override does not depend on the store, so all 15 are made even
// when it is emptied. With 30 stored and 5 taken, 25 remain for 10 positions and no shown model
// moves. With 8 stored and 3 taken, 5 remain, so 3 shown models fly and no new one is needed.
INSTANTIATE_TEST_SUITE_P(
    Stores, SpawnerHandOverTest,
    ::testing::Values(
        // 5 units stay for 15 extra: models are made only from what the store still holds.
        HandOverCase{"PartOfAStoreLargerThanThePositions", 25, false, 20, 15, 5, 5, 5},
        HandOverCase{"WholeStoreWithOverride", 25, true, 1000, 15, 15, 10, 10},
        HandOverCase{"WholeStoreWithoutOverride", 25, false, 1000, 15, 0, 10, 10},
        HandOverCase{"TooManyExtraUnitsFlyNoNewModels", 150, false, 1000, 0, 0, 10, 10},
        HandOverCase{"StoreStillCoversEveryPosition", 30, false, 5, 5, 5, 0, 0},
        HandOverCase{"FewerUnitsThanPositions", 8, false, 3, 0, 0, 3, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResConverterSpawnerTest, AFullCollectorTakesNothingAndIsAskedAgainEveryFrame) {
    Machine m = MakeMachine(10);
    bus->OnMultipleConvert(m.converter, 4);
    PlayerRig p = MakePlayer();
    probe->room = 0;
    Serve(p);
    Step(3, 0.05f);
    EXPECT_EQ(probe->credited, 0);
    EXPECT_TRUE(probe->flights.empty());
    EXPECT_EQ(m.spawner->currentToDisplayModels.size(), 4u);
    // Room appears while the player stands still inside; one frame is enough, with no new entry
    // and no second wait.
    probe->room = 3;
    Frame();
    EXPECT_EQ(probe->credited, 3);
    EXPECT_EQ(probe->flights.size(), 3u);
    EXPECT_EQ(m.spawner->currentToDisplayModels.size(), 1u);
    EXPECT_EQ(Stored(m), 1);
}

TEST_F(ResConverterSpawnerTest, ASpawnerWithoutConverterShowsButNeverHandsOver) {
    Machine m = MakeMachine(10, {}, {}, nullptr, false);
    // Both callbacks are left empty when the entity has no converter, so the hand-over must do
    // without them. The player is still registered as collecting.
    EXPECT_FALSE(m.spawner->TryIncreaseCollectorItem);
    EXPECT_FALSE(m.spawner->GetConverted);
    bus->OnResConverterSpawnDisplayModels(m.spawner, {{money, 3}});
    EXPECT_EQ(m.spawner->currentToDisplayModels.size(), 3u);
    PlayerRig p = MakePlayer();
    Serve(p);
    Step(5, 0.05f);
    EXPECT_TRUE(m.spawner->isCollecting);
    EXPECT_EQ(probe->credited, 0);
    EXPECT_TRUE(probe->flights.empty());
}

TEST_F(ResConverterSpawnerTest, FlyingModelsWithABuffApplyItToThePlayer) {
    // Only the address travels; no buff is ever read here.
    static char buffTag;
    auto* buff = reinterpret_cast<game::BuffContainer*>(&buffTag);
    game::ResDropComponent* authored = nullptr;
    ASSERT_TRUE(token->TryGetComponentRaw(authored));
    // Set on the template before the machine makes its models, which carry the pointer along.
    authored->buff = buff;
    Machine m = MakeMachine(10, [&](ResConverterSpawnerComponent& s) { s.overrideToDisplayModel = token; });
    bus->OnMultipleConvert(m.converter, 2);
    PlayerRig p = MakePlayer(true);
    Serve(p);
    ASSERT_EQ(probe->flights.size(), 2u);
    ASSERT_EQ(probe->buffs.size(), 2u);
    for (const auto& [applier, applied] : probe->buffs) {
        EXPECT_EQ(applier, p.go->GetComponent<game::EntityComponent>()->owner()->GetComponent<game::BuffApplierComponent>());
        EXPECT_EQ(applied, buff);
    }
    // The first player leaves before the second arrives, so the next unit goes to the one without
    // a buff applier: flights rise from 2 to 3 and buffs stay at 2.
    Leave(p);

    PlayerRig plainPlayer = MakePlayer(false);
    bus->OnMultipleConvert(m.converter, 1);
    Serve(plainPlayer);
    EXPECT_EQ(probe->flights.size(), 3u);
    EXPECT_EQ(probe->buffs.size(), 2u) << "no applier, no buff";
}

TEST_F(ResConverterSpawnerTest, AfterARestartTheSavedStoreIsShownOnFreePositions) {
    // The save is filled before the systems start, and the machine made below finds its record by
    // the same name. The entry gone adds nothing to the store, and plain is stored but has no
    // model, so the 3 money units account for the models shown.
    save->GetCurrentMapGroupData().ResConverters().emplace_back(
        "press", std::vector<game::SaveData::ResCountData>{},
        std::vector<game::SaveData::ResCountData>{{"plain", 2}, {"gone", 4}, {"money", 3}}, 0.0f, 0.0f);
    Start(true);
    engine::GameObject* old = nullptr;
    Machine m = MakeMachine(
        5, {},
        [&](engine::GameObject& go) {
            // Runs on the machine's object before set-up, so the children added here are already
            // there when vacancy is worked out.
            engine::Transform& display = go.transform().GetChild(0);
            // A model that went back to its pool under the first position, decoration on the second.
            old = &activeScene().CreateGameObject("Old", &display.GetChild(0));
            old->SetActive(false);
            activeScene().CreateGameObject("Decor", &display.GetChild(1));
        },
        "press");
    ResConverterSpawnerComponent* s = m.spawner;
    EXPECT_EQ(old->transform().parent(), nullptr) << "inactive leftovers are detached";
    ASSERT_EQ(s->currentToDisplayModels.size(), 3u);
    // The models land on positions 0, 2 and 3: the first is free once its inactive child is
    // detached, while the active decoration keeps the second occupied. Of 5 positions, 1 + 3 are
    // taken and 1 stays free.
    EXPECT_EQ(s->currentToDisplayModels[0]->owner()->transform->parent(), Position(s, 0));
    EXPECT_EQ(s->currentToDisplayModels[1]->owner()->transform->parent(), Position(s, 2));
    EXPECT_EQ(s->currentToDisplayModels[2]->owner()->transform->parent(), Position(s, 3));
    EXPECT_EQ(s->vacantPosCount, 1);
    EXPECT_EQ(Stored(m), 5) << "plain 2 and money 3, not converted again";
}

TEST_F(ResConverterSpawnerTest, SavedStoreWithOverrideShowsEverySavedUnit) {
    save->GetCurrentMapGroupData().ResConverters().emplace_back(
        "press", std::vector<game::SaveData::ResCountData>{},
        std::vector<game::SaveData::ResCountData>{{"plain", 2}, {"money", 3}}, 0.0f, 0.0f);
    Start(true);
    Machine m = MakeMachine(10, [&](ResConverterSpawnerComponent& s) {
        s.overrideToDisplayModel = token;
        s.spawnToDisplayModelEveryCount = 2;
    }, {}, "press");
    // The plain units count here because the override supplies their model; 5 / 2 rounds down to
    // 2.
    EXPECT_EQ(m.spawner->currentToDisplayModels.size(), 2u) << "5 units, one model per 2";
}

TEST_F(ResConverterSpawnerTest, KeeperLinkFindsThePileOfItsHolderOnlyWhenNoneIsKnown) {
    // Makes a holder with or without a keeper record; convert decides whether it is turned into an
    // entity or stays a bare component.
    auto holderWith = [this](bool keeper, bool convert) {
        engine::GameObject& go = activeScene().CreateGameObject("Pile");
        auto& holder = go.AddComponent<game::EntityComponent>();
        if (keeper) holder.components.emplace_back(std::make_unique<game::ResKeeperComponent>());
        if (convert) bus->OnInitializeEntity(holder.ToEntity());
        return &holder;
    };
    game::EntityComponent* pile = holderWith(true, true);
    game::EntityComponent* bare = holderWith(false, true);
    game::EntityComponent* raw = holderWith(true, false);
    // Gives the links a non-null pointer to start from, so that finding null after set-up proves
    // it was cleared. It is never used as a pile.
    game::ResKeeperComponent stale;
    auto link = [&](game::EntityComponent* target) {
        engine::GameObject& go = activeScene().CreateGameObject("Link");
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<game::ResConverterToKeeperComponent>();
        record->resKeeperEC = target;
        record->resKeeper = &stale;
        holder.components.emplace_back(std::move(record));
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        return e->GetComponent<game::ResConverterToKeeperComponent>();
    };
    auto* toPile = link(pile);
    auto* toBare = link(bare);
    auto* toRaw = link(raw);
    auto* toNone = link(nullptr);
    // Set-up only clears the link; the lookup happens on the reevaluate event, and a missing
    // target, entity or keeper leaves it null.
    for (auto* l : {toPile, toBare, toRaw, toNone}) {
        EXPECT_EQ(l->resKeeper, nullptr) << "cleared at set-up";
        bus->OnReevaluateResConverterToKeeper(l);
    }
    EXPECT_EQ(toPile->resKeeper, pile->owner()->GetComponent<game::ResKeeperComponent>());
    EXPECT_EQ(toBare->resKeeper, nullptr);
    EXPECT_EQ(toRaw->resKeeper, nullptr) << "an unconverted holder has no entity to ask";
    EXPECT_EQ(toNone->resKeeper, nullptr);

    game::EntityComponent* other = holderWith(true, true);
    // The new target has a keeper of its own and would be found if the lookup ran again, so an
    // unchanged link shows that a known pile ends the search.
    toPile->resKeeperEC = other;
    bus->OnReevaluateResConverterToKeeper(toPile);
    EXPECT_EQ(toPile->resKeeper, pile->owner()->GetComponent<game::ResKeeperComponent>()) << "a known pile is kept";
}

}  // namespace
