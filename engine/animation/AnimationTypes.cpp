// Content registration of the animation classes with their authored fields.
#include "engine/animation/AimConstraint.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/RigBuilder.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ZX_REGISTER(AnimationEvent, ZX_NO_BASES, time, functionName, stringParameter, intParameter, floatParameter);
// Events may be authored in any order; `AnimationClip::OnLoaded` sorts them by time.
ZX_REGISTER(AnimationClip, ZX_NO_BASES, length, loop, events);
// Zero remains usable: the animator runs such a clip on a one-second cycle.
ZX_NON_NEGATIVE(AnimationClip, length);
// `nameHash` is not a listed field: `AnimatorController::OnLoaded` derives it from `name`. The
// defaults are copied into each animator when it binds.
ZX_REGISTER(AnimatorControllerParameter, ZX_NO_BASES, name, type, defaultFloat, defaultInt, defaultBool);
ZX_REGISTER(AnimatorCondition, ZX_NO_BASES, mode, parameter, threshold);
// The destination is authored as a state name and resolved to an index on load. A name that no
// state of the same layer has becomes -1, and that transition is never taken.
ZX_REGISTER(AnimatorStateTransition, ZX_NO_BASES, destinationState, hasExitTime, exitTime, conditions);
ZX_REGISTER(AnimatorState, ZX_NO_BASES, name, tag, motion, speed, transitions);
// An empty or unknown `defaultState` selects the layer's first state, and `defaultWeight` has no
// effect on the first layer, which starts at weight 1.
ZX_REGISTER(AnimatorControllerLayer, ZX_NO_BASES, name, defaultWeight, defaultState, states, anyStateTransitions);
ZX_REGISTER(AnimatorController, ZX_NO_BASES, parameters, layers);
// Parameter values and layer positions are not authored here; `Rebind` builds them from the
// controller.
ZX_REGISTER(Animator, ZX_BASES(Behaviour), runtimeAnimatorController, speed, updateMode, keepAnimatorStateOnDisable);

ZX_REGISTER(ConstraintSource, ZX_NO_BASES, sourceTransform, weight);
ZX_REGISTER(AimConstraint, ZX_BASES(Behaviour), constraintActive, weight, sources, rotationAtRest, rotationOffset,
            worldUpVector);
ZX_REGISTER(RigLayer, ZX_NO_BASES, rig, active);
ZX_REGISTER(RigBuilder, ZX_BASES(Behaviour), layers);

ZX_REGISTER(LensSettings, ZX_NO_BASES, fieldOfView, nearClipPlane, farClipPlane, orthographicSize);
ZX_REGISTER(VirtualCamera, ZX_BASES(Behaviour), priority, lens, follow, lookAt);
ZX_REGISTER(CameraBrain, ZX_BASES(Behaviour));

ZX_REGISTER(TimelineClip, ZX_NO_BASES, displayName, start, duration, asset, shotReference);
ZX_NON_NEGATIVE(TimelineClip, duration);
ZX_REGISTER(TrackAsset, ZX_NO_BASES, name, type, muted, clips);
ZX_REGISTER(TimelineAsset, ZX_NO_BASES, tracks, fixedDuration);
ZX_NON_NEGATIVE(TimelineAsset, fixedDuration);
ZX_REGISTER(TimelineBinding, ZX_NO_BASES, track, target);
ZX_REGISTER(ExposedReference, ZX_NO_BASES, name, value);
ZX_REGISTER(PlayableDirector, ZX_BASES(Behaviour), playableAsset, playOnAwake, extrapolationMode, timeUpdateMode,
            initialTime, bindings, references);

}  // namespace engine
