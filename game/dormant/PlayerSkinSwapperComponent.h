#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/IComponent.h"

namespace game {

class PlayerSkinList;
struct PlayerSkinComponent;

// On the player: the model it wears, held as the first child of `modelParent`.
struct PlayerSkinSwapperComponent : IComponent {
    engine::Ref<engine::Transform> modelParent;
    engine::Ref<EntityComponent> currentSkinEC;
    PlayerSkinList* skinList = nullptr;

    std::string currentSkinID;
    PlayerSkinComponent* currentSkinComponent = nullptr;

    void ResetRuntimeData();
};

class PlayerSkinSwapperComponentGroup : public ComponentGroup1<PlayerSkinSwapperComponentGroup, PlayerSkinSwapperComponent> {};

}  // namespace game
