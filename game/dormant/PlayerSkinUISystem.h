#pragma once
#include <string>
#include <vector>

#include "game/framework/AGameSystem.h"
#include "game/framework/RecordHandle.h"

namespace game {

class Entity;
class PlayerSkinButton;
struct PlayerSkinUIComponent;

// The skin panel: opening lists every skin and starts from the list's first; the choice made
// while open is put on the player when the panel closes.
class PlayerSkinUISystem : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void OnSetupEntity(Entity* entity);
    void TryShowRedBadge(int newLevel);
    void Open();
    void Close(bool byHideButton);
    void Rebuild(PlayerSkinUIComponent& ui);
    void Click(PlayerSkinButton* button);
    void Select(PlayerSkinUIComponent& ui, std::size_t entry, bool animate);
    std::vector<std::string> UnlockedIDs(const PlayerSkinUIComponent& ui);

    RecordHandle<PlayerSkinUIComponent> component;
};

}  // namespace game
