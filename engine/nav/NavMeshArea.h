#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

// A walkable rectangle that a scene declares: `size.x` by `size.z` around `center` (local to the
// object, scaled by it), level at the centre's height. Agents within `size.y` / 2 above or below
// it stand on it. The object's rotation is ignored: areas are axis aligned. The walkable area of
// a runtime is the union of its enabled areas.
class NavMeshArea final : public Behaviour {
public:
    NavMeshArea() = default;
    NavMeshArea(const NavMeshArea& other) : Behaviour(other), center(other.center), size(other.size) {}
    ~NavMeshArea() override;

    Vector3 center;
    Vector3 size = {10.0f, 2.0f, 10.0f};

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;
    bool registered_ = false;
};

}  // namespace engine
