/*
 * Animates values through getter and setter functions and arranges such tweens on the timeline of
 * a sequence. State lives in pooled TweenCore objects owned by TweenModule; a handle pairs a core
 * with a generation and goes dead once the core is killed or reused. Each frame Advance steps the
 * top-level tweens, Step cuts the time into loops, and Render sets the value or moves a sequence's
 * children through ChildGoto. Killing only marks a core, and Sweep recycles it after the walk, so
 * callbacks may kill tweens. Delay, loops and placement are fixed once a tween starts.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Random.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace detail {

namespace {

enum class Kind : std::uint8_t { Value, Sequence };
// Tells which alternative of AnyAccessors is filled; a mismatch makes std::get throw. Shake2 goes
// with the Vector2 accessors and Shake3 with the Vector3 ones.
enum class ValueKind : std::uint8_t { None, Float, Vector2, Vector3, Color, Quaternion, Shake2, Shake3 };

// The getter is read once, at the start or in from(); the setter runs on every render.
template <class T>
struct Accessors {
    std::function<T()> get;
    std::function<void(T)> set;
};

using AnyAccessors = std::variant<std::monostate, Accessors<float>, Accessors<Vector2>, Accessors<Vector3>,
                                  Accessors<Color>, Accessors<Quaternion>>;

// Four floats hold any tweened value (x, y, z, w / r, g, b, a).
struct Value4 {
    float v[4] = {0, 0, 0, 0};
};

// Unused slots stay zero, so loops over all four floats leave them zero for the smaller types.
Value4 Pack(float f) { return {{f, 0, 0, 0}}; }
Value4 Pack(Vector2 a) { return {{a.x, a.y, 0, 0}}; }
Value4 Pack(Vector3 a) { return {{a.x, a.y, a.z, 0}}; }
Value4 Pack(Color c) { return {{c.r, c.g, c.b, c.a}}; }
Value4 Pack(Quaternion q) { return {{q.x, q.y, q.z, q.w}}; }
Vector3 AsVector3(const Value4& p) { return {p.v[0], p.v[1], p.v[2]}; }
Quaternion AsQuaternion(const Value4& p) { return {p.v[0], p.v[1], p.v[2], p.v[3]}; }

struct SequenceItem {
    // Seconds from the beginning of one loop of the sequence. A tween's own delay comes on top of
    // it.
    float start = 0;
    TweenCore* tween = nullptr;  // null for a callback
    std::function<void()> callback;
};

}  // namespace

// One struct serves values and sequences, so that all cores share one pool. Recycle resets it by
// assigning a fresh TweenCore, so a new field returns to its initial value there without further
// work.
struct TweenCore {
    // Raised on kill and again on reuse; a handle with an older number is dead.
    std::uint32_t generation = 1;
    bool inUse = false;
    bool killed = false;
    Kind kind = Kind::Value;

    float duration = 0;
    // Waited once before the first loop, not before each loop. It counts in the tween's own scaled
    // time.
    float delay = 0;
    float timeScale = 1;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    AnimationCurve curve;
    TweenUpdate update = TweenUpdate::Scaled;
    bool autoKill = true;
    bool relative = false;
    bool valuesReady = false;  // start and end fixed (by From) before the start
    // Tells a tween whose target was destroyed from one that never had a target: `target` is null
    // in both cases. `targetId` is only compared, never followed.
    bool hasTarget = false;
    Ref<Object> target;
    const Object* targetId = nullptr;

    bool playing = true;
    // onPlay is due at the next step after the delay; set again whenever playback resumes.
    bool playPending = true;
    bool backwards = false;
    bool started = false;
    bool complete = false;
    float delayElapsed = 0;
    // The current loop, counted from 0, and below it the seconds into that loop before easing.
    int loop = 0;
    float position = 0;

    ValueKind valueKind = ValueKind::None;
    AnyAccessors accessors;
    // `change` is end minus start for the blended types. Rotations use start and end, shakes only
    // start. For a relative tween `end` holds the offset until Startup turns it into a final
    // value.
    Value4 start, end, change;
    // Shake: offsets from the start value, one per direction change, the last one zero.
    std::vector<Vector3> shakePoints;
    float shakeStrength = 0;
    float shakeRandomness = 0;
    int shakeVibrato = 0;
    bool shakeFade = true;

    std::function<void()> onPlay, onStart, onUpdate, onStepComplete, onComplete, onRewind, onKill;

    // A sequence's items by start time; `lastTime` is where its children were last moved to;
    // `fresh`: a forward move from here includes callbacks at exactly `lastTime`.
    std::vector<SequenceItem> items;
    float lastTime = 0;
    // The start time of the item placed last, where Join puts its tween.
    float lastPlaced = 0;
    bool fresh = true;

    // Inside a sequence: the owner, and the child's local time (delay included).
    TweenCore* parent = nullptr;
    float childTime = 0;
};

namespace {

// Runs a user callback; an exception derived from std::exception is logged, so one bad handler
// does not stop the other tweens. False means the tween has been killed, and the caller must then
// stop working on it. The core is still readable, since only Sweep recycles.
bool Call(TweenCore& c, const std::function<void()>& f) {
    if (f) {
        try {
            f();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    return !c.killed;
}

// An endless tween counts as one loop, which gives it a finite length inside a sequence. With
// delay 0.5, duration 2 and 3 loops, Span is 6.5.
float LoopCount(const TweenCore& c) { return c.loops < 0 ? 1.0f : static_cast<float>(c.loops); }
float Span(const TweenCore& c) { return c.delay + c.duration * LoopCount(c); }

float Eased(const TweenCore& c, float t) {
    if (c.ease == Ease::Curve) return EaseCurve(c.curve, t);
    Ease e = c.ease;
    if (e == Ease::Unset) e = c.kind == Kind::Sequence ? Ease::Linear : Ease::OutQuad;
    return EaseValue(e, t, c.overshoot, c.period);
}

// Linear progress in a loop; a tween of no duration is at its end once it played.
float LinearT(const TweenCore& c, float position) { return c.duration > 0 ? position / c.duration : 1.0f; }

// Eased progress for linear progress t of a loop, mirrored on the odd loops of a yoyo.
float Progress(const TweenCore& c, int loop, float t) {
    // At t = 0.25 of loop 1 the ease is read at 0.75, so the way back follows the same curve as
    // the way out.
    if (c.loopType == LoopType::Yoyo && (loop & 1)) return Eased(c, 1.0f - t);
    return Eased(c, t);
}

// f is not clamped: back and elastic eases and incremental loops go past 1 on purpose.
template <class T>
T Blend(const Value4& s, const Value4& ch, float f);
template <>
float Blend<float>(const Value4& s, const Value4& ch, float f) {
    return s.v[0] + ch.v[0] * f;
}
template <>
Vector2 Blend<Vector2>(const Value4& s, const Value4& ch, float f) {
    return {s.v[0] + ch.v[0] * f, s.v[1] + ch.v[1] * f};
}
template <>
Vector3 Blend<Vector3>(const Value4& s, const Value4& ch, float f) {
    return {s.v[0] + ch.v[0] * f, s.v[1] + ch.v[1] * f, s.v[2] + ch.v[2] * f};
}
template <>
Color Blend<Color>(const Value4& s, const Value4& ch, float f) {
    return {s.v[0] + ch.v[0] * f, s.v[1] + ch.v[1] * f, s.v[2] + ch.v[2] * f, s.v[3] + ch.v[3] * f};
}

// Treats the points as segments of equal length, the first one starting at zero. With 4 points, f
// = 0.625 gives x = 2.5: halfway from point 1 to point 2.
Vector3 ShakeOffset(const TweenCore& c, float f) {
    const auto& pts = c.shakePoints;
    if (pts.empty()) return Vector3::zero();
    float x = Mathf::Clamp01(f) * static_cast<float>(pts.size());
    // At f = 1 the index would be one past the end; held at the last point, the blend factor
    // becomes 1 and lands exactly on it.
    int i = std::min(static_cast<int>(x), static_cast<int>(pts.size()) - 1);
    Vector3 from = i == 0 ? Vector3::zero() : pts[static_cast<std::size_t>(i - 1)];
    return Vector3::LerpUnclamped(from, pts[static_cast<std::size_t>(i)], x - static_cast<float>(i));
}

// Declared early because sequences nest: MoveSequence moves children through ChildGoto, which
// renders them and may come back here.
void MoveSequence(TweenCore& seq, float to, bool silent);

// A tween inside a sequence is not checked before each update, so its target is checked here:
// the setter of a destroyed target is never called.
bool TargetGone(const TweenCore& c) { return c.hasTarget && !c.target; }

void RenderValue(TweenCore& c, int loop, float t) {
    if (TargetGone(c)) return;
    float f = Progress(c, loop, t);
    // Each finished loop adds the whole change once more. From 0 with a change of 10, the end of
    // loop 2 gives f = 3 and the value 30.
    if (c.loopType == LoopType::Incremental) f += static_cast<float>(loop);
    switch (c.valueKind) {
        case ValueKind::Float: std::get<Accessors<float>>(c.accessors).set(Blend<float>(c.start, c.change, f)); break;
        case ValueKind::Vector2:
            std::get<Accessors<Vector2>>(c.accessors).set(Blend<Vector2>(c.start, c.change, f));
            break;
        case ValueKind::Vector3:
            std::get<Accessors<Vector3>>(c.accessors).set(Blend<Vector3>(c.start, c.change, f));
            break;
        case ValueKind::Color: std::get<Accessors<Color>>(c.accessors).set(Blend<Color>(c.start, c.change, f)); break;
        case ValueKind::Quaternion:
            // Rotations and shakes take the plain progress without the added loops, so an
            // incremental tween of these kinds repeats instead of building up.
            std::get<Accessors<Quaternion>>(c.accessors)
                .set(Quaternion::SlerpUnclamped(AsQuaternion(c.start), AsQuaternion(c.end), Progress(c, loop, t)));
            break;
        case ValueKind::Shake2: {
            Vector3 p = AsVector3(c.start) + ShakeOffset(c, Progress(c, loop, t));
            std::get<Accessors<Vector2>>(c.accessors).set(Vector2(p.x, p.y));
            break;
        }
        case ValueKind::Shake3:
            std::get<Accessors<Vector3>>(c.accessors).set(AsVector3(c.start) + ShakeOffset(c, Progress(c, loop, t)));
            break;
        case ValueKind::None: break;
    }
}

// Applies loop `loop` at linear progress t: the value, or a sequence's children.
void Render(TweenCore& c, int loop, float t, bool silent = false) {
    if (c.kind == Kind::Value) {
        RenderValue(c, loop, t);
    } else {
        // The ease of a sequence bends its time: the eased progress decides where on the timeline
        // the children are put.
        MoveSequence(c, Progress(c, loop, t) * c.duration, silent);
    }
}

void BuildShake(TweenCore& c) {
    // Vibrato is the number of points per second, with at least two. Vibrato 10 over 0.5 seconds
    // gives 5 points: four offsets and the closing zero.
    int count = std::max(2, static_cast<int>(std::lround(static_cast<float>(c.shakeVibrato) * c.duration)));
    c.shakePoints.clear();
    c.shakePoints.reserve(static_cast<std::size_t>(count));
    bool flat = c.valueKind == ValueKind::Shake2;
    float angle = Random::Range(0.0f, 360.0f);
    float elevation = 0;
    for (int i = 0; i < count - 1; ++i) {
        float len = c.shakeStrength;
        // With 5 points the four offsets have 1, 0.75, 0.5 and 0.25 of the strength.
        if (c.shakeFade) len *= 1.0f - static_cast<float>(i) / static_cast<float>(count - 1);
        // Each offset points opposite to the one before, turned by up to the randomness in degrees
        // to either side.
        if (i > 0) angle += 180.0f + Random::Range(-c.shakeRandomness, c.shakeRandomness);
        if (!flat) elevation = Random::Range(-c.shakeRandomness, c.shakeRandomness) * 0.5f;
        float a = angle * Mathf::Deg2Rad, e = elevation * Mathf::Deg2Rad;
        c.shakePoints.emplace_back(std::cos(a) * std::cos(e) * len, std::sin(a) * std::cos(e) * len,
                                   flat ? 0.0f : std::sin(e) * len);
    }
    c.shakePoints.push_back(Vector3::zero());
}

// Fixes the start value. It runs when the tween first moves, not when it is created, so changes
// made to the value during the delay are taken into account.
void Startup(TweenCore& c) {
    c.started = true;
    if (c.kind == Kind::Sequence) {
        // A sequence reads no value itself; each child starts on its own when the playhead reaches
        // it.
        c.lastTime = 0;
        c.fresh = true;
        return;
    }
    // from() has already fixed both ends, and the getter of a destroyed target must not run.
    if (c.valuesReady || TargetGone(c)) return;
    Value4 now;
    std::visit(
        [&](auto& acc) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(acc)>, std::monostate>) now = Pack(acc.get());
        },
        c.accessors);
    c.start = now;
    if (c.valueKind == ValueKind::Quaternion) {
        // The relative turn is multiplied on the right of the present rotation.
        if (c.relative) c.end = Pack(AsQuaternion(now) * AsQuaternion(c.end));
    } else if (c.valueKind == ValueKind::Shake2 || c.valueKind == ValueKind::Shake3) {
        BuildShake(c);
    } else {
        for (int i = 0; i < 4; ++i) {
            // From 5, a relative end of 3 becomes 8 with change 3; an absolute end of 3 stays,
            // with change -2.
            if (c.relative) c.end.v[i] = now.v[i] + c.end.v[i];
            c.change.v[i] = c.end.v[i] - now.v[i];
        }
    }
    c.valuesReady = true;
}

// Moves a child of a sequence to local time `lt` (its delay included), firing its callbacks.
// A child of no duration sits at its start before its time and at its end from its time on
// (reached going forward; left going backward only once the playhead is before its time).
void ChildGoto(TweenCore& c, float lt, bool forward, bool silent) {
    const float old = c.childTime;
    c.childTime = lt;
    const float full = c.duration * LoopCount(c);
    // Time since the end of the delay, negative while still waiting.
    const float v = lt - c.delay;
    const bool reachedEnd = full > 0 ? v >= full : (forward ? v >= 0 : v > 0);
    if (!c.started) {
        // A child stays unstarted until its delay is over. It thus reads its start value after
        // earlier children have set theirs, and two moves of one object join up.
        if (!(v > 0 || reachedEnd)) return;
        Startup(c);
        if (!silent && !Call(c, c.onStart)) return;
    }
    const int oldLoop = c.loop;
    const bool wasComplete = c.complete;
    int loop = 0;
    float t = 0;
    if (full <= 0) {
        if (reachedEnd) {
            // Without length there is nothing to divide by: the child is either at the start of
            // loop 0 or at the end of its last loop.
            loop = static_cast<int>(LoopCount(c)) - 1;
            t = 1;
        }
        c.position = 0;
    } else {
        float vc = std::clamp(v, 0.0f, full);
        // At the very end the division gives one loop too many. With duration 2 and 3 loops, v = 6
        // gives 3, held at 2; position is then 2 and t is 1.
        loop = std::min(static_cast<int>(vc / c.duration), static_cast<int>(LoopCount(c)) - 1);
        c.position = vc - static_cast<float>(loop) * c.duration;
        t = LinearT(c, c.position);
    }
    c.loop = loop;
    Render(c, loop, t, silent);
    c.complete = reachedEnd;
    // A silent move has by now updated all state, `complete` included, and skips just the
    // callbacks.
    if (silent) return;
    if (!Call(c, c.onUpdate)) return;
    const bool ended = reachedEnd && !wasComplete;
    // One for each loop border crossed in either direction, plus one for the end: a jump from loop
    // 0 to the end of loop 2 gives 3.
    int steps = std::abs(loop - oldLoop) + (ended ? 1 : 0);
    for (int i = 0; i < steps; ++i)
        if (!Call(c, c.onStepComplete)) return;
    // Completion is reported only on the move that reaches the end. A rewind is reported only when
    // going back over the end of the delay; `wasComplete` covers a child of no duration, whose
    // local time never exceeds its delay.
    if (ended) {
        Call(c, c.onComplete);
    } else if (!forward && v <= 0 && (old > c.delay || wasComplete)) {
        Call(c, c.onRewind);
    }
}

void MoveSequence(TweenCore& seq, float to, bool silent) {
    const float from = seq.lastTime;
    const bool fresh = seq.fresh;
    // Stored before the children move, so that a callback which moves this sequence again can be
    // noticed below.
    seq.lastTime = to;
    // No movement means no work, except for a fresh sequence at 0, whose callbacks at time 0 are
    // still due.
    if (to == from && !(fresh && to == 0 && !silent)) return;
    seq.fresh = false;
    auto& items = seq.items;
    if (to >= from) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            SequenceItem& it = items[i];
            if (it.tween) {
                TweenCore& child = *it.tween;
                // A big step past the end still lands exactly on it: start 1, span 2 and `to` = 5
                // give local time 2.
                float lt = std::clamp(to - it.start, 0.0f, Span(child));
                // The second test catches a child whose local time cannot change, such as one with
                // no delay and no duration, once its time has come.
                if (lt != child.childTime || (!child.complete && to >= it.start + Span(child)))
                    ChildGoto(child, lt, true, silent);
            } else if (!silent && ((it.start > from || (fresh && it.start == from)) && it.start <= to)) {
                // Fires for times after `from` up to and including `to`, so a callback on the
                // border of two steps runs once.
                Call(seq, it.callback);
            }
            // A callback killed the sequence or moved it elsewhere; going on would put the
            // remaining children at an outdated time.
            if (seq.killed || seq.lastTime != to) return;
        }
    } else {
        // Backward the items are undone last to first, so when two children set the same value,
        // the earlier one has the last word.
        for (std::size_t i = items.size(); i-- > 0;) {
            SequenceItem& it = items[i];
            if (it.tween) {
                TweenCore& child = *it.tween;
                float lt = std::clamp(to - it.start, 0.0f, Span(child));
                // The mirror of the forward test: a completed child of no length has to go back to
                // its start although its local time stays the same.
                if (lt != child.childTime || (child.complete && to < it.start + Span(child)))
                    ChildGoto(child, lt, false, silent);
            } else if (!silent && it.start >= to && it.start < from) {
                // Backward the range includes `to` and leaves out `from`, where the playhead
                // already stood.
                Call(seq, it.callback);
            }
            if (seq.killed || seq.lastTime != to) return;
        }
    }
}

// The sequence rendered at the end (start) of a loop goes on with a loop that starts at its start
// (end) again: children are moved there without callbacks.
void LoopBoundary(TweenCore& c, bool forward) {
    // A yoyo sequence turns round where it stands, so its children need no jump.
    if (c.kind != Kind::Sequence || c.loopType == LoopType::Yoyo) return;
    if (forward) {
        MoveSequence(c, 0, true);
        // After the move, which clears the flag; otherwise callbacks at time 0 would run in the
        // first loop only.
        c.fresh = true;
    } else {
        MoveSequence(c, c.duration, true);
    }
}

class TweenModule;
// Does not own the module; the runtime does. The destructor clears it, so the next Module() call
// makes a new one.
TweenModule* g_module = nullptr;

class TweenModule final : public RuntimeModule {
public:
    TweenModule() {
        active_.reserve(256);
        free_.reserve(256);
    }
    ~TweenModule() override {
        // Only the current module clears the pointer, so the end of an older one leaves a newer
        // one in place.
        if (g_module == this) g_module = nullptr;
    }

    // Cores are allocated one by one and keep their address when storage_ grows, as handles, items
    // and parent pointers rely on it.
    TweenCore& Acquire(Kind kind) {
        TweenCore* c;
        if (free_.empty()) {
            storage_.push_back(std::make_unique<TweenCore>());
            c = storage_.back().get();
        } else {
            c = free_.back();
            free_.pop_back();
        }
        c->inUse = true;
        c->kind = kind;
        active_.push_back(c);
        return *c;
    }

    // Takes a tween off the stepped list without freeing it. From then on its sequence moves it
    // and is the way to its recycling.
    void Detach(TweenCore& c) {
        auto it = std::find(active_.begin(), active_.end(), &c);
        if (it != active_.end()) active_.erase(it);
    }

    void Advance(float deltaTime, float unscaledDeltaTime) override {
        // Tweens created by callbacks during the walk are appended behind n and take their first
        // step in the next frame.
        const std::size_t n = active_.size();
        for (std::size_t i = 0; i < n; ++i) {
            TweenCore& c = *active_[i];
            if (c.killed || !c.playing) continue;
            Step(c, c.update == TweenUpdate::Scaled ? deltaTime : unscaledDeltaTime);
        }
        Sweep();
    }

    // Moves one top-level tween by dt. Order matters: target check, delay, onPlay, start value,
    // loops, final render, then callbacks. After each callback the step ends if the tween was
    // killed.
    void Step(TweenCore& c, float dt) {
        if (c.hasTarget && !c.target) {
            Kill(c);
            return;
        }
        float delta = dt * c.timeScale;
        if (!c.backwards && c.delayElapsed < c.delay) {
            c.delayElapsed += delta;
            if (c.delayElapsed < c.delay) return;
            // Time beyond the delay is not lost: with delay 1, elapsed 0.9 and a step of 0.25, the
            // tween moves by 0.15. Backward play ignores the delay.
            delta = c.delayElapsed - c.delay;
            c.delayElapsed = c.delay;
        }
        if (c.playPending) {
            c.playPending = false;
            if (!Call(c, c.onPlay)) return;
        }
        if (!c.started) {
            Startup(c);
            if (!Call(c, c.onStart)) return;
        }
        // An endless tween of no length would use up no time per loop and never leave the loop
        // below, so it becomes a single loop.
        if (c.duration <= 0 && c.loops < 0) c.loops = 1;
        int steps = 0;
        bool ended = false, rewound = false;
        float remaining = delta;
        if (!c.backwards) {
            while (true) {
                float room = c.duration - c.position;
                // Strictly less, so landing exactly on the end finishes the loop in this step.
                // With duration 1, position 0.75 and 0.5 to go, the first pass uses 0.25 and the
                // next loop stands at 0.25.
                if (remaining < room) {
                    c.position += remaining;
                    break;
                }
                remaining -= room;
                c.position = c.duration;
                if (c.loops >= 0 && c.loop >= c.loops - 1) {
                    ended = true;
                    break;
                }
                // Each finished loop is shown at its end, so a long frame does not skip a
                // sequence's last children and callbacks.
                Render(c, c.loop, 1.0f);
                if (c.killed) return;
                ++steps;
                ++c.loop;
                c.position = 0;
                LoopBoundary(c, true);
            }
        } else {
            while (true) {
                if (remaining < c.position) {
                    c.position -= remaining;
                    break;
                }
                remaining -= c.position;
                c.position = 0;
                // Backward play ends at the start of loop 0; the delay is not played in reverse.
                if (c.loop == 0) {
                    rewound = true;
                    break;
                }
                Render(c, c.loop, 0.0f);
                if (c.killed) return;
                ++steps;
                --c.loop;
                c.position = c.duration;
                LoopBoundary(c, false);
            }
        }
        // LinearT is 1 for a tween of no duration, so a rewound one needs its 0 given outright.
        Render(c, c.loop, rewound ? 0.0f : LinearT(c, c.position));
        // Once per step, however many loops the step covered; onStepComplete follows once for each
        // finished loop.
        if (c.killed || !Call(c, c.onUpdate)) return;
        if (ended) ++steps;
        for (int i = 0; i < steps; ++i)
            if (!Call(c, c.onStepComplete)) return;
        if (ended) {
            // State is settled before onComplete runs, so the handler may restart the tween.
            c.complete = true;
            c.playing = false;
            if (!Call(c, c.onComplete)) return;
            // A restart from the handler has cleared `complete`, and the tween then lives on.
            if (c.autoKill && c.complete) Kill(c);
        } else if (rewound) {
            // A tween played back to its start only stops; auto-kill applies to completion.
            c.playing = false;
            Call(c, c.onRewind);
        }
    }

    void Complete(TweenCore& c) {
        // An endless tween has no end to jump to.
        if (c.loops < 0 || c.complete) return;
        if (!c.started) {
            // The rest of the delay is skipped and counts as waited, so a later restart without
            // the delay begins at once.
            c.delayElapsed = c.delay;
            Startup(c);
            if (!Call(c, c.onStart)) return;
        }
        c.playPending = false;
        // Jumps straight to the last loop: the loops between are not rendered and onStepComplete
        // does not run. A yoyo of 2 loops thus ends at its start value, as loop 1 is mirrored.
        c.loop = std::max(0, c.loops - 1);
        c.position = c.duration;
        Render(c, c.loop, 1.0f);
        if (c.killed) return;
        c.complete = true;
        c.playing = false;
        if (!Call(c, c.onUpdate) || !Call(c, c.onComplete)) return;
        if (c.autoKill && c.complete) Kill(c);
    }

    // Goes back to the start and stops there. `started` stays set, so the start value is not read
    // again and onStart does not fire a second time.
    void Rewind(TweenCore& c, bool includeDelay, bool notify) {
        if (includeDelay) c.delayElapsed = 0;
        c.playing = false;
        c.playPending = false;
        c.complete = false;
        // Nothing has been rendered yet, so there is no value to put back.
        if (!c.started) return;
        // Taken before the reset below, so that onRewind runs only if the tween had moved.
        bool atStart = c.loop == 0 && c.position == 0;
        c.loop = 0;
        c.position = 0;
        // Silent, so the children of a sequence go back without their callbacks.
        Render(c, 0, 0.0f, true);
        if (c.kind == Kind::Sequence) c.fresh = true;
        if (notify && !atStart) Call(c, c.onRewind);
    }

    void Kill(TweenCore& c) {
        if (c.killed) return;
        c.killed = true;
        // Handles go dead at once, while the core itself waits for Sweep.
        ++c.generation;
        // Runs with the mark already set; a kill from inside the handler finds a dead tween and
        // does nothing.
        Call(c, c.onKill);
    }

    // Marks all tweens nested below, whose handles then go dead too. Their onKill is not called.
    void KillTree(TweenCore& c) {
        for (auto& it : c.items)
            if (it.tween) {
                it.tween->killed = true;
                ++it.tween->generation;
                KillTree(*it.tween);
            }
    }

    int KillMatching(const Object* target, bool complete) {
        int count = 0;
        // Tweens that callbacks create meanwhile are spared; the second test in the loop is for a
        // list that got shorter.
        const std::size_t n = active_.size();
        for (std::size_t i = 0; i < n && i < active_.size(); ++i) {
            TweenCore& c = *active_[i];
            // A null target matches every tween. Nested tweens are not on this list, so they go
            // only with their sequence.
            if (c.killed || (target && c.targetId != target)) continue;
            ++count;
            // This may already kill through auto-kill, in which case the Kill below returns at
            // once. Endless tweens are killed where they stand.
            if (complete) Complete(c);
            Kill(c);
        }
        return count;
    }

    // Paused and delayed tweens count as well; nested ones do not.
    bool IsTweening(const Object* target) const {
        for (auto* c : active_)
            if (!c->killed && c->targetId == target) return true;
        return false;
    }

    // Leaves out tweens killed but not yet swept.
    int ActiveCount() const {
        int n = 0;
        for (auto* c : active_) n += c->killed ? 0 : 1;
        return n;
    }
    int PooledCount() const { return static_cast<int>(free_.size()); }

private:
    // Closes the gaps in place and keeps the order of the survivors, which is the order they are
    // stepped in. The write index never passes the read index.
    void Sweep() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < active_.size(); ++i) {
            TweenCore* c = active_[i];
            if (c->killed) {
                KillTree(*c);
                Recycle(*c);
            } else {
                active_[kept++] = c;
            }
        }
        active_.resize(kept);
    }

    void Recycle(TweenCore& c) {
        // Children go first, while the item list that leads to them still exists.
        for (auto& it : c.items)
            if (it.tween) Recycle(*it.tween);
        // The generation outlives the reset and grows, so handles from the earlier use do not
        // match the next tween in this core.
        std::uint32_t generation = c.generation;
        AnimationCurve curve = std::move(c.curve);
        // The vectors are moved out, emptied and put back, so the next tween reuses their memory.
        std::vector<Vector3> shake = std::move(c.shakePoints);
        std::vector<SequenceItem> items = std::move(c.items);
        curve.SetKeys({});
        shake.clear();
        items.clear();
        // Also drops the callbacks and accessors, and with them whatever they captured.
        c = TweenCore{};
        c.generation = generation + 1;
        c.curve = std::move(curve);
        c.shakePoints = std::move(shake);
        c.items = std::move(items);
        free_.push_back(&c);
    }

    std::vector<std::unique_ptr<TweenCore>> storage_;
    std::vector<TweenCore*> active_;
    std::vector<TweenCore*> free_;
};

// Makes the module on first use and hands it to the current runtime, which then owns it.
TweenModule& Module() {
    if (!g_module) {
        auto module = std::make_unique<TweenModule>();
        g_module = module.get();
        Runtime::current().AdoptModule(std::move(module));
    }
    return *g_module;
}

// For queries and kills: without a module there are no tweens, and none has to be created to say
// so.
TweenModule* ModuleIfAny() { return g_module; }

}  // namespace

// The way for code outside TweenRef to make a handle and to get back to its core. Make stamps the
// handle with the core's present generation.
struct TweenAccess {
    template <class H>
    static H Make(TweenCore& c) {
        H h;
        h.core_ = &c;
        h.generation_ = c.generation;
        return h;
    }
    static TweenCore* Get(const TweenRef& r) { return r.live(); }
};

// Null for an empty handle, a killed tween and a core that has moved on to another tween, so the
// methods below do nothing or return a neutral value on a dead handle.
TweenCore* TweenRef::live() const {
    return core_ && core_->inUse && !core_->killed && core_->generation == generation_ ? core_ : nullptr;
}

namespace {
// Playback controls apply to top-level tweens only.
TweenCore* Controllable(const TweenRef& r) {
    TweenCore* c = TweenAccess::Get(r);
    return c && !c->parent ? c : nullptr;
}
// Settings apply before the tween first starts.
TweenCore* Configurable(TweenCore* c) { return c && !c->started ? c : nullptr; }
}  // namespace

bool TweenRef::IsActive() const { return live() != nullptr; }
// False for a nested tween even while its sequence moves it.
bool TweenRef::IsPlaying() const {
    auto* c = live();
    return c && !c->parent && c->playing;
}
// An auto-killed tween is dead right after completing, so asking later gives false.
bool TweenRef::IsComplete() const {
    auto* c = live();
    return c && c->complete;
}
bool TweenRef::IsBackwards() const {
    auto* c = live();
    return c && c->backwards;
}
// The delay is not included. An endless tween gives -1 with loops included.
float TweenRef::Duration(bool includeLoops) const {
    auto* c = live();
    if (!c) return 0;
    if (!includeLoops) return c->duration;
    return c->loops < 0 ? -1.0f : c->duration * static_cast<float>(c->loops);
}
// In loop 2 of a tween of 1.5 seconds, at position 0.5, the time with loops is 3.5. The delay is
// not counted.
float TweenRef::Elapsed(bool includeLoops) const {
    auto* c = live();
    if (!c) return 0;
    return includeLoops ? static_cast<float>(c->loop) * c->duration + c->position : c->position;
}
int TweenRef::CompletedLoops() const {
    auto* c = live();
    if (!c) return 0;
    // `loop` stays on the last loop at the end: of 3 loops, 2 are complete during the third and 3
    // after it.
    return c->complete ? c->loop + 1 : c->loop;
}
int TweenRef::Loops() const {
    auto* c = live();
    return c ? c->loops : 0;
}
float TweenRef::Delay() const {
    auto* c = live();
    return c ? c->delay : 0;
}
float TweenRef::TimeScale() const {
    auto* c = live();
    return c ? c->timeScale : 0;
}

void TweenRef::Play() const {
    auto* c = Controllable(*this);
    if (!c || c->playing) return;
    // With nothing left in the direction of play there is nothing to resume: a completed tween
    // needs Restart or PlayBackwards, one rewound to its start needs PlayForward.
    if (!c->backwards && c->complete) return;
    if (c->backwards && c->started && c->loop == 0 && c->position == 0) return;
    c->playing = true;
    c->playPending = true;
}
void TweenRef::Pause() const {
    if (auto* c = Controllable(*this)) c->playing = false;
}
void TweenRef::PlayForward() const {
    auto* c = Controllable(*this);
    if (!c) return;
    c->backwards = false;
    Play();
}
void TweenRef::PlayBackwards() const {
    auto* c = Controllable(*this);
    if (!c) return;
    c->backwards = true;
    // Cleared so that the tween can complete again after it is turned forward.
    c->complete = false;
    Play();
}
// Uses Rewind without its callback, then overrides the stopped state Rewind leaves behind.
void TweenRef::Restart(bool includeDelay) const {
    auto* c = Controllable(*this);
    if (!c) return;
    Module().Rewind(*c, includeDelay, false);
    c->backwards = false;
    c->playing = true;
    c->playPending = true;
}
void TweenRef::Rewind(bool includeDelay) const {
    if (auto* c = Controllable(*this)) Module().Rewind(*c, includeDelay, true);
}
void TweenRef::Complete() const {
    if (auto* c = Controllable(*this)) Module().Complete(*c);
}
void TweenRef::Kill(bool complete) const {
    auto* c = Controllable(*this);
    if (!c) return;
    // Completing may already have killed the tween; the second Kill then has no effect.
    if (complete) Module().Complete(*c);
    Module().Kill(*c);
}

void TweenRef::setEase(Ease ease, float overshootOrAmplitude, float period) const {
    if (auto* c = live()) {
        // Curve without a curve falls back to the default ease; setEaseCurve is the way to set
        // one.
        c->ease = ease == Ease::Curve ? Ease::Unset : ease;
        c->overshoot = overshootOrAmplitude;
        c->period = period;
    }
}
void TweenRef::setEaseCurve(const AnimationCurve& curve) const {
    if (auto* c = live()) {
        c->ease = Ease::Curve;
        c->curve.SetKeys(curve.keys());
    }
}
void TweenRef::setDelay(float seconds) const {
    if (auto* c = Configurable(live())) c->delay = std::max(0.0f, seconds);
}
void TweenRef::setLoops(int loops, LoopType type) const {
    if (auto* c = Configurable(live())) {
        // Any negative count means endless and 0 becomes 1, so the rest of the code meets only -1
        // or at least 1.
        c->loops = loops < 0 ? -1 : std::max(1, loops);
        c->loopType = type;
    }
}
void TweenRef::setTimeScale(float scale) const {
    if (auto* c = live()) c->timeScale = scale;
}
void TweenRef::setUpdate(TweenUpdate update) const {
    if (auto* c = live()) c->update = update;
}
void TweenRef::setRelative(bool relative) const {
    if (auto* c = Configurable(live())) c->relative = relative;
}
// Swaps the roles: the given value becomes the start and the present value the end. With 5 present
// and 2 given the tween runs from 2 to 5, or from 7 to 5 when relative.
void TweenRef::from(bool relative) const {
    auto* c = Configurable(live());
    // A second call would take the start value already shown for the end, so it is ignored.
    if (!c || c->kind != Kind::Value || c->valuesReady) return;
    if (c->valueKind == ValueKind::Shake2 || c->valueKind == ValueKind::Shake3) return;
    std::visit(
        [&](auto& acc) {
            using A = std::decay_t<decltype(acc)>;
            if constexpr (!std::is_same_v<A, std::monostate>) {
                using T = decltype(acc.get());
                T now = acc.get();
                Value4 given = c->end;
                Value4 cur = Pack(now);
                if constexpr (std::is_same_v<T, Quaternion>) {
                    c->start = relative ? Pack(now * AsQuaternion(given)) : given;
                } else {
                    for (int i = 0; i < 4; ++i) c->start.v[i] = relative ? cur.v[i] + given.v[i] : given.v[i];
                }
                c->end = cur;
                for (int i = 0; i < 4; ++i) c->change.v[i] = c->end.v[i] - c->start.v[i];
                c->valuesReady = true;
                // Shows the start value now, not when the delay is over.
                Render(*c, 0, 0.0f);
            }
        },
        c->accessors);
}
void TweenRef::setAutoKill(bool autoKill) const {
    if (auto* c = live()) c->autoKill = autoKill;
}
void TweenRef::setTarget(const Object* target) const {
    if (auto* c = live()) {
        // A null target removes the link, and the tween then no longer depends on any object's
        // life.
        c->hasTarget = target != nullptr;
        c->target.reset(const_cast<Object*>(target));
        c->targetId = target;
    }
}
// One function per hook: setting it again replaces the earlier one.
void TweenRef::setHook(Hook hook, std::function<void()> f) const {
    auto* c = live();
    if (!c) return;
    switch (hook) {
        case Hook::Play: c->onPlay = std::move(f); break;
        case Hook::Start: c->onStart = std::move(f); break;
        case Hook::Update: c->onUpdate = std::move(f); break;
        case Hook::StepComplete: c->onStepComplete = std::move(f); break;
        case Hook::Complete: c->onComplete = std::move(f); break;
        case Hook::Rewind: c->onRewind = std::move(f); break;
        case Hook::Kill: c->onKill = std::move(f); break;
    }
}

}  // namespace detail

using detail::TweenAccess;
using detail::TweenCore;

namespace {

// A sequence accepts items until it starts; the child must be a fresh top-level tween.
TweenCore* Placeable(const detail::TweenRef& seq, const detail::TweenRef& child, TweenCore*& childCore) {
    TweenCore* s = TweenAccess::Get(seq);
    childCore = TweenAccess::Get(child);
    if (!s || s->started) return nullptr;
    if (childCore && (childCore == s || childCore->parent || childCore->started)) {
        Debug::LogWarning("Sequence: a tween that is nested, started or the sequence itself cannot be placed");
        childCore = nullptr;
    }
    return s;
}

void Place(TweenCore& s, float at, TweenCore* child, std::function<void()> callback) {
    detail::SequenceItem item;
    item.start = at;
    item.tween = child;
    item.callback = std::move(callback);
    float span = 0;
    if (child) {
        // Off the stepped list, or the child would be moved twice per frame: by itself and by the
        // sequence.
        detail::Module().Detach(*child);
        child->parent = &s;
        child->playing = false;
        child->playPending = false;
        // Measured now, so a child's delay and loops have to be set before it is placed to count
        // in the sequence's length.
        span = detail::Span(*child);
    }
    // Behind items with the same start, so these run in the order they were placed.
    auto pos = std::upper_bound(s.items.begin(), s.items.end(), at,
                                [](float t, const detail::SequenceItem& it) { return t < it.start; });
    s.items.insert(pos, std::move(item));
    s.lastPlaced = at;
    // At duration 3, a span of 1 placed at 1 changes nothing; placed at 2.5 it extends the
    // sequence to 3.5.
    s.duration = std::max(s.duration, at + span);
}

// The new tween is on the active list and plays from the next Advance, which leaves the caller
// time for settings. The getter is not called yet. A negative duration counts as 0.
template <class T>
Tween MakeValue(detail::ValueKind kind, std::function<T()> getter, std::function<void(T)> setter, detail::Value4 end,
                float duration) {
    TweenCore& c = detail::Module().Acquire(detail::Kind::Value);
    c.valueKind = kind;
    c.accessors = detail::Accessors<T>{std::move(getter), std::move(setter)};
    c.end = end;
    c.duration = std::max(0.0f, duration);
    return TweenAccess::Make<Tween>(c);
}

}  // namespace

Sequence& Sequence::Append(const detail::TweenRef& tween) {
    TweenCore* child;
    if (TweenCore* s = Placeable(*this, tween, child); s && child) Place(*s, s->duration, child, nullptr);
    return *this;
}
// Starts together with the item placed last. An interval is not an item, so a Join after
// AppendInterval still goes to the item before it.
Sequence& Sequence::Join(const detail::TweenRef& tween) {
    TweenCore* child;
    if (TweenCore* s = Placeable(*this, tween, child); s && child) Place(*s, s->lastPlaced, child, nullptr);
    return *this;
}
Sequence& Sequence::Insert(float atTime, const detail::TweenRef& tween) {
    TweenCore* child;
    if (TweenCore* s = Placeable(*this, tween, child); s && child) Place(*s, std::max(0.0f, atTime), child, nullptr);
    return *this;
}
// Only lengthens the sequence, so the next Append begins later.
Sequence& Sequence::AppendInterval(float seconds) {
    TweenCore* child;
    if (TweenCore* s = Placeable(*this, detail::TweenRef{}, child)) s->duration += std::max(0.0f, seconds);
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    TweenCore* child;
    TweenCore* s = Placeable(*this, detail::TweenRef{}, child);
    if (!s) return *this;
    float d = std::max(0.0f, seconds);
    // All items shift by the same amount, so the list stays sorted.
    for (auto& it : s->items) it.start += d;
    s->duration += d;
    s->lastPlaced += d;
    return *this;
}
// The callback becomes the item placed last, so a following Join starts at its time.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    TweenCore* child;
    if (TweenCore* s = Placeable(*this, detail::TweenRef{}, child)) Place(*s, s->duration, nullptr, std::move(callback));
    return *this;
}
Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    TweenCore* child;
    if (TweenCore* s = Placeable(*this, detail::TweenRef{}, child))
        Place(*s, std::max(0.0f, atTime), nullptr, std::move(callback));
    return *this;
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    return MakeValue<float>(detail::ValueKind::Float, std::move(getter), std::move(setter), detail::Pack(endValue),
                            duration);
}
Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                 float duration) {
    return MakeValue<Vector2>(detail::ValueKind::Vector2, std::move(getter), std::move(setter),
                              detail::Pack(endValue), duration);
}
Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                 float duration) {
    return MakeValue<Vector3>(detail::ValueKind::Vector3, std::move(getter), std::move(setter),
                              detail::Pack(endValue), duration);
}
Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration) {
    return MakeValue<Color>(detail::ValueKind::Color, std::move(getter), std::move(setter), detail::Pack(endValue),
                            duration);
}
Tween Tweens::To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion endValue,
                 float duration) {
    return MakeValue<Quaternion>(detail::ValueKind::Quaternion, std::move(getter), std::move(setter),
                                 detail::Pack(endValue), duration);
}

namespace {
template <class T>
Tween MakeShake(detail::ValueKind kind, std::function<T()> getter, std::function<void(T)> setter, float duration,
                float strength, int vibrato, float randomness, bool fadeOut) {
    // The end value stays empty: a shake works from its start value and its points alone.
    Tween t = MakeValue<T>(kind, std::move(getter), std::move(setter), {}, duration);
    TweenCore& c = *TweenAccess::Get(t);
    c.shakeStrength = strength;
    c.shakeVibrato = std::max(1, vibrato);
    // Degrees; 0 swings back and forth along one line, 180 allows any direction.
    c.shakeRandomness = std::clamp(randomness, 0.0f, 180.0f);
    c.shakeFade = fadeOut;
    // Linear, so each swing takes equally long; an ease set later replaces it.
    c.ease = Ease::Linear;
    return t;
}
}  // namespace

Tween Tweens::Shake2D(std::function<Vector2()> getter, std::function<void(Vector2)> setter, float duration,
                    float strength, int vibrato, float randomness, bool fadeOut) {
    return MakeShake<Vector2>(detail::ValueKind::Shake2, std::move(getter), std::move(setter), duration, strength,
                              vibrato, randomness, fadeOut);
}
Tween Tweens::Shake3D(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                    float strength, int vibrato, float randomness, bool fadeOut) {
    return MakeShake<Vector3>(detail::ValueKind::Shake3, std::move(getter), std::move(setter), duration, strength,
                              vibrato, randomness, fadeOut);
}

// The lambdas hold a plain pointer. Setting the target ends the tween with the transform, so they
// do not run once it is destroyed.
Tween Tweens::Move(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return To([p] { return p->position(); }, [p](Vector3 v) { p->set_position(v); }, end, duration).SetTarget(t);
}
Tween Tweens::LocalMove(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return To([p] { return p->localPosition(); }, [p](Vector3 v) { p->set_localPosition(v); }, end, duration)
        .SetTarget(t);
}
Tween Tweens::LocalMoveY(Transform& t, float end, float duration) {
    Transform* p = &t;
    return To([p] { return p->localPosition().y; },
              [p](float y) {
                  // x and z are read afresh on each update, so other tweens may move them at the
                  // same time.
                  Vector3 v = p->localPosition();
                  v.y = y;
                  p->set_localPosition(v);
              },
              end, duration)
        .SetTarget(t);
}
Tween Tweens::Scale(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return To([p] { return p->localScale(); }, [p](Vector3 v) { p->set_localScale(v); }, end, duration).SetTarget(t);
}
// Blends the three angles as plain numbers: from 0 to 270 it turns through all 270 degrees, where
// a blend between quaternions may turn another way.
Tween Tweens::LocalRotate(Transform& t, Vector3 endEuler, float duration) {
    Transform* p = &t;
    return To([p] { return p->localEulerAngles(); }, [p](Vector3 v) { p->set_localEulerAngles(v); }, endEuler,
              duration)
        .SetTarget(t);
}
Tween Tweens::LocalRotateQuaternion(Transform& t, Quaternion end, float duration) {
    Transform* p = &t;
    return To([p] { return p->localRotation(); }, [p](Quaternion q) { p->set_localRotation(q); }, end, duration)
        .SetTarget(t);
}

// Plays from the next Advance like any tween, so it has to be filled before then. An empty one has
// no duration and completes on its first step.
Sequence Tweens::CreateSequence() {
    TweenCore& c = detail::Module().Acquire(detail::Kind::Sequence);
    return TweenAccess::Make<Sequence>(c);
}

int Tweens::Kill(const Object& target, bool complete) {
    auto* m = detail::ModuleIfAny();
    return m ? m->KillMatching(&target, complete) : 0;
}
int Tweens::KillAll(bool complete) {
    auto* m = detail::ModuleIfAny();
    return m ? m->KillMatching(nullptr, complete) : 0;
}
bool Tweens::IsTweening(const Object& target) {
    auto* m = detail::ModuleIfAny();
    return m && m->IsTweening(&target);
}
int Tweens::ActiveCount() {
    auto* m = detail::ModuleIfAny();
    return m ? m->ActiveCount() : 0;
}
int Tweens::PooledCount() {
    auto* m = detail::ModuleIfAny();
    return m ? m->PooledCount() : 0;
}

}  // namespace engine
