/*
 * Reads the point's position from its owner's transform at each call, falling back to a default
 * vector when there is no owner or transform.
 */
#include "game/dormant/CameraInterestPosComponent.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/Entity.h"

namespace game {

engine::Vector3 CameraInterestPosComponent::Pos() const {
    const Entity* e = owner();
    return e && e->transform ? e->transform->position() : engine::Vector3();
}

ZX_REGISTER(CameraInterestPosComponent, ZX_BASES(game::IComponent));

}  // namespace game
