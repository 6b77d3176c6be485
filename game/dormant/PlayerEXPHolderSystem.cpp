/*
 * Keeps the player's level and experience in step between the save data, the holder component and
 * the UI. Load has to come before the holder's entity is set up, because the saved values are
 * copied into the holder only at that moment. Increases, saving and level queries then work on the
 * component, reached through the cached lookup in Holder. The UI is told at game start and after
 * each increase that finds a holder.
 */
#include "game/dormant/PlayerEXPHolderSystem.h"

#include "game/dormant/PlayerEXPHolderComponent.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/world/player/PlayerComponent.h"

namespace game {

void PlayerEXPHolderSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&PlayerEXPHolderSystem::OnSetupEntity>(this));
    Connect(gameEvent->OnIncreasePlayerEXP, engine::Bind<&PlayerEXPHolderSystem::IncreasePlayerEXP>(this));
    Assign(gameEvent->GetPlayerLevel, engine::Bind<&PlayerEXPHolderSystem::GetPlayerLevel>(this));
}

// Only the pointer is kept here, so the entry must stay valid until the holder's entity is set up.
void PlayerEXPHolderSystem::Load(SaveData& saveData) { playerEXPData = &saveData.PlayerEXP(); }

void PlayerEXPHolderSystem::Save(SaveData& saveData) {
    // Without a holder the saved entry keeps its earlier values.
    if (const PlayerEXPHolderComponent* holder = Holder())
        saveData.PlayerEXP().Set(holder->currentLevel, holder->currentEXP);
}

void PlayerEXPHolderSystem::StartGame() {
    if (const PlayerEXPHolderComponent* holder = Holder()) SendUIUpdate(*holder, PlayerEXPUIAnimation::None, 0, {});
}

void PlayerEXPHolderSystem::OnSetupEntity(Entity* entity) {
    PlayerEXPHolderComponent* holder = nullptr;
    if (!playerEXPData || !entity->TryGetComponent(holder)) return;
    holder->currentLevel = playerEXPData->Level();
    holder->currentEXP = playerEXPData->EXP();
}

PlayerEXPHolderComponent* PlayerEXPHolderSystem::Holder() {
    // When the handle yields nothing, the player is asked again, so a lookup that fails early is
    // simply repeated on the next call.
    if (PlayerEXPHolderComponent* kept = playerEXPHolder.get()) return kept;
    PlayerComponent* player = gameEvent->GetPlayer ? gameEvent->GetPlayer() : nullptr;
    if (!player || !player->owner()) return nullptr;
    PlayerEXPHolderComponent* holder = nullptr;
    if (!player->owner()->TryGetComponent(holder)) return nullptr;
    playerEXPHolder = RecordHandle<PlayerEXPHolderComponent>(holder);
    return holder;
}

int PlayerEXPHolderSystem::GetPlayerLevel() {
    const PlayerEXPHolderComponent* holder = Holder();
    // A missing holder reads as level 0, which is also the first real level.
    return holder ? holder->currentLevel : 0;
}

// Adds the experience and raises the level when the old maximum is reached, exactly or beyond. At
// level 0 with 90, an increase of 25 makes 115, which turns into level 1 with 15 and sends 5
// balls.
void PlayerEXPHolderSystem::IncreasePlayerEXP(int increment, engine::Vector3 position) {
    PlayerEXPHolderComponent* holder = Holder();
    if (!holder) return;
    // Read before the level changes: after it, CurrentMaxEXP would give 200 instead of the 100
    // that was filled.
    const int oldMax = holder->CurrentMaxEXP();
    holder->currentEXP += increment;
    // Integer division drops the rest, so 12 gives 2 balls and an increase of 4 gives none.
    const int balls = increment / PlayerEXPHolderComponent::EXP_BALL_COUNT_PER_EXP;
    if (holder->currentEXP < oldMax) {
        SendUIUpdate(*holder, PlayerEXPUIAnimation::Beat, balls, position);
        return;
    }
    // One level per increase; the overflow carries over even past the new level's maximum.
    holder->currentLevel += 1;
    holder->currentEXP -= oldMax;
    SendUIUpdate(*holder, PlayerEXPUIAnimation::LevelUp, balls, position);
    if (gameEvent->OnPlayerSkinUITryShowRedBadge) gameEvent->OnPlayerSkinUITryShowRedBadge(holder->currentLevel);
}

void PlayerEXPHolderSystem::SendUIUpdate(const PlayerEXPHolderComponent& holder, PlayerEXPUIAnimation animation,
                                         int balls, engine::Vector3 position) {
    if (!gameEvent->OnUpdatePlayerEXPUI) return;
    // Measured against the current level's maximum, so 15 at level 1 is 15 / 200 = 0.075. The
    // value is not clamped: it goes below 0 or above 1 whenever currentEXP lies outside the
    // level's range.
    const float fill = static_cast<float>(holder.currentEXP) / static_cast<float>(holder.CurrentMaxEXP());
    gameEvent->OnUpdatePlayerEXPUI(PlayerEXPUIData(holder.currentLevel, fill, animation, balls, position));
}

}  // namespace game
