/*
 * Checks travel between map groups: the place of the player and the loaded maps are recorded on
 * leaving a group and replayed on coming back to it. StartRun plays one program start up to the
 * running game, and calling it again stands for a reload, with the save, the inter-scene state and
 * the bus carried over. Further tests cover the scene scripts that trigger travel, with and
 * without a host, and the turning of an authored message into pop-up data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Content.h"
#include "game/host/GEInvoker_SetCurrentMapGroupID.h"
#include "game/host/GEInvoker_SetIntersceneMidLoad.h"
#include "game/world/maps/IntersceneManagerComponent.h"
#include "game/world/maps/IntersceneManagerSystem.h"
#include "MapTestWorld.h"
#include "game/host/HostFixture.h"
#include "support/TempContent.h"

namespace game::test {
namespace {

// Compares axis by axis within float tolerance, so a failure names the axis that is off.
void ExpectAt(const engine::GameObject& go, engine::Vector3 expected) {
    const engine::Vector3 p = go.transform().position();
    EXPECT_FLOAT_EQ(p.x, expected.x);
    EXPECT_FLOAT_EQ(p.y, expected.y);
    EXPECT_FLOAT_EQ(p.z, expected.z);
}

// Each run boots the base scene anew over the same save tree and the same run-time asset, as a
// reload within one program run does.
class TravelTest : public MapWorldTest {
protected:
    void StartRun() {
        // The system of the run before is destroyed before its scene is replaced; in the first run
        // there is none.
        if (system) system->Destroy();
        BootWorld([this](engine::Scene& s) {
            // The inter-scene object has the lower spawn order and is therefore converted before
            // the player.
            player = &Marked(s, "Player", 1, std::make_unique<PlayerComponent>());
            auto record = std::make_unique<IntersceneManagerComponent>();
            // Points at the fixture's state, which outlives the scene; this is how a record made
            // in one run reaches the next.
            record->runtime = &interscene;
            Marked(s, "Interscene", 0, std::move(record));
        });
        system = std::make_unique<IntersceneManagerSystem>();
        system->gameEvent = &bus;
        system->entityManager = entityManager.get();
        system->SetupEvents();
        // Looks the player up at each query and gives null until its object has been converted,
        // since the holder has no owner before that.
        bus.GetPlayer = [this]() -> PlayerComponent* {
            Entity* e = player->GetComponent<EntityComponent>()->owner();
            return e ? e->GetComponent<PlayerComponent>() : nullptr;
        };
        StartManager();
        system->Load(save());
        // The first map needs two frames to load and be set up. Only then does StartGame replay a
        // record, whose maps need two frames of their own.
        manager->LoadFirstMap({});
        Step(2);
        system->StartGame();
        Step(2);
    }

    std::vector<Map*> Loaded() const { return manager->GetLoadedMaps(); }

    std::unique_ptr<IntersceneManagerSystem> system;
    engine::GameObject* player = nullptr;
};

TEST_F(TravelTest, GoingAToBToAReplaysTheSpawnPointAndTheLoadedMaps) {
    StartRun();
    EXPECT_FALSE(interscene.IsInitialLoad());
    bus.OnLoadMapAdditive(&annex);
    Step(2);
    ASSERT_EQ(Loaded(), (std::vector<Map*>{&yard, &annex}));
    // Both positions are recorded while g0 is current. The second call overwrites the first, so
    // (5, 0, 2) is the place to return to.
    bus.OnSetIntersceneMidLoad({9.0f, 9.0f, 9.0f});
    bus.OnSetIntersceneMidLoad({5.0f, 0.0f, 2.0f});
    ASSERT_EQ(interscene.MidLoadDatas().size(), 1u) << "recording again in a group replaces its record";
    // Changes the current group in the save; the loaded scenes stay as they are until the next
    // run.
    bus.OnSetCurrentMapGroupID("g1");

    StartRun();
    EXPECT_EQ(save().CurrentMapGroupID(), std::optional<std::string>("g1"));
    EXPECT_EQ(Loaded(), (std::vector<Map*>{&harbour}));
    // The waiting record belongs to g0, so in g1 the player stays where it was authored.
    ExpectAt(*player, {0.0f, 0.0f, 0.0f});
    ASSERT_EQ(interscene.MidLoadDatas().size(), 1u) << "another group's record waits";
    bus.OnSetCurrentMapGroupID("g0");

    int intros = 0;
    // Installed before the run, because the intros play while it starts. The yard counts twice:
    // once as the first map and once as a replayed map that is already loaded, which plays its
    // intro without loading again.
    bus.OnPlayCutscene += [&](std::string name) { intros += name == "Intro" ? 1 : 0; };
    StartRun();
    ExpectAt(*player, {5.0f, 0.0f, 2.0f});
    EXPECT_EQ(Loaded(), (std::vector<Map*>{&yard, &annex}));
    EXPECT_EQ(intros, 3) << "the first map's load, and both replayed maps";
    EXPECT_TRUE(interscene.MidLoadDatas().empty()) << "a record is consumed";

    // With the record used up, a further run in the same group starts plainly: the first map only
    // and the player at its authored place.
    StartRun();
    EXPECT_EQ(Loaded(), (std::vector<Map*>{&yard}));
    ExpectAt(*player, {0.0f, 0.0f, 0.0f});
}

TEST_F(TravelTest, WithoutAPlayerTheMapsAreStillReplayed) {
    // The record is written by hand and lists only the annex; the yard in the result comes from
    // the ordinary first load.
    interscene.MidLoadDatas().emplace_back("g0", engine::Vector3{1.0f, 0.0f, 0.0f}, std::vector<Map*>{&annex});
    // Without a player there is nobody to move, but the maps must be loaded and the record
    // consumed all the same.
    bus.GetPlayer = [] { return static_cast<PlayerComponent*>(nullptr); };
    BootWorld([this](engine::Scene& s) {
        auto record = std::make_unique<IntersceneManagerComponent>();
        record->runtime = &interscene;
        Marked(s, "Interscene", 0, std::move(record));
    });
    system = std::make_unique<IntersceneManagerSystem>();
    system->gameEvent = &bus;
    system->SetupEvents();
    StartManager();
    manager->LoadFirstMap({});
    Step(2);
    system->StartGame();
    Step(2);
    EXPECT_EQ(Loaded(), (std::vector<Map*>{&yard, &annex}));
    EXPECT_TRUE(interscene.MidLoadDatas().empty());
}

// The Host object of this world carries the map manager alone. The scripts find no game host to
// raise their events through, and invoking them must pass quietly without reaching the bus.
TEST_F(TravelTest, SceneScriptsDoNothingWithoutAHost) {
    BootWorld([](engine::Scene& s) {
        auto& go = s.CreateGameObject("Door");
        go.AddComponent<GEInvoker_SetIntersceneMidLoad>().playerSpawnPos.reset(&go.transform());
        go.AddComponent<GEInvoker_SetCurrentMapGroupID>();
    });
    int raised = 0;
    bus.OnSetIntersceneMidLoad += [&](engine::Vector3) { ++raised; };
    bus.OnReloadGame += [&] { ++raised; };
    engine::GameObject& door = *activeScene().roots().back();
    door.GetComponent<GEInvoker_SetCurrentMapGroupID>()->set_Map(&harbour);
    door.GetComponent<GEInvoker_SetIntersceneMidLoad>()->InvokeGE();
    door.GetComponent<GEInvoker_SetCurrentMapGroupID>()->InvokeGE();
    EXPECT_EQ(raised, 0);
}

// Asset references are written without the assets folder and the file ending, so "ui/skull" stands
// for the first file written here. The files have to be in place before the prefab is requested.
TEST(IntersceneMessageTest, TheAuthoredMessageLoadsAndBecomesASpecialPopUp) {
    zx::test::TempContent content;
    content.Write("assets/ui/skull.json", R"({"type": "Sprite", "size": [64, 64]})");
    content.Write("assets/states/interscene.json", R"({"type": "IntersceneRuntime"})");
    content.Write("prefabs/Interscene.json", R"({
        "name": "Interscene",
        "components": [{"type": "EntityComponent", "components": [{
            "type": "IntersceneManagerComponent",
            "runtime": {"$asset": "states/interscene"},
            "deadRecentlyMessage": {"upperText": "Ouch", "text": "You fainted", "textColor": [1, 0.5, 0, 1],
                                    "icon": {"$asset": "ui/skull"}, "pos": [0, 120]}}]}]})");
    IntersceneManagerComponent* record = nullptr;
    // No entity has been made from the prefab, so the record is read straight from its holder.
    ASSERT_TRUE(engine::Content::Prefab("Interscene").GetComponent<EntityComponent>()->TryGetComponentRaw(record));
    ASSERT_NE(record->runtime, nullptr);
    const IntersceneManagerComponent::Message& message = record->deadRecentlyMessage;

    // The conversion uses only the message passed in, so a system without a bus or an entity
    // manager is enough.
    IntersceneManagerSystem system;
    const PopUpParameter_Special p = system.GetPopUpParameter(message);
    ASSERT_NE(p.Icon, nullptr);
    EXPECT_EQ(p.Icon, message.Icon());
    EXPECT_EQ(p.Icon->name(), "ui/skull");
    EXPECT_EQ(p.Text, "You fainted");
    EXPECT_EQ(p.UpperText, "Ouch");
    EXPECT_EQ(p.TextColor, engine::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(p.Pos, engine::Vector2(0, 120));

    // Unauthored, the message is white text without an icon at the centre.
    const PopUpParameter_Special empty = system.GetPopUpParameter(IntersceneManagerComponent::Message{});
    EXPECT_EQ(empty.Icon, nullptr);
    EXPECT_EQ(empty.TextColor, engine::Color::white());
    EXPECT_TRUE(empty.Text.empty() && empty.UpperText.empty());
}

class TravelScriptTest : public zx::test::HostFixture {};

TEST_F(TravelScriptTest, ScriptsRaiseThroughTheHostOfTheScene) {
    Map harbour, lighthouse;
    MapGroup g1;
    g1.id = "g1";
    harbour.id = "harbour";
    harbour.mapGroup = &g1;
    lighthouse.id = "lighthouse";
    // Set before BootHost, so the door is part of the scene when the host starts.
    dressScene = [](engine::Scene& s) {
        auto& door = s.CreateGameObject("Door");
        door.transform().set_position({4.0f, 0.0f, -3.0f});
        door.AddComponent<GEInvoker_SetIntersceneMidLoad>().playerSpawnPos.reset(&door.transform());
        door.AddComponent<GEInvoker_SetCurrentMapGroupID>();
    };
    BootHost();
    StepUntilStarted();
    std::vector<std::string> raised;
    // Plain assignment replaces whatever handlers the host installed, so the events are only
    // written down and no group change or reload takes place.
    bus().OnSetIntersceneMidLoad = [&](engine::Vector3 p) {
        raised.push_back("midload " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.z)));
    };
    bus().OnSetCurrentMapGroupID = [&](std::string id) { raised.push_back("group " + id); };
    bus().OnReloadGame = [&] { raised.push_back("reload"); };
    engine::GameObject& door = *engine::SceneManager::GetActiveScene()->roots().back();
    auto* travel = door.GetComponent<GEInvoker_SetCurrentMapGroupID>();
    door.GetComponent<GEInvoker_SetIntersceneMidLoad>()->InvokeGE();
    // A grouped map is announced by the id of its group, here "g1", followed by a reload request.
    // The lighthouse has no group and is announced by its own id, and clearing reloadGame leaves
    // out the reload.
    travel->set_Map(&harbour);
    travel->InvokeGE();
    travel->set_Map(&lighthouse);
    travel->reloadGame = false;
    travel->InvokeGE();
    EXPECT_EQ(raised, (std::vector<std::string>{"midload 4,-3", "group g1", "reload", "group lighthouse"}));
}

}  // namespace
}  // namespace game::test
