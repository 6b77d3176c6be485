/*
 * Drives the refuel prompt through three states: hidden, showing and hiding. Show fills the panel
 * from its parameters and keeps the refill callback, which the advertisement and payment paths
 * later run before calling Hide. Hide only starts the closing animation; OnUpdate counts down the
 * open prompt and switches the canvas off once the hide time has passed. The methods share the
 * component captured during entity setup, and the event handlers return early without it.
 */
#include "game/machines/VehicleFuelPromptUISystem.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/machines/VehicleFuelPromptUIComponent.h"
#include "game/resources/ResCountUtility.h"

namespace game {

namespace {

constexpr const char* REWARD_ID = "Refuel";

// Supplies the description for the reward events; a value outside the listed kinds also ends up as
// "None".
const char* NameOf(VehicleType type) {
    switch (type) {
        case VehicleType::WreckingBall: return "WreckingBall";
        case VehicleType::Excavator: return "Excavator";
        case VehicleType::Bulldozer: return "Bulldozer";
        case VehicleType::None: break;
    }
    return "None";
}

// Interaction and raycast blocking change together, so a closing panel neither reacts to input nor
// catches touches meant for what lies behind it.
void SetGroup(VehicleFuelPromptUIComponent& c, bool on) {
    if (engine::CanvasGroup* g = c.panelCanvasGroup.get()) {
        g->interactable = on;
        g->blocksRaycasts = on;
    }
}

}  // namespace

void VehicleFuelPromptUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&VehicleFuelPromptUISystem::OnSetupEntity>(this));
    Assign(gameEvent->OnShowVehicleFuelPromptUI, engine::Bind<&VehicleFuelPromptUISystem::Show>(this));
    Assign(gameEvent->OnHideVehicleFuelPromptUI, engine::Bind<&VehicleFuelPromptUISystem::Hide>(this));
}

std::string VehicleFuelPromptUISystem::CountdownText(int seconds) {
    // A negative time is shown as 00:00.
    if (seconds < 0) seconds = 0;
    if (seconds < 3600) return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    // For example, 3599 seconds still gives 59:59, while 3661 gives 01:01:01.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void VehicleFuelPromptUISystem::OnSetupEntity(Entity* entity) {
    VehicleFuelPromptUIComponent* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    component = record;
    // One prompt is enough: after the first match no further entity is examined, so the listeners
    // below are added once.
    Disconnect(gameEvent->OnSetupEntity);
    component->ResetRuntimeData();
    // Hiding reacts to the press itself, not to a completed click.
    for (const engine::Ref<engine::EventTrigger>& hide : component->hideButtons)
        if (engine::EventTrigger* trigger = hide.get())
            trigger->Add(engine::EventTriggerType::PointerDown).callback.AddListener([this](engine::PointerEventData&) {
                Hide();
                gameEvent->OnPlaySFXClick();
            });
    if (engine::Button* ads = component->adsButton.get())
        ads->onClick.AddListener([this] { OnAdsButton(); });
    if (engine::Button* pay = component->payButton.get())
        pay->onClick.AddListener([this] { OnPayButton(); });
}

void VehicleFuelPromptUISystem::Show(ShowParameters parameters) {
    if (!component) return;
    VehicleFuelPromptUIComponent& c = *component;
    // A prompt that is already open is refilled in place, without closing the other screens again.
    if (c.showState != VehicleFuelPromptUIComponent::ShowState::Showing) gameEvent->OnHideAllFullscreenUIs();
    if (engine::Image* icon = c.iconImage.get()) icon->sprite = parameters.Icon();
    // At least 1, because SetTimer divides by it.
    c.currentMaxCountdown = parameters.MaxCountdown() < 2 ? 1 : parameters.MaxCountdown();
    c.OnRefuel = std::move(parameters.OnRefuel);
    c.currentCountdown = parameters.CurrentCountdown();
    c.currentVehicleType = parameters.VehicleType();
    // Also cancels a hide in progress, since OnUpdate runs the hide timer only in the Hiding
    // state.
    c.showState = VehicleFuelPromptUIComponent::ShowState::Showing;
    if (engine::Canvas* canvas = c.canvas.get()) canvas->set_enabled(true);
    if (engine::Animator* animator = c.panelAnimator.get()) {
        // The animator is switched off at the end of each hide, so it has to be enabled before it
        // can play the opening.
        animator->set_enabled(true);
        animator->SetBool(VehicleFuelPromptUIComponent::Parameter_Show, true);
    }
    SetGroup(c, true);
    c.currentCountdownTimer = 1.0f;
    // OnAdsButton turns the button off after one press; opening the prompt again makes it usable.
    if (engine::Button* ads = c.adsButton.get()) ads->interactable = true;
    // Both calls read fields of the component, so they come after the countdown and its maximum
    // have been stored.
    SetPayButton();
    SetTimer();
}

