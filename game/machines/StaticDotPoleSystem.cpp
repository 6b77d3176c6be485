/*
 * Handles the bus events that fill, show and hide a sign, and on each update moves the signs to
 * their targets and advances their looks. Setup clears the target and prepares the looks, so a
 * sign has no target until its first fill. Showing and hiding only restart a look; the updates
 * then carry it on.
 */
#include "game/machines/StaticDotPoleSystem.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/StaticDotPoleComponent.h"

namespace game {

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
    // A sign that is set up again must not follow the target of its previous use.
    c->targetPos.reset();
    c->looks.Setup(c);
}

void StaticDotPoleSystem::OnUpdate(float deltaTime) {
    // Looked up once per update and shared by all signs of the chunk.
    const engine::Camera* camera = engine::Camera::main();
    chunk->Iterate<StaticDotPoleComponentGroup>(
        [camera](StaticDotPoleComponentGroup& g, float dt) {
            StaticDotPoleComponent* c = g.data1;
            SignLooks::PlaceOver(c->owner(), c->targetPos.get(), camera);
            c->looks.Update(dt);
        },
        deltaTime);
}

void StaticDotPoleSystem::UpdateStaticDotPole(StaticDotPoleComponent* c, const StaticDotPoleData& data) {
    if (!c) return;
    c->targetPos = data.TargetPos;
    if (engine::Text* text = c->text.get()) text->text = data.Text;
    if (engine::Image* icon = c->iconImage.get()) {
        // Without an icon the old sprite stays in place, out of sight, because the holder is
        // switched off below.
        if (data.Icon) icon->sprite = data.Icon;
        if (engine::Transform* holder = icon->transform().parent())
            holder->gameObject().SetActive(data.Icon != nullptr);
    }
}

void StaticDotPoleSystem::ShowStaticDotPole(StaticDotPoleComponent* c) {
    if (!c) return;
    c->looks.Restart(c->looks.showState);
    // Starts from nothing, so the sign is not seen at its old scale before the show look first
    // updates.
    SignLooks::SetScale(*c, 0.0f);
}

void StaticDotPoleSystem::HideStaticDotPole(StaticDotPoleComponent* c, std::function<void()> onFinished) {
    if (!c) return;
    c->looks.Restart(c->looks.hideState);
    // The callback is tied to the hide look restarted just above; the caller gets its notice
    // through it, not when this method returns.
    c->looks.HideWhenDone(c->looks.hideState, std::move(onFinished));
}

}  // namespace game
