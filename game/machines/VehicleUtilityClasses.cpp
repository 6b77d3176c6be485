#include "game/machines/VehicleUtilityClasses.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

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

ZX_REGISTER_AS(VehicleUtilityClasses::TransformRelay, "VehicleUtilityClasses.TransformRelay", ZX_NO_BASES, target,
               source);

}  // namespace game
