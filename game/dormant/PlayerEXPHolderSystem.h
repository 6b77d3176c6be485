#pragma once
#include "engine/math/Vector3.h"
#include "game/dormant/PlayerEXPUIData.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/RecordHandle.h"
#include "game/save/SaveData.h"

namespace game {

class Entity;
struct PlayerEXPHolderComponent;

// The player's experience and level: loaded into the holder at its set-up, raised by drops and
// the developer panel, written back at every save.
class PlayerEXPHolderSystem : public AGameSystem {
public:
    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void Save(SaveData& saveData) override;
    void StartGame() override;

    int GetPlayerLevel();

private:
    void OnSetupEntity(Entity* entity);
    void IncreasePlayerEXP(int increment, engine::Vector3 position);
    // The player's holder, looked up through GetPlayer until one is found.
    PlayerEXPHolderComponent* Holder();
    void SendUIUpdate(const PlayerEXPHolderComponent& holder, PlayerEXPUIAnimation animation, int balls,
                      engine::Vector3 position);

    SaveData::PlayerEXPData* playerEXPData = nullptr;
    RecordHandle<PlayerEXPHolderComponent> playerEXPHolder;
};

}  // namespace game
