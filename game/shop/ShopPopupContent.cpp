/*
 * Fills the content panels that the purchase pop-up shows for an entry. InitPopupContent is the
 * single entry point and may run many times on one panel, because the pop-up keeps its panels and
 * fills them again, so texts are overwritten, listeners replaced and line views reused. The money
 * and item panels read the reward of the entry, while the card pack panel works from its own
 * collectionPack field and ignores the entry. Labels are optional throughout: a missing one is
 * skipped.
 */
#include "game/shop/ShopPopupContent.h"

#include <map>

#include "corvash/NumberDisplayUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Content.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/framework/GameEvent.h"
#include "game/resources/ResItem.h"
#include "game/shop/CollectionDataView.h"
#include "game/shop/CollectionPack.h"
#include "game/shop/RewardedMoneyCalculator.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopReward.h"

namespace game {
namespace {

// An amount without an item gets no icon tag, so the label shows the bare number.
std::string SpriteOf(const ResItem* item) { return item ? item->SpriteText() : std::string(); }

}  // namespace

void MoneyCalculatePopupContent::InitPopupContent(GameEvent* gameEvent, ShopItem* entry) {
    engine::Text* text = moneyAmountText.get();
    if (!text || !gameEvent) return;
    // A null entry and a reward of another kind both end up as null here and take the multiplier
    // path below.
    auto* reward = entry ? dynamic_cast<Reward_CalculatedMoney*>(entry->ShopReward()) : nullptr;
    if (reward) {
        text->text = SpriteOf(moneyResItem) +
                     corvash::NumberDisplayUtility::Shorten(reward->GetCalculatedMoneyCount(gameEvent), true);
        return;
    }
    // The multiplier counts only on this path; a calculated-money reward brings its final amount.
    // With a multiplier of 2 and a calculated 500, the label is built from 1000.
    const float amount = multiplier * static_cast<float>(RewardedMoneyCalculator::Calculate(*gameEvent));
    text->text = SpriteOf(moneyResItem) + corvash::NumberDisplayUtility::Shorten(amount, true);
}

void RewardShopPopupContent::InitPopupContent(GameEvent*, ShopItem* entry) {
    auto* reward = entry ? dynamic_cast<Reward_ResItem*>(entry->ShopReward()) : nullptr;
    if (!reward) return;
    // The entry cannot be null here, as a reward was found through it.
    if (engine::Image* icon = rewardIcon.get()) icon->sprite = entry->Icon();
    const ResCount& count = reward->GetResItem();
    if (engine::Text* t = rewardAmountText.get())
        t->text = SpriteOf(count.item) + "x" + corvash::NumberDisplayUtility::Shorten(count.count, true);
}

void CollectionShopPopupContent::InitPopupContent(GameEvent* gameEvent, ShopItem*) {
    CollectionPack* pack = collectionPack;
    if (!pack) return;
    if (engine::Image* image = collectionPackImage.get()) image->sprite = pack->PackBody();
    int batteries = 0;
    // Takes the first reward with the battery item and stops, so a second one would not be added.
    // Without a match the label shows a count of zero.
    for (const ResRuntime& reward : pack->ResRewards())
        if (reward.item == batteryResItem) {
            batteries = reward.count;
            break;
        }
    if (engine::Text* t = batteryAmountText.get())
        t->text = SpriteOf(batteryResItem) + "x" + corvash::NumberDisplayUtility::Shorten(batteries, true);
    if (engine::Text* t = collectionAmountText.get())
        t->text = std::string(CARD_SPRITE_ATLAS_NAME) + "x" +
                  corvash::NumberDisplayUtility::Shorten(pack->TotalCollectionCount(), true);

    engine::GameObject* group = collectionCardAmountGroup.get();
    // A pack without fixed rarities has no lines to show, so the whole group is hidden and the
    // rest is skipped.
    if (pack->FixedRarities().empty()) {
        if (group) group->SetActive(false);
        return;
    }
    if (engine::Button* probability = openProbabilityButton.get()) {
        probability->onClick.RemoveAllListeners();
        // Keeps plain pointers to the bus and the pack, so both must live as long as this
        // listener. The handler is looked up at the press, so it may be set after the panel was
        // filled.
        probability->onClick.AddListener([gameEvent, pack] {
            if (gameEvent && gameEvent->OnShowCollectionProbabilityUI) gameEvent->OnShowCollectionProbabilityUI(pack);
        });
    }
    if (group) group->SetActive(true);
    std::map<Collection::RarityType, int> byRarity;
    // Adds up entries of the same rarity, so that one rarity gets one line: counts of 1 and 3 for
    // one rarity and 2 for another give two lines, with 4 and 2. The map also puts the lines in
    // the order of the enum.
    for (const CollectionPack::FixedRarity& fixed : pack->FixedRarities()) byRarity[fixed.rarity] += fixed.count;
    std::size_t line = 0;
    for (const auto& [rarity, count] : byRarity) {
        if (line >= collectionDataViews.size()) collectionDataViews.emplace_back();
        // Line views stay in their slot between calls. Only an empty slot, new or with its view
        // gone, gets a fresh instance, so filling the panel again does not pile up lines.
        CollectionDataView* view = collectionDataViews[line].get();
        if (!view) {
            CollectionDataView* prefab = collectionDataViewPrefab.get();
            if (!prefab) break;
            view = &engine::Instantiate(*prefab, collectionCardAmountGroupTransform.get());
            view->gameObject().SetActive(true);
            collectionDataViews[line].reset(view);
        }
        view->SetCollectionData(rarity, count);
        ++line;
    }
}

ZX_REGISTER(AShopPopupContent, ZX_BASES(engine::Behaviour));
ZX_REGISTER(DefaultShopPopupContent, ZX_BASES(game::AShopPopupContent));
ZX_REGISTER(MoneyCalculatePopupContent, ZX_BASES(game::AShopPopupContent), moneyResItem, multiplier, moneyAmountText);
ZX_REGISTER(RewardShopPopupContent, ZX_BASES(game::AShopPopupContent), rewardIcon, rewardAmountText);
// The line views are left out here and in the copy constructor, so a copied panel makes its own
// lines and does not write into those of its source.
ZX_REGISTER(CollectionShopPopupContent, ZX_BASES(game::AShopPopupContent), collectionPack, collectionPackImage,
            batteryResItem, batteryAmountText, collectionAmountText, collectionCardAmountGroup,
            collectionCardAmountGroupTransform, openProbabilityButton, collectionDataViewPrefab);

}  // namespace game
