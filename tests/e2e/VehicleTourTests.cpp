/*
 * Plays the recorded demo to check two vehicle rides, the excavator's in the Harbour and the
 * bulldozer's in the annex, and the fuel each leaves in the save. Both tests step the game frame
 * by frame, watch the hero's current vehicle type, and take the change from none to a vehicle and
 * back as boarding and return. The excavator test saves by hand once its loop ends, whereas the
 * bulldozer test waits for the save the game writes on its way back to the yard.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Files.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/host/GameManager.h"
#include "game/machines/VehicleApplierComponent.h"
#include "game/machines/VehicleBulldozerComponent.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResDropComponent.h"
#include "game/save/SaveDataModel_v3.h"
#include "game/save/SaveJSONUtility.h"
#include "game/save/SaveManager.h"
#include "game/world/player/PlayerComponent.h"
#include "support/ShippedGame.h"

namespace zx::test {
namespace {

using game::VehicleType;

// The result points at the save's own record, so the SaveData has to outlive it. Null means the
// save holds no tank of that type.
const game::SaveData::VehicleFuelRuntimeData* StoredTank(const game::SaveData& save, VehicleType type) {
    for (const auto& r : save.VehicleFuel().FuelRuntimes())
        if (r.VehicleType() == type) return &r;
    return nullptr;
}

// Null while there is no player or it has no such component; both tests skip those frames.
game::VehicleApplierComponent* Slot(game::GameEvent& bus) {
    game::PlayerComponent* player = bus.GetPlayer ? bus.GetPlayer() : nullptr;
    game::VehicleApplierComponent* slot = nullptr;
    if (!player || !player->owner() || !player->owner()->TryGetComponent(slot)) return nullptr;
    return slot;
}

// Fetches another component from the entity that owns the slot. The owner is dereferenced
// unchecked, so the slot must have one, and the caller tests the result for null.
template <class T>
T* OnPlayer(game::VehicleApplierComponent& slot) {
    T* record = nullptr;
    slot.owner()->TryGetComponent(record);
    return record;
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
        // Needs a boarding time first, or the frames on foot before the ride would count as the
        // return.
        if (slot->currentVehicleType == VehicleType::None && excavatorFrom > 0 && excavatorTo < 0) excavatorTo = t;
    }
    EXPECT_GT(excavatorFrom, 220.0f) << "boarded on its pad in the Harbour";
    // A ride that did not end leaves the end at -1, so boarding at 230 would give -231 and fail.
    EXPECT_GT(excavatorTo - excavatorFrom, 1.0f) << "driven, then returned to its pad";

    game.Host()->SaveGameData();
    std::unique_ptr<game::SaveData> stored = StoredSave();
    ASSERT_TRUE(stored);
    const auto* excavator = StoredTank(*stored, VehicleType::Excavator);
    ASSERT_NE(excavator, nullptr);
    EXPECT_LT(excavator->CurrentFuel(), 300) << "the units burnt on the ride";
    // Together with the check above this accepts 281 to 299: some fuel was burnt, but not much.
    EXPECT_GT(excavator->CurrentFuel(), 280);
    EXPECT_FALSE(excavator->IsIncreasing()) << "left well above a tenth";
    const auto* ball = StoredTank(*stored, VehicleType::WreckingBall);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->CurrentFuel(), 300) << "never driven";
    const auto* bulldozer = StoredTank(*stored, VehicleType::Bulldozer);
    ASSERT_NE(bulldozer, nullptr);
    EXPECT_EQ(bulldozer->CurrentFuel(), 300) << "the yard's clear refilled what the annex ride burnt";
}

// In the annex the hero stops on the bulldozer's pad, drives it into the loose bottles lying on the
// yard's floor, brings them back in the blade with the magnet off and stops on the empty pad, which
// returns the bulldozer and lets the bottles fall onto the floor. The save written by the travel back
// to the yard holds the burnt tank.
TEST(VehicleTour, TheDemoDrivesTheBulldozerInTheAnnexAndTheSaveHoldsItsFuel) {
    ShippedGame game(FreshDataDir("zx_e2e_bulldozer"), "content/demo/touches.json");
    ASSERT_TRUE(game.RunUntilStarted());
    float from = -1, to = -1;
    std::size_t mostScooped = 0;
    // Handles, not raw pointers, because the drops are looked up again after the blade has let
    // them go, when one may no longer resolve.
    std::vector<game::RecordHandle<game::ResDropComponent>> carried;
    bool magnetRested = true;
    float lowestAfter = 1.0f;
    std::unique_ptr<game::SaveData> storedInYard;
    // Ends as soon as a save has been read in the yard; the 40 seconds are the limit if that does
    // not happen.
    while (engine::Time::time() < 40.0f && !storedInYard) {
        game.Frame();
        game::GameEvent* bus = game.Started() ? game.Bus() : nullptr;
        game::VehicleApplierComponent* slot = bus ? Slot(*bus) : nullptr;
        if (!slot) continue;
        // Waits for the return time, since a save read in the yard before the ride would end the
        // loop too early.
        if (to > 0 && SceneLoaded("Scrapyard")) {
            storedInYard = StoredSave();
            continue;
        }
        if (!SceneLoaded("Annex")) continue;
        const float t = engine::Time::time();
        auto* bulldozer = OnPlayer<game::VehicleBulldozerComponent>(*slot);
        auto* collector = OnPlayer<game::ResCollectorComponent>(*slot);
        ASSERT_TRUE(bulldozer && collector);
        // The order of the branches matters: the last one sets the return time, which sends later
        // frames on foot to the middle one, so the release is checked on a single frame.
        if (slot->currentVehicleType == VehicleType::Bulldozer) {
            if (from < 0) from = t;
            // Copied on every frame of the ride because the blade's list is already empty on the
            // return frame. The peak is kept apart: five scooped and one lost on the way would
            // leave 4 here but a peak of 5.
            carried = bulldozer->scoopedResDrops;
            mostScooped = std::max(mostScooped, carried.size());
            magnetRested = magnetRested && !collector->isActive;
        } else if (to > 0) {
            // Follows the bottles down after the release and keeps the lowest height reached; a
            // drop that no longer resolves is skipped here, though it fails the test on the return
            // frame.
            for (const auto& h : carried)
                if (game::ResDropComponent* drop = h.get())
                    lowestAfter = std::min(lowestAfter, drop->owner()->sceneObject->transform().position().y);
        } else if (from > 0) {
            to = t;
            EXPECT_TRUE(bulldozer->scoopedResDrops.empty());
            EXPECT_TRUE(collector->isActive) << "the magnet works again on foot";
            for (const auto& h : carried) {
                game::ResDropComponent* drop = h.get();
                ASSERT_NE(drop, nullptr);
                engine::Transform& at = drop->owner()->sceneObject->transform();
                EXPECT_EQ(at.parent(), nullptr) << "off the blade";
                // A solid collider on a body that is not kinematic is what lets physics drop the
                // bottle and the floor stop it.
                EXPECT_FALSE(drop->collider->isTrigger);
                ASSERT_NE(drop->collider->attachedRigidbody(), nullptr);
                EXPECT_FALSE(drop->collider->attachedRigidbody()->isKinematic);
                EXPECT_LT(engine::Vector3::Distance(at.position(), slot->owner()->sceneObject->transform().position()), 2.0f)
                    << "fallen out of the blade beside the pad";
            }
        }
    }
    ASSERT_GT(from, 0.0f) << "boarded on its pad in the annex";
    ASSERT_GT(to, from) << "returned to its pad in the annex";
    EXPECT_TRUE(magnetRested) << "the magnet ignores drops while the bulldozer is driven";
    EXPECT_EQ(carried.size(), 4u) << "the four bottles rode the blade to the pad";
    EXPECT_EQ(mostScooped, 4u);
    // Leaves a little room for sinking in at contact: -0.05 passes, while a bottle that fell
    // through the floor to -0.5 fails.
    EXPECT_GT(lowestAfter, -0.1f) << "the released bottles came to rest on the floor";

    ASSERT_TRUE(storedInYard) << "the travel back to the yard saved";
    const auto* tank = StoredTank(*storedInYard, VehicleType::Bulldozer);
    ASSERT_NE(tank, nullptr);
    EXPECT_LT(tank->CurrentFuel(), 300) << "the units burnt on the ride";
    // With the check above, 296 to 299 units may remain, so this short ride burns between one and
    // four.
    EXPECT_GE(tank->CurrentFuel(), 296);
    EXPECT_FALSE(tank->IsIncreasing()) << "left well above a tenth";
}

}  // namespace
}  // namespace zx::test
