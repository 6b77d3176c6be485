/*
 * Runs the skin panel: it announces unlocked skins, lists the skins as buttons and passes the
 * chosen one on. The first entity with a PlayerSkinUIComponent is adopted, its buttons are wired
 * and the panel starts closed. Open rebuilds the buttons and selects a default; Click moves the
 * selection in currentSkinButtons; Close reads it from there and raises OnSwapPlayerSkin.
 * Level-ups add to newUnlockedSkinIDs, which feeds the red badges and lasts until the next Close.
 */
#include "game/dormant/PlayerSkinUISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/dormant/PlayerSkin.h"
#include "game/dormant/PlayerSkinButton.h"
#include "game/dormant/PlayerSkinSwapperComponent.h"
#include "game/dormant/PlayerSkinUIComponent.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/world/player/PlayerComponent.h"

namespace game {
namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// This overload and the next accept null, so callers can pass references that a scene leaves
// unset.
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void SetActive(engine::Component* c, bool active) {
    if (c) c->gameObject().SetActive(active);
}

// Shared by selected and locked skins; alpha tells them apart, 1 for selected and 0.5 for locked.
// Only the picture and info panel fade, and the attack figure is the close attack's.
void ShowValues(PlayerSkinUIComponent& ui, const PlayerSkin& skin, float alpha) {
    if (engine::Image* preview = ui.skinPreviewImage.get()) {
        preview->sprite = skin.fullPreview;
        preview->color.a = alpha;
    }
    if (engine::CanvasGroup* info = ui.infoPanel.get()) info->alpha = alpha;
    if (engine::Text* hp = ui.hpText.get()) hp->text = std::to_string(skin.baseMaxHealth);
    if (engine::Text* attack = ui.attackText.get()) attack->text = std::to_string(skin.closeAttackBaseAttack);
}

}  // namespace

void PlayerSkinUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&PlayerSkinUISystem::OnSetupEntity>(this));
    Connect(gameEvent->OnPlayerSkinUITryShowRedBadge, engine::Bind<&PlayerSkinUISystem::TryShowRedBadge>(this));
}

void PlayerSkinUISystem::OnSetupEntity(Entity* entity) {
    PlayerSkinUIComponent* ui = nullptr;
    // The first panel found is kept; entities without one are ignored.
    if (component.get() || !entity->TryGetComponent(ui)) return;
    component = RecordHandle<PlayerSkinUIComponent>(ui);
    ui->ResetRuntimeData();
    if (engine::Button* show = ui->showButton.get()) {
        // Cleared first, so a click runs this system's handler alone and not ones added earlier.
        // The handler captures `this`, so the system must outlive the button's use.
        show->onClick.RemoveAllListeners();
        show->onClick.AddListener([this] { Open(); });
    }
    for (const auto& hide : ui->hideButtons) {
        if (!hide) continue;
        hide->onClick.RemoveAllListeners();
        hide->onClick.AddListener([this] { Close(true); });
    }
    // No button exists yet, so this close puts no skin on.
    Close(false);
    Disconnect(gameEvent->OnSetupEntity);
}

void PlayerSkinUISystem::TryShowRedBadge(int newLevel) {
    PlayerSkinUIComponent* ui = component.get();
    if (!ui || !ui->skinList) return;
    // Compares for equality, so a skin is announced at the level that unlocks it and not again
    // later: with minimumLevel 3, a newLevel of 3 adds it and 4 does not.
    for (const PlayerSkin* skin : ui->skinList->skinList)
        if (skin && skin->minimumLevel == newLevel) ui->newUnlockedSkinIDs.push_back(skin->id);
    if (!ui->newUnlockedSkinIDs.empty()) SetActive(ui->showButtonRedBadge.get(), true);
}

// Both levels are 0-based and the bound is inclusive: at level 2, skins with minimumLevel 0, 1 and
// 2 are unlocked and 3 is not. An id shared by several skins is listed once.
std::vector<std::string> PlayerSkinUISystem::UnlockedIDs(const PlayerSkinUIComponent& ui) {
    std::vector<std::string> ids;
    if (!ui.skinList) return ids;
    const int level = gameEvent->GetPlayerLevel();
    for (const PlayerSkin* skin : ui.skinList->skinList)
        if (skin && level >= skin->minimumLevel && !Contains(ids, skin->id)) ids.push_back(skin->id);
    return ids;
}

