#pragma once
#include <string>
#include <vector>

#include "game/resources/ResCount.h"
#include "game/shop/ACollectionAbility.h"
#include "game/world/maps/MachineType.h"

namespace game {

class CollectionPack;
class KeyInt;

// The product price of every cached machine of the target types.
class CA_MachineItemPrice : public ACollectionAbility {
public:
    KeyInt* multiplierKey = nullptr;
    std::vector<float> levels;
    std::vector<MachineType> targetMachineTypes;

    void ApplyAbility(GameEvent* bus, Collection* card, CollectorRuntimeData& record) override;
    std::string GetDescription(int level) const override;
};

// Seconds added to the conversion time of the cached machines of the target types.
class CA_ReduceMachineDuration : public ACollectionAbility {
public:
    KeyInt* multiplierKey = nullptr;
    std::vector<float> levels;
    std::vector<MachineType> targetMachineTypes;

    void ApplyAbility(GameEvent* bus, Collection* card, CollectorRuntimeData& record) override;
    std::string GetDescription(int level) const override;
};

class CA_TipChance : public ACollectionAbility {
public:
    KeyInt* key = nullptr;
    std::vector<float> levels;

    void ApplyAbility(GameEvent* bus, Collection* card, CollectorRuntimeData& record) override;
    std::string GetDescription(int level) const override;
};

class CA_TipMultiplier : public ACollectionAbility {
public:
    KeyInt* key = nullptr;
    std::vector<float> levels;

    void ApplyAbility(GameEvent* bus, Collection* card, CollectorRuntimeData& record) override;
    std::string GetDescription(int level) const override;
};

// The player's carrying capacity.
class CA_IncreaseCapacity : public ACollectionAbility {
public:
    KeyInt* incrementKey = nullptr;
    std::vector<int> levels;

    void ApplyAbility(GameEvent* bus, Collection* card, CollectorRuntimeData& record) override;
    std::string GetDescription(int level) const override;
};

// The player's pick-up range.
class CA_IncreaseRange : public ACollectionAbility {
public:
    KeyInt* multiplierKey = nullptr;
    std::vector<float> levels;

    void ApplyAbility(GameEvent* bus, Collection* card, CollectorRuntimeData& record) override;
    std::string GetDescription(int level) const override;
};

// The player's walking speed.
class CA_IncreaseSpeed : public ACollectionAbility {
public:
    struct Level_IncreaseSpeed {
        static constexpr bool zxRegisteredStruct = true;
        float moveSpeedIncrement = 0.0f;
        float MoveSpeedIncrement() const { return moveSpeedIncrement; }
    };

    KeyInt* multiplierKey = nullptr;
    // The speed the description's multiplier is measured against.
    float referenceBaseMoveSpeed = 5.0f;
    std::vector<Level_IncreaseSpeed> levels;

    void ApplyAbility(GameEvent* bus, Collection* card, CollectorRuntimeData& record) override;
    std::string GetDescription(int level) const override;
};

// The build cost of every cached machine, whatever its type.
class CA_ReduceMachineCost : public ACollectionAbility {
public:
    KeyInt* multiplierKey = nullptr;
    std::vector<float> levels;

    void ApplyAbility(GameEvent* bus, Collection* card, CollectorRuntimeData& record) override;
    std::string GetDescription(int level) const override;
};

// When ready, opens a pack for the player.
class CA_GetCollection : public ACoolDownCollectionAbility {
public:
    CollectionPack* collectionPack = nullptr;

    void ApplyAbility(GameEvent* bus, Collection* card, CollectorRuntimeData& record) override;
};

// When ready, offers an amount of an item in the reward dialog. The cooldown restarts when the
// player takes it, after the credit: a dialog never taken (the game closed first) leaves the
// gift ready, and while it waits the card gives no second one.
class CA_GetResItem : public ACoolDownCollectionAbility {
public:
    ResCount resCount;

    void ApplyAbility(GameEvent* bus, Collection* card, CollectorRuntimeData& record) override;
};

}  // namespace game
