#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

// A box that agents walk around (a shelf, a counter): `size` around `center`, local to the object
// and scaled by it. Like the walkable areas it is axis aligned, the object's rotation ignored,
// and it blocks agents whose height lies within its vertical extent. Paths keep an agent's centre
// its radius away from the box, and a step never ends inside that margin.
class NavMeshObstacle final : public Behaviour {
public:
    NavMeshObstacle() = default;
    NavMeshObstacle(const NavMeshObstacle& other) : Behaviour(other), center(other.center), size(other.size) {}
    ~NavMeshObstacle() override;

    Vector3 center;
    Vector3 size = {1.0f, 1.0f, 1.0f};

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;
    bool registered_ = false;
};

}  // namespace engine
