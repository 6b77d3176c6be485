/*
 * Turns finished conversions into waiting output and hands that output to a collector. A processor
 * built by CreateToProcessor adds each conversion's yield to its store, and
 * TryIncreaseCollectorItem later passes the store to the hand-over rule picked at creation. The
 * four rules all go through Give, which takes out of the store what it passed on, so the rest
 * waits for the next call. SetToItems has to follow a change of the output list, since both kinds
 * of processor keep data derived from it.
 */
#include "game/machines/ResConverterToProcessor.h"

#include "game/framework/GameEvent.h"
#include "game/resources/ResItem.h"

namespace game {

using TP = ResConverterToProcessor;

namespace {

// The store with the given counts in place of its own, entries of 0 or less left out.
ResDictionary Rebuilt(const std::vector<ResDictionary::Entry>& entries) {
    ResDictionary out;
    for (const auto& [item, count] : entries)
        if (count > 0) out[item] = count;
    return out;
}

// Hands over entries in store order and returns the units given. Without force, room for 5 against
// entries of 3 and 4 gives 3, then 2, and the loop ends with 2 of the second entry still stored.
int Give(ResCollectorComponent* collector, GameEvent* gameEvent, ResDictionary& store, bool force, bool delayed) {
    if (store.empty()) return 0;
    int room = 0;
    // Asked before anything is copied: a full collector is asked again every frame.
    if (!force) {
        room = gameEvent->GetRemainingCapacity ? gameEvent->GetRemainingCapacity(collector) : 0;
        if (room < 1) return 0;
    }
    const std::vector<ResDictionary::Entry>& entries = store.Entries();
    int units = 0;
    for (const auto& e : entries) units += e.second;
    const float step = TP::DelayStep(units);
    const int e = static_cast<int>(entries.size());
    // The counts are lowered in a copy; the store itself changes once, after the loop.
    std::vector<ResDictionary::Entry> left = entries;
    int given = 0;
    for (int k = 0; k < e; ++k) {
        auto& [item, count] = left[static_cast<size_t>(k)];
        int n = count;
        if (!force && n > room) n = room;
        if (delayed) {
            // Delays fall from e steps for the first entry to one for the last: 20 units in two
            // entries make a step of 0.0375, so 0.075 and then 0.0375 seconds.
            gameEvent->OnIncreaseCollectorItemWithDelay(collector, item, n, step * static_cast<float>(e - k));
        } else if (gameEvent->OnIncreaseCollectorItem) {
            gameEvent->OnIncreaseCollectorItem(collector, item, n);
        }
        given += n;
        count -= n;
        if (!force) {
            room -= n;
            if (count > 0) break;
        }
    }
    store = Rebuilt(left);
    return given;
}

}  // namespace

// Up to ten units the step is 0.075 seconds; above that it shrinks so that units times step stays
// at 0.75, as with 30 units and 0.025. Zero units take the fixed step and never reach the
// division.
float TP::DelayStep(int units) {
    const float step = 0.075f;
    return static_cast<float>(units) * step > 0.75f ? 0.75f / static_cast<float>(units) : step;
}

int TP::IncreaseCollectorItem(ResCollectorComponent* c, GameEvent* g, ResDictionary& s) { return Give(c, g, s, false, false); }
int TP::IncreaseCollectorItemDelayed(ResCollectorComponent* c, GameEvent* g, ResDictionary& s) {
    return Give(c, g, s, false, true);
}
int TP::ForceIncreaseCollectorItem(ResCollectorComponent* c, GameEvent* g, ResDictionary& s) { return Give(c, g, s, true, false); }
int TP::ForceIncreaseCollectorItemDelayed(ResCollectorComponent* c, GameEvent* g, ResDictionary& s) {
    return Give(c, g, s, true, true);
}

// Replaces whatever the store held; nothing is added up.
void TP::ToProcessor::Load(const SaveData::ResConverterData& data, const ResItemList& list) {
    converted = ResDictionaryUtility::GetDictionary(data.CurrentConverted(), list);
}

bool TP::ToProcessor::TryIncreaseCollectorItem(ResCollectorComponent* collector, GameEvent* gameEvent, int& given) {
    given = 0;
    if (converted.empty()) return false;
    given = OnIncreaseCollectorItem(collector, gameEvent, converted);
    return given > 0;
}

// Items that are not in the store are passed over. Taking 5 from a stored 3 leaves -2, which
// Rebuilt drops, so no debt is carried on.
void TP::ToProcessor::RemoveConverted(const std::vector<ResCount>& counts) {
    std::vector<ResDictionary::Entry> entries = converted.Entries();
    for (const ResCount& c : counts)
        for (auto& e : entries)
            if (e.first == c.item) e.second -= c.count;
    converted = Rebuilt(entries);
}

TP::ToProcessor_All::ToProcessor_All(std::vector<ResRuntime>* items, HandOver rule) : ToProcessor(items, rule) {
    resCounts = ResCountUtility::GetResCountList(*toItems);
}

void TP::ToProcessor_All::SetToItems(std::vector<ResRuntime>* items) {
    ToProcessor::SetToItems(items);
    resCounts = ResCountUtility::GetResCountList(*toItems);
}

// The input plays no part, as the yield per conversion is fixed: a listed count of 2 with a
// multiple of 3 stores 6.
void TP::ToProcessor_All::IncreaseConvertedCount(const std::vector<ResCount>&, int multiple) {
    for (const ResCount& r : resCounts) converted[r.item] += r.count * multiple;
}

TP::ToProcessor_ResValues::ToProcessor_ResValues(std::vector<ResRuntime>* items, HandOver rule)
    : ToProcessor(items, rule) {
    targetResValueItems = ResItemUtility::GetResItemList(*toItems);
}

void TP::ToProcessor_ResValues::SetToItems(std::vector<ResRuntime>* items) {
    ToProcessor::SetToItems(items);
    targetResValueItems = ResItemUtility::GetResItemList(*toItems);
}

// Three input units worth 5 of a target each note 15; with a multiple of 2 the store grows by 30
// while lastConvertedItems keeps the 15.
void TP::ToProcessor_ResValues::IncreaseConvertedCount(const std::vector<ResCount>& input, int multiple) {
    std::vector<ResCount> noted;
    for (const ResCount& in : input) {
        if (!in.item) continue;
        for (ResItem* target : targetResValueItems) {
            const int v = in.item->GetResValue(target);
            if (v > 0) noted.emplace_back(target, v * in.count);
        }
    }
    lastConvertedItems = ResCountUtility::JoinSameItems(noted);
    for (const ResCount& r : lastConvertedItems) converted[r.item] += r.count * multiple;
}

// ResValues wins when All is set as well, and a mode with neither flag gets ToProcessor_All.
std::unique_ptr<TP::ToProcessor> TP::CreateToProcessor(ToMode mode, std::vector<ResRuntime>* toItems) {
    HandOver rule = &IncreaseCollectorItem;
    const bool delayed = HasFlag(mode, ToMode::Delayed), force = HasFlag(mode, ToMode::Force);
    if (delayed && force)
        rule = &ForceIncreaseCollectorItemDelayed;
    else if (delayed)
        rule = &IncreaseCollectorItemDelayed;
    else if (force)
        rule = &ForceIncreaseCollectorItem;
    if (HasFlag(mode, ToMode::ResValues)) return std::make_unique<ToProcessor_ResValues>(toItems, rule);
    return std::make_unique<ToProcessor_All>(toItems, rule);
}

}  // namespace game
