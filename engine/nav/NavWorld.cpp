#include "engine/nav/NavWorld.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshArea.h"

namespace engine {
namespace {

NavWorld* g_nav = nullptr;

struct Rect {
    float cx, cy, cz, hx, hz, band;
};

Rect WorldRect(const NavMeshArea& a) {
    const Transform& t = a.transform();
    Vector3 c = t.TransformPoint(a.center);
    Vector3 s = Vector3::Scale(a.size, t.lossyScale());
    return {c.x, c.y, c.z, std::fabs(s.x) * 0.5f, std::fabs(s.z) * 0.5f, std::fabs(s.y) * 0.5f};
}

}  // namespace

NavWorld::NavWorld() { g_nav = this; }

NavWorld::~NavWorld() {
    for (auto* a : areas_) a->registered_ = false;
    for (auto* a : agents_) a->registered_ = false;
    if (g_nav == this) g_nav = nullptr;
}

NavWorld& NavWorld::Current() {
    if (g_nav) return *g_nav;
    auto owned = std::make_unique<NavWorld>();
    NavWorld& w = *owned;
    Runtime::current().AdoptModule(std::move(owned));
    return w;
}

NavWorld* NavWorld::Existing() { return g_nav; }

void NavWorld::Add(NavMeshArea& a) {
    if (a.registered_) return;
    a.registered_ = true;
    areas_.push_back(&a);
}

void NavWorld::Remove(NavMeshArea& a) {
    if (!a.registered_) return;
    a.registered_ = false;
    areas_.erase(std::remove(areas_.begin(), areas_.end(), &a), areas_.end());
}

void NavWorld::Add(NavMeshAgent& a) {
    if (a.registered_) return;
    a.registered_ = true;
    agents_.push_back(&a);
}

void NavWorld::Remove(NavMeshAgent& a) {
    if (!a.registered_) return;
    a.registered_ = false;
    agents_.erase(std::remove(agents_.begin(), agents_.end(), &a), agents_.end());
}

bool NavWorld::OnArea(const Vector3& p) const {
    for (const NavMeshArea* a : areas_) {
        Rect r = WorldRect(*a);
        if (std::fabs(p.x - r.cx) <= r.hx && std::fabs(p.z - r.cz) <= r.hz && std::fabs(p.y - r.cy) <= r.band)
            return true;
    }
    return false;
}

bool NavWorld::Closest(const Vector3& p, float inset, Vector3& out) const {
    // Nearest by horizontal distance first, then by height, so that an agent walking off one area
    // onto a neighbouring one at another height steps onto it. A side of an area that borders
    // another area is open: the inset applies only where the walkable union ends.
    auto bordersAnother = [&](const NavMeshArea* self, float x, float z) {
        for (const NavMeshArea* o : areas_) {
            if (o == self) continue;
            Rect r = WorldRect(*o);
            if (std::fabs(x - r.cx) <= r.hx && std::fabs(z - r.cz) <= r.hz) return true;
        }
        return false;
    };
    constexpr float kBeyond = 1e-3f;
    float bestH = Mathf::Infinity, bestV = Mathf::Infinity;
    for (const NavMeshArea* a : areas_) {
        Rect r = WorldRect(*a);
        float z = std::clamp(p.z, r.cz - r.hz, r.cz + r.hz);
        float x = std::clamp(p.x, r.cx - r.hx, r.cx + r.hx);
        float x0 = r.cx - r.hx, x1 = r.cx + r.hx, z0 = r.cz - r.hz, z1 = r.cz + r.hz;
        if (!bordersAnother(a, x0 - kBeyond, z)) x0 += inset;
        if (!bordersAnother(a, x1 + kBeyond, z)) x1 -= inset;
        if (!bordersAnother(a, x, z0 - kBeyond)) z0 += inset;
        if (!bordersAnother(a, x, z1 + kBeyond)) z1 -= inset;
        if (x0 > x1) x0 = x1 = r.cx;
        if (z0 > z1) z0 = z1 = r.cz;
        Vector3 q(std::clamp(p.x, x0, x1), r.cy, std::clamp(p.z, z0, z1));
        float h = (q.x - p.x) * (q.x - p.x) + (q.z - p.z) * (q.z - p.z);
        float v = std::fabs(q.y - p.y);
        if (h < bestH - 1e-9f || (std::fabs(h - bestH) <= 1e-9f && v < bestV)) {
            bestH = h;
            bestV = v;
            out = q;
        }
    }
    return bestH < Mathf::Infinity;
}

void NavWorld::Advance(float deltaTime, float /*unscaledDeltaTime*/) {
    if (deltaTime <= 0) return;
    for (NavMeshAgent* a : agents_) a->Step(deltaTime);
}

NavMeshArea::~NavMeshArea() {
    if (registered_)
        if (auto* w = NavWorld::Existing()) w->Remove(*this);
}
void NavMeshArea::OnEnable() { NavWorld::Current().Add(*this); }
void NavMeshArea::OnDisable() {
    if (auto* w = NavWorld::Existing()) w->Remove(*this);
}

NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour(other),
      speed(other.speed),
      acceleration(other.acceleration),
      angularSpeed(other.angularSpeed),
      stoppingDistance(other.stoppingDistance),
      radius(other.radius),
      updateRotation(other.updateRotation),
      updateUpAxis(other.updateUpAxis) {}

NavMeshAgent::~NavMeshAgent() {
    if (registered_)
        if (auto* w = NavWorld::Existing()) w->Remove(*this);
}

void NavMeshAgent::OnEnable() { NavWorld::Current().Add(*this); }

void NavMeshAgent::OnDisable() {
    hasPath_ = false;
    velocity_ = Vector3::zero();
    if (auto* w = NavWorld::Existing()) w->Remove(*this);
}

bool NavMeshAgent::isOnNavMesh() const {
    NavWorld* w = NavWorld::Existing();
    return w && registered_ && isActiveAndEnabled() && w->OnArea(transform().position());
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isOnNavMesh()) return false;
    Vector3 q;
    if (!NavWorld::Current().Closest(target, radius, q)) return false;
    destination_ = q;
    hasPath_ = true;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    return hasPath_ ? Vector3::Distance(transform().position(), destination_) : 0.0f;
}

