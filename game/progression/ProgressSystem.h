#pragma once
#include "game/framework/AGameSystem.h"
#include "game/save/SaveData.h"

namespace game {

class Entity;
struct ProgressComponent;

// The clearing progress of the current map group: counts, saves, clears at the maximum and
// drives the progress bar. Works on the first progress record that is set up; without one it
// does nothing.
class ProgressSystem : public AGameSystem {
public:
    ProgressComponent* component = nullptr;

    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void Save(SaveData& saveData) override;
    void StartGame() override;

    void Increase(int increment);

private:
    void OnSetupEntity(Entity* entity);
    void CalculateRuntimeData();
    void TryShowProgressUI();
    void HandleByteBrewEvent();

    SaveData::ProgressData* progressData_ = nullptr;
    SaveData::TutorialData* tutorialData_ = nullptr;
};

}  // namespace game
