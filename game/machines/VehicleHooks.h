#pragma once
#include "engine/physics/Rigidbody.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/machines/VehicleApplierComponent.h"
#include "game/machines/VehicleFuelComponent.h"
#include "game/save/VehicleType.h"
#include "game/world/player/MoveComponent.h"

namespace game {

// The hooks every vehicle record fills alike at set-up: the body's mass, the hero's renderers
// and the tank of its kind. Missing companions leave the reset hooks in place.
template <class Vehicle>
void WireVehicleHooks(Vehicle* v, GameEvent* bus, VehicleType type) {
    Entity* e = v->owner();
    MoveComponent* move = nullptr;
    if (e->TryGetComponent(move)) {
        engine::Rigidbody* rb = move->rb.get();
        v->initialMass = rb ? rb->mass : 0.0f;
        v->OnOverrideMass = [move](float mass) {
            if (engine::Rigidbody* body = move->rb.get()) body->mass = mass;
        };
    }
    VehicleApplierComponent* slot = nullptr;
    if (e->TryGetComponent(slot)) {
        v->OnDisableVehicleApplierRenderers = [bus, slot] { bus->OnDisableVehicleApplierRenderers(slot); };
        v->OnEnableVehicleApplierRenderers = [bus, slot] { bus->OnEnableVehicleApplierRenderers(slot); };
    }
    VehicleFuelComponent* fuel = nullptr;
    if (e->TryGetComponent(fuel) && bus->GetVehicleFuelValidation) {
        // The runtimes are authored and never added to, so the pointer holds for the record's life.
        VehicleFuelComponent::FuelRuntime* runtime = fuel->FindRuntime(type);
        if (!runtime) return;
        v->GetVehicleFuelValidation = [bus, fuel, runtime] { return bus->GetVehicleFuelValidation(fuel, runtime); };
        v->OnStartDecreasingFuel = [bus, fuel, runtime] { bus->OnSetVehicleFuelModeDecreasing(fuel, runtime); };
        v->OnStopDecreasingFuel = [bus, fuel, runtime] { bus->OnSetVehicleFuelModeByCurrentFuel(fuel, runtime); };
    }
}

}  // namespace game
