#pragma once
#include <map>
#include <vector>

#include "engine/core/EnumValues.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class EntityComponent;
class Upgrade;

// A named parent under which the level models of an upgrade are placed.
struct UpgradeModel {
    static constexpr bool zxRegisteredStruct = true;

    engine::Ref<engine::Transform> parent;
};

// The upgrades an entity owns, with their current level and sub-level.
struct UpgradeHolderComponent : IComponent {
    enum class UpgradeTarget { Player = 0, Map = 1 };

    struct UpgradeRuntime {
        static constexpr bool zxRegisteredStruct = true;

        UpgradeRuntime() = default;
        UpgradeRuntime(Upgrade* upgrade, int level);

        Upgrade* upgrade = nullptr;
        int level = 0;
        int subLevel = 0;

        int Level() const { return level; }
        int SubLevel() const { return subLevel; }
        // Clamped to 0 .. the last level of the upgrade.
        void set_Level(int value);
        // Clamped to 0 .. subLevelCount, inclusive.
        void set_SubLevel(int value);
    };

    // Where the levels are saved: the player-wide list or the current map group's.
    UpgradeTarget upgradeTarget = UpgradeTarget::Player;
    std::vector<UpgradeRuntime> upgrades;
    std::vector<UpgradeModel> upgradeModels;
    // Empty: the holder's own transform (filled at the first set-up).
    engine::Ref<engine::Transform> defaultVFXPos;
    engine::Ref<EntityComponent> vfxPrefab;
    engine::Vector3 vfxPosOffset{0.0f, -0.5f, 0.0f};

    bool isInitialized = false;
    // The holder's local x scale at its first set-up.
    float intialScale = 1.0f;
    int currentScaleIncrementKeyCount = 0;
    std::map<int, float> scaleIncrements;
    float currentScale = 1.0f;

    // The first runtime of that upgrade, or null.
    UpgradeRuntime* FindRuntime(const Upgrade* upgrade);
};
ZX_ENUM_VALUES(UpgradeHolderComponent::UpgradeTarget, Player, Map);

class UpgradeHolderComponentGroup : public ComponentGroup1<UpgradeHolderComponentGroup, UpgradeHolderComponent> {};

}  // namespace game
