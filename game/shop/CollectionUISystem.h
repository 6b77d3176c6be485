#pragma once
#include <memory>
#include <string>

#include "engine/tween/Tween.h"
#include "game/framework/AGameSystem.h"
#include "game/resources/ResCount.h"
#include "game/shop/Collection.h"
#include "game/shop/CollectionDetailUIParams.h"

namespace game {

class CollectionUICard;
class CollectorRuntimeData;
class Entity;
struct CollectionUIComponent;
struct ResCollectorComponent;

// The collection screen, its card detail panel, the upgrade and the diamond top-up.
class CollectionUISystem : public AGameSystem {
public:
    CollectionUIComponent* component = nullptr;
    engine::Sequence collectionUISequence;

    void SetupEvents() override;
    void StartGame() override;
    void OnDestroy() override;

    void ShowUI();
    void HideUI();
    void OnShowCollectionCardNotification(Collection* card);
    void UpdateUI();
    void GoToShop();
    bool TryGetCollectionUICard(const Collection* card, CollectionUICard*& tile) const;
    ResCount GetCurrentBatteryResCount() const;
    ResCount GetCurrentDiamondResCount() const;

    void ShowDetailPanelAsUnlocked(Collection* card, CollectorRuntimeData* runtimeData);
    void ShowDetailPanelAsLocked(Collection* card);
    CollectionDetailShowAsUnlockedParams GetDetailPanelParamsAsUnlocked(Collection* card,
                                                                        CollectorRuntimeData& runtimeData,
                                                                        int requiredCount,
                                                                        const std::vector<ResCount>& requiredCosts);
    CollectionDetailShowAsMaxedParams GetDetailPanelParamsAsMaxed(Collection* card, CollectorRuntimeData& runtimeData);
    CollectionDetailShowAsLockedParams GetDetailPanelParamsAsLocked(Collection* card);
    static std::string GetAbilityDescriptionAsUnlocked(const Collection& card, int level);
    static std::string GetAbilityDescriptionAsLocked(const Collection& card);
    std::shared_ptr<const CollectionDetailAbilityParams> GetDetailPanelAbilityParams(Collection* card,
                                                                                      CollectorRuntimeData& runtimeData);
    void ApplyAbility(Collection* card, CollectorRuntimeData* runtimeData);

    // The detail panel's upgrade button: the upgrade when everything is held, else the top-up offer.
    void UpgradeCollection(Collection* card, CollectorRuntimeData* runtimeData);
    void ShowCollectionNotEnoughPanel(Collection* card, int missingCopies, ResCount missingBatteries);
    // Diamonds for the missing copies and batteries; false when no diamond item is known.
    bool CalculateDiamondPriceForUpgrade(Collection::RarityType rarity, int missingCopies, int missingBatteries,
                                         ResCount& price) const;
    // Pays the top-up and upgrades; takes nothing when the upgrade would not then go through.
    void UpgradeCollectionWithDiamond(Collection* card);

private:
    void OnSetupEntity(Entity* entity);
    void BuildSequence();
    void FillCommonParams(CollectionDetailShowParams& params, const Collection& card) const;
    // What a top-up must buy so that the next upgrade goes through: false when the card cannot
    // be upgraded, or when a cost entry after the first (which a top-up does not buy) is short.
    bool GetTopUp(ResCollectorComponent* collector, Collection* card, int& missingCopies,
                  ResCount& missingBatteries) const;
    bool TryUpgrade(Collection* card);
    void CelebrateUpgrade(Collection* card);
};

}  // namespace game
