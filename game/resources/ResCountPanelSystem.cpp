/*
 * Binds counter panels to items, writes their numbers and plays a scale beat after each update.
 * Set-up resets a panel to 0 with no item, the initialise event gives it an item and icon, and
 * each update event writes the text and arms a beat. OnUpdate then advances the armed beats over
 * the whole chunk until each one clears itself.
 */
#include "game/resources/ResCountPanelSystem.h"

#include <algorithm>

#include "corvash/NumberDisplayUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/resources/ResCountPanelComponent.h"
#include "game/resources/ResItem.h"

namespace game {

void ResCountPanelSystem::SetupEvents() {
    chunk_ = ConnectSetup<&ResCountPanelSystem::SetupComponent>(
        entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<ResCountPanelComponentGroup>()));
    Connect(gameEvent->OnInitializeResCountPanel, engine::Bind<&ResCountPanelSystem::InitializeResCountPanel>(this));
    Connect(gameEvent->OnUpdateResCountPanel, engine::Bind<&ResCountPanelSystem::UpdateResCountPanel>(this));
}

void ResCountPanelSystem::SetupComponent(ComponentGroup* group) {
    ResCountPanelComponent& panel = *static_cast<ResCountPanelComponentGroup*>(group)->data1;
    if (auto* text = panel.countText.get()) text->text.assign(1, '0');
    panel.item = nullptr;
    panel.currentAnimationState.reset();
}

void ResCountPanelSystem::InitializeResCountPanel(ResCountPanelComponent* panel, ResItem* item) {
    if (!panel) return;
    panel->item = item;
    if (auto* icon = panel->iconImage.get()) icon->sprite = item ? item->icon : nullptr;
}

void ResCountPanelSystem::UpdateResCountPanel(ResCountPanelComponent* panel, int count) {
    if (!panel || !panel->owner()) return;
    engine::GameObject* object = panel->owner()->sceneObject;
    // The switch comes before the active check below, so an auto-hiding panel that drops to 0
    // starts no beat, while one that leaves 0 is shown first and can beat at once.
    if (panel->autoInactiveIfZero && object) object->SetActive(count != 0);
    // Short numbers stay within the string's inline buffer: no allocation per change.
    if (auto* text = panel->countText.get()) text->text = corvash::NumberDisplayUtility::Shorten(count, true);
    // Replaces a beat that is still running, so quick updates restart it from time 0 instead of
    // queueing. The curve pointer refers to the panel's own field.
    if (object && object->activeInHierarchy())
        panel->currentAnimationState = ResCountPanelBeatState{&panel->beatCurve, 0.0f, panel->beatDuration, false};
}

void ResCountPanelSystem::AdvanceBeat(ResCountPanelComponent& panel, float deltaTime) {
    if (!panel.currentAnimationState || !panel.owner()) return;
    ResCountPanelBeatState& beat = *panel.currentAnimationState;
    engine::Transform* transform = panel.owner()->transform;
    // The scale is read at the time before this frame's step.
    const float ratio = beat.duration > 0.0f ? beat.Time / beat.duration : 1.0f;
    const float scale = beat.Curve ? beat.Curve->Evaluate(ratio) : 1.0f;
    transform->set_localScale({scale, scale, scale});
    // With a duration of 0.25 and steps of 0.1 the curve is read at 0, 0.4 and 0.8; the third step
    // reaches the end, and the scale goes back to one in that same frame. A duration of 0 ends on
    // its first step.
    beat.Time = std::min(beat.Time + deltaTime, beat.duration);
    if (beat.Time >= beat.duration) {
        beat.IsDone = true;
        // This destroys the state that `beat` refers to, so `beat` must not be used after it.
        panel.currentAnimationState.reset();
        transform->set_localScale({1.0f, 1.0f, 1.0f});
    }
}

void ResCountPanelSystem::OnUpdate(float deltaTime) {
    chunk_->Iterate<ResCountPanelComponentGroup>(
        [deltaTime](ResCountPanelComponentGroup& g) { AdvanceBeat(*g.data1, deltaTime); });
}

}  // namespace game
