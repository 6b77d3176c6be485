#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/world/locations/LocationComponent.h"
#include "game/world/locations/LocationUIComponent.h"

namespace engine {
class Camera;
}

namespace game {

class Entity;
struct LocationIconComponent;

// Owns the screen-edge icons of the locations: one pooled icon per location, kept inside the
// padded screen edges, pointing at a location off screen or behind the camera, showing the
// distance in metres and hidden when the player is very close or very far.
class LocationUISystem : public AGameSystem, public IUpdateSystem {
public:
    // Seconds an icon keeps fading out before it returns to its pool.
    static constexpr float ICON_REMOVE_DELAY = 2.0f;
    static const int ANIM_MINIMIZED;
    static const int ANIM_SHOW;

    LocationUIComponent* component = nullptr;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    void OnMakeLocationIcon(LocationComponent* location);
    // The entry leaves the live list at once, so a second removal does nothing and a make during
    // the fade-out gives the location a fresh icon; the old one returns to its pool after
    // ICON_REMOVE_DELAY seconds.
    void OnDestroyLocationIcon(LocationComponent* location);
    // By identity of the runtime record, not by its id.
    void OnShowLocationIcon(LocationComponent::LocationIDRuntime* runtime);
    void OnHideLocationIcon(LocationComponent::LocationIDRuntime* runtime);
    void OnForceShowAllLocationIcons();
    void OnForceHideAllLocationIcons();
    // Entries for the locations that have none yet.
    void MakeLocationIconPropertiesList(const std::vector<LocationComponent*>& locations);

private:
    void OnSetupEntity(Entity* entity);
    bool TryGetLocationProperties(const LocationComponent* location, LocationUIComponent::LocationIconProperties*& out);
    void MakeLocationIconProperties(LocationComponent* location);
    LocationIconComponent* MakeLocationIcon();
    static void UpdateIconComponent(LocationIconComponent& icon, const LocationComponent& location);
    void UpdateEntry(LocationUIComponent::LocationIconProperties& entry, const engine::Camera& camera,
                     const engine::Vector3& playerPos, float deltaTime);
    static void WriteDistance(LocationIconComponent& icon, int metres);
    // Screen points are in pixels with z the depth (negative behind the camera).
    static bool IsOutsideScreenSize(const engine::Vector3& screenPoint, engine::Vector2 iconSize);
    void MoveIconTo(LocationIconComponent& icon, const engine::Vector3& screenPoint, engine::Vector2 iconSize) const;
    static void RotateIconTo(LocationIconComponent& icon, const engine::Vector3& screenPoint, bool outside,
                             float deltaTime);
    static void SetAnimation(LocationIconComponent& icon, const LocationComponent& location, bool outside, int metres);
    static void Show(LocationIconComponent& icon);
    static void Hide(LocationIconComponent& icon);
    static void ForceShow(LocationIconComponent& icon);
    static void ForceHide(LocationIconComponent& icon);
};

}  // namespace game
