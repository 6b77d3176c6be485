/*
 * Holds what the skin panel needs: references to its UI parts, the hashes for its animator and two
 * lists that live only during play. PlayerSkinUISystem fills the button list each time the panel
 * opens and reads the selection back from it on closing.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class PlayerSkin;
class PlayerSkinButton;
class PlayerSkinList;

// The skin panel: one button per skin, the chosen skin's preview and values.
struct PlayerSkinUIComponent : IComponent {
    // Ties a created button to its skin, so a click can be traced from the button to the skin it
    // stands for.
    struct ButtonProperties {
        ButtonProperties(PlayerSkinButton* button, PlayerSkin* skin, bool isSelected, bool isUnlocked)
            : Button(button), Skin(skin), IsSelected(isSelected), IsUnlocked(isUnlocked) {}
        // Plain pointer, good until the next rebuild destroys the buttons; the list is cleared
        // before that happens.
        PlayerSkinButton* Button;
        PlayerSkin* Skin;
        // Closing the panel puts on the skin of the first entry that has this set.
        bool IsSelected;
        // State at the time of the rebuild. A click works out the unlocked skins again, so a level
        // gained while the panel is open counts.
        bool IsUnlocked;
    };

    static inline const int Parameter_RedBadge = engine::Animator::StringToHash("boo_redBadge");
    static inline const int Parameter_Show = engine::Animator::StringToHash("boo_show");
    // This state and the failed one are played on animator layer 1.
    static inline const int Animation_Selected = engine::Animator::StringToHash("selected");
    static inline const int Animation_Selected_Failed = engine::Animator::StringToHash("selected_failed");

    PlayerSkinList* skinList = nullptr;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Button> showButton;
    engine::Ref<engine::GameObject> showButtonRedBadge;
    // Changes as soon as a skin is selected, before the model itself is swapped on closing.
    engine::Ref<engine::Image> inGameSkinIconImage;
    engine::Ref<engine::CanvasGroup> panelCanvasGroup;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Button>> hideButtons;
    engine::Ref<engine::Image> skinPreviewImage;
    engine::Ref<engine::CanvasGroup> infoPanel;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> attackText;
    engine::Ref<engine::Text> lockedDescText;
    engine::Ref<PlayerSkinButton> skinButtonPrefab;
    engine::Ref<engine::RectTransform> skinButtonsParent;

    std::vector<ButtonProperties> currentSkinButtons;
    // Unlocked by level-ups since the last close; may repeat.
    std::vector<std::string> newUnlockedSkinIDs;

    void ResetRuntimeData() {
        currentSkinButtons = {};
        newUnlockedSkinIDs = {};
    }
};

}  // namespace game
