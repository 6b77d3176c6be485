/*
 * Poses transforms and tints renderers on behalf of the vehicles. The relay and the renderer
 * record share one order of calls: Init captures the starting pose or colour, and later calls
 * write over the target while the captured values stay as the way back or as the start of a blend.
 */
#include "game/machines/VehicleUtilityClasses.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Time.h"

namespace game {

// Has to run before the first Relay; afterwards it would record the relayed pose as the initial
// one.
void VehicleUtilityClasses::TransformRelay::Init() {
    engine::Transform* t = target.get();
    if (!t) return;
    TargetInitialPos = t->localPosition();
    TargetInitialRot = t->localRotation();
    TargetInitialScale = t->localScale();
}

void VehicleUtilityClasses::TransformRelay::Relay() {
    engine::Transform* t = target.get();
    engine::Transform* s = source.get();
    if (!t || !s) return;
    t->SetPositionAndRotation(s->position(), s->rotation());
    t->set_localScale(s->localScale());
}

void VehicleUtilityClasses::TransformRelay::ResetTarget() {
    engine::Transform* t = target.get();
    if (!t) return;
    t->set_localPosition(TargetInitialPos);
    t->set_localRotation(TargetInitialRot);
    t->set_localScale(TargetInitialScale);
}

void VehicleUtilityClasses::RendererRuntime::Init(std::string_view colorPropertyName) {
    colorPropertyNameId = engine::Shader::PropertyToID(colorPropertyName);
    const engine::Renderer* r = renderer.get();
    const engine::Material* shared = r ? r->sharedMaterial() : nullptr;
    InitialColor = shared ? shared->GetColor(colorPropertyNameId) : engine::Color::white();
}

void VehicleUtilityClasses::RendererRuntime::SetColor(engine::MaterialPropertyBlock& block, engine::Color color) const {
    engine::Renderer* r = renderer.get();
    if (!r) return;
    // The block is shared by several renderers: it takes this renderer's other values first.
    r->GetPropertyBlock(block);
    // Only this property changes; the values just read into the block go back as they were.
    block.SetColor(colorPropertyNameId, color);
    r->SetPropertyBlock(block);
}

void VehicleUtilityClasses::RendererState::Update() { elapsed += engine::Time::deltaTime(); }

void VehicleUtilityClasses::RendererState_Blinking::Update() {
    // The frame time is added first, so the curve is read at the time reached in this frame.
    RendererState::Update();
    // This also keeps a duration of zero away from the division below, as elapsed is then already
    // at the limit.
    if (elapsed >= blinkDuration) return;
    // Clamped because a curve may overshoot and the lerp below does not limit its factor: a curve
    // value of 1.2 becomes 1 and gives exactly blinkColor.
    const float t = engine::Mathf::Clamp01(blinkCurve.Evaluate(elapsed / blinkDuration));
    for (const RendererRuntime& r : renderers)
        r.SetColor(materialPropertyBlock, engine::Color::LerpUnclamped(r.InitialColor, blinkColor, t));
}

// Captured and running values, such as InitialColor and elapsed, are left out of the registered
// fields.
ZX_REGISTER_AS(VehicleUtilityClasses::RendererRuntime, "VehicleUtilityClasses.RendererRuntime", ZX_NO_BASES, renderer);
ZX_REGISTER_AS(VehicleUtilityClasses::RendererState, "VehicleUtilityClasses.RendererState", ZX_NO_BASES);
ZX_REGISTER_AS(VehicleUtilityClasses::RendererState_Blinking, "VehicleUtilityClasses.RendererState_Blinking",
               ZX_BASES(VehicleUtilityClasses::RendererState), blinkDuration, blinkCurve, blinkColor, renderers);
ZX_REGISTER_AS(VehicleUtilityClasses::TransformRelay, "VehicleUtilityClasses.TransformRelay", ZX_NO_BASES, target,
               source);

}  // namespace game
