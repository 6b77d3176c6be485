#pragma once
#include <deque>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/runtime/DateTime.h"
#include "game/framework/IComponent.h"

namespace engine {
class RectTransform;
}

namespace game {

class LeftSideBadge;

// The left-side badge column: its badges are the children of badgeParent, in on-screen order.
struct LeftSideUIComponent : IComponent {
    engine::Ref<engine::RectTransform> badgeParent;
    engine::Ref<LeftSideBadge> badgePrefab;
    engine::Ref<LeftSideBadge> saleBadgePrefab;

    // Shown badges with their order (smallest on top).
    std::vector<std::pair<LeftSideBadge*, int>> badges;
    // Shown sale badges with their end, device local time.
    std::vector<std::pair<LeftSideBadge*, engine::DateTime>> badgesWithEndTime;
    // The idle badges of the two pools, oldest first.
    std::deque<LeftSideBadge*> inactiveBadges;
    std::deque<LeftSideBadge*> inactiveSaleBadges;
    std::unordered_set<LeftSideBadge*> saleBadges;
};

}  // namespace game
