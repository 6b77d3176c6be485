/*
 * Runs the gift box from its hidden start to its removal. After a delay FindHost looks up the save
 * store and either removes a box already taken or lets it pop in and idle. The player's touch then
 * offers the reward, records the flag and ends in HideAndDestroy, which both the early and the
 * normal way out share.
 */
#include "game/host/WidgetGiftBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/host/GEInvokerUtility.h"
#include "game/host/GameManager.h"
#include "game/save/SaveData.h"
#include "game/save/SaveManager.h"
#include "game/services/WidgetUtility.h"
#include "game/world/player/PlayerTriggerDetector.h"

namespace game {

using Flag = SaveData::OneTimeTutorialFixedID;

void WidgetGiftBox::Awake() { transform().set_localScale(engine::Vector3::zero()); }

void WidgetGiftBox::Start() { StartCoroutine(FindHost()); }

engine::Routine WidgetGiftBox::FindHost() {
    co_await engine::WaitForSeconds{3.0f};
    gameManager.reset(engine::FindObjectOfType<GameManager>());
    GameManager* host = gameManager.get();
    if (!host) {
        HideAndDestroy();
        co_return;
    }
    // Without a save store the box stays invisible: nothing could record that it was taken.
    SaveManager* store = host->gameObject().GetComponent<SaveManager>();
    if (!store) co_return;
    if (store->SaveData().Tutorial().HasTutorial(Flag::HasAddedWidget)) {
        HideAndDestroy();
        co_return;
    }
    saveManager.reset(store);
    StartIdle();
}

void WidgetGiftBox::StartIdle() {
    // Grows the box from the zero scale set in Awake, so it is seen only once FindHost has let it
    // through.
    engine::Tweens::Scale(transform(), engine::Vector3::one(), 0.5f).SetEase(engine::Ease::OutBack);
    engine::Transform* m = model.get();
    if (!m) return;
    idleSequence = engine::Tweens::CreateSequence();
    // Both parts last 10 s: ten one-second moves, five up and five down, end at the starting
    // height just as the second five-second turn ends. The endless outer loop therefore restarts
    // without a jump in height.
    idleSequence
        .Join(engine::Tweens::LocalMoveY(*m, 0.75f, 1.0f)
                  .SetRelative()
                  .SetEase(engine::Ease::InOutSine)
                  .SetLoops(10, engine::LoopType::Yoyo))
        .Join(engine::Tweens::LocalRotate(*m, engine::Vector3(0.0f, 360.0f, 0.0f), 5.0f)
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(2, engine::LoopType::Restart))
        .SetLoops(-1)
        .SetTarget(*m);
}

void WidgetGiftBox::OnTriggerEnter(engine::Collider& other) {
    if (isDestroyingSelf || !PlayerTriggerDetector::IsPlayer(other)) return;
    GameEvent* bus = gameManager ? GEInvokerUtility::FindGameEvent(gameManager) : nullptr;
    if (bus && bus->OnShowYouGetUI)
        bus->OnShowYouGetUI(YouGetShowParameters(youGetUITitle, youGetUIIcon, 1, [] { WidgetUtility::RequestPinWidget(); }));
    // Taken is taken: the flag holds whether or not the player then pins the widget.
    if (SaveManager* store = saveManager.get()) store->SaveData().Tutorial().AddTutorial(Flag::HasAddedWidget);
    HideAndDestroy();
}

void WidgetGiftBox::HideAndDestroy() {
    // The shrink takes half a second, in which the trigger can fire again; the flag keeps that
    // from opening a second dialog or starting a second shrink.
    if (isDestroyingSelf) return;
    isDestroyingSelf = true;
    idleSequence.Kill(false);
    // A pop-in still running would write the same scale as the shrink, so it is stopped where it
    // stands, without jumping to its end.
    engine::Tweens::Kill(transform(), false);
    engine::Sequence out = engine::Tweens::CreateSequence();
    out.Join(engine::Tweens::Scale(transform(), engine::Vector3::zero(), 0.5f).SetEase(engine::Ease::InBack));
    if (engine::Transform* m = model.get()) {
        engine::Tweens::Kill(*m, false);
        out.Join(engine::Tweens::LocalRotate(*m, engine::Vector3(0.0f, 360.0f, 0.0f), 0.5f).SetEase(engine::Ease::Linear));
    }
    // The object may be destroyed by something else before the tween completes, so the callback
    // holds a Ref and checks it.
    engine::Ref<engine::GameObject> self(&gameObject());
    out.OnComplete([self] {
        if (engine::GameObject* go = self.get()) engine::Destroy(*go);
    });
    out.SetTarget(gameObject());
}

// The listed fields are the ones the copy constructor carries over; the host, the store and the
// tweens start afresh in a copy.
ZX_REGISTER(WidgetGiftBox, ZX_BASES(engine::Behaviour), model, youGetUITitle, youGetUIIcon);

}  // namespace game
