/*
 * Keeps the player's running totals in the component on the player's entity and carries them to
 * and from the save. Load only remembers the player record; the stored totals are copied when the
 * entity is set up, so Load has to come first or counting starts from zero. From then on frames
 * and deaths change the component, and Save writes it back.
 */
#include "game/host/PlayerDataSystem.h"

#include <algorithm>
#include <limits>

#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"

namespace game {

void PlayerDataSystem::SetupEvents() {
    Assign(gameEvent->GetPlayerData, engine::Bind<&PlayerDataSystem::GetPlayerData>(this));
    Connect(gameEvent->OnAddPlayerDiedCount, engine::Bind<&PlayerDataSystem::AddPlayerDiedCount>(this));
    Connect(gameEvent->OnSetupEntity, engine::Bind<&PlayerDataSystem::OnSetupEntity>(this));
}

void PlayerDataSystem::Load(SaveData& saveData) { playerSaveData = &saveData.Player(); }

void PlayerDataSystem::Save(SaveData& saveData) {
    if (!component) return;
    // Truncated: the fraction stays in the component and keeps counting. A total past the range
    // of the file's integer (a loaded count near its end) stays at the end.
    constexpr double kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
    // Clamped before the cast, because converting a double outside int's range is undefined.
    saveData.Player().set_PlayTime(static_cast<int>(std::clamp(component->playTime, kLowest, kHighest)));
    saveData.Player().set_DiedCount(component->diedCount);
}

void PlayerDataSystem::OnUpdate(float deltaTime) {
    if (component) component->playTime += deltaTime;
}

void PlayerDataSystem::AddPlayerDiedCount() {
    if (!component) return;
    ++component->diedCount;
    // The count reaches the record at once, while play time waits for Save.
    if (playerSaveData) playerSaveData->set_DiedCount(component->diedCount);
}

void PlayerDataSystem::OnSetupEntity(Entity* entity) {
    if (component || !entity->HasComponent<PlayerDataComponent>()) return;
    component = entity->GetComponent<PlayerDataComponent>();
    component->ResetRuntimeData();
    if (playerSaveData) {
        component->playTime = static_cast<double>(playerSaveData->PlayTime());
        component->diedCount = playerSaveData->DiedCount();
    }
    Disconnect(gameEvent->OnSetupEntity);
}

}  // namespace game
