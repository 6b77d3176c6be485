/*
 * Draws the experience bar from refreshes sent over the event bus. The first entity found with a
 * PlayerEXPUIComponent becomes the bar, and refreshes that arrive before that are dropped. A
 * refresh with balls starts the flight and hands the drawing to a delayed callback timed to the
 * flight's duration; one without goes straight to Apply. Apply is static and takes the bar and bus
 * as arguments, so the callback does not need the system itself.
 */
#include "game/dormant/PlayerEXPUISystem.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/dormant/PlayerEXPUIComponent.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/framework/InvokerEvents.h"
#include "game/ui/FlyingIconAnimator.h"

namespace game {

void PlayerEXPUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&PlayerEXPUISystem::OnSetupEntity>(this));
    Connect(gameEvent->OnUpdatePlayerEXPUI, engine::Bind<&PlayerEXPUISystem::UpdatePlayerEXPUI>(this));
}

void PlayerEXPUISystem::OnSetupEntity(Entity* entity) {
    PlayerEXPUIComponent* ui = nullptr;
    if (component.get() || !entity->TryGetComponent(ui)) return;
    component = RecordHandle<PlayerEXPUIComponent>(ui);
    // Default data puts the bar in a known state: level text "1", fill 0 and no animation.
    Apply(*ui, PlayerEXPUIData(), gameEvent);
    // One bar is enough, so later entities need not be examined.
    Disconnect(gameEvent->OnSetupEntity);
}

void PlayerEXPUISystem::UpdatePlayerEXPUI(PlayerEXPUIData data) {
    PlayerEXPUIComponent* ui = component.get();
    if (!ui) return;
    FlyingIconAnimator* flying = ui->flyingIconAnimator.get();
    engine::Camera* camera = engine::Camera::main();
    // Without balls, an animator to fly them or a camera to place them there is nothing to wait
    // for, so the values are shown immediately.
    if (data.EXPBallCount() <= 0 || !flying || !camera) {
        Apply(*ui, data, gameEvent);
        return;
    }
    // The start point is given in the world but the balls fly on the screen, so it is projected
    // first and its depth dropped.
    const engine::Vector3 screen = camera->WorldToScreenPoint(data.EXPBallInitialPos());
    flying->Play(data.EXPBallCount(), ui->expBallIcon, engine::Vector2(screen.x, screen.y), ui->flyingTargetPos.get());
    if (!gameEvent->OnDelayInvoke) return;
    GameEvent* bus = gameEvent;
    // The callback keeps a handle and resolves it again when the delay ends, because the bar may
    // be gone by then. The bus is kept as a plain pointer and must outlive the delay.
    const RecordHandle<PlayerEXPUIComponent> handle = component;
    gameEvent->OnDelayInvoke(std::make_shared<DelayedEvent>(flying->Duration(), [handle, data, bus] {
        if (PlayerEXPUIComponent* bar = handle.get()) Apply(*bar, data, bus);
        if (bus->OnPlaySFXGet) bus->OnPlaySFXGet();
    }));
}

void PlayerEXPUISystem::Apply(PlayerEXPUIComponent& ui, const PlayerEXPUIData& data, GameEvent* bus) {
    if (engine::Text* text = ui.levelText.get()) text->text = std::to_string(data.Level() + 1);
    if (engine::Image* fill = ui.fillImage.get()) fill->fillAmount = data.FillAmount();
    switch (data.Animation()) {
        case Animation::LevelUp:
            // A level-up drives two animators, the bar's own and the separate level-up panel, and
            // either may be absent.
            if (engine::Animator* a = ui.panelAnimator.get()) a->Play(PlayerEXPUIComponent::Animation_LevelUp, 0, 0.0f);
            if (engine::Animator* a = ui.levelUpPanelAnimator.get()) a->Play(PlayerEXPUIComponent::Animation_Show, 0, 0.0f);
            if (bus->OnPlaySFXUpgrade) bus->OnPlaySFXUpgrade();
            break;
        case Animation::Beat:
            if (engine::Animator* a = ui.panelAnimator.get()) a->Play(PlayerEXPUIComponent::Animation_Beat, 0, 0.0f);
            break;
        case Animation::None:
            break;
    }
}

}  // namespace game
