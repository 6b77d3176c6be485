/*
 * Lets the player board and leave vehicles by stopping on pads. Entering a pad trigger remembers
 * the pad and attaches a handler to the player's stop event; that handler decides between
 * boarding, leaving and doing nothing. Setup connects the slot's callbacks to whichever vehicle,
 * fuel and buff records its entity has, so the later steps work through callbacks alone. Boarding
 * and leaving change the same fields for the current type and applied pad, and a switch of
 * vehicles always leaves the old one before it boards the new one.
 */
#include "game/machines/VehicleApplierSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/framework/RecordHandle.h"
#include "game/machines/VehicleApplierComponent.h"
#include "game/machines/VehicleBulldozerComponent.h"
#include "game/machines/VehicleExcavatorComponent.h"
#include "game/machines/VehicleFuelComponent.h"
#include "game/machines/VehicleWreckingBallComponent.h"
#include "game/progression/BuffApplierComponent.h"
#include "game/progression/BuffContainer.h"
#include "game/world/player/PlayerInputComponent.h"

namespace game {

void VehicleApplierSystem::SetupEvents() {
    ConnectSetup<&VehicleApplierSystem::OnSetupComponent>(
        entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<VehicleApplierComponentGroup>()));
    GameEvent& e = *gameEvent;
    Assign(e.OnRemoveCurrentAppliedVehicle, engine::Bind<&VehicleApplierSystem::RemoveCurrentAppliedVehicle>(this));
    Assign(e.OnEnableVehicleApplierRenderers, [this](VehicleApplierComponent* a) { SetRenderersEnabled(a, true); });
    Assign(e.OnDisableVehicleApplierRenderers, [this](VehicleApplierComponent* a) { SetRenderersEnabled(a, false); });
    Assign(e.GetVehicleDropShowModeByVehicleApplierValidation, engine::Bind<&VehicleApplierSystem::ShowModeOf>(this));
}

void VehicleApplierSystem::OnSetupComponent(ComponentGroup* group) {
    VehicleApplierComponent* a = static_cast<VehicleApplierComponentGroup*>(group)->data1;
    // A player set up again while he stood in a pad trigger still carries the old stop handler.
    if (a->handlePlayerStopInputOwner && a->handlePlayerStopInput != engine::DelegateToken{})
        a->handlePlayerStopInputOwner->OnStopped -= a->handlePlayerStopInput;
    // Has to follow the detaching above, since it clears the token, and precede the wiring below,
    // since it clears the callbacks.
    a->ResetRuntimeData();
    if (ColliderTriggerProxy* proxy = a->colliderProxy.get()) {
        // The trigger may still hold the listeners of an earlier setup; without this each crossing
        // would be handled once per setup.
        proxy->ClearEvents();
        proxy->OnTriggerEnterEvent += [this, a](engine::Collider& other) { OnPadEnter(a, other); };
        proxy->OnTriggerExitEvent += [this, a](engine::Collider& other) { OnPadExit(a, other); };
    }
    WireInput(a);
    WireVehicles(a);
    WireFuelPrompt(a);
    WireBuffTags(a);
}

void VehicleApplierSystem::WireInput(VehicleApplierComponent* a) {
    PlayerInputComponent* input = nullptr;
    // Without an input record the enter and exit callbacks stay empty: pads are still tracked, but
    // no stop is processed.
    if (!a->owner()->TryGetComponent(input)) return;
    a->OnVehicleDropEntered = [this, a, input] {
        // Entering a second pad before leaving the first finds a handler still attached. It is
        // replaced, so that one stop runs ProcessStop once and a single token is enough to detach
        // it.
        if (a->handlePlayerStopInput != engine::DelegateToken{}) input->OnStopped -= a->handlePlayerStopInput;
        a->handlePlayerStopInput = input->OnStopped += [this, a] { ProcessStop(a); };
        a->handlePlayerStopInputOwner = input;
    };
    a->OnVehicleDropExited = [a, input] {
        input->OnStopped -= a->handlePlayerStopInput;
        // The cleared token and owner tell the next setup that nothing is left to detach.
        a->handlePlayerStopInput = {};
        a->handlePlayerStopInputOwner = nullptr;
    };
}

