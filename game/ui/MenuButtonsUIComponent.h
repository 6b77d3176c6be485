#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "game/framework/IComponent.h"
#include "engine/core/EnumValues.h"

namespace game {

// The menu canvas with its four buttons; each button's object carries its own animator.
struct MenuButtonsUIComponent : IComponent {
    enum class MenuButtonsUIID { UpgradeMagnet = 0, Collection = 1, Shop = 2, Maps = 3 };

    static constexpr const char* Parameter_Finger = "boo_finger";
    static constexpr const char* Parameter_Notif = "boo_notif";
    static constexpr const char* Animation_Click = "click";

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Button> upgradeMagnetButton;
    engine::Ref<engine::Button> collectionButton;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Button> mapsButton;

    // Whether the menu canvas has been enabled; it is never disabled again.
    bool isShowing = false;
};
ZX_ENUM_VALUES(MenuButtonsUIComponent::MenuButtonsUIID, UpgradeMagnet, Collection, Shop, Maps);

}  // namespace game
