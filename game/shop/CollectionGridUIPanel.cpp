/*
 * Shows the whole card collection as tiles in two grids, owned cards in one and missing cards in
 * the other. CreateEmptyCards makes the tiles in advance, and Show then sorts the cards, assigns
 * them to the existing tiles and moves each tile to the grid it belongs in. Show creates no tiles
 * itself, so CreateEmptyCards has to come first with a count that covers all cards. Tapping a tile
 * calls one of the two callbacks passed to Show.
 */
#include "game/shop/CollectionGridUIPanel.h"

#include <algorithm>
#include <string>

#include "corvash/NumberCulture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/shop/Collection.h"
#include "game/shop/CollectionList.h"
#include "game/shop/CollectionUICard.h"
#include "game/shop/CollectorComponent.h"
#include "game/ui/PassDragToScrollRect.h"

namespace game {
namespace {

void DestroyChildren(engine::RectTransform* parent) {
    if (!parent) return;
    engine::Transform& t = parent->transform();
    // Goes from last to first because detaching a child shifts the index of those after it.
    for (int i = t.childCount() - 1; i >= 0; --i) {
        engine::GameObject& child = t.GetChild(i).gameObject();
        // Off the grid at once, so that tiles made in this frame find it empty.
        child.transform().SetParent(nullptr, false);
        engine::Destroy(child);
    }
}

}  // namespace

// Splits the cards into owned and missing, both ordered by id. Owned cards come from the player's
// records, even if the list lacks them; missing ones are the list's cards without a record. The
// record pointers in the result are borrowed and last no longer than the player's records.
void CollectionGridUIPanel::GetSortedCollections(const CollectorRuntimeCollections& runtimeCollections,
                                                 const CollectionList* collectionList, std::vector<OwnedPair>& owned,
                                                 std::vector<Collection*>& missing) {
    // The vectors are members reused from call to call, so the last result must go first.
    owned.clear();
    missing.clear();
    for (const auto& entry : runtimeCollections)
        if (entry.first) owned.emplace_back(entry.first, entry.second.get());
    if (collectionList)
        for (Collection* card : collectionList->collections)
            if (card && !runtimeCollections.Contains(card)) missing.push_back(card);
    std::sort(owned.begin(), owned.end(), [](const OwnedPair& a, const OwnedPair& b) { return a.first->id < b.first->id; });
    std::sort(missing.begin(), missing.end(), [](const Collection* a, const Collection* b) { return a->id < b->id; });
}

// Replaces all tiles with new ones, which start in the locked grid whatever card they will show.
// Without a prefab there are no tiles, and Show then updates just the counters.
void CollectionGridUIPanel::CreateEmptyCards(int totalCollectionCount) {
    DestroyCards();
    const CollectionUICard* prefab = cardPrefab.get();
    engine::RectTransform* parent = lockedCollectionGridParent.get();
    if (prefab)
        for (int i = 0; i < totalCollectionCount; ++i) {
            engine::GameObject& go = engine::Instantiate(prefab->gameObject(), parent ? &parent->transform() : nullptr);
            go.transform().set_localScale(engine::Vector3::one());
            go.transform().set_localRotation(engine::Quaternion::identity());
            go.SetActive(true);
            cards.emplace_back(go.GetComponent<CollectionUICard>());
        }
    if (parent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
}

// Removes the tracked tiles first, wherever they hang, and then whatever else is left in the
// grids, such as children placed there in the scene.
void CollectionGridUIPanel::DestroyCards() {
    for (const auto& card : cards)
        if (CollectionUICard* c = card.get()) {
            c->transform().SetParent(nullptr, false);
            engine::Destroy(c->gameObject());
        }
    cards.clear();
    DestroyChildren(unlockedCollectionGridParent.get());
    DestroyChildren(lockedCollectionGridParent.get());
}

void CollectionGridUIPanel::Show(const CollectorRuntimeCollections& runtimeCollections,
                                 const CollectionList* collectionList, int currentBatteryCount,
                                 const OnUnlocked& onShowDetailPanelAsUnlocked,
                                 const OnLocked& onShowDetailPanelAsLocked) {
    SetupCards(runtimeCollections, collectionList, onShowDetailPanelAsUnlocked, onShowDetailPanelAsLocked);
    SetBatteryResCountText(currentBatteryCount);
    // The total is the length of the card list, so 12 records and a list of 40 show "12/40";
    // without a list the total is 0.
    SetUnlockedCollectionCountText(static_cast<int>(runtimeCollections.size()),
                                   collectionList ? static_cast<int>(collectionList->collections.size()) : 0);
}

void CollectionGridUIPanel::SetupCards(const CollectorRuntimeCollections& runtimeCollections,
                                       const CollectionList* collectionList,
                                       const OnUnlocked& onShowDetailPanelAsUnlocked,
                                       const OnLocked& onShowDetailPanelAsLocked) {
    GetSortedCollections(runtimeCollections, collectionList, owned_, missing_);
    // One index runs through both groups, owned cards first. With 3 owned, 5 missing and 8 tiles,
    // tiles 0 to 2 are owned and 3 to 7 locked; with 6 tiles the last two missing cards are not
    // shown. When a card is gained, the groups shift but the same tiles still suffice.
    size_t index = 0;
    const size_t n = cards.size();
    for (const OwnedPair& pair : owned_) {
        if (index >= n) break;
        if (CollectionUICard* card = cards[index].get())
            SetupCardAsUnlocked(*card, pair.first, pair.second, onShowDetailPanelAsUnlocked);
        // Advances even when the tile no longer exists, so that card is left out rather than moved
        // to the next tile.
        ++index;
    }
    for (Collection* collection : missing_) {
        if (index >= n) break;
        if (CollectionUICard* card = cards[index].get()) SetupCardAsLocked(*card, collection, onShowDetailPanelAsLocked);
        ++index;
    }
    // The tiles have just changed grids, so both layouts are recomputed now instead of being shown
    // with old positions.
    ForceRebuildLayout();
}

void CollectionGridUIPanel::SetupCardAsUnlocked(CollectionUICard& card, Collection* collection,
                                                CollectorRuntimeData* runtimeData, const OnUnlocked& onSelected) {
    // A tap reaches the record only while the card holder still keeps it.
    card.SetupAsUnlocked(collection, *runtimeData, [onSelected, collection, record = runtimeData->weak_from_this()] {
        if (const auto data = record.lock(); data && onSelected) onSelected(collection, data.get());
    });
    SetupCard(card, unlockedCollectionGridParent.get());
}

void CollectionGridUIPanel::SetupCardAsLocked(CollectionUICard& card, Collection* collection,
                                              const OnLocked& onSelected) {
    // The callback is copied into the tile because the tap comes long after the reference passed
    // here may have ended.
    card.SetupAsLocked(collection, [onSelected, collection] {
        if (onSelected) onSelected(collection);
    });
    SetupCard(card, lockedCollectionGridParent.get());
}

// Finishes a tile of either kind. Without a target grid the tile stays under its present parent.
void CollectionGridUIPanel::SetupCard(CollectionUICard& card, engine::RectTransform* parent) {
    // The tile gets this panel's scroll view for its drag relay, as the prefab cannot know which
    // one it will sit in.
    if (game::PassDragToScrollRect* relay = card.PassDragToScrollRect()) relay->SetScrollRect(scrollRect.get());
    if (parent) card.transform().SetParent(&parent->transform(), false);
    // Resets the scale after the move, so a tile looks the same in either grid.
    card.transform().set_localScale(engine::Vector3::one());
    card.gameObject().SetActive(true);
}

void CollectionGridUIPanel::ForceRebuildLayout() {
    if (engine::RectTransform* owned = unlockedCollectionGridParent.get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*owned);
    if (engine::RectTransform* missing = lockedCollectionGridParent.get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*missing);
}

void CollectionGridUIPanel::SetBatteryResCountText(int count) {
    if (engine::Text* text = batteryResCountText.get()) text->text = corvash::FormatIntGrouped(count);
}

void CollectionGridUIPanel::SetUnlockedCollectionCountText(int unlockedCount, int totalCount) {
    if (engine::Text* text = unlockedCardCountText.get())
        text->text = std::to_string(unlockedCount) + "/" + std::to_string(totalCount);
}

// The tiles and the two sorted vectors are not registered, as they are rebuilt at run time.
ZX_REGISTER(CollectionGridUIPanel, ZX_BASES(engine::Behaviour), rectTransform, scrollRect, batteryResCountText,
            unlockedCollectionGridParent, unlockedCardCountText, lockedCollectionGridParent, cardPrefab);

}  // namespace game
