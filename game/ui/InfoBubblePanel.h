#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Camera;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ScaleBounceAnimation;

// The heads-up display's information bubble: it grows over a world object, follows it on screen
// for AUTO_HIDE_DELAY seconds and shrinks away.
class InfoBubblePanel : public engine::Behaviour {
public:
    static constexpr float AUTO_HIDE_DELAY = 3.0f;

    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<ScaleBounceAnimation> scaleBounceAnimation;

    engine::RoutineHandle corUpdate;
    engine::Ref<engine::Camera> mainCamera;

    void Awake() override;
    void ShowUI(engine::Sprite* icon, const std::string& value, engine::Color bgColor, engine::Transform* target);
    void HideUI();

private:
    engine::Routine Follow(engine::Ref<engine::Transform> target);
};

}  // namespace game
