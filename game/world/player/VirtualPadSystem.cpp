/*
 * Turns pointer events into a floating joystick and reports its state through gameEvent. While the
 * pad is hidden, a pointer position shows the panel there; while it is showing, further positions
 * move the knob and send its offset as a fraction of the radius. A release hides it. Show and hide
 * both scale the panel through a timed job handed to gameEvent, whose handle is kept in the
 * component so that the next animation or OnDestroy can cancel it.
 */
#include "game/world/player/VirtualPadSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/framework/InvokerEvents.h"
#include "game/world/player/VirtualPadComponent.h"

namespace game {

void VirtualPadSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&VirtualPadSystem::OnSetupEntity>(this));
    Connect(gameEvent->OnInputTapPos, engine::Bind<&VirtualPadSystem::OnInputTapPos>(this));
    Connect(gameEvent->OnInputReleaseTap, engine::Bind<&VirtualPadSystem::Hide>(this));
}

void VirtualPadSystem::OnDestroy() {
    if (!gameEvent) return;
    // A job left running would go on scaling the panel through its reference to the component.
    if (component && component->handleShowEvent && gameEvent->OnRemoveInvoke)
        gameEvent->OnRemoveInvoke(component->handleShowEvent);
}

void VirtualPadSystem::OnSetupEntity(Entity* entity) {
    VirtualPadComponent* pad = nullptr;
    if (!entity->TryGetComponent(pad)) return;
    component = pad;
    component->ResetRuntimeData();
    if (component->canvas) component->canvas->set_enabled(false);
    // The first entity with a pad record wins; disconnecting keeps later ones from replacing it.
    Disconnect(gameEvent->OnSetupEntity);
}

void VirtualPadSystem::OnInputTapPos(engine::Vector2 position) {
    if (!component) return;
    if (component->isShowing) {
        Move(position);
    } else {
        Show(position);
    }
}

void VirtualPadSystem::Show(engine::Vector2 position) {
    if (component->canvas) component->canvas->set_enabled(true);
    component->isShowing = true;
    // Under the pad's screen-space overlay canvas world units are screen pixels. The layout is
    // brought up to date first: a canvas fitted to the screen only afterwards would carry the
    // panel away from the touch point.
    if (engine::RectTransform* panel = component->panel.get()) {
        panel->Sync();
        panel->transform().set_position({position.x, position.y, 0.0f});
    }
    if (component->pad) component->pad->transform().set_localPosition(engine::Vector3::zero());
    ShowAnimation();
    gameEvent->OnVirtualPadShowed();
}

void VirtualPadSystem::Move(engine::Vector2 position) {
    if (!component->panel || !component->pad) return;
    const float radius = component->panel->rect().width * 0.5f;
    // Also rejects a NaN width, and keeps the divisions by radius below valid.
    if (!(radius > 0.0f)) return;
    const engine::Vector3 base = component->panel->transform().position();
    const engine::Vector2 offset{position.x - base.x, position.y - base.y};
    const float length = offset.magnitude();
    // Keeps the direction and caps the distance. With a panel 200 wide the radius is 100: a finger
    // 150 to the right puts the knob at (100, 0) and reports (1, 0), while one 50 to the right
    // reports (0.5, 0).
    const engine::Vector2 knob = offset.normalized() * std::min(length, radius);
    engine::Transform& knobTransform = component->pad->transform();
    knobTransform.set_localPosition({knob.x, knob.y, 0.0f});
    const engine::Vector3 placed = knobTransform.localPosition();
    gameEvent->OnVirtualPadPos({placed.x / radius, placed.y / radius});
}

void VirtualPadSystem::Hide() {
    if (!component) return;
    // Cleared before the animation ends, so a touch during the hide starts a new Show instead of a
    // Move.
    component->isShowing = false;
    gameEvent->OnVirtualPadHidden();
    HideAnimation();
}

void VirtualPadSystem::ShowAnimation() { StartAnimation(true); }

void VirtualPadSystem::HideAnimation() { StartAnimation(false); }

void VirtualPadSystem::StartAnimation(bool show) {
    VirtualPadComponent& pad = *component;
    // The previous job goes first: a hide left running would compete for the panel's scale and
    // then switch off the canvas of a new show.
    if (pad.handleShowEvent && gameEvent->OnRemoveInvoke) gameEvent->OnRemoveInvoke(pad.handleShowEvent);
    // The job owns its clock; the invoker checks the condition before each step, so the last
    // step may read the curve just past its ends, where it holds its end values.
    auto t = std::make_shared<float>(show ? 0.0f : VirtualPadComponent::SHOW_DURATION);
    // The step and the condition hold copies of one pointer, so they share the clock after this
    // method returns. The component is held by reference and must outlive the job.
    auto scale = [&pad, t] {
        if (pad.panel)
            pad.panel->transform().set_localScale(engine::Vector3::one() *
                                                  pad.showCurve.Evaluate(*t / VirtualPadComponent::SHOW_DURATION));
    };
    std::shared_ptr<UpdateEvent> job;
    if (show) {
        // With steps of 0.1 s the clock reads 0.1 and then 0.2, so the curve is read at about 0.67
        // and 1.33 before the condition ends the job.
        job = std::make_shared<UpdateEvent>(
            [t, scale](float dt) {
                *t += dt;
                scale();
            },
            [t] { return *t < VirtualPadComponent::SHOW_DURATION; });
    } else {
        job = std::make_shared<UpdateEvent>(
            [t, scale](float dt) {
                *t -= dt;
                scale();
            },
            [t] { return *t > 0.0f; },
            [&pad] {
                // The canvas stays enabled until the hide has finished, or the shrinking panel
                // would not be seen.
                if (pad.canvas) pad.canvas->set_enabled(false);
            });
    }
    pad.handleShowEvent = job;
    gameEvent->OnUpdateInvoke(job);
}

}  // namespace game
