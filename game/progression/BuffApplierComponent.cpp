#include "game/progression/BuffApplierComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/progression/BuffContainer.h"

namespace game {

ZX_REGISTER_AS(BuffApplierComponent::ModelParent, "BuffApplierComponent.ModelParent", ZX_NO_BASES, parent, id);
ZX_REGISTER(BuffApplierComponent, ZX_BASES(game::IComponent), isSaveable, id, loadableBuffContainers, colorPropertyName,
            modelParents, meshes, colliderProxy, vfxParent);

}  // namespace game
