#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {

struct ConstraintSource {
    static constexpr bool zxRegisteredStruct = true;
    Ref<Transform> sourceTransform;
    float weight = 1.0f;
};

// Turns its object so that its forward axis points at the weighted mean position of the
// sources, blended from the rest rotation by `weight` in [0, 1]. Applied in its LateUpdate, so
// sources moved in Update are followed in the same frame; an inactive constraint, a zero weight
// or sources of zero total weight leave the rotation alone.
class AimConstraint final : public Behaviour {
public:
    AimConstraint() = default;
    AimConstraint(const AimConstraint&) = default;

    bool constraintActive = true;
    float weight = 1.0f;
    std::vector<ConstraintSource> sources;
    Vector3 rotationAtRest;  // local Euler angles used at weight 0
    Vector3 rotationOffset;  // Euler angles applied after aiming
    Vector3 worldUpVector = Vector3::up();

    int sourceCount() const { return static_cast<int>(sources.size()); }
    ConstraintSource GetSource(int index) const { return sources.at(static_cast<size_t>(index)); }
    void SetSource(int index, const ConstraintSource& s) { sources.at(static_cast<size_t>(index)) = s; }
    int AddSource(const ConstraintSource& s) {
        sources.push_back(s);
        return sourceCount() - 1;
    }
    void RemoveSource(int index) { sources.erase(sources.begin() + index); }

    void LateUpdate() override { Apply(); }
    void Apply();
};

}  // namespace engine
