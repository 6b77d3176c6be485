/*
 * Keeps the player's owned cards: restores them from the save, adds copies, upgrades them, opens
 * packs and writes them back. Load keeps a pointer to the saved list, which component setup turns
 * into runtime records and Save later refills, so Load has to run before setup for saved cards to
 * appear. Packs add cards through the same path as single grants. Requests arrive through
 * gameEvent delegates, and resource changes, UI updates and analytics go back out the same way.
 */
#include "game/shop/CollectorSystem.h"

#include <memory>
#include <string>

#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResCountUtility.h"
#include "game/shop/ACollectionAbility.h"
#include "game/shop/Collection.h"
#include "game/shop/CollectionList.h"
#include "game/shop/CollectionPack.h"
#include "game/shop/CollectorComponent.h"
#include "game/shop/OpenCollectionPackShowParameters.h"
#include "game/world/player/PlayerComponent.h"

namespace game {
namespace {

// The resource collector is looked up on the card holder's own entity; null when the holder has no
// entity or the entity lacks one.
ResCollectorComponent* ResCollectorOf(const CollectorComponent* holder) {
    ResCollectorComponent* collector = nullptr;
    Entity* entity = holder->owner();
    return entity && entity->TryGetComponent(collector) ? collector : nullptr;
}

}  // namespace

void CollectorSystem::SetupEvents() {
    Assign(gameEvent->OnAddCollection, engine::Bind<&CollectorSystem::OnAddCollection>(this));
    Assign(gameEvent->OnTryUpgradeCollection, engine::Bind<&CollectorSystem::OnTryUpgradeCollection>(this));
    Assign(gameEvent->OnOpenCollectionPack, engine::Bind<&CollectorSystem::OnOpenCollectionPack>(this));
    Assign(gameEvent->OnOpenCollectionPackFromTreasure,
           engine::Bind<&CollectorSystem::OnOpenCollectionPackFromTreasure>(this));
    ConnectSetup<&CollectorSystem::OnSetupComponent>(
        entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<CollectorComponentGroup>()));
}

// Only the address is kept, so the save data must outlive this system's use of it.
void CollectorSystem::Load(SaveData& saveData) { collectorSaveDatas = &saveData.Collections(); }

// Rebuilds the holder from the saved list, so running it again replaces the records instead of
// doubling them.
void CollectorSystem::OnSetupComponent(ComponentGroup* group) {
    CollectorComponent& holder = *static_cast<CollectorComponentGroup*>(group)->data1;
    holder.runtimeCollections.clear();
    holder.unresolvedSaveDatas.clear();
    if (!collectorSaveDatas) return;
    for (const SaveData::CollectionData& saved : *collectorSaveDatas) {
        Collection* card = nullptr;
        // Without a card list nothing resolves, and every saved entry is set aside rather than
        // lost.
        if (!holder.collectionList || !holder.collectionList->TryGet(saved.ID(), card)) {
            holder.unresolvedSaveDatas.push_back(saved);
            continue;
        }
        // A second entry of one card is dropped: the first one counts.
        if (holder.runtimeCollections.Contains(card)) continue;
        holder.runtimeCollections.Add(
            card, std::make_shared<CollectorRuntimeData>(saved.Level(), saved.Count(), saved.MetaData()));
    }
}

CollectorComponent* CollectorSystem::PlayerHolder() const {
    PlayerComponent* player = gameEvent->GetPlayer();
    CollectorComponent* holder = nullptr;
    Entity* entity = player ? player->owner() : nullptr;
    return entity && entity->TryGetComponent(holder) ? holder : nullptr;
}

