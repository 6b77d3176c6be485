#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Camera;

struct LensSettings {
    static constexpr bool zxRegisteredStruct = true;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 5000.0f;
    float orthographicSize = 10.0f;
};

// A camera pose and lens that a CameraBrain can put on the real camera. Of the enabled virtual
// cameras the one with the highest priority is live; on a tie, the one enabled last.
class VirtualCamera final : public Behaviour {
public:
    VirtualCamera() = default;
    VirtualCamera(const VirtualCamera& other);
    ~VirtualCamera() override;

    int priority = 10;
    LensSettings lens;
    Ref<Transform> follow;
    Ref<Transform> lookAt;

    // The live camera by priority, or null.
    static VirtualCamera* HighestPriority();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t enabledOrder_ = 0;
};

// Sits on the object of a Camera and copies the live virtual camera's pose and lens onto it in
// LateUpdate. A timeline's camera track overrides the choice by priority while one of its shots
// plays.
class CameraBrain final : public Behaviour {
public:
    CameraBrain() = default;
    CameraBrain(const CameraBrain&) = default;

    VirtualCamera* activeVirtualCamera() const;
    void SetOverride(VirtualCamera* camera) { override_.reset(camera); }
    void ClearOverride() { override_.reset(); }
    VirtualCamera* overrideCamera() const { return override_.get(); }

    void LateUpdate() override { ManualUpdate(); }
    // Applies the live camera now.
    void ManualUpdate();

private:
    Ref<VirtualCamera> override_;
};

}  // namespace engine
