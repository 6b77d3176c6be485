/*
 * Holds the data of an upgrade screen, without behaviour of its own. The authored part names the
 * screen, its buttons and its canvas parts. The runtime part is written by UpgradeScreenUISystem,
 * which sets isActive and isShowing at set-up, binds the buttons to a holder and a runtime when
 * the game starts, and keeps the pending hide in handleHideUI.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/EnumValues.h"
#include "engine/core/Ref.h"
#include "game/common/SceneEvent.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/framework/InvokerEvents.h"
#include "game/progression/UpgradeHolderComponent.h"

namespace engine {
class Animator;
class Canvas;
class CanvasGroup;
class EventTrigger;
}  // namespace engine

namespace game {

class Upgrade;
class UpgradeScreenButton;

// A full-screen panel with one button per upgrade.
struct UpgradeScreenUIComponent : IComponent {
    enum class UpgradeScreenUIID { Zarvex = 0, Machine_A = 1, Machine_B = 2, Machine_C = 3, Machine_D = 4, Vehicle = 5 };
    // HasOpenedOnce starts active if the save data records an earlier show of this screen; the
    // vehicle screen also starts active outside the first map.
    enum class InitialActiveMode { Active = 0, Inactive = 1, HasOpenedOnce = 2 };

    struct UpgradeButtonRuntime {
        static constexpr bool zxRegisteredStruct = true;

        engine::Ref<UpgradeScreenButton> button;
        Upgrade* upgrade = nullptr;
        // Bound at the start of the game.
        UpgradeHolderComponent* upgradeHolder = nullptr;
        UpgradeHolderComponent::UpgradeRuntime* upgradeRuntime = nullptr;
    };

    static constexpr const char* Parameter_Show = "boo_show";
    static constexpr const char* Parameter_Tutorial = "boo_tutorial";
    static constexpr const char* State_Beat = "beat";
    static constexpr const char* State_Show = "show";
    // Seconds from a hide to the canvas going off.
    static constexpr float HIDE_DELAY = 1.0f;

    engine::Ref<engine::Canvas> canvas;
    InitialActiveMode initialActiveMode = InitialActiveMode::Active;
    UpgradeScreenUIID upgradeScreenUIID = UpgradeScreenUIID::Zarvex;
    std::vector<engine::Ref<engine::EventTrigger>> hideButtons;
    std::vector<UpgradeButtonRuntime> upgradeButtons;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Animator> levelUpPanelAnimator;
    engine::Ref<engine::CanvasGroup> tutorialCanvasGroup;
    SceneEvent onShownEditorEvent;
    SceneEvent onHiddenEditorEvent;

    // Whether the screen may be shown at all; Show and RefreshScreen do nothing while it is false.
    bool isActive = false;
    bool isShowing = false;
    // Set from a hide until its delay ends or a new show cancels it, otherwise null.
    std::shared_ptr<DelayedEvent> handleHideUI;
};
ZX_ENUM_VALUES(UpgradeScreenUIComponent::UpgradeScreenUIID, Zarvex, Machine_A, Machine_B, Machine_C, Machine_D, Vehicle);
ZX_ENUM_VALUES(UpgradeScreenUIComponent::InitialActiveMode, Active, Inactive, HasOpenedOnce);

class UpgradeScreenUIComponentGroup : public ComponentGroup1<UpgradeScreenUIComponentGroup, UpgradeScreenUIComponent> {};

}  // namespace game
