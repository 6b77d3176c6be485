#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// One layer of a character's rig: the object whose constraints (below it, itself included) the
// layer holds, and whether the layer is applied.
struct RigLayer {
    static constexpr bool zxRegisteredStruct = true;
    Ref<Transform> rig;
    bool active = true;
};

// The rig of a character as layers of constraints. Building switches the aim constraints of each
// layer on or off with the layer (a later layer wins for a constraint under two); the constraints
// then apply themselves in their LateUpdate. It builds when it is enabled.
class RigBuilder final : public Behaviour {
public:
    RigBuilder() = default;
    RigBuilder(const RigBuilder&) = default;

    std::vector<RigLayer> layers;

    // False when a layer has no rig; the other layers are built all the same.
    bool Build();
    // Switches every constraint of every layer off.
    void Clear();

    void OnEnable() override { Build(); }
};

}  // namespace engine
