/*
 * Runs the timer sign of a machine from trigger to removal. A player entering the trigger spawns a
 * sign through the bus, whose buttons are bound to this binder; leaving the trigger or skipping
 * the wait removes it. The flag isShowing and the bound view together guard against a second sign.
 * The deriving feature calls UpdateSign to keep the time text current and supplies the machine's
 * state through the virtual methods.
 */
#include "game/machines/TimerSignBinder.h"

#include <charconv>
#include <string>

#include "corvash/MathUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/machines/StaticDotPole.h"
#include "game/machines/StaticDotPoleComponent.h"
#include "game/resources/ResCountUtility.h"
#include "game/world/player/PlayerInputComponent.h"

namespace game {

namespace {

const char* const SKIP_REWARD_ID = "Treasure_Skip";

// A collider counts as the player when its entity carries the player input record, so other
// entities that cross the trigger are ignored.
bool IsPlayer(engine::Collider& other) {
    EntityComponent* holder = nullptr;
    PlayerInputComponent* input = nullptr;
    return EntityComponentProxyUtility::TryGetEntityComponent(other, holder) && holder->owner()->TryGetComponent(input);
}

// Culture-invariant, the shortest text that reads back as the same float.
std::string DecimalText(float value) {
    // The shortest form of a float fits well within 32 characters, so the result needs no error
    // check. The text is not null-terminated; its end comes from result.ptr. For example, 12.5
    // gives the four characters "12.5".
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

ResCollectorComponent* PlayerCollector(GameEvent& bus) {
    // The bus slot may be unassigned; callers treat null as a player who cannot pay.
    return bus.GetPlayerResCollector ? bus.GetPlayerResCollector() : nullptr;
}

}  // namespace

void TimerSignBinder::SetupSign() {
    isShowing = false;
    currentDotPole.reset();
    updateTimerCooldown = 0.0f;
    ColliderTriggerProxy* proxy = collider.get();
    if (!proxy || !dotPolePrefab) return;
    // Drops the listeners of an earlier setup, which would otherwise handle each crossing twice.
    proxy->ClearEvents();
    proxy->OnTriggerEnterEvent += [this](engine::Collider& other) { OnColliderEnter(other); };
    proxy->OnTriggerExitEvent += [this](engine::Collider& other) { OnColliderExit(other); };
}

void TimerSignBinder::OnColliderEnter(engine::Collider& other) {
    // The state checks come first, so the entity lookup is done only when a sign could be shown.
    if (isShowing || !IsMachineActive() || !HasWaiting() || !IsPlayer(other)) return;
    ShowSign();
}

void TimerSignBinder::OnColliderExit(engine::Collider& other) {
    // Unlike entering, leaving does not ask whether the machine is active, so a sign also closes
    // after its machine has stopped.
    if (isShowing && IsPlayer(other)) HideSign();
}

void TimerSignBinder::SetSignColliderEnabled(bool enabled) {
    if (collider)
        if (engine::Collider* col = collider->Collider()) col->set_enabled(enabled);
}

bool TimerSignBinder::ShowSign() {
    GameEvent& bus = *SignBus();
    if (isShowing || !IsMachineActive() || currentDotPole || !bus.OnSpawnStaticDotPole) return false;
    isShowing = true;
    StaticDotPoleComponent* sign =
        bus.OnSpawnStaticDotPole(StaticDotPoleData(pos.get(), nullptr, dotPoleTitle, dotPolePrefab.get()));
    Entity* entity = sign ? sign->owner() : nullptr;
    // The buttons and texts live on the scene script, not on the sign record, so the view is
    // fetched from the sign's scene object.
    StaticDotPoleTimer* view =
        entity && entity->sceneObject ? entity->sceneObject->GetComponent<StaticDotPoleTimer>() : nullptr;
    if (!view) return false;
    currentDotPole = view;
    if (engine::Button* ads = view->AdsButton()) {
        // Signs are pooled, so the buttons may still carry listeners from an earlier show, perhaps
        // of another machine; one click would then act for both.
        ads->onClick.RemoveAllListeners();
        ads->onClick.AddListener([this] { OnClickAds(); });
    }
    if (engine::Button* pay = view->PayButton()) {
        pay->onClick.RemoveAllListeners();
        pay->onClick.AddListener([this] { OnClickPay(); });
    }
    if (engine::Button* get = view->GetButton()) {
        get->onClick.RemoveAllListeners();
        get->onClick.AddListener([this] { OnClickGet(); });
    }
    // Decided once per show, not refreshed while the sign stays up.
    ResCollectorComponent* collector = PlayerCollector(bus);
    const bool canPay = collector && bus.DoesCollectorHaveItems(collector, skipPrices);
    if (engine::Text* text = view->PayButtonText()) {
        text->text = ResCountUtility::ToJoinedString(skipPrices);
        // White when the player can pay, red when not; the button is disabled to match below.
        text->color = canPay ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1);
    }
    if (engine::Button* pay = view->PayButton()) pay->interactable = canPay;
    return true;
}

void TimerSignBinder::HideSign() {
    StaticDotPoleComponent* sign = nullptr;
    // The record is needed for the removal request, so without it nothing changes and the sign
    // stays bound.
    if (!isShowing || !currentDotPole || !currentDotPole->TryGetStaticDotPoleComponent(sign)) return;
    isShowing = false;
    GameEvent& bus = *SignBus();
    if (bus.OnRemoveStaticDotPole) bus.OnRemoveStaticDotPole(sign);
    currentDotPole.reset();
}

void TimerSignBinder::UpdateSign(float deltaTime) {
    StaticDotPoleTimer* view = currentDotPole.get();
    if (!IsMachineActive() || !view || !isShowing) return;
    // Setup leaves the cooldown at zero, so the first update with a positive step writes at once
    // and sets it to 1. With steps of 0.25 it then runs 0.75, 0.5, 0.25, 0 and -0.25, and the
    // fifth step writes again, since exactly zero still waits.
    updateTimerCooldown -= deltaTime;
    if (updateTimerCooldown >= 0.0f) return;
    updateTimerCooldown = UPDATE_TIMER_COOLDOWN_DURATION;
    if (engine::Text* text = view->TimerText()) text->text = corvash::MathUtility::SecondsToTimeString(SecondsLeft());
}

void TimerSignBinder::OnClickAds() {
    // Both reports carry the time left at the click.
    const std::string remaining = DecimalText(SecondsLeft());
    SignBus()->OnByteBrew_Event_Reward(SKIP_REWARD_ID, remaining);
    // The text is captured by value because the callback can run long after this method has
    // returned, and after Skip the time left may be that of the next in the queue.
    SignBus()->OnMax_ShowRewardedAds([this, remaining] {
        Skip();
        SignBus()->OnByteBrew_Event_RewardReceived(SKIP_REWARD_ID, remaining);
    });
}

void TimerSignBinder::OnClickPay() {
    GameEvent& bus = *SignBus();
    ResCollectorComponent* collector = PlayerCollector(bus);
    // Checked again at the click: the button state dates from when the sign opened, and the
    // carried items may have changed since.
    if (!collector || !bus.DoesCollectorHaveItems(collector, skipPrices)) return;
    // The price is taken before the wait is cut, and only after the check above has passed.
    bus.OnDecreaseCollectorItems(collector, skipPrices);
    Skip();
}

void TimerSignBinder::Skip() {
    // Shared end of all three buttons. HideSign does nothing when no sign is bound, so a late
    // advertisement callback can still cut the wait after the player has left.
    CutWait();
    HideSign();
}

ZX_REGISTER(TimerSignBinder, ZX_NO_BASES, dotPoleTitle, dotPolePrefab, collider, pos, skipPrices);

}  // namespace game
