/*
 * Turns the object each update by an angle scaled with frame time, so the spin rate does not
 * depend on the frame rate.
 */
#include "game/world/Rotate.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"

namespace game {

void Rotate::Update() { transform().Rotate(rotateVector * (speed * engine::Time::deltaTime())); }

ZX_REGISTER(Rotate, ZX_BASES(engine::Behaviour), speed, rotateVector);

}  // namespace game
