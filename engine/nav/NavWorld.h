#pragma once
// Engine-internal: the walkable areas and agents of a runtime.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class NavMeshAgent;
class NavMeshArea;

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

    // Whether `p` stands on an area (inside it and within its vertical band).
    bool OnArea(const Vector3& p) const;
    // The walkable point nearest to `p`, kept `inset` inside the edges; false without areas.
    bool Closest(const Vector3& p, float inset, Vector3& out) const;

private:
    std::vector<NavMeshArea*> areas_;
    std::vector<NavMeshAgent*> agents_;
};

}  // namespace engine
