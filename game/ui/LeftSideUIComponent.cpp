/*
 * Registers the three references of the badge column; its run-time lists are not listed.
 */
#include "game/ui/LeftSideUIComponent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/LeftSideBadge.h"

namespace game {

ZX_REGISTER(LeftSideUIComponent, ZX_BASES(game::IComponent), badgeParent, badgePrefab, saleBadgePrefab);

}  // namespace game
