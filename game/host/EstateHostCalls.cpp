/*
 * Turns calls on estate scene objects into events on the game's bus. Each method finds the bus
 * through gameManager, looks up the matching record on its own object with RecordOf, and passes
 * that record to the event; if either is absent, the call does nothing.
 */
#include "game/common/SceneEvent.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/host/GEInvokerUtility.h"
#include "game/host/GameManager.h"
#include "game/machines/BuildingTransactorComponent.h"
#include "game/machines/Estate.h"
#include "game/progression/BuffDropperParkingLotComponent.h"

namespace game {

namespace {

// The record T of the entity that this object holds; null without a holder, a converted entity
// or that record.
template <class T>
T* RecordOf(engine::GameObject& go) {
    // An unconverted holder has no owner, so the owner is tested before its components are asked
    // for. T appears only in the return type and has to be named at the call.
    EntityComponent* holder = go.GetComponent<EntityComponent>();
    T* record = nullptr;
    if (holder && holder->owner()) holder->owner()->TryGetComponent(record);
    return record;
}

}  // namespace

void Estate::EnableBuildingTransactor() {
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent(gameManager);
    if (!gameEvent) return;
    if (BuildingTransactorComponent* transactor = RecordOf<BuildingTransactorComponent>(gameObject()))
        gameEvent->OnEnableBuildingTransactorDetectable(transactor);
}

void Estate_ParkingLot::ActivateBuffDropperParkingLot() {
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent(gameManager);
    if (!gameEvent) return;
    if (BuffDropperParkingLotComponent* lot = RecordOf<BuffDropperParkingLotComponent>(gameObject()))
        gameEvent->OnActivateBuffDropperParkingLot(lot);
}

ZX_SCENE_METHOD(Estate, EnableBuildingTransactor);
ZX_SCENE_METHOD(Estate_ParkingLot, ActivateBuffDropperParkingLot);

}  // namespace game
