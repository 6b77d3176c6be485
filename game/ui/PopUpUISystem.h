#pragma once
#include "game/framework/AGameSystem.h"
#include "game/ui/PopUpParameter.h"

namespace game {

class Entity;
class EntityComponent;
struct PopUpUIComponent;

// Takes pop-up panels from their pools onto the pop-up root and hands them to the panel system.
class PopUpUISystem : public AGameSystem {
public:
    using PopUpParameter = game::PopUpParameter;
    using PopUpParameter_Special = game::PopUpParameter_Special;

    PopUpUIComponent* component = nullptr;
    // Panels spawned by every pop-up system of the process, across reloads (the player's summary).
    static inline long spawnedCount = 0;

    void SetupEvents() override;

    void SpawnPopUpPanel(PopUpParameter parameter);
    void SpawnPopUpPanel_Calm(PopUpParameter parameter);
    void SpawnPopUpPanel_Special(PopUpParameter_Special parameter);
    void SpawnPopUpPanel_Message(PopUpParameter_Special parameter);
    void SpawnPopUpPanel_Success(PopUpParameter_Special parameter);

    // Strict comparisons: a position exactly on an edge is inside.
    bool IsInsideScreen(engine::Vector2 pos) const;

private:
    void OnSetupEntity(Entity* entity);
    void ShowCanvas();
    void SpawnPlain(EntityComponent* prefab, const PopUpParameter& parameter);
    void SpawnSpecial(EntityComponent* prefab, const PopUpParameter_Special& parameter);
    Entity* Spawn(EntityComponent* prefab);
};

}  // namespace game
