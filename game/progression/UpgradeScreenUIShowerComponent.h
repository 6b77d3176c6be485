#pragma once
#include "engine/core/Ref.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/progression/UpgradeScreenUIComponent.h"

namespace game {

// An area that opens an upgrade screen while the player stands in it.
struct UpgradeScreenUIShowerComponent : IComponent {
    // Seconds of engine time between two shows from the same area.
    static constexpr float SHOW_COOLDOWN = 1.0f;

    UpgradeScreenUIComponent::UpgradeScreenUIID upgradeScreenUIID = UpgradeScreenUIComponent::UpgradeScreenUIID::Zarvex;
    engine::Ref<ColliderTriggerProxy> colliderProxy;

    // Engine time of the last show; never reset.
    float lastShowedTime = 0.0f;
};

class UpgradeScreenUIShowerComponentGroup
    : public ComponentGroup1<UpgradeScreenUIShowerComponentGroup, UpgradeScreenUIShowerComponent> {};

}  // namespace game
