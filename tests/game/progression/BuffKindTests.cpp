// The timed kinds that reach other features (panels, effects, the grinder, machine prices, the
// ridden model) and what the applier hosts for them.
#include <algorithm>
#include <utility>

#include "BuffFixture.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneManager.h"
#include "game/dormant/HealthComponent.h"
#include "game/machines/BuildingComponent.h"
#include "game/machines/BuildingTag.h"
#include "game/machines/GrinderTreasureAnimator.h"
#include "game/machines/ResConverterComponent.h"
#include "game/machines/SplitterComponent.h"
#include "game/progression/BuffModel.h"
#include "game/world/maps/MapManagerCachedMachine.h"

namespace {

using game::BuffApplierComponent;
using game::BuffContainer;

// Stands in for the owners of what the kinds raise outside the buff feature.
class Owners : public game::AGameSystem {
public:
    // The answer to GetAllBuildings. Owners is created inside StartGame, so a test fills this
    // afterwards.
    std::vector<game::BuildingComponent*> buildings;
    // Null stands for a map without cached machines. The list belongs to the test, which keeps it
    // alive while buffs run.
    std::vector<game::MapManagerCachedMachine>* machines = nullptr;
    // A list of pairs rather than a map, so that an increment added twice under one key shows up
    // as two entries.
    std::vector<std::pair<int, float>> convertIncrements;
    std::vector<std::pair<game::MachineType, float>> priceMultipliers;
    std::vector<int> fovIncrements;
    std::vector<int> shownPanels;
    std::vector<std::string> panelTimers;
    std::vector<int> hiddenPanels;
    std::vector<std::pair<int, int>> splitterLevels;
    // Activations minus deactivations: 2 would reveal a repeated activation, and a negative number
    // a surplus deactivation.
    int activeSplitters = 0;

    void SetupEvents() override {
        game::GameEvent& e = *gameEvent;
        e.GetAllBuildings = [this] { return buildings; };
        e.OnAddResConverterConvertDurationIncrement = [this](game::ResConverterComponent*, int key, float v) {
            convertIncrements.emplace_back(key, v);
        };
        // Takes away every entry with the key, so an empty list after a buff's end means that the
        // removal was raised with the key used for adding.
        e.OnRemoveResConverterConvertDurationIncrement = [this](game::ResConverterComponent*, int key) {
            std::erase_if(convertIncrements, [key](const auto& p) { return p.first == key; });
        };
        e.GetCachedMachines = [this] { return machines; };
        e.OnAddMachineItemPriceMultiplier = [this](game::MachineType t, int, float v) {
            priceMultipliers.emplace_back(t, v);
        };
        // Matches by machine type and ignores the key, unlike the other removals here.
        e.OnRemoveMachineItemPriceMultiplier = [this](game::MachineType t, int) {
            std::erase_if(priceMultipliers, [t](const auto& p) { return p.first == t; });
        };
        e.OnSetCameraFOVIncrement = [this](int key, float) { fovIncrements.push_back(key); };
        e.OnRemoveCameraFOVIncrement = [this](int key) { std::erase(fovIncrements, key); };
        e.OnShowBuffUIEffectPanel = [this](const game::BuffUIShowParameters& p) {
            shownPanels.push_back(p.Key);
            panelTimers.push_back(p.Timer);
        };
        e.OnHideBuffUI = [this](int key) { hiddenPanels.push_back(key); };
        e.OnAddSplitterLevelIncrement = [this](game::SplitterComponent*, int key, int v) {
            splitterLevels.emplace_back(key, v);
        };
        e.OnRemoveSplitterLevelIncrement = [this](game::SplitterComponent*, int key) {
            std::erase_if(splitterLevels, [key](const auto& p) { return p.first == key; });
        };
        e.OnActivateSplitter = [this](game::SplitterComponent*) { ++activeSplitters; };
        e.OnDeactivateSplitter = [this](game::SplitterComponent*) { --activeSplitters; };
    }
};

// Adds to the base fixture the Owners system and the parts of the player that the kinds act on: an
// effect parent, two model parents and a mesh. Tests usually set up a container, call StartGame,
// apply the container and then let it run out, checking both the start and the undoing.
class BuffKindTest : public zx::test::BuffTest {
protected:
    void AddSystems(std::vector<std::unique_ptr<game::AGameSystem>>& systems) override {
        systems.push_back(std::make_unique<Owners>());
        // The vector is moved into the master afterwards, so the position is kept instead of a
        // pointer, and owners() looks the system up by it.
        ownersIndex = systems.size() - 1;
    }
    void DecoratePlayer(engine::GameObject& player, game::EntityComponent& holder) override {
        // MakePlayer adds the applier's record last before it calls this, which is what makes
        // back() and the cast right.
        auto& record = static_cast<BuffApplierComponent&>(*holder.components.back());
        engine::GameObject& vfxParent = activeScene().CreateGameObject("VFX", &player.transform());
        record.vfxParent = &vfxParent.transform();
        seat = &activeScene().CreateGameObject("Seat", &player.transform()).transform();
        engine::GameObject& back = activeScene().CreateGameObject("Back", &player.transform());
        // Back comes first with id 1 and the seat second with id 3. The order matters, since an
        // unknown id falls back to the first entry.
        record.modelParents = {{&back.transform(), 1}, {seat, 3}};
        body = &activeScene().CreateGameObject("Body", &player.transform()).AddComponent<engine::MeshRenderer>();
        // The null entry is deliberate input: after setup the applier is expected to hold one
        // mesh, not two.
        record.meshes = {body, nullptr};
    }
    Owners& owners() { return *static_cast<Owners*>(master->systems[ownersIndex].get()); }

