/*
 * Keeps one icon per tracked location and steers it on each update while a player and a camera
 * exist. OnSetupEntity adopts the canvas record; until then the icon handlers return without
 * effect. A make event spawns an icon from the pool, dresses it and adds an entry to
 * component->locationProperties, the list that later work goes through. OnUpdate projects each
 * location's point onto the screen and adjusts its icon; a destroy event drops the entry at once
 * and returns the icon later. Entries hold raw pointers, so a location must outlive its entry.
 */
#include "game/world/locations/LocationUISystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/world/locations/LocationIconComponent.h"
#include "game/world/player/PlayerComponent.h"

namespace game {

const int LocationUISystem::ANIM_MINIMIZED = engine::Animator::StringToHash("boo_minimized");
const int LocationUISystem::ANIM_SHOW = engine::Animator::StringToHash("boo_show");

void LocationUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&LocationUISystem::OnSetupEntity>(this));
    Assign(gameEvent->OnMakeLocationIcon, engine::Bind<&LocationUISystem::OnMakeLocationIcon>(this));
    Assign(gameEvent->OnDestroyLocationIcon, engine::Bind<&LocationUISystem::OnDestroyLocationIcon>(this));
    Assign(gameEvent->OnShowLocationIcon, engine::Bind<&LocationUISystem::OnShowLocationIcon>(this));
    Assign(gameEvent->OnHideLocationIcon, engine::Bind<&LocationUISystem::OnHideLocationIcon>(this));
    Assign(gameEvent->OnForceShowAllLocationIcons, engine::Bind<&LocationUISystem::OnForceShowAllLocationIcons>(this));
    Assign(gameEvent->OnForceHideAllLocationIcons, engine::Bind<&LocationUISystem::OnForceHideAllLocationIcons>(this));
}

void LocationUISystem::OnSetupEntity(Entity* entity) {
    LocationUIComponent* ui = nullptr;
    if (!entity->TryGetComponent(ui)) return;
    component = ui;
    component->ResetRuntimeData();
    // The first entity with a LocationUIComponent is kept; later ones are not looked at.
    Disconnect(gameEvent->OnSetupEntity);
}

// A linear search by address. The pointer handed out leads into the vector, so it is good only
// until the next push_back or erase. Callers check component first.
bool LocationUISystem::TryGetLocationProperties(const LocationComponent* location,
                                                LocationUIComponent::LocationIconProperties*& out) {
    for (auto& entry : component->locationProperties)
        if (entry.location == location) {
            out = &entry;
            return true;
        }
    out = nullptr;
    return false;
}

void LocationUISystem::OnMakeLocationIcon(LocationComponent* location) {
    if (!component || !location) return;
    LocationUIComponent::LocationIconProperties* entry = nullptr;
    if (TryGetLocationProperties(location, entry)) {
        // The location already has an icon: its sprite and colours are refreshed and a forced hide
        // is lifted, instead of a second icon being spawned.
        UpdateIconComponent(*entry->iconComponent, *location);
        ForceShow(*entry->iconComponent);
        return;
    }
    MakeLocationIconProperties(location);
}

void LocationUISystem::MakeLocationIconPropertiesList(const std::vector<LocationComponent*>& locations) {
    if (!component) return;
    // A location keeps one entry: a second icon would outlive the first one's removal.
    LocationUIComponent::LocationIconProperties* existing = nullptr;
    for (LocationComponent* location : locations)
        if (location && !TryGetLocationProperties(location, existing)) MakeLocationIconProperties(location);
}

void LocationUISystem::MakeLocationIconProperties(LocationComponent* location) {
    LocationIconComponent* icon = MakeLocationIcon();
    if (!icon) return;
    UpdateIconComponent(*icon, *location);
    // The entry is added only once an icon exists, so the loops over the list can dereference
    // iconComponent without a test.
    component->locationProperties.push_back({location, icon, false});
}

LocationIconComponent* LocationUISystem::MakeLocationIcon() {
    Entity* entity = gameEvent->OnSpawnEntityFromPool(component->locationIconPrefab.get());
    if (!entity) return nullptr;
    gameEvent->OnInitializeEntity(entity);
    LocationIconComponent* icon = nullptr;
    if (!entity->TryGetComponent(icon)) {
        // A template without an icon record is a content fault; its instance goes straight back.
        entity->sceneObject->SetActive(false);
        gameEvent->OnUninitializeEntity(entity);
        return nullptr;
    }
    // A pooled icon can come back from an earlier use, for example with isForcedToHide set by
    // OnDestroyLocationIcon, hence the reset on every spawn.
    icon->ResetRuntimeData();
    entity->transform->SetParent(&component->owner()->sceneObject->transform(), false);
    return icon;
}

