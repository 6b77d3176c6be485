/*
 * Registers the hero's line lists and timings, and hashes the face parameter's name once for every
 * later use.
 */
#include "game/world/ui/SpeechBubblerComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

const int SpeechBubblerComponent::Parameter_Face = engine::Animator::StringToHash("int_face");

// The countdown idleMessageCooldown is left out, as ResetRuntimeData() derives it from
// idleMessageInterval.
ZX_REGISTER(SpeechBubblerComponent, ZX_BASES(game::IComponent), introMessages, idleMessageInterval,
            defaultReadingDuration, idleMessages, collectingTrashMessages, collectingMoneyMessages, maxCapacityMessages,
            zarvexAnimator);
ZX_NON_NEGATIVE(SpeechBubblerComponent, idleMessageInterval, defaultReadingDuration);

}  // namespace game
