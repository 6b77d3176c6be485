#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "game/resources/ResCount.h"
#include "game/resources/ResCountUtility.h"
#include "game/save/SaveData.h"
#include "engine/core/EnumValues.h"

namespace game {

class ResItem;
class ResItemList;
struct GameEvent;
struct ResCollectorComponent;

// The output side of a converter: what one conversion yields, the store where it waits and the
// rule by which the store is handed to a collector.
struct ResConverterToProcessor {
    // Flags: the lower two choose the output, the upper two the hand-over.
    enum class ToMode : int { None = 0, All = 1, ResValues = 2, Delayed = 4, Force = 8 };

    // Units given.
    using HandOver = int (*)(ResCollectorComponent*, GameEvent*, ResDictionary&);

    class ToProcessor {
    public:
        ToProcessor(std::vector<ResRuntime>* toItems, HandOver rule) : toItems(toItems), OnIncreaseCollectorItem(rule) {}
        virtual ~ToProcessor() = default;

        // The converter's list itself, not a copy.
        std::vector<ResRuntime>* toItems;
        ResDictionary converted;
        HandOver OnIncreaseCollectorItem;

        virtual void Load(const SaveData::ResConverterData& data, const ResItemList& list);
        virtual void SetToItems(std::vector<ResRuntime>* items) { toItems = items; }
        virtual bool TryIncreaseCollectorItem(ResCollectorComponent* collector, GameEvent* gameEvent, int& given);
        virtual void ResetConverted() { converted = ResDictionary(); }
        virtual std::vector<ResCount> GetConverted() { return ResDictionaryUtility::GetResCountList(converted); }
        // The units waiting in the store, without building a list.
        int ConvertedUnitCount() const {
            int units = 0;
            for (const auto& entry : converted.Entries()) units += entry.second;
            return units;
        }
        virtual std::vector<SaveData::ResCountData> GetConvertedSaveData() {
            return ResCountDataUtility::GetResCountDataList(converted);
        }
        virtual std::vector<ResCount> GetLastConvertedItems() = 0;
        virtual void IncreaseConvertedCount(const std::vector<ResCount>& input) = 0;
        virtual void IncreaseConvertedCount(const std::vector<ResCount>& input, int multiple) = 0;
        // Takes the given amounts out of the store (entries that reach 0 leave it); for output
        // that went elsewhere than to the collector.
        void RemoveConverted(const std::vector<ResCount>& counts);
    };

    class ToProcessor_All : public ToProcessor {
    public:
        ToProcessor_All(std::vector<ResRuntime>* toItems, HandOver rule);
        std::vector<ResCount> resCounts;

        void SetToItems(std::vector<ResRuntime>* items) override;
        std::vector<ResCount> GetLastConvertedItems() override { return resCounts; }
        void IncreaseConvertedCount(const std::vector<ResCount>& input) override { IncreaseConvertedCount(input, 1); }
        void IncreaseConvertedCount(const std::vector<ResCount>& input, int multiple) override;
    };

    // Yields the worth of the converted units in the target items: an entry of c units gives c
    // times the worth of one, and a multiple conversion m times that; the store grows by exactly
    // what GetLastConvertedItems times the multiple reports.
    class ToProcessor_ResValues : public ToProcessor {
    public:
        ToProcessor_ResValues(std::vector<ResRuntime>* toItems, HandOver rule);
        std::vector<ResItem*> targetResValueItems;
        // One conversion's output.
        std::vector<ResCount> lastConvertedItems;

        void SetToItems(std::vector<ResRuntime>* items) override;
        std::vector<ResCount> GetLastConvertedItems() override { return lastConvertedItems; }
        void IncreaseConvertedCount(const std::vector<ResCount>& input) override { IncreaseConvertedCount(input, 1); }
        void IncreaseConvertedCount(const std::vector<ResCount>& input, int multiple) override;
    };

    static std::unique_ptr<ToProcessor> CreateToProcessor(ToMode mode, std::vector<ResRuntime>* toItems);

    static int IncreaseCollectorItem(ResCollectorComponent* collector, GameEvent* gameEvent, ResDictionary& store);
    static int IncreaseCollectorItemDelayed(ResCollectorComponent* collector, GameEvent* gameEvent, ResDictionary& store);
    static int ForceIncreaseCollectorItem(ResCollectorComponent* collector, GameEvent* gameEvent, ResDictionary& store);
    static int ForceIncreaseCollectorItemDelayed(ResCollectorComponent* collector, GameEvent* gameEvent,
                                                 ResDictionary& store);
    // Seconds between two delayed entries of a store holding `units` units.
    static float DelayStep(int units);
};
ZX_ENUM_FLAGS(ResConverterToProcessor::ToMode, All, ResValues, Delayed, Force);

constexpr bool HasFlag(ResConverterToProcessor::ToMode mode, ResConverterToProcessor::ToMode flag) {
    return (static_cast<int>(mode) & static_cast<int>(flag)) != 0;
}

}  // namespace game
