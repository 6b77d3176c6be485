#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ShippedGame.h"
#include "engine/io/Files.h"
#include "game/save/SaveData.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/Entity.h"
#include "game/machines/BuildingComponent.h"
#include "game/machines/BuildingTransactorComponent.h"
#include "game/machines/ResConverterComponent.h"
#include "game/resources/ResItem.h"
#include "game/world/maps/MapManagerCachedMachine.h"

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

}  // namespace
}  // namespace zx::test
