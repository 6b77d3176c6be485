// Camera interest points with the live camera, and the camera-position detectors.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/dormant/CameraInterestPosComponent.h"
#include "game/dormant/CameraInterestPosSystem.h"
#include "game/dormant/CameraPosDetectorComponent.h"
#include "game/dormant/CameraPosDetectorSystem.h"
#include "game/world/camera/CameraComponent.h"
#include "game/world/camera/CameraSystem.h"
#include "game/world/player/PlayerComponent.h"
#include "tests/game/dormant/DormantFixture.h"

namespace {

using game::CameraInterestPosComponent;

// Runs the interest system and the real camera system together, with a player at the origin and a
// rig 10 up and 10 back. Tests add points, move the player and watch which point the camera holds.
class CameraInterestTest : public zx::test::DormantFixture {
protected:
    void SetUp() override {
        DormantFixture::SetUp();
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        // The interest system is placed ahead of the camera system that relies on its points.
        systems.push_back(std::make_unique<game::CameraInterestPosSystem>());
        systems.push_back(std::make_unique<game::CameraSystem>());
        Start(std::move(systems));
        game::EntityComponent& playerHolder = Holder("Player");
        player = Add<game::PlayerComponent>(playerHolder);
        Init(playerHolder);
        bus->GetPlayer = [this] { return player; };
        game::EntityComponent& rig = Holder("Rig", {0, 10, -10});
        rig.gameObject().transform().set_localEulerAngles({45, 0, 0});
        rig.gameObject().AddComponent<engine::VirtualCamera>();
        camera = Add<game::CameraComponent>(rig);
        Init(rig);
        // Only the camera system is started, and only after the player query and the rig's entity
        // are in place for it.
        System<game::CameraSystem>()->StartGame();
    }
    CameraInterestPosComponent* Point(engine::Vector3 at) {
        game::EntityComponent& holder = Holder("Interest", at);
        CameraInterestPosComponent* p = Add<CameraInterestPosComponent>(holder);
        Init(holder);
        return p;
    }
    void MovePlayer(engine::Vector3 to) { player->owner()->transform->set_position(to); }
    // Compares the camera's offset with the rig's starting offset. The margin of 1 keeps small
    // leftovers of smoothing from counting as a pull.
    bool Pulled() const { return engine::Vector3::Distance(camera->currentFinalPosOffset, {0, 10, -10}) > 1.0f; }