    // A pooled template: an entity holder with nothing else, or with a buff model.
    game::EntityComponent& Template(const std::string& name, bool withModel = false) {
        // Templates live in a scene of their own, so ActiveRoots, which looks through the active
        // scene, does not count them.
        engine::GameObject& go = engine::SceneManager::TemplateScene().CreateGameObject(name);
        if (withModel) go.AddComponent<game::BuffModel>().blinkDuration = 1.0f;
        return go.AddComponent<game::EntityComponent>();
    }
    int ActiveRoots(const std::string& prefix) {
        std::vector<engine::GameObject*> roots;
        activeScene().GetRootGameObjects(roots);
        return static_cast<int>(std::count_if(roots.begin(), roots.end(), [&](engine::GameObject* go) {
            // rfind with position 0 is a test for "starts with", so a copy whose name has
            // something appended still counts. An inactive object is left out, as an effect given
            // back to its pool should be.
            return go->name().rfind(prefix, 0) == 0 && go->activeInHierarchy();
        }));
    }

    // An entity of the scene with the given records, set up.
    game::Entity* Machine(const std::string& name, std::vector<std::unique_ptr<game::IComponent>> records,
                          engine::GameObject** object = nullptr) {
        // The records are moved into the holder before the entity is made, and the entity is
        // announced on the bus so that the systems can set it up. The optional object pointer lets
        // a test hang children under the machine.
        engine::GameObject& go = activeScene().CreateGameObject(name);
        auto& holder = go.AddComponent<game::EntityComponent>();
        for (auto& r : records) holder.components.emplace_back(std::move(r));
        if (object) *object = &go;
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        return e;
    }
    static std::unique_ptr<BuffApplierComponent> MachineApplier() {
        auto a = std::make_unique<BuffApplierComponent>();
        // A machine's buffs are kept out of the save, which the grinder test checks with
        // SavedEntries.
        a->isSaveable = false;
        return a;
    }

    std::size_t ownersIndex = 0;
    engine::Transform* seat = nullptr;
    engine::MeshRenderer* body = nullptr;
};

TEST_F(BuffKindTest, APanelAndEffectAreShownOnceForARepeatedBuffAndTakenAwayAtItsEnd) {
    auto* panelKey = Asset<game::KeyInt>("speedPanel");
    panelKey->key = 7;
    // The container was made in SetUp, so its kind is edited in place; the base fixture put
    // exactly one buff into it.
    auto& kind = static_cast<game::Buff_IncreaseMoveSpeed&>(*speedDrink->buffs[0]);
    kind.uiKey = panelKey;
    kind.title = "FAST";
    StartGame();
    // The panel key was set before the start, but the effect template is created after it, in time
    // for the first Apply.
    kind.vfxPrefab = &Template("Trail");
    Apply(speedDrink);
    Run(10);
    Apply(speedDrink);

    // The second Apply must only lengthen the timer. One entry, with the first timer text, shows
    // that the panel was not raised again.
    EXPECT_EQ(owners().shownPanels, (std::vector<int>{7}));
    EXPECT_EQ(owners().panelTimers, (std::vector<std::string>{"00:59"}));
    ASSERT_EQ(applier->currentVFXs.size(), 1u);
    // The pointer is kept past the end of the buff to check what became of the effect: the object
    // stays in existence, inactive and without a parent.
    game::Entity* trail = applier->currentVFXs.begin()->second;
    EXPECT_EQ(trail->transform->parent(), applier->vfxParent.get());
    EXPECT_EQ(applier->buffRuntimes[0].GetBuffUpdate()->BuffUIKey(), 7);

    // 59 s less the 10 s already run leaves 49 s, and the second Apply adds 59 s, so the buff ends
    // after 108 s more.
    Run(108);
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED);
    EXPECT_EQ(owners().hiddenPanels, (std::vector<int>{7}));
    EXPECT_TRUE(applier->currentVFXs.empty());
    EXPECT_FALSE(trail->sceneObject->activeSelf());
    EXPECT_EQ(trail->transform->parent(), nullptr);
    // Removing an effect that is gone does nothing.
    bus->OnRemoveVFXFromBuffApplier(applier, speedKey->Key());
}

