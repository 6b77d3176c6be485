// The narrow phase and the shape makers take shortcuts for boxes on the world's axes, for
// spheres and for unturned objects. Contact normals, depths and points reach positions and the
// save files, so each shortcut must give every bit the general arithmetic gives, signs of zeros
// and NaNs included. These compare the two over tables of the cases that matter and over seeded
// sweeps of coordinates rich in zeros of both signs, boundaries and non-finite values.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/physics/Geometry.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

using K = WorldShape::Kind;

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Comparing the bits tells 0.0 from -0.0, which the float operator == takes as equal: they are 0
// and 80000000 in hex.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
// To the bit, except that any two NaNs are alike: which operand's payload and sign a NaN result
// carries depends on the order a compiler gives the operands of a commutative operation.
bool Same(float a, float b) { return Bits(a) == Bits(b) || (a != a && b != b); }
bool Same(const Vector3& a, const Vector3& b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }

// Nine significant digits are enough to tell any two finite floats apart. The bits in hex add what
// the decimal form can hide, such as the payload of a NaN, so -0.0 shows as -0[80000000].
std::string Show(float f) {
    std::ostringstream o;
    o.precision(9);
    o << f << "[" << std::hex << Bits(f) << "]";
    return o.str();
}
std::string Show(const Vector3& v) { return "(" + Show(v.x) + ", " + Show(v.y) + ", " + Show(v.z) + ")"; }

// Seeded picks that do not depend on the standard library's distributions.
class Picker {
public:
    explicit Picker(std::uint32_t seed) : rng_(seed) {}
    // The generator's sequence is fixed by the C++ standard, so a seed gives the same numbers with
    // every library. n must not be zero, because it is the divisor.
    std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(rng_() % n); }
    // Dropping 8 of the 32 bits leaves 24, which a float holds exactly, so scaling by 2^-24 gives
    // a fraction from 0 up to but not including 1.
    float Uniform(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(rng_() >> 8) * 0x1p-24f; }
    bool Chance(std::uint32_t percent) { return Below(100) < percent; }
    template <class T>
    const T& From(const std::vector<T>& v) {
        // The vector must not be empty, or Below would divide by zero. The result refers into the
        // vector, so when a temporary is passed the value has to be copied within the same
        // expression.
        return v[Below(static_cast<std::uint32_t>(v.size()))];
    }

private:
    std::mt19937 rng_;
};

// ---- Narrow phase -------------------------------------------------------------------------

WorldShape BoxShape(Vector3 centre, Vector3 half, Vector3 ax, Vector3 ay, Vector3 az) {
    WorldShape s;
    s.kind = K::Box;
    s.a = s.b = centre;
    s.half = half;
    s.axis[0] = ax;
    s.axis[1] = ay;
    s.axis[2] = az;
    // This has to come after the centre, extents and axes are set. Nothing above touches
    // worldAxes, so the flag that the tests read from a box is settled by this call.
    geom::FinishBounds(s);
    return s;
}

WorldShape RoundShape(Vector3 a, Vector3 b, float radius) {
    WorldShape s;
    // The ends are compared by bits, with two consequences: ends that differ only in the sign of a
    // zero make a capsule, and two ends with NaN in the same place still make a sphere, which a
    // comparison with == would not.
    s.kind = Same(a, b) ? K::Sphere : K::Capsule;
    s.a = a;
    s.b = b;
    s.radius = radius;
    geom::FinishBounds(s);
    return s;
}

// A contact filled with a pattern, so that fields a test leaves alone compare too.
geom::ShapeContact Blank() {
    geom::ShapeContact c;
    // Read as a float, the pattern is an ordinary finite number and not a NaN. That matters
    // because Same takes all NaNs as alike and could not tell an untouched field from one that was
    // set to NaN.
    std::memset(static_cast<void*>(&c), 0xA5, sizeof c);
    return c;
}

