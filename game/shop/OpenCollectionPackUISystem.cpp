/*
 * Runs the pack-opening screen on the first entity that carries its component. ShowUI prepares a
 * pack and stores its previews; an accepted press schedules Rip, a release before it fires cancels
 * it, and Rip deals the stored previews into rows and lets the player close the screen. HideUI
 * sends the cards away and turns the canvas off after a delay. All state sits in the component, so
 * ShowUI does nothing until one has been found. The two delayed events are kept there as well,
 * because each captures this system and has to be removed when it is overtaken or the system is
 * destroyed.
 */
#include "game/shop/OpenCollectionPackUISystem.h"

#include <algorithm>
#include <memory>
#include <string>

#include "corvash/EventTriggerUtility.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/resources/ResItem.h"
#include "game/shop/Collection.h"
#include "game/shop/CollectionRarityDataList.h"
#include "game/shop/OpenCollectionPackUIComponent.h"
#include "game/shop/OpenCollectionPack_Card.h"
#include "game/ui/AnimationEventBroadcaster.h"

namespace game {
namespace {

using Record = OpenCollectionPackUIComponent;

// Keeps the divisors in the row calculations above zero when a preferred count is set to zero or
// less.
int AtLeastOne(int value) { return value < 1 ? 1 : value; }

}  // namespace

// While the cards fit the preferred grid, uses the preferred rows but no more rows than cards;
// beyond that, fills rows of the preferred width, rounding up. With 2 rows of 5 preferred and 4
// rows available, 1 card takes 1 row, 7 take 2, and 12 take (12 + 4) / 5 = 3.
int OpenCollectionPackUISystem::GetUsedParentRowCount(int total, int preferredRows, int preferredPerRow, int maxRows) {
    if (total <= 0 || maxRows <= 0) return 0;
    const int p = AtLeastOne(preferredRows);
    const int c = AtLeastOne(preferredPerRow);
    if (total > p * c) return std::min((total + c - 1) / c, maxRows);
    return std::min(total, std::min(p, maxRows));
}

// Has to agree with GetUsedParentRowCount, since CreateCards switches off the rows that one does
// not count.
int OpenCollectionPackUISystem::GetCardParentRowIndex(int index, int total, int preferredRows, int preferredPerRow,
                                                      int maxRows) {
    if (maxRows <= 0) return 0;
    const int p = AtLeastOne(preferredRows);
    const int c = AtLeastOne(preferredPerRow);
    // Past the preferred grid, rows fill in order and the last one takes the overflow: of 12 cards
    // at 5 per row, index 11 goes to row 2, or to row 1 when only two rows exist.
    if (total > p * c) return std::min(index / c, maxRows - 1);
    const int rows = std::min(p, maxRows);
    int upTo = 0;
    for (int row = 0; row < rows; ++row) {
        // Cards are split evenly, with the remainder going to the first rows: 7 cards in 2 rows
        // give 4 and 3, so index 3 is in row 0 and index 4 in row 1. With fewer cards than rows,
        // the later rows get none.
        upTo += total / rows + (row < total % rows ? 1 : 0);
        if (index < upTo) return row;
    }
    return rows - 1;
}

// Takes one of each item per pass, so that every kind appears before repeats use up the images.
// Counts of A 3 and B 1 give A, B, A, A with five images, and A, B, A with three. Entries with a
// count of zero or less add nothing.
std::vector<ResItem*> OpenCollectionPackUISystem::GetResCountImageItems(const std::vector<ResCount>& resCounts,
                                                                         int imageCount) {
    std::vector<ResItem*> items;
    int largest = 0;
    for (const ResCount& entry : resCounts) largest = std::max(largest, entry.count);
    for (int pass = 0; pass < largest && static_cast<int>(items.size()) < imageCount; ++pass)
        for (const ResCount& entry : resCounts) {
            if (static_cast<int>(items.size()) >= imageCount) break;
            if (entry.count > pass) items.push_back(entry.item);
        }
    return items;
}

void OpenCollectionPackUISystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&OpenCollectionPackUISystem::OnSetupEntity>(this));
    Assign(gameEvent->OnShowOpenCollectionPackUI, engine::Bind<&OpenCollectionPackUISystem::ShowUI>(this));
}

