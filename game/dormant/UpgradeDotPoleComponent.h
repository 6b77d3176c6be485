#pragma once
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class DelayedEvent;

// One description row of an upgrade pole.
class UpgradeDotPole_Desc_Panel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> descText;
};

// One cost row of an upgrade pole.
class UpgradeDotPole_ResCount_Panel : public engine::Behaviour {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> countText;
};

// A screen panel standing over a world point that sells the next level of one upgrade.
struct UpgradeDotPoleComponent : IComponent {
    static inline const int Parameter_Show = engine::Animator::StringToHash("boo_show");
    static inline const int Animation_Beat = engine::Animator::StringToHash("beat");

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::RectTransform> descParent;
    engine::Ref<UpgradeDotPole_Desc_Panel> descPanelPrefab;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::RectTransform> resCountParent;
    engine::Ref<UpgradeDotPole_ResCount_Panel> resCountPanelPrefab;

    // Followed on the screen while set.
    engine::Ref<engine::Transform> targetPos;
    // The pending hide; a new initialisation cancels it.
    std::shared_ptr<DelayedEvent> handleOnHidden;

    // Destroys every row.
    void ResetRuntimeData();
};

class UpgradeDotPoleComponentGroup : public ComponentGroup1<UpgradeDotPoleComponentGroup, UpgradeDotPoleComponent> {};

}  // namespace game
