/*
 * Shows, hides and animates the four menu buttons and turns their clicks into game events. Load
 * supplies the tutorial flags, OnSetupEntity binds the record and its click handlers with the
 * canvas off, and StartGame then decides which buttons are visible. ShowButton is the one way to
 * reveal a button: it enables the canvas on first use and records the flag that StartGame reads in
 * a later run. Finger and notification hints are animator bools on the button's own object.
 */
#include "game/ui/MenuButtonsUISystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"

namespace game {
namespace {

using ID = MenuButtonsUIComponent::MenuButtonsUIID;
using Flag = SaveData::OneTimeTutorialFixedID;

// An enum class can hold a value outside its named ones through a cast. FlagOf would answer such
// an ID with the Maps flag, so ShowButton must reject it before any flag is recorded.
bool Known(ID id) { return static_cast<int>(id) >= 0 && static_cast<int>(id) <= 3; }

Flag FlagOf(ID id) {
    switch (id) {
        case ID::UpgradeMagnet: return Flag::HasShownMagnetUpgradeUIOnce;
        case ID::Collection: return Flag::HasShownCollectionUIOnce;
        case ID::Shop: return Flag::HasShownShopUIOnce;
        case ID::Maps: break;
    }
    return Flag::HasShownMapsUIOnce;
}

}  // namespace

void MenuButtonsUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&MenuButtonsUISystem::OnSetupEntity>(this));
    Assign(gameEvent->OnShowMenuButton, engine::Bind<&MenuButtonsUISystem::ShowButton>(this));
    Assign(gameEvent->OnShowMenuButtonWithTutorial, engine::Bind<&MenuButtonsUISystem::ShowButtonWithTutorial>(this));
    Assign(gameEvent->OnShowMenuButtonNotif, engine::Bind<&MenuButtonsUISystem::ShowNotif>(this));
    Assign(gameEvent->OnHideMenuButtonNotif, engine::Bind<&MenuButtonsUISystem::HideNotif>(this));
    Assign(gameEvent->GetCollectionButton, engine::Bind<&MenuButtonsUISystem::GetCollectionButton>(this));
}

void MenuButtonsUISystem::Load(SaveData& saveData) { tutorial = &saveData.Tutorial(); }

void MenuButtonsUISystem::OnSetupEntity(Entity* entity) {
    MenuButtonsUIComponent* menu = nullptr;
    if (!entity->TryGetComponent(menu)) return;
    component = menu;
    // Stops listening once bound, so the click handlers below are added a single time; a second
    // round would make each click run twice.
    Disconnect(gameEvent->OnSetupEntity);
    component->isShowing = false;
    if (auto* b = component->upgradeMagnetButton.get())
        b->onClick.AddListener(engine::Bind<&MenuButtonsUISystem::UpgradeMagnet_OnClicked>(this));
    if (auto* b = component->collectionButton.get())
        b->onClick.AddListener(engine::Bind<&MenuButtonsUISystem::Collection_OnClicked>(this));
    if (auto* b = component->shopButton.get())
        b->onClick.AddListener(engine::Bind<&MenuButtonsUISystem::Shop_OnClicked>(this));
    if (auto* b = component->mapsButton.get())
        b->onClick.AddListener(engine::Bind<&MenuButtonsUISystem::Maps_OnClicked>(this));
    // Stays off until the first ShowButton, in step with isShowing being false.
    if (auto* c = component->canvas.get()) c->set_enabled(false);
}

void MenuButtonsUISystem::StartGame() {
    if (!component) return;
    // With no IsFirstMap handler the game counts as being on the first map, so the saved flags
    // decide.
    const bool firstMap = gameEvent->IsFirstMap ? gameEvent->IsFirstMap() : true;
    if (!firstMap) {
        // Away from the first map only this button is touched; the other three keep the active
        // state the scene gave them.
        ShowButton(ID::UpgradeMagnet);
        return;
    }
    // A save holding just the shop flag enables the canvas, shows the shop button and deactivates
    // the other three. With no flag set, or no tutorial data loaded, all four are hidden and the
    // canvas remains off.
    for (ID id : {ID::UpgradeMagnet, ID::Collection, ID::Shop, ID::Maps}) {
        if (tutorial && tutorial->HasTutorial(FlagOf(id)))
            ShowButton(id);
        else
            HideButton(id);
    }
}

