#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

PhysicsWorld* g_world = nullptr;

constexpr std::uint64_t kEmptyCell = ~std::uint64_t{0};
constexpr std::uint32_t kNone = ~std::uint32_t{0};
// Cell coordinates are kept within 21 bits each so that three fit one key.
constexpr int kCellLimit = (1 << 20) - 1;

// Per event kind (in EventKind order), the call a behaviour's class must override to receive it.
constexpr std::uint16_t kEventCalls[] = {BehaviourCalls::TriggerEnter,   BehaviourCalls::TriggerStay,
                                         BehaviourCalls::TriggerExit,    BehaviourCalls::CollisionEnter,
                                         BehaviourCalls::CollisionStay, BehaviourCalls::CollisionExit};

int CellOf(float v, float inv) {
    float c = std::floor(v * inv);
    if (std::isnan(c)) c = 0;
    return static_cast<int>(std::clamp(c, static_cast<float>(-kCellLimit), static_cast<float>(kCellLimit)));
}

std::uint64_t CellKey(int x, int y, int z) {
    auto u = [](int v) { return static_cast<std::uint64_t>(v + kCellLimit + 1) & 0x1FFFFFu; };
    return u(x) << 42 | u(y) << 21 | u(z);
}

// Fibonacci hashing: the top bits of the product depend on every bit of the key, x included
// (the low bits of a shifted product would drop the x coordinate in the top bits of the key).
std::size_t CellHash(std::uint64_t key, std::size_t mask) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - std::popcount(mask)));
}

bool BoundsOverlap(const WorldShape& a, const WorldShape& b) {
    return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y &&
           a.min.z <= b.max.z && a.max.z >= b.min.z;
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
        if (b) b->slot_.id = 0, b->slot_.index = -1;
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
void PhysicsWorld::Add(Rigidbody& b) { AddTo(bodies_, b, nextId_++); }
void PhysicsWorld::Remove(Rigidbody& b) { dirty_ |= RemoveFrom(bodies_, b); }
void PhysicsWorld::Add(HingeJoint& j) { AddTo(hinges_, j, nextId_++); }
void PhysicsWorld::Remove(HingeJoint& j) { dirty_ |= RemoveFrom(hinges_, j); }

std::size_t PhysicsWorld::colliderCount() const {
    return static_cast<std::size_t>(std::count_if(colliders_.begin(), colliders_.end(), [](auto* c) { return c; }));
}

Collider* PhysicsWorld::Find(std::uint32_t id) const {
    auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
    if (it == ids_.end() || *it != id) return nullptr;
    return colliders_[static_cast<std::size_t>(it - ids_.begin())];
}

void PhysicsWorld::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    std::size_t out = 0;
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        if (colliders_[i]) {
            colliders_[out] = colliders_[i];
            ids_[out] = ids_[i];
            colliders_[out]->slot_.index = static_cast<std::int32_t>(out);
            ++out;
        }
    colliders_.resize(out);
    ids_.resize(out);
    CompactList(bodies_);
    CompactList(hinges_);
}

void PhysicsWorld::Simulate(float dt) {
    Compact();
    ConfigureHinges();
    Integrate(dt);
    SolveHinges();
    BuildProxies();
    FindPairs();
    ResolveContacts();
    DiffPairs();
    Dispatch();
}

