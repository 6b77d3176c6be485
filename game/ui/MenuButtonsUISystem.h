#pragma once
#include "game/framework/AGameSystem.h"
#include "game/save/SaveData.h"
#include "game/ui/MenuButtonsUIComponent.h"

namespace game {

class Entity;

// The menu buttons. On the first map group each appears once the game reveals it, and that first
// appearance is kept as a one-time tutorial flag so it stays after a restart.
class MenuButtonsUISystem : public AGameSystem {
public:
    using ID = MenuButtonsUIComponent::MenuButtonsUIID;

    MenuButtonsUIComponent* component = nullptr;
    SaveData::TutorialData* tutorial = nullptr;

    void SetupEvents() override;
    void Load(SaveData& saveData) override;
    void StartGame() override;

    void ShowButton(ID id);
    void ShowButtonWithTutorial(ID id);
    void ShowNotif(ID id);
    void HideNotif(ID id);
    engine::Button* GetCollectionButton() const;

private:
    void OnSetupEntity(Entity* entity);
    engine::Button* ButtonOf(ID id) const;
    void HideButton(ID id);
    void SetAnimatorBool(ID id, const char* parameter, bool value);
    void UpgradeMagnet_OnClicked();
    void Collection_OnClicked();
    void Shop_OnClicked();
    void Maps_OnClicked();
};

}  // namespace game