// Adopts the first entity with the component and then stops listening, so Setup attaches its
// listeners once and later entities are ignored.
void OpenCollectionPackUISystem::OnSetupEntity(Entity* entity) {
    Record* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    component = record;
    Disconnect(gameEvent->OnSetupEntity);
    Setup();
}

void OpenCollectionPackUISystem::Setup() {
    Record& r = *component;
    r.isShowing = false;
    r.hasRipped = false;
    r.canRipAfterTime = 0.0f;
    const OpenCollectionPack_Card* cardTemplate = r.cardPrefab.get();
    const auto* templateRect =
        cardTemplate ? cardTemplate->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    // Measured on the card template because CreateCardParent gives every slot this width,
    // including slots for item cards; without a template it is 0.
    r.cardPreviewWidth = templateRect ? templateRect->rect().width : 0.0f;
    r.currentPackVFX.reset();
    r.ripEvent.reset();
    r.collectionsToPreview.clear();
    r.cards.clear();
    r.handleHideUI.reset();

    if (auto* canvas = r.canvas.get()) canvas->set_enabled(false);
    if (auto* relay = r.animationEvent.get())
        relay->OnEventInt += engine::Bind<&OpenCollectionPackUISystem::OnAnimationEvent>(this);
    if (auto* hold = r.holdToOpenButton.get()) {
        corvash::EventTriggerUtility::AddEventTrigger(*hold, [this] { DownHoldToOpenButton(); },
                                                      engine::EventTriggerType::PointerDown);
        corvash::EventTriggerUtility::AddEventTrigger(*hold, [this] { UpHoldToOpenButton(); },
                                                      engine::EventTriggerType::PointerUp);
    }
    if (auto* hide = r.hideButton.get()) hide->onClick.AddListener(engine::Bind<&OpenCollectionPackUISystem::ClickHideButton>(this));
}

// Both delayed events call back into this system, so they are removed here along with the
// listeners; otherwise a pending rip or hide could run after it is gone.
void OpenCollectionPackUISystem::OnDestroy() {
    if (!component) return;
    if (auto* relay = component->animationEvent.get())
        relay->OnEventInt -= engine::Bind<&OpenCollectionPackUISystem::OnAnimationEvent>(this);
    if (auto* hide = component->hideButton.get())
        hide->onClick.RemoveListener(engine::Bind<&OpenCollectionPackUISystem::ClickHideButton>(this));
    CancelRip();
    if (component->handleHideUI) gameEvent->OnRemoveInvoke(component->handleHideUI);
    component->handleHideUI.reset();
}

// Starts in the closed state: the show flag is off and the canvas group takes no input until
// ShowUI.
void OpenCollectionPackUISystem::StartGame() {
    if (!component) return;
    if (auto* animator = component->animator.get()) animator->SetBool(Record::PARAMETER_SHOW, false);
    SetCanvasGroup(false);
}

void OpenCollectionPackUISystem::SetCanvasGroup(bool value) {
    if (auto* group = component->canvasGroup.get()) {
        group->interactable = value;
        group->blocksRaycasts = value;
    }
}

// Removes the pending rip from the invoker as well as dropping the pointer, as dropping the
// pointer alone would not withdraw the request. Does nothing when no hold is under way.
void OpenCollectionPackUISystem::CancelRip() {
    if (!component->ripEvent) return;
    gameEvent->OnRemoveInvoke(component->ripEvent);
    component->ripEvent.reset();
}

