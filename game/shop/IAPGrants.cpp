/*
 * Implements what store grants do when they are given: they call a GameEvent hook, and the timed
 * kinds then write their end date through UpdateSaveData. CanGrant looks for the hooks and player
 * components that Grant uses, so that IAPStoreSystem can let an order wait while one is absent.
 * The consumable kinds write no grant entry here.
 */
#include "game/shop/IAPGrants.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/machines/VehicleFuelComponent.h"
#include "game/progression/BuffApplierComponent.h"
#include "game/progression/BuffContainer.h"
#include "game/shop/CollectionPack.h"
#include "game/shop/CollectorComponent.h"
#include "game/world/player/PlayerComponent.h"

namespace game {
namespace {

// The record on the player's entity, or null when there is no player or it lacks one.
template <class T>
T* PlayerRecord(GameEvent* gameEvent) {
    PlayerComponent* player = gameEvent->GetPlayer ? gameEvent->GetPlayer() : nullptr;
    Entity* entity = player ? player->owner() : nullptr;
    // Starts null so that a missing player or entity gives null; the result of TryGetComponent is
    // not read, the pointer itself is the answer.
    T* record = nullptr;
    if (entity) entity->TryGetComponent(record);
    return record;
}

}  // namespace

bool IAPGrant_NoAdsForever::CanGrant(GameEvent* gameEvent) {
    // The cast matters for a hook whose conversion to bool is explicit: a return statement would
    // not apply it, while the && in the other CanGrant methods does.
    return static_cast<bool>(gameEvent->OnMax_DisableInterruptingAdsForever);
}

void IAPGrant_NoAdsForever::Grant(GameEvent* gameEvent) {
    if (gameEvent->OnMax_DisableInterruptingAdsForever) gameEvent->OnMax_DisableInterruptingAdsForever();
    // The entry is dated here too: its end is now plus the asset's duration, worked out as for the
    // temporary kinds.
    UpdateSaveData(gameEvent);
}

bool IAPGrant_NoAdsTemporary::CanGrant(GameEvent* gameEvent) {
    return static_cast<bool>(gameEvent->OnMax_DisableInterruptingAdsTemporarily);
}

void IAPGrant_NoAdsTemporary::Grant(GameEvent* gameEvent) {
    if (gameEvent->OnMax_DisableInterruptingAdsTemporarily)
        gameEvent->OnMax_DisableInterruptingAdsTemporarily(DurationTimeSpan());
    UpdateSaveData(gameEvent);
}

bool IAPGrant_InfiniteFuelForever::CanGrant(GameEvent* gameEvent) {
    return PlayerRecord<VehicleFuelComponent>(gameEvent) && gameEvent->OnEnableInfiniteVehicleFuelForever;
}

void IAPGrant_InfiniteFuelForever::Grant(GameEvent* gameEvent) {
    VehicleFuelComponent* fuel = PlayerRecord<VehicleFuelComponent>(gameEvent);
    // Leaving before UpdateSaveData matters: with no entry written, DoesRequireRegrant still
    // answers yes and a later restore can give the grant.
    if (!fuel) return;
    if (gameEvent->OnEnableInfiniteVehicleFuelForever) gameEvent->OnEnableInfiniteVehicleFuelForever(fuel);
    UpdateSaveData(gameEvent);
}

bool IAPGrant_InfiniteFuelTemporarily::CanGrant(GameEvent* gameEvent) {
    return PlayerRecord<VehicleFuelComponent>(gameEvent) && gameEvent->OnEnableInfiniteVehicleFuelTemporarily;
}

void IAPGrant_InfiniteFuelTemporarily::Grant(GameEvent* gameEvent) {
    VehicleFuelComponent* fuel = PlayerRecord<VehicleFuelComponent>(gameEvent);
    if (!fuel) return;
    if (gameEvent->OnEnableInfiniteVehicleFuelTemporarily)
        gameEvent->OnEnableInfiniteVehicleFuelTemporarily(fuel, DurationTimeSpan());
    UpdateSaveData(gameEvent);
}

bool IAPGrant_ApplyBuff::CanGrant(GameEvent* gameEvent) {
    return PlayerRecord<BuffApplierComponent>(gameEvent) && gameEvent->OnApplyBuff;
}

// The buff's time is passed in seconds: a duration of one day gives 86400. It is the same span
// that UpdateSaveData adds to the current time, so the running buff and the save entry agree.
void IAPGrant_ApplyBuff::Grant(GameEvent* gameEvent) {
    BuffApplierComponent* applier = PlayerRecord<BuffApplierComponent>(gameEvent);
    if (!applier) return;
    // The bought time, not the container's own (a free drink's minute): the save entry says the
    // same, and a reload restores the buff to it.
    if (gameEvent->OnApplyBuff)
        gameEvent->OnApplyBuff(applier, buffContainer, static_cast<float>(DurationTimeSpan().TotalSeconds()));
    UpdateSaveData(gameEvent);
}

bool IAPGrant_IncreaseResCollectorItems::CanGrant(GameEvent* gameEvent) {
    return gameEvent->GetPlayerResCollector && gameEvent->OnIncreaseCollectorItems;
}

void IAPGrant_IncreaseResCollectorItems::Grant(GameEvent* gameEvent) {
    if (!gameEvent->GetPlayerResCollector || !gameEvent->OnIncreaseCollectorItems) return;
    // Adds the whole list in one call; a product bought with quantity 2 comes through here twice.
    gameEvent->OnIncreaseCollectorItems(gameEvent->GetPlayerResCollector(), increments);
}

bool IAPGrant_OpenCollectionPack::CanGrant(GameEvent* gameEvent) {
    return PlayerRecord<CollectorComponent>(gameEvent) && gameEvent->OnOpenCollectionPack;
}

void IAPGrant_OpenCollectionPack::Grant(GameEvent* gameEvent) {
    CollectorComponent* holder = PlayerRecord<CollectorComponent>(gameEvent);
    // The holder is looked up at the moment of the grant and not kept, since the asset holds no
    // run-time state.
    if (holder && gameEvent->OnOpenCollectionPack) gameEvent->OnOpenCollectionPack(holder, collectionPack);
}

// Each line names only the fields its class adds; title, icon, count, grantID and duration are
// listed with the base classes in IAPGrant.cpp.
ZX_REGISTER(IAPGrant_NoAdsForever, ZX_BASES(game::IAPGrant_Temporary));
ZX_REGISTER(IAPGrant_NoAdsTemporary, ZX_BASES(game::IAPGrant_Temporary));
ZX_REGISTER(IAPGrant_InfiniteFuelForever, ZX_BASES(game::IAPGrant_Temporary));
ZX_REGISTER(IAPGrant_InfiniteFuelTemporarily, ZX_BASES(game::IAPGrant_Temporary));
ZX_REGISTER(IAPGrant_ApplyBuff, ZX_BASES(game::IAPGrant_Temporary), buffContainer);
ZX_REGISTER(IAPGrant_DiamondDaily, ZX_BASES(game::IAPGrant_Temporary));
ZX_REGISTER(IAPGrant_Consumable, ZX_BASES(game::IAPGrant));
ZX_REGISTER(IAPGrant_IncreaseResCollectorItems, ZX_BASES(game::IAPGrant_Consumable), increments);
ZX_REGISTER(IAPGrant_OpenCollectionPack, ZX_BASES(game::IAPGrant_Consumable), collectionPack);

}  // namespace game
