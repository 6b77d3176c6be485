/*
 * Checks how collected items fly from a point to the counters' target: the wait, the start on a
 * ring, the trip and the credit on arrival. Tests call the system's fixed update directly, so time
 * moves in exact steps of kStep. The bus supplies the target and the player, while the fixture
 * collects credits and sounds. One update advances all the flights, so earlier ones keep moving
 * while a later one is still waiting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResFlyComponent.h"
#include "game/resources/ResFlySystem.h"
#include "game/resources/ResItem.h"
#include "game/ui/UIFixture.h"
#include "game/world/player/PlayerComponent.h"

namespace game {
namespace {

constexpr float kStep = 0.02f;

// Flights set up from one point, run step by step in the physics phase; the player's collector
// and the counters' target are stood in for on the bus.
class ResFlyTest : public uitest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        money.id = "money";
        std::vector<std::unique_ptr<AGameSystem>> systems;
        systems.push_back(std::make_unique<ResFlySystem>());
        Start(std::move(systems));
        // Start puts two systems of the base fixture ahead of the ones passed in, so the first one
        // passed has index 2.
        fly = static_cast<ResFlySystem*>(master->systems[2].get());
        target = &activeScene().CreateGameObject("CountersTarget");
        target->transform().set_position({0.0f, 20.0f, 5.0f});
        // Hands out the live transform, not a position, which lets a test move the target during a
        // flight.
        bus->GetCameraFlyingIconTargetPos = [this] { return &target->transform(); };
        engine::GameObject& playerObject = activeScene().CreateGameObject("Player");
        player = Holder(playerObject, std::make_unique<PlayerComponent>(), std::make_unique<ResCollectorComponent>());
        bus->GetPlayer = [this] { return player->GetComponent<PlayerComponent>(); };
        bus->OnIncreaseCollectorItemWithPos += [this](ResCollectorComponent* c, ResItem* item, int n,
                                                     engine::Vector3 from) {
            credits.push_back({c, item, n, from});
        };
        bus->OnPlaySFXGet += [this] { ++sounds; };
    }

    ResFlyComponent* Spawn(engine::Vector3 at) {
        engine::GameObject& go = activeScene().CreateGameObject("Coin");
        go.transform().set_position(at);
        // A scale other than 1 makes the hidden state, zero, and the restored size easy to tell
        // apart from a default.
        go.transform().set_localScale({2.0f, 2.0f, 2.0f});
        auto record = std::make_unique<ResFlyComponent>();
        record->resCounts = {ResCount(&money, 3)};
        Entity* e = Holder(go, std::move(record));
        return e->GetComponent<ResFlyComponent>();
    }
    // Steps until the flight has left its wait; returns the steps taken.
    int RunUntilStarted(ResFlyComponent& flight) {
        // The cap keeps a flight that does not start from hanging the test; the result is then
        // 100, which fails the caller's limit of 11.
        int steps = 0;
        while (!flight.hasStarted && steps < 100) {
            fly->OnFixedUpdate(kStep);
            ++steps;
        }
        return steps;
    }

    // One call of the credit event with its arguments, kept in order of arrival.
    struct Credit {
        ResCollectorComponent* collector;
        ResItem* item;
        int count;
        engine::Vector3 from;
    };
    ResItem money;
    ResFlySystem* fly = nullptr;
    engine::GameObject* target = nullptr;
    Entity* player = nullptr;
    std::vector<Credit> credits;
    int sounds = 0;
};

TEST_F(ResFlyTest, EightFlightsFanOutOnTheRingWithGrowingDurationsAndCreditOnArrival) {
    const engine::Vector3 origin{3.0f, 1.0f, -2.0f};
    std::vector<ResFlyComponent*> flights;
    for (int i = 0; i < 9; ++i) {
        ResFlyComponent* f = Spawn(origin);
        // Hidden while it waits at most 0.2 s.
        EXPECT_EQ(f->model->localScale(), engine::Vector3());
        // A wait of 0.2 s is ten steps of 0.02 s; the eleventh leaves room for float rounding.
        EXPECT_LE(RunUntilStarted(*f), 11);
        flights.push_back(f);
    }
    for (int i = 0; i < 9; ++i) {
        // The ring has eight points, so the ninth flight has k = 0 again and shares start point
        // and duration with the first.
        const int k = i % 8;
        // Goes clockwise from 45 degrees on a ring of radius 1. For k = 1 the angle is 0, so that
        // flight starts at (4, 1, -2).
        const double a = (45.0 - 45.0 * k) * std::numbers::pi / 180.0;
        const engine::Vector3 expected = origin + engine::Vector3(static_cast<float>(std::cos(a)),
                                                                  static_cast<float>(std::sin(a)), 0.0f);
        EXPECT_NEAR(flights[i]->flyStartPos.x, expected.x, 1e-5f) << i;
        EXPECT_NEAR(flights[i]->flyStartPos.y, expected.y, 1e-5f) << i;
        EXPECT_FLOAT_EQ(flights[i]->flyStartPos.z, origin.z) << i;
        // Durations run from 0.75 s for k = 0 to 0.925 s for k = 7.
        EXPECT_NEAR(flights[i]->currentFlyDuration, 0.75f + 0.025f * static_cast<float>(k), 1e-6f) << i;
    }
    // 80 steps are 1.6 s, longer than the longest flight. Some credits may already be in, since
    // the flights moved during the spawning loop.
    for (int step = 0; step < 80 && credits.size() < 9; ++step) fly->OnFixedUpdate(kStep);
    ASSERT_EQ(credits.size(), 9u);
    EXPECT_EQ(sounds, 9);
    for (const Credit& c : credits) {
        EXPECT_EQ(c.collector, player->GetComponent<ResCollectorComponent>());
        EXPECT_EQ(c.item, &money);
        EXPECT_EQ(c.count, 3);
    }
    // Credited from its ring point, and back to the pool at the target, at the final scale.
    EXPECT_EQ(credits[0].from, flights[0]->flyStartPos);
    for (ResFlyComponent* f : flights) {
        EXPECT_FALSE(f->owner()->sceneObject->activeSelf());
        EXPECT_LT((f->owner()->transform->position() - target->transform().position()).magnitude(), 1e-5f);
        EXPECT_NEAR(f->model->localScale().x, f->finalScale.x, 1e-6f);
        // Arrival is noticed on the step that passes the duration, so the flight time overshoots
        // by at most one step.
        EXPECT_GT(f->flyTime, f->currentFlyDuration);
        EXPECT_LE(f->flyTime, f->currentFlyDuration + kStep + 1e-5f);
    }
}

TEST_F(ResFlyTest, AFlightFollowsAMovingTargetAndWithoutACollectorCreditsNothing) {
    bus->GetPlayer = [] { return static_cast<PlayerComponent*>(nullptr); };
    ResFlyComponent* f = Spawn({});
    RunUntilStarted(*f);
    // Back to (nearly) full size on the step the flight starts, which already moves it a little.
    EXPECT_GT(f->model->localScale().x, 1.99f);
    // Already below 2 because the model shrinks along the way.
    EXPECT_LT(f->model->localScale().x, 2.0f);
    for (int step = 0; step < 20; ++step) fly->OnFixedUpdate(kStep);
    // 20 steps are 0.4 s, well short of the 0.75 s flight, so the target moves while the coin is
    // in the air.
    target->transform().set_position({-4.0f, 9.0f, 1.0f});
    for (int step = 0; step < 60 && f->owner()->sceneObject->activeSelf(); ++step) fly->OnFixedUpdate(kStep);
    EXPECT_FALSE(f->owner()->sceneObject->activeSelf());
    EXPECT_LT((f->owner()->transform->position() - engine::Vector3(-4.0f, 9.0f, 1.0f)).magnitude(), 1e-5f);
    EXPECT_TRUE(credits.empty());
    // The sound belongs to the arrival and plays even though nobody is credited.
    EXPECT_EQ(sounds, 1);
}

}  // namespace
}  // namespace game
