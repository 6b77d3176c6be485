#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class ResItem;

// What a price sign shows: its title and one counter per price.
struct ResDotPoleCounterData {
    ResDotPoleCounterData(ResItem* item, int currentCount, int maxCount)
        : Item(item), CurrentCount(currentCount), MaxCount(maxCount) {}
    ResItem* Item = nullptr;
    int CurrentCount = 0;
    int MaxCount = 0;
};

struct ResDotPoleData {
    ResDotPoleData(engine::Transform* target, std::string title, std::vector<ResDotPoleCounterData> counters)
        : Target(target), Title(std::move(title)), Counters(std::move(counters)) {}
    engine::Transform* Target = nullptr;
    // Empty hides the title line.
    std::string Title;
    std::vector<ResDotPoleCounterData> Counters;
};

}  // namespace game
