/*
 * Shared working parts for signs that hang over a target. One group of functions turns a
 * SignLookRecord's curves and durations into scale and opacity on its canvas groups; the running
 * time belongs to the caller and comes in by reference, so the functions keep nothing between
 * calls. The other group takes the sign's entity from spawning under a cleared holder, through
 * placing on screen, to the action that returns it to the pool.
 */
#include "game/machines/SignLooks.h"

#include <cmath>

#include "corvash/ComponentUtility.h"
#include "corvash/MathUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"

namespace game {

void SignLooks::SetScale(SignLookRecord& sign, float scale) {
    if (engine::CanvasGroup* main = sign.mainCanvasGroup.get())
        main->transform().set_localScale(engine::Vector3(scale, scale, scale));
}

void SignLooks::SetShowLook(SignLookRecord& sign, float u) {
    engine::CanvasGroup* main = sign.mainCanvasGroup.get();
    if (!main) return;
    const float scale = sign.showScaleCurve.Evaluate(u);
    main->transform().set_localScale(engine::Vector3(scale, scale, scale));
    main->alpha = sign.showOpacityCurve.Evaluate(u);
}

bool SignLooks::StepShow(SignLookRecord& sign, float& time, float deltaTime, bool hiding) {
    if (time <= sign.showDuration) {
        time += deltaTime;
        const float shown = corvash::MathUtility::TimeRatio(time, sign.showDuration);
        // Hiding plays the same curves backwards: a ratio of 0.3 into hiding gives the look of 0.7
        // shown.
        SetShowLook(sign, hiding ? 1.0f - shown : shown);
        return false;
    }
    SetShowLook(sign, hiding ? 0.0f : 1.0f);
    return true;
}

void SignLooks::StepIdle(SignLookRecord& sign, float& time, float deltaTime) {
    // The remainder is carried into the next pulse, so the rhythm does not drift: with
    // idleDuration 2.0, time 1.9 and a step of 0.3 gives 0.2. A zero duration has no remainder to
    // take, so the pole then rests at the start of its curve.
    time = sign.idleDuration > 0.0f ? std::fmod(time + deltaTime, sign.idleDuration) : 0.0f;
    if (engine::CanvasGroup* pole = sign.poleCanvasGroup.get())
        pole->alpha = sign.poleIdleOpacityCurve.Evaluate(sign.idleDuration > 0.0f ? time / sign.idleDuration : 0.0f);
}

void SignLooks::PlaceOver(Entity* sign, const engine::Transform* target, const engine::Camera* camera) {
    if (!target || !camera || !sign) return;
    engine::Vector3 screen = camera->WorldToScreenPoint(target->position());
    // Only the screen x and y are used, so signs over near and far targets all lie at z 0.
    screen.z = 0.0f;
    sign->transform->set_position(screen);
}

void SignLooks::ClearHolder(Entity& holder) { corvash::ComponentUtility::DestroyChildren(*holder.transform); }

Entity* SignLooks::Spawn(GameEvent& bus, const Entity& holder, EntityComponent& prefab, bool keepTemplateScale) {
    Entity* entity = bus.OnSpawnEntityFromPool(&prefab);
    if (!entity) return nullptr;
    entity->transform->SetParent(holder.transform);
    // Has to come after SetParent, which may rewrite the local scale, and before
    // OnInitializeEntity, so that set-up sees the final scale.
    if (keepTemplateScale) entity->transform->set_localScale(prefab.transform().localScale());
    bus.OnInitializeEntity(entity);
    return entity;
}

std::function<void()> SignLooks::ReturnToPool(GameEvent& bus, Entity* sign) {
    // The bus and the sign are held as plain pointers, so both must outlive the returned action.
    return [bus = &bus, sign] {
        sign->sceneObject->SetActive(false);
        bus->OnUninitializeEntity(sign);
    };
}

ZX_REGISTER(SignLookRecord, ZX_BASES(game::IComponent), mainCanvasGroup, poleCanvasGroup, showDuration, showScaleCurve,
            showOpacityCurve, idleDuration, poleIdleOpacityCurve);
ZX_NON_NEGATIVE(SignLookRecord, showDuration, idleDuration);

}  // namespace game