void PlayerSkinUISystem::Open() {
    PlayerSkinUIComponent* ui = component.get();
    if (!ui) return;
    // Raised to 1 while the panel is open and put back to 0 by Close, which orders it against
    // other canvases.
    if (engine::Canvas* canvas = ui->canvas.get()) canvas->sortingOrder = 1;
    if (engine::Animator* animator = ui->animator.get()) animator->SetBool(PlayerSkinUIComponent::Parameter_Show, true);
    if (engine::CanvasGroup* group = ui->panelCanvasGroup.get()) {
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    Rebuild(*ui);
    if (gameEvent->OnPlaySFXClick) gameEvent->OnPlaySFXClick();
}

void PlayerSkinUISystem::Rebuild(PlayerSkinUIComponent& ui) {
    // Emptied before the buttons are destroyed, since the entries point at them.
    ui.currentSkinButtons.clear();
    engine::RectTransform* parentRect = ui.skinButtonsParent.get();
    if (!parentRect) return;
    engine::Transform& parent = parentRect->transform();
    // Runs backwards because detaching a child shifts those after it: three children are taken as
    // 2, 1, 0 and none is skipped.
    for (int i = parent.childCount() - 1; i >= 0; --i) {
        engine::GameObject& child = parent.GetChild(i).gameObject();
        // Off the list at once, so that the new buttons are the only children.
        child.transform().SetParent(nullptr, false);
        engine::Destroy(child);
    }
    const PlayerSkinButton* prefab = ui.skinButtonPrefab.get();
    if (!prefab || !ui.skinList) return;
    const std::vector<std::string> unlocked = UnlockedIDs(ui);
    const std::vector<PlayerSkin*>& skins = ui.skinList->skinList;
    // The default choice is found by id, so other skins sharing the first one's id are marked
    // selected too; the search below settles on the first of them.
    const std::string firstID = skins.empty() || !skins.front() ? std::string() : skins.front()->id;
    for (PlayerSkin* skin : skins) {
        if (!skin) continue;
        PlayerSkinButton* button = engine::Instantiate(prefab->gameObject(), &parent).GetComponent<PlayerSkinButton>();
        if (!button) continue;
        const bool isUnlocked = Contains(unlocked, skin->id);
        // The handler keeps the button and not an index; Click looks up the entry, and a button no
        // longer listed does nothing.
        if (engine::Button* b = button->button.get()) b->onClick.AddListener([this, button] { Click(button); });
        if (engine::Image* icon = button->iconImage.get()) icon->sprite = skin->icon;
        SetActive(button->lockImage.get(), !isUnlocked);
        if (engine::CanvasGroup* group = button->iconCanvasGroup.get()) group->alpha = isUnlocked ? 1.0f : 0.5f;
        // The ids are still there at this point because closing clears them, not opening.
        SetActive(button->redBadge.get(), Contains(ui.newUnlockedSkinIDs, skin->id));
        ui.currentSkinButtons.emplace_back(button, skin, skin->id == firstID, isUnlocked);
    }
    if (ui.currentSkinButtons.empty()) return;
    // Falls back to the first button when no entry is marked, as can happen when the list's first
    // skin is null.
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < ui.currentSkinButtons.size(); ++i)
        if (ui.currentSkinButtons[i].IsSelected) {
            chosen = i;
            break;
        }
    // Opening shows the default choice without playing the selection animation. Selecting it also
    // hides its red badge.
    Select(ui, chosen, false);
}

