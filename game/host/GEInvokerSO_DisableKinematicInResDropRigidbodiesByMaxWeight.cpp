/*
 * Reads the weight limit from the player's collector and broadcasts it on the bus. The path runs
 * from player to entity to collector, and a gap at any step ends the action quietly.
 */
#include "game/host/GEInvokerSO_DisableKinematicInResDropRigidbodiesByMaxWeight.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEvent.h"
#include "game/framework/Entity.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/world/player/PlayerComponent.h"

namespace game {

void GEInvokerSO_DisableKinematicInResDropRigidbodiesByMaxWeight::InvokeGE(GameEvent* gameEvent) {
    if (!gameEvent) return;
    if (!gameEvent->GetPlayer) return;
    PlayerComponent* player = gameEvent->GetPlayer();
    if (!player || !player->owner()) return;
    ResCollectorComponent* collector = nullptr;
    if (!player->owner()->TryGetComponent(collector)) return;
    // The formula is evaluated at the moment of the run, so the limit reflects the collector's
    // value at that time.
    gameEvent->OnDisableKinematicInResDropRigidbodiesByMaxWeight(collector->maxWeightFormula.CurrentValue());
}

ZX_REGISTER(GEInvokerSO_DisableKinematicInResDropRigidbodiesByMaxWeight, ZX_BASES(game::GEInvokerSO));

}  // namespace game
