/*
 * Lists the dormant systems by name, each with a function that can create it. Building the list
 * constructs no system: a row holds just a name and the address of a Make instantiation, and a
 * system comes into being when a caller invokes that function. DormantSystems exposes the rows as
 * a read-only span.
 */
#include "game/registry/DormantSystemRegistry.h"

#include <array>

#include "game/dormant/BagUISystem.h"
#include "game/dormant/CameraInterestPosSystem.h"
#include "game/dormant/CameraPosDetectorSystem.h"
#include "game/dormant/ExplosionSystem.h"
#include "game/dormant/HealingAreaSystem.h"
#include "game/dormant/HealthBarSystem.h"
#include "game/dormant/HealthSystem.h"
#include "game/dormant/HealthUISystem.h"
#include "game/dormant/InstancingAnimationSystem.h"
#include "game/dormant/PFXApplierSystem.h"
#include "game/dormant/PFXTargetSystem.h"
#include "game/dormant/PlayerEXPDropperSystem.h"
#include "game/dormant/PlayerEXPHolderSystem.h"
#include "game/dormant/PlayerEXPUISystem.h"
#include "game/dormant/PlayerSkinSwapperSystem.h"
#include "game/dormant/PlayerSkinSystem.h"
#include "game/dormant/PlayerSkinUISystem.h"
#include "game/dormant/RagdollActivatorSystem.h"
#include "game/dormant/RagdollFaderSystem.h"
#include "game/dormant/ResObjSystem.h"
#include "game/dormant/ResultsUISystem.h"
#include "game/dormant/ResurrectorSystem.h"
#include "game/dormant/SelfExploderSystem.h"
#include "game/dormant/StaminaBarSystem.h"
#include "game/dormant/StaminaSystem.h"
#include "game/dormant/StaminaUISystem.h"
#include "game/dormant/StaticDotPoleShowerSystem.h"
#include "game/dormant/UpgradeDotPoleShowerSystem.h"
#include "game/dormant/UpgradeDotPoleSpawnerSystem.h"
#include "game/dormant/UpgradeDotPoleSystem.h"

namespace game::registry {
namespace {

// One instantiation exists per system type, which gives all of them the same signature and lets
// them share one table. S must be default-constructible and convertible by pointer to AGameSystem.
// Each call creates a fresh instance owned by the caller.
template <class S>
std::unique_ptr<AGameSystem> Make() {
    return std::make_unique<S>();
}

// Ties a name to the factory for S. The name is kept as a string_view, which does not copy the
// text, so it must outlive the table; the string literals used below do.
template <class S>
constexpr DormantSystemClass Entry(std::string_view name) {
    return {name, &Make<S>};
}

// to_array deduces the length from the rows, so adding a system takes an include and one row, with
// no count to update. The type and the string in a row are not checked against each other and have
// to be kept in step by hand.
const auto kDormantSystems = std::to_array<DormantSystemClass>({
    Entry<HealthSystem>("HealthSystem"),
    Entry<HealthUISystem>("HealthUISystem"),
    Entry<HealthBarSystem>("HealthBarSystem"),
    Entry<HealingAreaSystem>("HealingAreaSystem"),
    Entry<ExplosionSystem>("ExplosionSystem"),
    Entry<SelfExploderSystem>("SelfExploderSystem"),
    Entry<RagdollActivatorSystem>("RagdollActivatorSystem"),
    Entry<RagdollFaderSystem>("RagdollFaderSystem"),
    Entry<ResurrectorSystem>("ResurrectorSystem"),
    Entry<ResObjSystem>("ResObjSystem"),
    Entry<PFXApplierSystem>("PFXApplierSystem"),
    Entry<PFXTargetSystem>("PFXTargetSystem"),
    Entry<BagUISystem>("BagUISystem"),
    Entry<ResultsUISystem>("ResultsUISystem"),
    Entry<PlayerEXPDropperSystem>("PlayerEXPDropperSystem"),
    Entry<PlayerEXPHolderSystem>("PlayerEXPHolderSystem"),
    Entry<PlayerEXPUISystem>("PlayerEXPUISystem"),
    Entry<PlayerSkinSwapperSystem>("PlayerSkinSwapperSystem"),
    Entry<PlayerSkinUISystem>("PlayerSkinUISystem"),
    Entry<PlayerSkinSystem>("PlayerSkinSystem"),
    Entry<StaminaSystem>("StaminaSystem"),
    Entry<StaminaBarSystem>("StaminaBarSystem"),
    Entry<StaminaUISystem>("StaminaUISystem"),
    Entry<CameraInterestPosSystem>("CameraInterestPosSystem"),
    Entry<CameraPosDetectorSystem>("CameraPosDetectorSystem"),
    Entry<StaticDotPoleShowerSystem>("StaticDotPoleShowerSystem"),
    Entry<UpgradeDotPoleShowerSystem>("UpgradeDotPoleShowerSystem"),
    Entry<UpgradeDotPoleSpawnerSystem>("UpgradeDotPoleSpawnerSystem"),
    Entry<UpgradeDotPoleSystem>("UpgradeDotPoleSystem"),
    Entry<InstancingAnimationSystem>("InstancingAnimationSystem"),
});

}  // namespace

// The span views a namespace-scope array, so it does not dangle after the return, and its length
// follows the number of rows.
std::span<const DormantSystemClass> DormantSystems() { return kDormantSystems; }

}  // namespace game::registry
