/*
 * Runs the owned systems through the frame phases, saving, loading and teardown. Ownership sits in
 * systems alone; the phase lists hold raw pointers that Wire fills by dynamic_cast, so one system
 * can appear in several of them, and whatever frees a system must clear it from those lists too.
 * The phases walk the lists with range loops, so systems may be added or removed only between
 * phases.
 */
#include "game/framework/MasterSystem.h"

#include <algorithm>

namespace game {
namespace {

template <class I>
void Erase(std::vector<I*>& list, AGameSystem* system) {
    if (auto* i = dynamic_cast<I*>(system)) list.erase(std::remove(list.begin(), list.end(), i), list.end());
}

}  // namespace

// The entity manager's constructor takes the bus by reference, and initialisation follows the
// members' declaration order, so gameEvent must stay declared before entityManager.
MasterSystem::MasterSystem(std::vector<std::unique_ptr<AGameSystem>> systemsInCreationOrder)
    : gameEvent(std::make_unique<GameEvent>()), entityManager(std::make_unique<EntityManager>(*gameEvent)) {
    systems = std::move(systemsInCreationOrder);
    // Set before the loop, so a SetupEvents already sees the full total, while the per-phase
    // counts stay 0 until UpdateCounts below.
    systemsCount = static_cast<int>(systems.size());
    for (auto& system : systems) {
        // SetupEvents reaches the bus and the entity manager through the pointers that Wire sets.
        Wire(*system);
        system->SetupEvents();
    }
    UpdateCounts();
}

// Released by hand because systems is declared before the bus and the entity manager, so default
// destruction would free it last.
MasterSystem::~MasterSystem() {
    // Systems may detach from the bus and the chunks when they are dropped.
    systems.clear();
    entityManager.reset();
    gameEvent.reset();
}

void MasterSystem::Wire(AGameSystem& system) {
    system.masterSystem = this;
    system.gameEvent = gameEvent.get();
    system.entityManager = entityManager.get();
    if (auto* s = dynamic_cast<IUpdateSystem*>(&system)) updateSystems.push_back(s);
    if (auto* s = dynamic_cast<IFixedUpdateSystem*>(&system)) fixedUpdateSystems.push_back(s);
    if (auto* s = dynamic_cast<IPreUpdateSystem*>(&system)) longPreUpdateSystems.push_back(s);
    if (auto* s = dynamic_cast<IPostUpdateSystem*>(&system)) longUpdateSystems.push_back(s);
    if (auto* s = dynamic_cast<ILateUpdateSystem*>(&system)) lateUpdateSystems_.push_back(s);
}

// The counts are copies of the list sizes, so every change to the lists has to be followed by this
// call.
void MasterSystem::UpdateCounts() {
    systemsCount = static_cast<int>(systems.size());
    updateSystemCount = static_cast<int>(updateSystems.size());
    fixedUpdateSystemCount = static_cast<int>(fixedUpdateSystems.size());
    longPreUpdateNumbers = static_cast<int>(longPreUpdateSystems.size());
    longUpdateNumbers = static_cast<int>(longUpdateSystems.size());
}

void MasterSystem::OnUpdate(float deltaTime) {
    for (IPreUpdateSystem* s : longPreUpdateSystems) {
        s->StartPreUpdate();
        // A system steps at least once and finishes before the next one starts. Every pass gets
        // the same deltaTime: three passes at 0.02 hand it 0.06 in all.
        do {
            s->OnPreUpdate(deltaTime);
        } while (!s->IsFinishedPreUpdate());
    }
    for (IUpdateSystem* s : updateSystems) s->OnUpdate(deltaTime);
    for (IPostUpdateSystem* s : longUpdateSystems) {
        s->StarPostUpdate();
        do {
            s->OnPostUpdate(deltaTime);
        } while (!s->IsFinishedPostUpdate());
    }
}

void MasterSystem::OnFixedUpdate(float deltaTime) {
    for (IFixedUpdateSystem* s : fixedUpdateSystems) s->OnFixedUpdate(deltaTime);
}

void MasterSystem::OnLateUpdate(float deltaTime) {
    for (ILateUpdateSystem* s : lateUpdateSystems_) s->OnLateUpdate(deltaTime);
}

void MasterSystem::Load(SaveData& saveData) {
    for (auto& s : systems) s->Load(saveData);
}

void MasterSystem::Save(SaveData& saveData) {
    for (auto& s : systems) s->Save(saveData);
}

void MasterSystem::StartGame() {
    for (auto& s : systems) s->StartGame();
}

void MasterSystem::Destructor() {
    // The systems go before the bus because their Destroy detaches handlers from it.
    DestroyAllSystems();
    if (entityManager) entityManager->OnDestroy();
    gameEvent.reset();
}

void MasterSystem::DestroyAllSystems() {
    // Every Destroy runs before any system is freed, so a system can still reach the others from
    // its own.
    for (auto& s : systems) s->Destroy();
    systems.clear();
    longPreUpdateSystems.clear();
    updateSystems.clear();
    fixedUpdateSystems.clear();
    longUpdateSystems.clear();
    lateUpdateSystems_.clear();
    UpdateCounts();
}

void MasterSystem::AddSystem(std::unique_ptr<AGameSystem> system) {
    // Taken before the move, which leaves the parameter null.
    AGameSystem& added = *system;
    systems.push_back(std::move(system));
    Wire(added);
    UpdateCounts();
    added.SetupEvents();
}

std::unique_ptr<AGameSystem> MasterSystem::RemoveSystem(AGameSystem* system) {
    auto it = std::find_if(systems.begin(), systems.end(), [system](const auto& s) { return s.get() == system; });
    if (it == systems.end()) return nullptr;
    // Keeps the object alive through Destroy and the casts in Erase.
    std::unique_ptr<AGameSystem> removed = std::move(*it);
    systems.erase(it);
    removed->Destroy();
    Erase(updateSystems, system);
    Erase(fixedUpdateSystems, system);
    Erase(longPreUpdateSystems, system);
    Erase(longUpdateSystems, system);
    Erase(lateUpdateSystems_, system);
    UpdateCounts();
    return removed;
}

}  // namespace game