void PhysicsWorld::Integrate(float dt) {
    for (Rigidbody* b : bodies_) {
        if (!b) continue;
        Rigidbody& r = *b;
        if (!r.isKinematic) {
            float invMass = 1.0f / std::max(r.mass, 1e-7f);
            Vector3 v = r.velocity_;
            if (r.useGravity) v += gravity * dt;
            v += (r.force_ * invMass + r.accel_) * dt + r.impulse_ * invMass + r.deltaV_;
            v *= std::max(0.0f, 1.0f - r.drag * dt);
            r.velocity_ = v;

            Vector3 w = r.angularVelocity_;
            bool torque = r.torque_.sqrMagnitude() > 0 || r.angularImpulse_.sqrMagnitude() > 0;
            float invInertia = torque ? 1.0f / r.Inertia() : 0.0f;
            w += (r.torque_ * invInertia + r.angularAccel_) * dt + r.angularImpulse_ * invInertia + r.deltaW_;
            w *= std::max(0.0f, 1.0f - r.angularDrag * dt);
            float wmax = std::max(0.0f, r.maxAngularVelocity);
            float wlen = w.magnitude();
            if (wlen > wmax) w *= wmax / wlen;
            r.angularVelocity_ = w;

            Transform& t = r.transform();
            if (v.sqrMagnitude() > 0) t.set_position(t.position() + v * dt);
            wlen = w.magnitude();
            if (wlen > 1e-9f) t.set_rotation(Quaternion::AngleAxis(wlen * dt * Mathf::Rad2Deg, w / wlen) * t.rotation());
        }
        r.force_ = r.accel_ = r.impulse_ = r.deltaV_ = Vector3::zero();
        r.torque_ = r.angularAccel_ = r.angularImpulse_ = r.deltaW_ = Vector3::zero();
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
        Vector3 pivotVelocity = other ? other->velocity_ : Vector3::zero();
        Vector3 v = body->velocity_ - pivotVelocity;

        if (length < 1e-5f) {
            t.set_position(pivot);
            body->velocity_ = pivotVelocity;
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
        body->velocity_ = pivotVelocity + v;
        body->angularVelocity_ = w;
    }
}

void PhysicsWorld::BuildProxies() {
    std::size_t n = colliders_.size();
    shapes_.resize(n);
    proxies_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        Collider& c = *colliders_[i];
        c.ComputeShape(shapes_[i]);
        Rigidbody* body = c.attachedRigidbody();
        if (body && body->slot_.id == 0) body = nullptr;  // a disabled body holds nothing
        proxies_[i] = Proxy{body, c.isTrigger, body && !body->isKinematic, false, c.gameObject().layer()};
    }
}

void PhysicsWorld::FindPairs() {
    pairs_.clear();
    large_.clear();
    cellEntries_.clear();
    const std::size_t n = colliders_.size();
    const float inv = 1.0f / std::max(cellSize, 1e-3f);

    std::size_t total = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const WorldShape& s = shapes_[i];
        double cx = CellOf(s.max.x, inv) - CellOf(s.min.x, inv) + 1;
        double cy = CellOf(s.max.y, inv) - CellOf(s.min.y, inv) + 1;
        double cz = CellOf(s.max.z, inv) - CellOf(s.min.z, inv) + 1;
        if (cx * cy * cz > kMaxCellsPerCollider) {
            proxies_[i].large = true;
            large_.push_back(static_cast<std::uint32_t>(i));
        } else {
            total += static_cast<std::size_t>(cx * cy * cz);
        }
    }

    std::size_t tableSize = std::bit_ceil(std::max<std::size_t>(64, total * 2));
    std::size_t mask = tableSize - 1;
    cellKeys_.assign(tableSize, kEmptyCell);
    cellHeads_.resize(tableSize);
    for (std::size_t i = 0; i < n; ++i) {
        if (proxies_[i].large) continue;
        const WorldShape& s = shapes_[i];
        int x0 = CellOf(s.min.x, inv), x1 = CellOf(s.max.x, inv);
        int y0 = CellOf(s.min.y, inv), y1 = CellOf(s.max.y, inv);
        int z0 = CellOf(s.min.z, inv), z1 = CellOf(s.max.z, inv);
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                for (int z = z0; z <= z1; ++z) {
                    std::uint64_t key = CellKey(x, y, z);
                    std::size_t h = CellHash(key, mask);
                    while (cellKeys_[h] != kEmptyCell && cellKeys_[h] != key) h = (h + 1) & mask;
                    if (cellKeys_[h] == kEmptyCell) {
                        cellKeys_[h] = key;
                        cellHeads_[h] = kNone;
                    }
                    cellEntries_.push_back({static_cast<std::uint32_t>(i), cellHeads_[h]});
                    cellHeads_[h] = static_cast<std::uint32_t>(cellEntries_.size() - 1);
                }
    }

    // A pair is tested in one cell only: the one holding the low corner of the overlap of the two
    // bounds, which both colliders cover.
    for (std::size_t h = 0; h < tableSize; ++h) {
        if (cellKeys_[h] == kEmptyCell) continue;
        std::uint64_t key = cellKeys_[h];
        for (std::uint32_t e1 = cellHeads_[h]; e1 != kNone; e1 = cellEntries_[e1].next) {
            std::uint32_t i = cellEntries_[e1].collider;
            for (std::uint32_t e2 = cellEntries_[e1].next; e2 != kNone; e2 = cellEntries_[e2].next) {
                std::uint32_t j = cellEntries_[e2].collider;
                const WorldShape& a = shapes_[i];
                const WorldShape& b = shapes_[j];
                if (!BoundsOverlap(a, b)) continue;
                if (CellKey(CellOf(std::max(a.min.x, b.min.x), inv), CellOf(std::max(a.min.y, b.min.y), inv),
                            CellOf(std::max(a.min.z, b.min.z), inv)) != key)
                    continue;
                TestPair(i, j);
            }
        }
    }
    for (std::uint32_t l : large_)
        for (std::uint32_t k = 0; k < n; ++k) {
            if (k == l || (proxies_[k].large && k < l)) continue;
            if (BoundsOverlap(shapes_[l], shapes_[k])) TestPair(l, k);
        }
}

