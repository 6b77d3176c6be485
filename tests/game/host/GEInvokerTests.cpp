/*
 * Checks that small scripts and data assets, when invoked, raise the right commands on the game's
 * event bus. A fixture boots a scene with a host whose master system has no systems, and listeners
 * turn each command they hear into a line of text in a shared log. Tests build the scripts and
 * target holders, call InvokeGE, step frames where a delay matters, and compare the log line by
 * line. Most scripts are covered by a table of cases; those with triggers, cameras, subscriptions
 * or saved state have tests of their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"
#include "game/dormant/HealthComponent.h"
#include "game/dormant/ResObjComponent.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/host/GEInvokerSO_ActivateUpgradeScreen.h"
#include "game/host/GEInvokerSO_CharacterSpawner.h"
#include "game/host/GEInvokerSO_DeactivateUpgradeScreen.h"
#include "game/host/GEInvokerSO_DisableKinematicInResDropRigidbodiesByMaxWeight.h"
#include "game/host/GEInvokerSO_SetCanShowResConverterFeatureDotPole.h"
#include "game/host/GEInvokerSO_ShowMenuButton.h"
#include "game/host/GEInvokerSO_ShowMenuButtonWithTutorial.h"
#include "game/host/GEInvokerSO_ShowUpgradeScreenUITutorial.h"
#include "game/host/GEInvoker_BuildBuilder.h"
#include "game/host/GEInvoker_ConvertedItemChecker.h"
#include "game/host/GEInvoker_Die.h"
#include "game/host/GEInvoker_EnableBuildingTransactorDetectable.h"
#include "game/host/GEInvoker_EnableBuildingTransactorDetectableList.h"
#include "game/host/GEInvoker_ForceRegenerateResObj.h"
#include "game/host/GEInvoker_OnTriggerSetCollectorCol.h"
#include "game/host/GEInvoker_PlayCameraVFXShake.h"
#include "game/host/GEInvoker_PullCamera.h"
#include "game/host/GEInvoker_ResetBuildingTransactor.h"
#include "game/host/GEInvoker_SetBranchFutureState.h"
#include "game/host/GEInvoker_SetHealthCanBeDamaged.h"
#include "game/host/GEInvoker_ShowGameOverUI.h"
#include "game/host/GEInvoker_SpawnCharacter.h"
#include "game/host/GEInvoker_SpawnECPrefabs.h"
#include "game/host/GEInvoker_SpawnPopUpPanel_ScreenSpace.h"
#include "game/host/GEInvoker_SpawnPopUpPanel_WorldSpace.h"
#include "game/host/GEInvoker_SpawnedEntity.h"
#include "game/host/GameManager.h"
#include "game/machines/BuildingBuilderComponent.h"
#include "game/machines/BuildingTransactorComponent.h"
#include "game/machines/CharacterSpawnerComponent.h"
#include "game/machines/ResConverterComponent.h"
#include "game/registry/ComponentRegistry.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResItem.h"
#include "game/save/SaveData.h"
#include "game/world/maps/BranchActivatorComponent.h"
#include "game/world/maps/BranchActivatorSystem.h"
#include "game/world/player/PlayerComponent.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using Log = std::vector<std::string>;
// 25 such frames make the half second that the delayed cases wait.
constexpr float kFrame = 0.02f;

// The real host without its start-up: it carries a master system built by the test.
class HostStandIn : public GameManager {
public:
    void Awake() override {}
    void Start() override {}
};

// Needs the whole chain from record to owner to scene object and gives "?" when a link is missing,
// so a command sent for a record without an entity shows up in the log.
std::string NameOf(const IComponent* record) {
    return record && record->owner() && record->owner()->sceneObject ? record->owner()->sceneObject->name() : "?";
}

// Stream formatting drops trailing zeros: 4.0f gives "4" and 7.5f gives "7.5", where
// std::to_string would give "4.000000".
std::string Num(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Base of all fixtures here. Commands are recorded and mostly not carried out, so a test sees what
// was asked for and in which order.
class GEInvokerTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        scene = &Boot([](engine::Scene&) {});
        host = &scene->CreateGameObject("Host").AddComponent<HostStandIn>();
        // With an empty system list the commands have no gameplay system to act on them; the
        // listeners attached below stand in.
        host->masterSystem = std::make_unique<MasterSystem>(std::vector<std::unique_ptr<AGameSystem>>{});
        // Points into the host's master system. Whoever replaces that system must fetch the bus
        // again and call Listen on the new one.
        bus = host->masterSystem->gameEvent.get();
        Listen(*bus);
    }

    // Takes the bus as an argument so that a test can also attach the same listeners to a second
    // bus. Lines have the form command:target, and enum values are written as their numbers.
    void Listen(GameEvent& e) {
        e.OnBuildBuildingCompletely += [this](BuildingBuilderComponent* r) { log.push_back("build:" + NameOf(r)); };
        e.OnEnableBuildingTransactorDetectable += [this](BuildingTransactorComponent* r) { log.push_back("enable:" + NameOf(r)); };
        e.OnResetBuildingTransactor += [this](BuildingTransactorComponent* r) { log.push_back("reset:" + NameOf(r)); };
        e.OnForceDie += [this](HealthComponent* r) { log.push_back("die:" + NameOf(r)); };
        e.OnForceRegenerateResObj += [this](ResObjComponent* r) { log.push_back("regen:" + NameOf(r)); };
        e.OnSetHealthCanBeDamaged += [this](HealthComponent* r) { log.push_back("damageable:" + NameOf(r)); };
        e.OnSpawnCharacter += [this](CharacterSpawnerComponent* r) { log.push_back("spawn:" + NameOf(r)); };
        e.OnPullCamera += [this](float d) { log.push_back("pull:" + Num(d)); };
        e.OnPlayCameraVFXShakeBig += [this] { log.push_back("shake"); };
        e.OnSetBranchFutureState += [this](BranchActivatorComponent* a, std::string id, BranchActivatorComponent::FutureActiveState s) {
            log.push_back("future:" + NameOf(a) + ":" + id + ":" + std::to_string(static_cast<int>(s)));
        };
        // Logs the position at the moment of the event, which shows whether the entity was put in
        // place before it was initialised.
        e.OnInitializeEntity += [this](Entity* entity) {
            const engine::Vector3 p = entity->transform->position();
            log.push_back("init:" + entity->sceneObject->name() + "@" + Num(p.x) + "," + Num(p.y) + "," + Num(p.z));
        };
        e.OnSpawnEntityFromPool = [this](EntityComponent* prefab) -> Entity* {
            engine::GameObject& go = scene->CreateGameObject(prefab->gameObject().name() + "#");
            auto& holder = go.AddComponent<EntityComponent>();
            return holder.ToEntity();
        };
        // Makes one listener per panel kind. The inner lambda keeps only the pointer to the kind,
        // which is fine because the callers pass string literals.
        auto popUp = [this](const char* kind) {
            return [this, kind](const PopUpParameter& p) {
                log.push_back(std::string("popup:") + kind + ":" + p.Text + "@" + Num(p.Pos.x) + "," + Num(p.Pos.y));
            };
        };
        // These kinds carry a second text, which is logged after a slash in place of the position.
        auto special = [this](const char* kind) {
            return [this, kind](const PopUpParameter_Special& p) {
                log.push_back(std::string("popup:") + kind + ":" + p.Text + "/" + p.UpperText);
            };
        };
        e.OnSpawnPopUpPanel += popUp("default");
        e.OnSpawnPopUpPanel_Calm += popUp("calm");
        e.OnSpawnPopUpPanel_Special += special("special");
        e.OnSpawnPopUpPanel_Message += special("message");
        e.OnSpawnPopUpPanel_Success += special("success");
    }

    // A holder carrying `records`, converted unless asked otherwise.
    template <class... R>
    EntityComponent& Holder(const std::string& name, bool convert, R... records) {
        // Each record is copied to the heap in argument order; with no records the holder stays
        // empty, as for the prefabs below.
        auto& holder = scene->CreateGameObject(name).AddComponent<EntityComponent>();
        (holder.components.emplace_back(std::make_unique<R>(records)), ...);
        // Without conversion the holder has its records but no entity, so owner() stays null.
        // Several cases rely on that state.
        if (convert) holder.ToEntity();
        return holder;
    }
    template <class T>
    T& Script(const std::string& name = "Script") {
        return scene->CreateGameObject(name).AddComponent<T>();
    }
    // On an inactive object, so that the test can author it before it wakes.
    template <class T>
    T& Dormant(const std::string& name = "Script") {
        engine::GameObject& go = scene->CreateGameObject(name);
        // Has to come before AddComponent, or the script would wake with its fields still at their
        // defaults. The test switches the object on once it has filled them in.
        go.SetActive(false);
        return go.AddComponent<T>();
    }
    // Looks the record up in the holder itself, so it also works before conversion; null if the
    // holder has no such record.
    template <class T>
    static T* Record(EntityComponent& holder) {
        T* record = nullptr;
        holder.TryGetComponentRaw(record);
        return record;
    }

    engine::Scene* scene = nullptr;
    HostStandIn* host = nullptr;
    GameEvent* bus = nullptr;
    Log log;
};

// One row of the table. The table is built before any scene exists, so a row holds a function that
// creates its objects later, inside the running fixture.
struct InvokerCase {
    const char* name;
    // Builds the script and its targets; returns the call that a scene event would make.
    std::function<std::function<void()>(GEInvokerTest&)> build;
    // Expected from the call alone, before another frame runs.
    Log atOnce;
    // After half a second more.
    Log later;
};

// Builders receive the base type and cast to this class to reach the helpers. The cast holds
// because the table is run only by tests of this fixture.
class GEInvokerTableTest : public GEInvokerTest, public ::testing::WithParamInterface<InvokerCase> {
public:
    // The fixture's helpers, for the table's builders.
    using GEInvokerTest::Holder;
    using GEInvokerTest::Script;
    using GEInvokerTest::Dormant;
};

// A target that InvokeGE on the die script has to pass over.
HealthComponent Dead() {
    HealthComponent h;
    h.isDead = true;
    return h;
}

const InvokerCase kInvokerCases[] = {
    {"BuildBuilder",
     [](GEInvokerTest& t) {
         auto& s = static_cast<GEInvokerTableTest&>(t).Script<GEInvoker_BuildBuilder>();
         s.targetBuildingBuilder = &static_cast<GEInvokerTableTest&>(t).Holder("B", true, BuildingBuilderComponent{});
         // Capturing s by reference is sound here: the scene holds the script, so it is still
         // there after the builder returns.
         return std::function<void()>([&s] { s.InvokeGE(); });
     },
     {"build:B"}, {}},
    {"EnableDetectableWithSetTarget",
     [](GEInvokerTest& t) {
         auto& f = static_cast<GEInvokerTableTest&>(t);
         auto& s = f.Script<GEInvoker_EnableBuildingTransactorDetectable>();
         s.targetEC = &f.Holder("T1", true, BuildingTransactorComponent{});
         EntityComponent* next = &f.Holder("T2", true, BuildingTransactorComponent{});
         // Both calls go through one script, so the second line shows that SetTarget replaced T1
         // and did not add to it.
         return std::function<void()>([&s, next] {
             s.InvokeGE();
             s.SetTarget(next);
             s.InvokeGE();
         });
     },
     {"enable:T1", "enable:T2"}, {}},
    {"EnableDetectableListSkipsWhatCannotCount",
     [](GEInvokerTest& t) {
         auto& f = static_cast<GEInvokerTableTest&>(t);
         auto& s = f.Script<GEInvoker_EnableBuildingTransactorDetectableList>();
         // Passed over are the null entry, T2 because it has no entity, and H because it carries
         // no transactor. The entries after each of them must still be reached.
         s.targetECs = {&f.Holder("T1", true, BuildingTransactorComponent{}), nullptr,
                        &f.Holder("T2", false, BuildingTransactorComponent{}), &f.Holder("H", true, HealthComponent{}),
                        &f.Holder("T3", true, BuildingTransactorComponent{})};
         return std::function<void()>([&s] { s.InvokeGE(); });
     },
     {"enable:T1", "enable:T3"}, {}},
    {"DieSkipsTheDead",
     [](GEInvokerTest& t) {
         auto& f = static_cast<GEInvokerTableTest&>(t);
         auto& s = f.Script<GEInvoker_Die>();
         // H2 is dead already, the third entry is null and H3 has no entity, so only the first and
         // last targets are told to die.
         s.targets = {&f.Holder("H1", true, HealthComponent{}), &f.Holder("H2", true, Dead()), nullptr,
                      &f.Holder("H3", false, HealthComponent{}), &f.Holder("H4", true, HealthComponent{})};
         return std::function<void()>([&s] { s.InvokeGE(); });
     },
     {"die:H1", "die:H4"}, {}},
    {"ForceRegenerateConvertsFirst",
     [](GEInvokerTest& t) {
         auto& f = static_cast<GEInvokerTableTest&>(t);
         auto& s = f.Script<GEInvoker_ForceRegenerateResObj>();
         s.resObjEC = &f.Holder("R", false, ResObjComponent{});
         // The first call converts the holder and raises the initialise event before the
         // regenerate command. The second finds the entity in place, so "init" appears once but
         // "regen" twice.
         return std::function<void()>([&s] {
             s.InvokeGE();
             s.InvokeGE();
         });
     },
     {"init:R@0,0,0", "regen:R", "regen:R"}, {}},
    {"ForceRegenerateWithoutSpawnEventNeedsAnEntity",
     [](GEInvokerTest& t) {
         auto& f = static_cast<GEInvokerTableTest&>(t);
         auto& s = f.Script<GEInvoker_ForceRegenerateResObj>();
         // With this off, the script does not convert the holder; as R has no entity, not even the
         // regenerate command is raised.
         s.callSpawnedEntityEvent = false;
         s.resObjEC = &f.Holder("R", false, ResObjComponent{});
         return std::function<void()>([&s] { s.InvokeGE(); });
     },
     {}, {}},
    {"SetHealthCanBeDamaged",
     [](GEInvokerTest& t) {
         auto& f = static_cast<GEInvokerTableTest&>(t);
         auto& s = f.Script<GEInvoker_SetHealthCanBeDamaged>();
         s.healthEC = &f.Holder("H", true, HealthComponent{});
         return std::function<void()>([&s] { s.InvokeGE(); });
     },
     {"damageable:H"}, {}},
    {"SpawnCharacter",
     [](GEInvokerTest& t) {
         auto& f = static_cast<GEInvokerTableTest&>(t);
         auto& s = f.Script<GEInvoker_SpawnCharacter>();
         s.characterSpawnerEC = &f.Holder("S", true, CharacterSpawnerComponent{});
         // Two calls give two commands: nothing here limits the script to a single use.
         return std::function<void()>([&s] {
             s.InvokeGE();
             s.InvokeGE();
         });
     },
     {"spawn:S", "spawn:S"}, {}},
    {"PullCamera",
     [](GEInvokerTest& t) {
         auto& s = static_cast<GEInvokerTableTest&>(t).Script<GEInvoker_PullCamera>();
         s.pullDistance = 7.5f;
         return std::function<void()>([&s] { s.InvokeGE(); });
     },
     {"pull:7.5"}, {}},
    {"PlayCameraVFXShake",
     [](GEInvokerTest& t) {
         auto& s = static_cast<GEInvokerTableTest&>(t).Script<GEInvoker_PlayCameraVFXShake>();
         return std::function<void()>([&s] { s.InvokeGE(); });
     },
     {"shake"}, {}},
    {"ResetBuildingTransactor",
     [](GEInvokerTest& t) {
         auto& f = static_cast<GEInvokerTableTest&>(t);
         auto& s = f.Script<GEInvoker_ResetBuildingTransactor>();
         s.targetEC = &f.Holder("T", true, BuildingTransactorComponent{});
         return std::function<void()>([&s] { s.InvokeGE(); });
     },
     {"reset:T"}, {}},
    {"SetBranchFutureStateInListOrder",
     [](GEInvokerTest& t) {
         auto& f = static_cast<GEInvokerTableTest&>(t);
         auto& s = f.Script<GEInvoker_SetBranchFutureState>();
         s.branchActivatorEC = &f.Holder("A", true, BranchActivatorComponent{});
         // One command per entry, in list order; Active is logged as 1 and Deactive as 2.
         s.branches = {{"x", BranchActivatorComponent::FutureActiveState::Active},
                       {"y", BranchActivatorComponent::FutureActiveState::Deactive}};
         return std::function<void()>([&s] { s.InvokeGE(); });
     },
     {"future:A:x:1", "future:A:y:2"}, {}},
    {"SpawnedEntityOnce",
     [](GEInvokerTest& t) {
         auto& f = static_cast<GEInvokerTableTest&>(t);
         auto& s = f.Script<GEInvoker_SpawnedEntity>();
         EntityComponent& e = f.Holder("E", false, HealthComponent{});
         // Set before the call, so the logged (1,2,3) shows that conversion leaves the object
         // where it stands.
         e.transform().set_position({1, 2, 3});
         s.ec = &e;
         // The second call must add nothing, since the entity exists by then.
         return std::function<void()>([&s] {
             s.InvokeGE();
             s.InvokeGE();
         });
     },
     {"init:E@1,2,3"}, {}},
    {"SpawnECPrefabsAtOnce",
     [](GEInvokerTest& t) {
         auto& f = static_cast<GEInvokerTableTest&>(t);
         auto& s = f.Dormant<GEInvoker_SpawnECPrefabs>("Spawner");
         s.transform().set_position({4, 0, 1});
         // An object without an EntityComponent; it sits between two valid prefabs to show that it
         // is passed over and P2 is still spawned.
         engine::GameObject& bare = f.Script<engine::BoxCollider>("Bare").gameObject();
         s.prefabs = {&f.Holder("P1", false).gameObject(), &bare, &f.Holder("P2", false).gameObject()};
         s.gameObject().SetActive(true);
         // No spawn position is set, so both instances appear at the spawner's own (4, 0, 1), and
         // with the delay left alone they appear within the call.
         return std::function<void()>([&s] { s.InvokeGE(); });
     },
     {"init:P1#@4,0,1", "init:P2#@4,0,1"}, {}},
    {"SpawnECPrefabsAfterTheDelayWhereSpawnPosIsThen",
     [](GEInvokerTest& t) {
         auto& f = static_cast<GEInvokerTableTest&>(t);
         auto& s = f.Dormant<GEInvoker_SpawnECPrefabs>("Spawner");
         // The collider matters only as a way to get a named object; the case uses its transform.
         engine::Transform& spot = f.Script<engine::BoxCollider>("Spot").transform();
         s.spawnPos = &spot;
         s.delay = 0.5f;
         s.prefabs = {&f.Holder("P", false).gameObject()};
         s.gameObject().SetActive(true);
         // The spot moves after the call but before the half second is over. Expecting (0,0,9)
         // shows that the position is read when the prefab is spawned, not when the call is made.
         return std::function<void()>([&s, &spot] {
             s.InvokeGE();
             spot.set_position({0, 0, 9});
         });
     },
     {}, {"init:P#@0,0,9"}},
    {"PopUpsEachAfterTheirOwnDelay",
     [](GEInvokerTest& t) {
         auto& s = static_cast<GEInvokerTableTest&>(t).Dormant<GEInvoker_SpawnPopUpPanel_ScreenSpace>();
         using Type = GEInvoker_SpawnPopUpPanel::PopUpType;
         // Entries 0 and 3 show within the call and entries 1 and 2 half a second later, so d is
         // logged before b although it comes after it in the list. Entry 2 has no upper text,
         // hence "c/".
         s.data.resize(4);
         s.data[0].popUpType = Type::Default;
         s.data[0].text = "a";
         s.data[0].pos = {10, -20};
         s.data[1].popUpType = Type::Special;
         s.data[1].text = "b";
         s.data[1].upperText = "up";
         s.data[1].delay = 0.5f;
         s.data[2].popUpType = Type::Success;
         s.data[2].text = "c";
         s.data[2].delay = 0.5f;
         s.data[3].popUpType = Type::Calm;
         s.data[3].text = "d";
         // An explicit zero behaves like the untouched delay of entry 0: the panel shows in the
         // call itself, without waiting for a frame.
         s.data[3].delay = 0.0f;
         s.gameObject().SetActive(true);
         return std::function<void()>([&s] { s.InvokeGE(); });
     },
     {"popup:default:a@10,-20", "popup:calm:d@0,0"}, {"popup:special:b/up", "popup:success:c/"}},
};

// Runs one row along a fixed timeline: the call, 24 frames of silence, two frames in which delayed
// lines must arrive, and a second in which nothing more may come.
TEST_P(GEInvokerTableTest, RaisesItsCommandWithItsArgumentsAndDelay) {
    const InvokerCase& c = GetParam();
    std::function<void()> invoke = c.build(*this);
    // Gives the new objects a frame before the call; whatever they log in it is dropped by the
    // clear.
    Step(1, kFrame);
    log.clear();
    invoke();
    EXPECT_EQ(log, c.atOnce);
    log.clear();
    // 24 frames are 0.48 seconds, just short of the half second, so a line that comes too early
    // fails here.
    Step(24, kFrame);
    EXPECT_TRUE(log.empty());
    // Reaches 0.52 seconds. The second frame leaves room for a delay that ends on a frame boundary
    // or is a rounding error late.
    Step(2, kFrame);
    EXPECT_EQ(log, c.later);
    log.clear();
    // Another second shows that nothing repeats.
    Step(50, kFrame);
    EXPECT_TRUE(log.empty());
}

// The row's name becomes part of the test's name, so it must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Invokers, GEInvokerTableTest, ::testing::ValuesIn(kInvokerCases),
                         [](const ::testing::TestParamInfo<InvokerCase>& info) { return std::string(info.param.name); });

TEST_F(GEInvokerTest, WithoutAHostNothingIsRaised) {
    auto& pull = Script<GEInvoker_PullCamera>();
    auto& spawned = Script<GEInvoker_SpawnedEntity>();
    EntityComponent& e = Holder("E", false, HealthComponent{});
    spawned.ec = &e;
    // The bus outlives the host here only so that the test can see it stay silent.
    GameEvent bystander;
    Listen(bystander);
    engine::Destroy(host->gameObject());
    // The destruction gets a frame to take effect before the scripts are called.
    Step(1, kFrame);
    pull.InvokeGE();
    spawned.InvokeGE();
    EXPECT_TRUE(log.empty());
    // Besides raising nothing, the script must leave the holder unconverted.
    EXPECT_EQ(e.owner(), nullptr);
}

TEST_F(GEInvokerTest, CameraShakeAlsoPlaysOnEveryEnablingWhenAsked) {
    auto& quiet = Script<GEInvoker_PlayCameraVFXShake>();
    auto& loud = Script<GEInvoker_PlayCameraVFXShake>();
    // Set after the script was first enabled, so the test switches both objects off and on again
    // to get an enabling with the flag in force.
    loud.invokeOnEnable = true;
    loud.gameObject().SetActive(false);
    quiet.gameObject().SetActive(false);
    log.clear();
    loud.gameObject().SetActive(true);
    quiet.gameObject().SetActive(true);
    // One line only: it comes from loud, while quiet keeps the default and stays silent.
    EXPECT_EQ(log, (Log{"shake"}));
}

TEST_F(GEInvokerTest, PopUpsInvokedAgainWhileWaitingScheduleASecondSet) {
    auto& s = Dormant<GEInvoker_SpawnPopUpPanel_ScreenSpace>();
    s.data.resize(1);
    s.data[0].text = "late";
    s.data[0].delay = 0.5f;
    s.gameObject().SetActive(true);
    s.InvokeGE();
    // The first set is due after frame 25 and the second, asked for at frame 10, after frame 35.
    // The checks at frames 26 and 36 find one panel and then two, so the second call neither
    // restarts nor replaces the first.
    Step(10, kFrame);
    s.InvokeGE();
    Step(16, kFrame);
    EXPECT_EQ(log, (Log{"popup:default:late@0,0"}));
    Step(10, kFrame);
    EXPECT_EQ(log, (Log{"popup:default:late@0,0", "popup:default:late@0,0"}));
}

TEST_F(GEInvokerTest, WorldSpacePopUpsShowWhereTheMainCameraSeesTheirPointWhenTheyShow) {
    // Odd on purpose: halving 801 and 601 in whole pixels gives 400 and 300, where an exact half
    // would be 400.5 and 300.5.
    engine::Screen::SetResolution(801, 601);
    engine::GameObject& cameraObject = scene->CreateGameObject("Main Camera");
    cameraObject.set_tag("MainCamera");
    cameraObject.transform().set_position({0, 10, -10});
    cameraObject.transform().set_eulerAngles({45, 0, 0});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    engine::Transform& point = scene->CreateGameObject("Point").transform();
    point.set_position({2, 0, 1});

    auto& s = Dormant<GEInvoker_SpawnPopUpPanel_WorldSpace>();
    s.data.resize(1);
    s.data[0].text = "w";
    s.data[0].delay = 0.5f;
    s.data[0].pos = &point;
    s.gameObject().SetActive(true);
    s.InvokeGE();
    // Moved after the call, so the old point (2, 0, 1) would give a different panel position and
    // fail the comparison.
    point.set_position({-3, 0, 4});
    Step(26, kFrame);
    // Half of an odd size is taken in whole pixels.
    const engine::Vector3 seen = camera.WorldToScreenPoint({-3, 0, 4});
    // The panel position is measured from the centre of the screen, so half the resolution is
    // taken off the camera's result.
    EXPECT_EQ(log, (Log{"popup:default:w@" + Num(seen.x - 400) + "," + Num(seen.y - 300)}));
}

TEST_F(GEInvokerTest, ShowGameOverUIOnlyLogsThatItIsArchived) {
    std::vector<std::string> errors;
    // The token is kept so the handler can be removed below. It refers to a local vector and must
    // not stay attached once this test ends.
    auto token = engine::Debug::logMessageReceived() += [&errors](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(text);
    };
    Script<GEInvoker_ShowGameOverUI>().InvokeGE();
    engine::Debug::logMessageReceived() -= token;
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(errors, (std::vector<std::string>{"GameOverUI system is being archived; Add it to GameManager if required"}));
}

// Sets up a checker that watches one converter for a conversion using up trash. No real conversion
// runs; Convert raises the converter's event directly.
class ConvertedItemCheckerTest : public GEInvokerTest {
protected:
    void SetUp() override {
        GEInvokerTest::SetUp();
        // Points at the record inside the holder, which the scene keeps for the length of the
        // test.
        converter = Record<ResConverterComponent>(Holder("Converter", true, ResConverterComponent{}));
        checker = &Script<GEInvoker_ConvertedItemChecker>("Checker");
        checker->resConverterEC = converter->owner()->sceneObject->GetComponent<EntityComponent>();
        checker->fromItem = &trash;
        checker->onCorrect.AddListener([this] { ++correct; });
    }
    // Consumed items are chosen by the test, while the product is a fixed single money that the
    // checks do not look at.
    void Convert(std::vector<ResCount> consumed) { converter->OnDoneConverting(consumed, {ResCount(&money, 1)}); }

    // The checker and the counts hold pointers to these items, so they must outlive the
    // conversions raised in a test.
    ResItem trash, glass, money;
    ResConverterComponent* converter = nullptr;
    GEInvoker_ConvertedItemChecker* checker = nullptr;
    int correct = 0;
};

TEST_F(ConvertedItemCheckerTest, FiresOncePerConversionThatConsumedItsItem) {
    Convert({ResCount(&trash, 3)});
    EXPECT_EQ(correct, 0);  // not watching before Init

    checker->Init();
    // A second Init must not subscribe again; otherwise the next conversion would be counted
    // twice.
    checker->Init();
    // Trash is neither first nor unique in the list: the checker has to look past glass, yet two
    // trash entries are still one conversion.
    Convert({ResCount(&glass, 1), ResCount(&trash, 2), ResCount(&trash, 5)});
    EXPECT_EQ(correct, 1);
    Convert({ResCount(&glass, 4)});
    // A conversion that consumed nothing is valid input and does not count.
    Convert({});
    EXPECT_EQ(correct, 1);
    // The bus stays silent: the checker only calls its own event.
    EXPECT_TRUE(log.empty());
}

TEST_F(ConvertedItemCheckerTest, UnsubscribesWhenDestroyed) {
    checker->Init();
    engine::Destroy(checker->gameObject());
    Step(1, kFrame);
    // The converter lives on after the checker, so a subscription left behind would call into a
    // destroyed script.
    EXPECT_FALSE(converter->OnDoneConverting.IsSet());
    Convert({ResCount(&trash, 1)});
    EXPECT_EQ(correct, 0);
}

TEST_F(GEInvokerTest, CollectorBoxIsResizedInsideAndRestoredToWhatItHadOnEntering) {
    engine::GameObject& zone = scene->CreateGameObject("Zone");
    auto& zoneBox = zone.AddComponent<engine::BoxCollider>();
    zoneBox.isTrigger = true;
    zoneBox.size = {2, 2, 2};
    auto& script = zone.AddComponent<GEInvoker_OnTriggerSetCollectorCol>();
    script.newCenter = {0, 0, 4};
    script.newSize = {1, 1, 8};

    engine::GameObject& player = scene->CreateGameObject("Player");
    // Starts well outside the zone, which spans -1 to 1 on each axis, so that entering happens in
    // a frame of its own.
    player.transform().set_position({-10, 0, 0});
    auto& pickup = player.AddComponent<engine::BoxCollider>();
    pickup.isTrigger = true;
    pickup.center = {0, 0, 1};
    pickup.size = {1, 1, 1};
    auto& proxy = player.AddComponent<ColliderTriggerProxy>();
    ResCollectorComponent collector;
    // The record is copied into the holder below, but the copy points to the same proxy on the
    // player.
    collector.collider = &proxy;
    auto& holder = player.AddComponent<EntityComponent>();
    holder.components.emplace_back(std::make_unique<ResCollectorComponent>(collector));
    holder.ToEntity();
    // The collector system's part: it applies the box.
    bus->OnSetResCollectorCollider += [this](ResCollectorComponent* c, engine::Vector3 centre, engine::Vector3 size) {
        // The cast holds because the player's only collider is the box added above.
        auto* box = static_cast<engine::BoxCollider*>(c->collider->Collider());
        box->center = centre;
        box->size = size;
        log.push_back("box:" + Num(centre.z) + "/" + Num(size.z));
    };
    // Settles the scene with the player outside; the next move is then seen as an entry.
    Step(1, kFrame);

    // The resized box reaches from z 0 to 8 and still overlaps the zone, so the resize does not
    // itself push the player out.
    player.transform().set_position({0, 0, 0});
    Step(1, kFrame);
    ASSERT_EQ(log, (Log{"box:4/8"}));
    // Leaving has to bring back centre 1, taken on entering, and not this later 6.
    pickup.center = {0, 0, 6};  // changed meanwhile by something else
    player.transform().set_position({-30, 0, 0});
    Step(1, kFrame);
    EXPECT_EQ(log, (Log{"box:4/8", "box:1/1"}));
    EXPECT_EQ(pickup.center, engine::Vector3(0, 0, 1));
}

TEST_F(GEInvokerTest, TheShippedTutorialSpotSwitchesItsBranchOnWhenThePlayerArrives) {
    std::vector<std::unique_ptr<AGameSystem>> systems;
    systems.push_back(std::make_unique<BranchActivatorSystem>());
    // The empty master system is shut down and replaced by one with a branch system, since this
    // test needs the branch really switched. The old bus goes with it, so bus and the listeners
    // are set up anew.
    host->masterSystem->Destructor();
    host->masterSystem = std::make_unique<MasterSystem>(std::move(systems));
    bus = host->masterSystem->gameEvent.get();
    Listen(*bus);
    // Used twice: loaded into the new system here and written by it at the end.
    SaveData saveData;
    host->masterSystem->Load(saveData);

    engine::Content::SetRoot(ZX_SOURCE_DIR "/content");
    engine::GameObject& spot = engine::Instantiate(engine::Content::Prefab("world/TutorialSpot"));
    spot.transform().set_position({5, 0, 5});
    engine::GameObject* reward = spot.transform().Find("Reward") ? &spot.transform().Find("Reward")->gameObject() : nullptr;
    ASSERT_NE(reward, nullptr);
    EntityComponent* branches = spot.transform().Find("Branches")->gameObject().GetComponent<EntityComponent>();
    // The reward starts switched off, so finding it active later is the work of the branch system.
    EXPECT_FALSE(reward->activeSelf());

    engine::GameObject& player = scene->CreateGameObject("Player");
    player.transform().set_position({-10, 0, 0});
    player.AddComponent<engine::SphereCollider>();
    // The sphere and the entity with a PlayerComponent make this object a player for the spot's
    // trigger.
    player.AddComponent<EntityComponent>().components.emplace_back(std::make_unique<PlayerComponent>());
    player.GetComponent<EntityComponent>()->ToEntity();
    Step(1, kFrame);
    // A player out of reach must not convert the branches; the first visit does that.
    EXPECT_EQ(branches->owner(), nullptr);

    player.transform().set_position({5, 0.5f, 5});
    Step(1, kFrame);
    ASSERT_NE(branches->owner(), nullptr);
    const auto& branch = branches->owner()->GetComponent<BranchActivatorComponent>()->branches.at(0);
    EXPECT_TRUE(branch.isActivate);
    EXPECT_EQ(branch.futureState, BranchActivatorComponent::FutureActiveState::Active);
    EXPECT_TRUE(reward->activeSelf());
    // The order matters: the branches are initialised before their future state is set, and the
    // panel, shake and camera pull follow.
    EXPECT_EQ(log, (Log{"init:Branches@5,0,5", "future:Branches:reward:1", "popup:success:Well done!/Tutorial", "shake",
                        "pull:3"}));

    // Writing the state out shows that the switched branch would be remembered: its id appears
    // among the active ones.
    host->masterSystem->Save(saveData);
    ASSERT_EQ(saveData.GetCurrentMapGroupData().BranchActivators().size(), 1u);
    EXPECT_EQ(saveData.GetCurrentMapGroupData().BranchActivators()[0].ActiveBranchesIDs(), (std::vector<std::string>{"reward"}));
    engine::Content::Reset();
}

// Data-asset actions.

class GEInvokerSOTest : public GEInvokerTest {
protected:
    void SetUp() override {
        // Has to run first, because it creates the bus the listeners below attach to.
        GEInvokerTest::SetUp();
        using Screen = UpgradeScreenUIComponent::UpgradeScreenUIID;
        using Button = MenuButtonsUIComponent::MenuButtonsUIID;
        bus->OnActivateUpgradeScreenUI += [this](Screen id) { log.push_back("activate:" + std::to_string(static_cast<int>(id))); };
        bus->OnDeactivateUpgradeScreenUI += [this](Screen id) { log.push_back("deactivate:" + std::to_string(static_cast<int>(id))); };
        bus->OnShowUpgradeScreenUITutorial += [this](Screen id) { log.push_back("tutorial:" + std::to_string(static_cast<int>(id))); };
        bus->OnShowMenuButton += [this](Button id) { log.push_back("menu:" + std::to_string(static_cast<int>(id))); };
        bus->OnShowMenuButtonNotif += [this](Button id) { log.push_back("notif:" + std::to_string(static_cast<int>(id))); };
        bus->OnShowMenuButtonWithTutorial += [this](Button id) { log.push_back("menuHint:" + std::to_string(static_cast<int>(id))); };
        bus->OnSpawnSpecificCharacter += [this](CharacterSpawnerComponent* s, EntityComponent* p) {
            log.push_back("specific:" + NameOf(s) + ":" + (p ? p->gameObject().name() : "?"));
        };
        bus->OnDisableKinematicInResDropRigidbodiesByMaxWeight += [this](int w) { log.push_back("kinematic:" + std::to_string(w)); };
    }
};

TEST_F(GEInvokerSOTest, UIActionsRaiseTheirCommandsInOrder) {
    using Screen = UpgradeScreenUIComponent::UpgradeScreenUIID;
    using Button = MenuButtonsUIComponent::MenuButtonsUIID;
    struct Case {
        // A factory and not a finished object, so actions of different classes fit one list and
        // each is made fresh for its row.
        std::function<std::unique_ptr<GEInvokerSO>()> make;
        Log expected;
    };
    const std::vector<Case> cases = {
        {[] {
             auto a = std::make_unique<GEInvokerSO_ActivateUpgradeScreen>();
             // Two ids give two commands in list order; Machine_A is logged as 1 and Vehicle as 5.
             a->upgradeScreenUIIDs = {Screen::Machine_A, Screen::Vehicle};
             return a;
         },
         {"activate:1", "activate:5"}},
        {[] {
             auto a = std::make_unique<GEInvokerSO_DeactivateUpgradeScreen>();
             a->upgradeScreenUIIDs = {Screen::Zarvex, Screen::Machine_D};
             return a;
         },
         {"deactivate:0", "deactivate:4"}},
        {[] {
             auto a = std::make_unique<GEInvokerSO_ShowUpgradeScreenUITutorial>();
             a->showTutorialForUpgradeScreenUIID = Screen::Machine_C;
             return a;
         },
         {"tutorial:3"}},
        {[] {
             auto a = std::make_unique<GEInvokerSO_ShowMenuButton>();
             // The notification flag is left at its default, which adds a second command after the
             // button's; the next row turns it off and expects the button alone.
             a->menuButtonsUIID = Button::Shop;
             return a;
         },
         {"menu:2", "notif:2"}},
        {[] {
             auto a = std::make_unique<GEInvokerSO_ShowMenuButton>();
             a->menuButtonsUIID = Button::Collection;
             a->isShowNotif = false;
             return a;
         },
         {"menu:1"}},
        {[] {
             auto a = std::make_unique<GEInvokerSO_ShowMenuButtonWithTutorial>();
             a->menuButtonsUIID = Button::Maps;
             // The button hint comes first and the screen's tutorial second; the last row turns
             // the tutorial off and keeps only the hint.
             a->showTutorialForUpgradeScreenUIID = Screen::Machine_B;
             return a;
         },
         {"menuHint:3", "tutorial:2"}},
        {[] {
             auto a = std::make_unique<GEInvokerSO_ShowMenuButtonWithTutorial>();
             a->menuButtonsUIID = Button::UpgradeMagnet;
             a->isShowUpgradeScreenUITutorial = false;
             return a;
         },
         {"menuHint:0"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        log.clear();
        auto action = cases[i].make();
        action->InvokeGE(bus);
        // A null bus must be accepted and add nothing; the comparison after both calls would show
        // extra lines.
        action->InvokeGE(nullptr);
        EXPECT_EQ(log, cases[i].expected);
    }
}

TEST_F(GEInvokerSOTest, SpawnSpecificAsksForTheSpawnerById) {
    // Converted, because the lookup below goes through the holder's entity.
    EntityComponent& spawner = Holder("S", true, CharacterSpawnerComponent{});
    EntityComponent& prefab = Holder("Customer", false);
    bus->GetCharacterSpawner = [&spawner](std::string id) -> CharacterSpawnerComponent* {
        return id == "s1" ? spawner.owner()->GetComponent<CharacterSpawnerComponent>() : nullptr;
    };
    GEInvokerSO_CharacterSpawner_SpawnSpecific action;
    action.characterSpawnerId = "s1";
    action.prefab = &prefab;
    // The count becomes that many separate commands, each with the same spawner and prefab.
    action.spawnCount = 3;
    action.InvokeGE(bus);
    EXPECT_EQ(log, (Log{"specific:S:Customer", "specific:S:Customer", "specific:S:Customer"}));

    log.clear();
    // A count of zero raises nothing, even though the spawner is found.
    action.spawnCount = 0;
    action.InvokeGE(bus);
    action.spawnCount = 1;
    // Ids are compared with their case, so "S1" finds no spawner and the null answer ends the
    // action quietly.
    action.characterSpawnerId = "S1";
    action.InvokeGE(bus);
    EXPECT_TRUE(log.empty());
}

TEST_F(GEInvokerSOTest, DisableKinematicUsesThePlayersCurrentMaxWeight) {
    GEInvokerSO_DisableKinematicInResDropRigidbodiesByMaxWeight action;
    action.InvokeGE(bus);  // no owner of GetPlayer yet
    EntityComponent& player = Holder("Player", false, PlayerComponent{}, ResCollectorComponent{});
    bus->GetPlayer = [&player]() -> PlayerComponent* {
        PlayerComponent* p = nullptr;
        // Reads the holder's own record, so the player is found even before it has an entity; that
        // is the state the next call needs.
        player.TryGetComponentRaw(p);
        return p;
    };
    action.InvokeGE(bus);  // the player's entity does not exist yet
    EXPECT_TRUE(log.empty());

    player.ToEntity();
    // Changed on the live entity just before the call, so the 5 in the log shows that the current
    // maximum is read, not a stored one.
    player.owner()->GetComponent<ResCollectorComponent>()->maxWeightFormula.AddIncrement(7, 4);
    action.InvokeGE(bus);
    EXPECT_EQ(log, (Log{"kinematic:5"}));
}

TEST_F(GEInvokerSOTest, DotPoleFlagReachesEveryPoleOfEveryConverterWithTheId) {
    auto converterWith = [this](const std::string& name, const std::string& id, int poles) {
        ResConverterComponent record;
        record.id = id;
        // A feature of another kind takes index 0, so the dot poles start at index 1 and the
        // action has to pick them out by type.
        record.features.emplace_back(std::make_unique<ResConverterFeatures::Feature_Estate_Producer>());
        for (int i = 0; i < poles; ++i)
            record.features.emplace_back(std::make_unique<ResConverterFeatures::Feature_DotPole>());
        // Holder copies the record, so the returned pointer leads to that copy and not to the
        // local one, which ends here.
        return Record<ResConverterComponent>(Holder(name, true, record));
    };
    std::vector<ResConverterComponent*> all = {converterWith("A", "grinder", 2), converterWith("B", "grinder", 1),
                                               converterWith("C", "Grinder", 1)};
    bus->GetAllResConverters = [&all] { return all; };
    auto canShow = [](ResConverterComponent* c, size_t i) {
        // The cast is right only for indexes from 1 up, where the builder above put dot poles.
        return static_cast<ResConverterFeatures::Feature_DotPole*>(c->features[i].get())->canShow;
    };

    GEInvokerSO_SetCanShowResConverterFeatureDotPole action;
    action.resConverterID = "grinder";
    action.canShow = false;
    // Converters A and B share the id, and A has two poles, so a search that stopped at the first
    // match would leave one showing.
    action.InvokeGE(bus);
    EXPECT_FALSE(canShow(all[0], 1));
    EXPECT_FALSE(canShow(all[0], 2));
    EXPECT_FALSE(canShow(all[1], 1));
    // "Grinder" differs in its first letter only and must stay untouched.
    EXPECT_TRUE(canShow(all[2], 1));

    action.canShow = true;
    action.InvokeGE(bus);
    EXPECT_TRUE(canShow(all[0], 2));
    action.resConverterID = "nothing";
    action.canShow = false;
    action.InvokeGE(bus);
    // An id that no converter has changes nothing: B's pole still has the true from the call
    // before.
    EXPECT_TRUE(canShow(all[1], 1));
}

}  // namespace
}  // namespace game