// Also called at set-up to bring the panel to its closed state; `byHideButton` decides only
// whether the click sound is played.
void PlayerSkinUISystem::Close(bool byHideButton) {
    PlayerSkinUIComponent* ui = component.get();
    if (!ui) return;
    if (engine::Canvas* canvas = ui->canvas.get()) canvas->sortingOrder = 0;
    if (engine::Animator* animator = ui->animator.get()) animator->SetBool(PlayerSkinUIComponent::Parameter_Show, false);
    if (engine::CanvasGroup* group = ui->panelCanvasGroup.get()) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    SetActive(ui->showButtonRedBadge.get(), false);
    // Closing counts as having seen the new skins, so both the badge and the list behind it are
    // reset.
    ui->newUnlockedSkinIDs.clear();

    // The swap needs a player whose entity has a swapper and an entry marked as selected; if one
    // is missing, the panel still closes and the worn model stays.
    PlayerComponent* player = gameEvent->GetPlayer ? gameEvent->GetPlayer() : nullptr;
    PlayerSkinSwapperComponent* swapper = nullptr;
    if (player && player->owner() && player->owner()->TryGetComponent(swapper)) {
        const auto selected = std::find_if(ui->currentSkinButtons.begin(), ui->currentSkinButtons.end(),
                                           [](const auto& e) { return e.IsSelected; });
        if (selected != ui->currentSkinButtons.end() && gameEvent->OnSwapPlayerSkin)
            gameEvent->OnSwapPlayerSkin(swapper, selected->Skin);
    }
    if (byHideButton && gameEvent->OnPlaySFXClick) gameEvent->OnPlaySFXClick();
}

void PlayerSkinUISystem::Click(PlayerSkinButton* button) {
    PlayerSkinUIComponent* ui = component.get();
    if (!ui) return;
    auto& entries = ui->currentSkinButtons;
    const auto it = std::find_if(entries.begin(), entries.end(), [button](const auto& e) { return e.Button == button; });
    if (it == entries.end()) return;
    const std::size_t index = static_cast<std::size_t>(it - entries.begin());
    const PlayerSkin& skin = *it->Skin;
    // Asked afresh at each click, so the answer follows the current level and not the lock drawn
    // when the panel was built.
    if (Contains(UnlockedIDs(*ui), skin.id)) {
        // Every entry is reset before the new one is marked, which leaves a single selected entry
        // for Close to find.
        for (auto& e : entries) {
            for (const auto& effect : e.Button->selectedEffects) SetActive(effect.get(), false);
            e.IsSelected = false;
        }
        Select(*ui, index, true);
    } else {
        // A locked skin is only previewed. IsSelected is not touched, so closing now puts on the
        // skin selected before this click.
        ShowValues(*ui, skin, 0.5f);
        if (engine::Text* locked = ui->lockedDescText.get()) {
            locked->gameObject().SetActive(true);
            // The level is stored 0-based and shown from 1: minimumLevel 4 reads "LEVEL 5".
            locked->text = "LEVEL " + std::to_string(skin.minimumLevel + 1);
        }
        if (engine::Animator* animator = ui->animator.get())
            animator->Play(PlayerSkinUIComponent::Animation_Selected_Failed, 1, 0.0f);
    }
    if (gameEvent->OnPlaySFXClick) gameEvent->OnPlaySFXClick();
}

// Marks one entry and shows it in full. It does not unmark others, so a caller changing the
// selection must do that first, as Click does; `entry` must be a valid index into
// currentSkinButtons.
void PlayerSkinUISystem::Select(PlayerSkinUIComponent& ui, std::size_t entry, bool animate) {
    PlayerSkinUIComponent::ButtonProperties& e = ui.currentSkinButtons[entry];
    e.IsSelected = true;
    ShowValues(ui, *e.Skin, 1.0f);
    // Hides the level hint that an earlier click on a locked skin may have left showing.
    SetActive(ui.lockedDescText.get(), false);
    if (engine::Image* icon = ui.inGameSkinIconImage.get()) icon->sprite = e.Skin->icon;
    if (animate)
        if (engine::Animator* animator = ui.animator.get()) animator->Play(PlayerSkinUIComponent::Animation_Selected, 1, 0.0f);
    for (const auto& effect : e.Button->selectedEffects) SetActive(effect.get(), true);
    // Choosing a skin counts as having seen it; badges on the other new skins stay.
    SetActive(e.Button->redBadge.get(), false);
}

}  // namespace game
