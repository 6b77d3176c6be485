/*
 * Plays the shipped game and checks the menu buttons, a fading model, the widget's day streak and
 * the widget gift box. Three tests run the game in this process: they advance frames, look objects
 * up by scene, root and path, and read their live state. The streak test launches the player
 * program instead, four times on one data folder, and reads the JSON file left there. A lookup
 * gives null while its scene or object is absent, which serves as a guard inside the frame loop
 * and as the expected result once the gift box is taken.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Workers.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/ServiceCore.h"
#include "engine/ui/Selectable.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/machines/BuildingBuilderComponent.h"
#include "game/machines/BuildingTransactorComponent.h"
#include "game/save/SaveData.h"
#include "game/save/SaveManager.h"
#include "game/framework/GameEvent.h"
#include "game/world/player/PlayerComponent.h"
#include "support/ShippedGame.h"

namespace {

namespace fs = std::filesystem;
using zx::test::FindInBase;
using zx::test::SceneLoaded;
using zx::test::ShippedGame;

// Finds an object by scene name, root name and path below that root. The first root with a
// matching name decides: if the path fails there, the result is null and later roots of the same
// name are not tried. Null also covers a scene that is not loaded.
engine::GameObject* InScene(std::string_view scene, std::string_view root, std::string_view rest) {
    engine::Scene* s = engine::SceneManager::GetSceneByName(scene);
    if (!s) return nullptr;
    for (const auto& r : s->roots())
        if (r->name() == root) {
            // An empty path means the root itself, so it is answered before the search below it.
            if (rest.empty()) return r.get();
            engine::Transform* t = r->transform().Find(rest);
            return t ? &t->gameObject() : nullptr;
        }
    return nullptr;
}

// A fresh save on the demo tour: the maps button's flag is recorded in the frame in which the hero
// finishes paying the workshop, by the pay point's authored completion call; the tour's later tap
// on the button presses it in to 0.95 and lets it go back to full size.
TEST(MenuButtons, TheMapsButtonShowsWhenTheTourFinishesPayingTheWorkshop) {
    ShippedGame game(zx::test::FreshDataDir("zx_e2e_menu"), "content/demo/touches.json");
    ASSERT_TRUE(game.RunUntilStarted());
    // The times start at -1 as "not seen yet" and are written once, in the first frame that shows
    // the event. The smallest scale starts at full size and can only go down.
    float paidAt = -1.0f, flagAt = -1.0f, shopFlagAt = -1.0f, smallest = 1.0f;
    bool shownInTheYardBeforePaid = false, shopShownInTheYard = false;
    // The tour taps the maps button at 59.77 s, in the Harbour.
    while (engine::Time::time() < 61.0f) {
        game.Frame();
        if (engine::GameObject* button = FindInBase("Canvas", "MenuButtons/MapsButton"))
            smallest = std::min(smallest, button->transform().localScale().x);
        // The button's scale is sampled above this check because the tap comes in the Harbour;
        // after the check, that sample would be lost in frames without the Scrapyard.
        if (!game.Started() || !engine::SceneManager::GetSceneByName("Scrapyard")) continue;
        engine::GameObject* workshop = InScene("Scrapyard", "WorkshopBay", "Workshop");
        auto* holder = workshop ? workshop->GetComponent<game::EntityComponent>() : nullptr;
        game::Entity* entity = holder ? holder->ToEntity() : nullptr;
        auto* pay = entity ? entity->GetComponent<game::BuildingTransactorComponent>() : nullptr;
        // One time value serves the whole frame, so events noticed after the same Frame call get
        // equal stamps and can be compared for equality below.
        const float t = engine::Time::time();
        if (pay && pay->isAllPaid && paidAt < 0.0f) paidAt = t;
        if (game.Save()->Tutorial().HasTutorial(game::SaveData::OneTimeTutorialFixedID::HasShownMapsUIOnce) && flagAt < 0.0f)
            flagAt = t;
        if (game.Save()->Tutorial().HasTutorial(game::SaveData::OneTimeTutorialFixedID::HasShownShopUIOnce) &&
            shopFlagAt < 0.0f)
            shopFlagAt = t;
        engine::GameObject* maps = FindInBase("Canvas", "MenuButtons/MapsButton");
        // The payment is noted earlier in the same pass, so a button that appears in the very
        // frame of the payment does not count as shown too early.
        if (paidAt < 0.0f && maps && maps->activeInHierarchy()) shownInTheYardBeforePaid = true;
        engine::GameObject* shop = FindInBase("Canvas", "MenuButtons/ShopButton");
        if (paidAt >= 0.0f && shop && shop->activeInHierarchy()) shopShownInTheYard = true;
    }
    // This has to come first: if nothing had happened, all three times would still be -1 and the
    // equality checks below would pass.
    ASSERT_GT(paidAt, 0.0f) << "the tour pays the workshop";
    EXPECT_FLOAT_EQ(flagAt, paidAt);
    EXPECT_FLOAT_EQ(shopFlagAt, paidAt) << "the shop button shows with it";
    EXPECT_FALSE(shownInTheYardBeforePaid);
    EXPECT_TRUE(shopShownInTheYard);
    engine::GameObject* maps = FindInBase("Canvas", "MenuButtons/MapsButton");
    ASSERT_NE(maps, nullptr);
    EXPECT_TRUE(maps->activeInHierarchy());
    // The minimum covers the whole run, so a press that went deeper than 0.95 would fail here as
    // well as one that never came.
    EXPECT_NEAR(smallest, 0.95f, 1e-3f) << "the tour's taps press the button in";
    EXPECT_FLOAT_EQ(maps->transform().localScale().x, 1.0f);
}

// The water tower in the Scrapyard turns see-through while the hero stands in its ground box.
TEST(ModelFader, TheWaterTowerFadesWhileTheHeroStandsInFrontOfIt) {
    ShippedGame game(zx::test::FreshDataDir("zx_e2e_fader"));
    ASSERT_TRUE(game.RunUntilStarted());
    engine::GameObject* tank = InScene("Scrapyard", "WaterTower", "Tank");
    ASSERT_NE(tank, nullptr);
    auto* renderer = tank->GetComponent<engine::MeshRenderer>();
    const int id = engine::Shader::PropertyToID("_Color");
    // A property block without the colour counts as fully opaque, so the reading works before the
    // fader has written anything.
    auto alpha = [&] { return renderer->propertyBlock().HasColor(id) ? renderer->propertyBlock().GetColor(id).a : 1.0f; };
    EXPECT_EQ(alpha(), 1.0f);
    engine::Transform* hero = game.Bus()->GetPlayer()->owner()->transform;
    // The hero is placed directly instead of walking, and the second of play that follows gives
    // the fader time to react. After the move away, exactly 1 is expected, so the fade back must
    // be complete within its second.
    hero->set_position({-2, 0, 6});
    game.Run(1.0f);
    EXPECT_LT(alpha(), 1.0f);
    hero->set_position({6, 0, 0});
    game.Run(1.0f);
    EXPECT_EQ(alpha(), 1.0f);
}

// Four starts of the player around the 06:00 day boundary: the widget file holds the effective
// day and the streak of consecutive effective days.
TEST(Widget, TheStreakFollowsTheClockAcrossRuns) {
    // The four runs share this folder, since the streak can only grow from what the run before has
    // stored. The process id keeps test processes running at the same time apart.
    const fs::path data = zx::test::FreshDataDir("zx_e2e_widget_" + std::to_string(::getpid()));
    // Clock given to the player, then the day and streak expected in the file. At 05:59 on the
    // 28th the day is still the 27th and the streak stays 1; one minute later it is the 28th and
    // the streak becomes 2.
    struct Run {
        const char* clock;
        const char* day;
        int streak;
    } runs[] = {
        {"2026-12-27T10:00:00", "2026-12-27", 1},
        {"2026-12-28T05:59:00", "2026-12-27", 1},  // before six: the same day
        {"2026-12-28T06:00:00", "2026-12-28", 2},
        {"2026-12-29T23:00:00", "2026-12-29", 3},
    };
    for (const Run& r : runs) {
        const std::string command = "'" ZX_PLAYER "' play --content '" ZX_SOURCE_DIR "/content' --data-dir '" +
                                    data.string() + "' --seconds 1 --clock " + r.clock +
                                    " --log-level silent >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not an exit code, and WEXITSTATUS has meaning only
        // after a normal exit.
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << r.clock;
        std::ifstream in(data / "widget_data.json");
        std::stringstream text;
        text << in.rdbuf();
        // The whole file is compared as text, so key order, the four-space indent and the lack of
        // a final newline are part of the check.
        EXPECT_EQ(text.str(), std::string("{\n    \"lastLoginDate\": \"") + r.day + "\",\n    \"streak\": " +
                                  std::to_string(r.streak) + "\n}")
            << r.clock;
    }
    fs::remove_all(data);
}

}  // namespace

namespace {

// The gift box beside the route: walking in opens the reward dialog, its Get asks the launcher
// to pin the widget, the flag is saved and the box does not come back.
TEST(WidgetGiftBox, TheBoxOpensTheRewardDialogAndItsGetAsksForTheWidget) {
    // The folder is made once and used by both starts; the inner block destroys the first game
    // before the second one opens the same data.
    const fs::path data = zx::test::FreshDataDir("zx_e2e_giftbox");
    {
        ShippedGame game(data);
        ASSERT_TRUE(game.RunUntilStarted());
        game.Run(3.5f);
        engine::GameObject* box = InScene("Scrapyard", "WidgetGiftBox", "Model");
        ASSERT_NE(box, nullptr);
        engine::Transform* hero = game.Bus()->GetPlayer()->owner()->transform;
        hero->set_position({-6, 0, 9});
        game.Run(0.5f);
        engine::GameObject* get = FindInBase("Canvas", "YouGet/Panel/GetButton");
        ASSERT_NE(get, nullptr);
        // The flag is already set here, before Get is pressed, so walking into the box records it
        // and the button only adds the pin request.
        EXPECT_TRUE(game.Save()->Tutorial().HasTutorial(game::SaveData::OneTimeTutorialFixedID::HasAddedWidget));
        EXPECT_TRUE(engine::Services::widgets().pinRequests().empty()) << "not before Get";
        game.Run(1.0f);  // the dialog's opening
        get->GetComponent<engine::Button>()->Press();
        game.Run(1.0f);
        EXPECT_EQ(engine::Services::widgets().pinRequests().size(), 1u);
        EXPECT_EQ(InScene("Scrapyard", "WidgetGiftBox", "Model"), nullptr) << "the box is gone";
        // The extra frames and the wait for idle workers let work started by the save finish
        // before the game is torn down and the folder is read again.
        engine::FindObjectOfType<game::SaveManager>()->Save();
        game.Run(0.5f);
        engine::Workers::WaitIdle(std::chrono::seconds(5));
    }
    ShippedGame again(data);
    ASSERT_TRUE(again.RunUntilStarted());
    // Longer than the 3.5 seconds after which the first start found the box, so its absence is not
    // a matter of looking too soon.
    again.Run(4.0f);
    EXPECT_EQ(InScene("Scrapyard", "WidgetGiftBox", "Model"), nullptr) << "a taken box stays gone";
}

}  // namespace
