#pragma once
// Engine-internal: the physics world of a runtime. Game code uses Physics, colliders and bodies.
#include <cstdint>
#include <span>
#include <vector>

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
    // Edge of a broad-phase cell (metres). Colliders spanning more than kMaxCellsPerCollider cells
    // are kept out of the grid and tested against everything.
    float cellSize = 2.0f;
    static constexpr int kMaxCellsPerCollider = 64;

    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers) const;
    int OverlapSphere(const Vector3& position, float radius, std::span<Collider*> results, int layerMask,
                      QueryTriggerInteraction triggers) const;

    // Pairs overlapping after the last step (for tests and the benchmark).
    std::size_t overlappingPairs() const { return previous_.size(); }
    std::size_t colliderCount() const;

private:
    enum class EventKind : std::uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
    using Contact = geom::ShapeContact;
    struct Pair {
        std::uint64_t key;  // (first id << 32) | second id, first id < second id
        std::uint32_t ia, ib;
        bool trigger;
        Contact contact;
        Vector3 relativeVelocity;  // of the second body relative to the first
    };
    struct PreviousPair {
        std::uint64_t key;
        bool trigger;
    };
    struct Event {
        EventKind kind;
        std::uint32_t idA, idB;
        std::uint32_t ia, ib;  // positions in colliders_, stable while events are delivered
        Contact contact;
        Vector3 relativeVelocity;  // of B relative to A
    };
    struct Proxy {
        Rigidbody* body;  // attached body, or null
        bool trigger;
        bool dynamic;  // attached body that is not kinematic
        bool large;
        int layer;
    };
    struct CellEntry {
        std::uint32_t collider;
        std::uint32_t next;
    };

    template <class T>
    static void CompactList(std::vector<T*>& list);
    template <class T>
    static void AddTo(std::vector<T*>& list, T& item, std::uint32_t id);
    template <class T>
    static bool RemoveFrom(std::vector<T*>& list, T& item);
    void Compact();
    void Integrate(float dt);
    void ConfigureHinges();
    void SolveHinges();
    void BuildProxies();
    void FindPairs();
    void TestPair(std::uint32_t i, std::uint32_t j);
    void ResolveContacts();
    void DiffPairs();
    void Dispatch();
    Collider* Find(std::uint32_t id) const;
    Collider* At(std::uint32_t index, std::uint32_t id) const {
        return index < colliders_.size() && ids_[index] == id ? colliders_[index] : nullptr;
    }
    void Deliver(const Event& e, Collider& self, Collider& other, bool selfIsA);

    std::uint32_t nextId_ = 1;
    // In registration order; null entries (removed) are dropped at the start of the next step.
    std::vector<Collider*> colliders_;
    std::vector<std::uint32_t> ids_;
    std::vector<Rigidbody*> bodies_;
    std::vector<HingeJoint*> hinges_;
    bool dirty_ = false;

    // Per-step scratch, reused.
    std::vector<WorldShape> shapes_;
    std::vector<Proxy> proxies_;
    std::vector<std::uint32_t> large_;
    std::vector<std::uint64_t> cellKeys_;
    std::vector<std::uint32_t> cellHeads_;
    std::vector<CellEntry> cellEntries_;
    std::vector<std::uint32_t> cellStamp_;
    std::vector<Pair> pairs_;
    std::vector<PreviousPair> previous_;
    std::vector<PreviousPair> nextPrevious_;
    std::vector<Event> events_;
};

}  // namespace engine
