/*
 * Holds the default behaviour of a grant and the timed kind that keeps an end date in the save.
 * GrantFirstTime wraps a subclass's Grant with the reward dialog, while a restore goes through
 * DoesRequireRegrant and IdempotentRegrant.
 */
#include "game/shop/IAPGrant.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEvent.h"
#include "game/host/GameTime.h"
#include "game/save/SaveData.h"
#include "game/ui/YouGetShowParameters.h"

namespace game {

bool IAPGrant::DoesRequireRegrant(GameEvent*) { return true; }

void IAPGrant::GrantFirstTime(GameEvent* gameEvent) {
    Grant(gameEvent);
    if (gameEvent->OnShowYouGetUI) gameEvent->OnShowYouGetUI(YouGetShowParameters(title, icon, count, nullptr));
}

void IAPGrant_Temporary::UpdateSaveData(GameEvent* gameEvent) {
    const engine::DateTime end = SaveData::IAPData::AddAndClampDateTime(GameTime::Now(), DurationTimeSpan());
    if (gameEvent->OnAddOrUpdateIAPGrant) gameEvent->OnAddOrUpdateIAPGrant(grantID, DateTimeRaw(end));
}

bool IAPGrant_Temporary::DoesRequireRegrant(GameEvent* gameEvent) {
    return !gameEvent->GetHasIAPGrantData || !gameEvent->GetHasIAPGrantData(grantID);
}

// IAPItem calls this on each of its grants once one of them needs a regrant, so the check is made
// again here; without it a grant already held would run a second time and get a new end date.
void IAPGrant_Temporary::IdempotentRegrant(GameEvent* gameEvent) {
    if (DoesRequireRegrant(gameEvent)) Grant(gameEvent);
}

ZX_REGISTER_AS(DateTimeRaw, "SaveData.DateTimeRaw", ZX_NO_BASES, year, month, day, hour, minute, second);
ZX_NON_NEGATIVE(DateTimeRaw, year, month, day, hour, minute, second);
ZX_REGISTER(IAPGrant, ZX_BASES(engine::Asset), title, icon, count);
ZX_REGISTER(IAPGrant_Temporary, ZX_BASES(game::IAPGrant), grantID, duration);

}  // namespace game
