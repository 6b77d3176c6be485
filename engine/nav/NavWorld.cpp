/*
 * Holds raw pointers to the enabled areas, obstacles and agents and moves the agents once per
 * Advance. The components enter and leave through OnEnable, OnDisable and their destructors, each
 * guarded by its registered_ flag. SetDestination snaps the target onto an area with Closest and
 * has FindPath store the corners in the agent. Step then steers along them, and Closest and
 * PushOut correct each move. Obstacles are read through the per-frame cache of Solids, while areas
 * are measured afresh at every query.
 */
#include "engine/nav/NavWorld.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshArea.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

// Set by the constructor and cleared by the destructor, but only if it still points to the world
// being destroyed.
NavWorld* g_nav = nullptr;

// How far below its bottom a box still stops an agent (a shelf standing on the floor at the
// agent's height), and how far outside the grown boxes path corners and pushed points lie.
constexpr float kFeet = 0.05f;
// FindPath adds this on top of the radius, while Step pushes out by the radius alone, so an agent
// standing at a path corner is not shoved off it by that corner's box.
constexpr float kClearance = 0.05f;

// Centre and half extents; band is the vertical half extent, and WorldRect fills the fields by
// position, so their order matters.
struct Rect {
    float cx, cy, cz, hx, hz, band;
};

// The fabs keeps the extents positive under a mirroring scale: size 4 scaled by -1 gives a half
// extent of 2.
Rect WorldRect(const NavMeshArea& a) {
    const Transform& t = a.transform();
    Vector3 c = t.TransformPoint(a.center);
    Vector3 s = Vector3::Scale(a.size, t.lossyScale());
    return {c.x, c.y, c.z, std::fabs(s.x) * 0.5f, std::fabs(s.z) * 0.5f, std::fabs(s.y) * 0.5f};
}

}  // namespace

NavWorld::NavWorld() { g_nav = this; }

// Components may outlive the world. With their flags cleared, their destructors skip Remove and a
// later OnEnable can enter them in a new world.
NavWorld::~NavWorld() {
    for (auto* a : areas_) a->registered_ = false;
    for (auto* a : agents_) a->registered_ = false;
    for (auto* o : obstacles_) o->registered_ = false;
    if (g_nav == this) g_nav = nullptr;
}

// Creates the world on first use. The constructor sets g_nav, so the next call finds it, and the
// reference is taken before ownership moves to the runtime.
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

// The world does not own its components, so each has to be removed before its memory goes; a
// second Remove does nothing.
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

// Unlike areas and agents, obstacles are cached, so a change of the set must mark the cache stale
// even within the same frame.
void NavWorld::Add(NavMeshObstacle& o) {
    if (o.registered_) return;
    o.registered_ = true;
    obstacles_.push_back(&o);
    solidsDirty_ = true;
}

void NavWorld::Remove(NavMeshObstacle& o) {
    if (!o.registered_) return;
    o.registered_ = false;
    obstacles_.erase(std::remove(obstacles_.begin(), obstacles_.end(), &o), obstacles_.end());
    solidsDirty_ = true;
}

// Rebuilds the cache when the frame number has changed or the set is dirty. The returned reference
// shows the new contents after a rebuild, so it should not be held across frames.
const std::vector<NavWorld::Solid>& NavWorld::Solids() const {
    const std::uint64_t frame = Time::frameCount();
    if (!solidsDirty_ && solidsFrame_ == frame) return solids_;
    solidsDirty_ = false;
    solidsFrame_ = frame;
    solids_.clear();
    for (const NavMeshObstacle* o : obstacles_) {
        const Transform& t = o->transform();
        const Vector3 c = t.TransformPoint(o->center);
        const Vector3 s = Vector3::Scale(o->size, t.lossyScale());
        solids_.push_back({c.x, c.y, c.z, std::fabs(s.x) * 0.5f, std::fabs(s.y) * 0.5f, std::fabs(s.z) * 0.5f});
    }
    return solids_;
}

// Fills boxes_ for Blocked and FindPath, which see only the boxes at height y. Only x and z grow:
// a box from 0 to 2 in height counts for y from -0.05 to 2, whatever the radius.
void NavWorld::CollectBoxes(float y, float grow) {
    boxes_.clear();
    for (const Solid& o : Solids()) {
        // An agent stands on its feet: a box that ends above its head or below its feet is no wall.
        if (y < o.cy - o.hy - kFeet || y > o.cy + o.hy) continue;
        boxes_.push_back({o.cx - o.hx - grow, o.cx + o.hx + grow, o.cz - o.hz - grow, o.cz + o.hz + grow,
                          o.cy - o.hy, o.cy + o.hy});
    }
}

