/*
 * Defines interchangeable ways for a converter to accept payments and work them off, behind one
 * abstract class. The base keeps the recipe pointer, the countdowns, the part-paid units and the
 * convert callback; the queue belongs to the modes, since All cuts its batches by position and the
 * others hold them as objects. Callers get an instance from CreateFromProcessor, queue payments
 * with IncreaseUnconvertedCount and drive the queue with DecreaseCooldown, which calls back when a
 * batch is done.
 */
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/resources/ResCount.h"
#include "game/save/SaveData.h"
#include "engine/core/EnumValues.h"

namespace game {

class ResItem;
class ResItemList;
struct GameEvent;
struct ResCollectorComponent;

// The input side of a converter: what it accepts as one payment, the queue of paid batches and
// the two timers that count the head of the queue down and convert it.
struct ResConverterFromProcessor {
    enum class FromMode : int { All = 0, Any = 1, AnyResValue = 2 };

    // One paid batch. resCount keeps the amount as paid, on which the length of a unit step and
    // GetLastConvertedItems rely.
    struct UnconvertedItem {
        explicit UnconvertedItem(ResCount resCount) : resCount(resCount), UnconvertedCount(resCount.count) {}
        ResCount resCount;
        // Units not yet consumed; display only, the conversion itself comes from the produce timer.
        int UnconvertedCount;
    };

    class FromProcessor {
    public:
        // Leaves the countdowns at 0; the derived constructors fill them through
        // RecalculateDurationsAndCooldowns once they have read the recipe.
        FromProcessor(std::vector<ResRuntime>* fromItems, std::function<void()> convert)
            : fromItems(fromItems), convert(std::move(convert)) {}
        virtual ~FromProcessor() = default;

        // The converter's recipe list itself, not a copy.
        std::vector<ResRuntime>* fromItems;
        // Seconds.
        float ProduceDuration = 0;
        // Time until the head converts. The duration above is the full length of the same
        // countdown, set together with it at each restart.
        float ProduceCooldown = 0;
        // The same pair for a single unit of the head.
        float ConsumeDuration = 0;
        float ConsumeCooldown = 0;
        // Units already paid towards an open batch, per item; 0 means none is open.
        // FromProcessor_Any gives each recipe item an entry, FromProcessor_All leaves the map
        // empty.
        std::unordered_map<const ResItem*, ResRuntime> PendingUnconverted;

        // Called from the derived constructors, where virtual dispatch stops at the class under
        // construction, so an override further down is not reached from there.
        virtual void RecalculateDurationsAndCooldowns(float period);
        virtual float CalculateConsumeDuration(float period, int units);
        virtual void Load(const SaveData::ResConverterData& data, const ResItemList& list);
        // Fills payment and returns true, or returns false with payment empty. FromProcessor_Any
        // also books part payments here.
        virtual bool CanCollectorPay(ResCollectorComponent* collector, GameEvent* gameEvent,
                                     std::vector<ResCount>& payment) = 0;
        virtual bool DoesAcceptAsPayment(const std::vector<ResCount>& payment) = 0;
        virtual void IncreaseUnconvertedCount(const std::vector<ResCount>& payment) = 0;
        virtual void DecreaseCooldown(float deltaTime, float period) = 0;
        virtual std::vector<ResCount> GetUnconverted() = 0;
        virtual int GetUnconvertedCount() = 0;
        virtual std::vector<SaveData::ResCountData> GetUnconvertedSaveData() = 0;
        virtual std::vector<ResCount> GetLastConvertedItems() = 0;
        virtual bool IsConverting() = 0;
        // Units paid towards incomplete batches, in recipe order; empty in modes without them.
        std::vector<SaveData::ResCountData> GetPendingSaveData() const;
        void LoadPending(const std::vector<SaveData::ResCountData>& records, const ResItemList& list);

    protected:
        std::function<void()> convert;
    };

    class FromProcessor_All : public FromProcessor {
    public:
        FromProcessor_All(std::vector<ResRuntime>* fromItems, float period, std::function<void()> convert);

        // Taken from the recipe list at construction and not refreshed afterwards.
        std::vector<ResCount> resCounts;
        int sumCount = 0;
        // The paid batches one after another, each as many entries as the recipe has.
        std::vector<ResCount> unconverted;

        void Load(const SaveData::ResConverterData& data, const ResItemList& list) override;
        bool CanCollectorPay(ResCollectorComponent* collector, GameEvent* gameEvent,
                             std::vector<ResCount>& payment) override;
        bool DoesAcceptAsPayment(const std::vector<ResCount>& payment) override;
        void IncreaseUnconvertedCount(const std::vector<ResCount>& payment) override;
        void DecreaseCooldown(float deltaTime, float period) override;
        std::vector<ResCount> GetUnconverted() override;
        int GetUnconvertedCount() override;
        std::vector<SaveData::ResCountData> GetUnconvertedSaveData() override;
        // A batch is the whole recipe, so nothing has to be remembered; the answer is the same
        // before the first conversion.
        std::vector<ResCount> GetLastConvertedItems() override { return resCounts; }
        bool IsConverting() override { return !unconverted.empty(); }
    };

    class FromProcessor_Any : public FromProcessor {
    public:
        FromProcessor_Any(std::vector<ResRuntime>* fromItems, float period, std::function<void()> convert);

        // Recipe order, equal entries once.
        std::vector<ResCount> fromResCounts;
        // The front is the batch in progress; new ones go to the back.
        std::deque<std::shared_ptr<UnconvertedItem>> unconverted;
        std::shared_ptr<UnconvertedItem> lastConvertedItem;

        void Load(const SaveData::ResConverterData& data, const ResItemList& list) override;
        bool CanCollectorPay(ResCollectorComponent* collector, GameEvent* gameEvent,
                             std::vector<ResCount>& payment) override;
        bool DoesAcceptAsPayment(const std::vector<ResCount>& payment) override;
        void IncreaseUnconvertedCount(const std::vector<ResCount>& payment) override;
        void DecreaseCooldown(float deltaTime, float period) override;
        std::vector<ResCount> GetUnconverted() override;
        int GetUnconvertedCount() override;
        std::vector<SaveData::ResCountData> GetUnconvertedSaveData() override;
        std::vector<ResCount> GetLastConvertedItems() override;
        bool IsConverting() override { return !unconverted.empty(); }
    };

    // Accepts items that have a value in terms of a recipe item. Shares the queue and countdowns
    // of FromProcessor_Any but not its part payments.
    class FromProcessor_AnyResValue : public FromProcessor_Any {
    public:
        using FromProcessor_Any::FromProcessor_Any;

        void Load(const SaveData::ResConverterData& data, const ResItemList& list) override;
        bool CanCollectorPay(ResCollectorComponent* collector, GameEvent* gameEvent,
                             std::vector<ResCount>& payment) override;
        bool DoesAcceptAsPayment(const std::vector<ResCount>& payment) override;
        void IncreaseUnconvertedCount(const std::vector<ResCount>& payment) override;

    private:
        bool IsValueItem(const ResItem* item) const;
    };

    // A mode without a case of its own gets FromProcessor_All.
    static std::unique_ptr<FromProcessor> CreateFromProcessor(FromMode mode, std::vector<ResRuntime>* fromItems,
                                                              float period, std::function<void()> convert);
};
ZX_ENUM_VALUES(ResConverterFromProcessor::FromMode, All, Any, AnyResValue);

}  // namespace game
