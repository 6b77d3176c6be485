#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/IComponent.h"

namespace game {

class HealthBarAnimationState;

// A world-space bar over an entity with health: a fill that slides left as health is lost, a
// trailing fill, and a knock-out part played when the health dies.
struct HealthBarComponent : IComponent {
    engine::Ref<engine::Transform> fillParent;
    engine::Ref<engine::SpriteRenderer> fillBar;
    engine::Ref<engine::SpriteRenderer> fillBarDelayed;
    engine::AnimationCurve showAnimationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Euler degrees.
    engine::Vector3 defaultRot;
    bool isLookingAtCamera = true;
    // Per second, and in local units behind the fill.
    static constexpr float FILL_BAR_DELAYED_SPEED = 3.0f;
    static constexpr float FILL_BAR_DELAYED_OFFSET_X = 0.05f;
    engine::Ref<engine::Transform> koParent;
    engine::AnimationCurve koScaleCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve koRotationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<EntityComponent> koVFXPrefab;

    // None while hiding.
    engine::Ref<engine::Transform> targetPos;
    std::shared_ptr<HealthBarAnimationState> currentAnimationState;
    engine::Ref<engine::Transform> mainCamera;
};

class HealthBarComponentGroup : public ComponentGroup1<HealthBarComponentGroup, HealthBarComponent> {};

}  // namespace game
