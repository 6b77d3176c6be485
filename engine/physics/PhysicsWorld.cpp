#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Hierarchy.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

PhysicsWorld* g_world = nullptr;

constexpr std::uint32_t kNone = CellGrid::kNone;
// A query box covering more fine cells than this tests every collider instead.
constexpr double kMaxQueryCells = 4096;
// Cell coordinates are kept within 21 bits each so that three fit one key.
constexpr int kCellLimit = (1 << 20) - 1;

// Per event kind (in EventKind order), the call a behaviour's class must override to receive it.
constexpr std::uint16_t kEventCalls[] = {BehaviourCalls::TriggerEnter,   BehaviourCalls::TriggerStay,
                                         BehaviourCalls::TriggerExit,    BehaviourCalls::CollisionEnter,
                                         BehaviourCalls::CollisionStay, BehaviourCalls::CollisionExit};

// floor(v * inv) within the cell limits, NaN at 0. Clamping first keeps the conversion exact, and
// floors by hand: without SSE4.1 std::floor is a call, and this runs a few times per body per step.
int FloorCell(float t) {
    if (t != t) return 0;
    const float c = std::clamp(t, static_cast<float>(-kCellLimit), static_cast<float>(kCellLimit));
    const int i = static_cast<int>(c);
    return c < static_cast<float>(i) ? i - 1 : i;
}
int CellOf(float v, float inv) { return FloorCell(v * inv); }
// Vertical cells are offset by half a cell: floors and objects resting on them sit at round
// heights, which would otherwise be cell borders, and put every resting object in two layers.
int CellOfY(float v, float inv) { return FloorCell(v * inv + 0.5f); }

std::uint64_t CellKey(int x, int y, int z) {
    auto u = [](int v) { return static_cast<std::uint64_t>(v + kCellLimit + 1) & 0x1FFFFFu; };
    return u(x) << 42 | u(y) << 21 | u(z);
}

// World shapes and cell items alike.
// All six comparisons at once: which of them fails first is hard to foretell.
template <class A, class B>
bool BoundsOverlap(const A& a, const B& b) {
    return (a.min.x <= b.max.x) & (a.max.x >= b.min.x) & (a.min.y <= b.max.y) & (a.max.y >= b.min.y) &
           (a.min.z <= b.max.z) & (a.max.z >= b.min.z);
}

// The key of the cell holding the low corner of the overlap of two bounds, which both cover: a
// pair met in several cells is tested in that one only.
std::uint64_t LowCornerKey(const Vector3& aMin, const Vector3& bMin, float inv) {
    return CellKey(CellOf(std::max(aMin.x, bMin.x), inv), CellOfY(std::max(aMin.y, bMin.y), inv),
                   CellOf(std::max(aMin.z, bMin.z), inv));
}
std::uint64_t LowCornerKey(const WorldShape& a, const WorldShape& b, float inv) { return LowCornerKey(a.min, b.min, inv); }

void PutFloats(Vector3& to, const Vector3& from) {
    to.x = from.x;
    to.y = from.y;
    to.z = from.z;
}

// The fields a shape of its kind is made of, to the bit; its bounds follow from them.
// The differing bits of two floats; the comparisons of several fields or them together, without a
// branch per field.
std::uint32_t BitDiff(float a, float b) { return std::bit_cast<std::uint32_t>(a) ^ std::bit_cast<std::uint32_t>(b); }
bool SameBits(float a, float b) { return BitDiff(a, b) == 0; }
bool SameBits(const Vector3& a, const Vector3& b) {
    return (BitDiff(a.x, b.x) | BitDiff(a.y, b.y) | BitDiff(a.z, b.z)) == 0;
}
bool SameRotationBits(const Quaternion& a, const Quaternion& b) {
    return (BitDiff(a.x, b.x) | BitDiff(a.y, b.y) | BitDiff(a.z, b.z) | BitDiff(a.w, b.w)) == 0;
}
bool SameShapeBits(const WorldShape& a, const WorldShape& b) {
    if (a.kind != b.kind || !SameBits(a.a, b.a)) return false;
    switch (a.kind) {
        case WorldShape::Kind::Sphere: return SameBits(a.radius, b.radius);
        case WorldShape::Kind::Capsule: return SameBits(a.radius, b.radius) && SameBits(a.b, b.b);
        case WorldShape::Kind::Box:
            return SameBits(a.half, b.half) && SameBits(a.axis[0], b.axis[0]) && SameBits(a.axis[1], b.axis[1]) &&
                   SameBits(a.axis[2], b.axis[2]);
    }
    return false;
}

bool SameShape(const WorldShape& a, const WorldShape& b) {
    return a.kind == b.kind && a.a == b.a && a.b == b.b && a.radius == b.radius && a.half == b.half &&
           a.axis[0] == b.axis[0] && a.axis[1] == b.axis[1] && a.axis[2] == b.axis[2] && a.min == b.min &&
           a.max == b.max;
}

// A body grid entry's flags: whether the cell is the first of the collider's range along x, y and
// z (bits 0, 1, 2). The low corner of two colliders' overlap lies in the cell that is first along
// every axis for one of them or the other, so the flags tell the pair's own cell without working
// it out.
constexpr std::uint32_t kFirstAlongAll = 7;
std::uint32_t FirstFlags(bool x, bool y, bool z) {
    return static_cast<std::uint32_t>(x) | static_cast<std::uint32_t>(y) << 1 | static_cast<std::uint32_t>(z) << 2;
}

template <class Range, class F>
void ForCells(const Range& r, F&& f) {
    for (int x = r.x0; x <= r.x1; ++x)
        for (int y = r.y0; y <= r.y1; ++y)
            for (int z = r.z0; z <= r.z1; ++z) f(CellKey(x, y, z));
}

// The objects a step visits through pointers (bodies, colliders, transforms) lie apart on the
// heap; asking for them a few entries ahead hides most of the wait for memory.
constexpr std::size_t kPrefetchAhead = 16;
void Prefetch(const void* p) { __builtin_prefetch(p); }

// Makes room for at least n in a reused buffer, by doubling: a count that climbs step by step
// allocates a few times only.
template <class T>
void Grow(std::vector<T>& v, std::size_t n) {
    if (v.capacity() < n) v.reserve(std::max(n, 2 * v.capacity()));
}

double CellCount(int x0, int y0, int z0, int x1, int y1, int z1) {
    return (static_cast<double>(x1) - x0 + 1) * (static_cast<double>(y1) - y0 + 1) * (static_cast<double>(z1) - z0 + 1);
}

}  // namespace

template <class T>
void PhysicsWorld::CompactList(std::vector<T*>& list) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]) {
            list[out] = list[i];
            list[out]->slot_.index = static_cast<std::int32_t>(out);
            ++out;
        }
    list.resize(out);
}

template <class T>
void PhysicsWorld::AddTo(std::vector<T*>& list, T& item, std::uint32_t id) {
    if (item.slot_.id != 0) return;
    item.slot_.id = id;
    item.slot_.index = static_cast<std::int32_t>(list.size());
    list.push_back(&item);
}

template <class T>
bool PhysicsWorld::RemoveFrom(std::vector<T*>& list, T& item) {
    if (item.slot_.id == 0) return false;
    auto i = static_cast<std::size_t>(item.slot_.index);
    if (i < list.size() && list[i] == &item) list[i] = nullptr;
    item.slot_.id = 0;
    item.slot_.index = -1;
    return true;
}

PhysicsWorld::PhysicsWorld() { g_world = this; }

PhysicsWorld::~PhysicsWorld() {
    for (auto* c : colliders_)
        if (c) c->slot_.id = 0, c->slot_.index = -1;
    for (auto* b : bodies_)
        if (b) Release(*b);
    for (auto* h : hinges_)
        if (h) h->slot_.id = 0, h->slot_.index = -1;
    if (g_world == this) g_world = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    if (g_world) return *g_world;
    auto owned = std::make_unique<PhysicsWorld>();
    PhysicsWorld& world = *owned;
    Runtime::current().AdoptModule(std::move(owned));
    return world;
}

PhysicsWorld* PhysicsWorld::Existing() { return g_world; }

void PhysicsWorld::Add(Collider& c) {
    if (c.slot_.id != 0) return;
    AddTo(colliders_, c, nextId_++);
    ids_.push_back(c.slot_.id);
}

