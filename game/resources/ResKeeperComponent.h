#pragma once
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/resources/ResDropTransferAnimation.h"

namespace game {

class ColliderTriggerProxy;
class ResItem;
class ResItemList;
struct ResCollectorComponent;

// A storage pile (a shelf, a tray, a trader's stock, a customer's basket): takes the player's
// carried items one unit at a time while he stands in its trigger, and holds stacks that
// converters fill and traders and customers take from.
struct ResKeeperComponent : IComponent {
    // Seconds between two "LOW" pop-ups of one keeper.
    static constexpr float POP_UP_PANEL_COOLDOWN = 2.0f;
    // Factor on the interval while the player, entering, is still steering.
    static constexpr float SLOW_DOWN_COOLDOWN_BETWEEN_DURATION_MULTIPLIER = 5.0f;
    static constexpr engine::Color COLOR_LOW_COUNT{1.0f, 1.0f, 0.25f, 1.0f};

    // One stack. There is at most one per item; a locked stack holds a trader's pay.
    struct CurrentItem {
        ResItem* item = nullptr;
        int count = 0;
        bool isLocked = false;
    };

    bool isSaveable = false;
    // Save key within the map group; a keeper without one is not saved.
    std::string id;
    // Without it the keeper never takes from the player.
    engine::Ref<ColliderTriggerProxy> colliderProxy;
    ResItemList* resItemList = nullptr;
    // Taken from the player in this order of priority.
    std::vector<ResItem*> targetItems;
    // Where flying models land when the entity has no displayed pile; the entity's transform
    // when not set.
    engine::Ref<engine::Transform> collectPos;
    // Half-range per axis of the random offset of a landing point.
    engine::Vector3 collectPosRandomRange{0.05f, 0.0f, 0.05f};
    // Seconds of a transferred model's flight.
    float transferDuration = 0.66f;
    // Seconds between two transfers while the player stands still.
    float transferCooldownBetweenDuration = 0.1f;
    engine::AnimationCurve transferPosCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve transferPosCurveExtraY = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 0.0f);
    engine::AnimationCurve transferScaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);

    bool isTransacting = false;
    ResCollectorComponent* currentCollector = nullptr;
    // The handler on the player input's OnStopped while he stands in the trigger.
    engine::DelegateToken handlePlayerStopInput{};
    // Seconds: the interval in force.
    float currentTransferCooldownBetweenDuration = 0.0f;
    // Seconds left until the next transfer.
    float transferCooldownBetween = 0.0f;
    // In order of creation.
    std::vector<CurrentItem> currentItems;
    std::vector<ResDropTransferAnimation::ParabolaAnimation> transferAnimations;
    // Game time of the last "LOW" pop-up; kept across set-ups.
    float lastSpawnedPopUpPanelTime = 0.0f;
    RuntimeCallback<void(ResItem*, int)> OnIncreased;
    RuntimeCallback<void(ResItem*, int, const std::vector<engine::Transform*>&)> OnIncreaseFromPos;
    RuntimeCallback<void(ResItem*, int)> OnDecreased;
    RuntimeCallback<void()> OnDespawnedAllCurrentItems;
    RuntimeCallback<engine::Transform*()> GetCurrentCollectPos;

    // The item's stack, locked or not, or null.
    CurrentItem* FindItem(const ResItem* item);
    const CurrentItem* FindItem(const ResItem* item) const;
};

class ResKeeperComponentGroup : public ComponentGroup1<ResKeeperComponentGroup, ResKeeperComponent> {};

}  // namespace game
