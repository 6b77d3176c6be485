#include "game/machines/StaticDotPoleSystem.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "corvash/MathUtility.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/StaticDotPoleComponent.h"

namespace game {

using corvash::MathUtility;

namespace {

void SetShowLook(StaticDotPoleComponent* c, float u) {
    engine::CanvasGroup* main = c->mainCanvasGroup.get();
    if (!main) return;
    const float scale = c->showScaleCurve.Evaluate(u);
    main->transform().set_localScale(engine::Vector3(scale, scale, scale));
    main->alpha = c->showOpacityCurve.Evaluate(u);
}

void Place(StaticDotPoleComponent* c, const engine::Camera* camera) {
    engine::Transform* target = c->targetPos.get();
    Entity* entity = c->owner();
    if (!target || !camera || !entity) return;
    engine::Vector3 screen = camera->WorldToScreenPoint(target->position());
    screen.z = 0.0f;
    entity->transform->set_position(screen);
}

}  // namespace

void StaticDotPoleSystem::AnimationState_Show::Update(float deltaTime) {
    if (IsDone) return;
    StaticDotPoleComponent* c = Component;
    if (Time <= c->showDuration) {
        Time += deltaTime;
        SetShowLook(c, MathUtility::TimeRatio(Time, c->showDuration));
        return;
    }
    SetShowLook(c, 1.0f);
    Finish();
}

void StaticDotPoleSystem::AnimationState_Idle::Update(float deltaTime) {
    StaticDotPoleComponent* c = Component;
    Time = c->idleDuration > 0.0f ? std::fmod(Time + deltaTime, c->idleDuration) : 0.0f;
    if (engine::CanvasGroup* pole = c->poleCanvasGroup.get())
        pole->alpha = c->poleIdleOpacityCurve.Evaluate(c->idleDuration > 0.0f ? Time / c->idleDuration : 0.0f);
}

void StaticDotPoleSystem::AnimationState_Hide::Update(float deltaTime) {
    if (IsDone) return;
    StaticDotPoleComponent* c = Component;
    if (Time <= c->showDuration) {
        Time += deltaTime;
        SetShowLook(c, 1.0f - MathUtility::TimeRatio(Time, c->showDuration));
        return;
    }
    SetShowLook(c, 0.0f);
    Finish();
}

void StaticDotPoleSystem::SetupEvents() {
    groupIndex = ECSDefinition::GetComponentGroupIDSlot<StaticDotPoleComponentGroup>();
    chunk = ConnectSetup<&StaticDotPoleSystem::OnSetupComponent>(entityManager->ChunkOf(groupIndex));

    GameEvent& e = *gameEvent;
    Connect(e.OnUpdateStaticDotPole, engine::Bind<&StaticDotPoleSystem::UpdateStaticDotPole>(this));
    Connect(e.OnShowStaticDotPole, engine::Bind<&StaticDotPoleSystem::ShowStaticDotPole>(this));
    Connect(e.OnHideStaticDotPole, engine::Bind<&StaticDotPoleSystem::HideStaticDotPole>(this));
}

void StaticDotPoleSystem::OnSetupComponent(ComponentGroup* group) {
    StaticDotPoleComponent* c = static_cast<StaticDotPoleComponentGroup*>(group)->data1;
    c->targetPos.reset();
    c->looks.currentAnimationState = nullptr;
    StaticDotPoleComponent::Looks& looks = c->looks;
    for (AnimationState* s : std::initializer_list<AnimationState*>{&looks.showState, &looks.idleState,
                                                                   &looks.hideState, &looks.hiddenState})
        s->Component = c;
    c->looks.showState.OnDone = [this, c] { Idle(c); };
}

void StaticDotPoleSystem::OnUpdate(float deltaTime) {
    const engine::Camera* camera = engine::Camera::main();
    chunk->Iterate<StaticDotPoleComponentGroup>(
        [camera](StaticDotPoleComponentGroup& g, float dt) {
            StaticDotPoleComponent* c = g.data1;
            Place(c, camera);
            if (c->looks.currentAnimationState) c->looks.currentAnimationState->Update(dt);
        },
        deltaTime);
}

void StaticDotPoleSystem::UpdateStaticDotPole(StaticDotPoleComponent* c, const StaticDotPoleData& data) {
    if (!c) return;
    c->targetPos.reset(data.TargetPos);
    if (engine::Text* text = c->text.get()) text->text = data.Text;
    if (engine::Image* icon = c->iconImage.get()) {
        if (data.Icon) icon->sprite = data.Icon;
        if (engine::Transform* holder = icon->transform().parent())
            holder->gameObject().SetActive(data.Icon != nullptr);
    }
}

void StaticDotPoleSystem::ShowStaticDotPole(StaticDotPoleComponent* c) {
    if (!c) return;
    c->looks.showState.Reset();
    if (engine::CanvasGroup* main = c->mainCanvasGroup.get()) main->transform().set_localScale(engine::Vector3::zero());
    c->looks.currentAnimationState = &c->looks.showState;
}

void StaticDotPoleSystem::Idle(StaticDotPoleComponent* c) {
    if (c->looks.currentAnimationState == &c->looks.idleState) return;
    c->looks.idleState.Reset();
    c->looks.currentAnimationState = &c->looks.idleState;
}

void StaticDotPoleSystem::HideStaticDotPole(StaticDotPoleComponent* c, std::function<void()> onFinished) {
    if (!c) return;
    c->looks.hideState.Reset();
    c->looks.hideState.OnDone = [this, c, finish = std::move(onFinished)] {
        if (finish) finish();
        // The finish action may already have taken the sign into play again.
        if (c->looks.currentAnimationState == &c->looks.hideState) Hidden(c);
    };
    c->looks.currentAnimationState = &c->looks.hideState;
}

void StaticDotPoleSystem::Hidden(StaticDotPoleComponent* c) {
    if (c->looks.currentAnimationState == &c->looks.hiddenState) return;
    c->looks.hiddenState.Reset();
    SetShowLook(c, 0.0f);
    c->looks.currentAnimationState = &c->looks.hiddenState;
}

}  // namespace game