void PhysicsWorld::TestPair(std::uint32_t i, std::uint32_t j) {
    const Proxy& pi = proxies_[i];
    const Proxy& pj = proxies_[j];
    if (pi.body && pi.body == pj.body) return;
    bool trigger = pi.trigger || pj.trigger;
    // Solid pairs meet only when one side is moved by physics.
    if (!trigger && !pi.dynamic && !pj.dynamic) return;
    if (i > j) std::swap(i, j);
    Pair p{};
    if (!geom::Overlap(shapes_[i], shapes_[j], trigger ? nullptr : &p.contact)) return;
    p.key = static_cast<std::uint64_t>(ids_[i]) << 32 | ids_[j];
    p.ia = i;
    p.ib = j;
    p.trigger = trigger;
    if (!trigger) {
        Vector3 va = proxies_[i].body ? proxies_[i].body->velocity_ : Vector3::zero();
        Vector3 vb = proxies_[j].body ? proxies_[j].body->velocity_ : Vector3::zero();
        p.relativeVelocity = vb - va;
    }
    pairs_.push_back(p);
}

void PhysicsWorld::ResolveContacts() {
    // One pass of position correction and velocity projection per contact; no restitution or
    // friction. A share of the depth is left so that resting contacts stay in contact.
    constexpr float kSlop = 0.001f, kShare = 0.8f;
    for (const Pair& p : pairs_) {
        if (p.trigger) continue;
        Rigidbody* a = proxies_[p.ia].dynamic ? proxies_[p.ia].body : nullptr;
        Rigidbody* b = proxies_[p.ib].dynamic ? proxies_[p.ib].body : nullptr;
        float ia = a ? 1.0f / std::max(a->mass, 1e-7f) : 0.0f;
        float ib = b ? 1.0f / std::max(b->mass, 1e-7f) : 0.0f;
        float sum = ia + ib;
        if (sum <= 0) continue;
        const Vector3& n = p.contact.normal;
        float correction = std::max(p.contact.depth - kSlop, 0.0f) * kShare / sum;
        if (correction > 0) {
            if (a) a->transform().set_position(a->transform().position() - n * (correction * ia));
            if (b) b->transform().set_position(b->transform().position() + n * (correction * ib));
        }
        Vector3 va = proxies_[p.ia].body ? proxies_[p.ia].body->velocity_ : Vector3::zero();
        Vector3 vb = proxies_[p.ib].body ? proxies_[p.ib].body->velocity_ : Vector3::zero();
        float approach = Vector3::Dot(vb - va, n);
        if (approach < 0) {
            float impulse = -approach / sum;
            if (a) a->velocity_ -= n * (impulse * ia);
            if (b) b->velocity_ += n * (impulse * ib);
        }
    }
}

