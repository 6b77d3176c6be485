/*
 * Takes each flying credit from a hidden wait to its arrival. SetupComponent resets the flight and
 * hides the model; every fixed step then asks IsDelaying, which launches the flight once the wait
 * is over, and Animate moves and scales it until its time is up. Arrival plays a sound, credits
 * the items and takes the entity out of play, in that order. Flights share currentPosIndex, which
 * spreads their start points and durations.
 */
#include "game/resources/ResFlySystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResFlyComponent.h"
#include "game/world/player/PlayerComponent.h"

namespace game {
namespace {

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

}  // namespace

void ResFlySystem::SetupEvents() {
    chunk_ = ConnectSetup<&ResFlySystem::SetupComponent>(
        entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<ResFlyComponentGroup>()));
}

void ResFlySystem::SetupComponent(ComponentGroup* group) {
    ResFlyComponent& flight = *static_cast<ResFlyComponentGroup*>(group)->data1;
    Entity* entity = flight.owner();
    if (!flight.model && entity && entity->transform) flight.model = entity->transform;
    engine::Transform* model = flight.model.get();
    // Recorded once only: the model is scaled to zero below and shrunk by the flight, so reading
    // it again on a reused entity would store the wrong size.
    if (!flight.isInitialized) {
        flight.initialScale = model ? model->localScale() : engine::Vector3::one();
        flight.isInitialized = true;
    }
    flight.initialDelay = engine::Random::Range(0.0f, ResFlyComponent::INITIAL_DELAY_RANDOM_RANGE);
    flight.flyTime = 0.0f;
    flight.hasStarted = false;
    // Invisible while it waits.
    if (model) model->set_localScale(engine::Vector3());
}

void ResFlySystem::OnFixedUpdate(float deltaTime) {
    chunk_->Iterate<ResFlyComponentGroup>(
        [this](ResFlyComponentGroup& group, float dt) {
            ResFlyComponent& flight = *group.data1;
            if (IsDelaying(flight, dt)) return;
            Animate(dt, flight);
        },
        deltaTime);
}

// Returns true while the flight still waits. In the step that ends the wait it launches the flight
// and returns false, so Animate already runs in that same step.
bool ResFlySystem::IsDelaying(ResFlyComponent& flight, float deltaTime) {
    if (flight.initialDelay > 0.0f) {
        flight.initialDelay -= deltaTime;
        if (flight.initialDelay > 0.0f) return true;
    }
    if (flight.hasStarted) return false;
    flight.hasStarted = true;
    // Read before GetRandomStartPos advances the index. With the default times, k = 0 gives 0.75 s
    // and k = 7 gives 0.75 + 0.2 * 7 / 8 = 0.925 s.
    const int k = currentPosIndex;
    flight.currentFlyDuration = flight.flyDuration + flight.flyDurationRandomRange * static_cast<float>(k) /
                                                         static_cast<float>(ResFlyComponent::POS_COUNT_PER_CIRCLE);
    Entity* entity = flight.owner();
    const engine::Vector3 from = entity && entity->transform ? entity->transform->position() : engine::Vector3();
    flight.flyStartPos = GetRandomStartPos(from);
    if (engine::Transform* model = flight.model.get()) model->set_localScale(flight.initialScale);
    return false;
}

// The points follow a fixed cycle, so successive launches start from neighbouring places. Index 2
// gives an angle of 0, one radius to the right of the position.
engine::Vector3 ResFlySystem::GetRandomStartPos(engine::Vector3 position) {
    currentPosIndex = (currentPosIndex + 1) % ResFlyComponent::POS_COUNT_PER_CIRCLE;
    // Clockwise from the upper right: 45, 0, -45, ... 90 degrees in the world's x-y plane.
    const double a = std::numbers::pi / 2.0 - 2.0 * std::numbers::pi * currentPosIndex /
                                                  static_cast<double>(ResFlyComponent::POS_COUNT_PER_CIRCLE);
    return position + engine::Vector3(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)), 0.0f) *
                          ResFlyComponent::START_POS_RADIUS;
}

