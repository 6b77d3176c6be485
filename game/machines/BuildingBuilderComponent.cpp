/*
 * Registers the builder and its stage type with their authored fields, leaving out runtime state
 * such as the shown stage, and declares the duration and the progress amount non-negative.
 */
#include "game/machines/BuildingBuilderComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER_AS(BuildingBuilderComponent::BuildingPart, "BuildingBuilderComponent.BuildingPart", ZX_NO_BASES, model,
               buildRatioAbove, vfxScale);
ZX_REGISTER(BuildingBuilderComponent, ZX_BASES(game::IComponent), isSaveable, id, buildingParts, objectsWhenBuilt,
            objectsWhenNotBuilt, showDuration, showScaleCurve, buildVFXPrefab, progressIncrement);
ZX_NON_NEGATIVE(BuildingBuilderComponent, showDuration, progressIncrement);

}  // namespace game
