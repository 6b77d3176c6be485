/*
 * Runs layered state machines: each tick advances every layer's time, calls the events passed over
 * and takes at most one transition per layer. Loading a controller turns its names into hashes and
 * state indexes, and `Rebind` copies its parameter defaults and start states into the animator.
 * `Bind` triggers that on first use, so parameters can be set before the first tick. Event
 * handlers run in the middle of a tick and may switch states or destroy the animator; a `Ref` to
 * itself and a generation counter on each layer detect this.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/TickModule.h"

namespace engine {

// 32-bit FNV-1a over the bytes, so case matters. The arithmetic is unsigned because it relies on
// wrapping around.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        // Without the cast, a byte above 127 could be sign-extended and disturb the upper bits of
        // the hash.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// For a state "Run" in a layer "Base", both "Run" and "Base.Run" match.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int h = Animator::StringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash; }

void AnimationClip::OnLoaded() {
    // A stable sort keeps events with equal times in their authored order, which is also the order
    // they are dispatched in.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

// Must run before an animator binds to the controller, because `Rebind` copies the hashes and
// default state indexes computed here.
void AnimatorController::OnLoaded() {
    for (auto& p : parameters) p.nameHash = Animator::StringToHash(p.name);
    auto resolve = [](AnimatorControllerLayer& layer, AnimatorStateTransition& t) {
        // -1 marks an unresolved destination, which `Holds` rejects. The loop does not stop at a
        // match, so the last of several equal names wins.
        t.destination = -1;
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == t.destinationState) t.destination = static_cast<int>(i);
        for (auto& c : t.conditions) c.parameterHash = Animator::StringToHash(c.parameter);
    };
    for (auto& layer : layers) {
        // Falls back to the first state when the default name is empty or matches nothing; -1
        // means the layer has no states to enter.
        layer.defaultStateIndex = layer.states.empty() ? -1 : 0;
        for (size_t i = 0; i < layer.states.size(); ++i) {
            AnimatorState& s = layer.states[i];
            s.nameHash = Animator::StringToHash(s.name);
            s.fullPathHash = Animator::StringToHash(layer.name + "." + s.name);
            s.tagHash = Animator::StringToHash(s.tag);
            if (!layer.defaultState.empty() && s.name == layer.defaultState) layer.defaultStateIndex = static_cast<int>(i);
        }
        for (auto& s : layer.states)
            for (auto& t : s.transitions) resolve(layer, t);
        for (auto& t : layer.anyStateTransitions) resolve(layer, t);
    }
}

// The copy takes over parameter values and layer positions along with `bound_`, so `Bind` sees a
// matching controller and does not reset them. Tick registration is not copied; the copy joins in
// its own `OnEnable`.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      runtimeAnimatorController(other.runtimeAnimatorController),
      speed(other.speed),
      updateMode(other.updateMode),
      keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable),
      bound_(other.bound_),
      params_(other.params_),
      layers_(other.layers_) {}

Animator::~Animator() { TickModule<Animator>::Remove(*this); }

// Called from const accessors, hence the cast. Assigning another controller discards all parameter
// values and layer states at the next access, not at the assignment.
void Animator::Bind() const {
    if (bound_ == runtimeAnimatorController) return;
    const_cast<Animator*>(this)->Rebind();
}

void Animator::Rebind() {
    // Set before the layers are entered, since `Enter` looks up its states through `bound_`.
    bound_ = runtimeAnimatorController;
    params_.clear();
    layers_.clear();
    if (!bound_) return;
    for (const auto& p : bound_->parameters)
        params_.push_back({p.nameHash, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    layers_.resize(bound_->layers.size());
    for (size_t i = 0; i < layers_.size(); ++i) {
        // The first layer starts at full weight whatever was authored for it.
        layers_[i].weight = i == 0 ? 1.0f : bound_->layers[i].defaultWeight;
        if (bound_->layers[i].defaultStateIndex >= 0) Enter(static_cast<int>(i), bound_->layers[i].defaultStateIndex, 0.0f);
    }
}

// Null for an unknown hash. The setters then do nothing and the getters return false or zero, as
// they also do when the parameter has another type.
Animator::Parameter* Animator::Find(int hash) const {
    Bind();
    for (auto& p : params_)
        if (p.hash == hash) return &p;
    return nullptr;
}

void Animator::SetBool(int id, bool value) {
    if (Parameter* p = Find(id); p && p->type == AnimatorControllerParameterType::Bool) p->b = value;
}
// Triggers share the bool storage and can be read here, but `SetBool` does not write them.
bool Animator::GetBool(int id) const {
    const Parameter* p = Find(id);
    return p && (p->type == AnimatorControllerParameterType::Bool || p->type == AnimatorControllerParameterType::Trigger) && p->b;
}
void Animator::SetInteger(int id, int value) {
    if (Parameter* p = Find(id); p && p->type == AnimatorControllerParameterType::Int) p->i = value;
}
int Animator::GetInteger(int id) const {
    const Parameter* p = Find(id);
    return p && p->type == AnimatorControllerParameterType::Int ? p->i : 0;
}
void Animator::SetFloat(int id, float value) {
    if (Parameter* p = Find(id); p && p->type == AnimatorControllerParameterType::Float) p->f = value;
}
float Animator::GetFloat(int id) const {
    const Parameter* p = Find(id);
    return p && p->type == AnimatorControllerParameterType::Float ? p->f : 0.0f;
}
// Stays set until a transition that tests it is taken or `ResetTrigger` is called; time alone does
// not clear it.
void Animator::SetTrigger(int id) {
    if (Parameter* p = Find(id); p && p->type == AnimatorControllerParameterType::Trigger) p->b = true;
}
void Animator::ResetTrigger(int id) {
    if (Parameter* p = Find(id); p && p->type == AnimatorControllerParameterType::Trigger) p->b = false;
}
int Animator::parameterCount() const {
    Bind();
    return static_cast<int>(params_.size());
}

int Animator::layerCount() const {
    Bind();
    return static_cast<int>(layers_.size());
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    Bind();
    if (!bound_) return -1;
    for (size_t i = 0; i < bound_->layers.size(); ++i)
        if (bound_->layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

// `layerCount` binds first, and an index below the count implies a controller, so `bound_` needs
// no null check after the range test. The same holds for the other accessors that start this way.
std::string_view Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return bound_->layers[static_cast<size_t>(layer)].name;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[static_cast<size_t>(layer)].weight;
}

// The weight is stored unclamped; a layer other than the first fires events only while it is above
// zero.
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) return;
    layers_[static_cast<size_t>(layer)].weight = weight;
}

// The caller must have bound the animator and checked the layer index. Null means the layer is in
// no state.
const AnimatorState* Animator::StateOf(int layer) const {
    const Layer& l = layers_[static_cast<size_t>(layer)];
    if (l.state < 0) return nullptr;
    return &bound_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(l.state)];
}

// A state without a clip runs on a one-second cycle.
float Animator::LengthOf(const AnimatorState& s) const {
    // A clip of zero length counts as one second too, so dividing by the result is never a
    // division by zero.
    return s.motion && s.motion->length > 0.0f ? s.motion->length : 1.0f;
}

// Indexes are not checked here. Entering at 0.5 in a two-second clip sets the time to 1 second.
// `fresh` lets the next tick include events lying exactly on the start time, and the generation
// rises even when the same state is re-entered, so a restart from a handler is noticed.
void Animator::Enter(int layer, int state, float normalizedTime) {
    Layer& l = layers_[static_cast<size_t>(layer)];
    l.state = state;
    const AnimatorState& s = bound_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    l.time = normalizedTime * LengthOf(s);
    l.fresh = true;
    ++l.generation;
}

bool Animator::HasState(int layer, int stateId) const {
    if (layer < 0 || layer >= layerCount()) return false;
    for (const auto& s : bound_->layers[static_cast<size_t>(layer)].states)
        if (s.nameHash == stateId || s.fullPathHash == stateId) return true;
    return false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const int hash = StringToHash(stateName);
    Bind();
    bool found = false;
    // This search exists for the warning: the hash overload called below ignores an unknown state
    // silently.
    for (int i = 0; i < static_cast<int>(layers_.size()) && !found; ++i)
        found = (layer < 0 || layer == i) && HasState(i, hash);
    if (!found) {
        Debug::LogWarning("Animator.Play: state \"" + std::string(stateName) + "\" could not be found");
        return;
    }
    Play(hash, layer, normalizedTime);
}

// A negative layer searches all layers, but only the first one that has the state changes.
void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    Bind();
    for (int i = 0; i < static_cast<int>(layers_.size()); ++i) {
        if (layer >= 0 && layer != i) continue;
        const auto& states = bound_->layers[static_cast<size_t>(i)].states;
        for (size_t s = 0; s < states.size(); ++s) {
            if (states[s].nameHash != stateNameHash && states[s].fullPathHash != stateNameHash) continue;
            // Negative infinity leaves a state that is already current running from where it is.
            // For a different state, an infinite time starts it at 0.
            const bool keep = std::isinf(normalizedTime) && normalizedTime < 0.0f &&
                              layers_[static_cast<size_t>(i)].state == static_cast<int>(s);
            if (!keep) Enter(i, static_cast<int>(s), std::isinf(normalizedTime) ? 0.0f : normalizedTime);
            return;
        }
    }
}

// The unnamed fade duration is ignored; the new state takes over at once.
void Animator::CrossFade(int stateNameHash, float, int layer, float normalizedTime) {
    Play(stateNameHash, layer, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= layerCount()) return info;
    const AnimatorState* s = StateOf(layer);
    if (!s) return info;
    const Layer& l = layers_[static_cast<size_t>(layer)];
    info.shortNameHash = s->nameHash;
    info.fullPathHash = s->fullPathHash;
    info.tagHash = s->tagHash;
    info.length = LengthOf(*s);
    // Time is not wrapped at the end of the clip: 2.5 seconds into a two-second clip gives 1.25,
    // looping or not.
    info.normalizedTime = l.time / info.length;
    info.speed = s->speed;
    info.loop = s->motion && s->motion->loop;
    return info;
}

void Animator::OnEnable() {
    // After a disable, the next enable returns parameters and states to the controller's defaults
    // unless the animator is told to keep them. This comes before joining the ticks, so the first
    // tick sees the reset state.
    if (resetOnEnable_ && !keepAnimatorStateOnDisable) Rebind();
    resetOnEnable_ = false;
    TickModule<Animator>::Add(*this);
}

void Animator::OnDisable() {
    TickModule<Animator>::Remove(*this);
    resetOnEnable_ = true;
}

void Animator::Tick(float deltaTime, float unscaledDeltaTime) {
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
}

void Animator::Advance(float deltaTime) {
    Bind();
    if (!bound_) return;
    // Tested after event calls, since a handler can destroy this object and members must not be
    // touched then.
    const Ref<Animator> self(this);
    for (int i = 0; i < static_cast<int>(layers_.size()); ++i) {
        if (!self || !isInitialized()) return;  // a handler destroyed or re-bound us
        Layer& l = layers_[static_cast<size_t>(i)];
        const AnimatorState* s = StateOf(i);
        if (!s) continue;
        // The old time is kept for both steps below: events need the interval covered, and looping
        // exit times need to know what was crossed.
        const float from = l.time;
        const bool includeFrom = l.fresh;
        l.fresh = false;
        l.time += deltaTime * speed * s->speed;
        const unsigned generation = l.generation;
        // Upper layers at zero weight still advance and take transitions, but fire no events.
        if (i == 0 || l.weight > 0.0f) FireEvents(i, from, l.time, includeFrom);
        if (!self || !isInitialized()) return;
        // If a handler entered a state, `from` belongs to the previous one, so transitions wait
        // for the next tick.
        if (layers_[static_cast<size_t>(i)].generation == generation) CheckTransitions(i, from);
    }
}

// Events of the current clip whose times lie in (from, to] of clip time, counting loops of a
// looping clip; [from, to] for a state that has just started. Stops when a handler changes the
// layer's state.
void Animator::FireEvents(int layer, float from, float to, bool includeFrom) {
    const AnimatorState* s = StateOf(layer);
    // Time running backwards fires nothing.
    if (!s || !s->motion || s->motion->events.empty() || to < from) return;
    const AnimationClip& clip = *s->motion;
    const float length = LengthOf(*s);
    const unsigned generation = layers_[static_cast<size_t>(layer)].generation;
    const Ref<Animator> self(this);
    // The open lower end prevents double calls: with ticks 0.4 to 0.5 and 0.5 to 0.6, an event at
    // 0.5 fires in the first only.
    auto due = [&](float t) { return (t > from || (includeFrom && t == from)) && t <= to; };
    if (!clip.loop) {
        for (const AnimationEvent& e : clip.events) {
            // Events authored past the end of a clip that does not loop fire at its end: 1.2 in a
            // one-second clip is due at 1.0.
            if (!due(std::min(e.time, length))) continue;
            Dispatch(e);
            // `self` is tested first, because `layers_` is gone once the animator is destroyed.
            if (!self || layers_[static_cast<size_t>(layer)].generation != generation) return;
        }
        return;
    }
    // Each loop touched is visited. With length 1 and time going from 0.9 to 2.1, `k` runs from 0
    // to 2, and an event at 0.5 fires once, at 1.5.
    const long first = static_cast<long>(std::floor(from / length));
    const long last = static_cast<long>(std::floor(to / length));
    for (long k = first; k <= last; ++k) {
        for (const AnimationEvent& e : clip.events) {
            if (!due(static_cast<float>(k) * length + e.time)) continue;
            Dispatch(e);
            if (!self || layers_[static_cast<size_t>(layer)].generation != generation) return;
        }
    }
}

void Animator::Dispatch(const AnimationEvent& e) {
    GameObject& go = gameObject();
    const Ref<Animator> self(this);
    // By index: a receiver may add components while it runs.
    for (size_t i = 0; i < go.components().size(); ++i) {
        // The cast gives null for components that are not receivers, and those are passed over.
        if (auto* r = dynamic_cast<AnimationEventReceiver*>(go.components()[i].get())) r->OnAnimationEvent(e, *this);
        if (!self) return;
    }
}

// Only tests, changing no parameter: a trigger must survive when another condition of the same
// transition fails. All conditions have to hold.
bool Animator::Holds(const AnimatorStateTransition& t, float prevNorm, float norm, bool loop) const {
    if (t.destination < 0) return false;
    if (t.hasExitTime) {
        // A looping state passes once per loop, on the tick that crosses the exit fraction: with
        // exit time 0.75, going from 1.7 to 1.8 moves the floor from 0 to 1. The second test holds
        // back exit times above 1, so 1.5 does not pass at 0.5. A state that does not loop keeps
        // passing once the time is reached, so conditions may become true later.
        const bool reached = loop ? std::floor(norm - t.exitTime) > std::floor(prevNorm - t.exitTime) && norm >= t.exitTime
                                  : norm >= t.exitTime;
        if (!reached) return false;
    }
    // A transition with neither exit time nor conditions is never taken.
    if (!t.hasExitTime && t.conditions.empty()) return false;
    for (const AnimatorCondition& c : t.conditions) {
        const Parameter* p = Find(c.parameterHash);
        if (!p) return false;
        const float v = p->type == AnimatorControllerParameterType::Float ? p->f : static_cast<float>(p->i);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = p->b; break;
            case AnimatorConditionMode::IfNot: ok = !p->b; break;
            case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v < c.threshold; break;
            // The threshold is cut to a whole number, so 2.7 compares as 2.
            case AnimatorConditionMode::Equals: ok = p->i == static_cast<int>(c.threshold); break;
            case AnimatorConditionMode::NotEqual: ok = p->i != static_cast<int>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears only the triggers the taken transition tests; others stay set for later ticks.
void Animator::Consume(const AnimatorStateTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (Parameter* p = Find(c.parameterHash); p && p->type == AnimatorControllerParameterType::Trigger) p->b = false;
}

// Any-state transitions first, then those of the current state; the first that holds is taken.
// A transition to the state the layer is already in is not taken from any state.
void Animator::CheckTransitions(int layer, float prevTime) {
    const AnimatorState* s = StateOf(layer);
    if (!s) return;
    const Layer& l = layers_[static_cast<size_t>(layer)];
    const float length = LengthOf(*s);
    const float prevNorm = prevTime / length, norm = l.time / length;
    const bool loop = s->motion && s->motion->loop;
    const AnimatorControllerLayer& def = bound_->layers[static_cast<size_t>(layer)];
    for (const auto& t : def.anyStateTransitions) {
        // Without the destination test, a condition that stays true would restart the current
        // state on every tick.
        if (t.destination == l.state || !Holds(t, prevNorm, norm, loop)) continue;
        Consume(t);
        Enter(layer, t.destination, 0.0f);
        return;
    }
    // These may lead back to the current state, which then restarts from 0.
    for (const auto& t : s->transitions) {
        if (!Holds(t, prevNorm, norm, loop)) continue;
        Consume(t);
        Enter(layer, t.destination, 0.0f);
        return;
    }
}

}  // namespace engine