void VehicleApplierSystem::WireVehicles(VehicleApplierComponent* a) {
    Entity* e = a->owner();
    // Each of these may be null; the callbacks below skip a vehicle whose record the entity lacks.
    VehicleBulldozerComponent* bulldozer = e->GetComponent<VehicleBulldozerComponent>();
    VehicleExcavatorComponent* excavator = e->GetComponent<VehicleExcavatorComponent>();
    VehicleWreckingBallComponent* ball = e->GetComponent<VehicleWreckingBallComponent>();
    GameEvent* bus = gameEvent;
    a->OnApplyVehicle = [bus, bulldozer, excavator, ball](VehicleType type) {
        if (type == VehicleType::Bulldozer && bulldozer) bus->OnActivateVehicleBulldozer(bulldozer);
        if (type == VehicleType::Excavator && excavator) bus->OnActivateVehicleExcavator(excavator);
        if (type == VehicleType::WreckingBall && ball) bus->OnActivateVehicleWreckingBall(ball);
    };
    a->OnRemoveVehicle = [bus, bulldozer, excavator, ball](VehicleType type) {
        if (type == VehicleType::Bulldozer && bulldozer) bus->OnDeactivateVehicleBulldozer(bulldozer);
        if (type == VehicleType::Excavator && excavator) bus->OnDeactivateVehicleExcavator(excavator);
        if (type == VehicleType::WreckingBall && ball) bus->OnDeactivateVehicleWreckingBall(ball);
    };
    a->GetVehicleFuelValidation = [bulldozer, excavator, ball](VehicleType type) {
        if (type == VehicleType::Bulldozer && bulldozer) return bulldozer->GetVehicleFuelValidation();
        if (type == VehicleType::Excavator && excavator) return excavator->GetVehicleFuelValidation();
        if (type == VehicleType::WreckingBall && ball) return ball->GetVehicleFuelValidation();
        // A type without a matching record has no fuel to check and counts as ready.
        return true;
    };
}

void VehicleApplierSystem::WireFuelPrompt(VehicleApplierComponent* a) {
    VehicleFuelComponent* fuel = nullptr;
    // Without a fuel record the prompt callback stays empty, and ApplyPad then refuses an
    // unfuelled vehicle silently.
    if (!a->owner()->TryGetComponent(fuel)) return;
    a->OnShowVehicleFuelPromptUI = [this, a, fuel](VehicleType type) {
        const VehicleFuelComponent::FuelRuntime* runtime = fuel->FindRuntime(type);
        if (!runtime) return;
        // Time to fill an empty tank, and below it the time for the missing part, both cut to
        // whole numbers. With an interval of 10, a maximum of 6 and a fuel of 2, they are 60 and
        // 40.
        const int maxCountdown = static_cast<int>(runtime->currentIncreaseInterval * runtime->currentMaxFuel);
        const int countdown =
            static_cast<int>(runtime->currentIncreaseInterval * (runtime->currentMaxFuel - runtime->currentFuel));
        // The prompt may outlive the player (a reload while it is open): the refill checks that the
        // records are still those of this life.
        const RecordHandle<VehicleApplierComponent> slot(a);
        const RecordHandle<VehicleFuelComponent> tanks(fuel);
        auto refuel = [this, slot, tanks, type] {
            // The two records are checked separately: the tank is filled even if the slot is gone,
            // while boarding needs both.
            VehicleFuelComponent* f = tanks.get();
            VehicleApplierComponent* s = slot.get();
            if (!f) return;
            // Looked up again by type instead of keeping the pointer from when the prompt opened.
            if (VehicleFuelComponent::FuelRuntime* r = f->FindRuntime(type)) gameEvent->OnRefuelVehicleFuel(f, r);
            if (!s) return;
            // Boards at once only if the player is still on a pad, and takes the pad he is on now,
            // which may differ from the one that opened the prompt. ApplyPad checks the fuel again
            // for that pad's type.
            if (VehicleDropComponent* pad = s->currentEnteredVehicleDrop.get()) ApplyPad(s, pad);
        };
        gameEvent->OnShowVehicleFuelPromptUI(
            VehicleFuelPromptShowParameters(type, runtime->icon, maxCountdown, countdown, std::move(refuel)));
    };
}

