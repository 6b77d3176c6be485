#pragma once
#include <vector>

#include "game/framework/AGameSystem.h"
#include "game/resources/ResCount.h"
#include "game/shop/OpenCollectionPackShowParameters.h"

namespace engine {
class RectTransform;
}

namespace game {

class Entity;
class OpenCollectionPack_Card;
class ResItem;
struct OpenCollectionPackUIComponent;

// Presents a pack whose contents the card collection has already credited: the pack is shown,
// held until it rips, its cards dealt into rows, and on closing the cards fly to the collection
// button. One pack at a time; a new request replaces the one on show.
class OpenCollectionPackUISystem : public AGameSystem {
public:
    using ShowParameters = OpenCollectionPackShowParameters;
    using ShowParameters_WithResCounts = OpenCollectionPackShowParameters_WithResCounts;

    OpenCollectionPackUIComponent* component = nullptr;

    void SetupEvents() override;
    void StartGame() override;
    void OnDestroy() override;

    void ShowUI(const ShowParameters& parameters);
    void DownHoldToOpenButton();
    void UpHoldToOpenButton();
    void HideUI();
    void OnAnimationEvent(int value);

    // Rows in use for `total` cards: the preferred rows (at most maxRows) split equally, or, when
    // the cards outnumber the preferred rows times their preferred size, as many rows of the
    // preferred size as needed, the last taking what is left. Preferences below 1 count as 1.
    static int GetUsedParentRowCount(int total, int preferredRows, int preferredPerRow, int maxRows);
    static int GetCardParentRowIndex(int index, int total, int preferredRows, int preferredPerRow, int maxRows);
    // The treasure's items to show, one per icon: a pass over the contents per unit of count
    // until the icons are used up.
    static std::vector<ResItem*> GetResCountImageItems(const std::vector<ResCount>& resCounts, int imageCount);

private:
    void OnSetupEntity(Entity* entity);
    void Setup();
    void SetResCountImages(const std::vector<ResCount>& resCounts);
    void PlayCurrentVFX();
    void Rip();
    void CreateCards();
    void CreateCard(const PreviewCard& preview, int row);
    engine::RectTransform* CreateCardParent(int row);
    void ShowCard(OpenCollectionPack_Card& card, const PreviewCard& preview);
    void DestoryCardPreviews();
    void ClickHideButton();
    void CancelRip();
    void SetCanvasGroup(bool value);
    void EnableHoldToOpenButton();
    void DisableHoldToOpenButton();
    void EnableHideButton();
    void DisableHideButton();
};

}  // namespace game
