// What each vehicle does while driven: the excavator's capacity and faster payments, the
// bulldozer's blade and heap, the wrecking ball's swing and splitter level.
#include <gtest/gtest.h>

#include <cmath>

#include "VehicleFixture.h"
#include "engine/physics/HingeJoint.h"
#include "game/machines/SplitterComponent.h"
#include "game/machines/SplitterSystem.h"

namespace vehicletest {
namespace {

// Common base for the three vehicles' tests. It adds a splitter system and two transfer curves and
// starts the game at the end of SetUp, so the test bodies make their players, pads and transactors
// in a game that is already running.
class VehicleKindsTest : public VehicleFixture {
protected:
    std::vector<std::unique_ptr<game::AGameSystem>> extraSystems() override {
        std::vector<std::unique_ptr<game::AGameSystem>> more;
        more.push_back(std::make_unique<game::SplitterSystem>());
        return more;
    }
    void SetUp() override {
        VehicleFixture::SetUp();
        curves = Asset<game::AnimationCurves_Transfer>("curves");
        fastCurves = Asset<game::AnimationCurves_Transfer>("fastCurves");
        // Half of the 0.1 s that the excavator test reads from the untouched curve. A cut of 0.075
        // s leaves 0.025 s of 0.1 but would take 0.05 to -0.025, so this curve is the one that
        // meets the lower limit.
        fastCurves->cooldownDuration = 0.05f;
        StartGame();
    }
    // Builds the entity by hand. The record has to be in the holder before ToEntity, and the
    // result is looked up on the entity because `t` has been moved from by then. At x -30 the
    // transactor is far from the pads at x 5, so the excavator's effect on it does not depend on
    // nearness.
    game::ResConverterTransactorComponent* MakeTransactor(game::AnimationCurves_Transfer* c) {
        engine::GameObject& go = activeScene().CreateGameObject("Transactor");
        go.transform().set_position({-30, 0, 0});
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto t = std::make_unique<game::ResConverterTransactorComponent>();
        t->transferCurves = c;
        holder.components.emplace_back(std::move(t));
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        return e->GetComponent<game::ResConverterTransactorComponent>();
    }
    // Leaves the pad area first, so that a player who already stands on the pad enters it afresh.
    // The same call therefore mounts a player on foot and takes a driving player out of the
    // vehicle.
    void Ride(const Player& p, engine::Vector3 padPos) {
        MoveTo(p, {0, 0, -20});
        MoveTo(p, padPos);
        p.Stop();
    }

