#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

// A view of the world onto the whole screen. The camera looks along its transform's forward
// (+z) with +y up; the transform's scale is ignored. Screen points are in pixels from the
// bottom-left corner with z the distance in front of the camera along its forward axis
// (negative behind it); viewport points are the same with x and y in [0, 1].
class Camera final : public Behaviour {
public:
    Camera() = default;
    Camera(const Camera& other) = default;
    ~Camera() override;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    float depth = 0.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};

    // The first enabled camera tagged "MainCamera" on an active object, in order of enabling; or
    // null.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    // Width over height of the screen unless set explicitly.
    float aspect() const;
    void set_aspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = 0.0f; }
    int pixelWidth() const;
    int pixelHeight() const;

    // World to view space (looking down -z, as the projection expects), and the projection into
    // the clip cube.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Matrix4x4 poseMatrix() const;
    float aspect_ = 0.0f;
};

}  // namespace engine
