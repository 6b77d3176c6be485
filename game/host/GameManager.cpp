/*
 * Runs the host from waking to destruction. `Awake` picks the map seam; `StartRoutine` loads the
 * save, builds and loads the systems and asks for the first map, whose completion calls
 * `StartGame` and opens the way for saves. Frame calls go on to the master system, which is still
 * null while the save loads. Timer, focus loss, reload, game over and destruction all save through
 * `SaveGameData`, which gathers the systems' state into the store's `SaveData` before writing. The
 * creation list is shared by every host of the process, so it must be set before a host starts.
 */
#include "game/host/GameManager.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/host/GameTime.h"
#include "game/save/SaveManager.h"
#include "game/world/maps/IntersceneRuntime.h"
#include "game/world/maps/MapManager.h"
#include "game/world/player/InputBroadcasterComponent.h"

namespace game {

ZX_REGISTER(GameManager, ZX_BASES(engine::Behaviour), intersceneRuntime, inputBroadcasterComponent);

namespace {

HostSetup gSetup;

// 32 lower-case hexadecimal digits in groups of 8-4-4-4-12, version 4 (random), drawn from the
// engine's random source so that a seeded run makes the same id.
std::string NewGuid() {
    auto draw64 = [] {
        // Drawn in a statement of its own: the order of two calls within one expression is not
        // fixed by the language, and a seeded run would then depend on the compiler.
        const std::uint64_t hi = engine::Random::Default().NextUInt();
        return hi << 32 | engine::Random::Default().NextUInt();
    };
    // The masks clear bits and the OR sets them: the 13th digit becomes 4, and the 17th becomes 8,
    // 9, a or b.
    const std::uint64_t high = (draw64() & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    const std::uint64_t low = (draw64() & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 32; ++i) {
        const std::uint64_t word = i < 16 ? high : low;
        // Digits come from the top four bits down: i = 0 shifts `high` by 60, i = 15 by 0, and i =
        // 16 starts again at 60 in `low`.
        text += kHex[(word >> (60 - 4 * (i % 16))) & 0xF];
        if (i == 7 || i == 11 || i == 15 || i == 19) text += '-';
    }
    return text;
}

}  // namespace

// Members not listed take their defaults, so the copy begins without systems, map seam, save store
// or subscribers.
GameManager::GameManager(const GameManager& other)
    : engine::Behaviour(other),
      intersceneRuntime(other.intersceneRuntime),
      inputBroadcasterComponent(other.inputBroadcasterComponent) {}

GameManager::~GameManager() = default;

void GameManager::SetSetup(const HostSetup& setup) { gSetup = setup; }
const HostSetup& GameManager::Setup() { return gSetup; }

void GameManager::Awake() {
    saveManager = GetComponent<SaveManager>();
    if (intersceneRuntime) intersceneRuntime->set_GameManager(this);
    // A seam set before waking is kept; otherwise the presence of a MapManager on this object
    // decides between real maps and a game without them.
    if (!mapManager) {
        if (auto* real = GetComponent<MapManager>())
            mapManager = std::make_unique<MapManagerCalls>(*real, intersceneRuntime);
        else
            mapManager = std::make_unique<FirstMapStandIn>(*this);
    }
    mapManager->UnloadOtherScenes(gameObject().scene() ? gameObject().scene()->name() : std::string());
}

void GameManager::Start() { StartCoroutine(StartRoutine()); }

engine::Routine GameManager::StartRoutine() {
    engine::Application::set_targetFrameRate(60);
    if (!gSetup.createSystems || !gSetup.initECSDefinition)
        throw std::runtime_error("GameManager: no creation list was handed to the host (GameManager::SetSetup)");
    gSetup.initECSDefinition();
    if (!saveManager) throw std::runtime_error("GameManager: no SaveManager on the host's object");
    const engine::RoutineHandle load = saveManager->Load();
    // Awaiting a finished routine would still wait a frame; a load without a file is done at once.
    if (!saveManager->IsLoaded()) co_await engine::WaitRoutine{load};
    SaveData& saveData = saveManager->SaveData();
    LoadPlayerData();
    // The map manager gets the save and checks its current group before the systems load from the
    // same data.
    mapManager->Setup(saveData, [this] { SaveGameData(); });
    mapManager->ValidateCurrentMapGroupID();
    masterSystem = CreateMasterSystem();
    masterSystem->Load(saveData);
    SetupGameEvents(*masterSystem->gameEvent);
    mapManager->SetupGameEvents(*masterSystem->entityManager, *masterSystem->gameEvent);
    // May call `StartGame` before returning, when the map's scene is already loaded, so it has to
    // come after the systems are loaded and the events wired.
    mapManager->LoadFirstMap([this] { StartGame(); });
}

void GameManager::StartGame() {
    // Set ahead of the systems' start, so code they run already sees `IsStarted()` as true, while
    // a save requested during that call is still refused.
    isStarted = true;
    if (masterSystem) masterSystem->StartGame();
    // Saving starts only once every system has started: a first map whose set-up fails (here or
    // in the frame before) must never be written over the stored game.
    startUpCompleted = true;
    if (OnGameStarted) OnGameStarted();
}

void GameManager::Update() {
    const float deltaTime = engine::Time::deltaTime();
    if (masterSystem) masterSystem->OnUpdate(deltaTime);
    autoSaveCooldown -= deltaTime;
    // Runs after the systems' update, so the save holds this frame's state. A refused save leaves
    // the cooldown below 0, so it is tried again every frame until the start-up has completed.
    if (autoSaveCooldown < 0) SaveGameData();
}

void GameManager::FixedUpdate() {
    if (masterSystem) masterSystem->OnFixedUpdate(engine::Time::fixedDeltaTime());
}

void GameManager::LateUpdate() {
    if (masterSystem) masterSystem->OnLateUpdate(engine::Time::deltaTime());
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) return;
    SaveGameData();
    // The game may be closed in the background without a further call.
    SaveManager::WaitForSaves();
    // `SaveGameData` restarts the timer only when it really saves; this restarts it after a
    // refused save as well.
    autoSaveCooldown = AUTO_SAVE_EVERY;
}

void GameManager::OnDestroy() {
    // The travel record outlives the host; it must not keep pointing at a destroyed one.
    if (intersceneRuntime && intersceneRuntime->GameManager() == this) intersceneRuntime->set_GameManager(nullptr);
    if (masterSystem) {
        // The last save reads the systems, so it must come before their `Destructor`.
        if (saveManager && saveManager->isAutoSaveOnDestroy) {
            SaveGameData();
            SaveManager::WaitForSaves();
        }
        masterSystem->Destructor();
    }
    masterSystem.reset();
}

void GameManager::SaveGameData() { SaveGameData(nullptr); }

void GameManager::SaveGameData(std::function<void(bool)> onDurable) {
    if (!masterSystem || !startUpCompleted) {
        if (onDurable) onDurable(false);
        return;
    }
    // Any accepted save, whoever asked for it, puts the next auto-save a full interval away.
    autoSaveCooldown = AUTO_SAVE_EVERY;
    SavePlayerData();
    SaveData& saveData = saveManager->SaveData();
    masterSystem->Save(saveData);
    // Has to stand between the systems' `Save`, which can write the group again, and the store's
    // `Save`, which sends the data to disk.
    if (dropCurrentMapGroupOnSave) saveData.DeleteMapGroup(saveData.CurrentMapGroupID());
    if (onDurable)
        saveManager->Save(std::move(onDurable));
    else
        saveManager->Save();
}

void GameManager::LoadPlayerData() {
    SaveData::PlayerData& player = saveManager->SaveData().Player();
    const engine::DateTime now = GameTime::Now();
    if (player.ID().empty()) player.set_ID(NewGuid());
    player.set_LastLoginDate(player.CurrentLoginDate());
    // A loaded count at the end of its range stays there.
    const auto next = [](int count) { return count < std::numeric_limits<int>::max() ? count + 1 : count; };
    player.set_LoginCount(next(player.LoginCount()));
    // The previous run's start, not its last save: a run that went past midnight still counts.
    if (player.CurrentLoginDate().ToDateTime().date() < now.date())
        player.set_LoginCountByDay(next(player.LoginCountByDay()));
    // The logout stamp is renewed at every save, so at this point it holds the time of the
    // previous run's last save.
    player.set_LastLogoutDate(player.CurrentLogoutDate());
    // Must stay after the reads above, which need the previous start from this field. If that was
    // Monday 23:50 and it is now Tuesday 00:10, the day count rises; a second start on Tuesday
    // leaves it alone, as does a clock set back.
    player.set_CurrentLoginDate(SaveData::DateTimeRaw(now));
}

void GameManager::SavePlayerData() {
    saveManager->SaveData().Player().set_CurrentLogoutDate(SaveData::DateTimeRaw(GameTime::Now()));
}

std::vector<std::unique_ptr<AGameSystem>> GameManager::CreateSystems() {
    if (!gSetup.createSystems)
        throw std::runtime_error("GameManager: no creation list was handed to the host (GameManager::SetSetup)");
    return gSetup.createSystems(inputBroadcasterComponent.get());
}

std::unique_ptr<game::MasterSystem> GameManager::CreateMasterSystem() {
    return std::make_unique<game::MasterSystem>(CreateSystems());
}

void GameManager::SetupGameEvents(GameEvent& gameEvent) {
    gameEvent.OnReloadGame = engine::Bind<&GameManager::Reload>(this);
    gameEvent.OnPreReloadGame = engine::Bind<&GameManager::PreReload>(this);
    gameEvent.OnGameOver = engine::Bind<&GameManager::GameOver>(this);
    gameEvent.OnSaveGameNow = [this](std::function<void(bool)> onDurable) { SaveGameData(std::move(onDurable)); };
}

void GameManager::Reload() {
    SaveGameData();
    // The new scene's store reads the file this save replaces.
    SaveManager::WaitForSaves();
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene()->buildIndex(),
                                    engine::LoadSceneMode::Single);
}

// Only announces the reload, so that listeners such as the loading screen can react; `Reload` is a
// separate call.
void GameManager::PreReload() {
    if (OnPreGameReloaded) OnPreGameReloaded();
}

void GameManager::GameOver() {
    GameEvent& gameEvent = *masterSystem->gameEvent;
    if (gameEvent.OnByteBrew_Event_GameOver) gameEvent.OnByteBrew_Event_GameOver();
    mapManager->ResetMapRuntimeData();
    SaveData& saveData = saveManager->SaveData();
    saveData.DeleteMapGroup(saveData.CurrentMapGroupID());
    // Stays set for the rest of this host's life, because its destruction during the reload may
    // save once more and the systems could bring the group back. The next host starts with it
    // false.
    dropCurrentMapGroupOnSave = true;
    Reload();
}

}  // namespace game
