#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {

// Walks its object toward `destination` over the walkable area (NavMeshArea), in the frame's
// advance step (after Update and the routines): along the straight line, or around the obstacles
// in the way (NavMeshObstacle) by the corners of the shortest way past them, found when the
// destination is set (obstacles that move later are not followed). It accelerates by
// `acceleration` toward `speed`, brakes so as to halt `stoppingDistance` short of the destination,
// keeps its centre `radius` inside the area's edges (sliding along them) and stands at the area's
// height. With `updateRotation` it turns toward its motion at `angularSpeed` degrees per second.
// The areas are level, so `updateUpAxis` leaves the up axis as it is. Units: metres, seconds.
class NavMeshAgent final : public Behaviour {
public:
    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override;

    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    bool updateRotation = true;
    bool updateUpAxis = true;

    // Enabled, active and standing on a walkable area.
    bool isOnNavMesh() const;
    // Sets the destination (moved to the nearest walkable point); false when the agent is not on
    // the walkable area or there is none.
    bool SetDestination(const Vector3& target);
    Vector3 destination() const { return hasPath_ ? destination_ : transform().position(); }
    void set_destination(const Vector3& target) { SetDestination(target); }
    bool hasPath() const { return hasPath_; }
    void ResetPath() { hasPath_ = false; }
    // Distance left along the path to the destination; 0 without one.
    float remainingDistance() const;
    // The corners still ahead, the destination last; empty without a path.
    std::vector<Vector3> pathCorners() const;
    Vector3 velocity() const { return velocity_; }
    void set_velocity(const Vector3& v) { velocity_ = v; }
    // A stopped agent brakes to a halt and keeps its destination.
    bool isStopped() const { return stopped_; }
    void set_isStopped(bool value) { stopped_ = value; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;
    void Step(float dt);

    Vector3 destination_;
    Vector3 velocity_;
    // The path, the destination last; corner_ is the one walked to now.
    std::vector<Vector3> corners_;
    std::size_t corner_ = 0;
    bool hasPath_ = false;
    bool stopped_ = false;
    bool registered_ = false;
};

}  // namespace engine
