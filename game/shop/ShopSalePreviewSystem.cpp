/*
 * Runs timed shop sales from trigger to end. A trigger draws one eligible entry from a matching
 * list and schedules StartSale, which checks it again, writes the sale to the save, spawns or
 * updates its badge and opens the pop-up. Starting a sale needs both the component found by
 * OnSetupEntity and the save pointers set by Load. The pop-up is one reusable tween sequence,
 * played forward to show and backwards to hide. The set of spawned badge ids decides between
 * spawning and updating, and whether EndSale has a badge to remove.
 */
#include "game/shop/ShopSalePreviewSystem.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITweens.h"
#include "game/framework/Entity.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/host/GameTime.h"
#include "game/resources/ResItem.h"
#include "game/shop/IAPItem.h"
#include "game/shop/SaleIapPricing.h"
#include "game/shop/ShopCategory.h"
#include "game/shop/ShopConditions.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopProduct.h"
#include "game/shop/ShopProductPrice.h"
#include "game/shop/ShopSalePreviewComponent.h"
#include "game/ui/LeftSideBadge.h"
#include "game/ui/MenuButtonsUIComponent.h"

namespace game {
namespace {

using Record = ShopSalePreviewComponent;
using Conditions = SaleTriggerConditions;

// Leaves alpha alone, since the fade tween drives it.
void SetGroup(engine::CanvasGroup* group, bool on) {
    if (!group) return;
    group->interactable = on;
    group->blocksRaycasts = on;
}

// The result points into the save's vector, so adding or erasing a record can invalidate it. Look
// the sale up again after such a change.
SaveData::ShopSaleData* FindSale(SaveData::ShopData& shop, const std::string& id) {
    for (SaveData::ShopSaleData& sale : shop.ShopSaleDatas())
        if (sale.ID() == id) return &sale;
    return nullptr;
}

// Gives null for an entry with no price or with a price of another kind.
IAPItem* StoreItemOf(const ShopItem& item) {
    const auto* price = dynamic_cast<const IAPPrice*>(item.ShopProductPrice().item.get());
    return price ? price->IAPData() : nullptr;
}

// A SaleProduct's title is the reward's sprite text directly followed by its count, or the count
// alone when it has no item. SaleTextProduct brings its own text, and other products use the
// entry's display name.
std::string TitleText(const ShopItem& item) {
    AShopProduct* product = item.ShopProduct().item.get();
    if (auto* sale = dynamic_cast<SaleProduct*>(product)) {
        const ResCount& reward = sale->RewardCount();
        return fmt::format("{}{}", reward.item ? reward.item->SpriteText() : std::string(), reward.count);
    }
    if (auto* text = dynamic_cast<SaleTextProduct*>(product)) return text->RewardText();
    return item.DisplayName();
}

}  // namespace

void ShopSalePreviewSystem::SetupEvents() {
    // OnSetupEntity drops this subscription once it has found the component, while the handlers
    // assigned below stay.
    Connect(gameEvent->OnSetupEntity, engine::Bind<&ShopSalePreviewSystem::OnSetupEntity>(this));
    Assign(gameEvent->OnStartSaleByTriggerID, engine::Bind<&ShopSalePreviewSystem::StartSaleByTriggerID>(this));
    Assign(gameEvent->OnEndSale, engine::Bind<&ShopSalePreviewSystem::EndSale>(this));
    Assign(gameEvent->OnEndSaleByIAPItem, engine::Bind<&ShopSalePreviewSystem::EndSaleByIAPItem>(this));
    Assign(gameEvent->OnShowSalePopup, engine::Bind<&ShopSalePreviewSystem::ShowUI>(this));
    Assign(gameEvent->OnHideSalePopup, engine::Bind<&ShopSalePreviewSystem::HideUI>(this));
}

void ShopSalePreviewSystem::OnSetupEntity(Entity* entity) {
    Record* record = nullptr;
    // An entity without the component leaves the subscription in place, so the search goes on with
    // the next one.
    if (!entity->TryGetComponent(record)) return;
    component = record;
    // Each list owns its own condition object. A list left with a null condition is skipped by
    // triggers and refused by CanStartSale.
    for (Record::SaleItems& list : record->saleItemsList)
        list.condition.reset(Conditions::Create(list.triggerID));
    SetupSequence();
    for (engine::Ref<engine::Button>& button : record->closeButtons)
        if (engine::Button* b = button.get()) b->onClick.AddListener(engine::Bind<&ShopSalePreviewSystem::HideUI>(this));
    Disconnect(gameEvent->OnSetupEntity);
}

// Puts the pop-up into its hidden state before building the tweens, so that they run from alpha 0
// and scale zero up to 1.
void ShopSalePreviewSystem::SetupSequence() {
    Record& r = *component;
    if (engine::Canvas* canvas = r.canvas.get()) canvas->set_enabled(false);
    engine::CanvasGroup* group = r.canvasGroup.get();
    if (group) {
        group->alpha = 0.0f;
        SetGroup(group, false);
    }
    engine::RectTransform* popup = r.popupRectTransform.get();
    if (popup) popup->transform().set_localScale(engine::Vector3::zero());

    salePopupSequence.Kill();
    salePopupSequence = engine::Tweens::CreateSequence();
    if (group)
        salePopupSequence.Join(
            engine::UITweens::Fade(*group, 1.0f, POPUP_TWEEN_DURATION).SetEase(engine::Ease::OutSine));
    if (popup)
        salePopupSequence.Join(
            engine::Tweens::Scale(popup->transform(), 1.0f, POPUP_TWEEN_DURATION).SetEase(engine::Ease::OutBack));
    // With neither a group nor a popup the sequence would have no length, so an interval keeps its
    // usual duration.
    if (!group && !popup) salePopupSequence.AppendInterval(POPUP_TWEEN_DURATION);
    // HideUI plays the same sequence backwards after it has completed, so it must not be discarded
    // on completion.
    salePopupSequence.SetAutoKill(false);
    // The canvas goes on as play starts, so the opening is visible. It goes off only in the rewind
    // callback, once the reverse run is back at the start, so the closing is visible too.
    salePopupSequence.OnPlay([this] {
        if (!component) return;
        if (engine::Canvas* canvas = component->canvas.get()) canvas->set_enabled(true);
        SetGroup(component->canvasGroup.get(), true);
    });
    salePopupSequence.OnRewind([this] {
        if (!component) return;
        if (engine::Canvas* canvas = component->canvas.get()) canvas->set_enabled(false);
        SetGroup(component->canvasGroup.get(), false);
    });
    // Holds the new sequence still until ShowUI plays it.
    salePopupSequence.Pause();
}

void ShopSalePreviewSystem::Load(SaveData& data) {
    // These pointers refer into the caller's save data and do not own it, so it must outlive their
    // use here.
    saveData = &data;
    shopSaveData = &data.Shop();
    tutorialSaveData = &data.Tutorial();
}

void ShopSalePreviewSystem::StartGame() {
    // Restoring badges first fills spawnedBadgeIds, so a saved sale that is started again updates
    // its badge instead of getting a second one.
    ShowLeftSideUIBadges();
    // The cooldown time is not read from the save, so sales started in an earlier session do not
    // hold this trigger back.
    StartSaleByTriggerID(Conditions::SaleTriggerID::NoAdsPack);
}

void ShopSalePreviewSystem::OnDestroy() {
    // The listeners and the sequence callbacks hold this system's address, so both must be gone
    // before it is.
    if (component)
        for (engine::Ref<engine::Button>& button : component->closeButtons)
            if (engine::Button* b = button.get())
                b->onClick.RemoveListener(engine::Bind<&ShopSalePreviewSystem::HideUI>(this));
    salePopupSequence.Kill();
    salePopupSequence = engine::Sequence();
}

void ShopSalePreviewSystem::ShowLeftSideUIBadges() {
    if (!component || !shopSaveData) return;
    const engine::DateTime now = GameTime::Now();
    // Copied: spawning a badge may run code that adds sale records.
    const std::vector<SaveData::ShopSaleData> sales = shopSaveData->ShopSaleDatas();
    for (const SaveData::ShopSaleData& sale : sales) {
        // The end must lie strictly after now. EndSale writes the current time as the end, so a
        // sale closed that way counts as over at once.
        if (!(sale.EndDate().ToDateTime() > now)) continue;
        if (ShopItem* item = FindItem(sale.ID())) SpawnSaleBadge(sale, *item);
    }
}

void ShopSalePreviewSystem::StartSaleByTriggerID(Conditions::SaleTriggerID id) {
    if (!component || !saveData) return;
    const engine::DateTime now = GameTime::Now();
    // The cooldown is shared by all triggers. After a sale started at 12:00, a trigger at 12:04 is
    // ignored and one at exactly 12:05 passes, as the comparison is strict. With no start time
    // yet, nothing is held back.
    if (lastAnySaleStartTime &&
        now.ticks() - lastAnySaleStartTime->ticks() <
            static_cast<std::int64_t>(SaleStartCooldownMinutes) * engine::DateTime::TicksPerMinute)
        return;
    for (Record::SaleItems& list : component->saleItemsList) {
        if (list.triggerID != id || list.items.empty() || !list.condition) continue;
        // This condition is told of the event before the loop below asks it about entries.
        if (auto* drink = dynamic_cast<Conditions::SaleTriggerCondition_SpeedDrinkOneHour*>(list.condition.get()))
            drink->NotifyDrinkBuffEnded();
        ShopItem* pick = nullptr;
        int eligible = 0;
        for (ShopItem* item : list.items) {
            if (!item || !list.condition->CanStartSale(gameEvent, *saveData, *item, now)) continue;
            ++eligible;
            // Picks evenly in one pass without collecting the candidates. Of three eligible
            // entries the first is taken for certain, the second replaces it with chance 1/2 and
            // the third with chance 1/3, so the first survives with 1/2 times 2/3, or 1/3, like
            // the others.
            if (engine::Random::Range(0, eligible) == 0) pick = item;
        }
        if (!pick || !gameEvent->OnDelayInvoke) continue;
        // Only the entry is carried over the delay. StartSale takes the time anew and repeats the
        // eligibility check, because the state may have changed meanwhile.
        gameEvent->OnDelayInvoke(std::make_shared<EventInvokerSystem::DelayedEvent>(
            START_SALE_DELAY, [this, pick] { StartSale(pick); }));
    }
}

// Expects the caller to have checked saveData. The condition asked is that of the first list
// holding the entry's id.
bool ShopSalePreviewSystem::CanStartSale(ShopItem& item, const engine::DateTime& now) {
    if (!tutorialSaveData || !tutorialSaveData->HasTutorial(SaveData::OneTimeTutorialFixedID::HasShownShopUIOnce))
        return false;
    // StartSale relies on this test when it uses the same cast without checking for null.
    if (!dynamic_cast<ITimedSaleProduct*>(item.ShopProduct().item.get())) return false;
    const int index = FindListIndex(item.UniqueId());
    if (index < 0) return false;
    Record::SaleItems& list = component->saleItemsList[static_cast<std::size_t>(index)];
    return list.condition && list.condition->CanStartSale(gameEvent, *saveData, item, now);
}

void ShopSalePreviewSystem::StartSale(ShopItem* item) {
    if (!component || !saveData || !item) return;
    const engine::DateTime now = GameTime::Now();
    if (!CanStartSale(*item, now)) return;
    const auto* product = dynamic_cast<ITimedSaleProduct*>(item->ShopProduct().item.get());
    // A duration of 60 minutes started at 12:00 ends at 13:00.
    const DateTimeRaw end(now.AddMinutes(product->SaleDurationInMinutes()));
    const DateTimeRaw started(now);
    const std::string& id = item->UniqueId();

    SaveData::ShopSaleData* sale = FindSale(*shopSaveData, id);
    const bool existed = sale != nullptr;
    DateTimeRaw oldEnd;
    DateTimeRaw oldStarted;
    // The sale is written before the disable condition is asked, because that condition is given
    // the shop save and must see the sale as running. The old dates are kept so that a refusal can
    // be undone.
    if (existed) {
        oldEnd = sale->EndDate();
        oldStarted = sale->LastStartedDate();
        sale->set_EndDate(end);
        sale->set_LastStartedDate(started);
    } else {
        shopSaveData->ShopSaleDatas().emplace_back(id, end, started);
    }
    ADisableCondition* disable = item->DisableCondition().item.get();
    if (disable && disable->GetIsDisabled(gameEvent, *shopSaveData, id)) {
        // The entry would not be offered with its sale running: leave the save as it was.
        if (existed) {
            // Looked up again in case the records moved while the condition ran.
            sale = FindSale(*shopSaveData, id);
            sale->set_EndDate(oldEnd);
            sale->set_LastStartedDate(oldStarted);
        } else {
            auto& sales = shopSaveData->ShopSaleDatas();
            // The new record was appended, so the search starts from the back.
            auto it = std::find_if(sales.rbegin(), sales.rend(),
                                   [&id](const SaveData::ShopSaleData& s) { return s.ID() == id; });
            // A reverse iterator's base() points one element past the one it refers to. Advancing
            // it by one first makes base() land on the record itself.
            if (it != sales.rend()) sales.erase(std::next(it).base());
        }
        return;
    }
    // Set only here, so a trigger that finds no entry, or whose entry is refused, does not start
    // the cooldown.
    lastAnySaleStartTime = now;
    // Copied because the badge callbacks may change the vector that holds the record.
    const SaveData::ShopSaleData record = *FindSale(*shopSaveData, id);
    UpdateOrSpawnSaleBadge(record, *item);
    ShowUI(item);
}

void ShopSalePreviewSystem::UpdateOrSpawnSaleBadge(const SaveData::ShopSaleData& sale, ShopItem& item) {
    if (spawnedBadgeIds.contains(sale.ID())) {
        if (gameEvent->OnUpdateSaleBadgeEndTime) gameEvent->OnUpdateSaleBadgeEndTime(sale.ID(), sale.EndDate().ToDateTime());
        return;
    }
    SpawnSaleBadge(sale, item);
}

void ShopSalePreviewSystem::SpawnSaleBadge(const SaveData::ShopSaleData& sale, ShopItem& item) {
    ShopItem* entry = &item;
    // The click action keeps the entry's address, so the entry must live as long as the badge.
    // Pack entries open the shop at the product, and others open the preview pop-up.
    LeftSideBadge::Parameters parameters(sale.ID(), item.MainColor(), item.Icon(), item.DisplayName(), [this, entry] {
        if (entry->Category() == ShopCategory::Pack) {
            if (gameEvent->OnOpenShopToProduct) gameEvent->OnOpenShopToProduct(entry);
        } else {
            ShowUI(entry);
        }
    });
    const int index = FindListIndexOf(entry);
    // Entries of the first list get 100 and those of the third 102, so entries in one list share
    // an order. An entry found in no list gets 199.
    const int order = BOTTOM_ORDER + (index < 0 ? 99 : index);
    if (gameEvent->OnSpawnSaleBadge) gameEvent->OnSpawnSaleBadge(parameters, order, sale.EndDate().ToDateTime());
    spawnedBadgeIds.insert(sale.ID());
    if (gameEvent->OnShowMenuButton) gameEvent->OnShowMenuButton(MenuButtonsUIComponent::MenuButtonsUIID::Shop);
}

void ShopSalePreviewSystem::ShowUI(ShopItem* item) {
    // An entry that is in none of the sale lists is ignored.
    if (!component || !item || FindListIndex(item->UniqueId()) < 0) return;
    Record& r = *component;
    const std::string& id = item->UniqueId();
    if (engine::Image* bg = r.itemBgImage.get()) bg->color = item->MainColor();
    if (engine::Image* icon = r.itemIconImage.get()) icon->sprite = item->Icon();
    AShopProductPrice* price = item->ShopProductPrice().item.get();
    // The same text is shown as the price and used for the discount, so the two labels agree.
    const std::string salePrice = price ? price->GetPriceText(gameEvent, id) : std::string();
    // Null for a product without a timed sale, which leaves the regular price empty and shows
    // CHEAP in place of a percentage.
    auto* timed = dynamic_cast<ITimedSaleProduct*>(item->ShopProduct().item.get());
    if (engine::Text* original = r.itemOriginalPriceText.get())
        original->text = timed ? SaleIapPricing::GetOriginalLocalizedPriceText(timed->OriginalIAPItem(), gameEvent)
                               : std::string();
    if (engine::Text* t = r.itemPriceText.get()) t->text = salePrice;
    if (engine::Text* t = r.itemTitleText.get()) t->text = TitleText(*item);
    if (engine::Text* t = r.itemDiscountPercentText.get())
        t->text = timed ? fmt::format("{}%<size=66%>OFF", SaleIapPricing::GetDiscountPercent(timed->OriginalIAPItem(),
                                                                                              gameEvent, salePrice))
                        : std::string("CHEAP");
    if (engine::Button* buy = r.itemBuyButton.get()) {
        // The one buy button serves whichever entry is shown. Without clearing it, a click would
        // also pay for entries shown earlier.
        buy->onClick.RemoveAllListeners();
        buy->onClick.AddListener([this, item] {
            // A store price completes only once its purchase is granted and confirmed; the
            // granted purchase ends the sale (OnEndSaleByIAPItem).
            if (auto* storePrice = dynamic_cast<IAPPrice*>(item->ShopProductPrice().item.get()))
                storePrice->PayPrice(gameEvent, item->UniqueId(), nullptr);
        });
    }
    // Showing another entry while the pop-up is open swaps the contents without a new opening
    // animation.
    salePopupSequence.PlayForward();
}

void ShopSalePreviewSystem::HideUI() { salePopupSequence.PlayBackwards(); }

void ShopSalePreviewSystem::EndSale(const std::string& id) {
    if (shopSaveData) {
        const engine::DateTime now = GameTime::Now();
        // The record stays in the save with its end moved to now. A sale that is already over
        // keeps its earlier end date.
        if (SaveData::ShopSaleData* sale = FindSale(*shopSaveData, id); sale && sale->EndDate().ToDateTime() > now)
            sale->set_EndDate(DateTimeRaw(now));
    }
    // Without a badge there is nothing to take down, so a repeated call for the same id stops
    // here.
    if (spawnedBadgeIds.erase(id) == 0) return;
    if (gameEvent->OnHideSalePopup) gameEvent->OnHideSalePopup();
    if (gameEvent->OnRemoveSaleBadge) gameEvent->OnRemoveSaleBadge(id);
}

void ShopSalePreviewSystem::EndSaleByIAPItem(IAPItem* iapItem) {
    if (!component || !iapItem) return;
    // Compares store items by address and ends only the first entry that sells this one.
    for (Record::SaleItems& list : component->saleItemsList)
        for (ShopItem* item : list.items)
            if (item && StoreItemOf(*item) == iapItem) {
                EndSale(item->UniqueId());
                return;
            }
}

// Compares ids, so a different ShopItem object with the same uniqueId also matches.
int ShopSalePreviewSystem::FindListIndex(const std::string& uniqueId) const {
    if (!component) return -1;
    const auto& lists = component->saleItemsList;
    for (std::size_t i = 0; i < lists.size(); ++i)
        for (const ShopItem* item : lists[i].items)
            if (item && item->UniqueId() == uniqueId) return static_cast<int>(i);
    return -1;
}

// Turns an id from the save back into its entry. Null means that no list holds it, and
// ShowLeftSideUIBadges then skips that sale.
ShopItem* ShopSalePreviewSystem::FindItem(const std::string& uniqueId) const {
    if (!component) return nullptr;
    for (const Record::SaleItems& list : component->saleItemsList)
        for (ShopItem* item : list.items)
            if (item && item->UniqueId() == uniqueId) return item;
    return nullptr;
}

// Compares addresses rather than ids. SpawnSaleBadge uses the index to order badges.
int ShopSalePreviewSystem::FindListIndexOf(const ShopItem* entry) const {
    if (!component) return -1;
    const auto& lists = component->saleItemsList;
    for (std::size_t i = 0; i < lists.size(); ++i)
        if (std::find(lists[i].items.begin(), lists[i].items.end(), entry) != lists[i].items.end())
            return static_cast<int>(i);
    return -1;
}

}  // namespace game
