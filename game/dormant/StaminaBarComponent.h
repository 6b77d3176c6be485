#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Renderer.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/IComponent.h"

namespace game {

class SRColorLoopAnimator;

// A world-space stamina bar: a fill that slides left as stamina is lost, a trailing fill, a
// colour pulse on the icon and a low-stamina warning, stretched by the stamina upgrade.
struct StaminaBarComponent : IComponent {
    // Moved sideways when the bar is stretched.
    engine::Ref<engine::Transform> fillParent;
    engine::Ref<engine::SpriteRenderer> fillBar;
    engine::Ref<engine::SpriteRenderer> fillBarDelayed;
    // Per second, and in the bar's local units behind the fill.
    static constexpr float FILL_BAR_DELAYED_SPEED = 3.0f;
    static constexpr float FILL_BAR_DELAYED_OFFSET_X = 0.05f;
    // Scaled along x when the bar is stretched.
    engine::Ref<engine::Transform> fillOffset;
    float fillOffsetMaxScaleX = 2.0f;
    float posOffsetXMax = 1.0f;
    // Stretch ratio to stretch amount.
    engine::AnimationCurve offsetCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<SRColorLoopAnimator> iconAnimator;
    float startColorLoopRatio = 0.2f;
    // Its scene object is shown only while the warning runs.
    engine::Ref<SRColorLoopAnimator> lowStaminaAnimator;
    float startLowStaminaRatio = 0.1f;
    engine::Ref<EntityComponent> upgradeVFXPrefab;
    // The bar's own transform when unset.
    engine::Ref<engine::Transform> upgradeVFXPos;

    engine::Ref<engine::Transform> targetPos;
    engine::Ref<engine::Transform> mainCamera;
    // x scale of `fillOffset` at set-up, and how far full stretch takes it.
    float initialScaleX = 1.0f;
    float initialToMaxScaleXMargin = 0.0f;

    void ResetRuntimeData();
};

class StaminaBarComponentGroup : public ComponentGroup1<StaminaBarComponentGroup, StaminaBarComponent> {};

}  // namespace game
