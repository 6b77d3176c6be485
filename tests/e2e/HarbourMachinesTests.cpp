#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/runtime/Time.h"
#include "game/framework/GameEvent.h"
#include "game/host/GameManager.h"
#include "game/machines/ResConverterComponent.h"
#include "game/machines/ResConverterTreasureComponent.h"
#include "game/save/SaveData.h"
#include "game/shop/CollectionPack.h"
#include "support/ShippedGame.h"

namespace zx::test {
namespace {

struct Raise {
    float at;
    int amount;
};

// The shipped tour in the Harbour: it picks up treasures and pays them into the grinder, whose
// queue opens their packs one by one, pays the estate, which then produces by the map's estate
// rule (2 every 4 s, not its own 1 every 5 s), and the map group clears through its machines: the
// progress that the warehouse line adds for the crates it is paid is what completes it.
TEST(DemoTour, TheHarbourGrinderOpensThePaidTreasuresAndTheMachinesCompleteTheClear) {
    ShippedGame game(FreshDataDir("zx_e2e_harbour_machines"), "content/demo/touches.json");
    std::vector<Raise> raises, estate;
    std::vector<std::string> packs;
    int paidTreasures = 0;
    float clearedAt = -1.0f;
    engine::Ref<game::GameManager> seen;
    while (engine::Time::time() < 180.0f && clearedAt < 0.0f) {
        game.Frame();
        if (!game.Started()) continue;
        const std::string group = game.Save()->CurrentMapGroupID().value_or("");
        if (!seen) {
            seen = game.Host();
            if (group == "g1") {
                game::GameEvent& bus = *game.Bus();
                bus.OnIncreaseProgress += [&raises](int n) { raises.push_back({engine::Time::time(), n}); };
                bus.OnMultipleConvert += [&estate](game::ResConverterComponent* c, int n) {
                    if (c && c->id == "estate") estate.push_back({engine::Time::time(), n});
                };
                bus.OnStartPayingToConvertTreasure += [&paidTreasures](game::ResConverterTreasureComponent*,
                                                                       game::ResItem*) { ++paidTreasures; };
                bus.OnOpenCollectionPackFromTreasure += [&packs](game::CollectorComponent*, game::CollectionPack* pack,
                                                                 const std::vector<game::ResCount>&, engine::Sprite*) {
                    packs.push_back(pack->name());
                };
            }
        }
        if (group == "g1" && game.Save()->GetTotalClearCount() == 2) clearedAt = engine::Time::time();
    }
    ASSERT_GT(clearedAt, 0.0f) << "the Harbour clears";
    EXPECT_EQ(paidTreasures, 2) << "both treasures lying in the yard";
    EXPECT_EQ(packs, (std::vector<std::string>{"packs/treasure_chest", "packs/treasure_chest"}));
    ASSERT_GE(estate.size(), 2u) << "the paid estate produces";
    for (size_t i = 0; i < estate.size(); ++i) {
        EXPECT_EQ(estate[i].amount, 2) << i;
        if (i > 0) {
            EXPECT_NEAR(estate[i].at - estate[i - 1].at, 4.0f, 0.05f) << i;
        }
    }
    // The packer's and the warehouse's completions, five paid crates through the warehouse line,
    // and the cleaned polluted area, which completes the 100: without the crates it stops at 75.
    std::vector<int> amounts;
    for (const Raise& r : raises) amounts.push_back(r.amount);
    EXPECT_EQ(amounts, (std::vector<int>{40, 25, 5, 5, 5, 5, 5, 10}));
}

}  // namespace
}  // namespace zx::test