void PhysicsWorld::Remove(Collider& c) { dirty_ |= RemoveFrom(colliders_, c); }
void PhysicsWorld::Add(Rigidbody& b) {
    if (b.slot_.id != 0) return;
    AddTo(bodies_, b, nextId_++);
    BodyState state;
    state.transform = &b.transform();
    state.velocity = b.velocity_;
    state.dynamic = !b.isKinematic;
    states_.push_back(state);
}
void PhysicsWorld::Remove(Rigidbody& b) {
    if (b.slot_.id == 0) return;
    Release(b);
    dirty_ = true;
}
void PhysicsWorld::Release(Rigidbody& b) {
    if (const Vector3* v = KeptVelocity(b)) b.velocity_ = *v;
    RemoveFrom(bodies_, b);
}
Vector3* PhysicsWorld::KeptVelocity(const Rigidbody& b) {
    if (b.slot_.id == 0) return nullptr;
    const auto i = static_cast<std::size_t>(b.slot_.index);
    return i < bodies_.size() && bodies_[i] == &b ? &states_[i].velocity : nullptr;
}
Vector3* PhysicsWorld::VelocityOf(const Rigidbody& b) { return g_world ? g_world->KeptVelocity(b) : nullptr; }
void PhysicsWorld::Add(HingeJoint& j) { AddTo(hinges_, j, nextId_++); }
void PhysicsWorld::Remove(HingeJoint& j) { dirty_ |= RemoveFrom(hinges_, j); }

std::size_t PhysicsWorld::colliderCount() const {
    return static_cast<std::size_t>(std::count_if(colliders_.begin(), colliders_.end(), [](auto* c) { return c; }));
}

void PhysicsWorld::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    cache_.resize(colliders_.size());
    madeFrom_.resize(colliders_.size());
    bodyCells_.resize(colliders_.size());
    bodyCellRecords_.resize(colliders_.size());
    remap_.assign(colliders_.size(), kNone);
    std::size_t out = 0;
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        if (colliders_[i]) {
            colliders_[out] = colliders_[i];
            ids_[out] = ids_[i];
            cache_[out] = cache_[i];
            madeFrom_[out] = madeFrom_[i];
            bodyCells_[out] = bodyCells_[i];
            bodyCellRecords_[out] = bodyCellRecords_[i];
            colliders_[out]->slot_.index = static_cast<std::int32_t>(out);
            remap_[i] = static_cast<std::uint32_t>(out);
            ++out;
        }
    colliders_.resize(out);
    ids_.resize(out);
    cache_.resize(out);
    madeFrom_.resize(out);
    bodyCells_.resize(out);
    bodyCellRecords_.resize(out);
    // Entries of the colliders that left go with them; the others follow their new positions.
    bodyGrid_.Remap(remap_);
    staticFine_.Remap(remap_);
    staticCoarse_.Remap(remap_);
    ++staticGridVersion_;
    for (std::uint32_t& i : staticHuge_) i = remap_[i];
    std::erase(staticHuge_, kNone);
    staticDirty_ = true;
    // The last step's pairs follow their colliders' new positions, which keeps them in key order;
    // a pair that lost a collider goes, neither carried nor ended by an exit (a collider that left
    // the world hears nothing more of its overlaps).
    std::size_t kept = 0;
    for (const Pair& p : ordered_) {
        const std::uint32_t ia = remap_[p.ia], ib = remap_[p.ib];
        if (ia == kNone || ib == kNone) continue;
        Pair& q = ordered_[kept++];
        q = p;
        q.ia = ia;
        q.ib = ib;
    }
    ordered_.resize(kept);
    out = 0;
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i]) {
            bodies_[out] = bodies_[i];
            states_[out] = states_[i];
            bodies_[out]->slot_.index = static_cast<std::int32_t>(out);
            ++out;
        }
    bodies_.resize(out);
    states_.resize(out);
    CompactList(hinges_);
}

void PhysicsWorld::Simulate(float dt) {
    Compact();
    ConfigureHinges();
    Integrate(dt);
    SolveHinges();
    Refresh();
    FindPairs();
    // Contacts are resolved, and events listed, in key order, which does not depend on the
    // grid's layout.
    MergePairs();
    ResolveContacts();
    // Callbacks, and everything after the step, see the transforms and bodies.
    WriteBackAll();
    Dispatch();
}

bool PhysicsWorld::SyncPose(BodyState& b) {
    if (b.movedPosition || b.movedRotation) return true;  // ahead of a root transform
    const Transform& t = *b.transform;
    b.root = t.parent() == nullptr;
    if (!b.root) return false;
    const std::uint64_t stamp = t.WorldChangeStamp();
    if (stamp != b.stamp) {
        b.pose = RootPose{t.localPosition(), t.localRotation(), t.localScale()};
        b.stamp = stamp;
    }
    return true;
}

void PhysicsWorld::MarkAhead(std::uint32_t index) {
    BodyState& b = states_[index];
    if (!b.ahead) {
        b.ahead = true;
        ahead_.push_back(index);
    }
}

inline void PhysicsWorld::WriteBack(std::uint32_t index) {
    BodyState& b = states_[index];
    b.ahead = false;
    if (b.movedPosition || b.movedRotation) {
        // A root's set_position stores the position as given, and set_rotation stores the
        // normalised rotation, which is the pose's. A body that came back to the pose it started
        // from (one resting on a floor, pushed out of it by what gravity took it in) leaves its
        // transform untouched, unstamped.
        // The transform has no parent, so its stamp is its own: the clock's tick at the last of
        // these calls, or the one the pose was read at.
        Transform& t = *b.transform;
        bool wrote = false;
        if (b.movedPosition && !SameBits(b.pose.position, t.localPosition())) {
            t.set_position(b.pose.position);
            wrote = true;
        }
        if (b.movedRotation && !SameRotationBits(b.pose.rotation, t.localRotation())) {
            t.set_rotation(b.turned);
            wrote = true;
        }
        if (wrote) b.stamp = Transform::ChangeClock();
        b.movedPosition = b.movedRotation = false;
    }
}

void PhysicsWorld::WriteBackAll() {
    // In the order they moved; only the world has run since, so every body is still registered.
    for (std::size_t k = 0; k < ahead_.size(); ++k) {
        if (k + kPrefetchAhead < ahead_.size()) {
            const std::uint32_t next = ahead_[k + kPrefetchAhead];
            states_[next].transform->PrefetchPose();
        }
        const std::uint32_t i = ahead_[k];
        if (states_[i].ahead) WriteBack(i);
    }
    ahead_.clear();
}

void PhysicsWorld::Integrate(float dt) {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        if (i + kPrefetchAhead < bodies_.size() && bodies_[i + kPrefetchAhead]) {
            const Rigidbody* next = bodies_[i + kPrefetchAhead];
            Prefetch(&next->mass);
            Prefetch(&next->accumulated_);
            states_[i + kPrefetchAhead].transform->PrefetchPose();
        }
        Rigidbody* body = bodies_[i];
        if (!body) continue;
        Rigidbody& r = *body;
        BodyState& state = states_[i];
        state.dynamic = !r.isKinematic;
        state.invMass = 1.0f / std::max(r.mass, 1e-7f);
        if (!r.isKinematic) {
            const float invMass = state.invMass;
            Vector3 v = state.velocity;
            if (r.useGravity) v += gravity * dt;
            if (r.accumulated_) v += (r.force_ * invMass + r.accel_) * dt + r.impulse_ * invMass + r.deltaV_;
            v *= std::max(0.0f, 1.0f - r.drag * dt);
            state.velocity = v;

            // Most bodies never turn: with no spin and nothing to start one the angular step
            // below would leave a zero spin and the rotation as they are.
            const Vector3 zero = Vector3::zero();
            const bool turns = r.angularVelocity_ != zero ||
                               (r.accumulated_ && (r.torque_ != zero || r.angularAccel_ != zero ||
                                                   r.angularImpulse_ != zero || r.deltaW_ != zero));
            Vector3 w = zero;
            float wlen = 0.0f;
            if (turns) {
                w = r.angularVelocity_;
                bool torque = r.torque_.sqrMagnitude() > 0 || r.angularImpulse_.sqrMagnitude() > 0;
                float invInertia = torque ? 1.0f / r.Inertia() : 0.0f;
                w += (r.torque_ * invInertia + r.angularAccel_) * dt + r.angularImpulse_ * invInertia + r.deltaW_;
                w *= std::max(0.0f, 1.0f - r.angularDrag * dt);
                float wmax = std::max(0.0f, r.maxAngularVelocity);
                wlen = w.magnitude();
                if (wlen > wmax) {
                    w *= wmax / wlen;
                    wlen = w.magnitude();
                }
            }
            // Written only when it turns, so that a body that does not is only read here.
            if (turns) r.angularVelocity_ = w;

            const bool moves = v.sqrMagnitude() > 0;
            const bool turnsNow = turns && wlen > 1e-9f;
            if ((moves || turnsNow) && SyncPose(state)) {
                if (moves) {
                    state.pose.position = state.pose.position + v * dt;
                    state.movedPosition = true;
                }
                if (turnsNow) {
                    state.turned = Quaternion::AngleAxis(wlen * dt * Mathf::Rad2Deg, w / wlen) * state.pose.rotation;
                    state.pose.rotation = state.turned.normalized();
                    state.movedRotation = true;
                }
                MarkAhead(static_cast<std::uint32_t>(i));
            } else if (moves || turnsNow) {
                // A world pose read through the parents, which may be bodies that moved above.
                WriteBackAll();
                Transform& t = *state.transform;
                if (moves) t.set_position(t.position() + v * dt);
                if (turnsNow) t.set_rotation(Quaternion::AngleAxis(wlen * dt * Mathf::Rad2Deg, w / wlen) * t.rotation());
            }
        }
        if (r.accumulated_) {
            r.force_ = r.accel_ = r.impulse_ = r.deltaV_ = Vector3::zero();
            r.torque_ = r.angularAccel_ = r.angularImpulse_ = r.deltaW_ = Vector3::zero();
            r.accumulated_ = false;
        }
    }
}

