#include "game/progression/BuffApplierComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/progression/BuffContainer.h"

namespace game {

ZX_REGISTER(BuffApplierComponent, ZX_BASES(game::IComponent), isSaveable, id, loadableBuffContainers);

}  // namespace game
