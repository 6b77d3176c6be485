/*
 * Lets a system take part in the fixed-step phase, called through MasterSystem::OnFixedUpdate.
 */
#pragma once

namespace game {

class IFixedUpdateSystem {
public:
    virtual ~IFixedUpdateSystem() = default;
    virtual void OnFixedUpdate(float deltaTime) = 0;
};

}  // namespace game
