#include <gtest/gtest.h>
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/MasterSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/registry/SystemRegistry.h"

namespace {

std::string ClassName(const game::AGameSystem& system) {
    int status = 0;
    char* text = abi::__cxa_demangle(typeid(system).name(), nullptr, nullptr, &status);
    std::string name = status == 0 ? text : typeid(system).name();
    std::free(text);
    return name;
}

// Handlers on every bus field, then on every chunk's two set-up delegates.
std::vector<std::size_t> HandlerCounts(game::MasterSystem& master) {
    std::vector<std::size_t> counts;
    const game::GameEvent& bus = *master.gameEvent;
#define X(field) counts.push_back(bus.field.Count());
#include "BusFields.inc"
#undef X
    for (const auto& chunk : master.entityManager->componentChunks) {
        counts.push_back(chunk->OnSetupComponent.Count());
        counts.push_back(chunk->OnAfterSetupComponent.Count());
    }
    return counts;
}

class SystemConnectionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
    }
};

// Each system of the host's list joins the others last and is removed again: the bus and the
// chunks must hold exactly the handlers they held before it came.
TEST_F(SystemConnectionsTest, RemovingAnySystemLeavesNoHandlerBehind) {
    const std::size_t systemCount = game::registry::CreateSystems(nullptr).size();
    int attaching = 0;
    for (std::size_t i = 0; i < systemCount; ++i) {
        auto systems = game::registry::CreateSystems(nullptr);
        std::unique_ptr<game::AGameSystem> probe = std::move(systems[i]);
        systems.erase(systems.begin() + static_cast<std::ptrdiff_t>(i));
        game::MasterSystem master(std::move(systems));
        const std::string name = ClassName(*probe);

        const std::vector<std::size_t> before = HandlerCounts(master);
        game::AGameSystem* added = probe.get();
        master.AddSystem(std::move(probe));
        if (HandlerCounts(master) != before) ++attaching;

        std::unique_ptr<game::AGameSystem> removed = master.RemoveSystem(added);
        ASSERT_EQ(removed.get(), added) << name;
        EXPECT_EQ(removed->ConnectionCount(), 0u) << name;
        EXPECT_EQ(HandlerCounts(master), before) << name;
        master.Destructor();
    }
    // Most systems listen to the bus or a chunk; a walk that saw none would prove nothing.
    EXPECT_GT(attaching, 40);
}

TEST_F(SystemConnectionsTest, DestroyingEverySystemLeavesOnlyTheHandlersOfTheBusAndTheEntityManager) {
    game::MasterSystem master(game::registry::CreateSystems(nullptr));
    game::GameEvent* bus = master.gameEvent.get();
    game::EntityManager* manager = master.entityManager.get();
    ASSERT_GT(bus->OnShowNextMapUI.Count(), 0u);
    master.DestroyAllSystems();
    std::size_t left = 0;
#define X(field) left += bus->field.Count();
#include "BusFields.inc"
#undef X
    // The bus's own OnSetupEntity placeholder and the entity manager's two handlers.
    EXPECT_EQ(left, 3u);
    for (const auto& chunk : manager->componentChunks) {
        EXPECT_EQ(chunk->OnSetupComponent.Count(), 0u);
        EXPECT_EQ(chunk->OnAfterSetupComponent.Count(), 0u);
    }
    master.Destructor();
}

}  // namespace
