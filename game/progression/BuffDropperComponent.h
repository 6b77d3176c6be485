#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

class EntityComponent;
struct BuffDropComponent;

// Keeps a fixed set of spots (the children of posParent) filled with buff drops: template i
// belongs to spot i. Seconds.
struct BuffDropperComponent : IComponent {
    class PosRuntime {
    public:
        explicit PosRuntime(engine::Transform* pos) : pos(pos) {}
        engine::Transform* Pos() const { return pos.get(); }
        // Nothing was thrown here, or its drop has gone back to its pool.
        bool IsFree() const;
        // One spot per child of the parent, in child order.
        static std::vector<PosRuntime> Build(engine::Transform* parent);

        // The last drop thrown here.
        BuffDropComponent* SpawnedBuffDrop = nullptr;

    private:
        engine::Ref<engine::Transform> pos;
    };

    engine::Ref<engine::Transform> posParent;
    std::vector<engine::Ref<EntityComponent>> buffDropPrefabs;
    bool isDropAllFromStart = true;
    float dropInitialDelay = 5.0f;
    float dropInterval = 10.0f;

    bool isInitialized = false;
    std::vector<PosRuntime> posRuntimes;
    bool hasDropAllFromStart = false;
    float dropCooldown = 0.0f;
};

class BuffDropperComponentGroup : public ComponentGroup1<BuffDropperComponentGroup, BuffDropperComponent> {};

}  // namespace game
