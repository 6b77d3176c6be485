#include "engine/physics/Geometry.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine::geom {
namespace {

constexpr float kEps = 1e-6f;

// A product of a finite value with a zero is a zero.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Separation direction for shapes whose cores coincide.
constexpr Vector3 kFallbackNormal = Vector3::up();

// The point of the box nearest to box.a + rel, on any axes.
[[gnu::noinline]] Vector3 ClosestGeneral(const WorldShape& box, const Vector3& rel) {
    Vector3 q = box.a;
    float h[3] = {box.half.x, box.half.y, box.half.z};
    for (int i = 0; i < 3; ++i) q += box.axis[i] * Mathf::Clamp(Vector3::Dot(rel, box.axis[i]), -h[i], h[i]);
    return q;
}

// Inlined into the narrow phase (a call returns the point through memory and waits on it), with
// the general case out of line.
[[gnu::always_inline]] inline Vector3 Closest(const WorldShape& box, const Vector3& p) {
    const Vector3 rel = p - box.a;
    if (box.worldAxes && Finite(rel)) {
        // On the world's axes a projection is the coordinate itself and a step along an axis
        // moves one coordinate; the terms with the axes' zero components are zeros. Summed in
        // the general order, they leave each coordinate of the point at the box's plus the
        // clamped one, but for its sign when both of these are zeros: such a coordinate goes the
        // general way. (Two non-zero values that cancel give +0 whatever zeros follow.)
        const Vector3 q(box.a.x + Mathf::Clamp(rel.x, -box.half.x, box.half.x),
                        box.a.y + Mathf::Clamp(rel.y, -box.half.y, box.half.y),
                        box.a.z + Mathf::Clamp(rel.z, -box.half.z, box.half.z));
        if ((q.x != 0 || box.a.x != 0) && (q.y != 0 || box.a.y != 0) && (q.z != 0 || box.a.z != 0)) return q;
    }
    return ClosestGeneral(box, rel);
}

// Closest points of segments p1q1 and p2q2 (either may be a point).
void ClosestSegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2, Vector3& c1,
                           Vector3& c2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    if (a <= kEps && e <= kEps) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= kEps) {
        t = Mathf::Clamp01(f / e);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= kEps) {
            s = Mathf::Clamp01(-c / a);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            s = denom > kEps ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

bool RoundRound(const WorldShape& a, const WorldShape& b, ShapeContact* out) {
    Vector3 c1, c2;
    ClosestSegmentSegment(a.a, a.b, b.a, b.b, c1, c2);
    Vector3 d = c2 - c1;
    float dist2 = d.sqrMagnitude();
    float r = a.radius + b.radius;
    if (dist2 > r * r) return false;
    if (out) {
        float dist = std::sqrt(dist2);
        Vector3 n = dist > kEps ? d / dist : kFallbackNormal;
        out->normal = n;
        out->depth = r - dist;
        out->point = c1 + n * (a.radius - out->depth * 0.5f);
    }
    return true;
}

// Round shape `a` against box `b`; with `flip` the normal is given as from the box to the round
// shape, for a pair asked the other way round.
// The nearest points of a round shape's core and of a box, by alternating projection between
// the two convex sets, which converges to them.
[[gnu::noinline]] void ClosestOfSegment(const WorldShape& a, const WorldShape& b, Vector3& p, Vector3& q) {
    Vector3 seg = a.b - a.a;
    float len2 = seg.sqrMagnitude();
    float t = len2 > kEps ? 0.5f : 0.0f;
    p = a.a + seg * t;
    q = Closest(b, p);
    for (int k = 0; k < 8 && len2 > kEps; ++k) {
        float nt = Mathf::Clamp01(Vector3::Dot(q - a.a, seg) / len2);
        if (std::fabs(nt - t) < 1e-5f) break;
        t = nt;
        p = a.a + seg * t;
        q = Closest(b, p);
    }
}

bool RoundBox(const WorldShape& a, const WorldShape& b, ShapeContact* out, bool flip = false) {
    Vector3 p, q;
    const bool point = std::bit_cast<std::uint32_t>(a.a.x) == std::bit_cast<std::uint32_t>(a.b.x) &&
                       std::bit_cast<std::uint32_t>(a.a.y) == std::bit_cast<std::uint32_t>(a.b.y) &&
                       std::bit_cast<std::uint32_t>(a.a.z) == std::bit_cast<std::uint32_t>(a.b.z);
    if (point && Finite(a.a)) {
        // A sphere's core: the segment is zeros, so the projection takes no step and the point is
        // the centre plus a +0 product, which turns a -0 coordinate into +0.
        p = Vector3(a.a.x + 0.0f, a.a.y + 0.0f, a.a.z + 0.0f);
        q = Closest(b, p);
    } else {
        ClosestOfSegment(a, b, p, q);
    }
    Vector3 d = q - p;
    float dist2 = d.sqrMagnitude();
    if (dist2 > a.radius * a.radius) return false;
    if (!out) return true;
    float dist = std::sqrt(dist2);
    if (dist > kEps) {
        const Vector3 n = d / dist;
        out->normal = flip ? -n : n;
        out->depth = a.radius - dist;
        out->point = q;
        return true;
    }
    // The core point lies inside the box: leave through the nearest face.
    Vector3 local = p - b.a;
    int best = 0;
    float bestGap = Mathf::Infinity, sign = 1;
    for (int i = 0; i < 3; ++i) {
        float c = Vector3::Dot(local, b.axis[i]);
        float h = i == 0 ? b.half.x : (i == 1 ? b.half.y : b.half.z);
        float gap = h - std::fabs(c);
        if (gap < bestGap) {
            bestGap = gap;
            best = i;
            sign = c >= 0 ? 1.0f : -1.0f;
        }
    }
    const Vector3 n = b.axis[best] * -sign;
    out->normal = flip ? -n : n;
    out->depth = a.radius + bestGap;
    out->point = p;
    return true;
}

float Project(const WorldShape& box, const Vector3& l) {
    return box.half.x * std::fabs(Vector3::Dot(box.axis[0], l)) + box.half.y * std::fabs(Vector3::Dot(box.axis[1], l)) +
           box.half.z * std::fabs(Vector3::Dot(box.axis[2], l));
}

bool BoxBox(const WorldShape& a, const WorldShape& b, ShapeContact* out) {
    Vector3 d = b.a - a.a;
    float best = Mathf::Infinity;
    Vector3 bestAxis = Vector3::up();
    auto test = [&](Vector3 l) {
        float len2 = l.sqrMagnitude();
        if (len2 < 1e-6f) return true;
        l = l / std::sqrt(len2);
        float dist = Vector3::Dot(d, l);
        float overlap = Project(a, l) + Project(b, l) - std::fabs(dist);
        if (overlap < 0) return false;
        if (overlap < best) {
            best = overlap;
            bestAxis = dist < 0 ? -l : l;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(a.axis[i])) return false;
    for (int i = 0; i < 3; ++i)
        if (!test(b.axis[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(Vector3::Cross(a.axis[i], b.axis[j]))) return false;
    if (out) {
        Vector3 q = ClosestOnBox(b, a.a);
        Vector3 p = ClosestOnBox(a, q);
        out->point = (p + q) * 0.5f;
        out->normal = bestAxis;
        out->depth = best;
    }
    return true;
}

bool RaySegmentRound(const WorldShape& s, const Vector3& o, const Vector3& dir, float& t, Vector3& normal) {
    // Body of the capsule (skipped for a sphere or a ray along the axis), then the end caps.
    Vector3 ba = s.b - s.a, oa = o - s.a;
    float baba = Vector3::Dot(ba, ba), bard = Vector3::Dot(ba, dir), baoa = Vector3::Dot(ba, oa);
    float rdoa = Vector3::Dot(dir, oa), oaoa = Vector3::Dot(oa, oa), r2 = s.radius * s.radius;
    float k2 = baba - bard * bard;
    if (baba > kEps && k2 > kEps) {
        float k1 = baba * rdoa - baoa * bard;
        float k0 = baba * oaoa - baoa * baoa - r2 * baba;
        float h = k1 * k1 - k2 * k0;
        if (h < 0) return false;
        float tt = (-k1 - std::sqrt(h)) / k2;
        float y = baoa + tt * bard;
        if (y > 0 && y < baba) {
            if (tt < 0) return false;
            t = tt;
            Vector3 hit = o + dir * tt;
            Vector3 axisPoint = s.a + ba * (y / baba);
            normal = (hit - axisPoint).normalized();
            return true;
        }
    }
    float best = Mathf::Infinity;
    for (const Vector3* c : {&s.a, &s.b}) {
        Vector3 oc = o - *c;
        float b = Vector3::Dot(dir, oc);
        float cc = Vector3::Dot(oc, oc) - r2;
        if (cc < 0) return false;  // starts inside
        float h = b * b - cc;
        if (h < 0) continue;
        float tt = -b - std::sqrt(h);
        if (tt >= 0 && tt < best) {
            best = tt;
            normal = (o + dir * tt - *c).normalized();
        }
        if (baba <= kEps) break;
    }
    if (best == Mathf::Infinity) return false;
    t = best;
    return true;
}

bool RayBox(const WorldShape& s, const Vector3& o, const Vector3& dir, float& t, Vector3& normal) {
    float tmin = -Mathf::Infinity, tmax = Mathf::Infinity;
    int entry = -1;
    float entrySign = 1;
    Vector3 rel = o - s.a;
    for (int i = 0; i < 3; ++i) {
        float h = i == 0 ? s.half.x : (i == 1 ? s.half.y : s.half.z);
        float oc = Vector3::Dot(rel, s.axis[i]);
        float dc = Vector3::Dot(dir, s.axis[i]);
        if (std::fabs(dc) < kEps) {
            if (std::fabs(oc) > h) return false;
            continue;
        }
        float t1 = (-h - oc) / dc, t2 = (h - oc) / dc;
        float sign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > tmin) {
            tmin = t1;
            entry = i;
            entrySign = sign;
        }
        tmax = std::fmin(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (entry < 0 || tmin < 0) return false;
    t = tmin;
    normal = s.axis[entry] * entrySign;
    return true;
}

}  // namespace

Vector3 ClosestOnBox(const WorldShape& box, const Vector3& p) { return Closest(box, p); }

bool Overlap(const WorldShape& a, const WorldShape& b, ShapeContact* contact) {
    bool aBox = a.kind == WorldShape::Kind::Box, bBox = b.kind == WorldShape::Kind::Box;
    if (!aBox && !bBox) return RoundRound(a, b, contact);
    if (aBox && bBox) return BoxBox(a, b, contact);
    if (bBox) return RoundBox(a, b, contact);
    return RoundBox(b, a, contact, true);
}

bool RayCast(const WorldShape& s, const Vector3& origin, const Vector3& dir, float maxDistance, float& distance,
             Vector3& normal) {
    float t = 0;
    bool hit = s.kind == WorldShape::Kind::Box ? RayBox(s, origin, dir, t, normal) : RaySegmentRound(s, origin, dir, t, normal);
    if (!hit || t > maxDistance) return false;
    distance = t;
    return true;
}

void FinishBounds(WorldShape& s) {
    s.worldAxes = s.kind == WorldShape::Kind::Box && IsWorldAxes(s.axis);
    if (s.kind == WorldShape::Kind::Box) {
        Vector3 e;
        for (int i = 0; i < 3; ++i) {
            float h = i == 0 ? s.half.x : (i == 1 ? s.half.y : s.half.z);
            e += Vector3(std::fabs(s.axis[i].x), std::fabs(s.axis[i].y), std::fabs(s.axis[i].z)) * h;
        }
        s.min = s.a - e;
        s.max = s.a + e;
    } else {
        Vector3 r(s.radius, s.radius, s.radius);
        s.min = Vector3::Min(s.a, s.b) - r;
        s.max = Vector3::Max(s.a, s.b) + r;
    }
}

}  // namespace engine::geom
