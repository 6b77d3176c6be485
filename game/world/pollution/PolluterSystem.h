#pragma once
#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"

namespace game {

class ComponentChunk;
class ComponentGroup;

// Resets polluters at every set-up and switches them off on request; no per-frame work.
class PolluterSystem : public AGameSystem {
public:
    void SetupEvents() override;

    // Strict: distance < radius.
    void OnDisablePolluterInRadius(engine::Vector3 position, float radius);
    // Strictly inside min..max in X and Z; the position takes no part.
    void OnDisablePolluterInRectXZ(engine::Vector3 position, engine::Vector3 min, engine::Vector3 max);

private:
    void SetupComponent(ComponentGroup* group);

    ComponentChunk* componentChunk = nullptr;
};

}  // namespace game
