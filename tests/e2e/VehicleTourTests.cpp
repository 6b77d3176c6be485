#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/Files.h"
#include "engine/runtime/Time.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/host/GameManager.h"
#include "game/machines/VehicleApplierComponent.h"
#include "game/save/SaveDataModel_v3.h"
#include "game/save/SaveJSONUtility.h"
#include "game/save/SaveManager.h"
#include "game/world/player/PlayerComponent.h"
#include "support/ShippedGame.h"

namespace zx::test {
namespace {

using game::VehicleType;

const game::SaveData::VehicleFuelRuntimeData* StoredTank(const game::SaveData& save, VehicleType type) {
    for (const auto& r : save.VehicleFuel().FuelRuntimes())
        if (r.VehicleType() == type) return &r;
    return nullptr;
}

game::VehicleApplierComponent* Slot(game::GameEvent& bus) {
    game::PlayerComponent* player = bus.GetPlayer ? bus.GetPlayer() : nullptr;
    game::VehicleApplierComponent* slot = nullptr;
    if (!player || !player->owner() || !player->owner()->TryGetComponent(slot)) return nullptr;
    return slot;
}

TEST(VehicleTour, TheDemoDrivesTheExcavatorInTheHarbourAndTheSaveHoldsItsFuel) {
    ShippedGame game(FreshDataDir("zx_e2e_vehicles"), "content/demo/touches.json");
    ASSERT_TRUE(game.RunUntilStarted());
    float excavatorFrom = -1, excavatorTo = -1;
    while (engine::Time::time() < 250.0f) {
        game.Frame();
        game::GameEvent* bus = game.Started() ? game.Bus() : nullptr;
        game::VehicleApplierComponent* slot = bus ? Slot(*bus) : nullptr;
        if (!slot || !SceneLoaded("Harbour")) continue;
        const float t = engine::Time::time();
        if (slot->currentVehicleType == VehicleType::Excavator && excavatorFrom < 0) excavatorFrom = t;
        if (slot->currentVehicleType == VehicleType::None && excavatorFrom > 0 && excavatorTo < 0) excavatorTo = t;
    }
    EXPECT_GT(excavatorFrom, 220.0f) << "boarded on its pad in the Harbour";
    EXPECT_GT(excavatorTo - excavatorFrom, 1.0f) << "driven, then returned to its pad";

    game.Host()->SaveGameData();
    std::unique_ptr<game::SaveData> stored = StoredSave();
    ASSERT_TRUE(stored);
    const auto* excavator = StoredTank(*stored, VehicleType::Excavator);
    ASSERT_NE(excavator, nullptr);
    EXPECT_LT(excavator->CurrentFuel(), 300) << "the units burnt on the ride";
    EXPECT_GT(excavator->CurrentFuel(), 280);
    EXPECT_FALSE(excavator->IsIncreasing()) << "left well above a tenth";
    for (VehicleType other : {VehicleType::Bulldozer, VehicleType::WreckingBall}) {
        const auto* tank = StoredTank(*stored, other);
        ASSERT_NE(tank, nullptr);
        EXPECT_EQ(tank->CurrentFuel(), 300) << "never driven";
    }
}

}  // namespace
}  // namespace zx::test
