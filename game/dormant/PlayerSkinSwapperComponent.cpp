#include "game/dormant/PlayerSkinSwapperComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/dormant/PlayerSkin.h"
#include "game/dormant/PlayerSkinComponent.h"

namespace game {

// The worn model's record stays as it was when the current model carries none.
void PlayerSkinSwapperComponent::ResetRuntimeData() {
    PlayerSkinComponent* worn = nullptr;
    if (currentSkinEC && currentSkinEC->TryGetComponentRaw(worn)) currentSkinComponent = worn;
    currentSkinID.clear();
}

ZX_REGISTER(PlayerSkinSwapperComponent, ZX_BASES(game::IComponent), modelParent, currentSkinEC, skinList);

}  // namespace game
