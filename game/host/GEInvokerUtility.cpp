/*
 * Reaches the game's event bus in two hops, from the host object to its master system and on to
 * the bus.
 */
#include "game/host/GEInvokerUtility.h"

#include "engine/runtime/Runtime.h"
#include "game/framework/MasterSystem.h"
#include "game/host/GameManager.h"

namespace game {

namespace {

GameEvent* BusOf(const GameManager* host) {
    if (!host || !host->MasterSystem()) return nullptr;
    return host->MasterSystem()->gameEvent.get();
}

}  // namespace

GameEvent* GEInvokerUtility::FindGameEvent() { return BusOf(engine::FindObjectOfType<GameManager>()); }

GameEvent* GEInvokerUtility::FindGameEvent(engine::Ref<GameManager>& cache) {
    // A failed search leaves the cache empty, so the next call searches again.
    if (!cache) cache = engine::FindObjectOfType<GameManager>();
    return BusOf(cache.get());
}

}  // namespace game