void NavMeshAgent::Step(float dt) {
    NavWorld& world = NavWorld::Current();
    Transform& t = transform();
    Vector3 pos = t.position();
    if (!world.OnArea(pos)) {
        velocity_ = Vector3::zero();
        return;
    }
    Vector3 to = destination_ - pos;
    to.y = 0;
    float dist = to.magnitude();
    float reach = dist - std::max(0.0f, stoppingDistance);
    Vector3 desired;
    bool going = hasPath_ && !stopped_ && reach > 0;
    if (going) {
        // Never faster than what can still be braked away before the stopping point.
        float brake = std::sqrt(2.0f * std::max(acceleration, 0.0f) * reach);
        desired = to / dist * std::min(std::max(speed, 0.0f), brake);
    }
    Vector3 v(velocity_.x, 0, velocity_.z);
    v = Vector3::MoveTowards(v, desired, std::max(acceleration, 0.0f) * dt);
    Vector3 step = v * dt;
    Vector3 wanted = pos + step;
    if (going && step.magnitude() >= reach) {
        // Arrives at the stopping point and halts there.
        wanted = destination_ - to / dist * std::max(0.0f, stoppingDistance);
        step = wanted - pos;
        v = Vector3::zero();
    }
    Vector3 next;
    if (!world.Closest(wanted, radius, next)) return;
    Vector3 moved = next - pos;
    moved.y = 0;
    // Sliding along an edge is the motion that really happened.
    velocity_ = (moved - step).sqrMagnitude() > 1e-10f ? moved / dt : v;
    t.set_position(next);
    if (updateRotation && moved.sqrMagnitude() > 1e-10f) {
        Quaternion look = Quaternion::LookRotation(moved.normalized(), Vector3::up());
        t.set_rotation(Quaternion::RotateTowards(t.rotation(), look, angularSpeed * dt));
    }
}

ZX_REGISTER(NavMeshArea, ZX_BASES(Behaviour), center, size);
ZX_REGISTER(NavMeshAgent, ZX_BASES(Behaviour), speed, acceleration, angularSpeed, stoppingDistance, radius,
            updateRotation, updateUpAxis);

}  // namespace engine