    game::PlayerComponent* player = nullptr;
    game::CameraComponent* camera = nullptr;
};

TEST_F(CameraInterestTest, TheNearestPointInsideTheRadiusWinsAndTheEarlierOnATie) {
    CameraInterestPosComponent* first = Point({2, 0, 0});
    CameraInterestPosComponent* tie = Point({-2, 0, 0});
    CameraInterestPosComponent* nearer = Point({0, 0, 1.5f});
    auto* system = System<game::CameraInterestPosSystem>();
    // The distances are 2, 2 and 1.5, all inside the radius, so the last point added wins on
    // distance and not on order.
    EXPECT_EQ(system->GetNearestInterestPos({0, 0, 0}, 3.0f), nearer);
    EXPECT_EQ(system->GetNearestInterestPos({0, 0, 4.5f}, 3.0f), nullptr) << "3 away: exactly the radius";
    // From here the first two points are both √5 ≈ 2.24 away and the third is 2.5, so the tie
    // decides.
    EXPECT_EQ(system->GetNearestInterestPos({0, 0, -1}, 3.0f), first) << "a tie keeps the earlier point";
    EXPECT_NE(tie, nullptr);
}

// Taking and keeping a point use different limits, 3 and 8, so a player moving near the edge does
// not make the camera flicker between states.
TEST_F(CameraInterestTest, TheCameraTakesAPointNearItsTargetKeepsItUpToTheMaximumAndThenDropsIt) {
    Run(0.6f);
    EXPECT_EQ(camera->currentInterestPos, nullptr);
    CameraInterestPosComponent* point = Point({2, 0, 0});
    Run(0.6f);
    EXPECT_EQ(camera->currentInterestPos, point) << "within the minimum radius of 3";
    EXPECT_TRUE(Pulled());

    MovePlayer({-4, 0, 0});  // 6 from the point: not found, but within the maximum of 8
    Run(3.1f);
    EXPECT_EQ(camera->currentInterestPos, point);
    EXPECT_TRUE(Pulled());

    MovePlayer({-7, 0, 0});  // 9 from it
    Run(3.1f);
    EXPECT_EQ(camera->currentInterestPos, nullptr);
    EXPECT_FALSE(Pulled()) << "the pull is reset";

    // Back at 2 from the point, the camera picks the same one up again, so dropping it was not
    // final.
    MovePlayer({0, 0, 0});
    Run(0.6f);
    ASSERT_EQ(camera->currentInterestPos, point);
    // At 6 away an active point would be kept, as shown above. The drop that follows can therefore
    // only come from switching the point off.
    MovePlayer({-4, 0, 0});
    point->owner()->sceneObject->SetActive(false);
    Run(3.1f);
    EXPECT_EQ(camera->currentInterestPos, nullptr) << "an inactive point is dropped";
}

// Detectors measure from the rig's place, which is the camera position less the camera offset: (1,
// 10, -10) - (0, 10, -10) = (1, 0, 0).
class CameraDetectorTest : public zx::test::DormantFixture {
protected:
    void SetUp() override {
        DormantFixture::SetUp();
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::CameraPosDetectorSystem>());
        Start(std::move(systems));
        engine::GameObject& cam = activeScene().CreateGameObject("Camera");
        cam.set_tag("MainCamera");
        cam.AddComponent<engine::Camera>();
        cam.transform().set_position({1, 10, -10});
        bus->GetCameraOffset = [] { return engine::Vector3(0, 10, -10); };  // the rig stands at (1, 0, 0)
    }
    // Creates a detector and returns a counter that its near event increments. The pointer stays
    // owned by the fixture.
    int* Detector(engine::Vector3 at, int radius) {
        game::EntityComponent& holder = Holder("Detector", at);
        game::CameraPosDetectorComponent* d = Add<game::CameraPosDetectorComponent>(holder);
        d->radius = radius;
        Init(holder);
        // Each counter has its own heap allocation, so the address held by the listener stays
        // valid when the vector grows.
        counts.push_back(std::make_unique<int>(0));
        int* count = counts.back().get();
        d->onCameraIsNear.AddListener([count] { ++*count; });
        return count;
    }
    std::vector<std::unique_ptr<int>> counts;
};

TEST_F(CameraDetectorTest, DetectorsFireEveryTenthOfASecondWhileTheRigIsInsideTheirRadius) {
    // From the rig at x = 1 the distances are 3, 6 and 0. The third detector sits exactly on the
    // rig, so only its zero radius can keep it silent.
    int* inside = Detector({4, 0, 0}, 5);
    int* outside = Detector({7, 0, 0}, 5);
    int* zero = Detector({1, 0, 0}, 0);
    Step(1);
    EXPECT_EQ(*inside, 1);
    // Five more frames are about 0.083 s, still under the tenth of a second between firings.
    Step(5);
    EXPECT_EQ(*inside, 1) << "cooling down";
    Run(1.0f);
    // About ten firings are due; the range leaves room for a gap that takes six or seven whole
    // frames.
    EXPECT_GE(*inside, 9);
    EXPECT_LE(*inside, 11);
    EXPECT_EQ(*outside, 0) << "6 away";
    EXPECT_EQ(*zero, 0) << "radius 0 never fires";

    bus->GetCameraOffset = nullptr;
    const int before = *inside;
    Run(0.5f);
    EXPECT_EQ(*inside, before) << "no check without the camera's offset";
}

}  // namespace
