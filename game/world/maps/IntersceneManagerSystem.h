#pragma once
#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"
#include "game/ui/PopUpParameter.h"
#include "game/world/maps/IntersceneManagerComponent.h"

namespace game {

class Entity;

// Records, before a travel, where the player stands and which maps are loaded, and replays
// that record the next time its group starts within the same run.
class IntersceneManagerSystem : public AGameSystem {
public:
    IntersceneManagerComponent* component = nullptr;
    SaveData* saveData = nullptr;

    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void StartGame() override;

    // Replaces the current group's pending record.
    void SetMidLoad(engine::Vector3 playerSpawnPos);
    // The special pop-up that shows an authored message (icon, text, colour, position, upper text).
    PopUpParameter_Special GetPopUpParameter(const IntersceneManagerComponent::Message& message) const;

private:
    void OnSetupEntity(Entity* entity);
    void TryMidLoad();
};

}  // namespace game
