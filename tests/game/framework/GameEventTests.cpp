/*
 * Checks the callable fields of the event bus: raising an unset field is harmless and yields a
 * default result, assignment replaces handlers and addition appends them. It also covers listeners
 * that leave while an event is being raised.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/framework/GameEvent.h"

namespace {

// Logs its id and then unsubscribes itself from inside the raise, so it can be called once at
// most.
struct Listener {
    std::vector<int>* log;
    int id;
    game::GameEvent* bus;
    void OnSetup(game::Entity*) {
        log->push_back(id);
        bus->OnSetupEntity -= engine::Bind<&Listener::OnSetup>(this);
    }
};

TEST(GameEventTest, UnsetFieldsDoNothingAndQueriesReturnDefaults) {
    game::GameEvent bus;
    EXPECT_FALSE(bus.OnSpawnEntityFromPool);
    EXPECT_EQ(bus.OnSpawnEntityFromPool(nullptr), nullptr);
    EXPECT_FALSE(bus.OnReloadGame);
    bus.OnReloadGame();
    // Only OnSetupEntity is set by the constructor.
    EXPECT_TRUE(bus.OnSetupEntity);
    EXPECT_FALSE(bus.OnInitializeEntity);
    EXPECT_FALSE(bus.OnUninitializeEntity);
}

TEST(GameEventTest, OnSetupEntityStaysSetWhenEveryListenerHasLeftDuringARaise) {
    game::GameEvent bus;
    std::vector<int> log;
    Listener a{&log, 1, &bus}, b{&log, 2, &bus};
    bus.OnSetupEntity += engine::Bind<&Listener::OnSetup>(&a);
    bus.OnSetupEntity += engine::Bind<&Listener::OnSetup>(&b);
    // The first listener leaves during this raise, and the second must still be reached.
    bus.OnSetupEntity(nullptr);
    // Nobody is left to log, yet the field must remain set and callable.
    bus.OnSetupEntity(nullptr);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    EXPECT_TRUE(bus.OnSetupEntity);
}

TEST(GameEventTest, AssignmentReplacesAndAdditionAppends) {
    game::GameEvent bus;
    std::vector<int> log;
    bus.OnGameOver = [&] { log.push_back(1); };
    bus.OnGameOver = [&] { log.push_back(2); };
    bus.OnGameOver += [&] { log.push_back(3); };
    bus.OnGameOver();
    EXPECT_EQ(log, (std::vector<int>{2, 3}));
}

}  // namespace