void VehicleApplierSystem::WireBuffTags(VehicleApplierComponent* a) {
    BuffApplierComponent* buffs = nullptr;
    if (!a->owner()->TryGetComponent(buffs)) return;
    a->OnValidateWithCurrentBuffTags = [a, buffs] {
        for (const BuffApplierComponent::BuffRuntime& r : buffs->buffRuntimes) {
            const BuffContainer* c = r.GetBuffContainer();
            // A buff without a container or a tag cannot match the list and never blocks.
            if (!c || !c->Tag()) continue;
            const auto& tags = a->uncombinableWithBuffTags;
            // One match is enough to refuse: with tags A and B listed, a running buff tagged B
            // blocks boarding whatever the others are.
            if (std::find(tags.begin(), tags.end(), c->Tag()) != tags.end()) return false;
        }
        return true;
    };
}

void VehicleApplierSystem::OnPadEnter(VehicleApplierComponent* a, engine::Collider& other) {
    EntityComponent* holder = nullptr;
    VehicleDropComponent* pad = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder) || !holder->owner() ||
        !holder->owner()->TryGetComponent(pad))
        return;
    // The latest pad entered becomes the current one, even if the player has not yet left the
    // previous one.
    a->currentEnteredVehicleDrop = RecordHandle<VehicleDropComponent>(pad);
    // A new visit may be processed again; without this the player could not leave his vehicle on
    // the pad where he boarded it.
    a->isCooldownProcessVehicleDrop = false;
    if (a->OnVehicleDropEntered) a->OnVehicleDropEntered();
}

void VehicleApplierSystem::OnPadExit(VehicleApplierComponent* a, engine::Collider& other) {
    EntityComponent* holder = nullptr;
    VehicleDropComponent* pad = nullptr;
    // Only leaving the current pad counts. With overlapping pads, entering A, then B, then leaving
    // A keeps B current and its stop handler attached.
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder) || !holder->owner() ||
        !holder->owner()->TryGetComponent(pad) || pad != a->currentEnteredVehicleDrop.get())
        return;
    if (a->OnVehicleDropExited) a->OnVehicleDropExited();
    a->currentEnteredVehicleDrop = {};
    a->isCooldownProcessVehicleDrop = false;
}

void VehicleApplierSystem::ProcessStop(VehicleApplierComponent* a) {
    VehicleDropComponent* pad = a->currentEnteredVehicleDrop.get();
    if (!pad || a->isCooldownProcessVehicleDrop) return;
    // Tested before the visit is marked as processed, so a player held back by a buff can try
    // again with his next stop on the same pad. The test covers leaving as well as boarding.
    if (!a->OnValidateWithCurrentBuffTags()) return;
    // From here on the visit is used up, even if ApplyPad only opens the fuel prompt. Otherwise
    // each further stop on the pad would open the prompt again, or undo the boarding just made.
    a->isCooldownProcessVehicleDrop = true;
    VehicleDropComponent* applied = a->currentAppliedVehicleDrop.get();
    // A shown pad other than the applied one offers a vehicle to board; the hidden pad of the
    // current vehicle takes it back. For example, stopping on pad A boards, a second stop there
    // does nothing, and stopping after walking out and in again leaves the vehicle. Other
    // combinations change nothing.
    if (pad->isShowing && pad != applied)
        ApplyPad(a, pad);
    else if (!pad->isShowing && pad == applied)
        RemoveCurrentAppliedVehicle(a);
}

