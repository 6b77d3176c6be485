/*
 * Puts together a running set of game systems for card tests. SetUp makes the shared assets; a
 * test then adds cards with Card, calls Start, and after that MakePlayer, which needs the event
 * bus that Start provides. From then on Owned, Items and Give work on the player's holders, while
 * the probe shows which events were raised and in what order. The pointers to systems and
 * components are borrowed and stay null until Start or MakePlayer sets them.
 */
#pragma once
// Boots the card collection and the pack-opening screen with the player's item holder, on a
// scene built by the test. A probe owns GetPlayer and records what the collection raises.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResCollectorSystem.h"
#include "game/resources/ResItem.h"
#include "game/save/SaveData.h"
#include "game/shop/Collection.h"
#include "game/shop/CollectionList.h"
#include "game/shop/CollectionPack.h"
#include "game/shop/CollectionUpgradeCostData.h"
#include "game/shop/CollectorComponent.h"
#include "game/shop/CollectorSystem.h"
#include "game/shop/OpenCollectionPackUISystem.h"
#include "game/world/player/PlayerComponent.h"
#include "support/EngineFixture.h"
#include "support/TestAssets.h"

namespace shoptest {

// Runs as an ordinary system in the list, so it listens on the same event bus as the systems under
// test.
class CollectionProbe : public game::AGameSystem {
public:
    // Null until MakePlayer sets it. The GetPlayer callback reads this field on each call, so the
    // player can arrive after SetupEvents has run.
    game::PlayerComponent* player = nullptr;
    std::vector<game::YouGetShowParameters> dialogs;
    // Events as text in order of arrival, such as "button 2" with the numeric button id or
    // "cooling 7" with the card id.
    std::vector<std::string> raised;
    // The treasure mode's contents when the last request had them; -1 otherwise.
    int lastShowMode = -1;
    std::vector<std::shared_ptr<const game::PreviewCard>> lastPreviews;

    void SetupEvents() override {
        // GetPlayer is a single slot filled by assignment, so a later assignment would replace the
        // probe's answer. The other events gain a listener with +=.
        gameEvent->GetPlayer = [this] { return player; };
        gameEvent->OnShowYouGetUI += [this](game::YouGetShowParameters p) { dialogs.push_back(std::move(p)); };
        gameEvent->OnUpdateCollectionUI += [this] { raised.push_back("update"); };
        gameEvent->OnShowMenuButton += [this](game::MenuButtonsUIComponent::MenuButtonsUIID id) {
            raised.push_back("button " + std::to_string(static_cast<int>(id)));
        };
        gameEvent->OnShowMenuButtonNotif += [this](game::MenuButtonsUIComponent::MenuButtonsUIID id) {
            raised.push_back("notif " + std::to_string(static_cast<int>(id)));
        };
        gameEvent->OnShowCollectionCardNotification += [this](game::Collection* card) {
            raised.push_back("cooling " + std::to_string(card->id));
        };
        gameEvent->OnShowOpenCollectionPackUI += [this](const game::OpenCollectionPackShowParameters& p) {
            // Stores 1 when the request is of the type with resource counts and 0 for any other,
            // so -1 means that no request has come yet.
            lastShowMode = dynamic_cast<const game::OpenCollectionPackShowParameters_WithResCounts*>(&p) ? 1 : 0;
            // Replaced by each request; the shared pointers keep the previews alive after the
            // event has returned.
            lastPreviews = p.Collections();
            raised.push_back("pack");
        };
    }
};

class CollectionFixture : public zx::test::EngineFixture, public zx::test::TestAssets {
protected:
    void SetUp() override {
        // The component definitions are set up before the boot and before any entity exists.
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
        Boot([](engine::Scene&) {});
        battery = Item("battery");
        money = Item("money");
        money->itemName = "money";
        items = Asset<game::ResItemList>("items");
        items->resItems = {money, battery};
        costs = Asset<game::CollectionUpgradeCostData>("costs");
        // Item i: i copies and 10 i batteries; target levels 0..4 are chargeable.
        for (int i = 0; i < 6; ++i)
            costs->upgradeCostDataItems.push_back({i, {game::ResCount(battery, 10 * i)}});
        cards = Asset<game::CollectionList>("cards");
    }
    void TearDown() override {
        // The systems go first, while the runtime they worked with is still up.
        master.reset();
        EngineFixture::TearDown();
    }

