/*
 * Converts amounts between value lists, in-place runtime entries, saved id records and an
 * item-keyed dictionary, and sums, scales, merges and prints them. The conversions build new lists
 * and leave their input alone. Saved records name items by id, so reading them takes an item list
 * and drops ids it can't resolve. Totals and products are plain int arithmetic, so callers must
 * keep them in range.
 */
#include "game/resources/ResCountUtility.h"

#include <string>

#include "corvash/NumberDisplayUtility.h"

namespace game {

// Searches the entries in order and appends a missing item with 0, so even a read through this can
// grow the dictionary; Find only asks. The returned reference points into the vector and may
// dangle after the next insertion.
int& ResDictionary::operator[](ResItem* item) {
    for (Entry& e : entries)
        if (e.first == item) return e.second;
    entries.emplace_back(item, 0);
    return entries.back().second;
}

// Null tells an absent item from one held at 0. The pointer lasts only until the entries change.
const int* ResDictionary::Find(const ResItem* item) const {
    for (const Entry& e : entries)
        if (e.first == item) return &e.second;
    return nullptr;
}

std::vector<ResCount> ResCountUtility::GetResCountList(const std::vector<ResRuntime>& runtimes) {
    std::vector<ResCount> out;
    out.reserve(runtimes.size());
    for (const ResRuntime& r : runtimes) out.emplace_back(r);
    return out;
}

std::vector<ResCount> ResCountUtility::GetResCountList(const std::vector<SaveData::ResCountData>& records,
                                                       const ResItemList& list) {
    std::vector<ResCount> out;
    out.reserve(records.size());
    for (const auto& record : records) {
        ResItem* item = nullptr;
        // Unresolved records are skipped, so the result may be shorter than the input and
        // positions need not match.
        if (list.TryGet(record.ID(), item)) out.emplace_back(item, record.Count());
    }
    return out;
}

int ResCountUtility::SumCount(const std::vector<ResCount>& counts) {
    int sum = 0;
    for (const ResCount& c : counts) sum += c.count;
    return sum;
}

std::vector<ResCount> ResCountUtility::Multiply(const std::vector<ResCount>& counts, int multiplier) {
    std::vector<ResCount> out;
    out.reserve(counts.size());
    // Entries are kept even when the product is 0, so the list keeps its length and order.
    for (const ResCount& c : counts) out.emplace_back(c.item, c.count * multiplier);
    return out;
}

// Amounts of 2 wood, 1 stone and 3 wood become 5 wood and 1 stone: the first appearance fixes the
// order. Entries without an item are joined with each other. The scan is quadratic, which suits
// short lists.
std::vector<ResCount> ResCountUtility::JoinSameItems(const std::vector<ResCount>& counts) {
    std::vector<ResCount> out;
    for (const ResCount& c : counts) {
        bool joined = false;
        for (ResCount& o : out)
            if (o.item == c.item) {
                o.count += c.count;
                joined = true;
                break;
            }
        if (!joined) out.push_back(c);
    }
    return out;
}

namespace {

// Shared by both printers, which differ only in how a count becomes text.
template <class CountText>
std::string JoinedString(const std::vector<ResCount>& counts, CountText&& countText) {
    // The pop_back at the end needs at least one character, which an empty list would not give.
    if (counts.empty()) return {};
    std::string text;
    text.reserve(counts.size() * 16);
    for (const ResCount& c : counts) {
        // An entry with no item or no sprite name still prints its number.
        if (c.item && !c.item->spriteAssetName.empty()) {
            text += "<sprite name=\"";
            text += c.item->spriteAssetName;
            text += "\">";
        }
        text += countText(c.count);
        text += ' ';
    }
    // Each entry ends in a space, so counts 5 and 12 give "5 12" once the last one is dropped.
    text.pop_back();
    return text;
}

}  // namespace

std::string ResCountUtility::ToJoinedString(const std::vector<ResCount>& counts) {
    return JoinedString(counts, [](int n) { return std::to_string(n); });
}

std::string ResCountUtility::ToJoinedStringAndShorten(const std::vector<ResCount>& counts) {
    return JoinedString(counts, [](int n) { return corvash::NumberDisplayUtility::Shorten(n, true); });
}

// Returning by value gives the caller entries to change freely; they still point to the same
// items.
std::vector<ResRuntime> ResRuntimeUtility::Copy(const std::vector<ResRuntime>& runtimes) { return runtimes; }

int ResRuntimeUtility::SumCount(const std::vector<ResRuntime>& runtimes) {
    int sum = 0;
    for (const ResRuntime& r : runtimes) sum += r.count;
    return sum;
}

std::vector<ResItem*> ResItemUtility::GetResItemList(const std::vector<ResCount>& counts) {
    std::vector<ResItem*> out;
    out.reserve(counts.size());
    // Null items and duplicates are kept, so positions match the input.
    for (const ResCount& c : counts) out.push_back(c.item);
    return out;
}

std::vector<ResItem*> ResItemUtility::GetResItemList(const std::vector<ResRuntime>& runtimes) {
    std::vector<ResItem*> out;
    out.reserve(runtimes.size());
    for (const ResRuntime& r : runtimes) out.push_back(r.item);
    return out;
}

std::vector<SaveData::ResCountData> ResCountDataUtility::GetResCountDataList(const std::vector<ResCount>& counts) {
    std::vector<SaveData::ResCountData> out;
    out.reserve(counts.size());
    // An entry without an item is written with an empty id rather than dropped, so the record
    // count matches the input.
    for (const ResCount& c : counts) out.emplace_back(c.item ? c.item->id : std::string(), c.count);
    return out;
}

std::vector<SaveData::ResCountData> ResCountDataUtility::GetResCountDataList(const ResDictionary& dictionary) {
    std::vector<SaveData::ResCountData> out;
    out.reserve(dictionary.size());
    for (const auto& [item, count] : dictionary.Entries()) out.emplace_back(item ? item->id : std::string(), count);
    return out;
}

int ResCountDataUtility::SumCount(const std::vector<SaveData::ResCountData>& records) {
    int sum = 0;
    for (const auto& r : records) sum += r.Count();
    return sum;
}

ResDictionary ResDictionaryUtility::GetDictionary(const std::vector<SaveData::ResCountData>& records,
                                                  const ResItemList& list) {
    ResDictionary out;
    for (const auto& record : records) {
        ResItem* item = nullptr;
        // Assigns rather than adds, so with repeated ids the last record wins: counts of 2 and
        // then 3 leave 3, not 5.
        if (list.TryGet(record.ID(), item)) out[item] = record.Count();
    }
    return out;
}

int ResDictionaryUtility::SumCount(const ResDictionary& dictionary) {
    int sum = 0;
    for (const auto& entry : dictionary.Entries()) sum += entry.second;
    return sum;
}

std::vector<ResCount> ResDictionaryUtility::GetResCountList(const ResDictionary& dictionary) {
    std::vector<ResCount> out;
    out.reserve(dictionary.size());
    // Follows the dictionary's entry order and keeps entries that stand at 0.
    for (const auto& [item, count] : dictionary.Entries()) out.emplace_back(item, count);
    return out;
}

}  // namespace game
