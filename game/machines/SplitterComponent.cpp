/*
 * Registers a splitter's authored fields; isActive and currentLevelFormula are left out, as
 * SplitterSystem::Setup makes them anew.
 */
#include "game/machines/SplitterComponent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "game/common/ColliderTriggerProxy.h"

namespace game {

ZX_REGISTER(SplitterComponent, ZX_BASES(game::IComponent), isInitiallyActive, colliderProxy, notActiveText,
            notActiveIcon, notActiveColor);

}  // namespace game