void PhysicsWorld::ConfigureHinges() {
    // Before integration, so that the anchor is taken from the pose the joint was set up in.
    for (HingeJoint* j : hinges_) {
        if (!j || j->configured_) continue;
        Rigidbody* body = j->GetComponent<Rigidbody>();
        if (!body) continue;
        j->configured_ = true;
        if (!j->autoConfigureConnectedAnchor) continue;
        Vector3 anchorWorld = body->transform().TransformPoint(j->anchor);
        Rigidbody* other = j->connectedBody.get();
        j->connectedAnchor = other ? other->transform().InverseTransformPoint(anchorWorld) : anchorWorld;
    }
}

void PhysicsWorld::SolveHinges() {
    if (hinges_.empty()) return;
    // Joints work on transforms and bodies, their own and their connected bodies'.
    WriteBackAll();
    for (HingeJoint* j : hinges_) {
        if (!j) continue;
        Rigidbody* body = j->GetComponent<Rigidbody>();
        if (!body || body->slot_.id == 0) continue;
        if (body->isKinematic) continue;
        Transform& t = body->transform();

        Vector3 pivot = j->ConnectedAnchorWorld();
        Quaternion rot = t.rotation();
        Vector3 offset = t.TransformVector(j->anchor);  // from the body's centre to its anchor
        float length = offset.magnitude();
        Vector3 axis = (rot * j->axis).normalized();
        if (axis == Vector3::zero()) axis = rot * Vector3::right();
        Rigidbody* other = j->connectedBody.get();
        Vector3& velocity = states_[static_cast<std::size_t>(body->slot_.index)].velocity;
        Vector3 pivotVelocity = other ? other->velocity() : Vector3::zero();
        Vector3 v = velocity - pivotVelocity;

        if (length < 1e-5f) {
            t.set_position(pivot);
            velocity = pivotVelocity;
            body->angularVelocity_ = axis * Vector3::Dot(body->angularVelocity_, axis);
            continue;
        }
        // Keep the centre on the circle of radius `length` about the pivot, in the plane normal to
        // the axis, and turn the body so that its anchor faces the pivot.
        Vector3 d = t.position() - pivot;
        d -= axis * Vector3::Dot(d, axis);
        Vector3 radial = d.normalized();
        Vector3 offsetInPlane = (offset - axis * Vector3::Dot(offset, axis)).normalized();
        if (radial == Vector3::zero()) radial = -offsetInPlane;
        if (radial == Vector3::zero()) continue;
        if (offsetInPlane != Vector3::zero()) {
            // Signed angle about the axis: exact for the small corrections of every step.
            float angle = std::atan2(Vector3::Dot(Vector3::Cross(offsetInPlane, -radial), axis),
                                     Vector3::Dot(offsetInPlane, -radial));
            t.set_rotation(Quaternion::AngleAxis(angle * Mathf::Rad2Deg, axis) * rot);
        }
        t.set_position(pivot + radial * length);

        v -= radial * Vector3::Dot(v, radial);
        v -= axis * Vector3::Dot(v, axis);
        Vector3 w = Vector3::Cross(radial, v) / length;
        float wmax = std::max(0.0f, body->maxAngularVelocity);
        float wlen = w.magnitude();
        if (wlen > wmax) {
            w *= wmax / wlen;
            v *= wmax / wlen;
        }
        velocity = pivotVelocity + v;
        body->angularVelocity_ = w;
    }
}

void PhysicsWorld::ResetGrids() {
    gridCellSize_ = cellSize;
    ++staticGridVersion_;
    staticFine_.Clear();
    staticCoarse_.Clear();
    staticHuge_.clear();
    for (Cached& k : cache_) k.inStatic = false;
    bodyGrid_.Clear();
    for (BodyCells& b : bodyCells_) b.entered = false;
    staticDirty_ = true;
}

PhysicsWorld::Maker PhysicsWorld::MakerOf(const Collider& c) {
    // The built-in classes are final: the dynamic type is exactly one of these, or another.
    if (dynamic_cast<const SphereCollider*>(&c)) return Maker::Sphere;
    if (dynamic_cast<const BoxCollider*>(&c)) return Maker::Box;
    if (dynamic_cast<const CapsuleCollider*>(&c)) return Maker::Capsule;
    if (dynamic_cast<const MeshCollider*>(&c)) return Maker::Mesh;
    return Maker::Virtual;
}

bool PhysicsWorld::MakeAt(const Collider& c, Maker maker, const RootPose& pose, WorldShape& out) {
    switch (maker) {
        case Maker::Sphere: return static_cast<const SphereCollider&>(c).SphereCollider::ComputeShapeAt(pose, out);
        case Maker::Box: return static_cast<const BoxCollider&>(c).BoxCollider::ComputeShapeAt(pose, out);
        case Maker::Capsule: return static_cast<const CapsuleCollider&>(c).CapsuleCollider::ComputeShapeAt(pose, out);
        case Maker::Mesh: return static_cast<const MeshCollider&>(c).MeshCollider::ComputeShapeAt(pose, out);
        case Maker::Virtual: break;
    }
    return c.ComputeShapeAt(pose, out);
}

bool PhysicsWorld::UpdateShape(const Collider& c, Cached& k, MadeFromTransform& m) {
    const Collider::ShapeKey key = c.shapeKey();
    if (k.made && c.transform().WorldChangeStamp() <= m.madeAt && key == m.key) return false;
    WorldShape s;
    c.ComputeShape(s);
    k.made = true;
    m.madeAt = Transform::ChangeClock();
    m.key = key;
    if (SameShape(s, k.shape)) return false;
    k.shape = s;
    return true;
}

bool PhysicsWorld::RefreshMovingShape(const Collider& c, Cached& k, MadeFromTransform& m) {
    const Collider::ShapeKey key = c.shapeKey();
    if (k.made && c.transform().WorldChangeStamp() <= m.madeAt && key == m.key) return false;
    const WorldShape last = k.shape;
    c.ComputeShape(k.shape);
    k.made = true;
    m.madeAt = Transform::ChangeClock();
    m.key = key;
    return !SameShapeBits(k.shape, last);
}

