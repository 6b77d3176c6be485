/*
 * Runs the HUD counter block: it keeps one panel per shown item, arranges the fixed panels and
 * drives the capacity bar, MAX text and info bubble. All of it hangs on `component`, taken from
 * the first set-up entity that carries a ResCountUIComponent; before that, requests do nothing or
 * return null. Load has to come before that set-up for the starting layout to follow the save. A
 * count event finds or spawns the item's panel, retires the oldest one over the limit and hands
 * the number to the panel's update event. In follow mode StartGame looks up the player and
 * OnFixedUpdate moves the block after it.
 */
#include "game/resources/ResCountUISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/resources/ResCountPanelComponent.h"
#include "game/resources/ResCountUIComponent.h"
#include "game/resources/ResItem.h"
#include "game/ui/InfoBubblePanel.h"
#include "game/ui/ScaleBounceAnimation.h"
#include "game/world/player/PlayerComponent.h"

namespace game {
namespace {

using TutorialID = SaveData::OneTimeTutorialFixedID;

// The layout hides the diamond panel whole until the first diamond.
void Show(engine::Component* c) {
    if (c && !c->gameObject().activeSelf()) c->gameObject().SetActive(true);
}
void Hide(engine::Component* c) {
    if (c && c->gameObject().activeSelf()) c->gameObject().SetActive(false);
}

// The MAX text and the bar grow in only from fully minimised and shrink only from fully
// maximised, so a request that arrives while a bounce runs is dropped.
void BounceIn(ScaleBounceAnimation* bounce) {
    if (bounce && bounce->IsMinimized()) bounce->Bounce();
}
void BounceOut(ScaleBounceAnimation* bounce) {
    if (bounce && bounce->IsMaximized()) bounce->BounceReversed();
}

// Layout values are folded into the transform only when queried, so both sides are brought up to
// date first, and the move is folded back into `what`'s anchored position at once.
void PlaceAt(engine::RectTransform* what, const engine::RectTransform* where) {
    if (!what || !where) return;
    where->Sync();
    what->Sync();
    // World positions are copied, so the two rects may have different parents and anchors.
    what->transform().set_position(where->transform().position());
    what->Sync();
}

}  // namespace

void ResCountUISystem::SetupEvents() {
    GameEvent& e = *gameEvent;
    Connect(e.OnSetupEntity, engine::Bind<&ResCountUISystem::OnSetupEntity>(this));
    Connect(e.OnSpawnAndUpdateResCountPanel, engine::Bind<&ResCountUISystem::SpawnAndUpdateResCountPanel>(this));
    Assign(e.GetResCountFlyingIconTargetPos, engine::Bind<&ResCountUISystem::FlyingIconTargetPos>(this));
    Connect(e.OnShowResCountUIMaxText, engine::Bind<&ResCountUISystem::ShowMaxText>(this));
    Connect(e.OnHideResCountUIMaxText, engine::Bind<&ResCountUISystem::HideMaxText>(this));
    Connect(e.OnUpdateResCountUIFillBar, engine::Bind<&ResCountUISystem::UpdateFillBar>(this));
    Connect(e.OnHideResCountUIFillBar, engine::Bind<&ResCountUISystem::HideFillBar>(this));
    Connect(e.OnSetResCountUIFillBarWidthRatio, engine::Bind<&ResCountUISystem::SetFillBarWidthRatio>(this));
    Connect(e.OnShowResCountUIInfoBubble, engine::Bind<&ResCountUISystem::ShowInfoBubble>(this));
    Assign(e.OnIncreaseResCountUIPosY, engine::Bind<&ResCountUISystem::SetIncrementPosY>(this));
    Assign(e.OnResetResCountUIPosY, engine::Bind<&ResCountUISystem::ResetIncrementPosY>(this));
}

// Keeps a pointer into the save data, which must outlive its use here; a flag added through it
// lands in that data directly.
void ResCountUISystem::Load(SaveData& saveData) { tutorial = &saveData.Tutorial(); }

void ResCountUISystem::OnSetupEntity(Entity* entity) {
    ResCountUIComponent* ui = nullptr;
    if (!entity->TryGetComponent(ui)) return;
    component = ui;
    // One block is served: after the first match the system stops listening, and later entities
    // with this component are ignored.
    Disconnect(gameEvent->OnSetupEntity);
    if (!ui->isInitialized) {
        // The base width is captured once, because SetFillBarWidthRatio overwrites this same
        // sizeDelta; a second capture could take a widened bar as the base.
        if (auto* outline = ui->fillBarOutline.get())
            if (auto* rt = outline->rectTransform()) ui->initialFillBarWidth = rt->sizeDelta.x;
        ui->isInitialized = true;
    }
    if (auto* parent = ui->resCountPanelParent.get()) {
        engine::Transform& root = parent->transform();
        // Empties the item parent so that only panels spawned later stand there. Going from the
        // last child to the first keeps the remaining indexes valid as children go.
        for (int i = root.childCount() - 1; i >= 0; --i) engine::Destroy(root.GetChild(i).gameObject());
    }
    ui->camera = engine::Camera::main();
    ui->player = nullptr;
    ui->panels.clear();
    // Leaves room for the item panels, the two fixed ones and the one inserted before the oldest
    // is removed. A limit of 3 reserves 6, so the list need not grow during play.
    ui->panels.reserve(static_cast<std::size_t>(std::max(ui->maxPanelCount, 0)) + 3);
    ui->diamondResPanel = nullptr;
    ui->mainResPanel = nullptr;
    ui->currentIncrementPosY = 0.0f;

    // Returns null when the holder or its panel is absent, and then adds nothing to the list. The
    // entity is initialised before the item is bound, because a panel's set-up clears its item.
    auto bindFixed = [this, ui](EntityComponent* holder, ResItem* item) -> ResCountPanelComponent* {
        if (!holder) return nullptr;
        Entity* panelEntity = holder->ToEntity();
        gameEvent->OnInitializeEntity(panelEntity);
        ResCountPanelComponent* panel = nullptr;
        if (!panelEntity || !panelEntity->TryGetComponent(panel)) return nullptr;
        gameEvent->OnInitializeResCountPanel(panel, item);
        ui->panels.push_back(panel);
        return panel;
    };
    // The fixed panels must enter the list before any item panel: new ones are inserted right
    // behind them and the surplus is cut from the back.
    ui->diamondResPanel = bindFixed(ui->diamondResPanelEC.get(), ui->diamondResItem);
    ui->mainResPanel = bindFixed(ui->mainResPanelEC.get(), ui->mainResItem);

    // With no save loaded, the block starts in the layout without diamonds.
    ApplyLayout(tutorial && tutorial->HasTutorial(TutorialID::HasGotDiamondOnce));
    // ShowMaxText can only bounce the text in from the fully minimised state, so it has to start
    // there.
    if (ui->maxText)
        if (ScaleBounceAnimation* bounce = ui->maxTextScaleBounceAnimation.get()) bounce->Minimize();
}

// Fills the authored slots in order. With diamonds they hold the diamond panel, the main currency
// and the item block; without, the main currency and the item block each move up one slot. In
// follow mode the item block is not placed here, since OnFixedUpdate moves it.
void ResCountUISystem::ApplyLayout(bool withDiamond) {
    ResCountUIComponent& ui = *component;
    const bool isStatic = ui.resCountPanelPosMode == ResCountPanelPos::Static;
    engine::RectTransform* diamondRT = ui.diamondResPanelRT.get();
    if (withDiamond) {
        Show(diamondRT);
        PlaceAt(diamondRT, ui.firstResPanelPos.get());
        PlaceAt(ui.mainResPanelRT.get(), ui.secondResPanelPos.get());
        if (isStatic) PlaceAt(ui.resCountPanelGrandParentRT.get(), ui.thirdResPanelPos.get());
    } else {
        PlaceAt(ui.mainResPanelRT.get(), ui.firstResPanelPos.get());
        if (isStatic) PlaceAt(ui.resCountPanelGrandParentRT.get(), ui.secondResPanelPos.get());
        Hide(diamondRT);
    }
}

void ResCountUISystem::StartGame() {
    if (!component || component->resCountPanelPosMode != ResCountPanelPos::FollowPlayer) return;
    if (!gameEvent->GetPlayer) return;
    // If no player is found the pointer stays null and OnFixedUpdate leaves the block where it is.
    if (PlayerComponent* p = gameEvent->GetPlayer(); p && p->owner()) component->player = p->owner()->transform;
}

void ResCountUISystem::OnFixedUpdate(float deltaTime) {
    if (!component || component->resCountPanelPosMode != ResCountPanelPos::FollowPlayer) return;
    ResCountUIComponent& ui = *component;
    engine::RectTransform* block = ui.resCountPanelGrandParentRT.get();
    if (!ui.player || !ui.camera || !block) return;
    const engine::Vector3 s = ui.camera->WorldToScreenPoint(ui.player->position() + ui.resCountPanelFollowPlayerOffset);
    // Speed 10 with a step of 0.02 gives 0.2, so a gap of 100 pixels shrinks to 80, then to 64.
    // The clamp keeps a long step from overshooting: 0.15 would otherwise give 1.5.
    const float t = std::clamp(ui.resCountPanelFollowPlayerSpeed * deltaTime, 0.0f, 1.0f);
    // Layout changes reach the transform only through a sync, so this must come before the
    // position is read.
    block->Sync();
    engine::Transform& bt = block->transform();
    const engine::Vector3 p = bt.position();
    // The increment is added in screen space, so its effect does not depend on the camera's
    // distance. Taking z from the current position limits the blend to x and y.
    const engine::Vector3 target{s.x, s.y + ui.currentIncrementPosY, p.z};
    const engine::Vector3 next = p + (target - p) * t;
    bt.set_position({next.x, next.y, 0.0f});
}

void ResCountUISystem::SpawnAndUpdateResCountPanel(ResItem* item, int count) {
    if (!component || !item || item->resCountUIShow == ResCountUIShowMode::None) return;
    ResCountUIComponent& ui = *component;
    ResCountPanelComponent* panel = nullptr;
    // The fixed panels are in this list too, so the main currency and diamonds find their own
    // panel and spawn no second one. A panel that is found keeps its place: age counts from
    // spawning, not from the last change.
    for (ResCountPanelComponent* p : ui.panels)
        if (p->item == item) {
            panel = p;
            break;
        }
    if (!panel) {
        Entity* spawned = ui.resCountPanelPrefab ? gameEvent->OnSpawnEntityFromPool(ui.resCountPanelPrefab.get()) : nullptr;
        if (spawned) {
            if (auto* parent = ui.resCountPanelParent.get()) {
                spawned->transform->SetParent(&parent->transform(), false);
                // Matches the list order, where the newest item panel comes first.
                spawned->transform->SetAsFirstSibling();
            }
            gameEvent->OnInitializeEntity(spawned);
            spawned->TryGetComponent(panel);
        }
        if (panel) {
            // Binding follows initialisation for the same reason as with the fixed panels.
            gameEvent->OnInitializeResCountPanel(panel, item);
            // Item panels sit after the fixed ones, newest first.
            const std::size_t fixedCount = (ui.diamondResPanel ? 1u : 0u) + (ui.mainResPanel ? 1u : 0u);
            ui.panels.insert(ui.panels.begin() + static_cast<std::ptrdiff_t>(fixedCount), panel);
            const std::size_t itemPanels = ui.panels.size() - fixedCount;
            // With both fixed panels and a limit of 3, a fourth item makes 6 entries, of which 4
            // are item panels, so the one at the back, spawned earliest, is retired.
            if (itemPanels > static_cast<std::size_t>(std::max(ui.maxPanelCount, 0))) {
                ResCountPanelComponent* oldest = ui.panels.back();
                // Once off the list the panel can't be matched again; the next count for its item
                // spawns a new one.
                ui.panels.pop_back();
                if (Entity* owner = oldest->owner()) {
                    if (owner->sceneObject) owner->sceneObject->SetActive(false);
                    gameEvent->OnUninitializeEntity(owner);
                }
            }
        }
    }
    // Found and new panels meet here, after the item is bound. The panel system decides on
    // visibility and the beat.
    if (panel) gameEvent->OnUpdateResCountPanel(panel, count);
    // Runs once: the flag goes into the save data, so later diamond events skip this and a set-up
    // from that data starts with the diamond layout.
    if (item == ui.diamondResItem && tutorial && !tutorial->HasTutorial(TutorialID::HasGotDiamondOnce)) {
        tutorial->AddTutorial(TutorialID::HasGotDiamondOnce);
        ApplyLayout(true);
    }
}

void ResCountUISystem::ShowMaxText(const std::string& text) {
    if (!component) return;
    engine::Text* label = component->maxText.get();
    if (!label) return;
    // The wording changes even if the bounce is refused, so a label already on screen can be
    // rewritten without replaying its entrance.
    label->text = text;
    BounceIn(component->maxTextScaleBounceAnimation.get());
}

void ResCountUISystem::HideMaxText() {
    if (component && component->maxText) BounceOut(component->maxTextScaleBounceAnimation.get());
}

void ResCountUISystem::UpdateFillBar(float fill, engine::Color color) {
    if (!component) return;
    engine::Image* bar = component->fillBar.get();
    if (!bar) return;
    // Fill and colour are written on each call, whatever state the bounce is in; only the entrance
    // depends on it.
    bar->fillAmount = fill;
    bar->color = color;
    BounceIn(component->fillBarScaleBounceAnimation.get());
}

void ResCountUISystem::HideFillBar() {
    if (component && component->fillBar) BounceOut(component->fillBarScaleBounceAnimation.get());
}

void ResCountUISystem::ShowInfoBubble(engine::Sprite* icon, const std::string& text, engine::Color background,
                                      engine::Transform* target) {
    if (!component) return;
    if (InfoBubblePanel* bubble = component->infoBubbleUI.get()) bubble->ShowUI(icon, text, background, target);
}

void ResCountUISystem::SetFillBarWidthRatio(float ratio) {
    if (!component) return;
    engine::Image* outline = component->fillBarOutline.get();
    if (!outline) return;
    // Scales the width captured at set-up, not the current one, so calls don't compound: from a
    // base of 200, ratio 1.5 gives 300 and a following 2 gives 400.
    if (auto* rt = outline->rectTransform()) rt->sizeDelta.x = component->initialFillBarWidth * ratio;
}

void ResCountUISystem::SetIncrementPosY(float value) {
    // Sets the offset rather than adding to it: two calls with 40 leave 40. Only follow mode reads
    // it, so the block glides to the new height instead of jumping.
    if (component) component->currentIncrementPosY = value;
}

void ResCountUISystem::ResetIncrementPosY() {
    if (component) component->currentIncrementPosY = 0.0f;
}

engine::RectTransform* ResCountUISystem::FlyingIconTargetPos() const {
    // Null before set-up or when no target is assigned, so callers must check.
    return component ? component->flyingIconTargetPos.get() : nullptr;
}

}  // namespace game