void PhysicsWorld::DiffPairs() {
    std::sort(pairs_.begin(), pairs_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    events_.clear();
    nextPrevious_.clear();
    auto idA = [](std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); };
    auto idB = [](std::uint64_t key) { return static_cast<std::uint32_t>(key); };
    auto push = [&](EventKind kind, std::uint64_t key, const Pair* p, std::uint32_t ia, std::uint32_t ib) {
        Event e{kind, idA(key), idB(key), ia, ib, {}, {}};
        if (p) {
            e.contact = p->contact;
            e.relativeVelocity = p->relativeVelocity;
        }
        events_.push_back(e);
    };
    auto exit = [&](const PreviousPair& old) {
        // Only an overlap of two colliders that are still enabled ends with an exit; a collider
        // that left the world (disabled, deactivated, destroyed) has a stale id.
        Collider* a = Find(idA(old.key));
        Collider* b = a ? Find(idB(old.key)) : nullptr;
        if (b)
            push(old.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, old.key, nullptr,
                 static_cast<std::uint32_t>(a->slot_.index), static_cast<std::uint32_t>(b->slot_.index));
    };
    std::size_t i = 0, k = 0;
    while (i < pairs_.size() || k < previous_.size()) {
        if (k == previous_.size() || (i < pairs_.size() && pairs_[i].key < previous_[k].key)) {
            const Pair& p = pairs_[i++];
            push(p.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, p.key, &p, p.ia, p.ib);
            nextPrevious_.push_back({p.key, p.trigger});
        } else if (i == pairs_.size() || previous_[k].key < pairs_[i].key) {
            exit(previous_[k++]);
        } else {
            const Pair& p = pairs_[i++];
            const PreviousPair& old = previous_[k++];
            if (old.trigger == p.trigger) {
                push(p.trigger ? EventKind::TriggerStay : EventKind::CollisionStay, p.key, &p, p.ia, p.ib);
            } else {
                exit(old);
                push(p.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, p.key, &p, p.ia, p.ib);
            }
            nextPrevious_.push_back({p.key, p.trigger});
        }
    }
    previous_.swap(nextPrevious_);
}

void PhysicsWorld::Dispatch() {
    // Callbacks may enable, disable, move or destroy anything: each event looks its colliders up
    // again, and a collider that left the world meanwhile receives nothing more.
    for (std::size_t e = 0; e < events_.size(); ++e) {
        const Event ev = events_[e];
        Collider* a = At(ev.ia, ev.idA);
        Collider* b = At(ev.ib, ev.idB);
        if (!a || !b) continue;
        Deliver(ev, *a, *b, true);
        a = At(ev.ia, ev.idA);
        b = At(ev.ib, ev.idB);
        if (!a || !b) continue;
        Deliver(ev, *b, *a, false);
    }
}

void PhysicsWorld::Deliver(const Event& ev, Collider& self, Collider& other, bool selfIsA) {
    Collision collision;
    bool isCollision = ev.kind == EventKind::CollisionEnter || ev.kind == EventKind::CollisionStay ||
                       ev.kind == EventKind::CollisionExit;
    if (isCollision) {
        collision.collider = &other;
        collision.rigidbody = other.attachedRigidbody();
        collision.gameObject = &other.gameObject();
        collision.transform = &other.transform();
        collision.relativeVelocity = selfIsA ? ev.relativeVelocity : -ev.relativeVelocity;
        if (ev.kind != EventKind::CollisionExit) {
            collision.contactCount = 1;
            collision.contact.point = ev.contact.point;
            collision.contact.normal = selfIsA ? -ev.contact.normal : ev.contact.normal;
            collision.contact.separation = -ev.contact.depth;
            collision.contact.thisCollider = &self;
            collision.contact.otherCollider = &other;
        }
    }
    Ref<Collider> otherRef(&other);
    const std::uint16_t call = kEventCalls[static_cast<int>(ev.kind)];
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
                switch (ev.kind) {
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

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers) const {
    Vector3 dir = direction.normalized();
    if (dir == Vector3::zero() || !(maxDistance >= 0)) return false;
    bool withTriggers = triggers == QueryTriggerInteraction::Collide ||
                        (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    LayerMask mask(layerMask);
    float best = maxDistance;
    bool found = false;
    WorldShape s;
    for (Collider* c : colliders_) {
        if (!c || (c->isTrigger && !withTriggers) || !mask.Contains(c->gameObject().layer())) continue;
        c->ComputeShape(s);
        float t = 0;
        Vector3 n;
        if (!geom::RayCast(s, origin, dir, best, t, n)) continue;
        if (found && t >= best) continue;
        found = true;
        best = t;
        if (hit) *hit = RaycastHit{origin + dir * t, n, t, c};
    }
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
    std::size_t count = 0;
    WorldShape s;
    for (Collider* c : colliders_) {
        if (count == results.size()) break;
        if (!c || (c->isTrigger && !withTriggers) || !mask.Contains(c->gameObject().layer())) continue;
        c->ComputeShape(s);
        if (BoundsOverlap(s, query) && geom::Overlap(s, query, nullptr)) results[count++] = c;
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