void ResFlySystem::Animate(float deltaTime, ResFlyComponent& flight) {
    flight.flyTime += deltaTime;
    // A zero duration counts as complete, which avoids dividing by zero.
    const float t = flight.currentFlyDuration > 0.0f ? flight.flyTime / flight.currentFlyDuration : 1.0f;
    Move(flight, t);
    Scale(flight, t);
    if (flight.flyTime <= flight.currentFlyDuration) return;
    gameEvent->OnPlaySFXGet();
    IncreaseResCount(flight);
    // Has to come last, since crediting still reads the flight's items and start position.
    DestroySelf(flight);
}

void ResFlySystem::Move(ResFlyComponent& flight, float t) {
    Entity* entity = flight.owner();
    if (!entity || !entity->transform) return;
    const engine::Vector3 end = GetEndPos(flight);
    entity->transform->set_position(flight.flyStartPos + (end - flight.flyStartPos) * Clamp01(flight.flyCurve.Evaluate(t)));
}

void ResFlySystem::Scale(ResFlyComponent& flight, float t) {
    engine::Transform* model = flight.model.get();
    if (!model) return;
    // A curve value of 0 gives the initial scale and 1 the final one: from 1 to 0.1, a value of
    // 0.5 gives 0.55.
    model->set_localScale(flight.initialScale +
                          (flight.finalScale - flight.initialScale) * Clamp01(flight.scaleCurve.Evaluate(t)));
}

// Read at every step so that the flight follows a moving target. Nothing in the running game
// shows a results screen, so a flight aimed at the quest bar flies to the counters' target too.
engine::Vector3 ResFlySystem::GetEndPos(ResFlyComponent& flight) {
    switch (flight.flyTargetPriority) {
        case ResFlyComponent::FlyTarget::ResCountUI:
        case ResFlyComponent::FlyTarget::QuestUI: {
            engine::Transform* target =
                gameEvent->GetCameraFlyingIconTargetPos ? gameEvent->GetCameraFlyingIconTargetPos() : nullptr;
            // Without a target the end equals the start, so the model stays in place but still
            // arrives on time.
            return target ? target->position() : flight.flyStartPos;
        }
    }
    return flight.flyStartPos;
}

void ResFlySystem::IncreaseResCount(ResFlyComponent& flight) {
    switch (flight.increaseTargetPriority) {
        case ResFlyComponent::IncreaseTarget::PlayerResCollector: IncreaseToPlayerResCollector(flight); return;
        case ResFlyComponent::IncreaseTarget::ResultsUI: IncreaseToResultsUI(flight); return;
    }
}

// With no player or no collector nothing is credited, and the flight ends all the same.
void ResFlySystem::IncreaseToPlayerResCollector(ResFlyComponent& flight) {
    ResCollectorComponent* collector = nullptr;
    if (!TryGetPlayerResCollector(collector)) return;
    for (const ResCount& entry : flight.resCounts)
        gameEvent->OnIncreaseCollectorItemWithPos(collector, entry.item, entry.count, flight.flyStartPos);
}

// Without a results screen the items go to the player's collector.
void ResFlySystem::IncreaseToResultsUI(ResFlyComponent& flight) { IncreaseToPlayerResCollector(flight); }

bool ResFlySystem::TryGetPlayerResCollector(ResCollectorComponent*& collector) {
    collector = nullptr;
    PlayerComponent* player = gameEvent->GetPlayer ? gameEvent->GetPlayer() : nullptr;
    return player && player->owner() && player->owner()->TryGetComponent(collector);
}

// Deactivates the scene object before the entity is uninitialized; the next set-up resets the
// timers and hides the model again.
void ResFlySystem::DestroySelf(ResFlyComponent& flight) {
    Entity* entity = flight.owner();
    if (!entity) return;
    if (entity->sceneObject) entity->sceneObject->SetActive(false);
    gameEvent->OnUninitializeEntity(entity);
}

}  // namespace game
