#pragma once
#include <memory>
#include <span>
#include <string_view>

#include "game/framework/AGameSystem.h"

namespace game::registry {

// A system the host never creates, with its class name and a factory, for tests and a future host.
struct DormantSystemClass {
    std::string_view name;
    std::unique_ptr<AGameSystem> (*create)();
};

// The dormant systems, one entry each; none of them is in CreateSystems.
std::span<const DormantSystemClass> DormantSystems();

}  // namespace game::registry