// The container is applied to the player, but the kind looks for the building with its tag and
// runs on that building's applier. The duration, the increment of -1.5 and the multiplier of 2 are
// not set here, so the expected numbers rest on the kind's defaults.
TEST_F(BuffKindTest, TheGrinderBuffRunsOnTheGrindersApplierAndPutsItsSpeedBack) {
    auto* tag = Asset<game::BuildingTag>("grinderTag");
    auto* other = Asset<game::BuildingTag>("otherTag");
    auto* key = Asset<game::KeyInt>("grinderKey");
    key->key = 9;
    auto* container = Asset<BuffContainer>("grinderSpeed");
    auto grind = std::make_unique<game::Buff_IncreaseGrinderSpeed>();
    grind->incrementKey = key;
    grind->grinderTag = tag;
    game::Buff_IncreaseGrinderSpeed* grindKind = grind.get();
    container->buffs.emplace_back(std::move(grind));
    StartGame();
    grindKind->vfxPrefab = &Template("Sparks");

    auto building = [](game::BuildingTag* t) {
        auto b = std::make_unique<game::BuildingComponent>();
        b->buildingTag = t;
        return b;
    };
    std::vector<std::unique_ptr<game::IComponent>> shed;
    // The shed has a converter and an applier just like the grinder. Only its tag differs, so
    // nothing but the tag can rule it out.
    shed.push_back(building(other));
    shed.push_back(std::make_unique<game::ResConverterComponent>());
    shed.push_back(MachineApplier());
    game::Entity* wrong = Machine("Shed", std::move(shed));
    std::vector<std::unique_ptr<game::IComponent>> parts;
    parts.push_back(building(tag));
    parts.push_back(std::make_unique<game::ResConverterComponent>());
    parts.push_back(MachineApplier());
    engine::GameObject* grinderObject = nullptr;
    game::Entity* grinder = Machine("Grinder", std::move(parts), &grinderObject);
    // The animator sits on a child of the grinder's object, so the speed change has to reach below
    // the object that holds the entity.
    auto& blades =
        activeScene().CreateGameObject("Blades", &grinderObject->transform()).AddComponent<game::GrinderAnimator>();
    // The wrong building is listed first, so a kind that simply took the first one would fail.
    owners().buildings = {wrong->GetComponent<game::BuildingComponent>(), grinder->GetComponent<game::BuildingComponent>()};
    auto* grinderApplier = grinder->GetComponent<BuffApplierComponent>();

    Apply(container);
    Run(30);
    Apply(container);
    // The player's applier hosts nothing, although it was the one that received the container.
    EXPECT_TRUE(applier->buffRuntimes.empty());
    ASSERT_EQ(grinderApplier->buffRuntimes.size(), 1u);
    // 59 s less 30 s leaves 29 s, and the second Apply adds the full 59 s, giving 88 s.
    EXPECT_NEAR(grinderApplier->buffRuntimes[0].GetBuffUpdate()->TimeLeft(), 29.0f + 59.0f, 1e-3f);
    EXPECT_EQ(owners().convertIncrements, (std::vector<std::pair<int, float>>{{9, -1.5f}}));
    EXPECT_FLOAT_EQ(blades.rotationSpeedMultiplier, 2.0f);
    EXPECT_EQ(grinderApplier->currentVFXs.size(), 1u);
    EXPECT_TRUE(wrong->GetComponent<BuffApplierComponent>()->buffRuntimes.empty());
    // Only the player's own buffs are saved.
    EXPECT_EQ(SavedEntries(), 0u);

    // One second more than the 88 s left, so the end and its undoing have surely been handled.
    Run(89);
    EXPECT_TRUE(grinderApplier->buffRuntimes.empty());
    EXPECT_TRUE(owners().convertIncrements.empty());
    EXPECT_FLOAT_EQ(blades.rotationSpeedMultiplier, 1.0f);
    EXPECT_TRUE(grinderApplier->currentVFXs.empty());
}