// A round shape against a box as first written: the projection between the core's segment and
// the box, on any axes, for every core.
bool PlainRoundBox(const WorldShape& a, const WorldShape& b, geom::ShapeContact* out) {
    // Measures the offset from the centre along each axis and clamps it to the half extent. For
    // centre (2, -1, 0.5), half (1, 0.5, 2) and the point (2.3, -0.25, 1), the offset (0.3, 0.75,
    // 0.5) is cut to (0.3, 0.5, 0.5), which gives (2.3, -0.5, 1).
    auto closest = [&b](const Vector3& p) {
        const Vector3 rel = p - b.a;
        Vector3 q = b.a;
        for (int i = 0; i < 3; ++i) q += b.axis[i] * Mathf::Clamp(Vector3::Dot(rel, b.axis[i]), -b.half[i], b.half[i]);
        return q;
    };
    const Vector3 seg = a.b - a.a;
    const float len2 = seg.sqrMagnitude();
    // A core no longer than about 0.001 counts as the single point a.a. This also keeps the
    // division by len2 in the loop away from zero.
    float t = len2 > 1e-6f ? 0.5f : 0.0f;
    Vector3 p = a.a + seg * t;
    Vector3 q = closest(p);
    // Projects back and forth: q is the box point closest to p, then p becomes the segment point
    // closest to q. It ends once t moves by less than 1e-5 or after eight rounds, and in both
    // cases p and q still belong to the same t.
    for (int k = 0; k < 8 && len2 > 1e-6f; ++k) {
        const float nt = Mathf::Clamp01(Vector3::Dot(q - a.a, seg) / len2);
        if (std::fabs(nt - t) < 1e-5f) break;
        t = nt;
        p = a.a + seg * t;
        q = closest(p);
    }
    const Vector3 d = q - p;
    const float dist2 = d.sqrMagnitude();
    // A distance equal to the radius is a hit with depth 0. A NaN distance fails this comparison
    // as well, so it goes on as a hit, and the shortcut has to answer the same way.
    if (dist2 > a.radius * a.radius) return false;
    if (!out) return true;
    const float dist = std::sqrt(dist2);
    // Outside the box the normal is the unit vector from the round shape towards the box. At a
    // distance near zero that direction cannot be worked out, so the code below takes it from a
    // face of the box instead.
    if (dist > 1e-6f) {
        out->normal = d / dist;
        out->depth = a.radius - dist;
        out->point = q;
        return true;
    }
    const Vector3 local = p - b.a;
    int best = 0;
    float bestGap = Mathf::Infinity, sign = 1;
    // Finds the face nearest to the core. For the offset (0.5, -0.2, 0.5) in half extents (1, 0.5,
    // 2) the gaps are 0.5, 0.3 and 1.5, so y wins with sign -1: the normal is +y and the depth
    // with radius 0.25 is 0.55. Equal gaps keep the lower axis, and NaN gaps are passed over,
    // which leaves axis 0 and an infinite bestGap.
    for (int i = 0; i < 3; ++i) {
        const float c = Vector3::Dot(local, b.axis[i]);
        const float gap = b.half[i] - std::fabs(c);
        if (gap < bestGap) {
            bestGap = gap;
            best = i;
            // Zero of either sign counts as the positive side, so a core at the box centre gets a
            // normal against the chosen axis.
            sign = c >= 0 ? 1.0f : -1.0f;
        }
    }
    out->normal = b.axis[best] * -sign;
    out->depth = a.radius + bestGap;
    out->point = p;
    return true;
}

// Tallies what the general computation answered, so that the sweep can prove it did not compare
// misses alone.
struct Outcomes {
    int apart = 0, touching = 0, inside = 0;
};