engine::Button* MenuButtonsUISystem::ButtonOf(ID id) const {
    if (!component) return nullptr;
    switch (id) {
        case ID::UpgradeMagnet: return component->upgradeMagnetButton.get();
        case ID::Collection: return component->collectionButton.get();
        case ID::Shop: return component->shopButton.get();
        case ID::Maps: return component->mapsButton.get();
    }
    return nullptr;
}

void MenuButtonsUISystem::ShowButton(ID id) {
    if (!component || !Known(id)) return;
    if (!component->isShowing) {
        if (auto* c = component->canvas.get()) c->set_enabled(true);
        component->isShowing = true;
    }
    // The flag is added only once, and even when the button's reference is missing.
    if (tutorial && !tutorial->HasTutorial(FlagOf(id))) tutorial->AddTutorial(FlagOf(id));
    if (engine::Button* b = ButtonOf(id)) b->gameObject().SetActive(true);
}

void MenuButtonsUISystem::HideButton(ID id) {
    if (engine::Button* b = ButtonOf(id)) b->gameObject().SetActive(false);
}

void MenuButtonsUISystem::ShowButtonWithTutorial(ID id) {
    if (!Known(id)) return;
    ShowButton(id);
    SetAnimatorBool(id, MenuButtonsUIComponent::Parameter_Finger, true);
}

// Changes only the animator; it does not reveal a hidden button or enable the canvas.
void MenuButtonsUISystem::ShowNotif(ID id) {
    if (Known(id)) SetAnimatorBool(id, MenuButtonsUIComponent::Parameter_Notif, true);
}

void MenuButtonsUISystem::HideNotif(ID id) {
    if (Known(id)) SetAnimatorBool(id, MenuButtonsUIComponent::Parameter_Notif, false);
}

engine::Button* MenuButtonsUISystem::GetCollectionButton() const {
    return component ? component->collectionButton.get() : nullptr;
}

// Does nothing when the component, the button or its animator is missing, so callers need not
// check.
void MenuButtonsUISystem::SetAnimatorBool(ID id, const char* parameter, bool value) {
    engine::Button* b = ButtonOf(id);
    if (auto* animator = b ? b->gameObject().GetComponent<engine::Animator>() : nullptr)
        animator->SetBool(parameter, value);
}

void MenuButtonsUISystem::UpgradeMagnet_OnClicked() {
    // The click animation is played from time 0 on layer 0 before the finger hint is cleared.
    if (engine::Button* b = ButtonOf(ID::UpgradeMagnet))
        if (auto* animator = b->gameObject().GetComponent<engine::Animator>())
            animator->Play(MenuButtonsUIComponent::Animation_Click, 0, 0.0f);
    SetAnimatorBool(ID::UpgradeMagnet, MenuButtonsUIComponent::Parameter_Finger, false);
    gameEvent->OnPlaySFXClick();
    gameEvent->OnShowUpgradeScreenUI(UpgradeScreenUIComponent::UpgradeScreenUIID::Zarvex);
    gameEvent->OnDeactivatePlayerMove();
}

// Like the upgrade click, this one also raises OnDeactivatePlayerMove; the shop and maps clicks do
// not.
void MenuButtonsUISystem::Collection_OnClicked() {
    SetAnimatorBool(ID::Collection, MenuButtonsUIComponent::Parameter_Notif, false);
    gameEvent->OnShowCollectionUI();
    gameEvent->OnDeactivatePlayerMove();
}

void MenuButtonsUISystem::Shop_OnClicked() {
    gameEvent->OnPlaySFXClick();
    gameEvent->OnShowShopUI();
    SetAnimatorBool(ID::Shop, MenuButtonsUIComponent::Parameter_Notif, false);
}

void MenuButtonsUISystem::Maps_OnClicked() {
    gameEvent->OnPlaySFXClick();
    gameEvent->OnShowMapsUI();
    SetAnimatorBool(ID::Maps, MenuButtonsUIComponent::Parameter_Notif, false);
}

}  // namespace game
