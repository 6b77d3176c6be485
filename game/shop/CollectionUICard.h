#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Collection;
class CollectionRarityDataList;
class CollectionUICard_UpgradeFX;
class CollectorRuntimeData;
class PassDragToScrollRect;

// One tile of the collection grid: an owned card with its level and progress, or a missing one.
// Tiles are made once and re-pointed at a card on every rebuild.
class CollectionUICard : public engine::Behaviour {
public:
    static constexpr float TWEEN_DURATION = 0.1f;

    CollectionUICard() = default;
    // A copy starts without a card and without a tap action.
    CollectionUICard(const CollectionUICard& other);

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Text> progressText;
    std::vector<engine::Ref<engine::GameObject>> lockedObjects;
    std::vector<engine::Ref<engine::GameObject>> unlockedObjects;
    engine::Ref<game::PassDragToScrollRect> passDragToScrollRect;
    CollectionRarityDataList* collectionRarityDataList = nullptr;
    engine::Ref<CollectionUICard_UpgradeFX> upgradeFXPrefab;

    std::function<void()> onSelected;
    game::Collection* collection = nullptr;

    game::PassDragToScrollRect* PassDragToScrollRect() const { return passDragToScrollRect.get(); }
    game::Collection* Collection() const { return collection; }

    void Awake() override;
    void OnDestroy() override;

    void Setup(game::Collection* card, std::function<void()> selected);
    void SetupAsUnlocked(game::Collection* card, const CollectorRuntimeData& runtimeData,
                         std::function<void()> selected);
    void SetupAsLocked(game::Collection* card, std::function<void()> selected);
    void PlayUpgradeFX();

private:
    void ScaleTo(float scale, bool pressed);
    void Click();
};

}  // namespace game
