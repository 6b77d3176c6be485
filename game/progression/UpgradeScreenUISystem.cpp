/*
 * Runs the upgrade screens: opens and closes them, keeps their buttons up to date and carries out
 * purchases. SetupEvents assigns the game events to the methods here, and StartGame binds the
 * buttons to their upgrade runtimes, which has to happen before a button is refreshed. A press
 * goes to Buy, or to OfferAdvertisement and from there to Buy, and ends in
 * UpgradeUtility::ApplyUpgrade. FlagUpdateAllButtons only raises a flag, which OnUpdate serves at
 * intervals. A screen's isActive says that it may open, isShowing that it is open, and the
 * tutorial save data remembers which screens were shown.
 */
#include "game/progression/UpgradeScreenUISystem.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/progression/Upgrade.h"
#include "game/progression/UpgradeTargets.h"
#include "game/progression/UpgradeUtility.h"
#include "game/resources/ResCollectorComponent.h"

namespace game {

namespace {

using Flag = SaveData::OneTimeTutorialFixedID;
using ButtonRuntime = UpgradeScreenUIComponent::UpgradeButtonRuntime;

// Both flags move together: a hidden panel that still blocked raycasts would swallow presses meant
// for what lies below.
void SetGroup(engine::CanvasGroup* group, bool on) {
    if (!group) return;
    group->interactable = on;
    group->blocksRaycasts = on;
}

}  // namespace

void UpgradeScreenUISystem::SetupEvents() {
    chunk = ConnectSetup<&UpgradeScreenUISystem::OnSetupComponent>(
        entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<UpgradeScreenUIComponentGroup>()));
    GameEvent& e = *gameEvent;
    Assign(e.OnShowUpgradeScreenUI, engine::Bind<&UpgradeScreenUISystem::ShowUI>(this));
    Assign(e.OnHideUpgradeScreenUI, engine::Bind<&UpgradeScreenUISystem::HideUI>(this));
    Assign(e.OnHideUpgradeScreenUIs, engine::Bind<&UpgradeScreenUISystem::HideAllUI>(this));
    Assign(e.OnActivateUpgradeScreenUI, engine::Bind<&UpgradeScreenUISystem::ActivateUI>(this));
    Assign(e.OnDeactivateUpgradeScreenUI, engine::Bind<&UpgradeScreenUISystem::DeactivateUI>(this));
    Assign(e.OnUpdateAllUpgradeButtons, engine::Bind<&UpgradeScreenUISystem::FlagUpdateAllButtons>(this));
    Assign(e.OnShowUpgradeScreenUITutorial, engine::Bind<&UpgradeScreenUISystem::ShowTutorial>(this));
}

// Keeps a pointer into the save data, so flags added later land there and the save data has to
// outlive their use here.
void UpgradeScreenUISystem::Load(SaveData& saveData) { tutorialData = &saveData.Tutorial(); }

SaveData::OneTimeTutorialFixedID UpgradeScreenUISystem::ShownFlagOf(ScreenID id) {
    switch (id) {
        case ScreenID::Machine_A: return Flag::HasShownMachineAUpgradeUIOnce;
        case ScreenID::Machine_B: return Flag::HasShownMachineBUpgradeUIOnce;
        case ScreenID::Machine_C: return Flag::HasShownMachineCUpgradeUIOnce;
        case ScreenID::Machine_D: return Flag::HasShownMachineDUpgradeUIOnce;
        case ScreenID::Vehicle: return Flag::HasShownVehicleUpgradeUIOnce;
        case ScreenID::Zarvex: break;
    }
    return Flag::HasShownMagnetUpgradeUIOnce;
}

void UpgradeScreenUISystem::OnSetupComponent(ComponentGroup* group) {
    UpgradeScreenUIComponent* screen = static_cast<UpgradeScreenUIComponentGroup*>(group)->data1;
    screen->handleHideUI.reset();
    screen->isShowing = false;
    // Active ends as true and Inactive as false here; only HasOpenedOnce goes on to ask the save
    // data.
    screen->isActive = screen->initialActiveMode == UpgradeScreenUIComponent::InitialActiveMode::Active;
    if (engine::Canvas* canvas = screen->canvas.get()) canvas->set_enabled(false);
    if (screen->initialActiveMode != UpgradeScreenUIComponent::InitialActiveMode::HasOpenedOnce) return;
    const bool shownOnce = tutorialData && tutorialData->HasTutorial(ShownFlagOf(screen->upgradeScreenUIID));
    // IsFirstMap is tested before the call as it may have no handler; then only the earlier show
    // counts.
    if (screen->upgradeScreenUIID == ScreenID::Vehicle)
        screen->isActive = (gameEvent->IsFirstMap && !gameEvent->IsFirstMap()) || shownOnce;
    else
        screen->isActive = shownOnce;
}

