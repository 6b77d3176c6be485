/*
 * Opens and closes the maps screen and turns save data into the look of each state button. Load
 * stores the list of map group records and OnSetupEntity adopts the screen component; until that
 * has happened, ShowUI and HideUI do nothing. Each show rebuilds the button parameters, so
 * progress made since the last one is picked up. A tap fills the detail panel through a callback
 * built here, and the panel's hiding comes back through DetailPanel_OnHidden to drop the selected
 * button. One fade sequence, played forwards or backwards, also switches the canvas.
 */
#include "game/world/ui/MapsUISystem.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/ui/UITweens.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/world/maps/MapGroup.h"
#include "game/world/ui/CountryState.h"
#include "game/world/ui/MapsDetailPanel.h"
#include "game/world/ui/MapsPlayerIcon.h"
#include "game/world/ui/MapsStateButton.h"
#include "game/world/ui/MapsUIComponent.h"

namespace game {

void MapsUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&MapsUISystem::OnSetupEntity>(this));
    Connect(gameEvent->OnShowMapsUI, engine::Bind<&MapsUISystem::ShowUI>(this));
    Connect(gameEvent->OnHideMapsUI, engine::Bind<&MapsUISystem::HideUI>(this));
}

// Keeps a pointer into the save data, which must therefore outlive its use here. While it is null,
// the states simply count as having no record.
void MapsUISystem::Load(SaveData& saveData) { mapGroupOuterSaveDataList = &saveData.MapGroupsOuter(); }

void MapsUISystem::OnDestroy() {
    // The sequence's callbacks capture this system, so it must not go on running after the system
    // is gone.
    if (component) component->mapsUISequence.Kill();
}

void MapsUISystem::OnSetupEntity(Entity* entity) {
    MapsUIComponent* screen = nullptr;
    if (!entity->TryGetComponent(screen)) return;
    // Assigned before the calls below, because SetupSequence and the canvas helpers use component
    // without a check.
    component = screen;
    // The first entity with the component is taken; later ones are no longer looked at.
    Disconnect(gameEvent->OnSetupEntity);
    component->ResetRuntimeData();
    SetupSequence();
    if (engine::Button* hide = component->hideButton.get())
        hide->onClick.AddListener(engine::Bind<&MapsUISystem::HideButton_OnClicked>(this));
    if (MapsDetailPanel* detail = component->detailPanel.get())
        detail->SetupUI([this] { DetailPanel_OnHidden(); });
}

void MapsUISystem::SetupSequence() {
    DisableCanvas();
    engine::CanvasGroup* group = component->canvasGroup.get();
    // The fade is given only its end value of 1, so the group must be at 0 before it first plays.
    if (group) group->alpha = 0.0f;
    component->mapsUISequence = engine::Tweens::CreateSequence();
    engine::Sequence& sequence = component->mapsUISequence;
    if (group)
        sequence.Append(
            engine::UITweens::Fade(*group, 1.0f, MapsUIComponent::TWEEN_DURATION).SetEase(engine::Ease::InSine));
    // The canvas comes on as the fade begins and goes off only when the sequence is back at its
    // start, so the fade-out stays visible. SetAutoKill(false) keeps the sequence for the next
    // show, and Pause stops it from running at set-up.
    sequence.OnPlay([this] { EnableCanvas(); }).OnRewind([this] { DisableCanvas(); }).SetAutoKill(false).Pause();
}

void MapsUISystem::EnableCanvas() {
    if (engine::Canvas* canvas = component->canvas.get()) canvas->set_enabled(true);
    if (engine::CanvasGroup* group = component->canvasGroup.get()) {
        group->interactable = true;
        group->blocksRaycasts = true;
    }
}

