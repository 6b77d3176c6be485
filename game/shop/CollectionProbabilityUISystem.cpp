/*
 * Drives the card chances window from two game events: setting up an entity that carries the
 * record binds it, and a show request fills the window for a pack and plays its opening. One
 * sequence serves both directions, forward to open and backward to close. Pull chances are summed
 * per rarity, and each rarity's share is split evenly over its cards. The blocks made for one pack
 * are kept and refilled for the next. The window is reached through the last bound record, so a
 * request before any binding only logs an error.
 */
#include "game/shop/CollectionProbabilityUISystem.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Content.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITweens.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/shop/CollectionList.h"
#include "game/shop/CollectionPack.h"
#include "game/shop/CollectionProbabilityUIComponent.h"

namespace game {

namespace {

using Record = CollectionProbabilityUIComponent;

constexpr const char* kNotSetUp = "CollectionProbabilityUIComponent is not set up.";

// Jumps straight to the closed state without playing the sequence. A null group is accepted,
// because the record may have none assigned.
void Close(engine::CanvasGroup* group) {
    if (!group) return;
    group->alpha = 0.0f;
    group->interactable = false;
    group->blocksRaycasts = false;
}

}  // namespace

void CollectionProbabilityUISystem::SetupEvents() {
    // Every set-up of an entity with the record rebinds it, for as long as the game runs.
    Connect(gameEvent->OnSetupEntity, engine::Bind<&CollectionProbabilityUISystem::OnSetupEntity>(this));
    Connect(gameEvent->OnShowCollectionProbabilityUI,
            engine::Bind<&CollectionProbabilityUISystem::OnShowCollectionProbabilityUI>(this));
}

void CollectionProbabilityUISystem::OnDestroy() {
    // The sequence's callbacks and the button listeners both refer to this system, so both are
    // detached before it goes.
    windowSequence.Kill();
    if (Record* r = collectionProbabilityUIComponent)
        for (const auto& button : r->closeButtons)
            if (engine::Button* b = button.get())
                b->onClick.RemoveListener(engine::Bind<&CollectionProbabilityUISystem::CloseCollectionProbabilityUI>(this));
}

void CollectionProbabilityUISystem::OnSetupEntity(Entity* entity) {
    Record* record = nullptr;
    // An entity without the record leaves the current binding as it is.
    if (entity->TryGetComponent(record)) Bind(*record);
}

void CollectionProbabilityUISystem::Bind(Record& r) {
    collectionProbabilityUIComponent = &r;
    engine::CanvasGroup* group = r.canvasGroup.get();
    Close(group);
    // Set before the opening is built, so that the window grows from SCALE_FROM to full size
    // whatever scale it had in the scene.
    if (engine::RectTransform* window = r.windowRoot.get()) window->transform().set_localScale(engine::Vector3::one() * SCALE_FROM);

    // On a rebind the old sequence still drives the previous record's window, so it ends before a
    // new one replaces it.
    windowSequence.Kill();
    windowSequence = engine::Tweens::CreateSequence();
    if (engine::RectTransform* window = r.windowRoot.get())
        windowSequence.Append(engine::Tweens::Scale(window->transform(), engine::Vector3::one(), TWEEN_DURATION).SetEase(engine::Ease::OutBack));
    // Joined rather than appended, so the fade runs together with the scaling and not after it.
    if (group) windowSequence.Join(engine::UITweens::Fade(*group, 1.0f, TWEEN_DURATION).SetEase(engine::Ease::InSine));
    // The finished sequence has to survive, because closing plays it backwards.
    windowSequence.SetAutoKill(false);
    // Both callbacks look the record up when they run instead of capturing r, so they act on
    // whichever record is bound at that moment.
    windowSequence.OnPlay([this] {
        if (Record* rec = collectionProbabilityUIComponent)
            if (engine::CanvasGroup* g = rec->canvasGroup.get()) {
                g->interactable = true;
                g->blocksRaycasts = true;
            }
    });
    windowSequence.OnRewind([this] {
        if (Record* rec = collectionProbabilityUIComponent)
            if (engine::CanvasGroup* g = rec->canvasGroup.get()) {
                g->interactable = false;
                g->blocksRaycasts = false;
            }
    });
    // Holds the new sequence at its start, so binding alone does not open the window.
    windowSequence.Pause();

    for (const auto& button : r.closeButtons)
        if (engine::Button* b = button.get()) {
            // Binding the same record twice would otherwise call the close method twice per click.
            // This also removes listeners that others added to these buttons.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener(engine::Bind<&CollectionProbabilityUISystem::CloseCollectionProbabilityUI>(this));
        }
    Close(group);
}

void CollectionProbabilityUISystem::CloseCollectionProbabilityUI() {
    if (!collectionProbabilityUIComponent) {
        engine::Debug::LogError(kNotSetUp);
        return;
    }
    // Only the motion is reversed; the blocks keep their contents until the next pack is shown.
    windowSequence.PlayBackwards();
}

void CollectionProbabilityUISystem::OnShowCollectionProbabilityUI(CollectionPack* pack) {
    Record* r = collectionProbabilityUIComponent;
    if (!r) {
        engine::Debug::LogError(kNotSetUp);
        return;
    }
    if (!pack) return;
    if (engine::Text* name = r->packNameText.get()) name->text = pack->DisplayPackName;
    SetupCollectionProbabilityUI(*pack);
    // Comes after the blocks are filled and before the opening starts, so the window does not open
    // with the previous pack's layout.
    if (engine::RectTransform* root = r->collectionProbabilityContentRoot.get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
    windowSequence.PlayForward();
}

void CollectionProbabilityUISystem::SetupCollectionProbabilityUI(const CollectionPack& pack) {
    // Blocks of the previous pack are switched off first, and GetOrCreateProbabilityUI switches on
    // those this pack needs.
    for (const auto& block : activeProbabilityUIs)
        if (CollectionProbability* b = block.get()) b->gameObject().SetActive(false);

    const auto& rates = pack.RarityRates();
    double total = 0.0;
    for (const auto& rate : rates) total += rate.PullChance();
    // Rarities in the order first listed, with their summed chances.
    struct Group {
        Collection::RarityType rarity;
        double chance;
    };
    // A rarity may be listed more than once. Normal at 50, another rarity at 30 and Normal again
    // at 20 give two groups of 70 and 30, which read 70% and 30%.
    std::vector<Group> groups;
    for (const auto& rate : rates) {
        Group* found = nullptr;
        for (Group& g : groups)
            if (g.rarity == rate.Rarity()) found = &g;
        if (found)
            found->chance += rate.PullChance();
        else
            groups.push_back({rate.Rarity(), static_cast<double>(rate.PullChance())});
    }

    int index = 0;
    for (const Group& g : groups) {
        CollectionProbability* block = GetOrCreateProbabilityUI(index++);
        // Without a prefab no new block can be made, and the rarity is left out.
        if (!block) continue;
        // Chances summing to 0 would make every share 0 / 0: they read 0 % instead.
        const float share = total > 0.0 ? static_cast<float>(g.chance / total) : 0.0f;
        if (engine::Text* line = block->RarityText.get())
            line->text = std::string(RarityName(g.rarity)) + " - " + ProbabilityPercentText(share);
        block->ShowProbabilityInfo(GetActiveProbabilityUIs(g.rarity, share));
    }
    for (std::size_t i = groups.size(); i < activeProbabilityUIs.size(); ++i)
        if (CollectionProbability* b = activeProbabilityUIs[i].get()) b->gameObject().SetActive(false);
}

// Indexes are requested in rising order from 0, so a block made here is appended at exactly the
// index asked for. Reused and new blocks are both returned switched on.
CollectionProbability* CollectionProbabilityUISystem::GetOrCreateProbabilityUI(int index) {
    CollectionProbability* block = nullptr;
    if (index < static_cast<int>(activeProbabilityUIs.size())) {
        block = activeProbabilityUIs[static_cast<std::size_t>(index)].get();
    } else {
        Record* r = collectionProbabilityUIComponent;
        const CollectionProbability* original = r ? r->collectionProbabilityPrefab.get() : nullptr;
        if (!original) return nullptr;
        engine::RectTransform* root = r->collectionProbabilityContentRoot.get();
        block = &engine::Instantiate(*original, root ? &root->transform() : nullptr);
        activeProbabilityUIs.emplace_back(block);
    }
    if (block) block->gameObject().SetActive(true);
    return block;
}

std::vector<CollectionProbability::ProbabilityInfo> CollectionProbabilityUISystem::GetActiveProbabilityUIs(
    Collection::RarityType rarity, float probability) const {
    std::vector<CollectionProbability::ProbabilityInfo> infos;
    const Record* r = collectionProbabilityUIComponent;
    // With no card list the result is empty, and the block shows its rarity line without any card
    // lines.
    if (!r || !r->collectionList) return infos;
    for (const Collection* card : r->collectionList->Collections())
        if (card && card->Rarity() == rarity) infos.push_back({card->CollectionName(), 0.0f});
    // A second pass, because the divisor is the number of matching cards, known only after the
    // first. A share of 0.7 over 4 cards gives each 0.175, shown as 17.5%. With no matching card
    // the loop does not run, so nothing is divided by 0.
    for (auto& info : infos) info.Probability = probability / static_cast<float>(infos.size());
    return infos;
}

}  // namespace game
