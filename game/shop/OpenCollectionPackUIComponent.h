#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/IComponent.h"
#include "game/framework/InvokerEvents.h"
#include "game/shop/OpenCollectionPackShowParameters.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace game {

class AnimationEventBroadcaster;
class CollectionRarityDataList;
class OpenCollectionPack_Card;

// The pack-opening screen: the pack is held until it rips, then its contents are dealt in rows.
struct OpenCollectionPackUIComponent : IComponent {
    enum class ShowMode : int { Default = 0, WithResCounts = 1 };

    static constexpr const char* PARAMETER_SHOW = "boo_show";
    static constexpr const char* PARAMETER_SHOW_MODE = "int_showMode";
    static constexpr const char* PARAMETER_RIPPING = "boo_ripping";
    // Seconds after a request before a press counts.
    static constexpr float RIPPING_DELAY = 0.45f;
    static constexpr float RIPPING_DELAY_WITH_RES_COUNTS = 4.0f;
    // Seconds from closing to the canvas going off.
    static constexpr float HIDE_DELAY = 1.5f;

    engine::Ref<engine::Canvas> canvas;
    CollectionRarityDataList* rarityDataList = nullptr;
    engine::Ref<OpenCollectionPack_Card> cardPrefab;
    engine::Ref<OpenCollectionPack_Card> resCardPrefab;
    // Seconds the player must hold.
    float ripDuration = 0.45f;
    engine::Ref<engine::Animator> animator;
    engine::Ref<AnimationEventBroadcaster> animationEvent;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> objectToGrindImage;
    engine::Ref<engine::RectTransform> packVFXParent;
    engine::Ref<engine::Image> packHeadImage;
    engine::Ref<engine::Image> packBodyImage;
    engine::Ref<engine::Image> holdToOpenButton;
    engine::Ref<engine::RectTransform> cardInitialPos;
    int preferredParentRowCount = 2;
    int preferredCardCountPerRow = 5;
    std::vector<engine::Ref<engine::RectTransform>> cardParentRows;
    engine::Ref<engine::Button> hideButton;
    engine::Ref<engine::ParticleSystem> vfxConfetti;
    std::vector<engine::Ref<engine::Image>> resCountImages;

    bool isShowing = false;
    bool hasRipped = false;
    // Game time after which a press counts.
    float canRipAfterTime = 0.0f;
    float cardPreviewWidth = 0.0f;
    engine::Ref<engine::ParticleSystem> currentPackVFX;
    std::shared_ptr<DelayedEvent> ripEvent;
    std::vector<std::shared_ptr<const PreviewCard>> collectionsToPreview;
    std::vector<engine::Ref<OpenCollectionPack_Card>> cards;
    std::shared_ptr<DelayedEvent> handleHideUI;
};

}  // namespace game
