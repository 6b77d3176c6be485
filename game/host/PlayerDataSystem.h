#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/host/PlayerDataComponent.h"
#include "game/save/SaveData.h"

namespace game {

class Entity;

// Counts play time on the player's record every frame and writes it (whole seconds) and the
// died count into the player record at every save. Until the player's entity is set up it
// counts nothing and saves leave the record as it was.
class PlayerDataSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void Save(SaveData& saveData) override;
    void OnUpdate(float deltaTime) override;

    void AddPlayerDiedCount();

    SaveData::PlayerData* playerSaveData = nullptr;
    PlayerDataComponent* component = nullptr;

private:
    void OnSetupEntity(Entity* entity);
    PlayerDataComponent* GetPlayerData() const { return component; }
};

}  // namespace game
