#pragma once
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace game {

// The shop's background: stretches vertically with the scrolling speed, follows the content with
// a share of its movement, and moves two star layers with parallax (each star spinning, wrapped
// around the viewport). Runs after every frame while enabled.
class ShopUIBackgroundAnimator : public engine::Behaviour {
public:
    struct StarScrollLayer {
        static constexpr bool zxRegisteredStruct = true;

        engine::Ref<engine::RectTransform> parent;
        float syncRatio = 0.35f;
        // Smoothing rate of the layer's movement, per second.
        float inertia = 12.0f;
        // The scroll view's viewport when unset.
        engine::Ref<engine::RectTransform> wrapViewport;
        // World units.
        float wrapSegmentHeight = 900.0f;
        float wrapMargin = 8.0f;
        // Degrees per second, and the spread of each star's own speed around it.
        float rotationSpeed = 0.0f;
        float rotationRandomness = 0.0f;
    };

    ShopUIBackgroundAnimator() = default;
    ShopUIBackgroundAnimator(const ShopUIBackgroundAnimator& other)
        : engine::Behaviour(other),
          scrollRect(other.scrollRect),
          velocityToStretch(other.velocityToStretch),
          maxStretch(other.maxStretch),
          maxShrink(other.maxShrink),
          smooth(other.smooth),
          velocityDeadZone(other.velocityDeadZone),
          affectedBG(other.affectedBG),
          syncRatio(other.syncRatio),
          backgroundStars(other.backgroundStars),
          foregroundStars(other.foregroundStars) {}

    engine::Ref<engine::ScrollRect> scrollRect;
    // Stretch per unit of vertical scroll velocity.
    float velocityToStretch = 0.00035f;
    float maxStretch = 0.18f;
    float maxShrink = 0.12f;
    // Per second.
    float smooth = 16.0f;
    // Velocities smaller than this in size count as 0.
    float velocityDeadZone = 8.0f;
    engine::Ref<engine::RectTransform> affectedBG;
    float syncRatio = 0.5f;
    StarScrollLayer backgroundStars;
    StarScrollLayer foregroundStars;

    engine::Vector3 initialLocalScale = engine::Vector3::one();
    engine::Vector2 initialAffectedAnchored;
    engine::Vector2 initialContentAnchored;
    float stretch = 0.0f;
    engine::Vector2 backgroundStarsInitialAnchored;
    engine::Vector2 backgroundStarsSmoothedAnchored;
    engine::Vector2 foregroundStarsInitialAnchored;
    engine::Vector2 foregroundStarsSmoothedAnchored;
    // Keyed by the star's instance id; drawn once per star.
    std::unordered_map<int, float> backgroundStarRotationSpeed;
    std::unordered_map<int, float> foregroundStarRotationSpeed;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Moves the star back inside the viewport's vertical span (plus the margin) by whole segments,
    // at most 64 of them.
    static void WrapStar(engine::RectTransform& star, const engine::RectTransform& viewport, float segmentHeight,
                         float margin);

private:
    void UpdateLayer(StarScrollLayer& layer, const engine::Vector2& initial, engine::Vector2& smoothed,
                     std::unordered_map<int, float>& speeds, const engine::Vector2& delta, float dt);
    const engine::RectTransform* Viewport(const StarScrollLayer& layer) const;
};

}  // namespace game
