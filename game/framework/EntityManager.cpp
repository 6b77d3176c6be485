#include "game/framework/EntityManager.h"

#include <bit>
#include <cassert>

#include "engine/core/Delegate.h"
#include "game/framework/GameEvent.h"

namespace game {
namespace {

// Process-wide scratch arrays of InitializeEntity. Set-up handlers may initialise further
// entities, so each initialisation rents its own pair; returned arrays keep their capacity.
template <class T>
class ScratchPool {
public:
    static std::vector<T> Rent(size_t minimumLength) {
        std::vector<T> v;
        auto& free = Free();
        if (!free.empty()) {
            v = std::move(free.back());
            free.pop_back();
        }
        v.reserve(minimumLength);
        return v;
    }
    static void Return(std::vector<T>&& v) {
        v.clear();
        Free().push_back(std::move(v));
    }

private:
    static std::vector<std::vector<T>>& Free() {
        static std::vector<std::vector<T>> free;
        return free;
    }
};

}  // namespace

EntityManager::EntityManager(GameEvent& bus)
    : gameEvent(&bus),
      groupNumbers(ECSDefinition::ComponentGroupCount),
      componentToChunks(static_cast<size_t>(ECSDefinition::ComponentCount)),
      candidateChunksBuffer(static_cast<size_t>(ECSDefinition::ComponentGroupCount), 0),
      self_(std::make_shared<EntityManager*>(this)) {
    componentChunks.resize(static_cast<size_t>(groupNumbers));
    for (const GroupClass& groupClass : ECSDefinition::GroupClasses()) {
        const int slot = ECSDefinition::GetComponentGroupIDSlot(groupClass.type);
        componentChunks[static_cast<size_t>(slot)] = std::make_unique<ComponentChunk>(groupClass.kind(), slot);
    }
    for (int j = 0; j < groupNumbers; ++j) {
        const auto& bits = componentChunks[static_cast<size_t>(j)]->GetBitset();
        for (int k = 0; k < ECSDefinition::ComponentCount; ++k)
            if ((bits[static_cast<size_t>(k / 64)] >> (k % 64)) & 1u) componentToChunks[static_cast<size_t>(k)].push_back(j);
    }
    bus.OnInitializeEntity = engine::Bind<&EntityManager::InitializeEntity>(this);
    bus.OnUninitializeEntity += engine::Bind<&EntityManager::UninitializeEntity>(this);
}

void EntityManager::InitializeEntity(Entity* entity) {
    assert(!entity->inPlay_ && "entity initialised twice");
    if (entity->inPlay_) return;
    entity->inPlay_ = true;
    entity->manager_ = self_;
    ++entity->life_;

    struct Rented {
        std::vector<ComponentGroup*> groups;
        std::vector<int> slots;
        ~Rented() {
            ScratchPool<ComponentGroup*>::Return(std::move(groups));
            ScratchPool<int>::Return(std::move(slots));
        }
    } rented{ScratchPool<ComponentGroup*>::Rent(static_cast<size_t>(groupNumbers)),
             ScratchPool<int>::Rent(static_cast<size_t>(groupNumbers))};

    MarkCandidates(*entity);
    for (int j = 0; j < groupNumbers; ++j) {
        if (!candidateChunksBuffer[static_cast<size_t>(j)]) continue;
        if (ComponentGroup* group = componentChunks[static_cast<size_t>(j)]->AddEntity(*entity)) {
            rented.groups.push_back(group);
            rented.slots.push_back(j);
        }
    }
    // A set-up hook may take the entity out of play again (a health that was saved dead removes
    // its entity); the rest of the set-up then stops, so that nothing wires an entity that is no
    // longer in play nor touches the groups it has just freed.
    const std::uint32_t life = entity->life_;
    const auto stillInPlay = [entity, life] { return entity->inPlay_ && entity->life_ == life; };
    for (size_t i = 0; i < rented.groups.size(); ++i) {
        componentChunks[static_cast<size_t>(rented.slots[i])]->TriggerOnSetupComponent(rented.groups[i]);
        if (!stillInPlay()) return;
    }
    for (size_t i = 0; i < rented.groups.size(); ++i) {
        componentChunks[static_cast<size_t>(rented.slots[i])]->TriggerOnAfterSetupComponent(rented.groups[i]);
        if (!stillInPlay()) return;
    }
    gameEvent->OnSetupEntity(entity);
}

void EntityManager::UninitializeEntity(Entity* entity) {
    assert(entity->inPlay_ && "entity removed while not in play");
    if (!entity->inPlay_) return;
    entity->inPlay_ = false;
    entity->manager_.reset();
    // Only chunks that need one of the entity's ids can hold it; the others would refuse it
    // through their bitset test anyway.
    MarkCandidates(*entity);
    for (int j = 0; j < groupNumbers; ++j)
        if (candidateChunksBuffer[static_cast<size_t>(j)]) componentChunks[static_cast<size_t>(j)]->RemoveEntity(*entity);
}

void EntityManager::MarkCandidates(const Entity& entity) {
    std::fill(candidateChunksBuffer.begin(), candidateChunksBuffer.end(), char{0});
    for (size_t w = 0; w < entity.bitset.size(); ++w) {
        for (std::uint64_t bits = entity.bitset[w]; bits != 0; bits &= bits - 1) {
            const size_t id = w * 64 + static_cast<size_t>(std::countr_zero(bits));
            for (int slot : componentToChunks[id]) candidateChunksBuffer[static_cast<size_t>(slot)] = 1;
        }
    }
}

// Entities of no group are reached through the link only.
EntityManager::~EntityManager() { *self_ = nullptr; }

void EntityManager::ReleaseEntities() {
    for (auto& chunk : componentChunks) {
        for (std::size_t i = 0; i < chunk->GroupCount(); ++i) {
            const ComponentGroup* group = chunk->GroupAt(i);
            if (!group->isActivated || !group->entity) continue;
            group->entity->inPlay_ = false;
            group->entity->manager_.reset();
        }
    }
}

void EntityManager::OnDestroy() {
    ReleaseEntities();
    for (auto& chunk : componentChunks) chunk->OnDestroy();
}

}  // namespace game
