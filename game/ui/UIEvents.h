#pragma once
#include "engine/core/Delegate.h"
#include "engine/math/Vector3.h"
#include "game/ui/MenuButtonsUIComponent.h"
#include "game/ui/PopUpParameter.h"

namespace engine {
class AudioClip;
}

namespace game {

struct UIEvents {
    engine::Delegate<void()> OnHideSettingsPanel;
    engine::Delegate<void()> OnHideRestartPanel;
    // One sound at a world position; with changePitch the pitch is random in [0.9, 1.1].
    engine::Delegate<void(engine::AudioClip*, engine::Vector3, bool)> OnPlaySFX;
    engine::Delegate<void()> OnShowCongratsStickerOverlayUI;
    engine::Delegate<void()> OnPlaySFXSuccessCleanYey;
    // Ignored within 0.05 s of the previous clean sound.
    engine::Delegate<void(engine::Vector3)> OnPlaySFXSuccessClean;
    // Positions are screen offsets in pixels from the screen centre.
    engine::Delegate<void(PopUpParameter)> OnSpawnPopUpPanel;
    engine::Delegate<void(PopUpParameter_Special)> OnSpawnPopUpPanel_Special;
    engine::Delegate<void()> OnPlaySFXGive;
    // The completion sound of a finished payment, without cooldown.
    engine::Delegate<void()> OnPlaySFXComplete;
    engine::Delegate<void(PopUpParameter)> OnSpawnPopUpPanel_Calm;
    engine::Delegate<void(PopUpParameter_Special)> OnSpawnPopUpPanel_Message;
    engine::Delegate<void(PopUpParameter_Special)> OnSpawnPopUpPanel_Success;
    engine::Delegate<void(MenuButtonsUIComponent::MenuButtonsUIID)> OnShowMenuButton;
    engine::Delegate<void(MenuButtonsUIComponent::MenuButtonsUIID)> OnShowMenuButtonNotif;
    engine::Delegate<void(MenuButtonsUIComponent::MenuButtonsUIID)> OnShowMenuButtonWithTutorial;
};

}  // namespace game
