/*
 * Checks how the camera maps between world, viewport and screen, and which camera counts as main.
 * The fixture puts a tagged camera at (0, 10, -10), looking at the origin, on a 1080 x 1920
 * screen. Most expected numbers follow from that pose: the origin falls on the screen's centre at
 * a depth of sqrt(200), about 14.14.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

// The tolerance applies to each component separately, not to the distance between the points.
void ExpectNear(const Vector3& a, const Vector3& b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public zx::test::EngineFixture {
protected:
    void SetUp() override {
        // The resolution is global and one case changes it, so it is set before each test and put
        // back in TearDown.
        Screen::SetResolution(1080, 1920);
        Boot([](Scene&) {});
        GameObject& go = activeScene().CreateGameObject("Main Camera");
        go.set_tag("MainCamera");
        go.transform().set_position({0, 10, -10});
        go.transform().LookAt(Vector3::zero());
        camera = &go.AddComponent<Camera>();
    }
    void TearDown() override {
        Screen::SetResolution(1080, 1920);
        EngineFixture::TearDown();
    }
    Camera* camera = nullptr;
};

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMain) {
    GameObject& other = activeScene().CreateGameObject("Other");
    // Enabled but untagged, so it must not step in when the tagged camera is switched off: main is
    // then null.
    other.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    camera->set_enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    camera->set_enabled(true);
    EXPECT_EQ(Camera::main(), camera);
}

TEST_F(CameraTest, TheLookedAtPointIsTheScreenCentreAtItsDistance) {
    const Vector3 s = camera->WorldToScreenPoint(Vector3::zero());
    ExpectNear(s, {540.0f, 960.0f, std::sqrt(200.0f)}, 1e-3f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
    // Up on the screen is towards the camera's up; behind the camera the depth is negative.
    EXPECT_GT(camera->WorldToScreenPoint({0, 1, 0}).y, 960.0f);
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 0}).x, 540.0f);
    // The point is as far behind the camera as the origin is in front of it, so its depth is about
    // -14.14.
    EXPECT_LT(camera->WorldToScreenPoint({0, 20, -20}).z, 0.0f);
}

TEST_F(CameraTest, ScreenAndWorldRoundTrip) {
    // All four lie in front of the camera, since a perspective projection can't be undone at depth
    // zero. The closest, (0.5, 9, -8), has a depth of 3 / sqrt(2), about 2.12.
    const Vector3 points[] = {{0, 0, 0}, {3, -1, 4}, {-7, 2, 12}, {0.5f, 9, -8}};
    for (bool ortho : {false, true}) {
        camera->orthographic = ortho;
        for (const Vector3& p : points) {
            SCOPED_TRACE(testing::Message() << "ortho " << ortho << " point " << p.x << "," << p.y << "," << p.z);
            ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p, 1e-3f);
            ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(p)), p, 1e-3f);
            const Vector3 v = camera->WorldToViewportPoint(p);
            // Results here are pixels, far larger numbers than the world coordinates above, so the
            // tolerance is wider.
            ExpectNear(camera->ViewportToScreenPoint(v), camera->WorldToScreenPoint(p), 1e-2f);
        }
    }
}

TEST_F(CameraTest, FieldOfViewAndScreenSizeChangeTheProjection) {
    const Vector3 p{2, 0, 0};
    const float wide = camera->WorldToScreenPoint(p).x;
    camera->fieldOfView = 30.0f;
    EXPECT_GT(camera->WorldToScreenPoint(p).x, wide);  // a narrower view magnifies
    Screen::SetResolution(1920, 1080);
    EXPECT_FLOAT_EQ(camera->aspect(), 1920.0f / 1080.0f);
    EXPECT_NEAR(camera->WorldToScreenPoint(Vector3::zero()).x, 960.0f, 1e-3f);
    // The top edge of the view at distance d is d * tan(fov / 2) above the centre.
    camera->fieldOfView = 90.0f;
    // The third component is the distance from the camera. At 1 with a 90 degree view the top edge
    // is 1 * tan(45°) = 1 above the centre, whatever the aspect.
    const Vector3 top = camera->ViewportToWorldPoint({0.5f, 1.0f, 1.0f});
    const Vector3 centre = camera->ViewportToWorldPoint({0.5f, 0.5f, 1.0f});
    EXPECT_NEAR((top - centre).magnitude(), 1.0f, 1e-4f);
}

}  // namespace