TEST_F(BuffKindTest, AMachinePriceBuffAppliedTwiceLightsEachListedMachineOnceAndLengthensItsTimer) {
    auto* key = Asset<game::KeyInt>("priceKey");
    key->key = 11;
    auto* container = Asset<BuffContainer>("doublePrice");
    auto price = std::make_unique<game::Buff_IncreaseMachineItemPrice>();
    price->multiplierKey = key;
    // Type C is listed but gets no cached machine below, while B gets a machine but is not listed.
    // Each half of the matching is thus tested apart.
    price->machineTypes = {game::MachineType::A, game::MachineType::C};
    game::Buff_IncreaseMachineItemPrice* priceKind = price.get();
    container->buffs.emplace_back(std::move(price));
    StartGame();
    priceKind->vfxPrefab = &Template("Coins");
    // Without the current map's machines the kind does nothing.
    Apply(container);
    EXPECT_TRUE(applier->buffRuntimes.empty());

    std::vector<std::unique_ptr<game::IComponent>> a, b;
    a.push_back(MachineApplier());
    b.push_back(MachineApplier());
    auto* appliedA = Machine("MachineA", std::move(a))->GetComponent<BuffApplierComponent>();
    auto* appliedB = Machine("MachineB", std::move(b))->GetComponent<BuffApplierComponent>();
    std::vector<game::MapManagerCachedMachine> machines;
    // Only the type and the applier are filled in; this kind gets by without the other parts of a
    // cached machine.
    machines.emplace_back(game::MachineType::A, nullptr, nullptr, nullptr, nullptr, appliedA, nullptr);
    machines.emplace_back(game::MachineType::B, nullptr, nullptr, nullptr, nullptr, appliedB, nullptr);
    owners().machines = &machines;

    Apply(container);
    Run(20);
    Apply(container);
    using Multipliers = std::vector<std::pair<game::MachineType, float>>;
    // A multiplier is raised for C even without a C machine, since prices go by type and only the
    // effect needs an applier. Two applications still give one entry per type.
    EXPECT_EQ(owners().priceMultipliers, (Multipliers{{game::MachineType::A, 1.0f}, {game::MachineType::C, 1.0f}}));
    EXPECT_EQ(appliedA->currentVFXs.size(), 1u);
    EXPECT_TRUE(appliedB->currentVFXs.empty());
    // The timer is hosted by the player's applier, while the effect is hosted by the machine's.
    ASSERT_EQ(applier->buffRuntimes.size(), 1u);
    // 59 s less 20 s leaves 39 s, and 59 s more makes 98 s, so the run of 99 s below passes the
    // end.
    EXPECT_NEAR(TimeLeft(), 39.0f + 59.0f, 1e-3f);
    EXPECT_TRUE(owners().shownPanels.empty());

    Run(99);
    EXPECT_TRUE(owners().priceMultipliers.empty());
    EXPECT_TRUE(appliedA->currentVFXs.empty());
    EXPECT_EQ(ActiveRoots("Coins"), 0);
}