// Every output of the shortcut against the general computation for a round shape and a box on
// the world's axes; the same box with the flag cleared goes the general way.
void ExpectSameAsGeneral(const WorldShape& round, const WorldShape& box, const std::string& what,
                         Outcomes* outcomes = nullptr) {
    // Without the flag both sides would run the same general code and agree whatever the shortcut
    // does. A failed ASSERT leaves only this helper, so a caller with many cases has to look for
    // failures itself.
    ASSERT_TRUE(box.worldAxes) << what;
    WorldShape general = box;
    general.worldAxes = false;

    for (const Vector3& p : {round.a, round.b, (round.a + round.b) * 0.5f}) {
        const Vector3 fast = geom::ClosestOnBox(box, p), slow = geom::ClosestOnBox(general, p);
        EXPECT_TRUE(Same(fast, slow)) << what << ": closest to " << Show(p) << " " << Show(fast) << " vs " << Show(slow);
    }
    {
        // Against the first arithmetic, which has no case for a sphere's point core.
        geom::ShapeContact fast = Blank(), plain = Blank();
        // PlainRoundBox leaves the contact alone on a miss. The fields are compared after misses
        // too, so Overlap must then keep the fill pattern just as it was.
        const bool hitFast = geom::Overlap(round, box, &fast), hitPlain = PlainRoundBox(round, general, &plain);
        EXPECT_EQ(hitFast, hitPlain) << what << " (plain)";
        EXPECT_TRUE(Same(fast.point, plain.point) && Same(fast.normal, plain.normal) && Same(fast.depth, plain.depth))
            << what << " (plain): point " << Show(fast.point) << " vs " << Show(plain.point) << ", normal "
            << Show(fast.normal) << " vs " << Show(plain.normal) << ", depth " << Show(fast.depth) << " vs "
            << Show(plain.depth);
    }
    // Each argument order is compared with the general path in that same order, so nothing is
    // assumed here about how the normal turns when the shapes change places.
    for (bool roundFirst : {true, false}) {
        geom::ShapeContact fast = Blank(), slow = Blank();
        const bool hitFast = roundFirst ? geom::Overlap(round, box, &fast) : geom::Overlap(box, round, &fast);
        const bool hitSlow = roundFirst ? geom::Overlap(round, general, &slow) : geom::Overlap(general, round, &slow);
        const char* order = roundFirst ? " (round first)" : " (box first)";
        EXPECT_EQ(hitFast, hitSlow) << what << order;
        EXPECT_TRUE(Same(fast.point, slow.point)) << what << order << ": point " << Show(fast.point) << " vs " << Show(slow.point);
        EXPECT_TRUE(Same(fast.normal, slow.normal)) << what << order << ": normal " << Show(fast.normal) << " vs "
                                                    << Show(slow.normal);
        EXPECT_TRUE(Same(fast.depth, slow.depth)) << what << order << ": depth " << Show(fast.depth) << " vs " << Show(slow.depth);
        // Passing null asks for the answer alone, which may return early, so it is checked against
        // the full computation.
        const bool hitOnly = roundFirst ? geom::Overlap(round, box, nullptr) : geom::Overlap(box, round, nullptr);
        EXPECT_EQ(hitOnly, hitSlow) << what << order << " without a contact";
        // Counted for one order only, so each case adds one. Outside the box the depth is the
        // radius less the distance, and inside it is the radius plus the gap to the nearest face,
        // so a depth above the radius means a core inside.
        if (outcomes && roundFirst) {
            if (!hitSlow)
                ++outcomes->apart;
            else if (slow.depth > round.radius)
                ++outcomes->inside;  // the core is in the box
            else
                ++outcomes->touching;
        }
    }
}

TEST(ExactShortcuts, TheFlagMarksExactlyTheBoxesOnTheWorldsAxes) {
    const Vector3 c{1, 2, 3}, h{0.5f, 0.5f, 0.5f};
    const Quaternion nearly = Quaternion::AngleAxis(1e-3f, Vector3(0.3f, 1, 0).normalized());
    struct Case {
        const char* name;
        Vector3 ax, ay, az;
        bool flagged;
    };
    // The sign of a zero must not cost a box its flag. Axes that lie along the world's lines but
    // are swapped or reversed must not get it, since the shortcut pairs x, y and z with axes 0, 1
    // and 2 as they stand.
    const Case cases[] = {
        {"world axes", Vector3::right(), Vector3::up(), Vector3::forward(), true},
        {"zeros of either sign", {1, -0.0f, 0}, {-0.0f, 1, -0.0f}, {0, -0.0f, 1}, true},
        {"nearly the world's", nearly * Vector3::right(), nearly * Vector3::up(), nearly * Vector3::forward(), false},
        {"a quarter turn", Vector3::forward(), Vector3::up(), Vector3::left(), false},
        {"mirrored", Vector3::left(), Vector3::up(), Vector3::forward(), false},
    };
    for (const Case& k : cases) EXPECT_EQ(BoxShape(c, h, k.ax, k.ay, k.az).worldAxes, k.flagged) << k.name;
    EXPECT_FALSE(RoundShape(c, c, 1).worldAxes);
    // A nearly aligned box still meets a sphere like an aligned one.
    const WorldShape round = RoundShape({1, 2.7f, 3}, {1, 2.7f, 3}, 0.25f);
    // The box top is at 2.5 and the sphere centre at 2.7, so the gap of 0.2 is within the radius
    // 0.25. The index 2 has to stay on the nearly aligned entry of the table.
    EXPECT_TRUE(geom::Overlap(round, BoxShape(c, h, cases[2].ax, cases[2].ay, cases[2].az), nullptr));
}

