/*
 * Passes virtual pad events on as movement commands for each input record. SetupComponent links a
 * record to its entity's MoveComponent; showing, moving and hiding the pad then walk the whole
 * chunk. A record without a MoveComponent gets no commands, though its input flag and callbacks
 * still work.
 */
#include "game/world/player/PlayerInputSystem.h"

#include <cmath>

#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/world/player/MoveComponent.h"
#include "game/world/player/PlayerInputComponent.h"

namespace game {

void PlayerInputSystem::SetupEvents() {
    componentGroupID = ECSDefinition::GetComponentGroupIDSlot<PlayerInputComponentGroup>();
    componentChunk = ConnectSetup<&PlayerInputSystem::SetupComponent>(entityManager->ChunkOf(componentGroupID));
    Connect(gameEvent->OnVirtualPadShowed, engine::Bind<&PlayerInputSystem::OnStartInput>(this));
    Connect(gameEvent->OnVirtualPadPos, engine::Bind<&PlayerInputSystem::OnMoveInput>(this));
    Connect(gameEvent->OnVirtualPadHidden, engine::Bind<&PlayerInputSystem::OnStopInput>(this));
}

void PlayerInputSystem::SetupComponent(ComponentGroup* group) {
    PlayerInputComponent& record = *static_cast<PlayerInputComponentGroup*>(group)->data1;
    // Has to precede the lookup, because the reset sets `moveComponent` to null.
    record.ResetRuntimeData();
    MoveComponent* move = nullptr;
    if (record.owner()->TryGetComponent(move)) record.moveComponent = move;
}

void PlayerInputSystem::OnStartInput() {
    componentChunk->Iterate<PlayerInputComponentGroup>([this](PlayerInputComponentGroup& group) {
        PlayerInputComponent& record = *group.data1;
        record.isInputting = true;
        if (record.moveComponent && gameEvent->OnStartMoving) gameEvent->OnStartMoving(record.moveComponent);
        // Runs after the flag is set and the start command is sent, so listeners find input
        // already under way.
        if (record.OnStarted) record.OnStarted();
    });
}

void PlayerInputSystem::OnMoveInput(engine::Vector2 padVector) {
    // Tested once up front, since without a receiver the walk would have no effect.
    if (!gameEvent->OnMove) return;
    componentChunk->Iterate<PlayerInputComponentGroup>([this, padVector](PlayerInputComponentGroup& group) {
        PlayerInputComponent& record = *group.data1;
        if (record.moveComponent) gameEvent->OnMove(record.moveComponent, RotateVector(padVector, record.cameraAngle));
    });
}

void PlayerInputSystem::OnStopInput() {
    componentChunk->Iterate<PlayerInputComponentGroup>([this](PlayerInputComponentGroup& group) {
        PlayerInputComponent& record = *group.data1;
        record.isInputting = false;
        if (record.moveComponent && gameEvent->OnStopMoving) gameEvent->OnStopMoving(record.moveComponent);
        // Comes last, so listeners act after the stop command has gone out.
        if (record.OnStopped) record.OnStopped();
    });
}

// With 45 degrees, a push straight up (0, 1) becomes about (-0.707, 0.707); the length is
// unchanged.
engine::Vector2 PlayerInputSystem::RotateVector(engine::Vector2 v, float angle) {
    // Degrees to radians, as std::cos and std::sin expect.
    const float r = angle * 0.017453292f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace game