void VehicleApplierSystem::ApplyPad(VehicleApplierComponent* a, VehicleDropComponent* pad) {
    const VehicleType type = pad->vehicleType;
    // Checked before anything changes, so a refused vehicle leaves the player in the one he is
    // driving.
    if (!a->GetVehicleFuelValidation(type)) {
        if (a->OnShowVehicleFuelPromptUI) a->OnShowVehicleFuelPromptUI(type);
        return;
    }
    // Has to come before the new pad and type are stored, because the removal ends by clearing
    // both fields. It also shows the old pad again.
    if (a->currentVehicleType != VehicleType::None) RemoveCurrentAppliedVehicle(a);
    a->currentAppliedVehicleDrop = RecordHandle<VehicleDropComponent>(pad);
    a->currentVehicleType = type;
    if (a->OnApplyVehicle) a->OnApplyVehicle(type);
    SpawnVFX(a, a->applyVFXPrefab.get());
    gameEvent->OnHideVehicleDrop(pad);
    gameEvent->OnQuest_VehicleApplied(type);
}

void VehicleApplierSystem::RemoveCurrentAppliedVehicle(VehicleApplierComponent* a) {
    if (!a) return;
    // A pad destroyed with its map still leaves its vehicle: only the pad is not shown again.
    VehicleDropComponent* pad = a->currentAppliedVehicleDrop.get();
    if (!pad && a->currentVehicleType == VehicleType::None) return;
    // Copied for the removal callback and the fuel check below.
    const VehicleType type = a->currentVehicleType;
    if (a->OnRemoveVehicle) a->OnRemoveVehicle(type);
    SpawnVFX(a, a->removeVFXPrefab.get());
    if (pad) {
        // The pad returns as refilling when the vehicle just left has no valid fuel, and in its
        // default look otherwise.
        const VehicleDropComponent::ShowMode mode = a->GetVehicleFuelValidation(type)
                                                        ? VehicleDropComponent::ShowMode::Default
                                                        : VehicleDropComponent::ShowMode::Refilling;
        gameEvent->OnShowVehicleDrop(pad, mode);
    }
    // Cleared last, so handlers called above still find the vehicle and pad that are being left.
    a->currentVehicleType = VehicleType::None;
    a->currentAppliedVehicleDrop = {};
}

void VehicleApplierSystem::SetRenderersEnabled(VehicleApplierComponent* a, bool enabled) {
    if (!a) return;
    // Empty references in the list are skipped, so a missing renderer does not stop the rest from
    // switching.
    for (const engine::Ref<engine::Renderer>& r : a->applierRenderers)
        if (r) r->enabled = enabled;
}

VehicleDropComponent::ShowMode VehicleApplierSystem::ShowModeOf(VehicleApplierComponent* a,
                                                                VehicleDropComponent* pad) {
    // The same fuel test that ApplyPad makes, so a pad drawn as refilling is one that would open
    // the prompt. With a null slot or pad the answer is the default mode.
    if (a && pad && !a->GetVehicleFuelValidation(pad->vehicleType)) return VehicleDropComponent::ShowMode::Refilling;
    return VehicleDropComponent::ShowMode::Default;
}

void VehicleApplierSystem::SpawnVFX(VehicleApplierComponent* a, EntityComponent* prefab) {
    // Effects are optional: no template or no pool handler simply means no effect, and boarding or
    // leaving goes on.
    if (!prefab || !gameEvent->OnSpawnEntityFromPool) return;
    Entity* vfx = gameEvent->OnSpawnEntityFromPool(prefab);
    if (!vfx || !vfx->sceneObject) return;
    // Placed before the entity is initialized, so that whatever starts there already finds the
    // final position. Without a trigger proxy the effect stays where the pool put it.
    if (ColliderTriggerProxy* proxy = a->colliderProxy.get())
        vfx->sceneObject->transform().set_position(proxy->transform().position());
    gameEvent->OnInitializeEntity(vfx);
}

}  // namespace game
