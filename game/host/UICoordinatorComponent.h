#pragma once
#include "game/framework/IComponent.h"

namespace game {

// Marks the scene object that stands for the UI coordinator.
struct UICoordinatorComponent : IComponent {
    static constexpr int DEFAULT_SORT_ORDER = 0;
    static constexpr int FRONT_SORT_ORDER = 1;

    int data = 0;
};

}  // namespace game
