#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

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
    // A kept buffer may outlive the target; the sign then stays where it was.
    engine::Ref<engine::Transform> Target;
    // Empty hides the title line.
    std::string Title;
    std::vector<ResDotPoleCounterData> Counters;
};

}  // namespace game
