#pragma once
#include <list>

#include "game/framework/AGameSystem.h"
#include "game/save/SaveData.h"
#include "game/world/ui/MapsCountryPanel.h"

namespace game {

class Entity;
struct MapsUIComponent;

// The maps screen. It only shows progress: nothing here changes the current group or travels.
class MapsUISystem : public AGameSystem {
public:
    MapsUIComponent* component = nullptr;
    std::list<SaveData::MapGroupOuterData>* mapGroupOuterSaveDataList = nullptr;

    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void OnDestroy() override;

    void ShowUI();
    void HideUI();

    // In panel order. A group never entered is locked; an entered one opens once cleared or when
    // the entered state before it was cleared (the first entered state opens anyway).
    MapsCountryPanel::ParametersList GetStateButtonParametersList() const;
    // 0 without a map manager; -1 when no state shows the current group.
    int GetPlayerStateIndex() const;

private:
    void OnSetupEntity(Entity* entity);
    void SetupSequence();
    void EnableCanvas();
    void DisableCanvas();
    void HideButton_OnClicked();
    void DetailPanel_OnHidden();
};

}  // namespace game
