#pragma once
#include <cstdint>
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {

class AnimationCurve;
class Object;
class Transform;

// How a tween with more than one loop starts its next loop: from the start again, in the other
// direction, or from where the previous loop ended (the change added once more per loop).
enum class LoopType : std::uint8_t { Restart = 0, Yoyo = 1, Incremental = 2 };

// Which frame time drives a tween: the scaled time (stops when the time scale is 0) or the
// unscaled one.
enum class TweenUpdate : std::uint8_t { Scaled, Unscaled };

namespace detail {
struct TweenCore;

// Untyped operations behind the handles; every one ignores a handle whose tween is gone.
class TweenRef {
public:
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    // One loop's duration, or every loop's (infinite loops: -1). The delay is not included.
    float Duration(bool includeLoops = true) const;
    // Time played in the current loop, or from the start of the first loop.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;
    float TimeScale() const;

    void Play() const;
    void Pause() const;
    void PlayForward() const;
    void PlayBackwards() const;
    void Restart(bool includeDelay = true) const;
    void Rewind(bool includeDelay = true) const;
    void Complete() const;
    void Kill(bool complete = false) const;

    friend bool operator==(const TweenRef& a, const TweenRef& b) {
        return a.core_ == b.core_ && a.generation_ == b.generation_;
    }

protected:
    TweenCore* live() const;
    void setEase(Ease ease, float overshootOrAmplitude, float period) const;
    void setEaseCurve(const AnimationCurve& curve) const;
    void setDelay(float seconds) const;
    void setLoops(int loops, LoopType type) const;
    void setTimeScale(float scale) const;
    void setUpdate(TweenUpdate update) const;
    void setRelative(bool relative) const;
    void from(bool relative) const;
    void setAutoKill(bool autoKill) const;
    void setTarget(const Object* target) const;
    enum class Hook : std::uint8_t { Play, Start, Update, StepComplete, Complete, Rewind, Kill };
    void setHook(Hook hook, std::function<void()> callback) const;

    TweenCore* core_ = nullptr;
    std::uint32_t generation_ = 0;

    friend struct TweenAccess;
};

// The fluent settings, returning the handle's own type.
template <class Self>
class TweenApi : public TweenRef {
public:
    // overshootOrAmplitude: the back eases' overshoot or the elastic eases' amplitude; period: the
    // elastic period (0 = standard).
    Self& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f) {
        setEase(ease, overshootOrAmplitude, period);
        return self();
    }
    Self& SetEase(const AnimationCurve& curve) {
        setEaseCurve(curve);
        return self();
    }
    // Seconds before the first start; played again by Restart/Rewind with includeDelay, never backwards.
    Self& SetDelay(float seconds) {
        setDelay(seconds);
        return self();
    }
    // loops: 1 or more, or -1 for infinite.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        setLoops(loops, type);
        return self();
    }
    // Speed factor of this tween (2 = twice as fast).
    Self& SetTimeScale(float scale) {
        setTimeScale(scale);
        return self();
    }
    Self& SetUpdate(TweenUpdate update) {
        setUpdate(update);
        return self();
    }
    // The end value is taken as an offset from the start value read at the start.
    Self& SetRelative(bool relative = true) {
        setRelative(relative);
        return self();
    }
    // Plays from the given value to the current one instead: the current value is read now, and the
    // given value (an offset from it when relative) is applied at once.
    Self& From(bool relative = false) {
        from(relative);
        return self();
    }
    // With auto-kill (the default) a tween is killed when it completes; without it, it stays and can
    // be played again (backwards, restarted, rewound) until killed.
    Self& SetAutoKill(bool autoKill = true) {
        setAutoKill(autoKill);
        return self();
    }
    // The object the tween animates: Tweens::Kill(target) finds it, and once the target is destroyed
    // the tween is killed (without completing) before it would touch it again.
    Self& SetTarget(const Object& target) {
        setTarget(&target);
        return self();
    }

    // Callbacks; each replaces the previous one of its kind. See Tween for their order.
    Self& OnPlay(std::function<void()> f) { return hook(Hook::Play, std::move(f)); }
    Self& OnStart(std::function<void()> f) { return hook(Hook::Start, std::move(f)); }
    Self& OnUpdate(std::function<void()> f) { return hook(Hook::Update, std::move(f)); }
    Self& OnStepComplete(std::function<void()> f) { return hook(Hook::StepComplete, std::move(f)); }
    Self& OnComplete(std::function<void()> f) { return hook(Hook::Complete, std::move(f)); }
    Self& OnRewind(std::function<void()> f) { return hook(Hook::Rewind, std::move(f)); }
    Self& OnKill(std::function<void()> f) { return hook(Hook::Kill, std::move(f)); }

private:
    Self& self() { return static_cast<Self&>(*this); }
    Self& hook(Hook h, std::function<void()> f) {
        setHook(h, std::move(f));
        return self();
    }
};

}  // namespace detail