PhysicsWorld::CellRange PhysicsWorld::RangeOf(const Vector3& lo, const Vector3& hi, float inv) {
#if defined(__SSE2__)
    // The six cells at once, with CellOf's and CellOfY's arithmetic: the same float products and
    // sums, a NaN taken as 0, the clamp, then the floor from a truncation stepped down where it
    // rounded up.
    const __m128 scale = _mm_set1_ps(inv);
    const __m128 t0 = _mm_add_ps(_mm_mul_ps(_mm_setr_ps(lo.x, lo.y, lo.z, hi.x), scale), _mm_setr_ps(0, 0.5f, 0, 0));
    const __m128 t1 = _mm_add_ps(_mm_mul_ps(_mm_setr_ps(hi.y, hi.z, 0, 0), scale), _mm_setr_ps(0.5f, 0, 0, 0));
    const __m128 limit = _mm_set1_ps(static_cast<float>(kCellLimit));
    const __m128 negLimit = _mm_set1_ps(static_cast<float>(-kCellLimit));
    auto floor4 = [&](__m128 t) {
        t = _mm_and_ps(t, _mm_cmpord_ps(t, t));
        const __m128 c = _mm_min_ps(_mm_max_ps(t, negLimit), limit);
        const __m128i i = _mm_cvttps_epi32(c);
        return _mm_add_epi32(i, _mm_castps_si128(_mm_cmplt_ps(c, _mm_cvtepi32_ps(i))));
    };
    alignas(16) std::int32_t a[4], b[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(a), floor4(t0));
    _mm_store_si128(reinterpret_cast<__m128i*>(b), floor4(t1));
    return CellRange{a[0], a[1], a[2], a[3], b[0], b[1]};
#else
    return CellRange{CellOf(lo.x, inv), CellOfY(lo.y, inv), CellOf(lo.z, inv),
                     CellOf(hi.x, inv), CellOfY(hi.y, inv), CellOf(hi.z, inv)};
#endif
}

PhysicsWorld::Level PhysicsWorld::LevelOf(const WorldShape& s, CellRange& r) const {
    float inv = FineInverse();
    for (Level level : {Level::Fine, Level::Coarse}) {
        r = RangeOf(s.min, s.max, inv);
        if (CellCount(r.x0, r.y0, r.z0, r.x1, r.y1, r.z1) <= kMaxCellsPerCollider) return level;
        inv /= kCoarseFactor;
    }
    r = CellRange{};
    return Level::Huge;
}

void PhysicsWorld::EnterStatic(std::uint32_t i) {
    ++staticGridVersion_;
    Cached& k = cache_[i];
    const CellRange& range = madeFrom_[i].range;
    k.level = LevelOf(k.shape, madeFrom_[i].range);
    k.inStatic = true;
    switch (k.level) {
        case Level::Fine: ForCells(range, [&](std::uint64_t key) { staticFine_.Insert(key, i); }); break;
        case Level::Coarse: ForCells(range, [&](std::uint64_t key) { staticCoarse_.Insert(key, i); }); break;
        case Level::Huge: staticHuge_.push_back(i); break;
    }
}

void PhysicsWorld::LeaveStatic(std::uint32_t i) {
    ++staticGridVersion_;
    Cached& k = cache_[i];
    k.inStatic = false;
    switch (k.level) {
        case Level::Fine: ForCells(madeFrom_[i].range, [&](std::uint64_t key) { staticFine_.Erase(key, i); }); break;
        case Level::Coarse: ForCells(madeFrom_[i].range, [&](std::uint64_t key) { staticCoarse_.Erase(key, i); }); break;
        case Level::Huge: std::erase(staticHuge_, i); break;
    }
}

void PhysicsWorld::Refresh() {
    if (gridCellSize_ != cellSize) ResetGrids();
    const std::size_t n = colliders_.size();
    cache_.resize(n);
    madeFrom_.resize(n);
    proxies_.resize(n);
    listenedVersion_ = Hierarchy::version();
    for (std::size_t i = 0; i < n; ++i) {
        // What is read of a collider: its trigger flag and the fields of its class, which end
        // the object (two lines at most, wherever it lies; the built-in classes are this size).
        if (i + kPrefetchAhead < n && colliders_[i + kPrefetchAhead]) {
            const Collider* next = colliders_[i + kPrefetchAhead];
            Prefetch(&next->isTrigger);
            Prefetch(reinterpret_cast<const char*>(next) + sizeof(BoxCollider) - 1);
        }
        Collider* c = colliders_[i];
        if (!c) continue;  // left since the last compaction; its entries go at the next one
        Cached& k = cache_[i];
        if (!k.transform) {
            k.transform = &c->transform();
            k.maker = MakerOf(*c);
        }
        // The body's place in bodies_ is checked there before its registration is asked; a
        // disabled body holds nothing.
        if (k.attachedAt != listenedVersion_) {
            k.attached = c->attachedRigidbody();
            k.listened = c->listenedCalls();
            k.attachedAt = listenedVersion_;
        }
        std::uint32_t body = kNone;
        if (Rigidbody* attached = k.attached) {
            if (k.body < bodies_.size() && bodies_[k.body] == attached)
                body = k.body;
            else if (attached->slot_.id != 0)
                body = k.body = static_cast<std::uint32_t>(attached->slot_.index);
        }
        bool changed = true;
        if (body == kNone) {
            changed = UpdateShape(*c, k, madeFrom_[i]);
        } else {
            // A body's collider is entered afresh every step, so whether its shape changed does
            // not matter: it is made straight into the cache, from the body's pose when it sits
            // on the body's own object without a parent.
            // Made in place over the last one, which is kept aside to tell whether it changed.
            BodyState& b = states_[body];
            const WorldShape last = k.shape;
            // SyncPose's first test, inline: most bodies moved in this step.
            if (!(k.transform == b.transform && (b.movedPosition || b.movedRotation || SyncPose(b)) &&
                  MakeAt(*c, k.maker, b.pose, k.shape))) {
                // From the transform, whose world pose depends on the body's and on any above.
                WriteBackAll();
                changed = RefreshMovingShape(*c, k, madeFrom_[i]);
            } else {
                k.made = false;  // made from the pose: a shape from the transform is made afresh
                changed = !SameShapeBits(k.shape, last);
            }
        }
        // Field by field: a whole temporary copied in stalls on the stores just made to it.
        // Component by component too: the shape was just stored so, and a wider read of it waits.
        Proxy& proxy = proxies_[i];
        PutFloats(proxy.min, k.shape.min);
        PutFloats(proxy.max, k.shape.max);
        proxy.body = body;
        proxy.listened = k.listened;
        const bool trigger = c->isTrigger;
        proxy.trigger = trigger;
        proxy.dynamic = body != kNone && states_[body].dynamic;
        proxy.large = false;
        Rigidbody* const used = body != kNone ? bodies_[body] : nullptr;
        if (!k.seen || changed || k.seenBody != used || k.seenDynamic != proxy.dynamic ||
            k.seenTrigger != proxy.trigger) {
            if (!k.seen || !used || !k.seenBody) staticsChangedAt_ = pairRuns_ + 1;
            k.seen = true;
            k.seenBody = used;
            k.seenDynamic = proxy.dynamic;
            k.seenTrigger = proxy.trigger;
            k.changedAt = pairRuns_ + 1;
        }
        proxy.same = k.changedAt <= pairRuns_;
        const auto index = static_cast<std::uint32_t>(i);
        if (body != kNone) {
            if (k.inStatic) {
                LeaveStatic(index);
                staticDirty_ = true;
            }
        } else if (!k.inStatic) {
            EnterStatic(index);
            staticDirty_ = true;
        } else if (changed) {
            CellRange range;
            if (LevelOf(k.shape, range) != k.level || !(range == madeFrom_[i].range)) {
                LeaveStatic(index);
                EnterStatic(index);
            }
            staticDirty_ = true;
        } else if (k.trigger != trigger) {
            staticDirty_ = true;
        }
        k.trigger = trigger;
    }
}