TEST(ExactShortcuts, RoundShapesAgainstWorldAxesBoxesGiveTheGeneralBits) {
    const Vector3 X = Vector3::right(), Y = Vector3::up(), Z = Vector3::forward();
    const Vector3 nx{1, -0.0f, -0.0f}, ny{-0.0f, 1, -0.0f}, nz{-0.0f, -0.0f, 1};
    // This box spans 1 to 3 in x, -1.5 to -0.5 in y and -1.5 to 2.5 in z; the positions in most
    // rows below are chosen against these faces.
    const Vector3 c{2, -1, 0.5f}, h{1, 0.5f, 2};
    struct Case {
        const char* name;
        Vector3 centre, half, ax, ay, az;
        Vector3 a, b;
        float radius;
    };
    // The resting sphere is exactly 0.25 above the face at y = -0.5, so it touches with depth 0,
    // while 0.0001 higher it misses. In the infinite row a dot product multiplies infinity by a
    // zero axis component, which gives NaN on the other axes too, so clamping each coordinate by
    // itself would not give the same bits. The huge row overflows when the distance is squared.
    const Case cases[] = {
        {"sphere resting on the top face", c, h, X, Y, Z, {2.3f, -0.25f, 1}, {2.3f, -0.25f, 1}, 0.25f},
        {"sphere sunk into the top face", c, h, X, Y, Z, {2.3f, -0.4f, 1}, {2.3f, -0.4f, 1}, 0.25f},
        {"sphere just apart", c, h, X, Y, Z, {2.3f, -0.2499f, 1}, {2.3f, -0.2499f, 1}, 0.25f},
        {"sphere centre inside", c, h, X, Y, Z, {2.5f, -1.2f, 1}, {2.5f, -1.2f, 1}, 0.25f},
        {"sphere at the box centre", c, h, X, Y, Z, c, c, 0.25f},
        {"sphere at a corner", c, h, X, Y, Z, {3.1f, -0.4f, 2.6f}, {3.1f, -0.4f, 2.6f}, 0.25f},
        {"sphere on an edge", c, h, X, Y, Z, {3.1f, -0.4f, 1}, {3.1f, -0.4f, 1}, 0.25f},
        {"sphere on the centre's line", c, h, X, Y, Z, {2, -0.3f, 0.5f}, {2, -0.3f, 0.5f}, 0.25f},
        {"closest point at the origin", {-1, -0.5f, -2}, h, X, Y, Z, {0.1f, 0.1f, 0.1f}, {0.1f, 0.1f, 0.1f}, 0.25f},
        {"negative zeros", {-0.0f, -0.0f, -0.0f}, h, nx, ny, nz, {-0.0f, 0.6f, -0.0f}, {-0.0f, 0.6f, -0.0f}, 0.25f},
        {"zero axes' signs", c, h, nx, ny, nz, {2.3f, -0.4f, 1}, {2.3f, -0.4f, 1}, 0.25f},
        {"flat box", c, {1, 0, 2}, X, Y, Z, {2.3f, -0.9f, 1}, {2.3f, -0.9f, 1}, 0.25f},
        {"capsule lying on the face", c, h, X, Y, Z, {1.5f, -0.3f, 1}, {2.5f, -0.3f, 1}, 0.25f},
        {"capsule standing on the face", c, h, X, Y, Z, {2.2f, -0.3f, 1}, {2.2f, 0.7f, 1}, 0.25f},
        {"capsule through the box", c, h, X, Y, Z, {0, -1, 0.5f}, {4, -1, 0.5f}, 0.25f},
        {"capsule slanted at a corner", c, h, X, Y, Z, {3.1f, -0.3f, 2.7f}, {4, 1, 3}, 0.25f},
        {"capsule shorter than the core limit", c, h, X, Y, Z, {2.3f, -0.3f, 1}, {2.3f, -0.3f, 1.0001f}, 0.25f},
        {"infinite sphere", c, h, X, Y, Z, {kInf, 0, 1}, {kInf, 0, 1}, 0.25f},
        {"NaN sphere", c, h, X, Y, Z, {kNaN, -0.3f, 1}, {kNaN, -0.3f, 1}, 0.25f},
        {"huge coordinates", c, h, X, Y, Z, {3e38f, -3e38f, 1}, {3e38f, -3e38f, 1}, 0.25f},
    };
    for (const Case& k : cases)
        ExpectSameAsGeneral(RoundShape(k.a, k.b, k.radius), BoxShape(k.centre, k.half, k.ax, k.ay, k.az), k.name);
}