// The kind puts a pooled model under the parent with its id, switches the hero's meshes off and
// adds a camera increment. All three have to be reversed at the end, and the model must be usable
// again for a second ride.
TEST_F(BuffKindTest, ARiddenModelSitsOnItsParentHidesTheHeroAndIsGivenBackAtTheEnd) {
    auto* fovKey = Asset<game::KeyInt>("fovKey");
    fovKey->key = 13;
    auto* container = Asset<BuffContainer>("ride");
    auto ride = std::make_unique<game::Buff_ModifyModel>();
    ride->parentID = 3;
    ride->cameraFOVIncrementKey = fovKey;
    game::Buff_ModifyModel* rideKind = ride.get();
    container->buffs.emplace_back(std::move(ride));
    StartGame();
    rideKind->buffModel = &Template("Scooter", true);
    // DecoratePlayer gave the body and a null, and the null has been dropped.
    EXPECT_EQ(applier->meshes.size(), 1u);
    Apply(container);

    ASSERT_EQ(applier->currentModels.size(), 1u);
    // Taken as a plain pointer, because the entry in currentModels disappears with the buff while
    // the object itself is still examined.
    engine::Transform* model = applier->currentModels.begin()->second.get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->parent(), seat);
    EXPECT_EQ(model->localPosition(), engine::Vector3::zero());
    EXPECT_TRUE(model->gameObject().GetComponent<game::BuffModel>()->isActive);
    EXPECT_FALSE(body->enabled);
    EXPECT_EQ(owners().fovIncrements, (std::vector<int>{13}));

    // The kind's duration is left at its default, which is over within these 31 s.
    Run(31);
    EXPECT_TRUE(applier->buffRuntimes.empty());
    EXPECT_TRUE(applier->currentModels.empty());
    EXPECT_EQ(model->parent(), nullptr);
    EXPECT_FALSE(model->gameObject().activeSelf());
    EXPECT_FALSE(model->gameObject().GetComponent<game::BuffModel>()->isActive);
    EXPECT_TRUE(body->enabled);
    EXPECT_TRUE(owners().fovIncrements.empty());

    // A parent id that no model parent has takes the first one.
    Apply(container);
    // The second ride starts after the first has fully ended, so exactly one model is listed
    // again, on the seat once more because parentID is still 3.
    ASSERT_EQ(applier->currentModels.size(), 1u);
    EXPECT_EQ(applier->currentModels.begin()->first, 1);
    EXPECT_EQ(applier->currentModels.begin()->second->parent(), seat);
    // The value returned is the model's key in currentModels: the second ride holds 1 and the hat
    // gets 2. Parent id 99 matches neither 1 nor 3, so the hat lands under Back.
    const int extra = bus->OnAddModelToBuffApplier(applier, &activeScene().CreateGameObject("Hat").transform(), 99);
    EXPECT_EQ(extra, 2);
    EXPECT_EQ(applier->currentModels.at(2)->parent()->gameObject().name(), "Back");
}

// Two kinds in one container each get a runtime of their own. Both act on the splitter of the
// entity whose applier received the container, so an entity without one gets no runtime at all.
TEST_F(BuffKindTest, TheSplitterKindsWorkOnTheSplitterOfTheAppliersEntityAndUndoAtTheEnd) {
    auto* key = Asset<game::KeyInt>("splitKey");
    key->key = 17;
    auto* panelKey = Asset<game::KeyInt>("splitPanel");
    panelKey->key = 18;
    auto* container = Asset<BuffContainer>("splitter");
    auto level = std::make_unique<game::Buff_IncreaseSplitterLevel>();
    level->incrementKey = key;
    level->increment = 2;
    container->buffs.emplace_back(std::move(level));
    auto active = std::make_unique<game::Buff_ActivateSplitter>();
    // Set to the 59 s that the level kind runs for without a setting here, so that both end
    // together.
    active->duration = 59.0f;
    // Only this kind has a panel key, so a single panel is expected for the whole container.
    active->uiKey = panelKey;
    container->buffs.emplace_back(std::move(active));
    StartGame();
    // The player carries no splitter.
    Apply(container);
    EXPECT_TRUE(applier->buffRuntimes.empty());

    std::vector<std::unique_ptr<game::IComponent>> parts;
    parts.push_back(std::make_unique<game::SplitterComponent>());
    parts.push_back(MachineApplier());
    auto* ball = Machine("Ball", std::move(parts))->GetComponent<BuffApplierComponent>();
    bus->OnApplyBuff(ball, container, std::nullopt);
    // Applied again with no frame in between: the timer doubles to 59 + 59 = 118 s, while the
    // level, the activation and the panel stay single.
    bus->OnApplyBuff(ball, container, std::nullopt);
    EXPECT_EQ(owners().splitterLevels, (std::vector<std::pair<int, int>>{{17, 2}}));
    EXPECT_EQ(owners().activeSplitters, 1);
    EXPECT_EQ(owners().shownPanels, (std::vector<int>{18}));
    ASSERT_EQ(ball->buffRuntimes.size(), 2u);
    EXPECT_NEAR(ball->buffRuntimes[0].GetBuffUpdate()->TimeLeft(), 118.0f, 1e-3f);

    // One second past the 118 s. The count of active splitters must return to exactly 0, so the
    // two applications call for one deactivation.
    Run(119);
    EXPECT_TRUE(ball->buffRuntimes.empty());
    EXPECT_TRUE(owners().splitterLevels.empty());
    EXPECT_EQ(owners().activeSplitters, 0);
    EXPECT_EQ(owners().hiddenPanels, (std::vector<int>{18}));
}