// Leaves through the side with the least overlap. With half extents 1 and 2 around the origin and
// margin 0.5, the point (1.2, 0) overlaps by 0.3 in x and 2.5 in z, so x becomes 1.5. Each box
// tests the point as the boxes before it left it.
Vector3 NavWorld::PushOut(const Vector3& p, float margin) const {
    Vector3 q = p;
    for (const Solid& o : Solids()) {
        const float hx = o.hx + margin, hz = o.hz + margin;
        if (q.y < o.cy - o.hy - kFeet || q.y > o.cy + o.hy) continue;
        const float dx = hx - std::fabs(q.x - o.cx), dz = hz - std::fabs(q.z - o.cz);
        // On or beyond a grown side there is no overlap, and the point stays.
        if (dx <= 0 || dz <= 0) continue;
        if (dx < dz)
            q.x = o.cx + (q.x < o.cx ? -hx : hx);
        else
            q.z = o.cz + (q.z < o.cz ? -hz : hz);
    }
    return q;
}

// Whether the segment crosses the inside of a collected box. Touching an edge or running along
// it is free, so a path may go from corner to corner of a box.
bool NavWorld::Blocked(const Vector3& a, const Vector3& b) const {
    // Each box is shrunk by this much, so rounding does not turn a path along its side into a hit.
    constexpr float kSkin = 1e-3f;
    const float dx = b.x - a.x, dz = b.z - a.z;
    for (const Box& box : boxes_) {
        float t0 = 0.0f, t1 = 1.0f;
        // Narrows t0..t1, the part of the segment within the box on one axis. From x 0 to 10
        // against 4 to 6 it leaves about 0.4 to 0.6; the segment is blocked if the z axis leaves
        // some of that too. A segment parallel to the axis's sides would divide by zero, so it is
        // judged by its start alone.
        auto clip = [&t0, &t1](float d, float from, float lo, float hi) {
            if (std::fabs(d) < 1e-9f) return from > lo && from < hi;
            float u = (lo - from) / d, v = (hi - from) / d;
            if (u > v) std::swap(u, v);
            t0 = std::max(t0, u);
            t1 = std::min(t1, v);
            return t0 < t1;
        };
        if (clip(dx, a.x, box.x0 + kSkin, box.x1 - kSkin) && clip(dz, a.z, box.z0 + kSkin, box.z1 - kSkin)) return true;
    }
    return false;
}

// A visibility graph over the corners of the grown boxes, searched by Dijkstra: few obstacles
// make few corners, and a path is asked for only when a destination changes.
void NavWorld::FindPath(const Vector3& from, const Vector3& to, float radius, std::vector<Vector3>& corners) {
    corners.clear();
    const float r = std::max(radius, 0.0f);
    Vector3 goal = PushOut(to, r + kClearance);
    goal.y = to.y;
    // Must come before the first Blocked call. The boxes grow by r only, while start and goal are
    // pushed kClearance further, so neither lies inside the box it was pushed from.
    CollectBoxes(from.y, r);
    const Vector3 start = PushOut(from, r + kClearance);
    if (!Blocked(start, goal)) {
        corners.push_back(goal);
        return;
    }
    // Node 0 the start, 1 the goal, then the corners, each just outside its grown box.
    nodes_.clear();
    nodes_.push_back(start);
    nodes_.push_back(goal);
    for (const Box& box : boxes_) {
        const float e = kClearance;
        for (const Vector3& c : {Vector3(box.x0 - e, from.y, box.z0 - e), Vector3(box.x1 + e, from.y, box.z0 - e),
                                 Vector3(box.x0 - e, from.y, box.z1 + e), Vector3(box.x1 + e, from.y, box.z1 + e)}) {
            // A corner off the areas or inside another grown box cannot be stood on and would lead
            // the path through a wall or over an edge.
            bool inside = !OnArea(c);
            for (const Box& other : boxes_)
                if (c.x > other.x0 && c.x < other.x1 && c.z > other.z0 && c.z < other.z1) inside = true;
            if (!inside) nodes_.push_back(c);
        }
    }
    const size_t n = nodes_.size();
    // All four arrays are indexed by node; previous_ of -1 means not reached.
    cost_.assign(n, Mathf::Infinity);
    previous_.assign(n, -1);
    settled_.assign(n, 0);
    cost_[0] = 0.0f;
    for (;;) {
        size_t u = n;
        for (size_t i = 0; i < n; ++i)
            if (!settled_[i] && cost_[i] < Mathf::Infinity && (u == n || cost_[i] < cost_[u])) u = i;
        // Ends when nothing reachable is left or the goal is the nearest open node, as its cost is
        // then final.
        if (u == n || u == 1) break;
        settled_[u] = 1;
        for (size_t v = 0; v < n; ++v) {
            if (settled_[v] || v == u) continue;
            const Vector3 d = nodes_[v] - nodes_[u];
            const float w = std::sqrt(d.x * d.x + d.z * d.z);
            // The cost is compared first, so the walk over all boxes is spared for links that
            // could not improve anything.
            if (cost_[u] + w >= cost_[v] || Blocked(nodes_[u], nodes_[v])) continue;
            cost_[v] = cost_[u] + w;
            previous_[v] = static_cast<int>(u);
        }
    }
    if (previous_[1] < 0) {
        corners.push_back(goal);
        return;
    }
    // Walks back from the goal and stops before node 0, so the start is left out. With
    // previous_[1] = 4 and previous_[4] = 0 it collects 1, 4, and the reversal gives 4, 1.
    for (int i = 1; i > 0; i = previous_[static_cast<size_t>(i)]) corners.push_back(nodes_[static_cast<size_t>(i)]);
    std::reverse(corners.begin(), corners.end());
}