TEST(ExactShortcuts, SeededSweepOfRoundShapesAndWorldAxesBoxes) {
    Picker pick(20261229);
    const std::vector<float> zeros{0.0f, -0.0f};
    const std::vector<float> oddities{kInf, -kInf, kNaN, 1e-40f, -1e-40f, 1e30f, -1e30f};
    const std::vector<float> lengths{0.0f, 1e-4f, 0.3f, 1.0f, 3.0f};
    const std::vector<float> radii{0.25f, 0.5f, 0.0f, 1e-3f};
    Outcomes outcomes;
    for (int n = 0; n < 60000; ++n) {
        Vector3 centre, half, zerosOfAxes[3];
        for (int i = 0; i < 3; ++i) {
            half[i] = pick.Chance(5) ? 0.0f : pick.Uniform(0.05f, 2.0f);
            // A centre at -half puts the upper face exactly at 0, where the closest point cancels
            // to a zero whose sign must agree. It needs half[i] to be picked first.
            centre[i] = pick.Chance(15) ? pick.From(zeros) : (pick.Chance(10) ? -half[i] : pick.Uniform(-3, 3));
            for (int j = 0; j < 3; ++j) zerosOfAxes[i][j] = i == j ? 1.0f : pick.From(zeros);
        }
        const float radius = pick.From(radii);
        // Near the box, often on the planes of its centre, faces and contact distance.
        auto coordinate = [&](int i) {
            // Of 100 picks, 8 are zeros, 8 lie on the centre plane, 12 on a face, 12 at contact
            // distance and 2 are oddities. The other 58 spread to one and a half times the contact
            // distance, which mixes hits and misses.
            const std::uint32_t kind = pick.Below(100);
            if (kind < 8) return pick.From(zeros);
            if (kind < 16) return centre[i];
            if (kind < 28) return centre[i] + (pick.Chance(50) ? 1 : -1) * half[i];
            if (kind < 40) return centre[i] + (pick.Chance(50) ? 1 : -1) * (half[i] + radius);
            if (kind < 42) return pick.From(oddities);
            return centre[i] + pick.Uniform(-1.5f, 1.5f) * (half[i] + radius);
        };
        const Vector3 a{coordinate(0), coordinate(1), coordinate(2)};
        Vector3 b = a;
        // Four in ten get a second end. Lengths 0 and 1e-4 stay under the limit at which a core
        // counts as a point. Even with length 0 an end at -0.0 can become +0.0, and RoundShape
        // then makes a capsule.
        if (pick.Chance(40)) {
            Vector3 dir = pick.Chance(50) ? Vector3(pick.Uniform(-1, 1), pick.Uniform(-1, 1), pick.Uniform(-1, 1)).normalized()
                                          : zerosOfAxes[pick.Below(3)];
            b = a + dir * pick.From(lengths);
        }
        const WorldShape box = BoxShape(centre, half, zerosOfAxes[0], zerosOfAxes[1], zerosOfAxes[2]);
        ExpectSameAsGeneral(RoundShape(a, b, radius), box, "sweep case " + std::to_string(n), &outcomes);
        // Stops at the first bad case, because the helper's checks do not end this loop and
        // thousands of further reports could follow.
        if (::testing::Test::HasFailure()) return;
    }
    // The sweep reaches every outcome often.
    EXPECT_GT(outcomes.apart, 5000);
    EXPECT_GT(outcomes.touching, 5000);
    EXPECT_GT(outcomes.inside, 2000);
}