    game::AnimationCurves_Transfer* curves = nullptr;
    game::AnimationCurves_Transfer* fastCurves = nullptr;
};

TEST_F(VehicleKindsTest, TheExcavatorAddsCapacityAndShortensEveryPaymentIntervalWhileDriven) {
    Player p = MakePlayer();
    game::ResConverterTransactorComponent* normal = MakeTransactor(curves);
    game::ResConverterTransactorComponent* fast = MakeTransactor(fastCurves);
    MakePad(VT::Excavator, {5, 0, 0});
    const auto capacityNow = [&p] { return p.collector->maxCapacityFormula.CurrentValue(); };
    ASSERT_EQ(capacityNow(), 20);

    Ride(p, {5, 0, 0});
    ASSERT_EQ(p.slot->currentVehicleType, VT::Excavator);
    // The ride adds 30 to the base of 20.
    EXPECT_EQ(capacityNow(), 50);
    EXPECT_FLOAT_EQ(normal->currentTransferCooldownDuration, 0.025f);
    EXPECT_FLOAT_EQ(fast->currentTransferCooldownDuration, 0.001f) << "the interval's floor";
    EXPECT_EQ(probe->fov.back(), std::make_pair(73, 15.0f));

    // Upgrades bought while driving: the capacity at once, the field of view at the next ride.
    bus->OnSetExcavatorIncrementCapacity(p.excavator, 45);
    // The new increment replaces the old one: 20 + 45 = 65, where stacking it on the earlier 30
    // would give 95.
    EXPECT_EQ(capacityNow(), 65);
    bus->OnSetExcavatorIncrementScale(p.excavator, 0.5f);
    EXPECT_FLOAT_EQ(p.excavator->model->transform().localScale().x, 1.5f);
    EXPECT_EQ(probe->fov.back(), std::make_pair(73, 15.0f));

    // Every payment out of the carried items shakes the arm; it stops half a second after the last.
    bus->OnIncreaseCollectorItem(p.collector, bottle, 5);
    // Sixteen frames of 1/64 s are 0.25 s, so the last check comes 0.75 s after the first payment.
    // Finding the arm still shaking there shows that a later payment restarts the half second.
    for (int i = 0; i < 3; ++i) {
        bus->OnDecreaseCollectorItem(p.collector, bottle, 1);
        Step(16, 1.0f / 64.0f);
        EXPECT_TRUE(p.excavator->isDropShaking) << i;
    }
    // Together with the 16 frames of the loop's last round this makes 33 frames, 0.516 s since the
    // last payment and just past the half second.
    Step(17, 1.0f / 64.0f);
    EXPECT_FALSE(p.excavator->isDropShaking);

    Ride(p, {5, 0, 0});
    ASSERT_EQ(p.slot->currentVehicleType, VT::None);
    // The increment bought on the way goes too: 65 falls to the base of 20, not to 35.
    EXPECT_EQ(capacityNow(), 20);
    EXPECT_FLOAT_EQ(normal->currentTransferCooldownDuration, 0.1f);
    EXPECT_FLOAT_EQ(fast->currentTransferCooldownDuration, 0.05f);
    EXPECT_EQ(probe->fov.back(), std::make_pair(73, 0.0f)) << "the increment is taken off";
    Ride(p, {5, 0, 0});
    // The scale bought during the first ride counts now: 15 x 1.5 = 22.5.
    EXPECT_EQ(probe->fov.back(), std::make_pair(73, 22.5f));
}

class BulldozerTest : public VehicleKindsTest {
protected:
    void SetUp() override {
        VehicleKindsTest::SetUp();
        // The hook is set here, after the base SetUp, and has to be in place before a test calls
        // MakePlayer, because the bulldozer parts are built under that player's object.
        extraPlayer = [](engine::GameObject& go, game::EntityComponent& holder) {
            engine::GameObject& model = activeScene().CreateGameObject("BulldozerModel", &go.transform());
            // The model starts hidden, so its blade touches nothing until a ride shows it.
            model.SetActive(false);
            engine::GameObject& blade = activeScene().CreateGameObject("Blade", &model.transform());
            blade.transform().set_localPosition({0, 0, 2});
            auto& box = blade.AddComponent<engine::BoxCollider>();
            box.isTrigger = true;
            // Centred 2 m ahead of the model, the box spans z 0.5 to 3.5 and x -2.5 to 2.5 in the
            // model's space.
            box.size = {5, 1, 3};
            auto& proxy = blade.AddComponent<game::ColliderTriggerProxy>();
            engine::GameObject& heap = activeScene().CreateGameObject("Heap", &model.transform());
            // The record keeps plain pointers to the scene parts made above, while the record
            // itself passes to the holder.
            auto record = std::make_unique<game::VehicleBulldozerComponent>();
            record->model = &model;
            record->scoopCollider = &proxy;
            record->scoopResDropsParent = &blade.transform();
            record->scoopDirtVisual = &heap.transform();
            holder.components.emplace_back(std::move(record));
        };
    }
};

TEST_F(BulldozerTest, TheBladeScoopsAtMostFortyCollectableDropsWhileTheMagnetRestsAndLeavingDropsThem) {
    Player p = MakePlayer();
    MakePad(VT::Bulldozer, {5, 0, 0});
    // 45 bottles and one tyre too heavy for the collector, all in reach of the blade once the
    // hero stands at (20, 0, -2).
    std::vector<game::ResDropComponent*> drops;
    for (int i = 0; i < 45; ++i)
        drops.push_back(MakeDrop(bottle, {18.0f + 0.45f * static_cast<float>(i % 9), 0, -0.5f + 0.45f * (i / 9)}));
    game::ResDropComponent* heavy = MakeDrop(tyre, {20.0f, 0, 1.8f});
    Ride(p, {5, 0, 0});
    ASSERT_EQ(p.slot->currentVehicleType, VT::Bulldozer);
    EXPECT_FALSE(p.collector->isActive) << "the magnet rests while driving";

    MoveTo(p, {20, 0, -2});
    Step(2, 0.02f);
    EXPECT_EQ(p.bulldozer->scoopedResDrops.size(), 40u);
    // One quest increase is raised for each scooped drop, so the five left behind add nothing.
    EXPECT_EQ(probe->questIncreases.size(), 40u);
    EXPECT_EQ(bus->GetCollectorResCount(p.collector, bottle), 0) << "scooped drops are not credited";
    EXPECT_FALSE(heavy->collider->isTrigger) << "too heavy for the collector";
    int left = 0;
    // A scooped drop's collider becomes a trigger, so those still solid are the ones left on the
    // ground: 45 - 40 = 5.
    for (game::ResDropComponent* d : drops) left += d->collider->isTrigger ? 0 : 1;
    EXPECT_EQ(left, 5) << "the 41st drop stays on the ground";
    EXPECT_NEAR(p.bulldozer->scoopDirtVisual->localScale().y, 2.2f, 1e-5f);

    // Leaving lets every scooped drop fall where it is, at rest; the magnet works again.
    std::vector<engine::Vector3> before;
    for (game::ResDropComponent* d : drops) before.push_back(d->owner()->sceneObject->transform().position());
    Ride(p, {5, 0, 0});
    ASSERT_EQ(p.slot->currentVehicleType, VT::None);
    EXPECT_TRUE(p.bulldozer->scoopedResDrops.empty());
    EXPECT_TRUE(p.collector->isActive);
    // Runs over the five unscooped drops as well; after the ride they and the released ones must
    // be in the same state, unparented, solid and moved by physics.
    for (std::size_t i = 0; i < drops.size(); ++i) {
        const engine::Transform& t = drops[i]->owner()->sceneObject->transform();
        EXPECT_EQ(t.parent(), nullptr) << i;
        EXPECT_FALSE(drops[i]->collider->isTrigger) << i;
        EXPECT_FALSE(drops[i]->collider->attachedRigidbody()->isKinematic) << i;
    }
}

TEST_F(BulldozerTest, TheHeapGrowsWithTheLoad) {
    Player p = MakePlayer();
    MakePad(VT::Bulldozer, {5, 0, 0});
    for (int i = 0; i < 20; ++i) MakeDrop(bottle, {18.0f + 0.45f * static_cast<float>(i % 9), 0, 0.45f * (i / 9)});
    Ride(p, {5, 0, 0});
    Step(2, 0.02f);
    // The scale stops at 0.1 instead of shrinking to zero with no load.
    EXPECT_NEAR(p.bulldozer->scoopDirtVisual->localScale().y, 0.1f, 1e-5f) << "empty";
    MoveTo(p, {20, 0, -2});
    Step(2, 0.02f);
    ASSERT_EQ(p.bulldozer->scoopedResDrops.size(), 20u);
    // The height is proportional to the load, 2.2 x 20 / 40 = 1.1; a blend from 0.1 up to 2.2
    // would give 1.15 at half load.
    EXPECT_NEAR(p.bulldozer->scoopDirtVisual->localScale().y, 1.1f, 1e-5f);
}

class WreckingBallTest : public VehicleKindsTest {
protected:
    static constexpr int LEVEL_KEY = 81;
    void SetUp() override {
        VehicleKindsTest::SetUp();
        levelKey = Key("levelKey", LEVEL_KEY);
        // The lambda reads `levelKey` through `this` when a player is made, so the key must exist
        // by then.
        extraPlayer = [this](engine::GameObject& go, game::EntityComponent& holder) {
            engine::GameObject& model = activeScene().CreateGameObject("BallModel", &go.transform());
            model.SetActive(false);
            engine::GameObject& ballGo = activeScene().CreateGameObject("Ball", &model.transform());
            // Level with the pivot, 1.5 m to its side: the swing starts from the horizontal.
            ballGo.transform().set_localPosition({1.5f, 2, 0});
            auto& body = ballGo.AddComponent<engine::Rigidbody>();
            body.mass = 50.0f;
            // Kinematic while parked, so the ball stays in its pose; riding releases it and
            // leaving holds it again.
            body.isKinematic = true;
            auto& hinge = ballGo.AddComponent<engine::HingeJoint>();
            hinge.connectedBody = go.GetComponent<engine::Rigidbody>();
            // In the ball's own space this is the pivot: (1.5, 2, 0) + (-1.5, 0, 0) = (0, 2, 0),
            // the same point as the connected anchor on the player's body. The joint thus starts
            // without strain.
            hinge.anchor = {-1.5f, 0, 0};
            // Turning about z keeps the swing in the x-y plane, so the test can judge it by x and
            // y alone.
            hinge.axis = {0, 0, 1};
            hinge.connectedAnchor = {0, 2, 0};
            auto record = std::make_unique<game::VehicleWreckingBallComponent>();
            record->model = &model;
            record->ball = &body;
            record->hinge = &hinge;
            record->splitterLevelKey = levelKey;
            record->initialSplitterLevel = 2;
            holder.components.emplace_back(std::move(record));
            holder.components.emplace_back(std::make_unique<game::SplitterComponent>());
        };
    }
    game::KeyInt* levelKey = nullptr;
};

TEST_F(WreckingBallTest, TheBallSwingsOnItsHingeUnderTheExtraPullAndTheSplitterTakesItsLevel) {
    Player p = MakePlayer();
    MakePad(VT::WreckingBall, {5, 0, 0});
    game::SplitterComponent* splitter = p.entity->GetComponent<game::SplitterComponent>();
    Ride(p, {5, 0, 0});
    ASSERT_EQ(p.slot->currentVehicleType, VT::WreckingBall);
    EXPECT_TRUE(splitter->isActive);
    EXPECT_EQ(splitter->CurrentLevel(), 2);
    EXPECT_FALSE(p.collector->isActive);
    EXPECT_FALSE(p.ball->ball->isKinematic);

    const engine::Vector3 pivot = p.go->transform().TransformPoint({0, 2, 0});
    const auto ballPos = [&p] { return p.ball->ball->transform().position(); };
    // Under four times gravity a 1.5 m pendulum dropped from the horizontal passes its lowest
    // point after about 0.36 s; under gravity alone only after 0.73 s.
    Step(23, 0.02f);
    EXPECT_NEAR(engine::Vector3::Distance(ballPos(), pivot), 1.5f, 0.02f) << "held on the hinge";
    // On a 1.5 m arm, more than 1 m below the pivot means within about 48 degrees of the lowest
    // point.
    EXPECT_LT(ballPos().y, pivot.y - 1.0f);
    EXPECT_LT(ballPos().x, pivot.x) << "already past the bottom";

    // A level bought while driving applies at once; after leaving the splitter is off.
    bus->OnSetWreckingBallSplitterLevel(p.ball, 4);
    EXPECT_EQ(splitter->CurrentLevel(), 4);
    Ride(p, {5, 0, 0});
    EXPECT_FALSE(splitter->isActive);
    EXPECT_TRUE(p.ball->ball->isKinematic);
    EXPECT_TRUE(p.collector->isActive);

    // The next ride starts with the ball at rest in its first pose.
    Ride(p, {5, 0, 0});
    // The swing of the first ride must leave no trace in the pose. It is read straight after
    // mounting, since further frames would set the released ball swinging.
    EXPECT_EQ(p.ball->ball->transform().localPosition(), engine::Vector3(1.5f, 2, 0));
    EXPECT_EQ(p.ball->ball->velocity(), engine::Vector3::zero());
}

TEST_F(WreckingBallTest, AScaleIncrementMovesTheHingeAnchorWithTheModel) {
    Player p = MakePlayer();
    // Set without a ride, so the increment must take effect on a parked vehicle too.
    bus->OnSetWreckingBallIncrementScale(p.ball, 0.5f);
    EXPECT_FALSE(p.ball->hinge->autoConfigureConnectedAnchor);
    // The anchor height follows the scale, 2 x 1.5 = 3. Left at 2, it would no longer meet the
    // pivot of the enlarged model.
    EXPECT_EQ(p.ball->hinge->connectedAnchor, engine::Vector3(0, 3, 0));
    EXPECT_FLOAT_EQ(p.ball->currentCameraFOVIncrement, 22.5f);
}

}  // namespace
}  // namespace vehicletest
