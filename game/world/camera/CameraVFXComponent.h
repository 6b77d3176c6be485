#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/framework/IComponent.h"

namespace game {

// The running effects, declared beside the record that holds them; the camera effect system
// names them as its own.
namespace camera_vfx {
class AnimationState;
class CustomOverlayState;
}  // namespace camera_vfx

// Screen effects on the camera rig: beats (a full-screen overlay with a field-of-view pulse),
// shakes of the rig, tinted overlay flashes and the map's environment effect. Durations are
// seconds; curves are read over normalised time.
struct CameraVFXComponent : IComponent {
    struct ShakeProperties {
        static constexpr bool zxRegisteredStruct = true;

        float duration = 0.88f;
        // Noise speed per axis, in noise units over the whole shake.
        engine::Vector3 speed{0.66f, 0.66f, 0.66f};
        // World units at a strength curve value of 1.
        float strength = 0.88f;
        engine::AnimationCurve strangthCurve;

        float Duration() const { return duration; }
        engine::Vector3 Speed() const { return speed; }
        float Strength() const { return strength; }
        const engine::AnimationCurve& StrengthCurve() const { return strangthCurve; }
    };

    struct OverlayProperties {
        static constexpr bool zxRegisteredStruct = true;

        engine::Ref<engine::CanvasGroup> canvasGroup;
        engine::Ref<engine::Image> image;

        engine::CanvasGroup* CanvasGroup() const { return canvasGroup.get(); }
        engine::Image* Image() const { return image.get(); }
    };

    // Degrees added to the field of view.
    engine::AnimationCurve beatFOVCurve;
    float beatFOVDuration = 0.33f;
    engine::Ref<engine::CanvasGroup> upgradeVFXOverlay;
    engine::AnimationCurve upgradeVFXOverlayScaleCurve;
    engine::AnimationCurve upgradeVFXOverlayOpacityCurve;
    float upgradeVFXOverlayDuration = 0.5f;
    engine::Ref<engine::Transform> upgradeVFXPos;
    engine::Ref<engine::ParticleSystem> upgradeVFXPrefab;
    engine::Ref<engine::CanvasGroup> receiveDamageVFXOverlay;
    engine::AnimationCurve receiveDamageVFXOverlayScaleCurve;
    engine::AnimationCurve receiveDamageVFXOverlayOpacityCurve;
    float receiveDamageVFXOverlayDuration = 0.5f;
    ShakeProperties shakeBig;
    ShakeProperties shakeSmall;
    ShakeProperties shakeGiantStep;
    // Used in list order; one flash at a time on each.
    std::vector<OverlayProperties> customOverlays;
    engine::AnimationCurve customOverlayOpacityCurve;
    float customOverlayDuration = 1.0f;
    engine::Ref<engine::Transform> environmentVFXParent;

    // The main camera's field of view at reset.
    float initialFOV = 0.0f;
    // The running beat or shake. Both lists are replaced at reset, so a copied record never
    // shares them in play.
    std::shared_ptr<camera_vfx::AnimationState> currentState;
    std::vector<std::shared_ptr<camera_vfx::CustomOverlayState>> currentCustomOverlayStates;

    void ResetRuntimeData();
};


}  // namespace game
