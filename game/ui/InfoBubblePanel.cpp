/*
 * Shows a bubble that tracks a world object on the screen and hides itself after a set time.
 * ShowUI fills in the content, starts the bounce and runs Follow, which moves the bubble every
 * frame until the time is up or the target is gone. HideUI can be called from outside or by Follow
 * itself.
 */
#include "game/ui/InfoBubblePanel.h"

#include "corvash/CoroutineUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Graphic.h"
#include "game/ui/ScaleBounceAnimation.h"

namespace game {

void InfoBubblePanel::Awake() {
    // Starts at zero size, so the bubble is invisible until ShowUI bounces it.
    transform().set_localScale(engine::Vector3::zero());
    mainCamera.reset(engine::Camera::main());
}

void InfoBubblePanel::ShowUI(engine::Sprite* icon, const std::string& value, engine::Color bgColor,
                             engine::Transform* target) {
    if (auto* i = iconImage.get()) i->sprite = icon;
    if (auto* t = text.get()) t->text = value;
    if (auto* bg = bgImage.get()) bg->color = bgColor;
    if (auto* bounce = scaleBounceAnimation.get()) bounce->Bounce();
    // Restarting replaces the routine of an earlier call, so a second ShowUI takes over the target
    // and counts the time from zero.
    corUpdate = corvash::CoroutineUtility::RestartCoroutine(*this, Follow(engine::Ref<engine::Transform>(target)),
                                                            corUpdate);
}

engine::Routine InfoBubblePanel::Follow(engine::Ref<engine::Transform> target) {
    for (float t = 0.0f;;) {
        // A target that is gone leaves the bubble where and as big as it is.
        if (!target || t >= AUTO_HIDE_DELAY) co_return;
        // The camera found in Awake may be missing or destroyed by now, so it is looked up again
        // when needed.
        if (!mainCamera) mainCamera.reset(engine::Camera::main());
        if (engine::Camera* camera = mainCamera.get())
            transform().set_position(camera->WorldToScreenPoint(target->position()));
        t += engine::Time::deltaTime();
        if (t >= AUTO_HIDE_DELAY) {
            // HideUI stops the very routine that is running here, so nothing but the return may
            // follow it.
            HideUI();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void InfoBubblePanel::HideUI() {
    if (auto* bounce = scaleBounceAnimation.get())
        if (bounce->IsMaximized()) bounce->BounceReversed();
    corvash::CoroutineUtility::StopCoroutineIfExists(*this, corUpdate);
    // An empty handle leaves the next ShowUI no finished routine to stop.
    corUpdate = engine::RoutineHandle();
}

ZX_REGISTER(InfoBubblePanel, ZX_BASES(engine::Behaviour), iconImage, text, bgImage, scaleBounceAnimation);

}  // namespace game
