/*
 * Checks how the map manager picks the current group, loads map scenes additively beside the base
 * scene, converts marked objects to entities and moves on to the next group. A test fills its
 * scenes through the BootWorld callbacks, calls StartManager to connect the manager to the save
 * and the bus, then triggers loads and steps frames until they take effect. Results are read back
 * from the save, from the manager's queries and from handlers placed on the bus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapTestWorld.h"

namespace game::test {
namespace {

using MapManagerTest = MapWorldTest;

// A missing or empty id gives the first group. An id that names no group is replaced by the first
// group at a fresh start but kept during a run, which is what lets the id of a groupless map such
// as "lighthouse" stand as the current one.
TEST_F(MapManagerTest, ValidationChoosesTheStartingGroup) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        bool initialLoad;
        std::string expected;
    };
    const Case cases[] = {
        {"no group stored", std::nullopt, true, "g0"},
        {"empty id", std::string(), false, "g0"},
        {"known group", std::string("g1"), true, "g1"},
        {"stale id at a fresh start", std::string("gone"), true, "g0"},
        {"stale id after a reload in this run", std::string("gone"), false, "gone"},
        {"groupless map at a fresh start", std::string("lighthouse"), true, "g0"},
    };
    BootWorld();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager object is shared by the rows, so each row gets its own save and a new
        // StartManager call; otherwise the id left by the row before could decide the result.
        NewSave();
        save().SetCurrentMapGroupID(c.stored);
        interscene.isInitialLoad = c.initialLoad;
        StartManager();
        EXPECT_EQ(manager->GetCurrentMapGroupID(), c.expected);
    }
}

TEST_F(MapManagerTest, ANewSaveStartsInTheFirstGroupAndUnlocksIt) {
    BootWorld();
    StartManager();
    // The chosen group is written back to the save, not just held by the manager.
    ASSERT_EQ(save().CurrentMapGroupID(), std::optional<std::string>("g0"));
    EXPECT_TRUE(save().GetMapGroupOuterData(std::string("g0")).IsUnlocked());
    EXPECT_TRUE(manager->IsFirstMap());
    // The bus query is answered by the manager, so it has to agree with the first map listed in
    // g0.
    EXPECT_EQ(bus.GetFirstMapWhenLoaded(), &yard);
}

TEST_F(MapManagerTest, CurrentMapFollowsTheStoredIdIncludingGrouplessMaps) {
    BootWorld();
    // At a fresh start validation would replace "lighthouse" with "g0", so the flag must be
    // cleared before StartManager.
    interscene.isInitialLoad = false;
    save().SetCurrentMapGroupID(std::string("lighthouse"));
    StartManager();
    EXPECT_EQ(manager->GetFirstMapWhenLoaded(), &lighthouse);
    EXPECT_FALSE(manager->IsFirstMap());
    // Groupless maps never count as loaded maps of the current group.
    manager->LoadFirstMap({});
    // One frame is enough for the scene itself to load; the set-up that follows it takes another
    // frame and is not needed here.
    Step();
    EXPECT_TRUE(manager->IsMapLoaded(&lighthouse));
    EXPECT_TRUE(manager->GetLoadedMaps().empty());
}

// Loading takes two frames. LoadFirstMap only requests the scene, the first step loads it, and the
// second step converts its marked objects and runs the callback.
TEST_F(MapManagerTest, FirstMapLoadsAdditivelyAndCompletesOneFrameLater) {
    int mapEntities = 0;
    BootWorld({}, [&](engine::Scene& s) {
        // The callback runs for whichever map scene is being built, so it is filtered by scene
        // name.
        if (s.name() != "Yard") return;
        engine::RenderSettings::Of(s).fogDensity = 0.25f;
        Marked(s, "Crate", 3);
    });
    bus.OnSetupEntity += [&](Entity* e) {
        if (e->sceneObject->name() == "Crate") ++mapEntities;
    };
    StartManager();
    int started = 0;
    manager->LoadFirstMap([&] { ++started; });
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(manager->IsMapLoaded(&yard));
    Step();
    EXPECT_EQ(started, 0) << "the set-up waits one frame after the load";
    Step();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(mapEntities, 1);
    EXPECT_EQ(manager->GetLoadedMaps(), std::vector<Map*>{&yard});
    // The base scene is the active one after the load, yet the fog in force is the 0.25 authored
    // in the yard's own render settings.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Main");
    EXPECT_FLOAT_EQ(engine::RenderSettings::current().fogDensity, 0.25f);
    EXPECT_EQ(manager->GetCurrentMapMaxProgress(), 2500);
}

TEST_F(MapManagerTest, MapsWithoutLightingKeepTheBaseLighting) {
    yard.useLightingSettings = false;
    BootWorld({}, [](engine::Scene& s) { engine::RenderSettings::Of(s).fogDensity = 0.25f; });
    // Read after booting but before the load, so the comparison holds whatever fog the base scene
    // starts with.
    const float baseFog = engine::RenderSettings::current().fogDensity;
    StartManager();
    manager->LoadFirstMap({});
    Step(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Main");
    EXPECT_FLOAT_EQ(engine::RenderSettings::current().fogDensity, baseFog);
}

// Loading a map that is already loaded adds no scene and converts nothing, but applies the rules
// and plays the intro again. The callback then runs inside the call instead of two frames later.
TEST_F(MapManagerTest, ReloadingALoadedMapReappliesRulesAndIntroWithoutNewEntities) {
    int initialised = 0;
    std::vector<std::string> cutscenes;
    BootWorld({}, [this](engine::Scene& s) {
        if (s.name() == "Yard") Marked(s, "Crate", 3);
    });
    bus.OnSetupEntity += [&](Entity*) { ++initialised; };
    bus.OnPlayCutscene += [&](std::string name) { cutscenes.push_back(name); };
    int buildingQueries = 0;
    // Applying the rules asks for the buildings once, so counting the queries counts the
    // applications: one for the first load and one for each of the two reloads gives 3.
    bus.GetAllBuildings = [&] {
        ++buildingQueries;
        return std::vector<BuildingComponent*>{};
    };
    StartManager();
    manager->LoadFirstMap({});
    Step(2);
    ASSERT_EQ(initialised, 1);

    // A marked object that appears later is not converted by a reload of its map.
    Marked(*engine::SceneManager::GetSceneByName("Yard"), "Latecomer", 3);
    manager->LoadMapAdditive(&yard);
    manager->LoadMapAdditive(&yard);
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(cutscenes, (std::vector<std::string>{"Intro", "Intro", "Intro"}));
    EXPECT_EQ(buildingQueries, 3);
    // The base scene and one yard; the reloads added no second copy.
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);

    int done = 0;
    // The annex is still loading when the yard is reloaded in the next line, so the two kinds of
    // completion are told apart: the yard's callback has run before any step.
    bus.OnLoadMapAdditive(&annex);
    manager->LoadMapAdditive(&yard, [&] { ++done; });
    EXPECT_EQ(done, 1) << "an already loaded map completes at once";
    // After two frames the annex is set up. Conversion looks through the loaded scenes, not just
    // the new one, so the yard's waiting object is picked up and the count goes from 1 to 2,
    // although the annex has no marked object of its own.
    Step(2);
    EXPECT_EQ(manager->GetLoadedMaps(), (std::vector<Map*>{&yard, &annex}));
    EXPECT_EQ(initialised, 2) << "the annex's set-up converts the latecomer of the yard";
}

TEST_F(MapManagerTest, IntroSpeechFollowsEachLoadAfterTheDelay) {
    int speeches = 0;
    BootWorld([](engine::Scene& s) {
        auto& go = s.CreateGameObject("Player");
        auto& holder = go.AddComponent<EntityComponent>();
        holder.components.emplace_back(std::make_unique<PlayerComponent>());
        holder.components.emplace_back(std::make_unique<SpeechBubblerComponent>());
        go.AddComponent<AutoInitializeEntityComponent>();
    });
    PlayerComponent* player = nullptr;
    bus.OnSetupEntity += [&](Entity* e) { e->TryGetComponent(player); };
    // The pointer is read when the query is made, so the handler can be installed before the
    // player has been converted.
    bus.GetPlayer = [&] { return player; };
    bus.OnSpeechBubblerIntro += [&](SpeechBubblerComponent*) { ++speeches; };
    manager->cutsceneIntroDelayAfter = 1.0f;
    StartManager();
    manager->LoadFirstMap({});
    Step(2);
    // The reload starts a second delay of its own without cancelling the first. Both begin at the
    // same frame count, so both are still running after 50 frames and both have ended after 20
    // more.
    manager->LoadMapAdditive(&yard);
    Step(50);
    EXPECT_EQ(speeches, 0);
    Step(20);
    EXPECT_EQ(speeches, 2);
}

// Conversion goes by ascending spawn order, and equal orders keep the order of authoring, so
// "Late" comes before "AlsoLate". "Sleeping" has the lowest order but is inactive, and "Known"
// already has an entity.
TEST_F(MapManagerTest, MarkersInitialiseBySpawnOrderSkippingInactiveAndConverted) {
    std::vector<std::string> order;
    BootWorld([&](engine::Scene& s) {
        Marked(s, "Late", 3);
        Marked(s, "Early", 1);
        Marked(s, "Sleeping", 0).SetActive(false);
        engine::GameObject& known = Marked(s, "Known", 2);
        known.GetComponent<EntityComponent>()->ToEntity();
        Marked(s, "AlsoLate", 3);
    });
    bus.OnSetupEntity += [&](Entity* e) { order.push_back(e->sceneObject->name()); };
    MapManager::AutoInitializeEntitiesInScene(bus);
    EXPECT_EQ(order, (std::vector<std::string>{"Early", "Late", "AlsoLate"}));
    // A second pass finds nothing left to convert, so running it after each map load does not set
    // entities up twice.
    MapManager::AutoInitializeEntitiesInScene(bus);
    EXPECT_EQ(order.size(), 3u);
}

// A release requested while no drops are cached is kept as pending and carried out when the cache
// is built. Of the weights 0, 1 and 2 used here, a request for 2 frees the drop of weight 2 and
// leaves the lighter ones alone, despite the "max" in the event's name.
TEST_F(MapManagerTest, WeightReleaseRequestedBeforeTheCacheRunsAfterIt) {
    ResItem& light = ItemOfWeight(1);
    ResItem& heavy = ItemOfWeight(2);
    ResItem& weightless = ItemOfWeight(0);
    engine::Rigidbody* lightBody = nullptr;
    engine::Rigidbody* heavyBody = nullptr;
    engine::Rigidbody* weightlessBody = nullptr;
    auto drop = [&](engine::Scene& s, const char* name, ResItem& item) {
        auto record = std::make_unique<ResDropComponent>();
        record->item = &item;
        auto& body = Marked(s, name, 3, std::move(record)).AddComponent<engine::Rigidbody>();
        // Bodies start kinematic so that a release shows up as a change.
        body.isKinematic = true;
        return &body;
    };
    BootWorld({}, [&](engine::Scene& s) {
        if (s.name() != "Yard") return;
        lightBody = drop(s, "Light", light);
        heavyBody = drop(s, "Heavy", heavy);
        weightlessBody = drop(s, "Dust", weightless);
    });
    StartManager();
    // Raised before the yard is loaded, when none of the three bodies exists.
    bus.OnDisableKinematicInResDropRigidbodiesByMaxWeight(2);
    manager->LoadFirstMap({});
    EXPECT_FALSE(manager->isResDropCacheReady);
    Step(2);
    ASSERT_TRUE(manager->isResDropCacheReady);
    EXPECT_FALSE(heavyBody->isKinematic);
    EXPECT_TRUE(lightBody->isKinematic);
    EXPECT_TRUE(weightlessBody->isKinematic);
    // A request that has been carried out must leave the pending list, or it would run again with
    // the next cache.
    EXPECT_TRUE(manager->pendingDisableKinematicInResDrops.empty());

    bus.OnDisableKinematicInResDropRigidbodiesByMaxWeight(1);
    EXPECT_FALSE(lightBody->isKinematic) << "released at once once the cache exists";
    // A cached body destroyed since is skipped.
    engine::Destroy(heavyBody->gameObject());
    // The destroyed body is gone after this frame, while the cache built earlier still has its
    // entry.
    Step();
    bus.OnDisableKinematicInResDropRigidbodiesByMaxWeight(2);
    EXPECT_TRUE(weightlessBody->isKinematic);
}

// The manager counts the calls and reacts to multiples of six: of 13 calls, the 6th and the 12th
// raise the sticker first and the sound after it.
TEST_F(MapManagerTest, StickerShowsOnEverySixthCleanedArea) {
    BootWorld();
    StartManager();
    std::vector<std::string> raised;
    // Declared outside the loop so that the handler can tell which call raised it.
    int area = 0;
    bus.OnShowCongratsStickerOverlayUI += [&] { raised.push_back("sticker@" + std::to_string(area)); };
    bus.OnPlaySFXSuccessCleanYey += [&] { raised.push_back("yey"); };
    for (area = 1; area <= 13; ++area) bus.OnTryShowCongratsStickerOverlayUIviaMapManager();
    EXPECT_EQ(raised, (std::vector<std::string>{"sticker@6", "yey", "sticker@12", "yey"}));
}

// The scenes are loaded through the scene manager directly and StartManager is not called, so the
// unloading cannot rely on the manager's own list of loaded maps. It takes effect with the next
// frame.
TEST_F(MapManagerTest, UnloadAtWakeKeepsOnlyTheBaseScene) {
    BootWorld();
    engine::SceneManager::LoadScene("Yard", engine::LoadSceneMode::Additive);
    engine::SceneManager::LoadScene("Harbour", engine::LoadSceneMode::Additive);
    Step();
    ASSERT_EQ(engine::SceneManager::sceneCount(), 3);
    manager->UnloadAllScenesExceptBase();
    Step();
    ASSERT_EQ(engine::SceneManager::sceneCount(), 1);
    EXPECT_EQ(engine::SceneManager::GetSceneAt(0)->name(), "Main");
}

TEST_F(MapManagerTest, MovingOnWrapsToTheSecondGroupAndStartsItFresh) {
    MapGroup g2;
    g2.id = "g2";
    g2.maps = {&harbour};
    database.mapGroups.push_back(&g2);
    BootWorld();
    // Keeps validation from turning the id "unknown" into "g0" before the next group is asked for.
    interscene.isInitialLoad = false;
    struct Case {
        std::string current, next;
    };
    // After the last group the order returns to the second one, so with three groups it runs g0,
    // g1, g2, g1. An id that is not in the database leads to the first group.
    for (const Case& c : {Case{"g0", "g1"}, Case{"g1", "g2"}, Case{"g2", "g1"}, Case{"unknown", "g0"}}) {
        save().SetCurrentMapGroupID(c.current);
        StartManager();
        EXPECT_EQ(manager->GetNextMapGroupID(), c.next) << c.current;
    }

    NewSave();
    save().SetCurrentMapGroupID(std::string("g2"));
    // Asking for a group's data creates its record, so both groups have one before the move.
    save().GetMapGroupData(std::string("g1"));
    save().GetMapGroupData(std::string("g2"));
    StartManager();
    bus.OnLoadNextMapGroup();
    EXPECT_EQ(save().CurrentMapGroupID(), std::optional<std::string>("g1"));
    EXPECT_TRUE(save().GetMapGroupOuterData(std::string("g1")).IsUnlocked());
    // StartManager has run five times on this bus by now. A single save shows that setting the
    // events up again does not stack a second handler, which would move on more than once.
    EXPECT_EQ(saves, 1);
    std::vector<std::string> records;
    for (const auto& r : save().MapGroups()) records.push_back(r.ID().value_or("?"));
    EXPECT_EQ(records, std::vector<std::string>{"g2"}) << "the entered group starts without a record";
}

// With one group there is no second one to wrap to, so the next group is the current one again.
TEST_F(MapManagerTest, ADatabaseOfOneGroupMovesOnToThatGroup) {
    database.mapGroups = {&g0};
    EXPECT_EQ(database.Validate(), "");
    BootWorld();
    StartManager();
    EXPECT_EQ(manager->GetNextMapGroupID(), "g0");
}

TEST_F(MapManagerTest, GameOverResetsThePlayersCarriedItemsAndQuests) {
    BootWorld([](engine::Scene& s) {
        auto& go = s.CreateGameObject("Player");
        auto& holder = go.AddComponent<EntityComponent>();
        holder.components.emplace_back(std::make_unique<PlayerComponent>());
        holder.components.emplace_back(std::make_unique<ResCollectorComponent>());
        // Converted while the scene is built, so the entity exists without a marker or a map load.
        holder.ToEntity();
    });
    // The player was created after the host object, which makes it the last root of the base
    // scene.
    Entity* playerEntity = activeScene().roots().back()->GetComponent<EntityComponent>()->owner();
    bus.GetPlayer = [&] { return playerEntity->GetComponent<PlayerComponent>(); };
    std::vector<std::string> raised;
    bus.OnResetResCollectorResRuntime += [&](ResCollectorComponent* c) {
        // Names the collector found, so a reset raised for some other collector would fail the
        // comparison.
        raised.push_back(c == playerEntity->GetComponent<ResCollectorComponent>() ? "collector" : "other");
    };
    bus.OnResetQuestRuntime += [&] { raised.push_back("quests"); };
    StartManager();
    manager->ResetMapRelatedSaveDataAfterGameOver();
    EXPECT_EQ(raised, (std::vector<std::string>{"collector", "quests"}));
}

}  // namespace
}  // namespace game::test