// A handle to a running tween. Handles are small values; once the tween is killed (and its pooled
// storage reused) every handle to it reads as inactive and its operations do nothing.
//
// A new tween plays at once; it reads its start value when it starts (after its delay) and writes
// its value through the setter on every update from then on. Tweens advance in step 4 of the frame.
//
// Callbacks of one update, in this order:
//   OnPlay        the tween enters the playing state: at its first update after the delay, and on
//                 the first update after Play/PlayForward/PlayBackwards/Restart of a tween that
//                 was not playing;
//   OnStart       once in the tween's life, when it first starts (start values read);
//   (the value is applied)
//   OnUpdate      every update that moved it;
//   OnStepComplete once for every loop boundary crossed in either direction, and when the last
//                 loop ends forward;
//   OnComplete    the last loop ended going forward (then the tween stops; killed with auto-kill);
//   OnRewind      the start was reached going backwards (then the tween pauses), or Rewind moved it;
//   OnKill        the tween is killed (auto-kill, Kill, its target destroyed, Tweens::Kill).
// Forward: OnPlay, OnStart, OnUpdate..., OnStepComplete, OnComplete, OnKill.
// Backward (from the end, auto-kill off): OnPlay, OnUpdate..., OnRewind.
// Complete() jumps to the end: OnStart when not started yet, OnUpdate, OnComplete, (OnKill).
class Tween : public detail::TweenApi<Tween> {};

// A timeline of tweens, intervals and callbacks, played as one tween. Items are placed while the
// sequence is built (before its first update): Append at the current end, Join at the start of
// the item placed last, Insert at a time. A tween placed in a sequence is controlled by it only;
// its delay and loops (infinite counts as one) make up its span. Children read their start values
// when the sequence first reaches them. A callback fires each time the playhead passes its time,
// in either direction; the default ease of a sequence is Linear. Killing a sequence kills its
// children (their OnKill is not called); Tweens::Kill(target) looks at top-level tweens only, and
// a child whose target is destroyed stops writing its value.
class Sequence : public detail::TweenApi<Sequence> {
public:
    Sequence& Append(const detail::TweenRef& tween);
    Sequence& Join(const detail::TweenRef& tween);
    Sequence& Insert(float atTime, const detail::TweenRef& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything placed so far later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);
};

// Creating tweens. Every tween needs a running engine (Runtime); the tweens belong to it and end
// with it. The getter and setter are kept for the tween's life; the getter is read once at start.
class Tweens {
public:
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration);
    // Spherical interpolation along the shorter arc; relative means end = start * endValue, and an
    // incremental loop restarts like Restart.
    static Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                    Quaternion endValue, float duration);

    // Shakes a vector around its value at the start and returns it there at the end: `vibrato`
    // direction changes per second of random direction (randomness in degrees, 0 to 180, away from
    // the opposite of the previous direction) with length `strength`, shrinking to 0 towards the end
    // when fadeOut. Deterministic: the directions come from the engine's default Random at start.
    static Tween Shake2D(std::function<Vector2()> getter, std::function<void(Vector2)> setter, float duration,
                       float strength = 1.0f, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween Shake3D(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                       float strength = 1.0f, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

    // Transform tweens, targeting the transform (killed with it).
    static Tween Move(Transform& t, Vector3 end, float duration);
    static Tween LocalMove(Transform& t, Vector3 end, float duration);
    static Tween LocalMoveY(Transform& t, float end, float duration);
    static Tween Scale(Transform& t, Vector3 end, float duration);
    static Tween Scale(Transform& t, float end, float duration) { return Scale(t, Vector3(end, end, end), duration); }
    // Tweens the local Euler angles as numbers, so 0 -> 360 turns a full circle (and beyond).
    static Tween LocalRotate(Transform& t, Vector3 endEuler, float duration);
    static Tween LocalRotateQuaternion(Transform& t, Quaternion end, float duration);

    static Sequence CreateSequence();

    // Kills every top-level tween with this target; returns how many.
    static int Kill(const Object& target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object& target);
    // Top-level tweens alive (not killed), and tween objects ready for reuse.
    static int ActiveCount();
    static int PooledCount();
};

}  // namespace engine
