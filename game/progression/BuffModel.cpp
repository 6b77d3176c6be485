/*
 * Moves bones of a target onto same-named points of this model, swaps the body's mass and tints
 * renderers through property blocks, keeping what is needed to undo it. Awake caches the base
 * colours and the property id that all later tinting reads. Init records and applies the changes
 * and schedules Blink, Update repeats the pose, and ResetAndDeactivateSelf undoes everything. The
 * relays, the stored mass and the routine handle describe a single ride, so Init and the reset
 * belong in pairs with the same target.
 */
#include "game/progression/BuffModel.h"

#include "corvash/CoroutineUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Time.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/world/player/MoveComponent.h"

namespace game {

// Captures the local pose at construction, so it has to be built before the target transform is
// moved.
BuffModel::TransformRelay::TransformRelay(engine::Transform* to, engine::Transform* from)
    : to_(to),
      from_(from),
      initialPos_(to->localPosition()),
      initialRot_(to->localRotation()),
      initialScale_(to->localScale()) {}

// Copies the same fields that ZX_REGISTER lists below, so a new setting belongs in both places.
BuffModel::BuffModel(const BuffModel& other)
    : engine::Behaviour(other),
      isOverrideMass(other.isOverrideMass),
      overrideMass(other.overrideMass),
      transformRelayFrom(other.transformRelayFrom),
      renderers(other.renderers),
      colorPropertyName(other.colorPropertyName),
      blinkDuration(other.blinkDuration),
      blinkCurve(other.blinkCurve),
      blinkColor(other.blinkColor) {}

void BuffModel::Awake() {
    colorPropertyNameId = engine::Shader::PropertyToID(colorPropertyName);
    rendererRuntimes.clear();
    for (const engine::Ref<engine::Renderer>& r : renderers) {
        engine::Renderer* renderer = r.get();
        if (!renderer) continue;
        const engine::Material* shared = renderer->sharedMaterial();
        // A renderer without a shared material gets a default-constructed colour as its base.
        rendererRuntimes.emplace_back(renderer, shared ? shared->GetColor(colorPropertyNameId) : engine::Color());
    }
}

// `found` is written only on a match, and the name of `parent` itself is not compared.
bool BuffModel::TryFindChild(engine::Transform& parent, const std::string& name, const engine::Transform* exclude,
                             engine::Transform*& found) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform& child = parent.GetChild(i);
        if (&child == exclude) continue;
        if (child.gameObject().name() == name) {
            found = &child;
            return true;
        }
        if (TryFindChild(child, name, exclude, found)) return true;
    }
    return false;
}

// Reports the mass kept in the move record, not the body's present mass, so an override already in
// force is not taken for the original. `initialMass` may be null when only the body is wanted.
engine::Rigidbody* BuffModel::BodyOf(engine::Transform* target, float* initialMass) {
    EntityComponent* holder = nullptr;
    if (!target || !EntityComponentProxyUtility::TryGetEntityComponent(target->gameObject(), holder) || !holder->owner())
        return nullptr;
    MoveComponent* move = nullptr;
    if (!holder->owner()->TryGetComponent(move)) return nullptr;
    if (initialMass) *initialMass = move->initialMass;
    return move->rb.get();
}

void BuffModel::Init(engine::Transform* target, float duration) {
    isActive = true;
    // A pooled model starts a new ride from scratch.
    transformRelays.clear();
    if (target)
        for (const engine::Ref<engine::Transform>& point : transformRelayFrom) {
            engine::Transform* from = point.get();
            engine::Transform* to = nullptr;
            // The model is excluded because, when it sits below the target, a point could
            // otherwise match itself by name.
            if (!from || !TryFindChild(*target, from->gameObject().name(), &transform(), to)) continue;
            // Must come before the setters: the relay reads the pose that the reset later
            // restores.
            transformRelays.emplace_back(to, from);
            to->set_position(from->position());
            to->set_rotation(from->rotation());
            to->set_localScale(from->localScale());
        }
    if (isOverrideMass)
        if (engine::Rigidbody* body = BodyOf(target, &initialMass)) body->mass = overrideMass;
    SetInitialColors();
    // With a duration of 10 and a blinkDuration of 1 the blink waits 9 seconds; a duration of 1 or
    // less starts no blink.
    const float delay = duration - blinkDuration;
    if (delay > 0.0f) blinkRoutine = corvash::CoroutineUtility::RestartCoroutine(*this, Blink(delay), blinkRoutine);
}

void BuffModel::Update() {
    if (!isActive) return;
    for (const TransformRelay& relay : transformRelays) {
        engine::Transform* to = relay.To();
        engine::Transform* from = relay.From();
        if (!to || !from) continue;
        // Only position and rotation are repeated here; the scale is copied once, in Init.
        to->set_position(from->position());
        to->set_rotation(from->rotation());
    }
}

engine::Routine BuffModel::Blink(float delay) {
    co_await engine::WaitForSeconds{delay};
    for (float elapsed = 0.0f; elapsed < blinkDuration;) {
        elapsed += engine::Time::deltaTime();
        // Time is advanced before the curve is read, so the last step can pass an input above 1;
        // the clamp bounds the curve's output. A blinkDuration of zero skips the loop and with it
        // the division.
        const float t = engine::Mathf::Clamp01(blinkCurve.Evaluate(elapsed / blinkDuration));
        for (const RendererRuntime& r : rendererRuntimes)
            if (engine::Renderer* renderer = r.Renderer())
                SetColor(*renderer, r.InitialColor() + (blinkColor - r.InitialColor()) * t);
        co_await engine::NextFrame{};
    }
    // Ends on the base colours whatever the curve's last value was.
    SetInitialColors();
}

void BuffModel::SetColor(engine::Renderer& renderer, engine::Color color) {
    // Reading the renderer's block first keeps its other properties when the block is written
    // back.
    renderer.GetPropertyBlock(materialPropertyBlock);
    materialPropertyBlock.SetColor(colorPropertyNameId, color);
    renderer.SetPropertyBlock(materialPropertyBlock);
}

void BuffModel::SetInitialColors() {
    for (const RendererRuntime& r : rendererRuntimes)
        if (engine::Renderer* renderer = r.Renderer()) SetColor(*renderer, r.InitialColor());
}

void BuffModel::ResetAndDeactivateSelf(engine::Transform* target) {
    for (const TransformRelay& relay : transformRelays)
        if (engine::Transform* to = relay.To()) {
            to->set_localPosition(relay.InitialPos());
            to->set_localRotation(relay.InitialRot());
            to->set_localScale(relay.InitialScale());
        }
    // Stopped before the colours are put back, so a blink in progress cannot tint them again.
    corvash::CoroutineUtility::StopCoroutineIfExists(*this, blinkRoutine);
    blinkRoutine = engine::RoutineHandle();
    SetInitialColors();
    gameObject().SetActive(false);
    if (isOverrideMass)
        if (engine::Rigidbody* body = BodyOf(target, nullptr)) body->mass = initialMass;
    isActive = false;
}

ZX_REGISTER(BuffModel, ZX_BASES(engine::Behaviour), isOverrideMass, overrideMass, transformRelayFrom, renderers,
            colorPropertyName, blinkDuration, blinkCurve, blinkColor);

}  // namespace game
