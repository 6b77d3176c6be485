#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/progression/BuffContainer.h"
#include "game/resources/ResCount.h"
#include "game/world/maps/MachineType.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class BuildingTag;
class CollectionPack;
class EntityComponent;
class KeyInt;
class ResItem;

// The effect panel of a timed kind (its `uiKey`, `titleIcon` and `title`): without `uiKey` the
// kind shows no panel.
struct BuffPanel {
    KeyInt* uiKey = nullptr;
    engine::Sprite* titleIcon = nullptr;
    std::string title;

    int Key() const;
    void Show(GameEvent* gameEvent, const BuffContainer* container, float duration) const;
    void Hide(GameEvent* gameEvent) const;
};

// A timed kind on the applier's own entity: offers its duration to a running buff of the same
// kind or key first, and only when none takes it applies its keyed effect, shows its panel and
// effect, and starts a timer whose end undoes all three.
class TimedBuff : public Buff {
public:
    KeyInt* incrementKey = nullptr;
    KeyInt* uiKey = nullptr;
    engine::Sprite* titleIcon = nullptr;
    std::string title;
    engine::Ref<EntityComponent> vfxPrefab;

    KeyInt* GetIncrementKey() const override { return incrementKey; }
    void Apply(BuffApplierComponent* applier, BuffContainer* buffContainer, GameEvent* gameEvent,
               std::optional<float> durationOverride) final;

protected:
    virtual float ConfiguredDuration() const = 0;
    // Applies the effect under `key` and returns the end action, or an empty action when the
    // target is missing (then no timer is added).
    virtual std::function<void()> ApplyEffect(BuffApplierComponent* applier, GameEvent* gameEvent, int key) = 0;
};

class Buff_IncreaseMoveSpeed final : public TimedBuff {
public:
    float duration = 59.0f;
    int moveSpeedIncrement = 1500;

protected:
    float ConfiguredDuration() const override { return duration; }
    std::function<void()> ApplyEffect(BuffApplierComponent* applier, GameEvent* gameEvent, int key) override;
};

class Buff_IncreaseMaxCapacity final : public TimedBuff {
public:
    float duration = 31.0f;
    int increment = 20;

protected:
    float ConfiguredDuration() const override { return duration; }
    std::function<void()> ApplyEffect(BuffApplierComponent* applier, GameEvent* gameEvent, int key) override;
};

class Buff_IncreaseMaxWeight final : public TimedBuff {
public:
    float duration = 31.0f;
    int increment = 50;

protected:
    float ConfiguredDuration() const override { return duration; }
    std::function<void()> ApplyEffect(BuffApplierComponent* applier, GameEvent* gameEvent, int key) override;
};

// Shortens the conversion of the first grinder of a tag and speeds its blades; the timer and
// the effect run on the grinder's own applier.
class Buff_IncreaseGrinderSpeed final : public Buff {
public:
    KeyInt* incrementKey = nullptr;
    BuildingTag* grinderTag = nullptr;
    float duration = 59.0f;
    // Seconds added to the conversion period.
    float convertDurationIncrement = -1.5f;
    float animationSpeedMultiplier = 2.0f;
    engine::Ref<EntityComponent> vfxPrefab;

    KeyInt* GetIncrementKey() const override { return incrementKey; }
    void Apply(BuffApplierComponent* applier, BuffContainer* buffContainer, GameEvent* gameEvent,
               std::optional<float> durationOverride) override;
};

// Raises the product price of machine types of the current map.
class Buff_IncreaseMachineItemPrice final : public Buff {
public:
    KeyInt* multiplierKey = nullptr;
    float multiplierIncrement = 1.0f;
    std::vector<MachineType> machineTypes;
    float duration = 59.0f;
    engine::Ref<EntityComponent> vfxPrefab;

    KeyInt* GetIncrementKey() const override { return multiplierKey; }
    void Apply(BuffApplierComponent* applier, BuffContainer* buffContainer, GameEvent* gameEvent,
               std::optional<float> durationOverride) override;
};

// Changes the payment interval and trigger size of every active converter payment point.
class Buff_EditAllResConvertersTransfer final : public Buff {
public:
    KeyInt* incrementKey = nullptr;
    float duration = 31.0f;
    // Seconds added to the payment interval.
    float incrementDuration = 0.0f;
    float scaleIncrement = 0.0f;

    KeyInt* GetIncrementKey() const override { return incrementKey; }
    void Apply(BuffApplierComponent* applier, BuffContainer* buffContainer, GameEvent* gameEvent,
               std::optional<float> durationOverride) override;
};

