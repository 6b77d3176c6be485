#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/dormant/TargetType.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/framework/RecordHandle.h"

namespace game {

class ResObjTag;
struct HealthComponent;

// A trigger that heals every accepted health inside it by 1 point per cooldown.
struct HealingAreaComponent : IComponent {
    engine::Ref<ColliderTriggerProxy> colliderProxy;
    // Seconds between two heals.
    float cooldownDuration = 1.0f;
    TargetType targetType = TargetType::Player | TargetType::Other;
    // A resource object is healed only when its kind shares one of these tags.
    std::vector<ResObjTag*> targetTags;

    float cooldown = 0.0f;
    // In order of entry, each at most once. Handles, because a health destroyed inside the area
    // sends no exit.
    std::vector<RecordHandle<HealthComponent>> currenHealths;
};

class HealingAreaComponentGroup : public ComponentGroup1<HealingAreaComponentGroup, HealingAreaComponent> {};

}  // namespace game