// Edges count as inside, and obstacles play no part.
bool NavWorld::OnArea(const Vector3& p) const {
    for (const NavMeshArea* a : areas_) {
        Rect r = WorldRect(*a);
        if (std::fabs(p.x - r.cx) <= r.hx && std::fabs(p.z - r.cz) <= r.hz && std::fabs(p.y - r.cy) <= r.band)
            return true;
    }
    return false;
}

// The result lies at the centre height of the chosen area, and `out` is left untouched when false
// is returned.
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
        // The probes for a neighbour start from the point clamped to the full rectangle, so a side
        // may be open at one place and closed at another.
        float z = std::clamp(p.z, r.cz - r.hz, r.cz + r.hz);
        float x = std::clamp(p.x, r.cx - r.hx, r.cx + r.hx);
        float x0 = r.cx - r.hx, x1 = r.cx + r.hx, z0 = r.cz - r.hz, z1 = r.cz + r.hz;
        // With an inset of 0.5, an area ending at x = 10 holds an agent at 9.5, but lets it reach
        // 10 where another area begins there.
        if (!bordersAnother(a, x0 - kBeyond, z)) x0 += inset;
        if (!bordersAnother(a, x1 + kBeyond, z)) x1 -= inset;
        if (!bordersAnother(a, x, z0 - kBeyond)) z0 += inset;
        if (!bordersAnother(a, x, z1 + kBeyond)) z1 -= inset;
        // An area narrower than twice the inset shrinks to its centre line: 0 to 0.6 with inset
        // 0.5 would give 0.5 to 0.1, and std::clamp needs its bounds in order.
        if (x0 > x1) x0 = x1 = r.cx;
        if (z0 > z1) z0 = z1 = r.cz;
        Vector3 q(std::clamp(p.x, x0, x1), r.cy, std::clamp(p.z, z0, z1));
        float h = (q.x - p.x) * (q.x - p.x) + (q.z - p.z) * (q.z - p.z);
        float v = std::fabs(q.y - p.y);
        // h is a squared distance; near equality passes the choice to the height difference.
        if (h < bestH - 1e-9f || (std::fabs(h - bestH) <= 1e-9f && v < bestV)) {
            bestH = h;
            bestV = v;
            out = q;
        }
    }
    return bestH < Mathf::Infinity;
}

void NavWorld::Advance(float deltaTime, float /*unscaledDeltaTime*/) {
    // Step divides by the time step, so a paused frame must not reach it.
    if (deltaTime <= 0) return;
    for (NavMeshAgent* a : agents_) a->Step(deltaTime);
}

// Asks for Existing, not Current, so that tearing down a component never creates a world.
NavMeshArea::~NavMeshArea() {
    if (registered_)
        if (auto* w = NavWorld::Existing()) w->Remove(*this);
}
void NavMeshArea::OnEnable() { NavWorld::Current().Add(*this); }
void NavMeshArea::OnDisable() {
    if (auto* w = NavWorld::Existing()) w->Remove(*this);
}

// The path, velocity and registered_ are not taken from `other`: a copy has to enter the world
// through its own OnEnable.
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

NavMeshObstacle::~NavMeshObstacle() {
    if (registered_)
        if (auto* w = NavWorld::Existing()) w->Remove(*this);
}
void NavMeshObstacle::OnEnable() { NavWorld::Current().Add(*this); }
void NavMeshObstacle::OnDisable() {
    if (auto* w = NavWorld::Existing()) w->Remove(*this);
}

void NavMeshAgent::OnEnable() { NavWorld::Current().Add(*this); }

// An agent enabled again stands still until SetDestination is called anew.
void NavMeshAgent::OnDisable() {
    hasPath_ = false;
    velocity_ = Vector3::zero();
    if (auto* w = NavWorld::Existing()) w->Remove(*this);
}

bool NavMeshAgent::isOnNavMesh() const {
    NavWorld* w = NavWorld::Existing();
    return w && registered_ && isActiveAndEnabled() && w->OnArea(transform().position());
}