// Copies the location's present sprite and colours into the images that exist. The update loop
// does not repeat this, so a later change of the location shows after the next OnMakeLocationIcon.
void LocationUISystem::UpdateIconComponent(LocationIconComponent& icon, const LocationComponent& location) {
    if (engine::Image* image = icon.icon.get()) image->sprite = location.id.Icon();
    if (engine::Image* image = icon.iconBG.get()) image->color = location.id.GPSIconColor();
    if (engine::Image* image = icon.gpsIcon.get()) image->color = location.id.DotColor();
    if (engine::Image* image = icon.dot.get()) image->color = location.id.DotColor();
}

void LocationUISystem::OnDestroyLocationIcon(LocationComponent* location) {
    if (!component) return;
    auto& entries = component->locationProperties;
    auto it =
        std::find_if(entries.begin(), entries.end(), [location](const auto& e) { return e.location == location; });
    if (it == entries.end()) return;
    // The pointer is copied out first because erase invalidates the iterator.
    LocationIconComponent* icon = it->iconComponent;
    entries.erase(it);
    ForceHide(*icon);
    // The delayed call captures the event bus and a Ref, not the entity pointer. It looks the
    // entity up again when it fires and gives up if the object or its entity is gone or already
    // out of play.
    engine::Ref<EntityComponent> holder(icon->owner()->sceneObject->GetComponent<EntityComponent>());
    gameEvent->OnDelayInvoke(std::make_shared<EventInvokerSystem::DelayedEvent>(
        ICON_REMOVE_DELAY, [bus = gameEvent, holder] {
            EntityComponent* h = holder.get();
            Entity* entity = h ? h->owner() : nullptr;
            if (!entity || !entity->inPlay()) return;
            entity->sceneObject->SetActive(false);
            bus->OnUninitializeEntity(entity);
        }));
}

void LocationUISystem::OnShowLocationIcon(LocationComponent::LocationIDRuntime* runtime) {
    if (!component) return;
    for (auto& entry : component->locationProperties)
        if (&entry.location->id == runtime) Show(*entry.iconComponent);
}

void LocationUISystem::OnHideLocationIcon(LocationComponent::LocationIDRuntime* runtime) {
    if (!component) return;
    for (auto& entry : component->locationProperties)
        if (&entry.location->id == runtime) Hide(*entry.iconComponent);
}

void LocationUISystem::OnForceShowAllLocationIcons() {
    if (!component) return;
    for (auto& entry : component->locationProperties) ForceShow(*entry.iconComponent);
}

void LocationUISystem::OnForceHideAllLocationIcons() {
    if (!component) return;
    for (auto& entry : component->locationProperties) ForceHide(*entry.iconComponent);
}

void LocationUISystem::OnUpdate(float deltaTime) {
    if (!component) return;
    // The player may not exist yet, so the lookup is repeated on each update until it succeeds;
    // the entity is then kept until ResetRuntimeData.
    if (!component->player)
        if (PlayerComponent* player = gameEvent->GetPlayer()) component->player = player->owner();
    const Entity* player = component->player;
    const engine::Camera* camera = engine::Camera::main();
    if (!player || !player->transform || !camera) return;
    const engine::Vector3 playerPos = player->transform->position();
    for (auto& entry : component->locationProperties) UpdateEntry(entry, *camera, playerPos, deltaTime);
}

// The screen point and the icon size are worked out once and shared by the steps. The move comes
// before the turn because RotateIconTo measures its angle from the pointer's current position.
void LocationUISystem::UpdateEntry(LocationUIComponent::LocationIconProperties& entry, const engine::Camera& camera,
                                   const engine::Vector3& playerPos, float deltaTime) {
    LocationIconComponent& icon = *entry.iconComponent;
    const engine::Transform* point = entry.location->locationPos.get();
    if (!point) {
        // The point is gone: an icon frozen where it last was would point at nothing.
        Hide(icon);
        return;
    }
    const engine::Vector3 worldPos = point->position();
    const engine::Vector3 screenPoint = camera.WorldToScreenPoint(worldPos);
    const engine::Vector2 size = icon.Size();
    const bool outside = IsOutsideScreenSize(screenPoint, size);
    // The cast drops the fraction: 10.9 becomes 10. The text and the hide limits both use this
    // whole number.
    const int metres = static_cast<int>(engine::Vector3::Distance(playerPos, worldPos));
    WriteDistance(icon, metres);
    MoveIconTo(icon, screenPoint, size);
    RotateIconTo(icon, screenPoint, outside, deltaTime);
    SetAnimation(icon, *entry.location, outside, metres);
}

void LocationUISystem::WriteDistance(LocationIconComponent& icon, int metres) {
    if (icon.shownDistance == metres) return;
    icon.shownDistance = metres;
    engine::Text* text = icon.distanceText.get();
    if (!text) return;
    char digits[16];
    // Sixteen characters hold any 32-bit int with its sign, so to_chars cannot run out of room. It
    // writes no terminator, hence the assign from a range.
    const auto result = std::to_chars(digits, digits + sizeof digits, metres);
    // Reuses the text's buffer, so a changing distance allocates nothing once it has grown.
    text->text.assign(digits, result.ptr);
    text->text.append(LocationUIComponent::DISTANCE_PREFIX);
}

