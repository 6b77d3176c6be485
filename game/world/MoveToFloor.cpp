/*
 * Casts a single ray down from the object's position at wake-up and places the object relative to
 * the hit point; a miss leaves it where it was.
 */
#include "game/world/MoveToFloor.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"

namespace game {

void MoveToFloor::Awake() {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(transform().position(), engine::Vector3::down(), hit, MAX_DISTANCE, layerMask))
        transform().set_position(hit.point + engine::Vector3::up() * offsetY);
}

ZX_REGISTER(MoveToFloor, ZX_BASES(engine::Behaviour), layerMask, offsetY);

}  // namespace game
