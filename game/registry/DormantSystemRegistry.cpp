#include "game/registry/DormantSystemRegistry.h"

#include <array>

#include "game/dormant/HealthBarSystem.h"
#include "game/dormant/HealthSystem.h"
#include "game/dormant/HealthUISystem.h"

namespace game::registry {
namespace {

template <class S>
std::unique_ptr<AGameSystem> Make() {
    return std::make_unique<S>();
}

template <class S>
constexpr DormantSystemClass Entry(std::string_view name) {
    return {name, &Make<S>};
}

const auto kDormantSystems = std::to_array<DormantSystemClass>({
    Entry<HealthSystem>("HealthSystem"),
    Entry<HealthUISystem>("HealthUISystem"),
    Entry<HealthBarSystem>("HealthBarSystem"),
});

}  // namespace

std::span<const DormantSystemClass> DormantSystems() { return kDormantSystems; }

}  // namespace game::registry
