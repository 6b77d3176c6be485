/*
 * Tests an entity against a bit mask, trying the character record first, then the player records,
 * then the fallback.
 */
#include "game/dormant/TargetType.h"

#include "game/framework/Entity.h"
#include "game/world/player/PlayerComponent.h"
#include "game/world/player/PlayerInputComponent.h"

namespace game {

bool TargetTypeUtility::ValidateTargetType(TargetType targetType, const Entity& target) {
    // Own bits 3 against flags 1 leave 3 & ~1 = 2, so the test fails; own bits 0 pass with any
    // flags.
    if (CharacterComponent* character = nullptr; target.TryGetComponent(character))
        return (static_cast<std::int32_t>(character->selfTargetType) & ~static_cast<std::int32_t>(targetType)) == 0;
    if (target.HasComponent<PlayerComponent>() || target.HasComponent<PlayerInputComponent>())
        return HasFlag(targetType, TargetType::Player);
    return HasFlag(targetType, TargetType::Other);
}

}  // namespace game