    // Adds the card to the shared list without checking the id, so a test can make duplicates. All
    // cards use the same cost table, and a change to `costs` affects each of them.
    game::Collection* Card(int id, game::Collection::RarityType rarity = game::Collection::RarityType::Normal) {
        auto* card = Asset<game::Collection>("card" + std::to_string(id));
        card->id = id;
        card->rarity = rarity;
        card->collectionName = "Card " + std::to_string(id);
        card->upgradeCostData = costs;
        cards->collections.push_back(card);
        return card;
    }

    // Systems in their game order around the probe, loaded from `save`.
    void Start(std::vector<std::unique_ptr<game::AGameSystem>> extra = {}) {
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        // The order matters twice: the casts below expect the probe at index 0 and the card system
        // at index 4. Extra systems go to the end so that those positions hold; a new system
        // placed earlier means changing the indices, as static_cast does not check the type.
        systems.push_back(std::make_unique<CollectionProbe>());
        systems.push_back(std::make_unique<game::PoolSystem>());
        systems.push_back(std::make_unique<game::EventInvokerSystem>());
        systems.push_back(std::make_unique<game::ResCollectorSystem>());
        systems.push_back(std::make_unique<game::CollectorSystem>());
        for (auto& system : extra) systems.push_back(std::move(system));
        // A test that wants stored progress has to fill `save` before this call. The pointers
        // below are taken again from the new master each time.
        master = zx::test::StartSystems(std::move(systems), save);
        probe = static_cast<CollectionProbe*>(master->systems[0].get());
        collection = static_cast<game::CollectorSystem*>(master->systems[4].get());
        bus = master->gameEvent.get();
    }

    // The player with an item holder and a card holder, set up at once.
    void MakePlayer(bool withItems = true) {
        engine::GameObject& go = activeScene().CreateGameObject("Player");
        auto& holder = go.AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::make_unique<game::PlayerComponent>());
        // With false the player has no item holder, so there is nothing for Items and Give to act
        // on.
        if (withItems) {
            // The trailing underscore keeps this local from hiding the member `items`, which the
            // next line reads.
            auto items_ = std::make_unique<game::ResCollectorComponent>();
            items_->resItemList = items;
            holder.components.emplace_back(std::move(items_));
        }
        auto cardHolder = std::make_unique<game::CollectorComponent>();
        cardHolder->collectionList = cards;
        holder.components.emplace_back(std::move(cardHolder));
        // The components are all in place before the entity is made, and the entity is complete
        // before the systems hear of it.
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        // Set only after OnInitializeEntity, so a system that asks for the player while handling
        // the first such event gets null.
        probe->player = e->GetComponent<game::PlayerComponent>();
        holderRecord = e->GetComponent<game::CollectorComponent>();
        itemHolder = e->GetComponent<game::ResCollectorComponent>();
    }

    game::CollectorRuntimeData* Owned(game::Collection* card) const {
        // Looks up by the card asset itself and not by its id.
        return holderRecord->runtimeCollections.Find(card);
    }
    // Items and Give go through the bus, so they use the running item system instead of touching
    // the holder's data.
    int Items(game::ResItem* item) { return bus->GetCollectorResCount(itemHolder, item); }
    void Give(game::ResItem* item, int n) { bus->OnIncreaseCollectorItem(itemHolder, item, n); }

    game::ResItem* battery = nullptr;
    game::ResItem* money = nullptr;
    game::ResItemList* items = nullptr;
    game::CollectionUpgradeCostData* costs = nullptr;
    game::CollectionList* cards = nullptr;

    // Declared before `master`, so it is destroyed after the systems that were started with it.
    game::SaveData save;
    std::unique_ptr<game::MasterSystem> master;
    CollectionProbe* probe = nullptr;
    game::CollectorSystem* collection = nullptr;
    game::GameEvent* bus = nullptr;
    game::CollectorComponent* holderRecord = nullptr;
    game::ResCollectorComponent* itemHolder = nullptr;
};

}  // namespace shoptest