void OpenCollectionPackUISystem::ShowUI(const ShowParameters& parameters) {
    if (!component) return;
    Record& r = *component;
    // A hide still pending from the last pack would turn the canvas off under this one: closed at
    // 10 s and shown again at 11 s, the screen would vanish at 11.5 s.
    if (r.handleHideUI) {
        gameEvent->OnRemoveInvoke(r.handleHideUI);
        r.handleHideUI.reset();
    }
    // A hold under way belongs to the pack that was on show: the new pack needs a hold of its own.
    CancelRip();
    if (auto* canvas = r.canvas.get()) canvas->set_enabled(true);
    r.isShowing = true;

    engine::Animator* animator = r.animator.get();
    // Copied because the cards are dealt only when the pack rips, after this call has returned.
    r.collectionsToPreview = parameters.Collections();
    if (const auto* treasure = dynamic_cast<const ShowParameters_WithResCounts*>(&parameters)) {
        // The treasure variant blocks presses for longer: shown at 20 s, it accepts a press only
        // after 24 s, while a plain pack accepts one after 20.45 s.
        r.canRipAfterTime = engine::Time::time() + Record::RIPPING_DELAY_WITH_RES_COUNTS;
        if (animator) animator->SetInteger(Record::PARAMETER_SHOW_MODE, static_cast<int>(Record::ShowMode::WithResCounts));
        if (auto* image = r.objectToGrindImage.get()) image->sprite = treasure->TreasureIcon();
        SetResCountImages(treasure->ResCounts());
    } else {
        r.canRipAfterTime = engine::Time::time() + Record::RIPPING_DELAY;
        if (animator) animator->SetInteger(Record::PARAMETER_SHOW_MODE, static_cast<int>(Record::ShowMode::Default));
    }

    r.hasRipped = false;
    // The last pack's effect stays alive after closing, so it is destroyed here before the new one
    // takes its place.
    if (auto* previous = r.currentPackVFX.get()) engine::Destroy(previous->gameObject());
    r.currentPackVFX.reset();
    if (const engine::ParticleSystem* vfx = parameters.VFX())
        r.currentPackVFX = &engine::Instantiate(*vfx, r.packVFXParent ? &r.packVFXParent->transform() : nullptr);

    if (auto* head = r.packHeadImage.get()) head->sprite = parameters.PackHead();
    if (auto* body = r.packBodyImage.get()) body->sprite = parameters.PackBody();
    if (animator) {
        animator->SetBool(Record::PARAMETER_SHOW, true);
        // Rip leaves this flag set, and a release after the rip is ignored, so it has to be
        // cleared for the next pack.
        animator->SetBool(Record::PARAMETER_RIPPING, false);
    }
    SetCanvasGroup(true);
    DestoryCardPreviews();
    EnableHoldToOpenButton();
    // Closing stays blocked until Rip has dealt the cards.
    DisableHideButton();
    if (gameEvent->OnDeactivatePlayerMove) gameEvent->OnDeactivatePlayerMove();
}

void OpenCollectionPackUISystem::SetResCountImages(const std::vector<ResCount>& resCounts) {
    const std::vector<ResItem*> items =
        GetResCountImageItems(resCounts, static_cast<int>(component->resCountImages.size()));
    // Images beyond the item list are switched off, so none keeps a picture from an earlier
    // treasure. A null item still takes its place, but without a sprite.
    for (size_t i = 0; i < component->resCountImages.size(); ++i) {
        engine::Image* image = component->resCountImages[i].get();
        if (!image) continue;
        const bool shown = i < items.size();
        if (shown) image->sprite = items[i] ? items[i]->icon : nullptr;
        image->gameObject().SetActive(shown);
    }
}

// The animation decides when the pack's effect plays, by sending 0; other values are ignored.
void OpenCollectionPackUISystem::OnAnimationEvent(int value) {
    if (value == 0) PlayCurrentVFX();
}

void OpenCollectionPackUISystem::PlayCurrentVFX() {
    if (auto* vfx = component->currentPackVFX.get()) vfx->Play();
}

void OpenCollectionPackUISystem::DownHoldToOpenButton() {
    if (!component) return;
    Record& r = *component;
    // Ignored once the pack has ripped, and up to and including the moment stored by ShowUI.
    if (r.hasRipped || engine::Time::time() <= r.canRipAfterTime) return;
    if (auto* animator = r.animator.get()) animator->SetBool(Record::PARAMETER_RIPPING, true);
    // A second press without a release restarts the hold rather than leaving two rips pending.
    CancelRip();
    // Kept in the component so that a release, a new pack or OnDestroy can withdraw it before the
    // hold time is over.
    r.ripEvent = std::make_shared<DelayedEvent>(r.ripDuration, [this] { Rip(); });
    gameEvent->OnDelayInvoke(r.ripEvent);
    if (gameEvent->OnVibrate) gameEvent->OnVibrate(HapticsType::Medium);
}

