#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/EnumValues.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/SceneEvent.h"
#include "game/dormant/RecordEvent.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/IComponent.h"

namespace game {

class ResObjID;

// A world entity with health that drops items while it is damaged and when it dies, and comes
// back after a while. Live code reads only `owner` and `id`.
struct ResObjComponent : IComponent {
    enum class DropMode : std::int32_t { One = 0, All = 1 };
    enum class DropEvent : std::int32_t { Uninitialized = 0, None = 1, Drop = 2, Fly = 3 };

    struct ResDropProperties {
        static constexpr bool zxRegisteredStruct = true;
        engine::Ref<EntityComponent> prefab;
        // Drops when a draw in [0, 1.01] is at most this.
        float chance = 1.0f;
        ResObjComponent::DropEvent dropEvent = ResObjComponent::DropEvent::Uninitialized;

        EntityComponent* Prefab() const { return prefab.get(); }
        float Chance() const { return chance; }
        // Classified from the template's records on first use and kept.
        ResObjComponent::DropEvent DropEvent();
    };

    ResObjID* id = nullptr;
    std::vector<ResDropProperties> resDropPrefabs;
    DropMode dropMode = DropMode::One;
    std::vector<ResDropProperties> finalResDropPrefabs;
    DropMode finalDropMode = DropMode::One;
    std::int32_t maxDropCount = 5;
    // World units.
    float dropRadiusMax = 3.5f;
    float dropRadiusMin = 1.75f;
    engine::Vector3 dropStartPosOffset{0.0f, 2.0f, 0.0f};
    // Degrees in the horizontal plane from +X towards +Z.
    float dropAngleMin = 225.0f;
    float dropAngleMax = 405.0f;
    bool canRegenerate = true;
    engine::Ref<ColliderTriggerProxy> regenerateCollider;
    // Seconds.
    float regenerateCooldownDuration = 3.0f;
    engine::Ref<engine::Transform> regeneratePos;
    SceneEvent sceneEvent_onRegenerated;
    static constexpr float TRY_REGENERATE_AGAIN_COOLDOWN = 1.0f;

    bool canDrop = false;
    float regenerateCooldown = 0.0f;
    bool isPlayerInRegenerateCollider = false;
    RecordEvent<void()> OnRegenerated;

    void ResetRuntimeData() {
        isPlayerInRegenerateCollider = false;
        canDrop = true;
        regenerateCooldown = regenerateCooldownDuration;
    }
};

ZX_ENUM_VALUES(ResObjComponent::DropMode, One, All);
ZX_ENUM_VALUES(ResObjComponent::DropEvent, Uninitialized, None, Drop, Fly);

class ResObjComponentGroup : public ComponentGroup1<ResObjComponentGroup, ResObjComponent> {};

}  // namespace game
