#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class ComponentChunk;
class ComponentGroup;
struct MoveComponent;
struct PlayerComponent;

// Keeps the player marker (the record set up last is the player) and freezes and releases the
// player's movement while full-screen panels are open.
class PlayerSystem : public AGameSystem {
public:
    int componentGroupID = -1;
    ComponentChunk* componentChunk = nullptr;
    // Kept until the next reload, also after the entity leaves play.
    PlayerComponent* component = nullptr;
    MoveComponent* playerMoveCache = nullptr;

    void SetupEvents() override;

    PlayerComponent* GetPlayer() const { return component; }
    void OnActivatePlayerMove();
    void OnDeactivatePlayerMove();

    bool TryGetPlayerMoveComponent(MoveComponent*& out);

private:
    void SetupComponent(ComponentGroup* group);
};

}  // namespace game
