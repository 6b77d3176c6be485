/*
 * Tests the link that brings a converter's output to the pile of a shelf, with converter, link and
 * shelf running together. MakePress puts converter and link on one entity, Feed queues input
 * directly, and after some stepped seconds the shelf's stock is compared with what the converter
 * still stores. Output must be in one place or the other at each check, also while the link has no
 * pile to deliver to.
 */
#include <gtest/gtest.h>

#include "game/machines/ResConverterComponent.h"
#include "game/machines/ResConverterToKeeperComponent.h"
#include "game/resources/KeeperFixture.h"

using namespace keepertest;

namespace {

using FM = game::ResConverterFromProcessor::FromMode;
using TM = game::ResConverterToProcessor::ToMode;

class ResConverterToKeeperTest : public KeeperFixture {
protected:
    // A press turning 1 paper into 2 glass each second, linked to the pile of `shelf` (or to
    // nothing).
    game::ResConverterComponent* MakePress(game::EntityComponent* shelf) {
        engine::GameObject& go = activeScene().CreateGameObject("Press");
        go.transform().set_position({4.0f, 0.0f, 0.0f});
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<game::ResConverterComponent>();
        record->resItemList = list;
        record->fromMode = FM::All;
        record->fromItems = {{paper, 1}};
        record->toMode = TM::All;
        record->toItems = {{glass, 2}};
        record->baseConvertDuration = 1.0f;
        record->isInitiallyActive = true;
        holder.components.emplace_back(std::move(record));
        // The link joins the same entity before Initialize, so converter and link are set up
        // together.
        auto link = std::make_unique<game::ResConverterToKeeperComponent>();
        link->resKeeperEC = shelf;
        holder.components.emplace_back(std::move(link));
        game::Entity* e = Initialize(holder);
        // `record` has been moved from, so the converter is fetched from the initialized entity.
        return e->GetComponent<game::ResConverterComponent>();
    }
    // Queues one batch per unit without a player or a payment: Feed(press, 2) makes two
    // conversions of 2 glass each.
    void Feed(game::ResConverterComponent* c, int units) {
        for (int i = 0; i < units; ++i) c->fromProcessor->IncreaseUnconvertedCount({{paper, 1}});
    }
    // Adding 0.5 rounds to the nearest frame count. Truncation alone could turn 1.1 s into 21
    // frames instead of 22.
    void Seconds(float s) { Step(static_cast<int>(s / 0.05f + 0.5f), 0.05f); }
    static int Stored(game::ResConverterComponent* c) {
        int n = 0;
        for (const auto& r : c->toProcessor->GetConverted()) n += r.count;
        return n;
    }
};

TEST_F(ResConverterToKeeperTest, EachConversionFillsTheShelfAndOutputThatWaitedForAMissingPileGoesWithTheNext) {
    Shelf shelf = MakeShelf({.targets = {glass}, .pile = true, .id = "shelf"});
    auto* holder = shelf.go->GetComponent<game::EntityComponent>();
    game::ResConverterComponent* press = MakePress(holder);
    Feed(press, 2);
    Seconds(1.1f);
    EXPECT_EQ(Stacks(shelf.keeper), (std::vector<std::string>{"glass:2"})) << "unlocked: the shelf sells it";
    EXPECT_EQ(Stored(press), 0);
    Seconds(1.0f);
    EXPECT_EQ(Stacks(shelf.keeper), (std::vector<std::string>{"glass:4"}));
    Seconds(1.0f);
    EXPECT_EQ(Models(shelf.pile), 4u) << "the delivered units fly onto the pile";

    // A link whose pile cannot be found keeps the output; once found, the next conversion brings it.
    auto* link = press->owner()->GetComponent<game::ResConverterToKeeperComponent>();
    // Both fields are cleared so that the link has neither a keeper nor a holder to find one from.
    // Setting `resKeeperEC` again is enough to resume deliveries.
    link->resKeeper = nullptr;
    link->resKeeperEC = nullptr;
    Feed(press, 2);
    Seconds(1.1f);
    EXPECT_EQ(Stored(press), 2);
    EXPECT_EQ(Stock(shelf.keeper, glass), 4);
    link->resKeeperEC = holder;
    Seconds(1.0f);
    EXPECT_EQ(Stored(press), 0);
    // 4 from before, 2 that waited and 2 from this conversion.
    EXPECT_EQ(Stock(shelf.keeper, glass), 8);
}

}  // namespace
