#pragma once

namespace game {

// Runs to completion inside one frame, before the update phase: OnPreUpdate repeats until
// IsFinishedPreUpdate, so an implementer that never finishes stalls the frame.
class IPreUpdateSystem {
public:
    virtual ~IPreUpdateSystem() = default;
    virtual void StartPreUpdate() = 0;
    virtual void OnPreUpdate(float deltaTime) = 0;
    virtual bool IsFinishedPreUpdate() = 0;
};

}  // namespace game
