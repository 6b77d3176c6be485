/*
 * Keeps a process-wide list of enabled virtual cameras and picks from it the one whose pose and
 * lens are written to the real camera. Cameras enter the list in OnEnable and leave it in
 * OnDisable or on destruction. On each update the brain takes its override if that one's object is
 * active, else the winner of the list, and copies the values across.
 */
#include "engine/animation/VirtualCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {
std::vector<VirtualCamera*>& Enabled() {
    static std::vector<VirtualCamera*> list;
    return list;
}
std::uint64_t g_enableCounter = 0;
void Forget(VirtualCamera* c) {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
}
}  // namespace

// The enable order is not copied: a copy starts at 0 and outside the list until its own OnEnable.
VirtualCamera::VirtualCamera(const VirtualCamera& other)
    : Behaviour(other), priority(other.priority), lens(other.lens), follow(other.follow), lookAt(other.lookAt) {}

VirtualCamera::~VirtualCamera() { Forget(this); }

void VirtualCamera::OnEnable() {
    enabledOrder_ = ++g_enableCounter;
    auto& list = Enabled();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void VirtualCamera::OnDisable() { Forget(this); }

VirtualCamera* VirtualCamera::HighestPriority() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : Enabled()) {
        if (!c->isActiveAndEnabled()) continue;
        // With priorities 10, 10 and 5 and enable orders 3, 7 and 9, the second camera wins.
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->enabledOrder_ > best->enabledOrder_))
            best = c;
    }
    return best;
}

VirtualCamera* CameraBrain::activeVirtualCamera() const {
    if (VirtualCamera* o = override_.get(); o && o->gameObject().activeInHierarchy()) return o;
    return VirtualCamera::HighestPriority();
}

void CameraBrain::ManualUpdate() {
    VirtualCamera* live = activeVirtualCamera();
    Camera* camera = GetComponent<Camera>();
    if (!live || !camera) return;
    const Transform& from = live->transform();
    transform().SetPositionAndRotation(from.position(), from.rotation());
    camera->fieldOfView = live->lens.fieldOfView;
    camera->nearClipPlane = live->lens.nearClipPlane;
    camera->farClipPlane = live->lens.farClipPlane;
    camera->orthographicSize = live->lens.orthographicSize;
}

}  // namespace engine
