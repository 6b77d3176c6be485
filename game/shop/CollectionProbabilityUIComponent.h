#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class CollectionList;
class CollectionProbability;

// The card chances window: per rarity of a pack its chance, and per card of the record's card
// list its own share of that chance.
struct CollectionProbabilityUIComponent : IComponent {
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // Grows from half size when the window opens.
    engine::Ref<engine::RectTransform> windowRoot;
    engine::Ref<engine::Text> packNameText;
    CollectionList* collectionList = nullptr;
    std::vector<engine::Ref<engine::Button>> closeButtons;
    engine::Ref<engine::RectTransform> collectionProbabilityContentRoot;
    engine::Ref<CollectionProbability> collectionProbabilityPrefab;
};

}  // namespace game
