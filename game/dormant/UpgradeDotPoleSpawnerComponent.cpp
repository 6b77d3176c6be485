/*
 * Empties the pole parent on request and registers the spawner's two fields; without a parent set,
 * the reset does nothing.
 */
#include "game/dormant/UpgradeDotPoleSpawnerComponent.h"

#include "corvash/ComponentUtility.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UpgradeDotPoleSpawnerComponent::ResetRuntimeData() {
    if (dotPoleParent) corvash::ComponentUtility::DestroyChildren(dotPoleParent->transform());
}

ZX_REGISTER(UpgradeDotPoleSpawnerComponent, ZX_BASES(game::IComponent), dotPoleParent, dotPolePrefab);

}  // namespace game
