/*
 * Turns a pack's settings into cards with copy counts. PullCollections gathers the fixed cards,
 * then a card per fixed rarity, then the weighted draws, whose copies ShareRandomCopies splits,
 * and finally merges entries for the same card. The buckets are built anew for each opening, so
 * removing drawn cards from them touches neither the card list nor the next opening.
 * TotalCollectionCount works from the settings alone, without drawing.
 */
#include "game/shop/CollectionPack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/resources/ResItem.h"
#include "game/shop/CollectionList.h"

namespace game {
namespace {

// The cards of one rate entry that this opening can still draw. threshold is the sum of the pull
// chances up to and including this bucket, so it is an upper bound and not the bucket's own
// chance.
struct Bucket {
    std::vector<Collection*> cards;
    int threshold = 0;
    int countChance = 0;
};

// Keeps the share weight beside the card, because the bucket it came from is not recorded.
struct Draw {
    Collection* card = nullptr;
    int weight = 0;
};

// The list must not be empty. The upper bound of the range is exclusive, so the size itself is
// never used as an index.
Collection* PickUniform(const std::vector<Collection*>& cards, engine::Random& random) {
    return cards[static_cast<size_t>(random.NextRange(0, static_cast<int>(cards.size())))];
}

// Draw positions by remainder, largest first. Two and three draws use the exchanges their
// shares were tuned with (a later position moves up only when strictly larger); longer lists
// keep draw order among equals.
std::vector<int> OrderByRemainder(const std::vector<float>& remainder) {
    std::vector<int> order(remainder.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    auto exchange = [&](size_t a, size_t b) {
        if (remainder[static_cast<size_t>(order[b])] > remainder[static_cast<size_t>(order[a])])
            std::swap(order[a], order[b]);
    };
    if (order.size() == 2) {
        exchange(0, 1);
    } else if (order.size() == 3) {
        // The order of these exchanges decides ties. Remainders 0.2, 0.2, 0.5 give the order 2, 1,
        // 0, because the first exchange with position 2 sends draw 0 to the end; a stable sort
        // would give 2, 0, 1.
        exchange(0, 1);
        exchange(0, 2);
        exchange(1, 2);
    } else {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return remainder[static_cast<size_t>(a)] > remainder[static_cast<size_t>(b)];
        });
    }
    return order;
}

}  // namespace

int CollectionPack::TotalCollectionCount() const {
    int total = 0;
    for (const FixedCollection& fixed : fixedCollections) total += fixed.count;
    for (const FixedRarity& fixed : fixedRarities) total += fixed.count;
    // Takes the larger value because each draw gives at least one copy: 7 copies over 3 draws
    // count as 7, but 2 copies over 3 draws count as 3.
    return total + std::max(randomTotalCount, randomCollectionCount);
}

std::vector<int> CollectionPack::ShareRandomCopies(const std::vector<int>& weights, int randomTotalCount) {
    const int draws = static_cast<int>(weights.size());
    std::vector<int> share(weights.size(), 1);
    if (weights.empty()) return share;
    const int extra = std::max(randomTotalCount, draws) - draws;
    int weightSum = 0;
    for (int w : weights) weightSum += w;
    // Keeps the division below from dividing by 0.
    if (weightSum <= 0) {
        share[0] += extra;
        return share;
    }
    // With weights 3, 1, 1 and 7 copies, 4 are extra after one each. The exact parts are 2.4, 0.8
    // and 0.8, so the whole parts hand out 2 and leave 2 over. Those go to the two remainders of
    // 0.8, and the shares become 3, 2, 2.
    std::vector<float> remainder(weights.size());
    int leftover = extra;
    for (size_t i = 0; i < weights.size(); ++i) {
        // Single precision, division first: the shares the packs were balanced with.
        const float x = static_cast<float>(weights[i]) / static_cast<float>(weightSum) * static_cast<float>(extra);
        const int base = static_cast<int>(std::floor(x));
        remainder[i] = x - static_cast<float>(base);
        share[i] += base;
        leftover -= base;
    }
    const std::vector<int> order = OrderByRemainder(remainder);
    // Each remainder is below 1, so leftover normally stays under the number of draws; the second
    // test keeps the index in range whatever the rounding does.
    for (int k = 0; k < leftover && k < draws; ++k) share[static_cast<size_t>(order[static_cast<size_t>(k)])] += 1;
    return share;
}

std::vector<CollectionPack::Pull> CollectionPack::PullCollections(const CollectionList& list) const {
    return PullCollections(list, engine::Random::Default());
}