void CollectorSystem::StartGame() {
    CollectorComponent* holder = PlayerHolder();
    if (!holder) return;
    // By index: an ability may obtain further cards while the list is walked.
    for (size_t i = 0; i < holder->runtimeCollections.size(); ++i) {
        // The record lives on the heap behind a shared_ptr, so the reference given to the ability
        // survives the list reallocating. The two bindings point into the list itself and must not
        // be read after the call.
        const auto& [card, record] = holder->runtimeCollections[i];
        if (ACollectionAbility* ability = card->CollectionAbility())
            ability->CollectionSetup(gameEvent, card, *record);
    }
}

// Writes through the pointer taken in Load, not the argument. With no holder the list is left
// untouched, so the earlier entries survive.
void CollectorSystem::Save(SaveData&) {
    CollectorComponent* holder = PlayerHolder();
    if (!holder || !collectorSaveDatas) return;
    collectorSaveDatas->clear();
    for (const auto& [card, record] : holder->runtimeCollections)
        collectorSaveDatas->emplace_back(card->id, record->level, record->count, record->metaData);
    // Unresolved entries go after the owned cards: a saved A, X, B with X unknown is written back
    // as A, B, X.
    for (const SaveData::CollectionData& kept : holder->unresolvedSaveDatas) collectorSaveDatas->push_back(kept);
}

// A card that is not owned, or a null holder, reads as level 1, the level a first copy starts at.
int CollectorSystem::GetCollectionLevel(const CollectorComponent* holder, const Collection* card) {
    const CollectorRuntimeData* record = holder ? holder->runtimeCollections.Find(card) : nullptr;
    return record ? record->level : 1;
}

// A first grant of 3 copies gives level 1 with count 3; 2 more make the count 5 without applying
// the ability again.
void CollectorSystem::OnAddCollection(CollectorComponent* holder, Collection* card, int copies) {
    if (!holder || !card) return;
    if (CollectorRuntimeData* owned = holder->runtimeCollections.Find(card)) {
        owned->count += copies;
        return;
    }
    CollectorRuntimeData& record = holder->runtimeCollections.Add(card, std::make_shared<CollectorRuntimeData>(1, copies, ""));
    if (ACollectionAbility* ability = card->CollectionAbility()) ability->ApplyAbility(gameEvent, card, record);
}

// Checks without spending anything. The cost is looked up by the level to be reached, so a level 1
// card asks for the cost of level 2. Use the out values only when this returns true; an unset
// DoesCollectorHaveItems counts as not affordable.
bool CollectorSystem::CanUpgrade(ResCollectorComponent* collector, const Collection* card,
                                 const CollectorRuntimeData& record, int& requiredCount,
                                 const std::vector<ResCount>*& requiredCosts) const {
    if (!card->TryGetUpgradeCost(record.level + 1, requiredCount, requiredCosts)) return false;
    if (record.count < requiredCount) return false;
    return gameEvent->DoesCollectorHaveItems && gameEvent->DoesCollectorHaveItems(collector, *requiredCosts);
}

bool CollectorSystem::OnTryUpgradeCollection(CollectorComponent* holder, Collection* card) {
    if (!holder || !card) return false;
    ResCollectorComponent* collector = ResCollectorOf(holder);
    CollectorRuntimeData* record = holder->runtimeCollections.Find(card);
    if (!collector || !record) return false;
    int requiredCount = 0;
    const std::vector<ResCount>* requiredCosts = nullptr;
    if (!CanUpgrade(collector, card, *record, requiredCount, requiredCosts)) return false;
    // Every check has passed by now, so a refused upgrade takes nothing. With 12 copies held and
    // 10 required, 2 stay for later upgrades.
    record->count -= requiredCount;
    if (gameEvent->OnDecreaseCollectorItems) gameEvent->OnDecreaseCollectorItems(collector, *requiredCosts);
    // Raised before the ability, UI and analytics calls so that they all see the new level.
    record->level += 1;
    if (ACollectionAbility* ability = card->CollectionAbility()) ability->ApplyAbility(gameEvent, card, *record);
    if (gameEvent->OnUpdateCollectionUI) gameEvent->OnUpdateCollectionUI();
    if (gameEvent->OnByteBrew_Event_CollectionUpgraded)
        gameEvent->OnByteBrew_Event_CollectionUpgraded(std::to_string(card->id), record->level);
    return true;
}