void OpenCollectionPackUISystem::UpHoldToOpenButton() {
    if (!component) return;
    Record& r = *component;
    // A hold that DownHoldToOpenButton accepted passes this time check too, unless ShowUI has
    // moved the time on, and then ShowUI has already cancelled the hold.
    if (r.hasRipped || engine::Time::time() <= r.canRipAfterTime) return;
    if (auto* animator = r.animator.get()) animator->SetBool(Record::PARAMETER_RIPPING, false);
    CancelRip();
}

// Runs from the delayed event when the hold lasts its full time. Setting hasRipped first makes
// later presses and releases do nothing, so a pack is dealt once.
void OpenCollectionPackUISystem::Rip() {
    Record& r = *component;
    r.hasRipped = true;
    CreateCards();
    DisableHoldToOpenButton();
    EnableHideButton();
    if (auto* vfx = r.currentPackVFX.get()) vfx->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    if (auto* confetti = r.vfxConfetti.get()) confetti->Play();
    // The event has fired, so it is dropped and CancelRip finds nothing to remove.
    r.ripEvent.reset();
}

void OpenCollectionPackUISystem::CreateCards() {
    Record& r = *component;
    const int total = static_cast<int>(r.collectionsToPreview.size());
    const int maxRows = static_cast<int>(r.cardParentRows.size());
    // Both row functions get the same total, preferences and row limit, so cards land only in rows
    // that are switched on.
    const int usedRows = GetUsedParentRowCount(total, r.preferredParentRowCount, r.preferredCardCountPerRow, maxRows);
    for (int row = 0; row < maxRows; ++row)
        if (auto* rect = r.cardParentRows[static_cast<size_t>(row)].get()) rect->gameObject().SetActive(row < usedRows);
    for (int i = 0; i < total; ++i)
        CreateCard(*r.collectionsToPreview[static_cast<size_t>(i)],
                   GetCardParentRowIndex(i, total, r.preferredParentRowCount, r.preferredCardCountPerRow, maxRows));
}

void OpenCollectionPackUISystem::CreateCard(const PreviewCard& preview, int row) {
    Record& r = *component;
    const OpenCollectionPack_Card* prefab =
        dynamic_cast<const PreviewCard_Collection*>(&preview) ? r.cardPrefab.get() : r.resCardPrefab.get();
    engine::RectTransform* start = r.cardInitialPos.get();
    // Without a prefab or a start position this card is skipped, and the rest are still dealt.
    if (!prefab || !start) return;
    OpenCollectionPack_Card& card = engine::Instantiate(*prefab, &start->transform());
    if (card.rectTransform) card.rectTransform->anchoredPosition = engine::Vector2(0.0f, 0.0f);
    card.transform().set_localPosition(engine::Vector3::zero());
    // The card is placed at the start position first and then moved under its slot with its world
    // position kept, so it does not jump into the row at this point.
    if (engine::RectTransform* slot = CreateCardParent(row)) card.transform().SetParent(&slot->transform(), true);
    r.cards.emplace_back(&card);
    ShowCard(card, preview);
}

// Makes an empty slot whose layout width reserves the card's place in the row. Returns null for a
// row outside the list, which includes row 0 when there are no rows, and for a missing parent or
// scene.
engine::RectTransform* OpenCollectionPackUISystem::CreateCardParent(int row) {
    Record& r = *component;
    if (row < 0 || row >= static_cast<int>(r.cardParentRows.size())) return nullptr;
    engine::RectTransform* parent = r.cardParentRows[static_cast<size_t>(row)].get();
    if (!parent || !parent->gameObject().scene()) return nullptr;
    engine::GameObject& slot = parent->gameObject().scene()->CreateGameObject("CardSlot", &parent->transform());
    auto& rect = slot.AddComponent<engine::RectTransform>();
    slot.AddComponent<engine::LayoutElement>().preferredWidth = r.cardPreviewWidth;
    rect.anchoredPosition = engine::Vector2(0.0f, 0.0f);
    return &rect;
}