void PhysicsWorld::RebuildStaticPairs() {
    // Two static colliders meet only when one is a trigger, and their overlap changes only when
    // one of them changes.
    staticDirty_ = false;
    staticPairs_.clear();
    const float inv = FineInverse(), coarseInv = inv / kCoarseFactor;
    auto consider = [&](std::uint32_t i, std::uint32_t j, std::uint64_t key, float cellInv) {
        if (!proxies_[i].trigger && !proxies_[j].trigger) return;
        const WorldShape& a = cache_[i].shape;
        const WorldShape& b = cache_[j].shape;
        if (BoundsOverlap(a, b) && (cellInv == 0 || LowCornerKey(a, b, cellInv) == key)) TestPair(i, j, staticPairs_);
    };
    for (auto [grid, cellInv] : {std::pair{&staticFine_, inv}, std::pair{&staticCoarse_, coarseInv}})
        grid->ForEachCell([&, g = grid, ci = cellInv](std::uint64_t key, std::uint32_t head) {
            for (std::uint32_t e1 = head; e1 != kNone; e1 = g->Next(e1))
                for (std::uint32_t e2 = g->Next(e1); e2 != kNone; e2 = g->Next(e2))
                    consider(g->Item(e1), g->Item(e2), key, ci);
        });
    const std::size_t n = colliders_.size();
    if (staticCoarse_.entriesHeld() != 0)
        for (std::size_t i = 0; i < n; ++i) {
            if (!colliders_[i] || !cache_[i].inStatic || cache_[i].level != Level::Fine) continue;
            const WorldShape& s = cache_[i].shape;
            const CellRange r = RangeOf(s.min, s.max, coarseInv);
            ForCells(r, [&](std::uint64_t key) {
                for (std::uint32_t e = staticCoarse_.Head(key); e != kNone; e = staticCoarse_.Next(e))
                    consider(static_cast<std::uint32_t>(i), staticCoarse_.Item(e), key, coarseInv);
            });
        }
    for (std::uint32_t h : staticHuge_)
        for (std::uint32_t k = 0; k < n; ++k) {
            if (k == h || !colliders_[k] || !cache_[k].inStatic) continue;
            if (cache_[k].level == Level::Huge && k < h) continue;
            consider(h, k, 0, 0);
        }
}

void PhysicsWorld::RebuildDirectStatics() {
    // A few big static colliders are cheaper to test against every body than to meet in cells.
    directStatics_.assign(staticHuge_.begin(), staticHuge_.end());
    std::size_t coarseCount = 0;
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        coarseCount += colliders_[i] && cache_[i].inStatic && cache_[i].level == Level::Coarse;
    coarseGrid_ = coarseCount > kDirectCoarse;
    if (coarseGrid_) return;
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        if (colliders_[i] && cache_[i].inStatic && cache_[i].level == Level::Coarse)
            directStatics_.push_back(static_cast<std::uint32_t>(i));
}

namespace {

// Where a cell stands among the cells of a range, in ForCells order.
template <class Range>
std::size_t CellOrdinal(const Range& r, int x, int y, int z) {
    return (static_cast<std::size_t>(x - r.x0) * static_cast<std::size_t>(r.y1 - r.y0 + 1) +
            static_cast<std::size_t>(y - r.y0)) *
               static_cast<std::size_t>(r.z1 - r.z0 + 1) +
           static_cast<std::size_t>(z - r.z0);
}
template <class Range>
bool Covers(const Range& r, int x, int y, int z) {
    return x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1 && z >= r.z0 && z <= r.z1;
}

}  // namespace

void PhysicsWorld::EnterBodyGrid(std::uint32_t i, const CellRange& r) {
    BodyCells& place = bodyCells_[i];
    place.range = r;
    place.entered = true;
    place.nearAt = 0;
    std::uint32_t* const kept = bodyCellRecords_[i].cell;
    std::size_t k = 0;
    for (int x = r.x0; x <= r.x1; ++x)
        for (int y = r.y0; y <= r.y1; ++y)
            for (int z = r.z0; z <= r.z1; ++z, ++k) {
                const std::uint32_t c =
                    bodyGrid_.Insert(CellKey(x, y, z), BodyGrid::Entry(i, FirstFlags(x == r.x0, y == r.y0, z == r.z0)));
                if (k < BodyCellRecords::kKept) kept[k] = c;
            }
}

void PhysicsWorld::LeaveBodyGrid(std::uint32_t i) {
    BodyCells& place = bodyCells_[i];
    place.entered = false;
    const CellRange& r = place.range;
    const std::uint32_t* const kept = bodyCellRecords_[i].cell;
    std::size_t k = 0;
    for (int x = r.x0; x <= r.x1; ++x)
        for (int y = r.y0; y <= r.y1; ++y)
            for (int z = r.z0; z <= r.z1; ++z, ++k) {
                const std::uint32_t e = BodyGrid::Entry(i, FirstFlags(x == r.x0, y == r.y0, z == r.z0));
                if (k < BodyCellRecords::kKept)
                    bodyGrid_.EraseFrom(kept[k], e);
                else
                    bodyGrid_.Erase(CellKey(x, y, z), e);
            }
}

void PhysicsWorld::MoveInBodyGrid(std::uint32_t i, const CellRange& to) {
    BodyCells& place = bodyCells_[i];
    const CellRange from = place.range;
    std::uint32_t* const kept = bodyCellRecords_[i].cell;
    std::uint32_t next[BodyCellRecords::kKept];
    // Cells it stays in keep their entries (with the flags put right), cells it leaves lose them,
    // and the new ones get them.
    std::size_t k = 0;
    for (int x = from.x0; x <= from.x1; ++x)
        for (int y = from.y0; y <= from.y1; ++y)
            for (int z = from.z0; z <= from.z1; ++z, ++k) {
                const std::uint32_t was = BodyGrid::Entry(i, FirstFlags(x == from.x0, y == from.y0, z == from.z0));
                std::uint32_t c = k < BodyCellRecords::kKept ? kept[k] : BodyGrid::kNone;
                if (!Covers(to, x, y, z)) {
                    if (c != BodyGrid::kNone)
                        bodyGrid_.EraseFrom(c, was);
                    else
                        bodyGrid_.Erase(CellKey(x, y, z), was);
                    continue;
                }
                if (c == BodyGrid::kNone) c = bodyGrid_.CellOf(CellKey(x, y, z));
                const std::uint32_t now = BodyGrid::Entry(i, FirstFlags(x == to.x0, y == to.y0, z == to.z0));
                if (now != was) bodyGrid_.Replace(c, was, now);
                if (const std::size_t at = CellOrdinal(to, x, y, z); at < BodyCellRecords::kKept) next[at] = c;
            }
    k = 0;
    for (int x = to.x0; x <= to.x1; ++x)
        for (int y = to.y0; y <= to.y1; ++y)
            for (int z = to.z0; z <= to.z1; ++z, ++k) {
                if (Covers(from, x, y, z)) continue;
                const std::uint32_t c =
                    bodyGrid_.Insert(CellKey(x, y, z), BodyGrid::Entry(i, FirstFlags(x == to.x0, y == to.y0, z == to.z0)));
                if (k < BodyCellRecords::kKept) next[k] = c;
            }
    std::copy_n(next, std::min(k, BodyCellRecords::kKept), kept);
    place.range = to;
    place.nearAt = 0;
}

void PhysicsWorld::SortFound() {
    // Ids grow with positions in colliders_, so key order is the order of (ia, ib). A stable
    // counting sort by ia, in time linear in the pairs and colliders, leaves the pairs of each
    // first collider in the order they were met, which is mostly key order already: a collider
    // meets the bodies around it in their order. What is not is put in order after. Two entries
    // of one key are of one pair tested twice, alike to the bit.
    const std::size_t count = pairs_.size();
    for (auto* v : {&pairOrder_, &pairScratch_}) Grow(*v, pairs_.capacity());
    pairOrder_.resize(count);
    auto byKey = [](const PairEntry& a, const PairEntry& b) { return a.key < b.key; };
    auto order = [&](PairEntry* first, std::size_t size) {
        std::size_t k = 1;
        while (k < size && first[k - 1].key < first[k].key) ++k;
        if (k >= size) return;
        if (size - k > 16) {
            std::sort(first, first + size, byKey);
            return;
        }
        for (; k < size; ++k)
            for (std::size_t m = k; m > 0 && first[m].key < first[m - 1].key; --m) std::swap(first[m], first[m - 1]);
    };
    if (count < 32) {
        for (std::size_t k = 0; k < count; ++k) pairOrder_[k] = PairEntry{pairs_[k].key, static_cast<std::uint32_t>(k)};
        order(pairOrder_.data(), count);
        return;
    }
    const std::size_t n = colliders_.size();
    pairScratch_.resize(count);
    // Pairs of one first collider often come one after another (a static collider meeting the
    // bodies on it): such a run is counted, and placed, in a register rather than through
    // memory, one increment waiting on the last.
    pairStart_.assign(n + 1, 0);
    std::uint32_t runIa = pairs_[0].ia, run = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const Pair& p = pairs_[k];
        pairScratch_[k] = PairEntry{p.key, static_cast<std::uint32_t>(k)};
        if (p.ia != runIa) {
            pairStart_[runIa + 1] += run;
            runIa = p.ia;
            run = 0;
        }
        ++run;
    }
    pairStart_[runIa + 1] += run;
    for (std::size_t i = 1; i <= n; ++i) pairStart_[i] += pairStart_[i - 1];
    runIa = pairs_[0].ia;
    std::uint32_t at = pairStart_[runIa];
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t ia = pairs_[k].ia;
        if (ia != runIa) {
            pairStart_[runIa] = at;
            runIa = ia;
            at = pairStart_[ia];
        }
        pairOrder_[at++] = pairScratch_[k];
    }
    pairStart_[runIa] = at;
    // pairStart_[i] is now where the pairs of ia = i end.
    std::uint32_t begin = 0;
    for (std::size_t i = 0; i < n && begin < count; ++i) {
        const std::uint32_t end = pairStart_[i];
        if (end - begin > 1) order(pairOrder_.data() + begin, end - begin);
        begin = end;
    }
}

