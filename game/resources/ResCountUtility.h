#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/resources/ResItem.h"
#include "game/save/SaveData.h"

namespace game {

// Item -> count in insertion order (the order in which keys were first added).
class ResDictionary {
public:
    using Entry = std::pair<ResItem*, int>;

    int& operator[](ResItem* item);
    const int* Find(const ResItem* item) const;
    const std::vector<Entry>& Entries() const { return entries; }
    bool empty() const { return entries.empty(); }
    size_t size() const { return entries.size(); }

private:
    std::vector<Entry> entries;
};

// Stateless amount operations; each returns a new value and leaves its input unchanged.
class ResCountUtility {
public:
    static std::vector<ResCount> GetResCountList(const std::vector<ResRuntime>& runtimes);
    // Records whose id the list does not resolve are skipped.
    static std::vector<ResCount> GetResCountList(const std::vector<SaveData::ResCountData>& records,
                                                 const ResItemList& list);
    static int SumCount(const std::vector<ResCount>& counts);
    static std::vector<ResCount> Multiply(const std::vector<ResCount>& counts, int multiplier);
    // One entry per item in the order of first appearance, counts summed.
    static std::vector<ResCount> JoinSameItems(const std::vector<ResCount>& counts);
    // "<sprite name=\"coin\">5 2": each count after its item's inline sprite (when it has one),
    // separated by single blanks.
    static std::string ToJoinedString(const std::vector<ResCount>& counts);
    // As ToJoinedString with shortened numbers (1.5K, 2M).
    static std::string ToJoinedStringAndShorten(const std::vector<ResCount>& counts);
};

class ResRuntimeUtility {
public:
    static std::vector<ResRuntime> Copy(const std::vector<ResRuntime>& runtimes);
    static int SumCount(const std::vector<ResRuntime>& runtimes);
};

class ResItemUtility {
public:
    static std::vector<ResItem*> GetResItemList(const std::vector<ResCount>& counts);
    static std::vector<ResItem*> GetResItemList(const std::vector<ResRuntime>& runtimes);
};

class ResCountDataUtility {
public:
    static std::vector<SaveData::ResCountData> GetResCountDataList(const std::vector<ResCount>& counts);
    static std::vector<SaveData::ResCountData> GetResCountDataList(const ResDictionary& dictionary);
    static int SumCount(const std::vector<SaveData::ResCountData>& records);
};

class ResDictionaryUtility {
public:
    // Unresolved ids are skipped; a later record of the same item replaces the earlier one.
    static ResDictionary GetDictionary(const std::vector<SaveData::ResCountData>& records, const ResItemList& list);
    static int SumCount(const ResDictionary& dictionary);
    static std::vector<ResCount> GetResCountList(const ResDictionary& dictionary);
};

}  // namespace game