void UpgradeScreenUISystem::StartGame() {
    chunk->Iterate<UpgradeScreenUIComponentGroup>([this](UpgradeScreenUIComponentGroup& g) {
        UpgradeScreenUIComponent* screen = g.data1;
        // Pressing a hide button also gives the player movement back, which Hide itself does not
        // ask for.
        for (const engine::Ref<engine::EventTrigger>& hide : screen->hideButtons)
            if (engine::EventTrigger* trigger = hide.get())
                trigger->Add(engine::EventTriggerType::PointerDown).callback.AddListener([this, screen](engine::PointerEventData&) {
                    Hide(screen);
                    gameEvent->OnActivatePlayerMove();
                });
        BindButtons(screen);
    });
    // SetupButton has drawn the buttons but does not touch the menu notification, so a first
    // refresh is requested.
    isUpdateFlagged = true;
}

void UpgradeScreenUISystem::BindButtons(UpgradeScreenUIComponent* screen) {
    if (!UpgradeTargets::PlayerRecord<ResCollectorComponent>(gameEvent) || !gameEvent->GetUpgradeHolderWithUpgrade)
        return;
    auto& buttons = screen->upgradeButtons;
    // Walks from the end so that erasing entry i moves only entries already handled. With three
    // buttons and the middle one unresolved, i = 1 erases it, the old third slides into slot 1 and
    // the loop goes on at 0.
    for (std::size_t i = buttons.size(); i-- > 0;) {
        ButtonRuntime& b = buttons[i];
        const auto [holder, runtime] = gameEvent->GetUpgradeHolderWithUpgrade(b.upgrade);
        // A kept entry must have both pointers, since GetState and RefreshScreen read
        // upgradeRuntime without a check.
        if (!holder || !runtime || !b.button) {
            // Its object keeps the authored look and is never updated.
            buttons.erase(buttons.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        b.upgradeHolder = holder;
        b.upgradeRuntime = runtime;
        SetupButton(screen, b);
    }
}

UpgradeScreenUISystem::EnabledState UpgradeScreenUISystem::GetState(const UpgradeScreenUIComponent& screen,
                                                                    const ButtonRuntime& button) const {
    Upgrade* upgrade = button.upgradeRuntime->upgrade;
    const int next = button.upgradeRuntime->Level() + 1;
    // The test is on the next level: at level 4, with 5 above the maximum, the button is maxed. It
    // comes before the price check, so a finished upgrade does not show as affordable. The current
    // map can end an upgrade earlier than its own maximum does.
    if (upgrade->IsAboveLevelMax(next) ||
        (gameEvent->IsUpgradeAboveMaxInCurrentMap && gameEvent->IsUpgradeAboveMaxInCurrentMap(upgrade, next)))
        return EnabledState::Max;
    ResCollectorComponent* collector = UpgradeTargets::PlayerRecord<ResCollectorComponent>(gameEvent);
    if (collector && gameEvent->DoesCollectorHaveItems &&
        gameEvent->DoesCollectorHaveItems(collector, UpgradeUtility::GetUpgradeCosts(button.upgradeRuntime, gameEvent)))
        return EnabledState::Enabled;
    // The hero's screen offers the advertisement only once the player has closed it.
    const bool offer = screen.upgradeScreenUIID != ScreenID::Zarvex ||
                       (tutorialData && tutorialData->HasTutorial(Flag::HasHiddenMagnetUpgradeUIOnce));
    return offer ? EnabledState::CannotAffordInteractable : EnabledState::CannotAffordNotInteractable;
}

void UpgradeScreenUISystem::SetupButton(UpgradeScreenUIComponent* screen, ButtonRuntime& b) {
    Upgrade* upgrade = b.upgradeRuntime->upgrade;
    // The actions keep a copy because b is an element of upgradeButtons, and an erase in
    // BindButtons moves elements that were already set up.
    const ButtonRuntime bound = b;
    b.button->SetupUI(GetState(*screen, b), upgrade->displayName, upgrade->GetDynamicIcon(gameEvent),
                      b.upgradeRuntime->Level(), UpgradeUtility::GetUpgradeCostsInString(b.upgradeRuntime, gameEvent),
                      upgrade->GetDesc(b.upgradeHolder, b.upgradeRuntime->Level(), gameEvent),
                      [this, screen, bound] { Buy(screen, bound, false); },
                      [this, screen, bound] { OfferAdvertisement(screen, bound); });
}

// Paid and advertised purchases share this path and differ only in the payment passed on. The
// first callback refreshes the screen directly instead of waiting for the flag, so the pressed
// button gets its new level, price and interactable state; the second plays the level-up effects.
void UpgradeScreenUISystem::Buy(UpgradeScreenUIComponent* screen, const ButtonRuntime& button,
                                bool paidByAdvertisement) {
    UpgradeUtility::ApplyUpgrade(
        button.upgradeHolder, button.upgradeRuntime, gameEvent,
        [this, screen] {
            if (engine::Animator* a = screen->animator.get()) a->Play(UpgradeScreenUIComponent::State_Beat);
            gameEvent->OnPlaySFXClick();
            RefreshScreen(screen);
            HideTutorial(screen);
        },
        [this, screen] {
            if (engine::Animator* a = screen->levelUpPanelAnimator.get()) a->Play(UpgradeScreenUIComponent::State_Show);
            gameEvent->OnPlaySFXUpgrade();
            gameEvent->OnPlayCameraVFXUpgrade();
        },
        paidByAdvertisement ? UpgradeUtility::Payment::Free : UpgradeUtility::Payment::Paid);
}

void UpgradeScreenUISystem::OfferAdvertisement(UpgradeScreenUIComponent* screen, const ButtonRuntime& button) {
    const std::string id = button.upgradeRuntime->upgrade->id;
    gameEvent->OnByteBrew_Event_Reward(REWARD_ID, id);
    // Runs only when the advertisement pays out.
    gameEvent->OnMax_ShowRewardedAds([this, screen, button, id] {
        Buy(screen, button, true);
        gameEvent->OnByteBrew_Event_RewardReceived(REWARD_ID, id);
    });
}

void UpgradeScreenUISystem::RefreshScreen(UpgradeScreenUIComponent* screen) {
    // An inactive screen is skipped, yet OnUpdate clears the flag for it as well; ActivateUI
    // therefore refreshes directly.
    if (!screen->isActive || !UpgradeTargets::PlayerRecord<ResCollectorComponent>(gameEvent)) return;
    bool anyEnabled = false;
    for (ButtonRuntime& b : screen->upgradeButtons) {
        Upgrade* upgrade = b.upgradeRuntime->upgrade;
        const EnabledState state = GetState(*screen, b);
        anyEnabled = anyEnabled || state == EnabledState::Enabled;
        b.button->UpdateUI(state, upgrade->displayName, b.upgradeRuntime->Level(),
                           UpgradeUtility::GetUpgradeCostsInString(b.upgradeRuntime, gameEvent),
                           upgrade->GetDesc(b.upgradeHolder, b.upgradeRuntime->Level(), gameEvent));
    }
    // Only this screen drives the menu notification, which is on while at least one of its buttons
    // is Enabled.
    if (screen->upgradeScreenUIID != ScreenID::Zarvex) return;
    if (anyEnabled)
        gameEvent->OnShowMenuButtonNotif(MenuButtonsUIComponent::MenuButtonsUIID::UpgradeMagnet);
    else
        gameEvent->OnHideMenuButtonNotif(MenuButtonsUIComponent::MenuButtonsUIID::UpgradeMagnet);
}

void UpgradeScreenUISystem::OnUpdate(float deltaTime) {
    // Several requests within one interval collapse into one pass. The cooldown runs even with no
    // request, so a flag raised after a quiet spell waits just for the current interval to end.
    updateCooldown -= deltaTime;
    if (updateCooldown > 0.0f) return;
    updateCooldown = UPDATE_INTERVAL;
    if (!isUpdateFlagged) return;
    chunk->Iterate<UpgradeScreenUIComponentGroup>([this](UpgradeScreenUIComponentGroup& g) {
        RefreshScreen(g.data1);
        if (!g.data1->isShowing)
            if (engine::Canvas* canvas = g.data1->canvas.get()) canvas->set_enabled(false);
    });
    isUpdateFlagged = false;
}

UpgradeScreenUIComponent* UpgradeScreenUISystem::FindScreen(ScreenID id) const {
    UpgradeScreenUIComponent* found = nullptr;
    chunk->IterateIf<UpgradeScreenUIComponentGroup>([&](UpgradeScreenUIComponentGroup& g) {
        if (g.data1->upgradeScreenUIID != id) return true;
        found = g.data1;
        return false;
    });
    return found;
}

void UpgradeScreenUISystem::ShowUI(ScreenID id) {
    if (UpgradeScreenUIComponent* screen = FindScreen(id)) Show(screen);
}

void UpgradeScreenUISystem::HideUI(ScreenID id) {
    if (UpgradeScreenUIComponent* screen = FindScreen(id)) Hide(screen);
}

void UpgradeScreenUISystem::HideAllUI() {
    chunk->Iterate<UpgradeScreenUIComponentGroup>([this](UpgradeScreenUIComponentGroup& g) { Hide(g.data1); });
}

void UpgradeScreenUISystem::ActivateUI(ScreenID id) {
    UpgradeScreenUIComponent* screen = FindScreen(id);
    if (!screen) return;
    screen->isActive = true;
    RefreshScreen(screen);
}

void UpgradeScreenUISystem::DeactivateUI(ScreenID id) {
    // Stops later shows and refreshes only; a screen that is open stays open until something hides
    // it.
    if (UpgradeScreenUIComponent* screen = FindScreen(id)) screen->isActive = false;
}

void UpgradeScreenUISystem::FlagUpdateAllButtons() { isUpdateFlagged = true; }

void UpgradeScreenUISystem::ShowTutorial(ScreenID id) {
    UpgradeScreenUIComponent* screen = FindScreen(id);
    if (!screen || !screen->tutorialCanvasGroup) return;
    if (engine::Animator* a = screen->animator.get()) a->SetBool(UpgradeScreenUIComponent::Parameter_Tutorial, true);
    SetGroup(screen->tutorialCanvasGroup.get(), true);
}

void UpgradeScreenUISystem::HideTutorial(UpgradeScreenUIComponent* screen) {
    if (!screen->tutorialCanvasGroup) return;
    if (engine::Animator* a = screen->animator.get()) a->SetBool(UpgradeScreenUIComponent::Parameter_Tutorial, false);
    SetGroup(screen->tutorialCanvasGroup.get(), false);
}

void UpgradeScreenUISystem::Show(UpgradeScreenUIComponent* screen) {
    if (!screen->isActive || screen->isShowing) return;
    // The pending hide of an earlier close would turn the canvas off under the reopened screen:
    // after a reopening 0.4 seconds into the 1 second delay, it would go dark 0.6 seconds later.
    if (screen->handleHideUI) {
        gameEvent->OnRemoveInvoke(screen->handleHideUI);
        screen->handleHideUI.reset();
    }
    // isShowing is still false here, so if this event leads to HideAllUI, Hide passes over the
    // screen being opened.
    gameEvent->OnHideAllFullscreenUIs();
    screen->isShowing = true;
    if (engine::Canvas* canvas = screen->canvas.get()) canvas->set_enabled(true);
    if (engine::Animator* a = screen->animator.get()) a->SetBool(UpgradeScreenUIComponent::Parameter_Show, true);
    SetGroup(screen->canvasGroup.get(), true);
    screen->onShownEditorEvent.Invoke();
    // From now on a HasOpenedOnce screen finds this flag at set-up and starts active.
    if (tutorialData) tutorialData->AddTutorial(ShownFlagOf(screen->upgradeScreenUIID));
}

void UpgradeScreenUISystem::Hide(UpgradeScreenUIComponent* screen) {
    // Without this a second hide would schedule another delayed event and lose the handle to the
    // first, which Show needs to cancel it.
    if (!screen->isShowing) return;
    screen->isShowing = false;
    if (engine::Animator* a = screen->animator.get()) a->SetBool(UpgradeScreenUIComponent::Parameter_Show, false);
    SetGroup(screen->canvasGroup.get(), false);
    screen->onHiddenEditorEvent.Invoke();
    // This flag lets GetState offer the advertisement on this screen from its next refresh.
    if (screen->upgradeScreenUIID == ScreenID::Zarvex && tutorialData)
        tutorialData->AddTutorial(Flag::HasHiddenMagnetUpgradeUIOnce);
    screen->handleHideUI = std::make_shared<DelayedEvent>(UpgradeScreenUIComponent::HIDE_DELAY, [screen] {
        if (engine::Canvas* canvas = screen->canvas.get()) canvas->set_enabled(false);
        screen->handleHideUI.reset();
    });
    gameEvent->OnDelayInvoke(screen->handleHideUI);
}

}  // namespace game
