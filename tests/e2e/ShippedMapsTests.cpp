#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ShippedGame.h"
#include "engine/io/Files.h"
#include "game/save/SaveData.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/Entity.h"
#include "game/machines/BuildingComponent.h"
#include "game/machines/Estate.h"
#include "game/machines/BuildingTransactorComponent.h"
#include "game/machines/ResConverterComponent.h"
#include "game/resources/ResItem.h"
#include "game/services/MaxBridgeSystem.h"
#include "game/shop/RewardedMoneyCalculator.h"
#include "game/world/maps/MapManagerCachedMachine.h"
#include "game/world/player/PlayerComponent.h"
#include "game/world/player/PlayerEnterTriggerDetector.h"
#include "game/world/ui/MapsStateButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace zx::test {
namespace {

// Runs until the host that is current now has been replaced by a reload (at most `seconds`).
bool RunUntilReloaded(ShippedGame& game, float seconds) {
    engine::Ref<game::GameManager> before(game.Host());
    for (long f = 0; f < static_cast<long>(seconds / ShippedGame::kFrame) && before; ++f) game.Frame();
    return !before;
}

// Clears the current group through the bus and plays into the next one.
void ClearAndMoveOn(ShippedGame& game) {
    game.Bus()->OnClearCurrentMapGroup();
    ASSERT_TRUE(RunUntilReloaded(game, 8.0f));
    ASSERT_TRUE(game.RunUntilStarted());
}

template <class T>
T* RecordOf(game::BuildingComponent* building) {
    T* record = nullptr;
    if (building && building->owner()) building->owner()->TryGetComponent(record);
    return record;
}

game::BuildingComponent* Building(game::GameEvent& bus, const std::string& tag) {
    for (game::BuildingComponent* b : bus.GetAllBuildings())
        if (b && b->buildingTag && b->buildingTag->ID() == tag) return b;
    return nullptr;
}

// The Harbour's rules: its two facility machines become kinds A and B in rule order, the first
// packs crates although its prefab makes money, finishing it makes the second payable, and after
// one clear both build prices carry the clear-count raise under the Harbour's key (1.25 times
// the rule's increment on top of the base).
TEST(ShippedMaps, TheHarbourRulesChainItsMachinesOverrideTheProductAndInflateBuildPrices) {
    ShippedGame game(FreshDataDir("zx_e2e_harbour_rules"));
    ASSERT_TRUE(game.RunUntilStarted());
    ClearAndMoveOn(game);
    ASSERT_TRUE(SceneLoaded("Harbour"));
    game::GameEvent& bus = *game.Bus();

    std::vector<game::MapManagerCachedMachine>* machines = bus.GetCachedMachines();
    ASSERT_NE(machines, nullptr);
    ASSERT_EQ(machines->size(), 2u);
    EXPECT_EQ((*machines)[0].MachineType(), game::MachineType::A);
    EXPECT_EQ((*machines)[0].ResItem()->ID(), "crate");
    EXPECT_EQ((*machines)[1].MachineType(), game::MachineType::B);
    EXPECT_EQ((*machines)[1].ResItem()->ID(), "money");
    EXPECT_EQ((*machines)[0].ProductPriceFormula().CurrentValue(), 4) << "a crate is worth 4 money";

    game::BuildingComponent* packer = Building(bus, "packer");
    game::BuildingComponent* warehouse = Building(bus, "warehouse");
    ASSERT_TRUE(packer && warehouse);
    auto* packerLine = RecordOf<game::ResConverterComponent>(packer);
    ASSERT_NE(packerLine, nullptr);
    ASSERT_FALSE(packerLine->toItems.empty());
    EXPECT_EQ(packerLine->toItems.front().item->ID(), "crate") << "the rule's product replaces the prefab's";

    auto* packerPay = RecordOf<game::BuildingTransactorComponent>(packer);
    auto* warehousePay = RecordOf<game::BuildingTransactorComponent>(warehouse);
    ASSERT_TRUE(packerPay && warehousePay);
    // Base 4 and 5; raise 1.25 x 1 and 1.25 x 0.5: 4 + ceil(5) and 5 + ceil(3.125).
    EXPECT_EQ(packerPay->prices.front().Count(), 9);
    EXPECT_EQ(warehousePay->prices.front().Count(), 9);

    EXPECT_TRUE(packerPay->isDetectable);
    EXPECT_FALSE(warehousePay->isDetectable) << "the second machine waits for the first";
    packerPay->onAllPaidEditorEvent.Invoke();
    EXPECT_TRUE(warehousePay->isDetectable) << "finishing the packer unlocks the warehouse's pay point";
}

// The yard's rule makes its workshop machine A with crates for its product, so the money rewards
// come from a real machine: a crate's price times 50 for a yard whose only machine is A, rather
// than the 100 kept for a map without one. The price is 5, not the crate's 4: the yard's machine
// upgrades add their level-0 multiplier of 0, and a sum below the floor of 0.00001 prices one
// more. The interstitial pays a twentieth of the 250, raised to its floor of 50: it leaves the
// floor only from 2,000, far above the yard's prices.
TEST(ShippedMaps, TheYardsWorkshopIsTheMachineItsMoneyRewardsComeFrom) {
    ShippedGame game(FreshDataDir("zx_e2e_yard_rules"));
    ASSERT_TRUE(game.RunUntilStarted());
    game::GameEvent& bus = *game.Bus();

    std::vector<game::MapManagerCachedMachine>* machines = bus.GetCachedMachines();
    ASSERT_NE(machines, nullptr);
    ASSERT_EQ(machines->size(), 1u);
    const game::MapManagerCachedMachine& workshop = machines->front();
    EXPECT_EQ(workshop.MachineType(), game::MachineType::A);
    ASSERT_NE(workshop.ResItem(), nullptr);
    EXPECT_EQ(workshop.ResItem()->ID(), "crate");
    EXPECT_EQ(workshop.ProductPriceFormula().CurrentValue(), 5);
    ASSERT_NE(workshop.Building(), nullptr);
    EXPECT_EQ(workshop.Building(), Building(bus, "workshop"));
    ASSERT_NE(workshop.ResConverter(), nullptr);
    ASSERT_FALSE(workshop.ResConverter()->toItems.empty());
    EXPECT_EQ(workshop.ResConverter()->toItems.front().item->ID(), "crate") << "the recycler makes crates";

    const int rewarded = game::RewardedMoneyCalculator::Calculate(bus);
    EXPECT_EQ(rewarded, 250);
    EXPECT_EQ(game::MaxBridgeSystem::InterstitialRewardAmount(rewarded), 50);
}

int Progress(ShippedGame& game, const std::string& group) {
    for (const auto& g : game.Save()->MapGroups())
        if (g.ID() == group) return g.Progress().CurrentProgress();
    return -1;
}

// The Market is the third group: the Harbour's clear leads there, the maps screen has its state,
// and a game saved there (a lost focus) starts there again with its progress.
TEST(ShippedMaps, AGameSavedInTheMarketLoadsBackIntoTheMarketWithItsProgress) {
    const std::filesystem::path dir = FreshDataDir("zx_e2e_market_save");
    {
        ShippedGame game(dir);
        ASSERT_TRUE(game.RunUntilStarted());
        ClearAndMoveOn(game);
        ClearAndMoveOn(game);
        ASSERT_TRUE(SceneLoaded("Market"));
        EXPECT_FALSE(SceneLoaded("Harbour"));
        EXPECT_EQ(game.Save()->CurrentMapGroupID().value_or(""), "g2");
        EXPECT_NE(FindInBase("Canvas", "MapsScreen/Country/Content/Market/Lock"), nullptr);
        game.Bus()->OnIncreaseProgress(30);
        game.Run(1.0f);
        game.Host()->OnApplicationFocus(false);
        engine::Workers::WaitIdle(std::chrono::seconds(5));
    }
    ShippedGame again(dir);
    ASSERT_TRUE(again.RunUntilStarted());
    EXPECT_TRUE(SceneLoaded("Market"));
    EXPECT_EQ(again.Save()->CurrentMapGroupID().value_or(""), "g2");
    EXPECT_EQ(Progress(again, "g2"), 30);
    EXPECT_EQ(again.Save()->GetTotalClearCount(), 2);
    EXPECT_TRUE(again.Bus()->GetPlayer && again.Bus()->GetPlayer()) << "the Market has its hero";
}

engine::GameObject* FindInScene(std::string_view scene, std::string_view root, std::string_view rest) {
    engine::Scene* s = engine::SceneManager::GetSceneByName(scene);
    if (!s) return nullptr;
    for (const auto& r : s->roots())
        if (r->name() == root) {
            engine::Transform* t = r->transform().Find(rest);
            return t ? &t->gameObject() : nullptr;
        }
    return nullptr;
}

// The Market's parking lot is an estate whose entity holder takes the lot's buff dropper; its gate
// runs the estate's parking-lot activation, a call that content can make.
TEST(ShippedMaps, TheMarketsParkingLotGateRunsTheParkingLotActivation) {
    ShippedGame game(FreshDataDir("zx_e2e_parking_lot"));
    ASSERT_TRUE(game.RunUntilStarted());
    ClearAndMoveOn(game);
    ClearAndMoveOn(game);
    ASSERT_TRUE(SceneLoaded("Market"));
    engine::GameObject* gate = FindInScene("Market", "ParkingLot", "Gate");
    ASSERT_NE(gate, nullptr);
    engine::GameObject& lot = gate->transform().parent()->gameObject();
    auto* estate = lot.GetComponent<game::Estate_ParkingLot>();
    ASSERT_NE(estate, nullptr);
    EXPECT_NE(lot.GetComponent<game::EntityComponent>(), nullptr);
    auto* detector = gate->GetComponent<game::PlayerEnterTriggerDetector>();
    ASSERT_NE(detector, nullptr);
    ASSERT_EQ(detector->onPlayerDetected.calls.size(), 1u);
    const game::SceneEventCall& call = detector->onPlayerDetected.calls.front();
    EXPECT_EQ(call.target.get(), estate);
    EXPECT_EQ(call.method, "ActivateBuffDropperParkingLot");
    EXPECT_TRUE(call.Invoke());
}

engine::Vector3 PlayerPosition(game::GameEvent& bus) {
    game::PlayerComponent* player = bus.GetPlayer ? bus.GetPlayer() : nullptr;
    return player ? player->owner()->transform->position() : engine::Vector3(1e9f, 0, 1e9f);
}

// The annex is a map of its own: the yard's pad travels there, and a save written there brings
// a restarted program back to the yard, the first map of the first group, since the travel's
// records live only as long as the program.
TEST(ShippedMaps, AGameSavedInTheAnnexRestartsInTheYard) {
    const std::filesystem::path dir = FreshDataDir("zx_e2e_annex_save");
    {
        ShippedGame game(dir);
        ASSERT_TRUE(game.RunUntilStarted());
        engine::GameObject* pad = FindInScene("Scrapyard", "ToAnnex", "Trigger");
        ASSERT_NE(pad, nullptr);
        pad->GetComponent<game::PlayerEnterTriggerDetector>()->onPlayerDetected.Invoke();
        ASSERT_TRUE(RunUntilReloaded(game, 2.0f));
        ASSERT_TRUE(game.RunUntilStarted());
        EXPECT_TRUE(SceneLoaded("Annex"));
        EXPECT_FALSE(SceneLoaded("Scrapyard"));
        EXPECT_EQ(game.Save()->CurrentMapGroupID().value_or(""), "annex");
        game.Host()->OnApplicationFocus(false);
        engine::Workers::WaitIdle(std::chrono::seconds(5));
    }
    ShippedGame again(dir);
    ASSERT_TRUE(again.RunUntilStarted());
    EXPECT_TRUE(SceneLoaded("Scrapyard"));
    EXPECT_FALSE(SceneLoaded("Annex"));
    EXPECT_EQ(again.Save()->CurrentMapGroupID().value_or(""), "g0");
    const engine::Vector3 p = PlayerPosition(*again.Bus());
    EXPECT_FLOAT_EQ(p.x, 0.0f) << "at the scene's spawn: no travel record survives a restart";
    EXPECT_FLOAT_EQ(p.z, 0.0f);
}

engine::Vector3 At(engine::GameObject* go) { return go ? go->transform().position() : engine::Vector3(1e9f, 1e9f, 1e9f); }

// The world's small scripts play where the maps place them: the "Intro" cutscene's wider shot
// after a load, the guide arrows on the bus, the annex's decorations (floating cans, the
// billboard, random crate meshes, the dog's round with the gull after it, the sign dropped on its
// stack, the delayed cave-in set off by leaving the arrival yard) and the Harbour's spray on the
// camera.
TEST(ShippedMaps, TheWorldScriptsPlayWhereTheMapsPlaceThem) {
    ShippedGame game(FreshDataDir("zx_e2e_world_scripts"));
    ASSERT_TRUE(game.RunUntilStarted());
    engine::GameObject* cameraObject = FindInBase("CameraRig", "Main Camera");
    ASSERT_NE(cameraObject, nullptr);
    auto* brain = cameraObject->GetComponent<engine::CameraBrain>();
    ASSERT_NE(brain->overrideCamera(), nullptr) << "the intro shot is live as the map opens";
    EXPECT_EQ(brain->overrideCamera()->gameObject().name(), "IntroShot");
    EXPECT_TRUE(FindInBase("Cutscenes", "IntroBanner")->activeSelf());
    game.Run(3.0f);
    EXPECT_EQ(brain->overrideCamera(), nullptr) << "the rig has the camera back";
    EXPECT_FALSE(FindInBase("Cutscenes", "IntroBanner")->activeSelf());

    // The guide aids answer the bus the quests will drive.
    game::GameEvent& bus = *game.Bus();
    engine::Transform& hero = game.Bus()->GetPlayer()->owner()->sceneObject->transform();
    engine::GameObject* grinder = FindInScene("Scrapyard", "Grinder", "Mouth");
    ASSERT_NE(grinder, nullptr);
    bus.OnShowTutorialArrow(&hero, &grinder->transform());
    bus.OnShowGoHereArrow(&grinder->transform());
    game.Run(1.0f);
    engine::GameObject* aim = FindInBase("GuideArrows", "AimArrow");
    engine::GameObject* goHere = FindInBase("GuideArrows", "GoHere");
    ASSERT_TRUE(aim && goHere);
    EXPECT_TRUE(aim->activeSelf());
    EXPECT_NEAR(aim->transform().localScale().z, (grinder->transform().position() - aim->transform().position()).magnitude(), 0.05f)
        << "the aiming arrow reaches the grinder";
    EXPECT_TRUE(goHere->activeSelf());
    EXPECT_NEAR(At(goHere).x, At(grinder).x, 0.01f);
    bus.OnHideGoHereArrow();
    game.Run(1.0f);
    EXPECT_FALSE(goHere->activeSelf());

    // Into the annex.
    FindInScene("Scrapyard", "ToAnnex", "Trigger")->GetComponent<game::PlayerEnterTriggerDetector>()->onPlayerDetected.Invoke();
    ASSERT_TRUE(RunUntilReloaded(game, 2.0f));
    ASSERT_TRUE(game.RunUntilStarted());
    ASSERT_TRUE(SceneLoaded("Annex"));
    auto in = [](std::string_view root, std::string_view rest = {}) {
        engine::Scene* s = engine::SceneManager::GetSceneByName("Annex");
        for (const auto& r : s->roots())
            if (r->name() == root) return rest.empty() ? r.get() : &r->transform().Find(rest)->gameObject();
        return static_cast<engine::GameObject*>(nullptr);
    };
    auto* billboard = in("Billboard")->GetComponent<engine::SpriteRenderer>();
    engine::Sprite* firstAd = billboard->sprite;
    const engine::Vector3 can = At(in("FloatingScrap", "Can1")), dog = At(in("Dog")), gull = At(in("Gull"));
    for (int i = 0; i < 4; ++i) EXPECT_NE(in("ScrapPile", "Crate" + std::to_string(i))->GetComponent<engine::MeshFilter>()->sharedMesh, nullptr);
    EXPECT_NEAR(At(in("Sign")).y, 1.3f, 0.01f) << "dropped onto its crate stack";
    const engine::Vector3 barrel = At(in("CaveIn", "Sinkhole/Barrel")), drum = At(in("CaveIn", "Drum1"));
    EXPECT_FALSE(in("CaveIn", "Sinkhole")->activeSelf());
    // The wrecking ball on its pad: shown again, it hangs in its raised pose at rest and swings
    // down on its hinge under four times gravity, past the bottom in about a quarter second (half
    // a second under plain gravity), keeping its distance from the jib.
    engine::GameObject* padModel = in("WreckingBallPad", "Vehicle");
    engine::GameObject* ball = in("WreckingBallPad", "Vehicle/Ball");
    const engine::Vector3 pivot = At(in("WreckingBallPad", "Vehicle/Jib"));
    padModel->SetActive(false);
    game.Frame();
    padModel->SetActive(true);
    const engine::Vector3 raised = At(ball) - pivot;
    EXPECT_NEAR(raised.x, 0.7f, 0.01f) << "back in its authored pose";
    EXPECT_NEAR(raised.y, -0.6f, 0.01f);
    float bottomAt = -1.0f, swing = 0.0f;
    for (int f = 1; f <= 36 && bottomAt < 0.0f; ++f) {
        game.Frame();
        const engine::Vector3 now = At(ball) - pivot;
        swing = std::max(swing, std::fabs(now.magnitude() - raised.magnitude()));
        if (now.x <= 0.0f) bottomAt = static_cast<float>(f) * ShippedGame::kFrame;
    }
    EXPECT_GT(bottomAt, 0.15f) << "it swings, it does not jump";
    EXPECT_LT(bottomAt, 0.35f) << "pulled down harder than gravity";
    EXPECT_LT(swing, 0.02f) << "on its hinge";
    // A second's walk towards the pad back (screen down on the pad is world (-1, 1)) leaves the
    // arrival yard.
    engine::PointerDriver::Press({540, 1300});
    game.Run(0.1f);
    engine::PointerDriver::Move({540, 1400});
    game.Run(1.0f);
    engine::PointerDriver::Release();
    EXPECT_GT(At(in("Player")).z, 2.5f) << "out of the arrival yard";
    game.Run(3.0f);
    EXPECT_NE(billboard->sprite, firstAd) << "the billboard moved on to its next picture";
    EXPECT_NE(At(in("FloatingScrap", "Can1")).y, can.y);
    EXPECT_GT((At(in("Dog")) - dog).magnitude(), 1.0f) << "the dog walks its round";
    EXPECT_LT((At(in("Gull")) - At(in("Dog"))).magnitude(), (gull - dog).magnitude()) << "the gull keeps after it";
    EXPECT_TRUE(in("CaveIn", "Sinkhole")->activeSelf()) << "the cave-in came after its delay";
    EXPECT_LT(At(in("CaveIn", "Sinkhole/Barrel")).y, barrel.y - 1.0f) << "the barrel sank";
    EXPECT_GT((At(in("CaveIn", "Drum1")) - drum).magnitude(), 0.2f) << "the drums rolled away";

    // The Harbour puts its spray on the camera.
    FindInScene("Annex", "ToYard", "Trigger")->GetComponent<game::PlayerEnterTriggerDetector>()->onPlayerDetected.Invoke();
    ASSERT_TRUE(RunUntilReloaded(game, 2.0f));
    ASSERT_TRUE(game.RunUntilStarted());
    ClearAndMoveOn(game);
    ASSERT_TRUE(SceneLoaded("Harbour"));
    engine::GameObject* spray = FindInBase("CameraRig", "Main Camera/EnvironmentVFX");
    ASSERT_NE(spray, nullptr);
    ASSERT_EQ(spray->transform().childCount(), 1);
}

// What the maps screen showed while it was open in one group.
struct MapsView {
    std::string group;
    bool locked[3] = {};
    std::string stars[3];
    int markerAt = -1;
};

int BuildPrice(game::GameEvent& bus, const char* tag) {
    game::BuildingComponent* b = Building(bus, tag);
    auto* pay = RecordOf<game::BuildingTransactorComponent>(b);
    return pay && !pay->prices.empty() ? pay->prices.front().Count() : -1;
}

// The shipped tour from a fresh save: the yard, the annex and back (reappearing beside the
// yard's pad), the first clear, the Harbour (its build prices raised by one clear) to its clear,
// the Market to its clear, and the wrap to the Harbour (raised by three clears). The maps screen,
// opened by a touch in the Harbour and in the Market, shows the groups cleared, current and locked.
TEST(DemoTour, AFreshSaveClearsTheThreeGroupsInOrderAndWrapsToTheHarbour) {
    ShippedGame game(FreshDataDir("zx_e2e_tour"), "content/demo/touches.json");
    std::vector<std::string> groups, cleared;
    std::vector<int> packerPrices, warehousePrices;
    std::vector<MapsView> views;
    engine::Vector3 backInYard(1e9f, 0, 1e9f);
    std::string group;
    int clears = 0;
    engine::Ref<game::GameManager> seen;  // empty once its scene is gone: a new load
    const char* states[3] = {"Scrapyard", "Harbour", "Market"};
    while (engine::Time::time() < 250.0f) {
        game.Frame();
        if (!game.Started()) continue;
        game::GameEvent& bus = *game.Bus();
        const std::string now = game.Save()->CurrentMapGroupID().value_or("");
        if (!seen) {  // the first started frame of each load
            seen = game.Host();
            if (now == "g1") {
                packerPrices.push_back(BuildPrice(bus, "packer"));
                warehousePrices.push_back(BuildPrice(bus, "warehouse"));
            }
            if (now == "g0" && group == "annex") backInYard = PlayerPosition(bus);
        }
        if (now != group) groups.push_back(group = now);
        if (game.Save()->GetTotalClearCount() != clears) {
            clears = game.Save()->GetTotalClearCount();
            cleared.push_back(now);
        }
        engine::GameObject* screen = FindInBase("Canvas", "MapsScreen");
        if (screen && screen->GetComponent<engine::Canvas>()->enabled() && (views.empty() || views.back().group != now)) {
            MapsView& v = views.emplace_back();
            v.group = now;
            engine::GameObject* marker = FindInBase("Canvas", "MapsScreen/Country/Content/Marker");
            for (int i = 0; i < 3; ++i) {
                const std::string path = std::string("MapsScreen/Country/Content/") + states[i];
                auto* button = FindInBase("Canvas", path)->GetComponent<game::MapsStateButton>();
                v.locked[i] = button->lockImage->gameObject().activeSelf();
                v.stars[i] = button->starText->text;
                const engine::Vector2 at = marker->GetComponent<engine::RectTransform>()->anchoredPosition;
                const engine::Vector2 magnet = button->GetMagnetIconPosition();
                if (std::abs(at.x - magnet.x) < 0.5f && std::abs(at.y - magnet.y) < 0.5f) v.markerAt = i;
            }
        }
    }
    EXPECT_EQ(groups, (std::vector<std::string>{"g0", "annex", "g0", "g1", "g2", "g1"}));
    EXPECT_EQ(cleared, (std::vector<std::string>{"g0", "g1", "g2"}));
    EXPECT_NEAR(backInYard.x, -10.5f, 0.01f) << "the travel back places the hero beside the yard's pad";
    EXPECT_NEAR(backInYard.z, 9.5f, 0.01f);
    // Base 4 and 5 with increments 1 and 0.5: factor 1.25 after one clear, 8 after three.
    EXPECT_EQ(packerPrices, (std::vector<int>{9, 36}));
    EXPECT_EQ(warehousePrices, (std::vector<int>{9, 25}));

    ASSERT_EQ(views.size(), 2u) << "the maps screen was opened in the Harbour and in the Market";
    EXPECT_EQ(views[0].group, "g1");
    EXPECT_FALSE(views[0].locked[0]);
    EXPECT_EQ(views[0].stars[0], "1");
    EXPECT_FALSE(views[0].locked[1]);
    EXPECT_TRUE(views[0].locked[2]) << "the Market is locked until the Harbour is cleared";
    EXPECT_EQ(views[0].markerAt, 1);
    EXPECT_EQ(views[1].group, "g2");
    EXPECT_EQ(views[1].stars[0], "1");
    EXPECT_EQ(views[1].stars[1], "1");
    EXPECT_FALSE(views[1].locked[2]);
    EXPECT_EQ(views[1].markerAt, 2);

    ASSERT_NE(game.Save(), nullptr);
    EXPECT_EQ(game.Save()->CurrentMapGroupID().value_or(""), "g1");
    EXPECT_EQ(game.Save()->GetTotalClearCount(), 3);
    EXPECT_TRUE(SceneLoaded("Harbour"));
}

}  // namespace
}  // namespace zx::test
