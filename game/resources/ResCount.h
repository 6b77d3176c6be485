#pragma once

namespace game {

class ResItem;

// An amount held in place and changed there: a collector's entries, an item's worth list,
// traders' and converters' lists.
struct ResRuntime {
    static constexpr bool zxRegisteredStruct = true;

    ResRuntime() = default;
    ResRuntime(ResItem* item, int count) : item(item), count(count) {}

    ResItem* item = nullptr;
    int count = 0;
};

// An amount as a value: prices, payments, rewards. No validation: counts may be 0 or negative;
// the default (no item, 0) is the "nothing" answer of queries.
struct ResCount {
    static constexpr bool zxRegisteredStruct = true;

    ResCount() = default;
    ResCount(ResItem* item, int count) : item(item), count(count) {}
    explicit ResCount(const ResRuntime& runtime) : item(runtime.item), count(runtime.count) {}

    ResItem* item = nullptr;
    int count = 0;

    friend bool operator==(const ResCount&, const ResCount&) = default;
};

}  // namespace game
