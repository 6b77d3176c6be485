/*
 * Registers the bubble record's authored fields and rebuilds its three animation states from them
 * when the record is set up.
 */
#include "game/world/ui/SpeechBubbleUIComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(SpeechBubbleUIComponent, ZX_BASES(game::IComponent), canvas, bubbleRT, text, showDuration, showScaleCurve,
            showRotateZAmplitude, showRotateZCurve, idleDuration, idleRotateZAmplitude, idleRotateZCurve, hideDuration,
            hideScaleCurve, hideRotateZAmplitude, hideRotateZCurve);
ZX_NON_NEGATIVE(SpeechBubbleUIComponent, showDuration, idleDuration, hideDuration);

// Each state is replaced by a newly built one, which zeroes its timers and leaves its done-handler
// empty, so handlers have to be attached after this call.
void SpeechBubbleUIComponent::ResetRuntimeData() {
    using System = SpeechBubbleUISystem;
    currentState = nullptr;
    stateShow = System::State_Show(bubbleRT, showDuration, showScaleCurve, showRotateZAmplitude, showRotateZCurve);
    stateIdle = System::State_Idle(bubbleRT, idleDuration, idleRotateZAmplitude, idleRotateZCurve);
    stateHide = System::State_Hide(bubbleRT, hideDuration, hideScaleCurve, hideRotateZAmplitude, hideRotateZCurve);
}

}  // namespace game
