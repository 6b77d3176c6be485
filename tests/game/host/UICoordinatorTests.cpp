/*
 * Raises events on the bus of a real MasterSystem that holds a single UICoordinatorSystem, and
 * checks which panels get closed. Hide delegates filled in by a test stand for open panels, and
 * OnHideAllFullscreenUIs must call the ones that are set in the order of kClosingOrder. The rest
 * covers which coordinator record the system keeps and that it stays silent once destroyed.
 */
#include <gtest/gtest.h>

#include <array>
#include <bitset>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Delegate.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/MasterSystem.h"
#include "game/host/UICoordinatorComponent.h"
#include "game/host/UICoordinatorSystem.h"
#include "game/registry/ComponentRegistry.h"

namespace game {
namespace {

using HideField = engine::Delegate<void()> GameEvent::*;

struct Panel {
    const char* name;
    // A pointer to member names the field without a bus, so the table can be constexpr and
    // bus->*field picks the delegate out of the GameEvent of the running test.
    HideField field;
};

// The order in which an opening full-screen panel closes the others.
constexpr std::array<Panel, 7> kClosingOrder{{
    {"upgrade screens", &GameEvent::OnHideUpgradeScreenUIs},
    {"next map", &GameEvent::OnHideNextMapUI},
    {"bag", &GameEvent::OnHideBagUI},
    {"settings", &GameEvent::OnHideSettingsPanel},
    {"restart", &GameEvent::OnHideRestartPanel},
    {"refuel prompt", &GameEvent::OnHideVehicleFuelPromptUI},
    {"maps", &GameEvent::OnHideMapsUI},
}};

class UICoordinatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        std::vector<std::unique_ptr<AGameSystem>> systems;
        systems.push_back(std::make_unique<UICoordinatorSystem>());
        master = std::make_unique<MasterSystem>(std::move(systems));
        // The cast is unchecked and holds only while the coordinator is the first system pushed.
        coordinator = static_cast<UICoordinatorSystem*>(master->systems[0].get());
        bus = master->gameEvent.get();
    }

    // The record is attached before OnInitializeEntity is raised, because the system looks at the
    // entity during that call. data only marks a record so that two can be told apart.
    Entity& Initialise(std::string name, bool withRecord, int data = 0) {
        objects.push_back(std::make_unique<engine::GameObject>(std::move(name)));
        auto& holder = objects.back()->AddComponent<EntityComponent>();
        if (withRecord) {
            auto record = std::make_unique<UICoordinatorComponent>();
            record->data = data;
            holder.components.emplace_back(std::move(record));
        }
        Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        return *e;
    }

    std::unique_ptr<MasterSystem> master;
    UICoordinatorSystem* coordinator = nullptr;
    GameEvent* bus = nullptr;
    std::vector<std::unique_ptr<engine::GameObject>> objects;
};

TEST_F(UICoordinatorTest, ClosesTheListeningPanelsInTheFixedOrderAndSkipsTheOthers) {
    // Bit i set: the owner of kClosingOrder[i] listens. The game itself has no bag screen.
    const std::bitset<7> cases[] = {0b1111111, 0b1111011, 0b0000000, 0b0001000, 0b1000001, 0b0110110};
    for (const std::bitset<7>& listening : cases) {
        SCOPED_TRACE("listening " + listening.to_string());
        std::vector<std::string> closed;
        std::vector<std::string> expected;
        for (size_t i = 0; i < kClosingOrder.size(); ++i) {
            engine::Delegate<void()>& field = bus->*kClosingOrder[i].field;
            // Cleared on each round, since a listener left from the round before would write to a
            // closed vector that no longer exists.
            field = nullptr;
            // With 0b1111011 bit 2 is clear, so the bag is passed over and the other six names are
            // expected.
            if (!listening[i]) continue;
            const char* name = kClosingOrder[i].name;
            field = [&closed, name] { closed.emplace_back(name); };
            expected.emplace_back(name);
        }
        bus->OnHideAllFullscreenUIs();
        EXPECT_EQ(closed, expected);
    }
}

TEST_F(UICoordinatorTest, KeepsTheFirstCoordinatorRecordSetUp) {
    Initialise("plain", false);
    EXPECT_EQ(coordinator->component, nullptr);
    Entity& first = Initialise("coordinator", true, 7);
    Initialise("second", true, 8);
    ASSERT_NE(coordinator->component, nullptr);
    EXPECT_EQ(coordinator->component, first.GetComponent<UICoordinatorComponent>());
    EXPECT_EQ(coordinator->component->data, 7);
}

TEST_F(UICoordinatorTest, LeavesTheBusWhenDestroyed) {
    int calls = 0;
    bus->OnHideMapsUI = [&calls] { ++calls; };
    // Only the systems go; master stays alive, so the bus can still be raised below.
    master->DestroyAllSystems();
    bus->OnHideAllFullscreenUIs();
    Initialise("late", true);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(bus->OnHideAllFullscreenUIs.IsSet());
}

}  // namespace
}  // namespace game