// Healing happens at once and leaves no runtime behind, so the raised event is the only trace to
// check.
TEST_F(BuffKindTest, TheHealthKindHealsOnlyAnEntityThatHasHealth) {
    auto* container = Asset<BuffContainer>("heal");
    container->buffs.emplace_back(std::make_unique<game::Buff_IncreaseHealth>());
    StartGame();
    std::vector<std::pair<game::HealthComponent*, int>> heals;
    // The handler refers to the local list, so it is meant for events raised within this test's
    // body.
    bus->OnIncreaseHealth = [&heals](game::HealthComponent* h, int n) { heals.emplace_back(h, n); };
    Apply(container);
    EXPECT_TRUE(heals.empty());
    std::vector<std::unique_ptr<game::IComponent>> parts;
    parts.push_back(std::make_unique<game::HealthComponent>());
    parts.push_back(MachineApplier());
    game::Entity* bull = Machine("Bull", std::move(parts));
    bus->OnApplyBuff(bull->GetComponent<BuffApplierComponent>(), container, std::nullopt);
    // The amount of 10 is the kind's default, and the component must be the bull's own.
    EXPECT_EQ(heals, (std::vector<std::pair<game::HealthComponent*, int>>{{bull->GetComponent<game::HealthComponent>(), 10}}));
    EXPECT_TRUE(bull->GetComponent<BuffApplierComponent>()->buffRuntimes.empty());
}

// Follows one buff through growth, a lengthening and the shrink. The short frames of 0.02 s stop
// inside a flash, while Run's quarter seconds pass over the phases in between.
TEST_F(BuffKindTest, AScaleBuffGrowsTheHeroFlashingStaysLargeWhenLengthenedAndShrinksInItsLastSecond) {
    auto* fovKey = Asset<game::KeyInt>("scaleFov");
    fovKey->key = 21;
    auto* container = Asset<BuffContainer>("giant");
    auto grow = std::make_unique<game::Buff_IncreaseScale>();
    grow->duration = 10.0f;
    grow->cameraFOVIncrementKey = fovKey;
    container->buffs.emplace_back(std::move(grow));
    StartGame();
    engine::Transform* hero = applier->owner()->transform;
    const int colour = engine::Shader::PropertyToID(applier->colorPropertyName);
    body->material().SetColor(colour, engine::Color(0, 0, 1, 1));
    // The applier recorded its meshes while the game started, before the body was painted blue.
    // Clearing the runtimes and initializing again makes blue the colour that is put back after
    // the flashes.
    applier->meshRuntimes.clear();
    bus->OnReinitializeBuffApplierMeshes(applier);
    Apply(container);
    EXPECT_EQ(owners().fovIncrements, (std::vector<int>{21}));
    // A flash after the first tenth of a second: back to the start scale, in white.
    Step(7, 0.02f);
    EXPECT_FLOAT_EQ(hero->localScale().x, 1.0f);
    EXPECT_EQ(body->material().GetColor(colour), engine::Color(1, 1, 1, 1));
    // 2.14 s have now passed: the growth is over, the scale is at its full 3 and the colour is the
    // recorded one again.
    Run(2);
    EXPECT_FLOAT_EQ(hero->localScale().x, 3.0f);
    EXPECT_EQ(body->material().GetColor(colour), engine::Color(0, 0, 1, 1));

    // 7.14 s have passed after this. The buff is still in its large phase, so lengthening it must
    // neither restart the growth nor let the shrink begin.
    Run(5);
    Apply(container);  // 2.86 s were left: now 12.86 s, still large until the last second
    // 12.86 s less 11 s leaves 1.86 s, which is still outside the last second.
    Run(11);
    EXPECT_FLOAT_EQ(hero->localScale().x, 3.0f);
    ASSERT_EQ(applier->buffRuntimes.size(), 1u);
    // The shrink starts in the last second and flashes down from the enlarged scale.
    Run(1);
    // After the run above 0.86 s are left, and these 0.28 s bring that to 0.58 s, part of the way
    // through the shrink. The scale must therefore lie strictly between 1 and 3.
    Step(14, 0.02f);
    EXPECT_LT(hero->localScale().x, 3.0f);
    EXPECT_GT(hero->localScale().x, 1.0f);
    // Runs past the remaining 0.58 s, after which scale, colour and camera must all be back at
    // their starting values.
    Run(1);
    EXPECT_TRUE(applier->buffRuntimes.empty());
    EXPECT_FLOAT_EQ(hero->localScale().x, 1.0f);
    EXPECT_EQ(body->material().GetColor(colour), engine::Color(0, 0, 1, 1));
    EXPECT_TRUE(owners().fovIncrements.empty());
}