bool PhysicsWorld::Carries(const Pair& last) const {
    const Proxy& a = proxies_[last.ia];
    const Proxy& b = proxies_[last.ib];
    return a.same && b.same && (a.body != kNone || b.body != kNone);
}

void PhysicsWorld::FindPairs() {
    pairs_.clear();
    // As many pairs as colliders is common; the buffers sized by the pairs follow pairs_, so that
    // overlaps starting and ending in steady play allocate nothing.
    if (pairs_.capacity() < colliders_.size()) pairs_.reserve(std::max<std::size_t>(2 * colliders_.size(), 64));
    if (staticDirty_) {
        RebuildStaticPairs();
        // Two records of one key are of one pair tested twice, alike to the bit.
        std::sort(staticPairs_.begin(), staticPairs_.end(),
                  [](const Pair& a, const Pair& b) { return a.key < b.key; });
        RebuildDirectStatics();
    }
    // A pair of colliders that both stayed as they were is carried from the last step (see
    // MergePairs) and tested no more below; a body that stayed, while no static collider changed,
    // meets the statics in its carried pairs only.
    const bool staticsSame = staticsChangedAt_ <= pairRuns_;
    ++pairRuns_;

    // Colliders on bodies stand in the fine cells of the body grid, where they meet each other;
    // one is taken out and put back only when its cells change. They meet static colliders by
    // looking their cells up in the static grids (coarse cells for the coarse level). A pair met
    // in several cells is tested in the cell of the low corner of its overlap only.
    const std::size_t n = colliders_.size();
    const float inv = FineInverse(), coarseInv = inv / kCoarseFactor;
    const bool fineStatics = staticFine_.entriesHeld() != 0;
    const bool coarseStatics = coarseGrid_ && staticCoarse_.entriesHeld() != 0;
    bodyCells_.resize(n);
    bodyCellRecords_.resize(n);
    moverSame_.resize(n);
    movers_.clear();
    largeMovers_.clear();
    // With `near`, also lists the statics met in the cell among the body's static neighbours;
    // `full` tells that there were more than it holds.
    bool full = false;
    auto meetStatics = [&](const CellGrid& grid, std::uint64_t key, std::uint32_t index, float cellInv,
                           BodyCells* near) {
        const Proxy& p = proxies_[index];
        for (std::uint32_t e = grid.Head(key); e != kNone; e = grid.Next(e)) {
            const std::uint32_t q = grid.Item(e);
            std::uint32_t* const listed = near ? near->near + near->nearCount : nullptr;
            if (near && !full && std::find(near->near, listed, q) == listed) {
                if (near->nearCount == BodyCells::kNear)
                    full = true;
                else
                    near->near[near->nearCount++] = q;
            }
            if (BoundsOverlap(p, proxies_[q]) && !BothSame(index, q) &&
                LowCornerKey(p.min, proxies_[q].min, cellInv) == key)
                TestPair(index, q, pairs_);
        }
    };
    for (std::size_t i = 0; i < n; ++i) {
        const auto index = static_cast<std::uint32_t>(i);
        if (!colliders_[i] || proxies_[i].body == kNone) {
            if (bodyCells_[i].entered) LeaveBodyGrid(index);
            continue;
        }
        const Proxy& s = proxies_[i];
        // Most movers are small: their fine cells are taken here, and LevelOf decides only for
        // the others.
        CellRange r = RangeOf(s.min, s.max, inv);
        const int sx = r.x1 - r.x0 + 1, sy = r.y1 - r.y0 + 1, sz = r.z1 - r.z0 + 1;
        const bool small = sx >= 1 && sy >= 1 && sz >= 1 && sx <= kMaxCellsPerCollider && sy <= kMaxCellsPerCollider &&
                           sz <= kMaxCellsPerCollider && sx * sy * sz <= kMaxCellsPerCollider;
        if (!small && LevelOf(cache_[i].shape, r) != Level::Fine) {
            proxies_[i].large = true;
            largeMovers_.push_back(index);
            if (bodyCells_[i].entered) LeaveBodyGrid(index);
            continue;
        }
        movers_.push_back(index);
        moverSame_[i] = s.same;
        BodyCells& k = bodyCells_[i];
        if (!k.entered)
            EnterBodyGrid(index, r);
        else if (!(k.range == r))
            MoveInBodyGrid(index, r);
        const bool statics = !(s.same && staticsSame);
        // A body that stays in the same fine cells, while no collider entered or left the static
        // grids, has the same static neighbours as before: they are tested without a look into
        // the grid (each once, as the list holds each once).
        const bool fine = fineStatics && statics;
        const bool kept = fine && !coarseStatics && k.nearAt == staticGridVersion_;
        BodyCells* gather = fine && !kept && !coarseStatics ? &k : nullptr;
        if (gather) {
            k.nearCount = 0;
            full = false;
        }
        if (fine && !kept)
            ForCells(r, [&](std::uint64_t key) { meetStatics(staticFine_, key, index, inv, gather); });
        if (kept) {
            for (std::uint8_t m = 0; m < k.nearCount; ++m) {
                const std::uint32_t q = k.near[m];
                if (BoundsOverlap(s, proxies_[q]) && !BothSame(index, q)) TestPair(index, q, pairs_);
            }
        } else if (gather) {
            k.nearAt = full ? 0 : staticGridVersion_;
        }
        if (coarseStatics && statics) {
            const CellRange c = RangeOf(s.min, s.max, coarseInv);
            ForCells(c, [&](std::uint64_t key) { meetStatics(staticCoarse_, key, index, coarseInv, nullptr); });
        }
    }
    // Bodies meet bodies in the cells holding two or more of them.
    const Proxy* const proxies = proxies_.data();
    const std::uint8_t* const same = moverSame_.data();
    bodyGrid_.ForEachMeeting([&](std::span<const std::uint32_t> cell) {
        const std::size_t count = cell.size();
        for (std::size_t x = 0; x + 1 < count; ++x) {
            const std::uint32_t ex = cell[x];
            const std::uint32_t ix = BodyGrid::ItemOf(ex);
            const std::uint8_t sx = same[ix];
            for (std::size_t y = x + 1; y < count; ++y) {
                const std::uint32_t ey = cell[y];
                const std::uint32_t iy = BodyGrid::ItemOf(ey);
                if (((ex | ey) & kFirstAlongAll) != kFirstAlongAll || (sx & same[iy]) != 0) continue;
                if (BoundsOverlap(proxies[ix], proxies[iy])) TestPair(ix, iy, pairs_);
            }
        }
    });

    if (!directStatics_.empty())
        for (const std::uint32_t i : movers_) {
            const Proxy& a = proxies_[i];
            if (a.same && staticsSame) continue;
            for (std::uint32_t h : directStatics_)
                if (BoundsOverlap(a, proxies_[h]) && !BothSame(i, h)) TestPair(i, h, pairs_);
        }
    // Bodies too big for the fine cells (rare) meet everything directly.
    for (std::uint32_t l : largeMovers_)
        for (std::uint32_t k = 0; k < n; ++k) {
            if (k == l || !colliders_[k] || (proxies_[k].large && k < l)) continue;
            if (BoundsOverlap(proxies_[l], proxies_[k]) && !BothSame(l, k)) TestPair(l, k, pairs_);
        }
}

