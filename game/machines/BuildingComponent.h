#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/machines/BuildingTag.h"

namespace game {

struct BuildingComponent : IComponent {
    BuildingTag* buildingTag = nullptr;
    // The point a guide arrow shows; the entity's own transform when left empty.
    engine::Ref<engine::Transform> buildingPivotPos;

    // Set only when the entity also carries a builder: whether that builder is built.
    RuntimeCallback<bool()> GetBuildingState;
};

class BuildingComponentGroup : public ComponentGroup1<BuildingComponentGroup, BuildingComponent> {};

}  // namespace game