void CollectorSystem::OnOpenCollectionPack(CollectorComponent* holder, CollectionPack* pack) {
    OpenPack(holder, pack, nullptr, nullptr);
}

void CollectorSystem::OnOpenCollectionPackFromTreasure(CollectorComponent* holder, CollectionPack* pack,
                                                       const std::vector<ResCount>& treasureItems,
                                                       engine::Sprite* treasureIcon) {
    OpenPack(holder, pack, &treasureItems, treasureIcon);
}

// Shared by both ways of opening a pack; a null treasureItems marks the plain one, where the only
// items credited and shown are the pack's own rewards.
void CollectorSystem::OpenPack(CollectorComponent* holder, CollectionPack* pack,
                               const std::vector<ResCount>* treasureItems, engine::Sprite* treasureIcon) {
    if (!holder || !pack) return;
    // Copied before anything runs: a handler may free the caller's list.
    const std::vector<ResCount> treasure = treasureItems ? *treasureItems : std::vector<ResCount>();
    // A holder without cards to draw from still gets the pack's items.
    std::vector<CollectionPack::Pull> pulls;
    if (holder->collectionList && !holder->collectionList->collections.empty())
        pulls = pack->PullCollections(*holder->collectionList);
    std::erase_if(pulls, [](const CollectionPack::Pull& pull) { return pull.first == nullptr; });
    // Cards are added before the previews are built, so a newly obtained card has its record by
    // the time its level is read.
    for (const auto& [card, copies] : pulls) OnAddCollection(holder, card, copies);

    std::vector<ResCount> credited = treasure;
    ResCollectorComponent* collector = ResCollectorOf(holder);
    const std::vector<ResCount> rewards = ResCountUtility::GetResCountList(pack->resRewards);
    if (collector) {
        if (treasureItems && gameEvent->OnIncreaseCollectorItems) gameEvent->OnIncreaseCollectorItems(collector, treasure);
        if (!rewards.empty()) {
            if (gameEvent->OnIncreaseCollectorItems) gameEvent->OnIncreaseCollectorItems(collector, rewards);
            credited.insert(credited.end(), rewards.begin(), rewards.end());
            // Joined so that a resource found in both the treasure and the pack's rewards does not
            // get two preview cards.
            if (treasureItems) credited = ResCountUtility::JoinSameItems(credited);
        }
    }

    std::vector<std::shared_ptr<const PreviewCard>> previews;
    previews.reserve(pulls.size() + credited.size());
    for (const auto& [card, copies] : pulls)
        previews.push_back(std::make_shared<PreviewCard_Collection>(card, copies, GetCollectionLevel(holder, card)));
    for (const ResCount& item : credited) previews.push_back(std::make_shared<PreviewCard_Res>(item.item, item.count));

    if (gameEvent->OnShowOpenCollectionPackUI) {
        engine::ParticleSystem* vfx = pack->VFX_UI();
        if (treasureItems)
            gameEvent->OnShowOpenCollectionPackUI(OpenCollectionPackShowParameters_WithResCounts(
                std::move(previews), pack->packHead, pack->packBody, vfx, treasure, treasureIcon));
        else
            gameEvent->OnShowOpenCollectionPackUI(
                OpenCollectionPackShowParameters(std::move(previews), pack->packHead, pack->packBody, vfx));
    }
    if (gameEvent->OnShowMenuButton) gameEvent->OnShowMenuButton(MenuButtonsUIComponent::MenuButtonsUIID::Collection);
    if (gameEvent->OnShowMenuButtonNotif)
        gameEvent->OnShowMenuButtonNotif(MenuButtonsUIComponent::MenuButtonsUIID::Collection);
}

}  // namespace game