void PhysicsWorld::TestPair(std::uint32_t i, std::uint32_t j, std::vector<Pair>& out) {
    const Proxy& pi = proxies_[i];
    const Proxy& pj = proxies_[j];
    if (pi.body != kNone && pi.body == pj.body) return;
    bool trigger = pi.trigger || pj.trigger;
    // Solid pairs meet only when one side is moved by physics.
    if (!trigger && !pi.dynamic && !pj.dynamic) return;
    if (i > j) std::swap(i, j);
    // Made in place, and taken back when the shapes do not meet.
    Pair& p = out.emplace_back();
    if (!geom::Overlap(cache_[i].shape, cache_[j].shape, trigger ? nullptr : &p.contact)) {
        out.pop_back();
        return;
    }
    p.key = static_cast<std::uint64_t>(ids_[i]) << 32 | ids_[j];
    p.ia = i;
    p.ib = j;
    p.trigger = trigger;
    p.listened = pi.listened | pj.listened;
    if (!trigger) {
        Vector3 va = proxies_[i].body != kNone ? states_[proxies_[i].body].velocity : Vector3::zero();
        Vector3 vb = proxies_[j].body != kNone ? states_[proxies_[j].body].velocity : Vector3::zero();
        p.relativeVelocity = vb - va;
    }
}

void PhysicsWorld::ResolveContacts() {
    // One pass of position correction and velocity projection per contact; no restitution or
    // friction. A share of the depth is left so that resting contacts stay in contact.
    constexpr float kSlop = 0.001f, kShare = 0.8f;
    auto push = [&](std::uint32_t body, const Vector3& by) {
        BodyState& b = states_[body];
        if (SyncPose(b)) {
            b.pose.position = b.pose.position + by;
            b.movedPosition = true;
            MarkAhead(body);
        } else {
            WriteBackAll();
            Transform& t = *b.transform;
            t.set_position(t.position() + by);
        }
    };
    for (const Pair& p : ordered_) {
        if (p.trigger) continue;
        const std::uint32_t a = proxies_[p.ia].dynamic ? proxies_[p.ia].body : kNone;
        const std::uint32_t b = proxies_[p.ib].dynamic ? proxies_[p.ib].body : kNone;
        float ia = a != kNone ? states_[a].invMass : 0.0f;
        float ib = b != kNone ? states_[b].invMass : 0.0f;
        float sum = ia + ib;
        if (sum <= 0) continue;
        const Vector3& n = p.contact.normal;
        float correction = std::max(p.contact.depth - kSlop, 0.0f) * kShare / sum;
        if (correction > 0) {
            if (a != kNone) push(a, -(n * (correction * ia)));
            if (b != kNone) push(b, n * (correction * ib));
        }
        const std::uint32_t bodyA = proxies_[p.ia].body, bodyB = proxies_[p.ib].body;
        Vector3 va = bodyA != kNone ? states_[bodyA].velocity : Vector3::zero();
        Vector3 vb = bodyB != kNone ? states_[bodyB].velocity : Vector3::zero();
        float approach = Vector3::Dot(vb - va, n);
        if (approach < 0) {
            float impulse = -approach / sum;
            if (a != kNone) states_[a].velocity -= n * (impulse * ia);
            if (b != kNone) states_[b].velocity += n * (impulse * ib);
        }
    }
}

void PhysicsWorld::MergePairs() {
    SortFound();
    // Three lists in key order are merged: the static pairs, the last step's (of which those of
    // colliders that stayed as they were are carried) and those found in this step; no key is in
    // two of the first and the last. A key of this step gives an enter or a stay, one of the last
    // step only an exit, and one whose trigger flag changed an exit and then an enter.
    ordered_.swap(lastPairs_);
    ordered_.clear();
    events_.clear();
    heard_.clear();
    // Room for the most there can be, and no less than the pair finding made for: overlaps
    // starting one by one allocate nothing.
    const std::size_t most = staticPairs_.size() + pairs_.size() + lastPairs_.size();
    const std::size_t room = std::max(pairs_.capacity(), most);
    Grow(ordered_, room);
    Grow(events_, 2 * room);
    Grow(heard_, 2 * room);
    // The events some behaviour hears, by what the proxies hold of the hierarchy as it is now.
    heardAt_ = Hierarchy::version() == listenedVersion_ ? listenedVersion_ : ~std::uint64_t{0};
    auto push = [&](EventKind kind, std::uint32_t pair, std::uint16_t listened) {
        if (listened & kEventCalls[static_cast<int>(kind)])
            heard_.push_back(static_cast<std::uint32_t>(events_.size()));
        events_.push_back(Event{pair, kind});
    };
    auto exit = [&](const Pair& old) {
        // The compaction took the pairs of colliders that left the world; the others still
        // stand where the pair says.
        if (At(old.ia, static_cast<std::uint32_t>(old.key >> 32)) && At(old.ib, static_cast<std::uint32_t>(old.key)))
            push(old.trigger ? EventKind::TriggerExit : EventKind::CollisionExit,
                 static_cast<std::uint32_t>(&old - lastPairs_.data()),
                 proxies_[old.ia].listened | proxies_[old.ib].listened);
    };
    // No key reaches the end mark: the first id is below the second.
    constexpr std::uint64_t kEnd = ~std::uint64_t{0};
    const Pair* s = staticPairs_.data();
    const Pair* const sEnd = s + staticPairs_.size();
    const PairEntry* f = pairOrder_.data();
    const PairEntry* const fEnd = f + pairOrder_.size();
    const Pair* o = lastPairs_.data();
    const Pair* const oEnd = o + lastPairs_.size();
    const Proxy* const proxies = proxies_.data();
    for (;;) {
        // The found records are read out of order, and the proxies of the last step's pairs
        // too: asked for a few pairs ahead.
        if (fEnd - f > static_cast<std::ptrdiff_t>(kPrefetchAhead)) Prefetch(&pairs_[f[kPrefetchAhead].index]);
        if (oEnd - o > static_cast<std::ptrdiff_t>(kPrefetchAhead)) {
            Prefetch(&proxies[o[kPrefetchAhead].ia]);
            Prefetch(&proxies[o[kPrefetchAhead].ib]);
        }
        const std::uint64_t sKey = s != sEnd ? s->key : kEnd;
        const std::uint64_t fKey = f != fEnd ? f->key : kEnd;
        const std::uint64_t oKey = o != oEnd ? o->key : kEnd;
        const std::uint64_t key = std::min(std::min(sKey, fKey), oKey);
        if (key == kEnd) break;
        // A found pair's record is from this step; a static or carried pair takes what the
        // proxies hold now.
        const Pair* now = nullptr;
        bool fresh = false;
        if (sKey == key) {
            now = s++;
        } else if (fKey == key) {
            now = &pairs_[f++->index];
            fresh = true;
        }
        const Pair* old = oKey == key ? o++ : nullptr;
        bool carried = false;
        if (!now && old && Carries(*old)) {
            now = old;
            carried = true;
        }
        if (!now) {
            exit(*old);
            continue;
        }
        const std::uint32_t ia = now->ia, ib = now->ib;
        const bool trigger = now->trigger;
        std::uint16_t listened = now->listened;
        const auto at = static_cast<std::uint32_t>(ordered_.size());
        Pair& p = ordered_.emplace_back(*now);
        if (!fresh) {
            const Proxy& a = proxies[ia];
            const Proxy& b = proxies[ib];
            listened = a.listened | b.listened;
            p.listened = listened;
            if (carried && !trigger) {
                // Relative to the bodies' velocities as this step found them, before any contact.
                const Vector3 va = a.body != kNone ? states_[a.body].velocity : Vector3::zero();
                const Vector3 vb = b.body != kNone ? states_[b.body].velocity : Vector3::zero();
                p.relativeVelocity = vb - va;
            }
        }
        if (old && old->trigger == trigger) {
            push(trigger ? EventKind::TriggerStay : EventKind::CollisionStay, at, listened);
            continue;
        }
        if (old) exit(*old);
        push(trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, at, listened);
    }
}

