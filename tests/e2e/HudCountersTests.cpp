/*
 * Plays a scripted touch tour in the game up to 60 seconds of engine time and, after each frame,
 * compares what the canvas shows with what the hero carries. The loop only tallies mismatches and
 * sightings, and the expectations after it judge the totals, so one bad frame does not end the
 * run. Layout is checked by comparing pivot heights of panels with those of row marker objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/GameEvent.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResItem.h"
#include "game/save/SaveData.h"
#include "support/ShippedGame.h"

namespace {

using zx::test::CanvasText;
using zx::test::Carried;
using zx::test::FindInBase;
using zx::test::ShippedGame;

// The screen height of a UI object's pivot.
float YOf(std::string_view path) {
    engine::GameObject* go = FindInBase("Canvas", path);
    auto* rt = go ? go->GetComponent<engine::RectTransform>() : nullptr;
    // A missing object and one without a RectTransform both give -1.
    if (!rt) return -1.0f;
    rt->Sync();
    return go->transform().position().y;
}

// The demo tour on a fresh save: the money counter always reads the money the hero carries, the
// diamond panel is hidden until the first diamond and then takes the top row, pushing the money
// panel and the recent items one row down, and the bottle panel follows the bottles carried.
TEST(HudCounters, TheTourShowsTheCarriedMoneyAndTheDiamondLayoutAfterTheFirstDiamond) {
    ShippedGame game(zx::test::FreshDataDir("zx_e2e_counters"), "content/demo/touches.json");
    ASSERT_TRUE(game.RunUntilStarted());
    int framesWithMoney = 0, moneyMismatches = 0, framesWithBottles = 0, bottleMismatches = 0;
    bool diamondShownEarly = false, moneyOnTopBeforeDiamond = false, diamondLayoutSeen = false;
    std::string firstMismatch;
    while (engine::Time::time() < 60.0f) {
        game.Frame();
        game::GameEvent* bus = game.Started() ? game.Bus() : nullptr;
        // Frame has already run by now, so skipping the checks still lets time advance towards the
        // limit.
        if (!bus) continue;
        const int money = Carried(*bus, "money");
        const int diamonds = Carried(*bus, "diamond");
        const int bottles = Carried(*bus, "trash_bottle");
        // Frames without money are not compared; the frame count shows afterwards that the
        // comparison really ran.
        if (money > 0) {
            ++framesWithMoney;
            if (CanvasText("Counters/MoneyPanel/Count") != std::to_string(money)) {
                ++moneyMismatches;
                if (firstMismatch.empty())
                    firstMismatch = CanvasText("Counters/MoneyPanel/Count") + " for " + std::to_string(money);
            }
        }
        engine::GameObject* diamondPanel = FindInBase("Canvas", "Counters/DiamondPanel");
        ASSERT_NE(diamondPanel, nullptr);
        // Every frame with no diamonds counts as before the first one, so this relies on the tour
        // not dropping back to zero while the panel shows.
        if (diamonds == 0) {
            if (diamondPanel->activeSelf()) diamondShownEarly = true;
            // The heights must be exactly equal, with no tolerance. One such frame is enough.
            if (YOf("Counters/MoneyPanel") == YOf("Counters/Rows/First") &&
                YOf("Counters/Block") == YOf("Counters/Rows/Second"))
                moneyOnTopBeforeDiamond = true;
        }
        // All conditions must hold in the same frame, so a half-finished move of the panels does
        // not count.
        if (diamonds > 0 && diamondPanel->activeSelf() && CanvasText("Counters/DiamondPanel/Count") == std::to_string(diamonds) &&
            YOf("Counters/DiamondPanel") == YOf("Counters/Rows/First") &&
            YOf("Counters/MoneyPanel") == YOf("Counters/Rows/Second") &&
            YOf("Counters/Block") == YOf("Counters/Rows/Third"))
            diamondLayoutSeen = true;
        if (bottles > 0) {
            ++framesWithBottles;
            // The newest item panel is the first child of the item list.
            engine::GameObject* items = FindInBase("Canvas", "Counters/Block/Items");
            bool found = false;
            // The panel may be at any position: with 3 bottles, one active child whose Count reads
            // "3" will do. A missing list leaves found false and counts as a mismatch.
            for (int i = 0; items && i < items->transform().childCount(); ++i) {
                engine::GameObject& panel = items->transform().GetChild(i).gameObject();
                auto* count = panel.transform().Find("Count");
                if (panel.activeSelf() && count && count->gameObject().GetComponent<engine::Text>()->text == std::to_string(bottles))
                    found = true;
            }
            if (!found) ++bottleMismatches;
        }
    }
    EXPECT_GT(framesWithMoney, 600) << "the tour carries money for more than ten seconds";
    EXPECT_EQ(moneyMismatches, 0) << firstMismatch;
    // At the 60 frames a second implied by the money check, this is more than five seconds.
    EXPECT_GT(framesWithBottles, 300);
    EXPECT_EQ(bottleMismatches, 0);
    EXPECT_FALSE(diamondShownEarly) << "the diamond panel waits for the first diamond";
    EXPECT_TRUE(moneyOnTopBeforeDiamond);
    EXPECT_TRUE(diamondLayoutSeen);
    EXPECT_TRUE(game.Save()->Tutorial().HasTutorial(game::SaveData::OneTimeTutorialFixedID::HasGotDiamondOnce));
}

}  // namespace
