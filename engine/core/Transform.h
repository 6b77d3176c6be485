#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Scene;

// Position, rotation and scale in a hierarchy. A transform owns its child objects, in order.
class Transform final : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);

    Vector3 localPosition() const { return localPosition_; }
    void set_localPosition(const Vector3& p);
    Quaternion localRotation() const { return localRotation_; }
    void set_localRotation(const Quaternion& q);
    Vector3 localScale() const { return localScale_; }
    void set_localScale(const Vector3& s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void set_localEulerAngles(const Vector3& e) { set_localRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void set_position(const Vector3& p);
    Quaternion rotation() const;
    void set_rotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(const Vector3& e) { set_rotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vector3& target, const Vector3& up = Vector3::up());

    Transform* parent() const { return parent_; }
    Transform& root();
    // Reparents this object; with worldPositionStays the world pose is kept, otherwise the local one.
    // A null parent moves the object to the roots of its scene.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Finds a descendant by a '/'-separated path of names (direct children first).
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;

    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    // Every change of a local pose or of a parent ticks one process-wide clock and stamps the
    // transform with the tick, so a world pose worked out at tick T still holds while
    // WorldChangeStamp() <= T.
    static std::uint64_t ChangeClock() { return changeClock_; }
    std::uint64_t WorldChangeStamp() const {
        std::uint64_t s = stamp_;
        for (const Transform* t = parent_; t; t = t->parent_) s = std::max(s, t->stamp_);
        return s;
    }
    // Asks for the lines holding the local pose, the parent link and the stamp (two at most),
    // ahead of a pass over many transforms that reads or writes only those.
    void PrefetchPose() const {
        __builtin_prefetch(&localPosition_);
        __builtin_prefetch(reinterpret_cast<const char*>(&stamp_ + 1) - 1);
    }

private:
    friend class GameObject;
    friend class Scene;
    friend class Hierarchy;
    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    // Next to the pose: whoever reads the pose asks the stamp too.
    std::uint64_t stamp_ = ++changeClock_;
    std::vector<std::unique_ptr<GameObject>> children_;
    void MarkChanged() { stamp_ = ++changeClock_; }
    static inline std::uint64_t changeClock_ = 0;
};

}  // namespace engine