void PhysicsWorld::Dispatch() {
    // Callbacks may enable, disable, move or destroy anything: each event looks its colliders up
    // again, and a collider that left the world meanwhile receives nothing more. While the
    // hierarchy stays as it was when the events were listed, only those some behaviour hears are
    // visited; from a change on, every later one is looked at.
    std::size_t next = 0, h = 0;
    for (;;) {
        std::size_t e;
        if (Hierarchy::version() == heardAt_) {
            if (h == heard_.size()) break;
            e = heard_[h++];
        } else {
            // The version only grows: once changed, it stays so until the end.
            if (next >= events_.size()) break;
            e = next;
        }
        next = e + 1;
        const Event ev = events_[e];
        const bool exit = ev.kind == EventKind::TriggerExit || ev.kind == EventKind::CollisionExit;
        const Pair* const pair = exit ? nullptr : &ordered_[ev.pair];
        const Pair& of = exit ? lastPairs_[ev.pair] : *pair;
        const std::uint32_t ia = of.ia, ib = of.ib;
        const auto idA = static_cast<std::uint32_t>(of.key >> 32), idB = static_cast<std::uint32_t>(of.key);
        Collider* a = At(ia, idA);
        Collider* b = At(ib, idB);
        if (!a || !b) continue;
        // Most contacts have no behaviour to hear them; those cost no delivery. What the proxies
        // hold serves until a callback changes the hierarchy.
        const std::uint16_t call = kEventCalls[static_cast<int>(ev.kind)];
        auto listens = [&](const Collider& c, std::uint32_t index) {
            const std::uint16_t calls =
                Hierarchy::version() == listenedVersion_ ? proxies_[index].listened : c.listenedCalls();
            return (calls & call) != 0;
        };
        if (listens(*a, ia)) {
            Deliver(ev.kind, pair, *a, *b, true);
            a = At(ia, idA);
            b = At(ib, idB);
            if (!a || !b) continue;
        }
        if (listens(*b, ib)) Deliver(ev.kind, pair, *b, *a, false);
    }
}

void PhysicsWorld::Deliver(EventKind kind, const Pair* pair, Collider& self, Collider& other, bool selfIsA) {
    Collision collision;
    bool isCollision = kind == EventKind::CollisionEnter || kind == EventKind::CollisionStay ||
                       kind == EventKind::CollisionExit;
    if (isCollision) {
        const Vector3 relativeVelocity = pair ? pair->relativeVelocity : Vector3::zero();
        collision.collider = &other;
        collision.rigidbody = other.attachedRigidbody();
        collision.gameObject = &other.gameObject();
        collision.transform = &other.transform();
        collision.relativeVelocity = selfIsA ? relativeVelocity : -relativeVelocity;
        if (pair && kind != EventKind::CollisionExit) {
            const Contact& contact = pair->contact;
            collision.contactCount = 1;
            collision.contact.point = contact.point;
            collision.contact.normal = selfIsA ? -contact.normal : contact.normal;
            collision.contact.separation = -contact.depth;
            collision.contact.thisCollider = &self;
            collision.contact.otherCollider = &other;
        }
    }
    Ref<Collider> otherRef(&other);
    const std::uint16_t call = kEventCalls[static_cast<int>(kind)];
    auto sendTo = [&](GameObject& go) {
        Ref<GameObject> alive(&go);
        for (std::size_t i = 0;; ++i) {
            if (!alive || !otherRef || !go.activeInHierarchy()) return;
            const auto& components = go.components();
            if (i >= components.size()) return;
            Component* c = components[i].get();
            if (!c->IsBehaviour()) continue;
            auto& b = static_cast<Behaviour&>(*c);
            if (!(b.overriddenCalls() & call)) continue;
            Debug::Contain([&] {
                switch (kind) {
                    case EventKind::TriggerEnter: b.OnTriggerEnter(other); break;
                    case EventKind::TriggerStay: b.OnTriggerStay(other); break;
                    case EventKind::TriggerExit: b.OnTriggerExit(other); break;
                    case EventKind::CollisionEnter: b.OnCollisionEnter(collision); break;
                    case EventKind::CollisionStay: b.OnCollisionStay(collision); break;
                    case EventKind::CollisionExit: b.OnCollisionExit(collision); break;
                }
            });
        }
    };
    Ref<Collider> selfRef(&self);
    Rigidbody* body = self.attachedRigidbody();
    Ref<GameObject> bodyObject(body && &body->gameObject() != &self.gameObject() ? &body->gameObject() : nullptr);
    sendTo(self.gameObject());
    if (bodyObject && selfRef) sendTo(*bodyObject);
}

}  // namespace engine

namespace engine {

bool PhysicsWorld::GatherCandidates(const Vector3& lo, const Vector3& hi) {
    const float inv = FineInverse(), coarseInv = inv / kCoarseFactor;
    const CellRange fine = RangeOf(lo, hi, inv);
    if (!(CellCount(fine.x0, fine.y0, fine.z0, fine.x1, fine.y1, fine.z1) <= kMaxQueryCells)) return false;
    const CellRange coarse = RangeOf(lo, hi, coarseInv);
    candidates_.clear();
    auto collect = [&](const CellGrid& grid) {
        return [&](std::uint64_t key) {
            for (std::uint32_t e = grid.Head(key); e != kNone; e = grid.Next(e)) candidates_.push_back(grid.Item(e));
        };
    };
    if (staticFine_.entriesHeld() != 0) ForCells(fine, collect(staticFine_));
    if (staticCoarse_.entriesHeld() != 0) ForCells(coarse, collect(staticCoarse_));
    candidates_.insert(candidates_.end(), staticHuge_.begin(), staticHuge_.end());
    // Colliders on bodies are all looked at: the body grid holds them in the cells of the last
    // pair finding, not where they stand now.
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        if (colliders_[i] && proxies_[i].body != kNone) candidates_.push_back(static_cast<std::uint32_t>(i));
    std::sort(candidates_.begin(), candidates_.end());
    candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
    return true;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers) const {
    Vector3 dir = direction.normalized();
    if (dir == Vector3::zero() || !(maxDistance >= 0)) return false;
    bool withTriggers = triggers == QueryTriggerInteraction::Collide ||
                        (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    auto& self = const_cast<PhysicsWorld&>(*this);
    self.Refresh();
    // A ray of bounded length looks only at the colliders near the box around it.
    bool near = false;
    if (maxDistance < Mathf::Infinity) {
        Vector3 end = origin + dir * maxDistance;
        near = self.GatherCandidates(Vector3::Min(origin, end), Vector3::Max(origin, end));
    }
    LayerMask mask(layerMask);
    float best = maxDistance;
    bool found = false;
    // In index order: of equally near hits the first registered collider wins.
    auto test = [&](std::size_t i) {
        Collider* c = colliders_[i];
        if (!c || (c->isTrigger && !withTriggers) || !mask.Contains(c->gameObject().layer())) return;
        float t = 0;
        Vector3 n;
        if (!geom::RayCast(cache_[i].shape, origin, dir, best, t, n)) return;
        if (found && t >= best) return;
        found = true;
        best = t;
        if (hit) *hit = RaycastHit{origin + dir * t, n, t, c};
    };
    if (near)
        for (std::uint32_t i : candidates_) test(i);
    else
        for (std::size_t i = 0; i < colliders_.size(); ++i) test(i);
    return found;
}

int PhysicsWorld::OverlapSphere(const Vector3& position, float radius, std::span<Collider*> results, int layerMask,
                                QueryTriggerInteraction triggers) const {
    bool withTriggers = triggers == QueryTriggerInteraction::Collide ||
                        (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    LayerMask mask(layerMask);
    WorldShape query;
    query.kind = WorldShape::Kind::Sphere;
    query.a = query.b = position;
    query.radius = std::max(0.0f, radius);
    geom::FinishBounds(query);
    auto& self = const_cast<PhysicsWorld&>(*this);
    self.Refresh();
    const bool near = self.GatherCandidates(query.min, query.max);
    std::size_t count = 0;
    // In index order, so that a full result span keeps the first registered colliders.
    auto test = [&](std::size_t i) {
        Collider* c = colliders_[i];
        if (!c || (c->isTrigger && !withTriggers) || !mask.Contains(c->gameObject().layer())) return;
        const WorldShape& s = cache_[i].shape;
        if (BoundsOverlap(s, query) && geom::Overlap(s, query, nullptr)) results[count++] = c;
    };
    if (near) {
        for (std::uint32_t i : candidates_) {
            if (count == results.size()) break;
            test(i);
        }
    } else {
        for (std::size_t i = 0; i < colliders_.size() && count < results.size(); ++i) test(i);
    }
    return static_cast<int>(count);
}

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

Vector3 Physics::gravity() { return PhysicsWorld::Current().gravity; }
void Physics::set_gravity(const Vector3& g) { PhysicsWorld::Current().gravity = g; }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Current().queriesHitTriggers; }
void Physics::set_queriesHitTriggers(bool value) { PhysicsWorld::Current().queriesHitTriggers = value; }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().Raycast(origin, direction, &hitInfo, maxDistance, layerMask, triggers);
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                   int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().OverlapSphere(position, radius, results, layerMask, triggers);
}

}  // namespace engine
