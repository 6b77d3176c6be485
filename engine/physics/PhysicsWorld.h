#pragma once
// Engine-internal: the physics world of a runtime. Game code uses Physics, colliders and bodies.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/BodyGrid.h"
#include "engine/physics/CellGrid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class HingeJoint;
class Rigidbody;

class PhysicsWorld final : public RuntimeModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The world of the current runtime, created and adopted by it on first use.
    static PhysicsWorld& Current();
    // The world if one exists, without creating it.
    static PhysicsWorld* Existing();

    void Simulate(float dt) override;

    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b);
    void Add(HingeJoint& j);
    void Remove(HingeJoint& j);

    Vector3 gravity = {0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    // Edge of a broad-phase cell (metres). A collider spanning more than kMaxCellsPerCollider
    // cells goes to a coarse level of kCoarseFactor times the edge; one spanning more coarse cells
    // than that is tested against everything.
    float cellSize = 2.0f;
    static constexpr int kMaxCellsPerCollider = 64;
    static constexpr int kCoarseFactor = 8;

    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers) const;
    int OverlapSphere(const Vector3& position, float radius, std::span<Collider*> results, int layerMask,
                      QueryTriggerInteraction triggers) const;

    // Pairs overlapping after the last step (for tests and the benchmark).
    std::size_t overlappingPairs() const { return ordered_.size(); }
    std::size_t colliderCount() const;

    // The velocity the world keeps for a body registered with it, or null.
    static Vector3* VelocityOf(const Rigidbody& b);