void MapsUISystem::DisableCanvas() {
    if (engine::Canvas* canvas = component->canvas.get()) canvas->set_enabled(false);
    if (engine::CanvasGroup* group = component->canvasGroup.get()) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

void MapsUISystem::HideButton_OnClicked() {
    // The click sound belongs to the button; a hide that comes through OnHideMapsUI skips it.
    gameEvent->OnPlaySFXClick();
    HideUI();
}

void MapsUISystem::DetailPanel_OnHidden() {
    if (MapsCountryPanel* panel = component->usmCountryPanel.get()) panel->UnselectAllStateButtons();
}

void MapsUISystem::ShowUI() {
    if (!component || component->isShowing) return;
    // Raised while isShowing is still false: if it leads to this screen's own HideUI, that call
    // returns at once instead of closing what is about to open.
    gameEvent->OnHideAllFullscreenUIs();
    component->isShowing = true;
    component->mapsUISequence.PlayForward();
    gameEvent->OnDeactivatePlayerMove();
    if (MapsCountryPanel* panel = component->usmCountryPanel.get())
        panel->SetupUI(GetStateButtonParametersList(), GetPlayerStateIndex());
}

void MapsUISystem::HideUI() {
    if (!component || !component->isShowing) return;
    component->isShowing = false;
    // Turns the fade round from its current point, so hiding halfway through a fade-in does not
    // jump to full alpha first.
    component->mapsUISequence.PlayBackwards();
    if (MapsCountryPanel* panel = component->usmCountryPanel.get())
        if (MapsPlayerIcon* icon = panel->PlayerIcon()) icon->PauseIdleSequence();
    gameEvent->OnActivatePlayerMove();
}

// Walks the buttons in panel order and carries previousCleared from one recorded state to the
// next. Clear counts of 2, 0, 0, no record, 1, 0 give unlocked, unlocked, locked, locked,
// unlocked, unlocked: the second opens because the first was cleared, the third stays shut because
// the second was not, and the fifth opens by its own count.
MapsCountryPanel::ParametersList MapsUISystem::GetStateButtonParametersList() const {
    MapsCountryPanel::ParametersList list;
    const MapsCountryPanel* panel = component ? component->usmCountryPanel.get() : nullptr;
    if (!panel) return list;
    MapsDetailPanel* detail = component->detailPanel.get();
    // Starts true so that the first recorded state opens even with a count of 0.
    bool previousCleared = true;
    for (const MapsCountryPanel::StateButton& entry : panel->StateButtons()) {
        CountryState* state = entry.State();
        if (!state) continue;
        const SaveData::MapGroupOuterData* record = nullptr;
        if (mapGroupOuterSaveDataList && state->MapGroup()) {
            const auto found = std::find_if(
                mapGroupOuterSaveDataList->begin(), mapGroupOuterSaveDataList->end(),
                [state](const SaveData::MapGroupOuterData& r) { return r.ID() == state->MapGroup()->ID(); });
            // The tap callback keeps this pointer. Nodes of a std::list do not move when others
            // are added, but erasing this record would leave the callback with a dangling pointer.
            if (found != mapGroupOuterSaveDataList->end()) record = &*found;
        }
        if (record && (record->ClearCount() > 0 || previousCleared)) {
            // The detail shows the count as it stands at the tap.
            list.push_back(std::make_shared<MapsCountryPanel::SetupStateButtonParameters_Unlocked>(
                state,
                [detail, state, record] {
                    if (detail)
                        detail->ShowUIAsUnlocked(state->Banner(), state->DisplayName(), state->Desc(),
                                                 record->ClearCount());
                },
                record->ClearCount()));
        } else {
            // Covers both a state without a record and one whose predecessor is not cleared; the
            // callback needs no record, as no count is shown.
            list.push_back(
                std::make_shared<MapsCountryPanel::SetupStateButtonParameters_Locked>(state, [detail, state] {
                    if (detail) detail->ShowUIAsLocked(state->Banner(), state->DisplayName(), state->Desc());
                }));
        }
        // A state without a record leaves the flag alone, so it neither opens nor blocks the one
        // after it.
        if (record) previousCleared = record->ClearCount() > 0;
    }
    return list;
}

int MapsUISystem::GetPlayerStateIndex() const {
    if (!gameEvent || !gameEvent->GetCurrentMapGroupID) return 0;
    const std::string current = gameEvent->GetCurrentMapGroupID();
    const MapsCountryPanel* panel = component ? component->usmCountryPanel.get() : nullptr;
    if (!panel) return -1;
    const auto& buttons = panel->StateButtons();
    // Returns the position in the full button list, counting entries without a state. If several
    // states share the group, the first one wins.
    for (size_t i = 0; i < buttons.size(); ++i) {
        const CountryState* state = buttons[i].State();
        if (state && state->MapGroup() && state->MapGroup()->ID() == current) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace game
