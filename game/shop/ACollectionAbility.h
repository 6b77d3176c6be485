#pragma once
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class Collection;
class CollectorRuntimeData;
struct GameEvent;

// A card's ability. Passive kinds set a keyed modifier, so applying again at a new level
// replaces the previous level's value; cooldown kinds give something when ready and keep the
// end of their cooldown in the record's metaData.
class ACollectionAbility {
public:
    ACollectionAbility() = default;
    ACollectionAbility(const ACollectionAbility&) = default;
    ACollectionAbility& operator=(const ACollectionAbility&) = default;
    virtual ~ACollectionAbility() = default;

    virtual void ApplyAbility(GameEvent* bus, Collection* card, CollectorRuntimeData& record) = 0;
    // At game start, for each owned card.
    virtual void CollectionSetup(GameEvent* bus, Collection* card, CollectorRuntimeData& record) {
        ApplyAbility(bus, card, record);
    }
    virtual void CbUnlockedCollection(GameEvent*, Collection*, CollectorRuntimeData&) {}
    // Empty: the card's own ability text is shown instead.
    virtual std::string GetDescription(int) const { return {}; }
};

// The value of a level: levels beyond the list take the last value, level 0 is the card not
// owned yet. Lists hold one value at least; an empty one reads as the type's default.
template <class T>
T LevelValue(const std::vector<T>& levels, int level) {
    if (levels.empty()) return T{};
    if (level < 0) level = 0;
    const auto last = static_cast<int>(levels.size()) - 1;
    return levels[static_cast<size_t>(level > last ? last : level)];
}

class ACoolDownCollectionAbility : public ACollectionAbility {
public:
    // The card detail panel offers "GET" for it.
    bool isActiveOnUI = false;
    engine::Sprite* rewardIcon = nullptr;
    float baseCooldownHours = 24.0f;
    // Hours added to the base per level; may be negative.
    std::vector<float> levels;

    bool IsActiveOnUI() const { return isActiveOnUI; }
    engine::Sprite* RewardIcon() const { return rewardIcon; }

    // Announces a cooldown still running; a cooldown that ended while the game was closed waits
    // for "GET" or the next upgrade.
    void CollectionSetup(GameEvent* bus, Collection* card, CollectorRuntimeData& record) override;
    void CbUnlockedCollection(GameEvent* bus, Collection* card, CollectorRuntimeData& record) override;
    // "{0}h" of the level's hours, in the shortest general form ("24", "22.5").
    std::string GetDescription(int level) const override;
    // The cooldown restarts now: its end, in round-trip text with the device's offset.
    void UpdateMetaData(CollectorRuntimeData& record) const;
    // Whether the record's cooldown end lies after now; an empty or unreadable text is ready.
    static bool IsCoolingDown(const CollectorRuntimeData& record);
};

}  // namespace game