// Missing data falls back rather than failing: a null collection counts as Normal rarity with no
// icon or name, and without the rarity list the header is white and the card has no sprite. Item
// cards leave the rarity and level texts empty.
void OpenCollectionPackUISystem::ShowCard(OpenCollectionPack_Card& card, const PreviewCard& preview) {
    const CollectionRarityDataList* rarities = component->rarityDataList;
    if (const auto* cardPreview = dynamic_cast<const PreviewCard_Collection*>(&preview)) {
        const Collection* collection = cardPreview->Collection();
        const Collection::RarityType rarity = collection ? collection->rarity : Collection::RarityType::Normal;
        card.ShowUI(rarities ? rarities->GetDetailHeaderColor(rarity) : engine::Color::white(), RarityName(rarity),
                    "Lv " + std::to_string(preview.Level()), rarities ? rarities->GetCardSprite(rarity) : nullptr,
                    collection ? collection->icon : nullptr, collection ? collection->collectionName : std::string(),
                    preview.Count());
    } else if (const auto* itemPreview = dynamic_cast<const PreviewCard_Res*>(&preview)) {
        const ResItem* item = itemPreview->ResItem();
        card.ShowUI(item ? item->itemNameColor : engine::Color::white(), "", "",
                    rarities ? rarities->defaultCardSprite : nullptr, item ? item->icon : nullptr,
                    item ? item->itemName : std::string(), preview.Count());
    }
}

void OpenCollectionPackUISystem::DestoryCardPreviews() {
    for (auto& row : component->cardParentRows) {
        engine::RectTransform* rect = row.get();
        if (!rect) continue;
        engine::Transform& t = rect->transform();
        // Runs backwards because detaching a child shifts the ones after it: three children are
        // taken as 2, 1, 0 and none is skipped.
        for (int i = t.childCount() - 1; i >= 0; --i) {
            engine::GameObject& child = t.GetChild(i).gameObject();
            // Gone from the rows at once, so that a deal in this frame finds them empty.
            child.transform().SetParent(nullptr, false);
            engine::Destroy(child);
        }
    }
    component->cards.clear();
}

void OpenCollectionPackUISystem::ClickHideButton() { HideUI(); }

void OpenCollectionPackUISystem::HideUI() {
    // A second click while the canvas is still waiting to go off stops here, so the cards and the
    // timer are not started again.
    if (!component || !component->isShowing) return;
    Record& r = *component;
    r.isShowing = false;
    if (auto* animator = r.animator.get()) animator->SetBool(Record::PARAMETER_SHOW, false);
    SetCanvasGroup(false);
    if (!r.cards.empty()) {
        // Cards head for the collection button's position, or for the origin when no button is
        // provided.
        engine::Vector2 target(0.0f, 0.0f);
        if (gameEvent->GetCollectionButton)
            if (engine::Button* button = gameEvent->GetCollectionButton()) {
                const engine::Vector3 p = button->transform().position();
                target = engine::Vector2(p.x, p.y);
            }
        for (auto& card : r.cards)
            if (auto* c = card.get()) c->HideUI(target);
    }
    if (gameEvent->OnActivatePlayerMove) gameEvent->OnActivatePlayerMove();
    if (r.handleHideUI) gameEvent->OnRemoveInvoke(r.handleHideUI);
    // The canvas stays on for the delay so that the closing animation and the cards can still be
    // seen. The callback clears its own handle, which tells ShowUI and OnDestroy that no hide is
    // pending.
    r.handleHideUI = std::make_shared<DelayedEvent>(Record::HIDE_DELAY, [this] {
        if (auto* canvas = component->canvas.get()) canvas->set_enabled(false);
        component->handleHideUI.reset();
    });
    gameEvent->OnDelayInvoke(r.handleHideUI);
}

void OpenCollectionPackUISystem::EnableHoldToOpenButton() {
    if (auto* hold = component->holdToOpenButton.get()) hold->set_enabled(true);
}

// Only the image is disabled and its object stays active, so EnableHoldToOpenButton can bring it
// back for the next pack.
void OpenCollectionPackUISystem::DisableHoldToOpenButton() {
    if (auto* hold = component->holdToOpenButton.get()) hold->set_enabled(false);
}

void OpenCollectionPackUISystem::EnableHideButton() {
    if (auto* hide = component->hideButton.get()) hide->interactable = true;
}

// The button stays visible to the layout but takes no clicks until Rip enables it again.
void OpenCollectionPackUISystem::DisableHideButton() {
    if (auto* hide = component->hideButton.get()) hide->interactable = false;
}

}  // namespace game