std::vector<CollectionPack::Pull> CollectionPack::PullCollections(const CollectionList& list,
                                                                  engine::Random& random) const {
    const std::vector<Collection*>& all = list.collections;
    std::vector<Pull> pulls;
    // A negative count cast to size_t would become an enormous reservation, hence the clamp to 0.
    pulls.reserve(fixedCollections.size() + fixedRarities.size() +
                  static_cast<size_t>(std::max(randomCollectionCount, 0)));

    for (const FixedCollection& fixed : fixedCollections) pulls.emplace_back(fixed.collection, fixed.count);

    std::vector<Collection*> ofRarity;
    for (const FixedRarity& fixed : fixedRarities) {
        ofRarity.clear();
        for (Collection* card : all)
            if (card && card->rarity == fixed.rarity) ofRarity.push_back(card);
        pulls.emplace_back(ofRarity.empty() ? nullptr : PickUniform(ofRarity, random), fixed.count);
    }

    const int draws = randomCollectionCount;
    std::vector<Bucket> buckets;
    int total = 0;
    if (draws > 0)
        for (const RarityRate& rate : rarityRates) {
            Bucket bucket;
            for (Collection* card : all)
                if (card && card->rarity == rate.rarity) bucket.cards.push_back(card);
            // Skipped before its chance is added, so the other buckets take over its part. With
            // chances 70, 20 and 10 and no card for the 20, the thresholds are 70 and 80, and the
            // first bucket is chosen 70 times in 80.
            if (bucket.cards.empty()) continue;
            total += rate.pullChance;
            bucket.threshold = total;
            bucket.countChance = rate.countChance;
            buckets.push_back(std::move(bucket));
        }
    if (draws > 0 && !buckets.empty()) {
        std::vector<Draw> drawn;
        drawn.reserve(static_cast<size_t>(draws));
        for (int i = 0; i < draws; ++i) {
            const int r = random.NextRange(0, total);
            // Takes the first threshold strictly above r: with thresholds 70 and 80, 69 falls in
            // the first bucket and 70 in the second. A bucket with chance 0 repeats the threshold
            // before it and is never chosen here.
            auto chosen = std::find_if(buckets.begin(), buckets.end(), [r](const Bucket& b) { return b.threshold > r; });
            if (chosen == buckets.end()) {
                // Every weight 0: the first bucket, and its card stays.
                drawn.push_back({PickUniform(buckets.front().cards, random), buckets.front().countChance});
                continue;
            }
            std::vector<Collection*>& cards = chosen->cards;
            const size_t pick = static_cast<size_t>(random.NextRange(0, static_cast<int>(cards.size())));
            // Read before the erase, which moves the following cards down over this index.
            Collection* card = cards[pick];
            // A bucket's last card stays and may come again; thresholds stay as they were.
            if (cards.size() >= 2) cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(pick));
            drawn.push_back({card, chosen->countChance});
        }

        // The sharing waits until all draws are made, because each share depends on the sum of all
        // weights.
        std::vector<int> weights(drawn.size());
        for (size_t i = 0; i < drawn.size(); ++i) weights[i] = drawn[i].weight;
        const std::vector<int> share = ShareRandomCopies(weights, randomTotalCount);
        for (size_t i = 0; i < drawn.size(); ++i) pulls.emplace_back(drawn[i].card, share[i]);
    }

    Collection* standIn = all.empty() ? nullptr : all.front();
    std::vector<Pull> merged;
    merged.reserve(pulls.size());
    for (Pull& pull : pulls) {
        if (!pull.first) pull.first = standIn;
        auto same = std::find_if(merged.begin(), merged.end(), [&](const Pull& m) { return m.first == pull.first; });
        if (same != merged.end())
            same->second += pull.second;
        else
            merged.push_back(pull);
    }
    return merged;
}

ZX_REGISTER_AS(CollectionPack::FixedCollection, "CollectionPack.FixedCollection", ZX_NO_BASES, collection, count);
ZX_REGISTER_AS(CollectionPack::FixedRarity, "CollectionPack.FixedRarity", ZX_NO_BASES, rarity, count);
ZX_REGISTER_AS(CollectionPack::RarityRate, "CollectionPack.RarityRate", ZX_NO_BASES, rarity, pullChance, countChance);
// Chances that are not negative keep the running thresholds from falling, which the bucket search
// relies on.
ZX_NON_NEGATIVE(CollectionPack::RarityRate, pullChance, countChance);
ZX_REGISTER(CollectionPack, ZX_BASES(engine::Asset), DisplayPackName, fixedCollections, fixedRarities,
            randomTotalCount, randomCollectionCount, rarityRates, resRewards, packHead, packBody, vfxUI);
ZX_NON_NEGATIVE(CollectionPack, randomTotalCount, randomCollectionCount);

}  // namespace game
