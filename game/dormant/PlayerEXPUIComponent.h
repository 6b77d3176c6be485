/*
 * Holds the references and animation hashes that PlayerEXPUISystem uses to draw the bar; the
 * record has no logic of its own.
 */
#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class FlyingIconAnimator;

// The experience bar of the screen with its level text and the flying-ball effect.
struct PlayerEXPUIComponent : IComponent {
    // The system passes these hashes to Animator::Play, so each name must match a state: "beat"
    // and "levelUp" on panelAnimator, "show" on levelUpPanelAnimator.
    static inline const int Animation_Beat = engine::Animator::StringToHash("beat");
    static inline const int Animation_LevelUp = engine::Animator::StringToHash("levelUp");
    static inline const int Animation_Show = engine::Animator::StringToHash("show");

    engine::Ref<engine::Animator> panelAnimator;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<FlyingIconAnimator> flyingIconAnimator;
    engine::Ref<engine::RectTransform> flyingTargetPos;
    engine::Sprite* expBallIcon = nullptr;
    engine::Ref<engine::Animator> levelUpPanelAnimator;
};

}  // namespace game
