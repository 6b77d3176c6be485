#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace game {

// The marker on the state of the current map group: pops in, then sways while it rides along
// with its state.
class MapsPlayerIcon : public engine::Behaviour {
public:
    MapsPlayerIcon() = default;
    MapsPlayerIcon(const MapsPlayerIcon& other) : Behaviour(other) {}

    engine::Sequence showSequence;
    engine::Sequence idleSequence;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::RoutineHandle corFollow;

    engine::RectTransform* RectTransform() const { return rectTransform.get(); }

    void Awake() override;
    void OnDestroy() override;

    // Keeps the current distance to `target` from now on, every frame.
    void SetFollowRelativePos(engine::RectTransform& target);
    void PlayShowAndIdleSequences();
    void PauseIdleSequence();

private:
    engine::Routine Follow(engine::Ref<engine::RectTransform> target, engine::Vector2 offset);
};

}  // namespace game
