#pragma once
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

// The strip that shows the running timed buff: icon, title and clock on a tinted background.
class BuffUIEffectPanel : public engine::Behaviour {
public:
    static inline const int Animator_Show = engine::Animator::StringToHash("boo_show");

    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> titleIconImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Animator> animator;

    void Start() override;
    void ShowEffectPanel(engine::Sprite* titleIcon, const std::string& title, const std::string& timer,
                         engine::Color color);
    void UpdateEffectPanelTimerText(const std::string& timer);
    void HideEffectPanel();
};

}  // namespace game
