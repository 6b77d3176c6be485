#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/AGameSystem.h"
#include "game/shop/Collection.h"
#include "game/shop/CollectionProbability.h"

namespace game {

class CollectionPack;
class Entity;
struct CollectionProbabilityUIComponent;

// Opens the chances window for a pack: a block per rarity of the pack's rates (in the order each
// rarity is first listed, repeated rarities summed) with the cards of that rarity beneath. A
// pack whose chances sum to 0 shows every chance as 0 %.
class CollectionProbabilityUISystem : public AGameSystem {
public:
    static constexpr float TWEEN_DURATION = 0.25f;
    static constexpr float SCALE_FROM = 0.5f;

    CollectionProbabilityUIComponent* collectionProbabilityUIComponent = nullptr;
    // The blocks made so far, reused in order.
    std::vector<engine::Ref<CollectionProbability>> activeProbabilityUIs;
    engine::Sequence windowSequence;

    void SetupEvents() override;
    void OnDestroy() override;

    void OnShowCollectionProbabilityUI(CollectionPack* pack);
    void CloseCollectionProbabilityUI();
    void SetupCollectionProbabilityUI(const CollectionPack& pack);
    CollectionProbability* GetOrCreateProbabilityUI(int index);
    std::vector<CollectionProbability::ProbabilityInfo> GetActiveProbabilityUIs(Collection::RarityType rarity,
                                                                                float probability) const;

private:
    void OnSetupEntity(Entity* entity);
    void Bind(CollectionProbabilityUIComponent& record);
};

}  // namespace game
