#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class PlayerSkin;
struct PlayerSkinSwapperComponent;

// Puts a skin's model on the player and points the player's other records at it.
class PlayerSkinSwapperSystem : public AGameSystem {
public:
    int componentGroupID = -1;
    ComponentChunk* componentChunk = nullptr;

    void SetupEvents() override;
    void StartGame() override;

private:
    void SetupComponent(ComponentGroup* group);
    void SwapPlayerSkin(PlayerSkinSwapperComponent* swapper, PlayerSkin* skin);
};

}  // namespace game
