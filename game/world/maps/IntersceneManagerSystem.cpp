/*
 * Remembers a travel so that the group can be re-entered where the player left it. The component
 * is taken from the first entity that carries one, and its runtime asset holds the records between
 * scene loads. SetMidLoad stores the player position and loaded maps under the current group id;
 * StartGame later looks up that id, consumes the record, moves the player and asks the bus to load
 * the maps again.
 */
#include "game/world/maps/IntersceneManagerSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/world/maps/IntersceneManagerComponent.h"
#include "game/world/maps/IntersceneRuntime.h"
#include "game/world/player/PlayerComponent.h"

namespace game {

void IntersceneManagerSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&IntersceneManagerSystem::OnSetupEntity>(this));
    Connect(gameEvent->OnSetIntersceneMidLoad, engine::Bind<&IntersceneManagerSystem::SetMidLoad>(this));
}

void IntersceneManagerSystem::OnSetupEntity(Entity* entity) {
    IntersceneManagerComponent* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    component = record;
    // The first record found is kept; later entities are no longer examined.
    Disconnect(gameEvent->OnSetupEntity);
}

void IntersceneManagerSystem::Load(SaveData& data) { saveData = &data; }

// Call it while the group being left is still current, because both the id and the loaded maps are
// read for the current group.
void IntersceneManagerSystem::SetMidLoad(engine::Vector3 playerSpawnPos) {
    if (!component || !component->runtime) return;
    auto& records = component->runtime->MidLoadDatas();
    const std::string id = gameEvent->GetCurrentMapGroupID();
    auto it = std::find_if(records.begin(), records.end(), [&id](const auto& r) { return r.MapGroupID() == id; });
    // The old record goes first, which keeps at most one per group id.
    if (it != records.end()) records.erase(it);
    records.emplace_back(id, playerSpawnPos, gameEvent->GetLoadedMaps());
}

PopUpParameter_Special IntersceneManagerSystem::GetPopUpParameter(
    const IntersceneManagerComponent::Message& message) const {
    return PopUpParameter_Special(message.Icon(), message.Text(), message.TextColor(), message.Pos(),
                                                 message.UpperText());
}

void IntersceneManagerSystem::StartGame() {
    if (!component || !component->runtime) return;
    TryMidLoad();
}

void IntersceneManagerSystem::TryMidLoad() {
    IntersceneRuntime& runtime = *component->runtime;
    // Cleared even when there is nothing to replay. From here on MapManager accepts the current
    // group id without checking it against the database.
    runtime.set_IsInitialLoad(false);
    auto& records = runtime.MidLoadDatas();
    const std::string id = gameEvent->GetCurrentMapGroupID();
    auto it = std::find_if(records.begin(), records.end(), [&id](const auto& r) { return r.MapGroupID() == id; });
    // No record means a normal start: the player stays where the scene put it.
    if (it == records.end()) return;
    // Taken out first: a map load may run content that records again.
    IntersceneRuntime::MidLoadData record = std::move(*it);
    records.erase(it);
    PlayerComponent* player = gameEvent->GetPlayer();
    if (player && player->owner() && player->owner()->sceneObject)
        player->owner()->sceneObject->transform().set_position(record.PlayerSpawnPos());
    // A map that is already loaded is not loaded twice; MapManager just applies the rules again.
    for (Map* map : record.LoadedMaps())
        gameEvent->OnLoadMapAdditive(map);
}

}  // namespace game
