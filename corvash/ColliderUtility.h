#pragma once

namespace engine {
class Collider;
}

namespace corvash {

class ColliderUtility {
public:
    // The collider's own local radius, without its object's scale: a sphere's or capsule's
    // radius, half a box's x size, half the x size of a mesh collider's mesh bounds.
    // `defaultValue` for a null collider or any other shape.
    static float GetColliderRadius(const engine::Collider* collider, float defaultValue);
};

}  // namespace corvash
