#pragma once
#include <vector>

#include "engine/core/EnumValues.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/IComponent.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class EntityComponent;
class InfoBubblePanel;
class ResItem;
class ScaleBounceAnimation;
struct ResCountPanelComponent;

enum class ResCountPanelPos : int { Static = 0, FollowPlayer = 1 };
ZX_ENUM_VALUES(ResCountPanelPos, Static, FollowPlayer);

// The HUD block of counters: fixed panels for the main currency and diamonds, the most recent
// item panels, the capacity bar, the MAX text and the info bubble.
struct ResCountUIComponent : IComponent {
    engine::Ref<EntityComponent> resCountPanelPrefab;
    engine::Ref<engine::RectTransform> resCountPanelParent;
    engine::Ref<engine::RectTransform> resCountPanelGrandParentRT;
    // Item panels kept besides the two fixed ones.
    int maxPanelCount = 3;
    ResCountPanelPos resCountPanelPosMode = ResCountPanelPos::Static;
    // World units above the player.
    engine::Vector3 resCountPanelFollowPlayerOffset{0.0f, 2.0f, 0.0f};
    // Share of the remaining distance per second.
    float resCountPanelFollowPlayerSpeed = 10.0f;
    ResItem* diamondResItem = nullptr;
    engine::Ref<engine::RectTransform> diamondResPanelRT;
    engine::Ref<EntityComponent> diamondResPanelEC;
    ResItem* mainResItem = nullptr;
    engine::Ref<engine::RectTransform> mainResPanelRT;
    engine::Ref<EntityComponent> mainResPanelEC;
    engine::Ref<engine::RectTransform> flyingIconTargetPos;
    engine::Ref<engine::RectTransform> firstResPanelPos;
    engine::Ref<engine::RectTransform> secondResPanelPos;
    engine::Ref<engine::RectTransform> thirdResPanelPos;
    engine::Ref<engine::Text> maxText;
    // Shows and hides the MAX text: it grows in from its minimised scale and shrinks back.
    engine::Ref<ScaleBounceAnimation> maxTextScaleBounceAnimation;
    // Required: its width at set-up is the bar's width at the base capacity.
    engine::Ref<engine::Image> fillBarOutline;
    engine::Ref<engine::Image> fillBar;
    engine::Ref<ScaleBounceAnimation> fillBarScaleBounceAnimation;
    engine::Ref<InfoBubblePanel> infoBubbleUI;

    bool isInitialized = false;
    engine::Camera* camera = nullptr;
    engine::Transform* player = nullptr;
    // The two fixed panels first, then the item panels, newest first.
    std::vector<ResCountPanelComponent*> panels;
    ResCountPanelComponent* diamondResPanel = nullptr;
    ResCountPanelComponent* mainResPanel = nullptr;
    // Canvas units.
    float initialFillBarWidth = 0.0f;
    // Extra screen height, pixels.
    float currentIncrementPosY = 0.0f;
};

}  // namespace game