// Returns the player's collector only if it holds the whole refuel price, so null covers both a
// missing collector and too few items.
ResCollectorComponent* VehicleFuelPromptUISystem::PayingCollector() {
    ResCollectorComponent* collector = gameEvent->GetPlayerResCollector();
    if (!collector || !gameEvent->DoesCollectorHaveItems(collector, component->refuelPrices)) return nullptr;
    return collector;
}

void VehicleFuelPromptUISystem::SetPayButton() {
    VehicleFuelPromptUIComponent& c = *component;
    const bool canPay = PayingCollector() != nullptr;
    if (engine::Text* price = c.payPriceText.get()) {
        price->text = ResCountUtility::ToJoinedString(c.refuelPrices);
        // White when the price can be paid, red when not.
        price->color = canPay ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    }
    if (engine::Button* pay = c.payButton.get()) pay->interactable = canPay;
}

void VehicleFuelPromptUISystem::SetTimer() {
    VehicleFuelPromptUIComponent& c = *component;
    if (engine::Text* timer = c.timerText.get()) timer->text = CountdownText(c.currentCountdown);
    // The bar fills as the wait shrinks: with 180 seconds at most and 45 left it stands at 1 - 45
    // / 180 = 0.75.
    if (engine::Image* fill = c.timerFillBar.get())
        fill->fillAmount = 1.0f - static_cast<float>(c.currentCountdown) / static_cast<float>(c.currentMaxCountdown);
}

void VehicleFuelPromptUISystem::Hide() {
    // Limiting this to an open prompt keeps a repeated call from restarting the hide timer.
    if (!component || component->showState != VehicleFuelPromptUIComponent::ShowState::Showing) return;
    VehicleFuelPromptUIComponent& c = *component;
    c.showState = VehicleFuelPromptUIComponent::ShowState::Hiding;
    if (engine::Animator* animator = c.panelAnimator.get())
        animator->SetBool(VehicleFuelPromptUIComponent::Parameter_Show, false);
    SetGroup(c, false);
    c.hideTimer = c.hideDuration;
}

void VehicleFuelPromptUISystem::OnAdsButton() {
    if (!component) return;
    VehicleFuelPromptUIComponent& c = *component;
    // Blocks a second request while the first one is pending.
    if (engine::Button* ads = c.adsButton.get()) ads->interactable = false;
    const std::string description(NameOf(c.currentVehicleType));
    gameEvent->OnByteBrew_Event_Reward(REWARD_ID, description);
    // The reward may come after the prompt has opened for another vehicle: it refills the one
    // it was watched for.
    std::function<void()> refuel = c.OnRefuel;
    gameEvent->OnMax_ShowRewardedAds([this, refuel, description] {
        if (refuel) refuel();
        gameEvent->OnByteBrew_Event_RewardReceived(REWARD_ID, description);
        Hide();
    });
}

void VehicleFuelPromptUISystem::OnPayButton() {
    if (!component) return;
    VehicleFuelPromptUIComponent& c = *component;
    if (engine::Button* pay = c.payButton.get()) pay->interactable = false;
    gameEvent->OnPlaySFXClick();
    // The price is checked again at the press, as the player's items may have changed since the
    // prompt was opened.
    ResCollectorComponent* collector = PayingCollector();
    if (!collector) return;
    gameEvent->OnDecreaseCollectorItems(collector, c.refuelPrices);
    // The items are taken before the refill runs, and the prompt closes last.
    if (c.OnRefuel) c.OnRefuel();
    Hide();
}

void VehicleFuelPromptUISystem::OnUpdate(float deltaTime) {
    if (!component) return;
    VehicleFuelPromptUIComponent& c = *component;
    if (c.showState == VehicleFuelPromptUIComponent::ShowState::Showing) {
        c.currentCountdownTimer -= deltaTime;
        // The timer has to drop below zero, and it then starts again from a full second, so one
        // frame takes off one second at most.
        if (c.currentCountdownTimer >= 0.0f) return;
        c.currentCountdownTimer = 1.0f;
        c.currentCountdown -= 1;
        // The tank should be full by now, so there is nothing left to offer.
        if (c.currentCountdown <= 0)
            Hide();
        else
            SetTimer();
    } else if (c.showState == VehicleFuelPromptUIComponent::ShowState::Hiding) {
        c.hideTimer -= deltaTime;
        if (c.hideTimer >= 0.0f) return;
        c.hideTimer = 0.0f;
        c.showState = VehicleFuelPromptUIComponent::ShowState::Hidden;
        // The canvas stays enabled until here so that the closing animation can be seen.
        if (engine::Canvas* canvas = c.canvas.get()) canvas->set_enabled(false);
        if (engine::Animator* animator = c.panelAnimator.get()) animator->set_enabled(false);
        SetGroup(c, false);
    }
}

}  // namespace game
