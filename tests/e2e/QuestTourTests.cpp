#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Time.h"
#include "engine/ui/Graphic.h"
#include "game/progression/QuestUIData.h"
#include "game/resources/ResItem.h"
#include "game/save/SaveData.h"
#include "support/ShippedGame.h"

namespace zx::test {
namespace {

// "id:rewarded" of each saved quest record, in order, and whether each had reached `targets`.
std::vector<std::string> Records(const game::SaveData& save) {
    std::vector<std::string> out;
    for (const auto& q : save.Quests())
        out.push_back(q.ID() + ":" + (q.IsRewardApplied() ? "rewarded" : "open") + ":" + std::to_string(q.CurrentCount()));
    return out;
}

// On a fresh save the demo tour meets the Scrapyard's quests in their list order and finishes
// each (the workshop last, with the group's clear); the save written when it travels to the
// annex holds their records, and in the harbour a flying-credit burst pays the player.
TEST(QuestTour, TheDemoTourFinishesTheScrapyardsQuestsInOrderAndSavesThem) {
    ShippedGame game(FreshDataDir("zx_e2e_quests"), "content/demo/touches.json");
    ASSERT_TRUE(game.RunUntilStarted());
    engine::Ref<game::GameManager> subscribed;
    std::vector<std::string> completed;
    std::vector<std::string> atTravel;
    int flyingCredits = 0;
    bool harbour = false;
    while (engine::Time::time() < 70.0f) {
        game.Frame();
        game::GameEvent* bus = game.Started() ? game.Bus() : nullptr;
        if (!bus) continue;
        if (atTravel.empty() && SceneLoaded("Annex") && game.Save()) atTravel = Records(*game.Save());
        harbour = harbour || SceneLoaded("Harbour");
        if (subscribed) continue;
        subscribed = game.Host();
        bus->OnShowQuestUI += [&completed](const game::QuestUIData& d) {
            if (d.CurrentCount >= d.MaxCount && (completed.empty() || completed.back() != d.Text))
                completed.push_back(d.Text);
        };
        bus->OnIncreaseCollectorItemWithPos += [&flyingCredits, &harbour](game::ResCollectorComponent*,
                                                                          game::ResItem* item, int n,
                                                                          engine::Vector3) {
            if (harbour && item && item->ID() == "money" && n == 1) ++flyingCredits;
        };
    }
    ASSERT_GE(completed.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(completed.begin(), completed.begin() + 5),
              (std::vector<std::string>{"Collect trash", "Clean the yard", "Feed the grinder", "Collect money",
                                        "Build the workshop"}));
    // Counts go on until a quest is rewarded, so the first ones are past their targets.
    ASSERT_EQ(atTravel.size(), 5u);
    const std::vector<std::pair<std::string, int>> expected{{"scrapyard_collect_trash:rewarded", 5},
                                                            {"scrapyard_clean_area:rewarded", 1},
                                                            {"scrapyard_pay_grinder:rewarded", 5},
                                                            {"scrapyard_collect_money:rewarded", 5},
                                                            {"scrapyard_build_workshop:open", 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string& record = atTravel[i];
        const auto colon = record.rfind(':');
        EXPECT_EQ(record.substr(0, colon), expected[i].first);
        EXPECT_GE(std::stoi(record.substr(colon + 1)), expected[i].second) << record;
    }
    EXPECT_EQ(flyingCredits, 8);
    // The bar in the base scene shows the harbour's first quest.
    engine::GameObject* title = FindInBase("Canvas", "QuestBar/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::Text>()->text, "Collect trash");
    ASSERT_NE(game.Save(), nullptr);
    EXPECT_EQ(game.Save()->QuestsEndgame().ID(), "endgame_collect_trash");
}

}  // namespace
}  // namespace zx::test
