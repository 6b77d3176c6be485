/*
 * Steps the object toward its target each update; MoveTowards never overshoots, and an unset
 * target leaves the object still.
 */
#include "game/world/MoveTo.h"

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"

namespace game {

void MoveTo::Update() {
    if (!target) return;
    transform().set_position(
        engine::Vector3::MoveTowards(transform().position(), target->position(), speed * engine::Time::deltaTime()));
}

ZX_REGISTER(MoveTo, ZX_BASES(engine::Behaviour), target, speed);

}  // namespace game
