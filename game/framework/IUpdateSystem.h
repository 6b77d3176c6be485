/*
 * Implementers get one call per MasterSystem::OnUpdate, between the pre-update and post-update
 * systems.
 */
#pragma once

namespace game {

class IUpdateSystem {
public:
    virtual ~IUpdateSystem() = default;
    virtual void OnUpdate(float deltaTime) = 0;
};

}  // namespace game
