/*
 * Drives stamina bars from commands on the event bus and animates them late in the frame. A ratio
 * command places the fill and switches the icon pulse and the low-stamina warning, while a stretch
 * command widens the bar and spawns an upgrade effect. The late update reads the fill's position
 * and eases the trailing fill towards it, so commands never touch the trailing fill themselves.
 */
#include "game/dormant/StaminaBarSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/dormant/StaminaBarComponent.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/ui/UIAnimators.h"

namespace game {
namespace {

// Local units of the sprite as drawn.
float SpriteWidth(const engine::SpriteRenderer* renderer) {
    const engine::Sprite* sprite = renderer ? renderer->sprite : nullptr;
    // A missing sprite or an unusable pixel density gives width 0, which also avoids a division by
    // zero; the fill then stays at its origin.
    if (!sprite || sprite->pixelsPerUnit <= 0.0f) return 0.0f;
    // A sprite 200 pixels wide at 100 pixels per unit is 2 units wide.
    return sprite->size.x / sprite->pixelsPerUnit;
}

void SetLoopObjectActive(SRColorLoopAnimator* loop, bool active) {
    if (loop) loop->gameObject().SetActive(active);
}

}  // namespace

void StaminaBarSystem::SetupEvents() {
    componentGroupID = ECSDefinition::GetComponentGroupIDSlot<StaminaBarComponentGroup>();
    componentChunk = ConnectSetup<&StaminaBarSystem::SetupComponent>(entityManager->ChunkOf(componentGroupID));
    Connect(gameEvent->OnUpdateStaminaBar, engine::Bind<&StaminaBarSystem::UpdateStaminaBar>(this));
    Connect(gameEvent->OnRemoveStaminaBar, engine::Bind<&StaminaBarSystem::RemoveStaminaBar>(this));
    Connect(gameEvent->OnSetStaminaBarScaleX, engine::Bind<&StaminaBarSystem::SetStaminaBarScaleX>(this));
}

void StaminaBarSystem::SetupComponent(ComponentGroup* group) {
    StaminaBarComponent* bar = static_cast<StaminaBarComponentGroup*>(group)->data1;
    bar->ResetRuntimeData();
    // The warning starts hidden and stays so until a ratio below its threshold arrives.
    SetLoopObjectActive(bar->lowStaminaAnimator.get(), false);
}

void StaminaBarSystem::UpdateStaminaBar(StaminaBarComponent* bar, float ratio) {
    engine::SpriteRenderer* fill = bar->fillBar.get();
    const float width = SpriteWidth(fill);
    SRColorLoopAnimator* icon = bar->iconAnimator.get();
    SRColorLoopAnimator* low = bar->lowStaminaAnimator.get();
    // An empty bar is handled apart from the thresholds below, because 0 would pass both tests and
    // start the pulse and the warning instead of stopping them.
    if (ratio <= 0.0f) {
        if (fill) fill->transform().set_localPosition(engine::Vector3(-width, 0.0f, 0.0f));
        if (icon) icon->StopAnimation(false);
        if (low) low->StopAnimation(true);
        SetLoopObjectActive(low, false);
        return;
    }
    // The fill is slid rather than scaled: with width 2, a ratio of 1 puts it at 0 and a ratio of
    // 0.25 puts it at -1.5.
    if (fill) fill->transform().set_localPosition(engine::Vector3(-width * (1.0f - ratio), 0.0f, 0.0f));
    if (icon) {
        // Both thresholds are strict. With the defaults of 0.2 and 0.1, a ratio of 0.15 pulses
        // only the icon, 0.05 runs the warning too, and exactly 0.2 runs neither.
        if (ratio < bar->startColorLoopRatio)
            icon->StartAnimation();
        else
            icon->StopAnimation(true);
    }
    if (low) {
        if (ratio < bar->startLowStaminaRatio) {
            SetLoopObjectActive(low, true);
            low->StartAnimation();
        } else {
            SetLoopObjectActive(low, false);
            low->StopAnimation(true);
        }
    }
}

void StaminaBarSystem::RemoveStaminaBar(StaminaBarComponent* bar) {
    bar->owner()->sceneObject->SetActive(false);
    if (gameEvent->OnUninitializeEntity) gameEvent->OnUninitializeEntity(bar->owner());
}

void StaminaBarSystem::SetStaminaBarScaleX(StaminaBarComponent* bar, float ratio) {
    engine::Transform* offset = bar->fillOffset.get();
    if (!offset) return;
    const float a = bar->offsetCurve.Evaluate(engine::Mathf::Clamp01(ratio));
    // With a linear curve, a starting scale of 1 and a maximum of 2, a ratio of 0.5 gives a scale
    // of 1.5.
    const float x = bar->initialScaleX + a * bar->initialToMaxScaleXMargin;
    // An unchanged width ends the call here, so repeating the same ratio does not spawn the
    // upgrade effect again.
    if (engine::Mathf::Approximately(offset->localScale().x, x)) return;
    offset->set_localScale(engine::Vector3(x, 1.0f, 1.0f));
    if (engine::Transform* parent = bar->fillParent.get())
        parent->set_localPosition(engine::Vector3(engine::Mathf::Clamp01(a) * bar->posOffsetXMax, 0.0f, 0.0f));
    EntityComponent* vfx = bar->upgradeVFXPrefab.get();
    if (!vfx) return;
    Entity* effect = gameEvent->OnSpawnEntityFromPool(vfx);
    if (!effect) return;
    // The pooled effect is attached first and its local pose reset after, so nothing of its
    // previous pose remains when it is initialised.
    effect->transform->SetParent(bar->upgradeVFXPos.get(), false);
    effect->transform->set_localPosition(engine::Vector3::zero());
    effect->transform->set_localRotation(engine::Quaternion::identity());
    effect->transform->set_localScale(engine::Vector3::one());
    gameEvent->OnInitializeEntity(effect);
}

void StaminaBarSystem::OnLateUpdate(float deltaTime) {
    componentChunk->Iterate<StaminaBarComponentGroup>([deltaTime](StaminaBarComponentGroup& g) {
        StaminaBarComponent* bar = g.data1;
        engine::Transform* t = bar->owner()->transform;
        if (bar->targetPos) t->set_position(bar->targetPos->position());
        // Facing depends on where the bar stands, so this comes after the move to the target.
        if (bar->mainCamera) t->LookAt(bar->mainCamera->position());
        if (engine::SpriteRenderer* delayedBar = bar->fillBarDelayed.get()) {
            engine::Transform& delayed = delayedBar->transform();
            float x = delayed.localPosition().x;
            const float fillX = bar->fillBar ? bar->fillBar->transform().localPosition().x : 0.0f;
            const float target = fillX - StaminaBarComponent::FILL_BAR_DELAYED_OFFSET_X;
            // Covers a share of the remaining gap: a frame of 0.1 seconds at speed 3 closes 30
            // percent of it. The clamp makes a frame longer than a third of a second land on the
            // target instead of overshooting.
            x += engine::Mathf::Clamp01(deltaTime * StaminaBarComponent::FILL_BAR_DELAYED_SPEED) * (target - x);
            delayed.set_localPosition(engine::Vector3(x, 0.0f, 0.0f));
        }
    });
}

}  // namespace game
