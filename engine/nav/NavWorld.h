#pragma once
// Engine-internal: the walkable areas and agents of a runtime.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class NavMeshAgent;
class NavMeshArea;
class NavMeshObstacle;

class NavWorld final : public RuntimeModule {
public:
    NavWorld();
    ~NavWorld() override;
    static NavWorld& Current();
    static NavWorld* Existing();

    void Advance(float deltaTime, float unscaledDeltaTime) override;

    void Add(NavMeshArea& a);
    void Remove(NavMeshArea& a);
    void Add(NavMeshAgent& a);
    void Remove(NavMeshAgent& a);
    void Add(NavMeshObstacle& o);
    void Remove(NavMeshObstacle& o);

    // Whether `p` stands on an area (inside it and within its vertical band).
    bool OnArea(const Vector3& p) const;
    // The walkable point nearest to `p`, kept `inset` inside the edges; false without areas.
    bool Closest(const Vector3& p, float inset, Vector3& out) const;
    // `p` moved horizontally out of every obstacle grown by `margin`, to the nearest side of each.
    Vector3 PushOut(const Vector3& p, float margin) const;
    // The corners of the shortest way from `from` to `to` around the obstacles grown by `radius`,
    // `to` (pushed out of them) last. Without a way round, the straight line: `to` alone. The
    // list's storage is reused, so a path of known size allocates nothing.
    void FindPath(const Vector3& from, const Vector3& to, float radius, std::vector<Vector3>& corners);

private:
    struct Box {
        float x0, x1, z0, z1, y0, y1;
    };
    // An obstacle in world space: centre and half extents.
    struct Solid {
        float cx, cy, cz, hx, hy, hz;
    };
    // The obstacles' world boxes, taken once per frame (and again when the set changes): an
    // obstacle moved within a frame counts from the next one.
    const std::vector<Solid>& Solids() const;
    void CollectBoxes(float y, float grow);
    bool Blocked(const Vector3& a, const Vector3& b) const;

    std::vector<NavMeshArea*> areas_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
    mutable std::vector<Solid> solids_;
    mutable std::uint64_t solidsFrame_ = ~std::uint64_t{0};
    mutable bool solidsDirty_ = true;
    // Scratch of FindPath, kept between calls.
    std::vector<Box> boxes_;
    std::vector<Vector3> nodes_;
    std::vector<float> cost_;
    std::vector<int> previous_;
    std::vector<char> settled_;
};

}  // namespace engine
