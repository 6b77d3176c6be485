/*
 * Implementing this interface puts a system on the list that MasterSystem::OnLateUpdate walks.
 */
#pragma once

namespace game {

class ILateUpdateSystem {
public:
    virtual ~ILateUpdateSystem() = default;
    virtual void OnLateUpdate(float deltaTime) = 0;
};

}  // namespace game
