/*
 * Drives health bars from creation to release. Update and removal requests arrive as events on
 * gameEvent, while OnLateUpdate advances the running animation, the trailing fill and the
 * placement of the bar. A bar holds at most one animation state, in currentAnimationState, and the
 * OnDone of one state starts the next: show ends in no state, hide leads either to the knock-out
 * or straight to Release. Handlers keep a raw pointer to the bar, so the component has to outlive
 * its running state.
 */
#include "game/dormant/HealthBarSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/dormant/HealthBarComponent.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"

namespace game {
namespace {

// Local units of the sprite as drawn.
float SpriteWidth(const engine::SpriteRenderer* renderer) {
    // A 200 pixel sprite at 100 pixels per unit is 2 units wide. Without a sprite or a usable
    // scale the width is 0, which leaves the fill at its origin instead of dividing by zero.
    const engine::Sprite* sprite = renderer ? renderer->sprite : nullptr;
    if (!sprite || sprite->pixelsPerUnit <= 0.0f) return 0.0f;
    return sprite->size.x / sprite->pixelsPerUnit;
}

}  // namespace

// The group ID has to be fetched first, since the chunk is looked up by it.
void HealthBarSystem::SetupEvents() {
    componentGroupID = ECSDefinition::GetComponentGroupIDSlot<HealthBarComponentGroup>();
    componentChunk = ConnectSetup<&HealthBarSystem::SetupComponent>(entityManager->ChunkOf(componentGroupID));
    Connect(gameEvent->OnUpdateHealthBar, engine::Bind<&HealthBarSystem::UpdateHealthBar>(this));
    Connect(gameEvent->OnRemoveHealthBar, engine::Bind<&HealthBarSystem::RemoveHealthBar>(this));
    Connect(gameEvent->OnRemoveHealthBarSilently, engine::Bind<&HealthBarSystem::RemoveHealthBarSilently>(this));
}

// Puts back everything an earlier run may have left on the bar: fill offsets, target, state and
// knock-out scale. It then starts the show animation.
void HealthBarSystem::SetupComponent(ComponentGroup* group) {
    HealthBarComponent* bar = static_cast<HealthBarComponentGroup*>(group)->data1;
    engine::Transform* t = bar->owner()->transform;
    t->set_localEulerAngles(bar->defaultRot);
    bar->targetPos = nullptr;
    if (bar->fillBar) bar->fillBar->transform().set_localPosition(engine::Vector3::zero());
    if (bar->fillBarDelayed) bar->fillBarDelayed->transform().set_localPosition(engine::Vector3::zero());
    bar->currentAnimationState.reset();
    if (bar->koParent) bar->koParent->set_localScale(engine::Vector3::zero());
    if (engine::Camera* camera = engine::Camera::main()) bar->mainCamera = &camera->transform();
    auto show = std::make_shared<AnimationState_Show>(bar, bar->showAnimationCurve);
    // The handler captures the bar and not `show`; a state holding a shared pointer to itself
    // would never be freed.
    show->OnDone += [bar] { bar->currentAnimationState.reset(); };
    bar->currentAnimationState = show;
}

// Slides the fill left by the lost share of its width: 2 units wide at ratio 0.25 gives x = -1.5.
// The trailing fill is not touched here, as OnLateUpdate lets it catch up.
void HealthBarSystem::UpdateHealthBar(HealthBarComponent* bar, float ratio) {
    if (!bar->fillBar) return;
    bar->fillBar->transform().set_localPosition(engine::Vector3(-SpriteWidth(bar->fillBar.get()) * (1.0f - ratio), 0.0f, 0.0f));
}

// Clearing the target leaves the bar where it stands while it hides, even if the entity moves on
// or goes away. Callers attach their own OnDone to the returned state.
std::shared_ptr<HealthBarSystem::AnimationState> HealthBarSystem::StartHide(HealthBarComponent* bar) {
    bar->targetPos = nullptr;
    auto hide = std::make_shared<AnimationState_Hide>(bar, bar->showAnimationCurve);
    bar->currentAnimationState = hide;
    return hide;
}

void HealthBarSystem::Release(HealthBarComponent* bar) {
    // The state that ends is the one running; dropping it here frees it after its OnDone.
    std::shared_ptr<AnimationState> keep = std::move(bar->currentAnimationState);
    if (gameEvent->OnUninitializeEntity) gameEvent->OnUninitializeEntity(bar->owner());
}

// Runs hide, then knock-out, then Release, each step started by the end of the one before.
void HealthBarSystem::RemoveHealthBar(HealthBarComponent* bar) {
    StartHide(bar)->OnDone += [this, bar] {
        auto ko = std::make_shared<AnimationState_KO>(bar, bar->koScaleCurve, bar->koRotationCurve);
        ko->OnDone += [this, bar] { Release(bar); };
        // Replacing the hide state frees it after this handler returns: the raise runs on a
        // snapshot, and the state is kept alive by the walk in OnLateUpdate.
        bar->currentAnimationState = ko;
        if (EntityComponent* prefab = bar->koVFXPrefab.get()) {
            if (Entity* effect = gameEvent->OnSpawnEntityFromPool(prefab)) {
                if (bar->koParent) effect->transform->set_position(bar->koParent->position());
                gameEvent->OnInitializeEntity(effect);
            }
        }
    };
}

void HealthBarSystem::RemoveHealthBarSilently(HealthBarComponent* bar) {
    StartHide(bar)->OnDone += [this, bar] { Release(bar); };
}

void HealthBarSystem::OnLateUpdate(float deltaTime) {
    componentChunk->Iterate<HealthBarComponentGroup>([deltaTime](HealthBarComponentGroup& g) {
        HealthBarComponent* bar = g.data1;
        if (bar->currentAnimationState) {
            // Held for the step: its end may replace or drop the bar's state.
            const std::shared_ptr<AnimationState> state = bar->currentAnimationState;
            state->OnUpdate(deltaTime);
        }
        // Closes a share of the remaining gap each frame: at 0.02 s that is 0.06 of it. The clamp
        // makes a frame longer than a third of a second land on the target instead of shooting
        // past it.
        if (bar->fillBarDelayed) {
            engine::Transform& delayed = bar->fillBarDelayed->transform();
            float x = delayed.localPosition().x;
            const float fillX = bar->fillBar ? bar->fillBar->transform().localPosition().x : 0.0f;
            const float target = fillX - HealthBarComponent::FILL_BAR_DELAYED_OFFSET_X;
            x += engine::Mathf::Clamp01(deltaTime * HealthBarComponent::FILL_BAR_DELAYED_SPEED) * (target - x);
            delayed.set_localPosition(engine::Vector3(x, 0.0f, 0.0f));
        }
        engine::Transform* t = bar->owner()->transform;
        // Moved before turning, because the direction to the camera depends on the new position.
        if (bar->targetPos) t->set_position(bar->targetPos->position());
        if (bar->isLookingAtCamera && bar->mainCamera) t->LookAt(bar->mainCamera->position());
    });
}

}  // namespace game
