#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/progression/BuffDropperComponent.h"

namespace game {

class EntityComponent;

// Fills the spots of a parking lot once it is active: first the initial drops in order (the
// position in that sequence is saved), then the cycling list. Seconds.
struct BuffDropperParkingLotComponent : IComponent {
    using PosRuntime = BuffDropperComponent::PosRuntime;

    bool isSaveable = true;
    // Unique within the map group.
    int id = 0;
    bool isInitiallyActive = true;
    engine::Ref<engine::Transform> posParent;
    std::vector<engine::Ref<EntityComponent>> initialBuffDropPrefabs;
    std::vector<engine::Ref<EntityComponent>> buffDropPrefabs;
    float dropInitialDelay = 5.0f;
    float dropInterval = 15.0f;

    bool isInitialized = false;
    bool isActive = false;
    std::vector<PosRuntime> posRuntimes;
    int currentInitialBuffDropIndex = 0;
    int currentBuffDropIndex = 0;
    float dropCooldown = 0.0f;
};

class BuffDropperParkingLotComponentGroup
    : public ComponentGroup1<BuffDropperParkingLotComponentGroup, BuffDropperParkingLotComponent> {};

}  // namespace game
