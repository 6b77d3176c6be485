#pragma once
#include <functional>
#include <string>
#include <utility>

namespace engine {
class Sprite;
}

namespace game {

// The request of the reward dialog: what the player gets, and the action that grants it, run
// once when the player takes it.
struct YouGetShowParameters {
    YouGetShowParameters() = default;
    YouGetShowParameters(std::string title, engine::Sprite* icon, int count, std::function<void()> onApplyRewards)
        : Title(std::move(title)), Icon(icon), Count(count), OnApplyRewards(std::move(onApplyRewards)) {}

    std::string Title;
    engine::Sprite* Icon = nullptr;
    int Count = 0;
    std::function<void()> OnApplyRewards;
};

}  // namespace game