// ---- Shape makers -------------------------------------------------------------------------

TEST(ExactShortcuts, TurnsGiveThePlainQuaternionBits) {
    // Many of these are at or near the identity, where a check for an unturned object could go
    // wrong: zeros of both signs, w of -1 or 2, and an x of 1e-30 whose square underflows to zero.
    // The others are real turns and non-finite values.
    const std::vector<Quaternion> turns{
        Quaternion::identity(),          {-0.0f, 0, 0, 1},         {0, -0.0f, -0.0f, 1},      {-0.0f, -0.0f, -0.0f, 1},
        {0, 0, 0, -1},                   {0, 0, 0, 2},             {1e-30f, 0, 0, 1},         Quaternion::Euler(0, 90, 0),
        Quaternion::Euler(10, 20, 30),   {kInf, 0, 0, 1},          {0, kNaN, 0, 1},           {0, 0, 0, kInf},
    };
    for (std::size_t k = 0; k < turns.size(); ++k) {
        const Quaternion& q = turns[k];
        Vector3 axes[3];
        geom::TurnAxes(q, axes);
        const Vector3 units[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(Same(axes[i], q * units[i])) << "turn " << k << " axis " << i;
            EXPECT_TRUE(Same(geom::TurnAxis(q, i), q * units[i])) << "turn " << k << " axis " << i;
        }
    }
    Picker pick(7);
    const std::vector<float> zeros{0.0f, -0.0f};
    const std::vector<float> special{0.0f, -0.0f, 1.5f, -0.25f, 1e-40f, 3e38f, kInf, -kInf, kNaN};
    // With the draw in the loop below, a coordinate of v is a plain zero in 40% of cases, a
    // special value in 36% and a uniform one in 24%.
    auto component = [&] { return pick.Chance(60) ? pick.From(special) : pick.Uniform(-5, 5); };
    for (int n = 0; n < 100000; ++n) {
        const Quaternion& q = pick.From(turns);
        Vector3 v;
        for (int i = 0; i < 3; ++i) v[i] = pick.Chance(40) ? pick.From(zeros) : component();
        const Vector3 position(component(), component(), component());
        // The sum is -0.0 only when both terms are -0.0, and +0.0 when just one of them is. Zeros
        // of both signs are therefore needed in v and in position to show a shortcut that skips
        // the turn or the addition.
        const Vector3 got = geom::TurnPoint(q, v, position), want = q * v + position;
        ASSERT_TRUE(Same(got, want)) << "case " << n << ": " << Show(v) << " + " << Show(position) << " gives " << Show(got)
                                     << " vs " << Show(want);
    }
}

// The makers as they were written first: the plain arithmetic on a root object's pose.
WorldShape PlainBox(const RootPose& t, Vector3 center, Vector3 size) {
    auto abs = [](Vector3 v) { return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); };
    WorldShape s;
    s.kind = K::Box;
    // The order is scale, turn, move. The centre keeps the sign of the scale and is mirrored by a
    // negative one, while the half extents use absolute values: with scale -1 a centre of 0.5 goes
    // to -0.5 and a size of 3 still gives 1.5.
    s.a = s.b = t.rotation * Vector3::Scale(center, t.scale) + t.position;
    s.half = Vector3::Scale(abs(size), abs(t.scale)) * 0.5f;
    s.axis[0] = t.rotation * Vector3::right();
    s.axis[1] = t.rotation * Vector3::up();
    s.axis[2] = t.rotation * Vector3::forward();
    Vector3 e;
    // Adds up how far each turned half axis reaches along the world's axes. Half extents (1, 0.5,
    // 2) under a quarter turn about y reach about (2, 0.5, 1).
    for (int i = 0; i < 3; ++i) e += abs(s.axis[i]) * s.half[i];
    s.min = s.a - e;
    s.max = s.a + e;
    return s;
}

