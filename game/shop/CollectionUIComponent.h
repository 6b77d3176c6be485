#pragma once
#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class CollectionDetailUIPanel;
class CollectionGridUIPanel;
class CollectionNotEnoughPanel;
class CollectionRarityDataList;
class ResItem;
struct CollectorComponent;

// The collection screen: every card of the player's list as a tile, owned ones first.
struct CollectionUIComponent : IComponent {
    static constexpr float TWEEN_DURATION = 0.1f;
    // Units the header and the grid slide while opening.
    static constexpr int TWEEN_DISTANCE = 100;
    // Batteries one diamond buys in a top-up.
    static constexpr int BATTERY_PER_GEM = 15;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> topPanel;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<CollectionGridUIPanel> gridPanel;
    engine::Ref<CollectionDetailUIPanel> detailPanel;
    engine::Ref<CollectionNotEnoughPanel> notEnoughPanel;
    CollectionRarityDataList* collectionRarityDataList = nullptr;
    // Used when no current map can be had.
    ResItem* defaultUpgradeResItem = nullptr;
    ResItem* defaultDiamondResItem = nullptr;

    bool isShowing = false;
    CollectorComponent* playerCollector = nullptr;
};

}  // namespace game
