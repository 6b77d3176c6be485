#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace engine {
class Collider;
class GameObject;
class MeshFilter;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace game {

class EntityComponent;
namespace SplitFragsState {
class State;
}

// The pieces of a broken object: they fly apart, shrink away, and the first few become drops.
struct SplitFragsComponent : IComponent {
    // One piece, with what it is made of looked up on the piece itself (each may be missing).
    class FragCache {
    public:
        explicit FragCache(engine::Transform* transform);

        engine::Transform* Transform() const { return transform_.get(); }
        engine::Rigidbody* Rigidbody() const { return rigidbody_.get(); }
        engine::Collider* Collider() const { return collider_.get(); }
        engine::MeshRenderer* MeshRenderer() const { return meshRenderer_.get(); }
        engine::MeshFilter* MeshFilter() const { return meshFilter_.get(); }
        engine::Vector3 InitialPos() const { return initialPos_; }
        engine::Quaternion InitialRot() const { return initialRot_; }
        engine::Vector3 InitialScale() const { return initialScale_; }
        bool IsShowing() const { return isShowing_; }

        void Show();
        void Hide();

    private:
        engine::Ref<engine::Transform> transform_;
        engine::Ref<engine::Rigidbody> rigidbody_;
        engine::Ref<engine::Collider> collider_;
        engine::Ref<engine::MeshRenderer> meshRenderer_;
        engine::Ref<engine::MeshFilter> meshFilter_;
        engine::Vector3 initialPos_;
        engine::Quaternion initialRot_;
        engine::Vector3 initialScale_;
        bool isShowing_ = true;
    };

    engine::Ref<engine::Transform> fragsParent;
    // Seconds.
    float splitDuration = 3.0f;
    float shrinkDuration = 0.2f;
    // Scale factor of the pieces over shrink progress (0 to 1): full size at the start, nothing at
    // the end. Keys given as (1, 1) then (0, 0) would be sorted into a curve that grows instead,
    // so that the pieces vanished when the shrink began and grew back before being hidden.
    engine::AnimationCurve shrinkScaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    // Impulse per push.
    float force = 0.0f;
    // Seconds during which the pieces are pushed.
    float forceDuration = 0.1f;
    std::vector<engine::Ref<EntityComponent>> otherECsToSpawn;
    // Pieces, from the first, that become drops; capped at the number of pieces at the first set-up.
    int spawnDynamicResDropCount = 4;

    bool isInitialized = false;
    engine::Vector3 fragsParentInitialScale = engine::Vector3::one();
    std::shared_ptr<SplitFragsState::State> currentState;
    std::vector<FragCache> fragsCache;
};

class SplitFragsComponentGroup : public ComponentGroup1<SplitFragsComponentGroup, SplitFragsComponent> {};

}  // namespace game
