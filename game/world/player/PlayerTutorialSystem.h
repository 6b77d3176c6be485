#pragma once
#include "game/framework/AGameSystem.h"
#include "game/save/SaveData.h"

namespace game {

class Entity;
struct PlayerTutorialComponent;

// Shows the swipe hint a while after the start until the player's first swipe, and stores the
// one-time flag so that the hint never comes back. It writes the flag into the save tree at
// once and has no save step of its own.
class PlayerTutorialSystem : public AGameSystem {
public:
    SaveData::TutorialData* tutorialSaveData = nullptr;
    PlayerTutorialComponent* component = nullptr;

    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void StartGame() override;

    void LoadToComponent();
    void ShowSwipeToMoveCanvas();
    void SetHasSwipedToMove();

private:
    void OnSetupEntity(Entity* entity);
};

}  // namespace game
