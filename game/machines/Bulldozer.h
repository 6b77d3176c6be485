#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/RecordHandle.h"

namespace engine {
class Animator;
class Collider;
class Transform;
}  // namespace engine

namespace game {

class ColliderTriggerProxy;
class ResItem;
struct ResDropComponent;
struct SplitObjComponent;

// A bulldozer model outside the vehicle systems: scoops loose drops by itself into a heap that
// rolls as it moves, and plays its attack at a breakable object nearby. It talks to no system.
class Bulldozer : public engine::Behaviour {
public:
    static constexpr const char* Parameter_Attack = "boo_attack";
    // Seconds between two searches for a target.
    static constexpr float CHECK_INTERVAL = 0.1f;

    engine::Ref<engine::Animator> animator;
    bool isFindOverlap = true;
    float findOverlapRadius = 1.66f;
    engine::Ref<engine::Transform> findOverlapPosition;
    float maxDistanceToTarget = 5.0f;
    float wheelRadius = 1.0f;
    std::vector<engine::Ref<engine::Transform>> wheels;
    engine::Ref<ColliderTriggerProxy> scoopCollider;
    engine::Vector3 scoopAreaRange{4.0f, 0.5f, 0.1f};
    float scoopedResDropRollRadius = 0.3f;
    float scoopCenteringSpeed = 1.0f;
    engine::Ref<engine::Transform> scoopDirtVisual;
    float scoopDirtVisualMasScaleY = 2.2f;
    int referenceMaxScoopedResDrops = 20;
    std::vector<ResItem*> excludeResItemsFromScoop;

    engine::Ref<engine::Transform> scroopTransform;
    RecordHandle<SplitObjComponent> currentSplitObj;
    std::vector<RecordHandle<ResDropComponent>> scoopedResDrops;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Scoop(engine::Collider& other);
    void FindTarget();
    void SetAttack(bool value);
    void UpdateHeap(float deltaTime);

    float checkCountdown_ = 0.0f;
    engine::Vector3 lastWheelPosition_;
    engine::Vector3 lastHeapPosition_;
};

}  // namespace game