// A false return leaves any earlier path in force. destination_ is the last corner, which may
// differ from `target` after snapping and pushing out.
bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isOnNavMesh()) return false;
    NavWorld& world = NavWorld::Current();
    Vector3 q;
    if (!world.Closest(target, radius, q)) return false;
    world.FindPath(transform().position(), q, radius, corners_);
    corner_ = 0;
    destination_ = corners_.back();
    hasPath_ = true;
    return true;
}

// Measures along the remaining corners, heights included, and does not subtract stoppingDistance.
float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return 0.0f;
    float d = Vector3::Distance(transform().position(), corners_[corner_]);
    for (size_t i = corner_ + 1; i < corners_.size(); ++i) d += Vector3::Distance(corners_[i - 1], corners_[i]);
    return d;
}

std::vector<Vector3> NavMeshAgent::pathCorners() const {
    if (!hasPath_) return {};
    return {corners_.begin() + static_cast<std::ptrdiff_t>(corner_), corners_.end()};
}

// Moves the agent by one time step. corner_ advances only while a further corner exists, so it
// remains a valid index into corners_.
void NavMeshAgent::Step(float dt) {
    NavWorld& world = NavWorld::Current();
    Transform& t = transform();
    Vector3 pos = t.position();
    // Off the areas an agent is frozen, not pulled back.
    if (!world.OnArea(pos)) {
        velocity_ = Vector3::zero();
        return;
    }
    const bool last = !hasPath_ || corner_ + 1 >= corners_.size();
    const Vector3 aim = hasPath_ ? corners_[corner_] : destination_;
    Vector3 to = aim - pos;
    to.y = 0;
    float dist = to.magnitude();
    // Only the destination is braked for; a corner on the way is passed at speed.
    float reach = last ? dist - std::max(0.0f, stoppingDistance) : dist;
    Vector3 desired;
    bool going = hasPath_ && !stopped_ && reach > 0;
    if (going) {
        // Never faster than what can still be braked away before the stopping point.
        float top = std::max(speed, 0.0f);
        // From v² = 2·a·s: with acceleration 8 and 1 unit left, the speed is capped at 4.
        if (last) top = std::min(top, std::sqrt(2.0f * std::max(acceleration, 0.0f) * reach));
        // Dividing by dist is fine here, since going requires reach > 0 and reach never exceeds
        // dist.
        desired = to / dist * top;
    } else if (hasPath_ && !stopped_ && !last) {
        // Already exactly on a corner, where there is no direction to steer in; the next step aims
        // at the following one.
        ++corner_;
    }
    Vector3 v(velocity_.x, 0, velocity_.z);
    // With no path, when stopped or once arrived, desired is zero and this brakes the agent.
    v = Vector3::MoveTowards(v, desired, std::max(acceleration, 0.0f) * dt);
    Vector3 step = v * dt;
    Vector3 wanted = pos + step;
    // The step would pass the stopping point or corner, so it is cut short there.
    if (going && step.magnitude() >= reach) {
        if (last) {
            // Arrives at the stopping point and halts there.
            wanted = aim - to / dist * std::max(0.0f, stoppingDistance);
            v = Vector3::zero();
        } else {
            // Turns at the corner, keeping its speed.
            wanted = aim;
            ++corner_;
        }
        // Measured again so that the comparison with `moved` below uses the shortened step.
        step = wanted - pos;
    }
    Vector3 next;
    if (!world.Closest(wanted, radius, next)) return;
    // Never into an obstacle, whatever the velocity carried over from the last segment.
    const Vector3 out = world.PushOut(next, std::max(radius, 0.0f));
    // The height stays the one Closest chose.
    next.x = out.x;
    next.z = out.z;
    Vector3 moved = next - pos;
    moved.y = 0;
    // Sliding along an edge is the motion that really happened.
    velocity_ = (moved - step).sqrMagnitude() > 1e-10f ? moved / dt : v;
    t.set_position(next);
    // Below about 1e-5 units of travel there is no reliable direction to face.
    if (updateRotation && moved.sqrMagnitude() > 1e-10f) {
        Quaternion look = Quaternion::LookRotation(moved.normalized(), Vector3::up());
        t.set_rotation(Quaternion::RotateTowards(t.rotation(), look, angularSpeed * dt));
    }
}

// Only the settings are listed, not the running state such as registered_ or the path.
ZX_REGISTER(NavMeshArea, ZX_BASES(Behaviour), center, size);
ZX_REGISTER(NavMeshObstacle, ZX_BASES(Behaviour), center, size);
ZX_REGISTER(NavMeshAgent, ZX_BASES(Behaviour), speed, acceleration, angularSpeed, stoppingDistance, radius,
            updateRotation, updateUpAxis);

}  // namespace engine