// Switches the splitter of the applier's entity on for the buff's duration.
class Buff_ActivateSplitter final : public Buff {
public:
    float duration = 56.0f;
    KeyInt* uiKey = nullptr;
    engine::Sprite* titleIcon = nullptr;
    std::string title;

    void Apply(BuffApplierComponent* applier, BuffContainer* buffContainer, GameEvent* gameEvent,
               std::optional<float> durationOverride) override;
};

// Raises the level of the splitter of the applier's entity under its key.
class Buff_IncreaseSplitterLevel final : public Buff {
public:
    KeyInt* incrementKey = nullptr;
    float duration = 59.0f;
    int increment = 1;

    KeyInt* GetIncrementKey() const override { return incrementKey; }
    void Apply(BuffApplierComponent* applier, BuffContainer* buffContainer, GameEvent* gameEvent,
               std::optional<float> durationOverride) override;
};

// Grows the applier's own object for the buff's duration and widens the camera; the scale timer
// flashes it on the way up and down.
class Buff_IncreaseScale final : public Buff {
public:
    float duration = 31.0f;
    float scaleIncrement = 2.0f;
    KeyInt* cameraFOVIncrementKey = nullptr;
    float cameraFOVIncrement = 20.0f;
    int resCountUIPosYIncrement = 0;
    KeyInt* uiKey = nullptr;
    engine::Sprite* titleIcon = nullptr;
    std::string title;

    KeyInt* GetIncrementKey() const override { return cameraFOVIncrementKey; }
    void Apply(BuffApplierComponent* applier, BuffContainer* buffContainer, GameEvent* gameEvent,
               std::optional<float> durationOverride) override;
};

// Puts a pooled model on the applier for the configured duration (the model blinks before that
// end even when a restored buff runs for another time).
class Buff_ModifyModel final : public Buff {
public:
    float duration = 31.0f;
    engine::Ref<EntityComponent> buffModel;
    int parentID = 0;
    bool isDisablingApplierMeshes = true;
    KeyInt* cameraFOVIncrementKey = nullptr;
    float cameraFOVIncrement = 20.0f;
    KeyInt* uiKey = nullptr;
    engine::Sprite* titleIcon = nullptr;
    std::string title;

    KeyInt* GetIncrementKey() const override { return cameraFOVIncrementKey; }
    void Apply(BuffApplierComponent* applier, BuffContainer* buffContainer, GameEvent* gameEvent,
               std::optional<float> durationOverride) override;
};

namespace Buff_IncreaseResCount_Calculations {
class Calculation;
}  // namespace Buff_IncreaseResCount_Calculations

// Instant: credits the calculated items to the applier's collector.
class Buff_IncreaseResCount final : public Buff {
public:
    engine::Poly<Buff_IncreaseResCount_Calculations::Calculation> calculation;
    std::string descFormat = "<size=110%>+{0}";

    void Apply(BuffApplierComponent* applier, BuffContainer* buffContainer, GameEvent* gameEvent,
               std::optional<float> durationOverride) override;
    // The container's texts with the calculated items as the description.
    std::optional<BuffContainer::DynamicData> GetDynamicData(BuffApplierComponent* applier,
                                                              BuffContainer* buffContainer,
                                                              GameEvent* gameEvent) override;
};

namespace Buff_IncreaseResCount_Calculations {

class Calculation {
public:
    virtual ~Calculation() = default;
    virtual std::vector<ResCount> Calculate(Buff_IncreaseResCount* buff, GameEvent* gameEvent);
};

class Calculation_Default final : public Calculation {
public:
    std::vector<ResCount> resCounts;
    std::vector<ResCount> Calculate(Buff_IncreaseResCount* buff, GameEvent* gameEvent) override;
};

// The rewarded-money amount in `moneyResItem`; nothing without the current map's machines.
class Calculation_RewardedMoney final : public Calculation {
public:
    ResItem* moneyResItem = nullptr;
    std::vector<ResCount> Calculate(Buff_IncreaseResCount* buff, GameEvent* gameEvent) override;
};

}  // namespace Buff_IncreaseResCount_Calculations

// Instant: heals the applier's entity; nothing creates health in the running game.
class Buff_IncreaseHealth final : public Buff {
public:
    int increment = 10;

    void Apply(BuffApplierComponent* applier, BuffContainer* buffContainer, GameEvent* gameEvent,
               std::optional<float> durationOverride) override;
};

// Instant: opens a card pack for the applier's card holder; the card menu button shows in any case.
class Buff_OpenCollectionPack final : public Buff {
public:
    CollectionPack* collectionPack = nullptr;

    void Apply(BuffApplierComponent* applier, BuffContainer* buffContainer, GameEvent* gameEvent,
               std::optional<float> durationOverride) override;
};

}  // namespace game
