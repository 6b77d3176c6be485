#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/resources/ResCount.h"
#include "game/shop/Collection.h"

namespace engine {
class ParticleSystem;
class Random;
class Sprite;
}  // namespace engine

namespace game {

class CollectionList;

// What opening a pack gives: fixed cards, one random card per fixed rarity, random draws over
// rarity buckets that share out a number of copies by weight, and resources.
class CollectionPack : public engine::Asset {
public:
    struct FixedCollection {
        static constexpr bool zxRegisteredStruct = true;
        game::Collection* collection = nullptr;
        int count = 0;
        game::Collection* Collection() const { return collection; }
        int Count() const { return count; }
    };
    struct FixedRarity {
        static constexpr bool zxRegisteredStruct = true;
        Collection::RarityType rarity = Collection::RarityType::Normal;
        int count = 0;
        Collection::RarityType Rarity() const { return rarity; }
        int Count() const { return count; }
    };
    struct RarityRate {
        static constexpr bool zxRegisteredStruct = true;
        Collection::RarityType rarity = Collection::RarityType::Normal;
        // Weight of choosing this bucket for a draw.
        int pullChance = 1;
        // Weight of a draw from this bucket when the copies are shared out.
        int countChance = 1;
        Collection::RarityType Rarity() const { return rarity; }
        int PullChance() const { return pullChance; }
        int CountChance() const { return countChance; }
    };
    using Pull = std::pair<Collection*, int>;

    std::string DisplayPackName;
    std::vector<FixedCollection> fixedCollections;
    std::vector<FixedRarity> fixedRarities;
    // Copies shared out over the random draws; at least one per draw whatever this says.
    int randomTotalCount = 7;
    int randomCollectionCount = 3;
    std::vector<RarityRate> rarityRates;
    std::vector<ResRuntime> resRewards;
    engine::Sprite* packHead = nullptr;
    // Also the dialog icon of a pack given as a shop reward.
    engine::Sprite* packBody = nullptr;
    engine::Ref<engine::ParticleSystem> vfxUI;

    const std::vector<FixedCollection>& FixedCollections() const { return fixedCollections; }
    const std::vector<FixedRarity>& FixedRarities() const { return fixedRarities; }
    const std::vector<RarityRate>& RarityRates() const { return rarityRates; }
    const std::vector<ResRuntime>& ResRewards() const { return resRewards; }
    engine::Sprite* PackHead() const { return packHead; }
    engine::Sprite* PackBody() const { return packBody; }
    engine::ParticleSystem* VFX_UI() const { return vfxUI.get(); }
    // Fixed copies plus max(randomTotalCount, randomCollectionCount), counted even when no
    // bucket can be formed.
    int TotalCollectionCount() const;

    // One opening: each card once, in order of first appearance, with its copies summed. Random
    // numbers are taken in a fixed order (one per fixed rarity that has cards, then per draw the
    // bucket and the card), so a seeded source gives the same pulls. `list` holds a card at least.
    std::vector<Pull> PullCollections(const CollectionList& list, engine::Random& random) const;
    // With the engine's shared random source.
    std::vector<Pull> PullCollections(const CollectionList& list) const;
    // The copies of each random draw, whose weights are its bucket's countChance: one each, and
    // max(randomTotalCount, draws) - draws more shared by weight (largest remainders first). All
    // weights 0 give the extra copies to the first draw.
    static std::vector<int> ShareRandomCopies(const std::vector<int>& weights, int randomTotalCount);
};

}  // namespace game
