#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/IComponent.h"

namespace game {

class Upgrade;
struct UpgradeDotPoleComponent;
struct UpgradeHolderComponent;

// A volume that opens an in-world upgrade sign for one upgrade while an upgrade holder stands in
// it. Its system is never created; the building payment still addresses it on its entity.
struct UpgradeDotPoleShowerComponent : IComponent {
    bool isInitiallyActive = false;
    Upgrade* upgrade = nullptr;
    engine::Ref<ColliderTriggerProxy> colliderProxy;
    engine::Ref<engine::Transform> showPos;

    bool isActive = false;
    UpgradeHolderComponent* currentHolder = nullptr;
    UpgradeDotPoleComponent* currentDotPole = nullptr;
    RuntimeCallback<void()> OnDotPoleSpawned;
    RuntimeCallback<void()> OnDotPoleRemoved;
    RuntimeCallback<void()> OnActivated;
    RuntimeCallback<void()> OnDeactivated;
};

}  // namespace game
