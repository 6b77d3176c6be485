/*
 * Turns payments into conversions: a payment is checked against the recipe, appended to a queue,
 * and two countdowns work on the head of that queue until the convert callback runs. Taking and
 * queueing are separate steps, so what CanCollectorPay fills in has to be handed to
 * IncreaseUnconvertedCount afterwards. DecreaseCooldown then needs regular calls with the elapsed
 * time and does nothing while the queue is empty. Loading restores the countdowns, then rebuilds
 * the queue from item ids; part-paid batches come back separately through LoadPending.
 */
#include "game/machines/ResConverterFromProcessor.h"

#include <algorithm>

#include "game/framework/GameEvent.h"
#include "game/resources/ResCountUtility.h"
#include "game/resources/ResItem.h"

namespace game {

using FP = ResConverterFromProcessor;

namespace {

float Clamp0(float period) { return period < 0 ? 0.0f : period; }

}  // namespace

// Restarts both countdowns in full. With a period of 6 s and a recipe of 2 + 1 units, the batch
// takes 6 s and each unit 6 / 3 = 2 s.
void FP::FromProcessor::RecalculateDurationsAndCooldowns(float period) {
    ProduceDuration = ProduceCooldown = Clamp0(period);
    ConsumeDuration = ConsumeCooldown = CalculateConsumeDuration(period, ResRuntimeUtility::SumCount(*fromItems));
}

float FP::FromProcessor::CalculateConsumeDuration(float period, int units) {
    return Clamp0(period) / static_cast<float>(units);
}

// Restores only the remaining times; the durations keep their current values until the next
// restart. The overrides call this before they rebuild their queue.
void FP::FromProcessor::Load(const SaveData::ResConverterData& data, const ResItemList&) {
    ConsumeCooldown = data.ConsumeCooldown();
    ProduceCooldown = data.ProduceCooldown();
}

std::vector<SaveData::ResCountData> FP::FromProcessor::GetPendingSaveData() const {
    std::vector<SaveData::ResCountData> out;
    // Walks the recipe instead of the map, whose order is unspecified. Recipe entries of the same
    // item share one pending count, which must be written only once.
    for (const ResRuntime& r : *fromItems) {
        auto it = PendingUnconverted.find(r.item);
        if (r.item && it != PendingUnconverted.end() && it->second.count > 0 &&
            std::none_of(out.begin(), out.end(), [&](const auto& d) { return d.ID() == r.item->ID(); }))
            out.emplace_back(r.item->ID(), it->second.count);
    }
    return out;
}

// Overwrites the count instead of adding to it. Ids the list does not know and items without an
// entry in PendingUnconverted are skipped.
void FP::FromProcessor::LoadPending(const std::vector<SaveData::ResCountData>& records, const ResItemList& list) {
    for (const SaveData::ResCountData& d : records) {
        ResItem* item = nullptr;
        if (!list.TryGet(d.ID(), item)) continue;
        auto it = PendingUnconverted.find(item);
        if (it == PendingUnconverted.end()) continue;
        // Never a whole batch: that would have been queued when it was paid.
        int batch = 0;
        for (const ResRuntime& r : *fromItems)
            if (r.item == item) batch = r.count;
        // With a batch of 5, a record of 7 becomes 4 and one of -1 becomes 0. The inner max keeps
        // the bounds ordered, as std::clamp requires, when batch is 0.
        it->second.count = std::clamp(d.Count(), 0, std::max(0, batch - 1));
    }
}

// ---- All

FP::FromProcessor_All::FromProcessor_All(std::vector<ResRuntime>* items, float period,
                                         std::function<void()> onConvert)
    : FromProcessor(items, std::move(onConvert)) {
    resCounts = ResCountUtility::GetResCountList(*fromItems);
    sumCount = ResCountUtility::SumCount(resCounts);
    RecalculateDurationsAndCooldowns(period);
}

bool FP::FromProcessor_All::CanCollectorPay(ResCollectorComponent* collector, GameEvent* gameEvent,
                                            std::vector<ResCount>& payment) {
    if (gameEvent->DoesCollectorHaveItems && gameEvent->DoesCollectorHaveItems(collector, resCounts)) {
        payment = resCounts;
        return true;
    }
    payment.clear();
    return false;
}

// Compares each recipe entry with the first payment entry of its item, without adding entries up:
// 1 + 1 does not meet a need of 2. Surplus units and items foreign to the recipe do not matter.
bool FP::FromProcessor_All::DoesAcceptAsPayment(const std::vector<ResCount>& payment) {
    for (const ResCount& need : resCounts) {
        auto it = std::find_if(payment.begin(), payment.end(), [&](const ResCount& p) { return p.item == need.item; });
        if (it == payment.end() || it->count < need.count) return false;
    }
    return true;
}

// Expects one entry per recipe entry, as CanCollectorPay delivers: the queue has no batch markers,
// and DecreaseCooldown and Load cut it by that number.
void FP::FromProcessor_All::IncreaseUnconvertedCount(const std::vector<ResCount>& payment) {
    unconverted.insert(unconverted.end(), payment.begin(), payment.end());
}

// Converts at most one batch per call. Time beyond the end is dropped: with 0.1 s left, a step of
// 0.5 s and a period of 6 s, the countdown restarts at 6 s. A changed period takes effect only at
// a restart.
void FP::FromProcessor_All::DecreaseCooldown(float deltaTime, float period) {
    if (unconverted.empty()) return;
    const float p = Clamp0(period);
    ConsumeCooldown -= deltaTime;
    // In this mode the unit countdown merely restarts; the queue does not change until the whole
    // batch leaves.
    if (ConsumeCooldown < 0) ConsumeDuration = ConsumeCooldown = CalculateConsumeDuration(p, sumCount);
    ProduceCooldown -= deltaTime;
    if (ProduceCooldown < 0) {
        ProduceDuration = ProduceCooldown = p;
        const size_t k = std::min(resCounts.size(), unconverted.size());
        unconverted.erase(unconverted.begin(), unconverted.begin() + static_cast<std::ptrdiff_t>(k));
        // Runs after the batch has left the queue, so the callback sees only what is still
        // waiting.
        if (convert) convert();
        ConsumeDuration = ConsumeCooldown = CalculateConsumeDuration(p, sumCount);
    }
}

std::vector<ResCount> FP::FromProcessor_All::GetUnconverted() { return ResCountUtility::JoinSameItems(unconverted); }

int FP::FromProcessor_All::GetUnconvertedCount() { return ResCountUtility::SumCount(unconverted); }

// Passes the raw entries, not the joined ones, because Load finds the batches again by position.
std::vector<SaveData::ResCountData> FP::FromProcessor_All::GetUnconvertedSaveData() {
    return ResCountDataUtility::GetResCountDataList(unconverted);
}

void FP::FromProcessor_All::Load(const SaveData::ResConverterData& data, const ResItemList& list) {
    FromProcessor::Load(data, list);
    unconverted.clear();
    // A batch with an id the list no longer holds is dropped whole: dropping the entry alone
    // would make every later batch start one entry early.
    const auto& saved = data.CurrentUnconverted();
    // At least 1, or the loop below would not advance for an empty recipe.
    const size_t k = std::max<size_t>(1, resCounts.size());
    for (size_t start = 0; start < saved.size(); start += k) {
        const size_t end = std::min(saved.size(), start + k);
        std::vector<ResCount> batch;
        bool complete = true;
        for (size_t i = start; i < end; ++i) {
            ResItem* item = nullptr;
            if (!list.TryGet(saved[i].ID(), item)) {
                complete = false;
                break;
            }
            batch.emplace_back(item, saved[i].Count());
        }
        if (complete) unconverted.insert(unconverted.end(), batch.begin(), batch.end());
    }
}

// ---- Any

FP::FromProcessor_Any::FromProcessor_Any(std::vector<ResRuntime>* items, float period,
                                         std::function<void()> onConvert)
    : FromProcessor(items, std::move(onConvert)) {
    // Each recipe item gets a pending count of 0, and having one is what later admits an item in
    // IncreaseUnconvertedCount and LoadPending. The map is keyed by item alone, so entries that
    // differ only in count share one.
    for (const ResRuntime& r : *fromItems) {
        const ResCount c(r);
        if (std::find(fromResCounts.begin(), fromResCounts.end(), c) == fromResCounts.end()) fromResCounts.push_back(c);
        PendingUnconverted[r.item] = ResRuntime(r.item, 0);
    }
    RecalculateDurationsAndCooldowns(period);
}

// Takes the first recipe item of which the collector has at least one unit, if need be only part
// of a batch. A call that returns true has already booked the units in PendingUnconverted, so it
// belongs to a payment that is really made, not to a mere query.
bool FP::FromProcessor_Any::CanCollectorPay(ResCollectorComponent* collector, GameEvent* gameEvent,
                                            std::vector<ResCount>& payment) {
    payment.clear();
    if (!gameEvent->GetCollectorResCount) return false;
    for (const ResCount& entry : fromResCounts) {
        const int held = gameEvent->GetCollectorResCount(collector, entry.item);
        if (held < 1) continue;
        ResRuntime& pending = PendingUnconverted[entry.item];
        pending.item = entry.item;
        // With 5 needed and 2 already paid, 3 are missing: a collector with 4 pays 3 and closes
        // the batch, one with 1 pays 1 and leaves 3 pending.
        const int need = entry.count - pending.count;
        if (held >= need) {
            pending.count = 0;
            payment.emplace_back(entry.item, need);
        } else {
            pending.count += held;
            payment.emplace_back(entry.item, held);
        }
        return true;
    }
    return false;
}

bool FP::FromProcessor_Any::DoesAcceptAsPayment(const std::vector<ResCount>& payment) {
    for (const ResCount& p : payment)
        if (p.count > 0)
            for (const ResCount& r : fromResCounts)
                if (r.item == p.item) return true;
    return false;
}

void FP::FromProcessor_Any::IncreaseUnconvertedCount(const std::vector<ResCount>& payment) {
    for (const ResCount& p : payment) {
        auto it = PendingUnconverted.find(p.item);
        // A count above 0 means the batch is still open, so a part payment queues nothing until
        // CanCollectorPay has set the count back to 0.
        if (it == PendingUnconverted.end() || it->second.count > 0) continue;
        unconverted.push_back(std::make_shared<UnconvertedItem>(p));
    }
}

// Only the head is counted down; batches behind it keep their full count until they move up. The
// unit step comes first, so it still applies to a batch that is converted in the same call.
void FP::FromProcessor_Any::DecreaseCooldown(float deltaTime, float period) {
    if (unconverted.empty()) return;
    const float p = Clamp0(period);
    ConsumeCooldown -= deltaTime;
    if (ConsumeCooldown < 0) {
        UnconvertedItem& head = *unconverted.front();
        if (head.UnconvertedCount != 0) head.UnconvertedCount -= 1;
        // Uses the count as paid, not what is left, so the steps stay even: 4 units in 8 s go one
        // every 2 s.
        ConsumeDuration = ConsumeCooldown = CalculateConsumeDuration(p, head.resCount.count);
    }
    ProduceCooldown -= deltaTime;
    if (ProduceCooldown < 0) {
        ProduceDuration = ProduceCooldown = p;
        // Set before the callback runs, so that GetLastConvertedItems already answers with this
        // batch; the shared pointer keeps it alive past the pop.
        lastConvertedItem = unconverted.front();
        unconverted.pop_front();
        if (convert) convert();
        if (!unconverted.empty())
            ConsumeDuration = ConsumeCooldown = CalculateConsumeDuration(p, unconverted.front()->UnconvertedCount);
    }
}

std::vector<ResCount> FP::FromProcessor_Any::GetUnconverted() {
    std::vector<ResCount> out;
    for (const auto& u : unconverted) {
        auto it = std::find_if(out.begin(), out.end(), [&](const ResCount& c) { return c.item == u->resCount.item; });
        if (it == out.end())
            out.emplace_back(u->resCount.item, u->UnconvertedCount);
        else
            it->count += u->UnconvertedCount;
    }
    return out;
}

int FP::FromProcessor_Any::GetUnconvertedCount() {
    int sum = 0;
    for (const auto& u : unconverted) sum += u->UnconvertedCount;
    return sum;
}

// Joined per item, which loses the batch borders; Load cuts them anew from the recipe counts.
std::vector<SaveData::ResCountData> FP::FromProcessor_Any::GetUnconvertedSaveData() {
    return ResCountDataUtility::GetResCountDataList(GetUnconverted());
}

// Gives the count as paid, which the unit countdown leaves unchanged; empty until the first
// conversion.
std::vector<ResCount> FP::FromProcessor_Any::GetLastConvertedItems() {
    if (!lastConvertedItem) return {};
    return {lastConvertedItem->resCount};
}

void FP::FromProcessor_Any::Load(const SaveData::ResConverterData& data, const ResItemList& list) {
    FromProcessor::Load(data, list);
    unconverted.clear();
    for (const ResCount& r : fromResCounts) {
        if (!r.item) continue;
        for (const SaveData::ResCountData& s : data.CurrentUnconverted()) {
            if (s.ID() != r.item->ID()) continue;
            const int n = s.Count();
            // With a recipe count of 3, 7 saved units give two batches of 3 and one of 1. The test
            // of r.count also keeps the division from dividing by 0.
            if (n > 0 && r.count > 0) {
                for (int i = 0; i < n / r.count; ++i) unconverted.push_back(std::make_shared<UnconvertedItem>(r));
                if (n % r.count > 0)
                    unconverted.push_back(std::make_shared<UnconvertedItem>(ResCount(r.item, n % r.count)));
            }
        }
    }
}

// ---- AnyResValue

bool FP::FromProcessor_AnyResValue::IsValueItem(const ResItem* item) const {
    if (!item) return false;
    for (const ResCount& r : fromResCounts)
        if (item->GetResValue(r.item) > 0) return true;
    return false;
}

// Tries the recipe entries in order and pays with an item that has value for one of them. There
// are no part payments, so the pending counts stay as they are.
bool FP::FromProcessor_AnyResValue::CanCollectorPay(ResCollectorComponent* collector, GameEvent* gameEvent,
                                                    std::vector<ResCount>& payment) {
    payment.clear();
    if (!gameEvent->GetCollectorResItemWithValue) return false;
    for (const ResCount& entry : fromResCounts) {
        const ResCount found = gameEvent->GetCollectorResItemWithValue(collector, entry);
        if (!found.item) continue;
        // The collector answers with the recipe count whatever it holds; taking fewer units
        // than that would still queue a whole batch.
        const int held = gameEvent->GetCollectorResCount ? gameEvent->GetCollectorResCount(collector, found.item) : 0;
        if (held < found.count) continue;
        payment.push_back(found);
        return true;
    }
    return false;
}

bool FP::FromProcessor_AnyResValue::DoesAcceptAsPayment(const std::vector<ResCount>& payment) {
    for (const ResCount& p : payment)
        if (IsValueItem(p.item)) return true;
    return false;
}

// Needs no pending check, since payments are whole here. The base version would drop a paid item
// that is not itself in the recipe, because it has no pending entry.
void FP::FromProcessor_AnyResValue::IncreaseUnconvertedCount(const std::vector<ResCount>& payment) {
    for (const ResCount& p : payment) unconverted.push_back(std::make_shared<UnconvertedItem>(p));
}

void FP::FromProcessor_AnyResValue::Load(const SaveData::ResConverterData& data, const ResItemList& list) {
    // Has to come first, because it clears the queue that the loop below appends to.
    FromProcessor_Any::Load(data, list);
    for (const SaveData::ResCountData& s : data.CurrentUnconverted()) {
        if (s.Count() <= 0) continue;
        ResItem* item = nullptr;
        if (!list.TryGet(s.ID(), item) || !IsValueItem(item)) continue;
        for (int i = 0; i < s.Count(); ++i) unconverted.push_back(std::make_shared<UnconvertedItem>(ResCount(item, 1)));
    }
}

// The default branch covers All and unknown values, so the result is never null. fromItems is kept
// as a pointer and has to outlive the processor.
std::unique_ptr<FP::FromProcessor> FP::CreateFromProcessor(FromMode mode, std::vector<ResRuntime>* fromItems,
                                                           float period, std::function<void()> convert) {
    switch (mode) {
        case FromMode::AnyResValue:
            return std::make_unique<FromProcessor_AnyResValue>(fromItems, period, std::move(convert));
        case FromMode::Any:
            return std::make_unique<FromProcessor_Any>(fromItems, period, std::move(convert));
        default:
            return std::make_unique<FromProcessor_All>(fromItems, period, std::move(convert));
    }
}

}  // namespace game
