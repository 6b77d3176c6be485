#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/RecordHandle.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class BuildingTag;
struct BuildingComponent;

// An excavator model outside the vehicle systems: shakes its arm while a building of the target
// tag stands near.
class Excavator : public engine::Behaviour {
public:
    static constexpr const char* Parameter_DropShake = "boo_dropShake";
    // Seconds between two searches.
    static constexpr float CHECK_INTERVAL = 0.5f;

    engine::Ref<engine::Animator> animator;
    BuildingTag* targetDropShakeBuildingTag = nullptr;
    float findOverlapRadius = 1.66f;
    engine::Ref<engine::Transform> findOverlapPosition;
    float maxDistanceToTargetBuilding = 4.44f;

    RecordHandle<BuildingComponent> currentBuilding;

    void OnEnable() override { checkCountdown_ = 0.0f; }
    void Update() override;

private:
    void Find();
    void SetShake(bool value);
    float checkCountdown_ = 0.0f;
};

}  // namespace game