WorldShape PlainSphere(const RootPose& t, Vector3 center, float radius) {
    WorldShape s;
    s.kind = K::Sphere;
    const Vector3 sc(std::fabs(t.scale.x), std::fabs(t.scale.y), std::fabs(t.scale.z));
    s.a = s.b = t.rotation * Vector3::Scale(center, t.scale) + t.position;
    // A sphere stays round under uneven scale by taking the largest factor: radius -0.5 with scale
    // (2, -1, 0.5) gives 1.
    s.radius = std::fabs(radius) * std::max({sc.x, sc.y, sc.z});
    const Vector3 r(s.radius, s.radius, s.radius);
    s.min = Vector3::Min(s.a, s.b) - r;
    s.max = Vector3::Max(s.a, s.b) + r;
    return s;
}

WorldShape PlainCapsule(const RootPose& t, Vector3 center, float radius, float height, int dir) {
    const Vector3 sc(std::fabs(t.scale.x), std::fabs(t.scale.y), std::fabs(t.scale.z));
    const Vector3 localAxis = dir == 0 ? Vector3::right() : (dir == 1 ? Vector3::up() : Vector3::forward());
    const float axisScale = sc[dir];
    // The radius follows the larger scale of the two axes across the capsule, while the height
    // follows the scale along it. dir must be 0, 1 or 2, as it also indexes sc.
    const float radialScale = dir == 0 ? std::max(sc.y, sc.z) : (dir == 1 ? std::max(sc.x, sc.z) : std::max(sc.x, sc.y));
    WorldShape s;
    s.kind = K::Capsule;
    s.radius = std::fabs(radius) * radialScale;
    // The height includes both round ends. Height 2 with radius 0.5 leaves 0.5 on each side of the
    // centre. Height 0.1 would give -0.45, so it is held at 0: both ends meet, yet the kind stays
    // Capsule.
    const float halfSegment = std::max(0.0f, std::fabs(height) * axisScale * 0.5f - s.radius);
    const Vector3 c = t.rotation * Vector3::Scale(center, t.scale) + t.position;
    const Vector3 axis = t.rotation * localAxis;
    s.a = c - axis * halfSegment;
    s.b = c + axis * halfSegment;
    const Vector3 r(s.radius, s.radius, s.radius);
    s.min = Vector3::Min(s.a, s.b) - r;
    s.max = Vector3::Max(s.a, s.b) + r;
    return s;
}

// Returns an empty string when the shapes agree, and otherwise names each field that differs with
// both values, so the caller's comparison with "" prints them.
std::string Differences(const WorldShape& got, const WorldShape& want) {
    std::string d;
    auto check = [&](const char* name, const Vector3& g, const Vector3& w) {
        if (!Same(g, w)) d += std::string(" ") + name + " " + Show(g) + " vs " + Show(w);
    };
    if (got.kind != want.kind) d += " kind";
    check("a", got.a, want.a);
    check("min", got.min, want.min);
    check("max", got.max, want.max);
    if (got.kind == K::Box) {
        check("half", got.half, want.half);
        for (int i = 0; i < 3; ++i) check("axis", got.axis[i], want.axis[i]);
        // The plain makers do not set worldAxes, so the flag is judged by the axes of the shape it
        // belongs to and not by the one in want.
        const bool onWorldAxes =
            got.axis[0] == Vector3::right() && got.axis[1] == Vector3::up() && got.axis[2] == Vector3::forward();
        if (got.worldAxes != onWorldAxes) d += " worldAxes";
    } else {
        check("b", got.b, want.b);
        if (!Same(got.radius, want.radius)) d += " radius " + Show(got.radius) + " vs " + Show(want.radius);
        if (got.worldAxes) d += " worldAxes";
    }
    return d;
}

class ExactShapeMakers : public PhysicsTest {};

