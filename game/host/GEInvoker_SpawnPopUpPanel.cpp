/*
 * Shows a set of configured pop-ups through the bus, each at once or after its own delay. Awake
 * turns the positive delays into optional waits, InvokeGE goes through the entries and starts one
 * coroutine per waiting entry, and Show picks the event by pop-up type.
 */
#include "game/host/GEInvoker_SpawnPopUpPanel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "game/common/SceneEvent.h"
#include "game/framework/GameEvent.h"
#include "game/host/GEInvokerUtility.h"
#include "game/host/GameManager.h"
#include "game/ui/PopUpUISystem.h"

namespace game {

using PopUpData = GEInvoker_SpawnPopUpPanel::PopUpData;
ZX_REGISTER_AS(PopUpData, "GEInvoker_SpawnPopUpPanel.PopUpData", ZX_NO_BASES, popUpType, icon, text, textColor,
               upperText, delay);
ZX_REGISTER(GEInvoker_SpawnPopUpPanel, ZX_BASES(engine::Behaviour));
ZX_SCENE_METHOD(GEInvoker_SpawnPopUpPanel, InvokeGE);

void GEInvoker_SpawnPopUpPanel::Awake() {
    for (PopUpData* entry : Data()) {
        // Reset first, so an entry whose delay is 0 or less ends up without a wait, whatever it
        // held before.
        entry->WaitDelay.reset();
        if (entry->delay > 0.0f) entry->WaitDelay = entry->delay;
    }
}

void GEInvoker_SpawnPopUpPanel::InvokeGE() {
    // Only tests that a bus exists; Show looks it up again, since a delayed entry gets there
    // later.
    if (!GEInvokerUtility::FindGameEvent(gameManager)) return;
    for (const PopUpData* entry : Data()) {
        // The waits run side by side: delays of 0, 2 and 3 show the first entry now and the last
        // one 3 seconds after the call, not 5.
        if (entry->WaitDelay)
            StartCoroutine(ShowAfter(entry, *entry->WaitDelay));
        else
            Show(*entry);
    }
}

// The entry is held by pointer across the wait, so it must stay at its address until the panel is
// shown.
engine::Routine GEInvoker_SpawnPopUpPanel::ShowAfter(const PopUpData* entry, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    Show(*entry);
}

void GEInvoker_SpawnPopUpPanel::Show(const PopUpData& entry) {
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent(gameManager);
    if (!gameEvent) return;
    using Parameter = PopUpParameter;
    using Special = PopUpParameter_Special;
    // Default and Calm take the plain parameter; the other three cases also carry the upper text.
    // A type without a case here shows nothing.
    switch (entry.PopUpType()) {
        case PopUpType::Default:
            gameEvent->OnSpawnPopUpPanel(Parameter(entry.Icon(), entry.Text(), entry.TextColor(), entry.Pos()));
            break;
        case PopUpType::Calm:
            gameEvent->OnSpawnPopUpPanel_Calm(Parameter(entry.Icon(), entry.Text(), entry.TextColor(), entry.Pos()));
            break;
        case PopUpType::Special:
            gameEvent->OnSpawnPopUpPanel_Special(
                Special(entry.Icon(), entry.Text(), entry.TextColor(), entry.Pos(), entry.UpperText()));
            break;
        case PopUpType::Message:
            gameEvent->OnSpawnPopUpPanel_Message(
                Special(entry.Icon(), entry.Text(), entry.TextColor(), entry.Pos(), entry.UpperText()));
            break;
        case PopUpType::Success:
            gameEvent->OnSpawnPopUpPanel_Success(
                Special(entry.Icon(), entry.Text(), entry.TextColor(), entry.Pos(), entry.UpperText()));
            break;
    }
}

}  // namespace game
