#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "game/common/FormulaFloat.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/machines/ResConverterComponent.h"
#include "game/machines/ResConverterTreasureFeatures.h"

namespace engine {
class Sprite;
}

namespace game {

class ResItem;

// A treasure grinder: takes treasures one at a time through the payment point on its entity,
// queues them and opens the head of the queue every conversion period.
struct ResConverterTreasureComponent : IComponent {
    // Queue and remaining time are saved and loaded.
    bool isSaveable = false;
    // Save key; empty disables saving and loading.
    std::string id;
    bool isInitiallyActive = false;
    // Seconds.
    float baseConvertDuration = 3.0f;
    // Tried in this order by the payment point; also resolves saved ids.
    std::vector<ResItem*> targetTreasures;
    std::vector<engine::Poly<ResConverterTreasureFeatures::Feature>> features;
    // Handed to the pack screen for a treasure without an icon of its own.
    engine::Sprite* defaultTreasureIcon = nullptr;

    // Accepts payments and shows its sign.
    bool isActive = false;
    // Seconds until the head of the queue opens; runs below zero while the queue is empty.
    float convertCooldown = 0.0f;
    // Its current value is the conversion period in seconds.
    RuntimeOwned<FormulaFloat_Incrementer> convertDurationFormula;
    // Head first.
    std::deque<ResItem*> unconvertedTreasures;
    RuntimeCallback<void()> OnEnableTransactionCollider;
    RuntimeCallback<void()> OnDisableTransactionCollider;
};

class ResConverterTreasureComponentGroup : public ComponentGroup1<ResConverterTreasureComponentGroup, ResConverterTreasureComponent> {};

}  // namespace game
