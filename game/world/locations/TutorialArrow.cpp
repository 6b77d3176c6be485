/*
 * Stretches the arrow from origin to target on each update and fades it through its material's
 * alpha. StartAiming activates the object, stores the two ends and fades in; StopAiming clears the
 * target, so Update leaves the arrow where it last stood while the fade-out runs. Both fades share
 * corFade, so starting one stops the other.
 */
#include "game/world/locations/TutorialArrow.h"

#include "corvash/ColorUtility.h"
#include "corvash/CoroutineUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Time.h"

namespace game {

float TutorialArrow::Alpha() {
    engine::MeshRenderer* renderer = mr.get();
    return renderer ? renderer->material().color().a : 0.0f;
}

void TutorialArrow::SetAlpha(float alpha) {
    engine::MeshRenderer* renderer = mr.get();
    if (!renderer) return;
    engine::Material& material = renderer->material();
    material.set_color(corvash::ColorUtility::ChangeAlpha(material.color(), alpha));
}

// The alpha has to be read before StopAiming, whose fade-out changes it.
void TutorialArrow::Awake() {
    initialColorAlpha = Alpha();
    StopAiming();
}

void TutorialArrow::StartAiming(engine::Transform* newOrigin, engine::Transform* newTarget,
                                const engine::Vector3& offset) {
    // Activation comes first because FadeIn returns at once on an inactive object.
    gameObject().SetActive(true);
    origin.reset(newOrigin);
    target.reset(newTarget);
    posOffset = offset;
    FadeIn();
}

void TutorialArrow::StopAiming() {
    target.reset();
    FadeOut();
}

void TutorialArrow::FadeIn() {
    if (!gameObject().activeInHierarchy() || isForceInvisble) return;
    // A running fade-out is stopped even when no fade-in is needed; left alone it would still
    // deactivate the object at its end.
    corvash::CoroutineUtility::StopCoroutineIfExists(*this, corFade);
    corFade = {};
    if (engine::Mathf::Approximately(Alpha(), initialColorAlpha)) return;
    corFade = StartCoroutine(FadeInRoutine());
}

void TutorialArrow::FadeOut() {
    if (!gameObject().activeInHierarchy()) return;
    corvash::CoroutineUtility::StopCoroutineIfExists(*this, corFade);
    corFade = {};
    // Already invisible: the object stays active.
    if (Alpha() < 0.01f) return;
    corFade = StartCoroutine(FadeOutRoutine());
}

engine::Routine TutorialArrow::FadeInRoutine() {
    float time = 0.0f;
    while (time < TRANSITION_DURATION) {
        // The factor 2 is one over TRANSITION_DURATION, so the two must change together. At 0.25
        // seconds and a full alpha of 0.8 this gives 0.4.
        SetAlpha(time * 2.0f * initialColorAlpha);
        time += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    SetAlpha(initialColorAlpha);
}

engine::Routine TutorialArrow::FadeOutRoutine() {
    float time = TRANSITION_DURATION;
    while (time > 0.0f) {
        SetAlpha(time * 2.0f * initialColorAlpha);
        time -= engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    SetAlpha(0.0f);
    gameObject().SetActive(false);
}

void TutorialArrow::Update() {
    const engine::Transform* from = origin.get();
    const engine::Transform* to = target.get();
    if (!from || !to) return;
    engine::Transform& self = transform();
    const engine::Vector3 start = from->position() + posOffset;
    const engine::Vector3 goal = to->position();
    engine::Vector3 direction = goal - start;
    // The heading is levelled, so the arrow turns about the vertical axis only.
    direction.y *= 0.0f;
    self.SetPositionAndRotation(start, engine::Quaternion::LookRotation(direction, engine::Vector3::up()));
    const engine::Vector3 scale = self.localScale();
    self.set_localScale({scale.x, scale.y, engine::Vector3::Distance(start, goal)});
}

ZX_REGISTER(TutorialArrow, ZX_BASES(engine::Behaviour), mr, isForceInvisble);

}  // namespace game
