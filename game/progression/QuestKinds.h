#pragma once
#include <string>
#include <vector>

#include "game/progression/Quest.h"
#include "game/save/VehicleType.h"

namespace game {

class BuffContainer;
class BuildingTag;
class ResItem;
class ResObjID;
class Upgrade;
struct PollutionAreaComponent;

// Counts what the collector receives of one item.
class Quest_ResItemIncreased : public Quest {
public:
    ResItem* resItem = nullptr;
    std::vector<ResObjID*> resObjsWithResItem;
    std::vector<BuildingTag*> buildingsWithResItem;
    bool alsoSearchResDrops = false;

    void SetupEvents(GameEvent* gameEvent, CountAction count) override;
    bool TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                       engine::Transform*& target) override;
};

// Counts what the player spends of one item: spending counts up.
class Quest_ResItemDecreased : public Quest {
public:
    ResItem* resItem = nullptr;
    std::vector<ResObjID*> resObjsWithResItem;
    std::vector<BuildingTag*> buildingsWithResItem;

    void SetupEvents(GameEvent* gameEvent, CountAction count) override;
    bool TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                       engine::Transform*& target) override;
};

// One per value entry that a unit of the incoming item meets, whatever the amount received.
class Quest_ResItemWithAnyValue : public Quest {
public:
    std::vector<ResCount> targetValues;
    int minResDropItemCount = 1;

    void SetupEvents(GameEvent* gameEvent, CountAction count) override;
    bool TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                       engine::Transform*& target) override;
};

// Counts the listed items among the outputs of conversions.
class Quest_AnyResConverted : public Quest {
public:
    std::vector<ResItem*> resItems;
    std::vector<BuildingTag*> buildings;

    void SetupEvents(GameEvent* gameEvent, CountAction count) override;
    bool TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                       engine::Transform*& target) override;
};

// Counts every item paid into one converter.
class Quest_ResConverterTransactorPaidCount : public Quest {
public:
    std::string resConverterID;
    std::vector<BuildingTag*> buildings;

    void SetupEvents(GameEvent* gameEvent, CountAction count) override;
    bool TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                       engine::Transform*& target) override;
};

class Quest_AnySplitObjSplitted : public Quest {
public:
    void SetupEvents(GameEvent* gameEvent, CountAction count) override;
    // The nearest breakable object still standing.
    bool TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                       engine::Transform*& target) override;
};

// Every bought level rise of a listed upgrade counts one.
class Quest_AnyUpgraded : public Quest {
public:
    std::vector<Upgrade*> upgrades;
    BuildingTag* buildingThatCanUpgrade = nullptr;

    void SetupEvents(GameEvent* gameEvent, CountAction count) override;
    bool TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                       engine::Transform*& target) override;
};

class Quest_Upgraded : public Quest {
public:
    Upgrade* upgrade = nullptr;
    BuildingTag* buildingThatCanUpgrade = nullptr;

    void SetupEvents(GameEvent* gameEvent, CountAction count) override;
    bool TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                       engine::Transform*& target) override;
};

class Quest_BuildingBuilt : public Quest {
public:
    BuildingTag* buildingTag = nullptr;

    void SetupEvents(GameEvent* gameEvent, CountAction count) override;
    bool TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                       engine::Transform*& target) override;
};

class Quest_CharacterSpawned : public Quest {
public:
    std::vector<ResObjID*> resObjIDs;
    BuildingTag* buildingTag = nullptr;

    void SetupEvents(GameEvent* gameEvent, CountAction count) override;
    bool TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                       engine::Transform*& target) override;
};

// Counts the cleaned areas that belong to a building of the tag.
class Quest_PollutionAreaUnpolluted_Building : public Quest {
public:
    BuildingTag* buildingTag = nullptr;

    void SetupEvents(GameEvent* gameEvent, CountAction count) override;
    void TriggerOnStarted(GameEvent* gameEvent) override;
    bool TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                       engine::Transform*& target) override;
    void TriggerClearedEvent(GameEvent* gameEvent) override;

private:
    PollutionAreaComponent* FindArea(GameEvent* gameEvent, engine::Vector3 playerPos) const;
    PollutionAreaComponent* FindAreaNearPlayer(GameEvent* gameEvent) const;
};

// Counts each application of its container, an empty one included; guides to the nearest
// collectable drop of it.
class Quest_BuffContainerApplied : public Quest {
public:
    BuffContainer* buffContainer = nullptr;

    void SetupEvents(GameEvent* gameEvent, CountAction count) override;
    bool TryGetTutorialVisualAidTarget(GameEvent* gameEvent, engine::Vector3 playerPos,
                                       engine::Transform*& target) override;
};

class Quest_VehicleApplied : public Quest {
public:
    VehicleType vehicleType = VehicleType::None;

    void SetupEvents(GameEvent* gameEvent, CountAction count) override;
};

// The resource-object kinds: nothing in the running game reports a resource object's death or
// answers where one is, so these never advance and never guide.
class Quest_ResObjDied : public Quest {
public:
    ResObjID* resObjID = nullptr;

    void SetupEvents(GameEvent* gameEvent, CountAction count) override;
};

class Quest_AnyResObjDied : public Quest {
public:
    std::vector<ResObjID*> resObjIDs;

    void SetupEvents(GameEvent* gameEvent, CountAction count) override;
};

class Quest_AllResObjDied : public Quest {
public:
    void SetupEvents(GameEvent* gameEvent, CountAction count) override;
};

// As Quest_ResItemIncreased; it would stop counting while a results screen is shown, and the
// running game has none.
class Quest_ResItemIncreased_RagdollBull : public Quest_ResItemIncreased {};

// Sized from the world: the living resource objects (none can be counted, so the authored target
// stands in), plus the spawners' maximum counts, plus a percentage, rounded.
class Quest_AllResObjDied_RagdollBull : public Quest_AllResObjDied {
public:
    // Percent of the sum, added toward zero.
    int adjustTargetCount = 0;
    // Rounds to the nearest multiple (halves to even) when 1 or more.
    int roundTo = 0;
    bool includeCharacterSpawners = true;

    int CalculateTargetCount(GameEvent* gameEvent) const override;
};

class Quest_AnyResObjDied_CrazyGorilla : public Quest_AnyResObjDied {
public:
    // Added to the sum as it is.
    int adjustTargetCount = 0;
    bool includeCharacterSpawners = true;

    int CalculateTargetCount(GameEvent* gameEvent) const override;
};

}  // namespace game
