#pragma once
#include "game/common/KeyInt.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/world/player/PlayerComponent.h"

namespace game::UpgradeTargets {

// The record of that type on the player entity, or null (no player, or the player lacks it).
template <class T>
T* PlayerRecord(GameEvent* gameEvent) {
    PlayerComponent* player = gameEvent->GetPlayer ? gameEvent->GetPlayer() : nullptr;
    T* out = nullptr;
    if (player && player->owner()) player->owner()->TryGetComponent(out);
    return out;
}

// A kind without its key asset stores under key 0.
inline int KeyOf(const KeyInt* key) { return key ? key->key : 0; }

}  // namespace game::UpgradeTargets