TEST_F(ExactShapeMakers, PoseTransformAndPlainArithmeticGiveTheSameShapes) {
    GameObject& go = Make("Shaped");
    auto& box = go.AddComponent<BoxCollider>();
    auto& mesh = go.AddComponent<MeshCollider>();
    auto& sphere = go.AddComponent<SphereCollider>();
    auto& capsule = go.AddComponent<CapsuleCollider>();
    Transform& t = go.transform();

    Picker pick(424242);
    const std::vector<Quaternion> turns{Quaternion::identity(),       {-0.0f, 0, 0, 1}, {0, -0.0f, -0.0f, 1},
                                        Quaternion::Euler(0, 90, 0), Quaternion::Euler(10, 20, 30),
                                        Quaternion::Euler(0, 1e-3f, 0), {0, 0, 0, -1}};
    const std::vector<float> places{0.0f, -0.0f, 1.5f, -2.25f, 1e-30f};
    // 1.0 is listed twice so that it is drawn more often than the others.
    const std::vector<float> scales{1.0f, 1.0f, 2.0f, -1.0f, 0.0f, -0.0f, 0.5f};
    const std::vector<float> offsets{0.0f, 0.0f, -0.0f, 0.5f, -0.25f};
    auto vec = [&](const std::vector<float>& from, int randomPercent, float spread) {
        Vector3 v;
        for (int i = 0; i < 3; ++i) v[i] = pick.Chance(static_cast<std::uint32_t>(randomPercent)) ? pick.Uniform(-spread, spread) : pick.From(from);
        return v;
    };
    for (int n = 0; n < 4000; ++n) {
        t.set_localPosition(vec(places, 40, 10));
        t.set_localRotation(pick.From(turns));
        t.set_localScale(pick.Chance(50) ? Vector3::one() : vec(scales, 20, 3));
        // Read back from the transform, so the plain arithmetic starts from the very values it
        // holds. The object has no parent, so its local pose is that of a root.
        const RootPose pose{t.localPosition(), t.localRotation(), t.localScale()};

        box.center = mesh.meshBounds.center = sphere.center = capsule.center = vec(offsets, 30, 1);
        // A side of 3e38 with scale 2 overflows to infinity, and infinity times a zero axis
        // component then makes the bounds NaN, which the makers have to reproduce.
        box.size = pick.Chance(70) ? Vector3::one() : vec({1.0f, 0.0f, -2.0f, 3.0f, 3e38f}, 50, 4);
        mesh.meshBounds.size = box.size;
        sphere.radius = pick.From(std::vector<float>{0.25f, 0.5f, -0.5f, 0.0f});
        capsule.radius = sphere.radius;
        capsule.height = pick.From(std::vector<float>{2.0f, 0.1f, 1.0f});
        capsule.direction = static_cast<int>(pick.Below(3));

        struct Maker {
            const char* name;
            const Collider& collider;
            WorldShape plain;
        };
        const Maker makers[] = {
            {"box", box, PlainBox(pose, box.center, box.size)},
            {"mesh", mesh, PlainBox(pose, mesh.meshBounds.center, mesh.meshBounds.size)},
            {"sphere", sphere, PlainSphere(pose, sphere.center, sphere.radius)},
            {"capsule", capsule, PlainCapsule(pose, capsule.center, capsule.radius, capsule.height, capsule.direction)},
        };
        for (const Maker& m : makers) {
            WorldShape fromTransform, fromPose;
            // The two ways to a shape are filled into separate objects and each is held against
            // the plain one, so a mistake they share is still caught.
            m.collider.ComputeShape(fromTransform);
            ASSERT_TRUE(m.collider.ComputeShapeAt(pose, fromPose));
            const std::string viaTransform = Differences(fromTransform, m.plain), viaPose = Differences(fromPose, m.plain);
            ASSERT_EQ(viaTransform, "") << m.name << " from the transform, case " << n;
            ASSERT_EQ(viaPose, "") << m.name << " from the pose, case " << n;
            ASSERT_EQ(fromPose.worldAxes, fromTransform.worldAxes) << m.name << ", case " << n;
        }
    }
}

}  // namespace
}  // namespace engine::testing
