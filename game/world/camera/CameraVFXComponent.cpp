/*
 * Registers the effect settings of the camera rig and clears its runtime state before play. The
 * reset also prepares the scene side: it hides the upgrade overlay and empties the parent under
 * which the environment effect is placed.
 */
#include "game/world/camera/CameraVFXComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "game/world/camera/CameraVFXSystem.h"

namespace game {

using ShakeProperties = CameraVFXComponent::ShakeProperties;
using OverlayProperties = CameraVFXComponent::OverlayProperties;
ZX_REGISTER_AS(ShakeProperties, "CameraVFXComponent.ShakeProperties", ZX_NO_BASES, duration, speed, strength,
               strangthCurve);
ZX_NON_NEGATIVE(ShakeProperties, duration);
ZX_REGISTER_AS(OverlayProperties, "CameraVFXComponent.OverlayProperties", ZX_NO_BASES, canvasGroup, image);
ZX_REGISTER(CameraVFXComponent, ZX_BASES(game::IComponent), beatFOVCurve, beatFOVDuration, upgradeVFXOverlay,
            upgradeVFXOverlayScaleCurve, upgradeVFXOverlayOpacityCurve, upgradeVFXOverlayDuration, upgradeVFXPos,
            upgradeVFXPrefab, receiveDamageVFXOverlay, receiveDamageVFXOverlayScaleCurve,
            receiveDamageVFXOverlayOpacityCurve, receiveDamageVFXOverlayDuration, shakeBig, shakeSmall, shakeGiantStep,
            customOverlays, customOverlayOpacityCurve, customOverlayDuration, environmentVFXParent);
ZX_NON_NEGATIVE(CameraVFXComponent, beatFOVDuration, upgradeVFXOverlayDuration, receiveDamageVFXOverlayDuration, customOverlayDuration);

void CameraVFXComponent::ResetRuntimeData() {
    // The field of view read here is the base to which beats add their pulse and return at their
    // end. Without a main camera the earlier value stays.
    if (engine::Camera* camera = engine::Camera::main()) initialFOV = camera->fieldOfView;
    currentState.reset();
    currentCustomOverlayStates = {};
    // One slot per overlay is enough, because a flash starts only on an overlay that has none
    // running, so adding flashes does not reallocate the list.
    currentCustomOverlayStates.reserve(customOverlays.size());
    if (engine::CanvasGroup* overlay = upgradeVFXOverlay.get()) overlay->alpha = 0.0f;
    if (engine::Transform* parent = environmentVFXParent.get())
        for (const auto& child : parent->children()) engine::Destroy(*child);
}

}  // namespace game