private:
    enum class EventKind : std::uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
    using Contact = geom::ShapeContact;
    struct Pair {
        std::uint64_t key;  // (first id << 32) | second id, first id < second id
        std::uint32_t ia, ib;
        bool trigger;
        // The calls either collider's behaviours override (Proxy::listened), as of the step the
        // record is from.
        std::uint16_t listened;
        Contact contact;
        Vector3 relativeVelocity;  // of the second body relative to the first
    };
    // A found pair's place in key order.
    struct PairEntry {
        std::uint64_t key;
        std::uint32_t index;  // in pairs_
    };
    struct Event {
        // The pair in ordered_, which holds the contact and the relative velocity (of B to A) until
        // the next step; for an exit, the pair of the last step in lastPairs_. Both hold the
        // colliders' positions in colliders_, which stay while events are delivered.
        std::uint32_t pair;
        EventKind kind;
    };
    // The fields of a collider the broad phase and the contact pass read every step, packed
    // side by side (parallel to colliders_); the shape itself stays in cache_ for the narrow phase.
    struct Proxy {
        Vector3 min, max;  // world bounds of the shape
        std::uint32_t body;  // attached body's position in bodies_, or kNone
        std::uint16_t listened;  // Collider::listenedCalls() at listenedVersion_
        bool trigger;
        bool dynamic;  // attached body that is not kinematic
        bool large;
        // Shape, body, kind and trigger flag as at the last pair finding: against another such
        // collider it meets (or misses) exactly as it did then.
        bool same;
    };
    struct CellRange {
        int x0 = 0, y0 = 0, z0 = 0, x1 = -1, y1 = -1, z1 = -1;
        bool operator==(const CellRange&) const = default;
    };
    enum class Level : std::uint8_t { Fine, Coarse, Huge };
    // The built-in collider classes, told apart once: their shapes are made at a pose without a
    // virtual call, which would read a line of the collider the step needs nothing else from.
    enum class Maker : std::uint8_t { Virtual, Sphere, Box, Capsule, Mesh };
    static Maker MakerOf(const Collider& c);
    static bool MakeAt(const Collider& c, Maker maker, const RootPose& pose, WorldShape& out);
    // Where a collider on a body stands in the body grid: the fine cells it is entered in, while
    // `entered`. Kept from step to step and parallel to colliders_.
    struct BodyCells {
        CellRange range;
        // Its static neighbours: the colliders entered in the fine static cells of `range`, as
        // of the static grid version `nearAt` (0: none kept, as after every change of cells).
        // Kept here rather than with the shape, so that the pass over the movers reads one small
        // record a body.
        static constexpr std::uint8_t kNear = 4;
        std::uint32_t near[kNear] = {};
        std::uint64_t nearAt = 0;
        std::uint8_t nearCount = 0;
        bool entered = false;
    };
    // The body grid's records of the first cells of a collider's range (in ForCells order),
    // beside BodyCells: a collider moving to other cells leaves these without a lookup.
    struct BodyCellRecords {
        static constexpr std::size_t kKept = 8;
        std::uint32_t cell[kKept];
    };
    // What the world keeps of a collider between steps. Colliders without a body (static ones)
    // stay entered in the static grids and leave them only when they move or change.
    struct Cached {
        // What every step reads comes first, then the shape; what only static colliders and
        // shapes made from transforms use is kept apart, in MadeFromTransform.
        Transform* transform = nullptr;  // the collider's own, taken once
        // Collider::attachedRigidbody() and listenedCalls(), which change only with the
        // hierarchy, as of the hierarchy version `attachedAt`.
        Rigidbody* attached = nullptr;
        std::uint64_t attachedAt = 0;
        std::uint32_t body = ~std::uint32_t{0};  // where its body last stood in bodies_
        std::uint16_t listened = 0;
        Maker maker = Maker::Virtual;  // taken with `transform`
        bool made = false;
        bool inStatic = false;
        bool trigger = false;  // isTrigger as last seen
        Level level = Level::Fine;
        // What the pair finding saw of it: its body, the body's kind and its trigger flag, and
        // the pair run (pairRuns_ + 1) from which these or its shape are new.
        bool seen = false;
        bool seenDynamic = false;
        bool seenTrigger = false;
        Rigidbody* seenBody = nullptr;
        std::uint64_t changedAt = 0;
        WorldShape shape;
    };
    // What the world keeps of a collider whose shape it makes from the transform (a static one,
    // or one on a body it cannot take the pose of) beside its Cached entry, so that the step over
    // the bodies' colliders does not stream through it.
    struct MadeFromTransform {
        Collider::ShapeKey key{};
        std::uint64_t madeAt = 0;  // transform clock when the shape was made
        CellRange range;  // cells of `level` it is entered in, while static
    };
    // What the step works on of a body, parallel to bodies_, so that it reads and writes its
    // transform only at the edges of a step. The pose is a copy of a transform without a parent
    // (whose local pose is its world pose), valid while the transform's stamp is `stamp`; a pose
    // the step changed is written back, for the bodies that moved only, before any callback.
    struct BodyState {
        Transform* transform = nullptr;
        std::uint64_t stamp = 0;
        RootPose pose;
        // The rotation the step made, before the normalisation the transform applies: writing it
        // gives the transform exactly `pose.rotation`.
        Quaternion turned;
        // The body's own velocity while it is registered (see Rigidbody::velocity).
        Vector3 velocity;
        float invMass = 1.0f;
        bool root = false;  // as last seen; the pose is used only for a root
        bool dynamic = false;  // not kinematic, as of the step's start
        bool movedPosition = false, movedRotation = false;  // pose ahead of the transform
        bool ahead = false;  // either, and listed in ahead_
    };

    template <class T>
    static void CompactList(std::vector<T*>& list);
    template <class T>
    static void AddTo(std::vector<T*>& list, T& item, std::uint32_t id);
    template <class T>
    static bool RemoveFrom(std::vector<T*>& list, T& item);
    void Compact();
    // Brings a body's pose up to date with its transform; false when the transform has a parent,
    // whose world pose is then read and written through the transform.
    bool SyncPose(BodyState& b);
    // Hands a leaving body its velocity back.
    void Release(Rigidbody& b);
    Vector3* KeptVelocity(const Rigidbody& b);
    // Writes what the step changed of the poses of one body, or of all, to their transforms.
    void MarkAhead(std::uint32_t index);
    void WriteBack(std::uint32_t index);
    void WriteBackAll();
    void Integrate(float dt);
    void ConfigureHinges();
    void SolveHinges();
    // Brings every collider's shape, proxy and static grid entry up to date; also run before
    // queries, which see the colliders as they are at the call.
    void Refresh();
    bool UpdateShape(const Collider& c, Cached& k, MadeFromTransform& m);
    // Remakes a body's collider shape from its transform; true when it differs from the last.
    bool RefreshMovingShape(const Collider& c, Cached& k, MadeFromTransform& m);
    // The cells of edge 1 / inv a box covers.
    static CellRange RangeOf(const Vector3& lo, const Vector3& hi, float inv);
    Level LevelOf(const WorldShape& s, CellRange& range) const;
    void EnterStatic(std::uint32_t i);
    void LeaveStatic(std::uint32_t i);
    void ResetGrids();
    void RebuildStaticPairs();
    void RebuildDirectStatics();
    // Enters a collider in the body grid's cells of `range`, takes it out of those it is in, and
    // moves it from those to the cells of `range`, touching only the cells that differ or whose
    // entry flags change.
    void EnterBodyGrid(std::uint32_t i, const CellRange& range);
    void LeaveBodyGrid(std::uint32_t i);
    void MoveInBodyGrid(std::uint32_t i, const CellRange& range);
    // pairOrder_: the pairs found in this step (pairs_) in key order.
    void SortFound();
    // Lists this step's pairs in key order in ordered_ (the static pairs, those carried from the
    // last step and those found in this one) and, against the last step's, their events.
    void MergePairs();
    void FindPairs();
    void TestPair(std::uint32_t i, std::uint32_t j, std::vector<Pair>& out);
    // Two colliders that both stayed as they were met (or missed) at the last pair finding.
    bool BothSame(std::uint32_t i, std::uint32_t j) const { return proxies_[i].same && proxies_[j].same; }
    // Whether a pair of the last step is taken over as it was: both colliders stayed as they
    // were, and one of them has a body (pairs of two static colliders are in staticPairs_).
    bool Carries(const Pair& last) const;
    // Colliders whose shapes may touch the box, in index order; false when the box covers too
    // many cells to be worth a grid walk.
    bool GatherCandidates(const Vector3& lo, const Vector3& hi);
    float FineInverse() const { return 1.0f / std::max(cellSize, 1e-3f); }
    void ResolveContacts();
    void Dispatch();
    Collider* At(std::uint32_t index, std::uint32_t id) const {
        return index < colliders_.size() && ids_[index] == id ? colliders_[index] : nullptr;
    }
    // `pair` is none for an exit.
    void Deliver(EventKind kind, const Pair* pair, Collider& self, Collider& other, bool selfIsA);

    std::uint32_t nextId_ = 1;
    // In registration order; null entries (removed) are dropped at the start of the next step.
    std::vector<Collider*> colliders_;
    std::vector<std::uint32_t> ids_;
    std::vector<Rigidbody*> bodies_;
    std::vector<BodyState> states_;  // parallel to bodies_
    std::vector<std::uint32_t> ahead_;  // bodies whose state is ahead of them, within a step
    std::vector<HingeJoint*> hinges_;
    bool dirty_ = false;
    // The hierarchy version at which Refresh took every proxy's `listened`.
    std::uint64_t listenedVersion_ = 0;

    // Parallel to colliders_.
    std::vector<Cached> cache_;
    std::vector<MadeFromTransform> madeFrom_;
    std::vector<Proxy> proxies_;
    // Static colliders by level: fine cells, coarse cells, and the few too big for either.
    CellGrid staticFine_;
    CellGrid staticCoarse_;
    std::vector<std::uint32_t> staticHuge_;
    // Overlapping static pairs (triggers among static colliders) in key order, kept until a
    // static changes.
    std::vector<Pair> staticPairs_;
    bool staticDirty_ = true;
    // Pair findings run so far, and the run from which the set of static colliders is new (one
    // entered, left, or changed its shape or trigger flag).
    std::uint64_t pairRuns_ = 0;
    std::uint64_t staticsChangedAt_ = 1;
    // Grows whenever a collider enters or leaves the static grids or their items are renumbered.
    std::uint64_t staticGridVersion_ = 1;
    float gridCellSize_ = 0;

    // The colliders on bodies that fit the fine cells, entered in the cells they cover as of the
    // last pair finding; one is taken out and put back only when its cells change.
    BodyGrid bodyGrid_;
    std::vector<BodyCells> bodyCells_;  // parallel to colliders_
    std::vector<BodyCellRecords> bodyCellRecords_;  // parallel to colliders_
    // Per collider, whether it stayed as it was (its proxy's `same`), for those in the body grid
    // as of this step's pair finding.
    std::vector<std::uint8_t> moverSame_;

    // Static colliders tested against every body: the huge ones, and the coarse ones while there
    // are at most kDirectCoarse of them (coarseGrid_ false); other static colliders meet bodies
    // through the static grids.
    static constexpr std::size_t kDirectCoarse = 8;
    std::vector<std::uint32_t> directStatics_;
    bool coarseGrid_ = false;

    // Per-step scratch, reused.
    std::vector<std::uint32_t> movers_;
    std::vector<std::uint32_t> largeMovers_;
    std::vector<std::uint32_t> remap_;
    std::vector<std::uint32_t> candidates_;
    // The pairs the pair finding met in this step, in the order it met them.
    std::vector<Pair> pairs_;
    // All pairs of the step in key order, kept until the next step (positions following
    // compactions), which carries from them and tells its events against them; the two lists
    // take turns.
    std::vector<Pair> ordered_;
    std::vector<Pair> lastPairs_;
    std::vector<std::uint32_t> pairStart_;
    std::vector<PairEntry> pairOrder_, pairScratch_;
    std::vector<Event> events_;
    // Positions in events_ of the events a behaviour hears, listed at the hierarchy version
    // heardAt_.
    std::vector<std::uint32_t> heard_;
    std::uint64_t heardAt_ = 0;
};

}  // namespace engine
