/*
 * Gathers the parts of one skin button so that PlayerSkinUISystem can fill and switch them; the
 * button keeps no lock or selection state itself.
 */
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine

namespace game {

// One skin's button on the skin panel.
class PlayerSkinButton : public engine::Behaviour {
public:
    // Alpha 0.5 while the skin is locked, 1 once unlocked.
    engine::Ref<engine::CanvasGroup> iconCanvasGroup;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> lockImage;
    // Shown for a newly unlocked skin and hidden when that skin is selected.
    engine::Ref<engine::GameObject> redBadge;
    // Switched together: on for the chosen skin, off on each button before another is chosen.
    std::vector<engine::Ref<engine::GameObject>> selectedEffects;

    engine::CanvasGroup* IconCanvasGroup() const { return iconCanvasGroup.get(); }
    engine::Button* Button() const { return button.get(); }
    engine::Image* IconImage() const { return iconImage.get(); }
    engine::Image* LockImage() const { return lockImage.get(); }
    engine::GameObject* RedBadge() const { return redBadge.get(); }
    const std::vector<engine::Ref<engine::GameObject>>& SelectedEffects() const { return selectedEffects; }
};

}  // namespace game
