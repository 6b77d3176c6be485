/*
 * Registers the cutscene record and rebuilds its name lookup from the player list, leaving out
 * references that do not resolve to a player.
 */
#include "game/world/camera/CutsceneComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(CutsceneComponent, ZX_BASES(game::IComponent), directors);

void CutsceneComponent::ResetRuntimeData() {
    directorsDictionary.clear();
    for (const auto& director : directors)
        if (engine::PlayableDirector* player = director.get()) directorsDictionary[player->gameObject().name()] = director;
}

}  // namespace game
