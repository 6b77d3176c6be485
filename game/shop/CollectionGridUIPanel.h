/*
 * Declares a panel that shows cards in two grids, with separate parents and separate selection
 * callbacks for owned and missing cards. An owned card travels as a pair with its runtime data,
 * while a missing card travels alone, and this split runs through the callback types, the sorted
 * lists and the two tile set-up methods. The tiles live in one shared list, whichever grid they
 * belong to.
 */
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

// The names alone are enough here because the header uses these types through pointers, references
// and Ref; a source file that calls into one needs its full header.
class Collection;
class CollectionList;
class CollectionUICard;
class CollectorRuntimeCollections;
class CollectorRuntimeData;

// The two card grids of the collection screen: owned cards first, then the missing ones. One
// tile per card of the list is made at start and re-pointed by every rebuild.
class CollectionGridUIPanel : public engine::Behaviour {
public:
    using OwnedPair = std::pair<Collection*, CollectorRuntimeData*>;
    using OnUnlocked = std::function<void(Collection*, CollectorRuntimeData*)>;
    using OnLocked = std::function<void(Collection*)>;

    CollectionGridUIPanel() = default;
    // Copies the references but not cards, owned_ or missing_, so a copied panel starts with no
    // tiles of its own and never holds the original's. A newly added reference field must be
    // listed here by hand, or copies will have it unset.
    CollectionGridUIPanel(const CollectionGridUIPanel& other)
        : Behaviour(other),
          rectTransform(other.rectTransform),
          scrollRect(other.scrollRect),
          batteryResCountText(other.batteryResCountText),
          unlockedCollectionGridParent(other.unlockedCollectionGridParent),
          unlockedCardCountText(other.unlockedCardCountText),
          lockedCollectionGridParent(other.lockedCollectionGridParent),
          cardPrefab(other.cardPrefab) {}

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Text> batteryResCountText;
    engine::Ref<engine::RectTransform> unlockedCollectionGridParent;
    engine::Ref<engine::Text> unlockedCardCountText;
    engine::Ref<engine::RectTransform> lockedCollectionGridParent;
    engine::Ref<CollectionUICard> cardPrefab;
    std::vector<engine::Ref<CollectionUICard>> cards;

    engine::RectTransform* RectTransform() const { return rectTransform.get(); }
    // Returns the live list rather than a snapshot, so a caller that keeps the reference sees
    // later changes to the tiles.
    const std::vector<engine::Ref<CollectionUICard>>& Cards() const { return cards; }

    void CreateEmptyCards(int totalCollectionCount);
    void DestroyCards();
    void Show(const CollectorRuntimeCollections& runtimeCollections, const CollectionList* collectionList,
              int currentBatteryCount, const OnUnlocked& onShowDetailPanelAsUnlocked,
              const OnLocked& onShowDetailPanelAsLocked);
    void SetupCards(const CollectorRuntimeCollections& runtimeCollections, const CollectionList* collectionList,
                    const OnUnlocked& onShowDetailPanelAsUnlocked, const OnLocked& onShowDetailPanelAsLocked);
    void SetBatteryResCountText(int count);
    void SetUnlockedCollectionCountText(int unlockedCount, int totalCount);
    // Owned pairs and missing cards, each by card id ascending.
    static void GetSortedCollections(const CollectorRuntimeCollections& runtimeCollections,
                                     const CollectionList* collectionList, std::vector<OwnedPair>& owned,
                                     std::vector<Collection*>& missing);

private:
    // Takes the runtime data as well as the card because OnUnlocked receives both; the locked
    // counterpart has only a card to hand on.
    void SetupCardAsUnlocked(CollectionUICard& card, Collection* collection, CollectorRuntimeData* runtimeData,
                             const OnUnlocked& onSelected);
    void SetupCardAsLocked(CollectionUICard& card, Collection* collection, const OnLocked& onSelected);
    void SetupCard(CollectionUICard& card, engine::RectTransform* parent);
    void ForceRebuildLayout();

    // Reused by every rebuild.
    std::vector<OwnedPair> owned_;
    // Holds bare card pointers, since a missing card has no runtime data to be paired with.
    std::vector<Collection*> missing_;
};

}  // namespace game
