/*
 * Registers the authored quest lists and settings by name; run-time fields are left out, and
 * ResetRuntimeData gives them their starting values.
 */
#include "game/progression/QuestComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/progression/QuestList.h"

namespace game {

ZX_REGISTER(QuestComponent, ZX_BASES(game::IComponent), defaultQuestList, questListEndgame,
            updateTutorialArrowCooldownDuration, questIndexToStartInterstitial);
ZX_NON_NEGATIVE(QuestComponent, updateTutorialArrowCooldownDuration, questIndexToStartInterstitial);

}  // namespace game
