/*
 * Turns rig layers into on/off flags on aim constraints: building and clearing both go through one
 * helper that walks the object tree of a layer.
 */
#include "engine/animation/RigBuilder.h"

#include "engine/animation/AimConstraint.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

void SetLayer(const RigLayer& layer, bool active, std::vector<AimConstraint*>& scratch) {
    scratch.clear();
    // Inactive children are gathered too, so a constraint on a hidden object already has the right
    // flag when that object is shown.
    layer.rig->gameObject().GetComponentsInChildren(scratch, true);
    for (AimConstraint* c : scratch) c->constraintActive = active;
}

}  // namespace

bool RigBuilder::Build() {
    bool complete = true;
    std::vector<AimConstraint*> scratch;
    for (const RigLayer& layer : layers) {
        if (!layer.rig) {
            complete = false;
            continue;
        }
        SetLayer(layer, layer.active, scratch);
    }
    return complete;
}

void RigBuilder::Clear() {
    std::vector<AimConstraint*> scratch;
    for (const RigLayer& layer : layers)
        if (layer.rig) SetLayer(layer, false, scratch);
}

}  // namespace engine
