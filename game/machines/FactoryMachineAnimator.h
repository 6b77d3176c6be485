#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The working and output animation of a machine, driven by its converter's machine feature.
class FactoryMachineAnimator : public engine::Behaviour {
public:
    FactoryMachineAnimator() = default;
    // A copy finds its own animator when it wakes.
    FactoryMachineAnimator(const FactoryMachineAnimator& other) : engine::Behaviour(other) {}

    void Awake() override;
    // A conversion started.
    void PlayConverting();
    // Everything converted.
    void PlayIdle();
    // One conversion done.
    void PlaySpit();

    engine::Animator* GetAnimator() const { return animator.get(); }

private:
    engine::Ref<engine::Animator> animator;
};

}  // namespace game
