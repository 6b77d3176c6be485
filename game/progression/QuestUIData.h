#pragma once
#include <functional>
#include <string>

#include "game/resources/ResCount.h"

namespace engine {
class Sprite;
}

namespace game {

// How the bar writes the progress: "{0}/{1}" or "{0}%".
enum class QuestUIProgressDisplay { Count = 0, Percentage = 1 };

// What the quest bar shows of the current quest; built by the quest flow.
struct QuestUIData {

    engine::Sprite* Icon = nullptr;
    std::string Text;
    int CurrentCount = 0;
    int MaxCount = 0;
    QuestUIProgressDisplay ProgressDisplay = QuestUIProgressDisplay::Count;
    // No item and 0 when the quest has no reward.
    ResCount Reward;
    // Run by the bar once it has shown the completion.
    std::function<void()> OnApplyReward;
};

}  // namespace game
