/*
 * Applies a wrecking ball upgrade by sending the level's two values to the
 * VehicleWreckingBallComponent on the holder's owner.
 */
#include "game/progression/Upgrade_WreckingBall.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEvent.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/framework/Entity.h"
#include "game/machines/VehicleWreckingBallComponent.h"

namespace game {

void Upgrade_WreckingBall::ApplyUpgrade(UpgradeHolderComponent* holder, int level, GameEvent* gameEvent) {
    const Level_WreckingBall* l = OwnLevelAt(levels_WreckingBall, level);
    if (!l || !gameEvent) return;
    VehicleWreckingBallComponent* ball = nullptr;
    // If the owner has no wrecking ball, nothing is sent and the upgraded event is not raised
    // either.
    if (!holder || !holder->owner() || !holder->owner()->TryGetComponent(ball)) return;
    gameEvent->OnSetWreckingBallSplitterLevel(ball, l->splitterLevel);
    gameEvent->OnSetWreckingBallIncrementScale(ball, l->scaleIncrement);
    // Comes last, so that both values have been sent by the time the upgraded event goes out.
    InvokeOnUpgraded(gameEvent);
}

// Both row fields are listed by name, so renaming one in the struct means renaming it here.
ZX_REGISTER_AS(Upgrade_WreckingBall::Level_WreckingBall, "Upgrade_WreckingBall.Level_WreckingBall", ZX_BASES(Upgrade::Level), splitterLevel, scaleIncrement);
ZX_REGISTER(Upgrade_WreckingBall, ZX_BASES(game::Upgrade), levels_WreckingBall);

}  // namespace game
