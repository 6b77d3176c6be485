#pragma once

namespace game {

// As IPreUpdateSystem, after the update phase.
class IPostUpdateSystem {
public:
    virtual ~IPostUpdateSystem() = default;
    virtual void StarPostUpdate() = 0;
    virtual void OnPostUpdate(float deltaTime) = 0;
    virtual bool IsFinishedPostUpdate() = 0;
};

}  // namespace game
