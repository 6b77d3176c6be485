/*
 * Keeps a process-wide list of enabled cameras and converts points between world, viewport and
 * screen space. OnEnable and OnDisable maintain the list, and main() searches it in order. World
 * points pass through the view matrix, the projection and the divide by w to become viewport
 * points. The way back skips the matrix inverse and rebuilds a camera-local point from the field
 * of view or orthographic size.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
void Forget(Camera* c) {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
}
}  // namespace

Camera::~Camera() { Forget(this); }

// The search keeps a camera from being listed twice; a camera enabled again after being disabled
// goes to the back, which changes what main() finds first.
void Camera::OnEnable() {
    auto& list = Enabled();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() { Forget(this); }

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

float Camera::aspect() const {
    if (aspect_ > 0.0f) return aspect_;
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Matrix4x4 Camera::poseMatrix() const {
    const Transform& t = transform();
    return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    Matrix4x4 flip;
    // Negating z turns the transform's +z forward into the -z the projection expects: a point 5
    // units ahead gets view z = -5. The other entries rely on a default matrix being the identity.
    flip.m(2, 2) = -1.0f;
    return flip * poseMatrix().inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    const float h = orthographicSize, w = orthographicSize * aspect();
    const float n = nearClipPlane, f = farClipPlane;
    Matrix4x4 m;
    m.m(0, 0) = 1.0f / w;
    m.m(1, 1) = 1.0f / h;
    // With the next line this maps view z = -n to -1 and z = -f to 1.
    m.m(2, 2) = -2.0f / (f - n);
    m.m(2, 3) = -(f + n) / (f - n);
    return m;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
    const float distance = -view.z;
    // A point in the camera's plane has no projection; it is put at the centre rather than at
    // infinity.
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, distance};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
    float halfH = orthographicSize;
    // Half the view height at that distance: 60 degrees at distance 10 gives 10 * tan(30°), about
    // 5.77.
    if (!orthographic) halfH = viewport.z * Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // Local z stays positive in front because poseMatrix() is used here, not the flipped view
    // matrix.
    const Vector3 local(nx * halfH * aspect(), ny * halfH, viewport.z);
    return poseMatrix().MultiplyPoint3x4(local);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

}  // namespace engine
