/*
 * Plays the life of a pop-up panel from its filling to its release. An initialize event fills the
 * record and sets isShow; from then on OnUpdate moves its clock forward each frame and
 * ApplyAnimation turns the elapsed ratio into opacity, scale and height. When the duration is
 * reached, the panel is hidden and its entity handed back through OnUninitializeEntity. Plain and
 * special panels sit in separate chunks but share the same animation code.
 */
#include "game/ui/PopUpPanelSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/ui/PopUpPanelComponent.h"

namespace game {

void PopUpPanelSystem::SetupEvents() {
    Connect(gameEvent->OnInitializePopUpPanel, engine::Bind<&PopUpPanelSystem::InitializePopUpPanel>(this));
    Connect(gameEvent->OnInitializePopUpPanel_Special,
            engine::Bind<&PopUpPanelSystem::InitializePopUpPanel_Special>(this));
    chunk_ = ConnectSetup<&PopUpPanelSystem::SetupComponent>(
        entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<PopUpPanelComponentGroup>()));
    chunkSpecial_ = &entityManager->ChunkOf(ECSDefinition::GetComponentGroupIDSlot<PopUpPanelComponentGroup_Special>());
}

void PopUpPanelSystem::SetupComponent(ComponentGroup* group) {
    static_cast<PopUpPanelComponentGroup*>(group)->data1->ResetRuntimeData();
}

void PopUpPanelSystem::InitializePopUpPanel(PopUpPanelComponent* panel, PopUpParameter parameter) {
    if (!panel) return;
    if (auto* icon = panel->iconImage.get()) icon->sprite = parameter.Icon;
    if (auto* title = panel->titleText.get()) {
        title->text = std::move(parameter.Text);
        title->color = parameter.TextColor;
    }
    // Together with the time and isShow below, this rewrites every field that ResetRuntimeData
    // clears, so a reused panel carries nothing over from its last run.
    panel->spawnPos = parameter.Pos;
    if (Entity* owner = panel->owner()) owner->transform->set_localPosition({parameter.Pos.x, parameter.Pos.y, 0.0f});
    panel->animationTime = 0.0f;
    panel->isShow = true;
    // Poses the panel at ratio 0 now; otherwise it would keep its previous opacity and scale until
    // the next update.
    ApplyAnimation(*panel, 0.0f);
}

void PopUpPanelSystem::InitializePopUpPanel_Special(PopUpPanelComponent_Special* panel, PopUpParameter_Special parameter) {
    if (!panel) return;
    if (auto* upper = panel->upperText.get()) upper->text = std::move(parameter.UpperText);
    // Only the base part of the parameter is taken here, so moving UpperText out beforehand loses
    // nothing.
    InitializePopUpPanel(panel, std::move(parameter));
}

void PopUpPanelSystem::ApplyAnimation(PopUpPanelComponent& panel, float ratio) {
    if (auto* group = panel.canvasGroup.get()) group->alpha = panel.animationOpacityCurve.Evaluate(ratio);
    Entity* owner = panel.owner();
    if (!owner) return;
    const float s = panel.animationScaleCurve.Evaluate(ratio);
    owner->transform->set_localScale({s, s, s});
    const float rise = panel.animationIncrementPosYCurve.Evaluate(ratio) * panel.animationIncrementPosY;
    // Measured from spawnPos and not from the current position, so the drift does not add up over
    // frames: spawned at y 100 with a curve value of 0.5 and an increment of 32, the panel stands
    // at 116.
    owner->transform->set_localPosition({panel.spawnPos.x, panel.spawnPos.y + rise, 0.0f});
}

void PopUpPanelSystem::Advance(PopUpPanelComponent& panel, float deltaTime) {
    if (!panel.isShow) return;
    panel.animationTime += deltaTime;
    // A zero duration ends at once at the curves' ends.
    const float ratio = panel.animationDuration > 0.0f ? panel.animationTime / panel.animationDuration : 1.0f;
    ApplyAnimation(panel, ratio);
    if (panel.animationTime < panel.animationDuration) return;
    panel.isShow = false;
    // The last step usually overshoots: 1.65 s plus 0.02 s of a 1.66 s duration gives a ratio just
    // above 1, so the end pose is set again at exactly 1.
    ApplyAnimation(panel, 1.0f);
    Entity* entity = panel.owner();
    entity->sceneObject->SetActive(false);
    gameEvent->OnUninitializeEntity(entity);
}

void PopUpPanelSystem::OnUpdate(float deltaTime) {
    chunk_->Iterate<PopUpPanelComponentGroup>(
        [this, deltaTime](PopUpPanelComponentGroup& g) { Advance(*g.data1, deltaTime); });
    chunkSpecial_->Iterate<PopUpPanelComponentGroup_Special>(
        [this, deltaTime](PopUpPanelComponentGroup_Special& g) { Advance(*g.data1, deltaTime); });
}

}  // namespace game