// The prompt text is worked out on request by GetDynamicData, so the container is never applied
// here and only its wording is checked.
TEST_F(BuffKindTest, RewardedMoneyCreditsNothingWithoutTheMapsMachinesAndItsPromptShowsAnEmptyAmount) {
    game::ResItem* money = Item("money");
    auto* container = Asset<BuffContainer>("cash");
    container->displayName = "CASH";
    auto kind = std::make_unique<game::Buff_IncreaseResCount>();
    auto calculation = std::make_unique<game::Buff_IncreaseResCount_Calculations::Calculation_RewardedMoney>();
    calculation->moneyResItem = money;
    kind->calculation = engine::Poly<game::Buff_IncreaseResCount_Calculations::Calculation>(std::move(calculation));
    container->buffs.emplace_back(std::move(kind));
    StartGame();
    // Removes the handler altogether, which goes further than a handler that answers with a null
    // list.
    bus->GetCachedMachines = nullptr;
    const BuffContainer::DynamicData none = container->GetDynamicData(bus, applier);
    EXPECT_EQ(none.DisplayName, "CASH");
    // Without the machines there is no amount to print, so the text stops after the plus sign
    // instead of showing a zero.
    EXPECT_EQ(none.Desc, "<size=110%>+");

    std::vector<game::MapManagerCachedMachine> machines;
    // The list exists but is empty, and that already counts as having the map's machines: the
    // amount is then 100.
    bus->GetCachedMachines = [&machines] { return &machines; };
    const BuffContainer::DynamicData some = container->GetDynamicData(bus, applier);
    EXPECT_EQ(some.Desc, "<size=110%>+100");
}

// The remover is an entity of its own whose trigger is reported through a proxy. The buff has most
// of its time left when the player enters, so only the area can be what ends it.
TEST_F(BuffKindTest, EnteringARemoverAreaEndsEveryRunningBuffWithinAFrame) {
    StartGame();
    engine::GameObject& area = activeScene().CreateGameObject("Remover");
    // Far enough from the player that the buff can start and run for a second without touching the
    // area.
    area.transform().set_position(engine::Vector3(20.0f, 0.0f, 0.0f));
    area.AddComponent<engine::BoxCollider>().isTrigger = true;
    auto& proxy = area.AddComponent<game::ColliderTriggerProxy>();
    std::vector<std::unique_ptr<game::IComponent>> records;
    auto remover = std::make_unique<game::BuffRemoverComponent>();
    // The record refers to the proxy on the same object as the trigger collider, and this link has
    // to be in place before the entity is initialized.
    remover->colliderProxy = &proxy;
    records.push_back(std::move(remover));
    auto& holder = area.AddComponent<game::EntityComponent>();
    for (auto& r : records) holder.components.emplace_back(std::move(r));
    bus->OnInitializeEntity(holder.ToEntity());
    Apply(speedDrink);
    Run(1);
    // Confirms that the buff was running outside the area; otherwise the empty list below would
    // prove nothing.
    ASSERT_EQ(applier->buffRuntimes.size(), 1u);

    playerCollider->transform().set_position(engine::Vector3(20.0f, 0.0f, 0.0f));
    // A few short frames let physics notice the overlap and the systems act on it, far too little
    // time for the 58 s left to run out.
    Step(3, 0.02f);
    EXPECT_TRUE(applier->buffRuntimes.empty());
    EXPECT_FLOAT_EQ(Speed(), BASE_SPEED);
    EXPECT_EQ(listener->loseSounds, 1);
    // The saved end has been pulled back to about now, from 58 s ahead. The entry itself is still
    // in the save, since a missing one would give -1e9.
    EXPECT_NEAR(SavedSecondsLeft("SpeedDrink"), 0.0, 1.0);
}

}  // namespace