bool LocationUISystem::IsOutsideScreenSize(const engine::Vector3& p, engine::Vector2 size) {
    // The whole icon size is the margin on every side.
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // On a screen 1920 pixels wide with an icon 100 wide, x from 100 to 1820 counts as inside.
    return p.x < size.x || p.x > width - size.x || p.y < size.y || p.y > height - size.y;
}

void LocationUISystem::MoveIconTo(LocationIconComponent& icon, const engine::Vector3& p, engine::Vector2 size) const {
    engine::RectTransform* rt = icon.rt.get();
    if (!rt) return;
    const float maxX = static_cast<float>(engine::Screen::width()) - size.x / 2.0f - component->calibratedPaddingRight;
    const float maxY = static_cast<float>(engine::Screen::height()) - size.y / 2.0f - component->calibratedPaddingTop;
    const float minX = size.x / 2.0f + component->calibratedPaddingLeft;
    // Half the icon height is not added at the bottom: the bottom margin alone is the limit.
    const float minY = component->calibratedPaddingBottom;
    float x = p.x;
    float y = p.y;
    // Behind the camera the projection comes out mirrored, so the point is flipped before it is
    // clamped. With maxX 1838, x 300 becomes 1538, while x 2000 becomes -162 and is then raised to
    // minX.
    if (p.z < 0.0f) {
        x = maxX - x;
        y = maxY - y;
    }
    // The minimum wins when the margins leave no room.
    x = std::max(std::min(x, maxX), minX);
    y = std::max(std::min(y, maxY), minY);
    rt->transform().set_position({x, y, p.z});
}

void LocationUISystem::RotateIconTo(LocationIconComponent& icon, const engine::Vector3& p, bool outside,
                                    float deltaTime) {
    if (engine::Image* pointer = icon.gpsIcon.get()) {
        engine::Transform& t = pointer->transform();
        engine::Quaternion target = engine::Quaternion::identity();
        if (outside) {
            const engine::Vector3 from = t.position();
            // The angle runs from the pointer to the projected point. A point straight below gives
            // -90, which the offset of 90 turns into 0, the unrotated pose; a point straight to
            // the right gives 90. Behind the camera the projection is mirrored, so half a turn is
            // added.
            float angle = std::atan2(p.y - from.y, p.x - from.x) * engine::Mathf::Rad2Deg +
                          LocationUIComponent::ICON_ROTATE_OFFSET;
            if (p.z < 0.0f) angle += 180.0f;
            target = engine::Quaternion::Euler(0.0f, 0.0f, angle);
        }
        // On screen the target stays identity, so the pointer swings back to its rest pose. With
        // deltaTime 0.02 each step covers a tenth of the remaining turn.
        t.set_rotation(
            engine::Quaternion::Lerp(t.rotation(), target, deltaTime * LocationUIComponent::ICON_ROTATE_SPEED));
    }
    // The sprite and the text are set upright after the pointer has turned, so they stay level
    // even if they hang beneath it.
    if (engine::Image* image = icon.icon.get()) image->transform().set_rotation(engine::Quaternion::identity());
    if (engine::Text* text = icon.distanceText.get()) text->transform().set_rotation(engine::Quaternion::identity());
}

void LocationUISystem::SetAnimation(LocationIconComponent& icon, const LocationComponent& location, bool outside,
                                    int metres) {
    if (engine::Animator* animator = icon.animator.get()) animator->SetBool(ANIM_MINIMIZED, outside);
    const float far = location.overrideIconFarDistance > 0 ? static_cast<float>(location.overrideIconFarDistance)
                                                           : LocationUIComponent::ICON_FAR_DISTANCE;
    const float close = location.overrideIconCloseDistance > 0 ? static_cast<float>(location.overrideIconCloseDistance)
                                                               : LocationUIComponent::ICON_CLOSE_DISTANCE;
    const float d = static_cast<float>(metres);
    // Both limits still count as visible, in whole metres. With the defaults 10 and 75, an icon at
    // 9.9 metres counts as 9 and hides, while one at 75.9 counts as 75 and still shows.
    if (d > far || d < close)
        Hide(icon);
    else
        Show(icon);
}

// A forced hide wins here, so the distance check of each update cannot bring the icon back;
// ForceShow clears the flag before it calls this.
void LocationUISystem::Show(LocationIconComponent& icon) {
    if (icon.isForcedToHide) return;
    if (engine::Animator* animator = icon.animator.get()) animator->SetBool(ANIM_SHOW, true);
}

void LocationUISystem::Hide(LocationIconComponent& icon) {
    if (engine::Animator* animator = icon.animator.get()) animator->SetBool(ANIM_SHOW, false);
}

void LocationUISystem::ForceShow(LocationIconComponent& icon) {
    icon.isForcedToHide = false;
    Show(icon);
}

void LocationUISystem::ForceHide(LocationIconComponent& icon) {
    icon.isForcedToHide = true;
    Hide(icon);
}

}  // namespace game
