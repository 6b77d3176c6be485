#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "game/progression/BuffContainer.h"
#include "game/resources/ResCount.h"

namespace game {

class CollectionPack;
class KeyInt;

// A timed kind: offers its duration to a running buff of the same kind or key first, and only
// when none takes it applies its keyed effect and starts a timer whose end removes it.
class TimedBuff : public Buff {
public:
    KeyInt* incrementKey = nullptr;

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

}  // namespace Buff_IncreaseResCount_Calculations

// Instant: opens a card pack for the applier's card holder; the card menu button shows in any case.
class Buff_OpenCollectionPack final : public Buff {
public:
    CollectionPack* collectionPack = nullptr;

    void Apply(BuffApplierComponent* applier, BuffContainer* buffContainer, GameEvent* gameEvent,
               std::optional<float> durationOverride) override;
};

}  // namespace game
