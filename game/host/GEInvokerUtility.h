#pragma once
#include "engine/core/Ref.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"

namespace game {

class GameManager;
struct GameEvent;

// How the bus-event scene scripts reach the game: through the host among the loaded scenes.
class GEInvokerUtility {
public:
    // The host's bus; null without a host or before the host has created its systems.
    static GameEvent* FindGameEvent();
    // As FindGameEvent, looking the host up only when `cache` is empty or destroyed.
    static GameEvent* FindGameEvent(engine::Ref<GameManager>& cache);

    // The record T of the holder's entity; null when the holder is unset, not converted yet or
    // without that record.
    template <class T>
    static T* Resolve(const engine::Ref<EntityComponent>& holder) {
        EntityComponent* ec = holder.get();
        if (!ec || !ec->owner()) return nullptr;
        T* record = nullptr;
        ec->owner()->TryGetComponent(record);
        return record;
    }
};

}  // namespace game
