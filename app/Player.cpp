#include "app/Player.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/io/PersistentData.h"
#include "engine/math/Random.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/CrashPoint.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/AdService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/StoreService.h"
#include "engine/services/ServiceCore.h"
#include "game/host/GameManager.h"
#include "game/host/HeadlessPacing.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/progression/QuestUIData.h"
#include "game/registry/HostSetup.h"
#include "game/resources/ResCount.h"
#include "game/resources/ResItem.h"
#include "game/save/SaveManager.h"
#include "game/services/MaxBridgeSystem.h"
#include "game/ui/PopUpUISystem.h"
#include "game/world/player/PlayerComponent.h"
#include "game/framework/Entity.h"

namespace zarvex {
namespace {

engine::Debug::Level ParseLevel(const std::string& s) {
    if (s == "silent") return engine::Debug::Level::Silent;
    if (s == "error") return engine::Debug::Level::Error;
    if (s == "info") return engine::Debug::Level::Info;
    return engine::Debug::Level::Warning;
}

int CountObjects(const engine::GameObject& go) {
    int n = 1;
    for (const auto& c : go.transform().children()) n += CountObjects(*c);
    return n;
}

std::string SceneList() {
    std::string s;
    for (const auto& sc : engine::SceneManager::loadedScenes()) {
        if (!s.empty()) s += ",";
        s += sc->name();
    }
    return s.empty() ? "-" : s;
}

int ObjectCount() {
    int n = 0;
    for (const auto& sc : engine::SceneManager::loadedScenes())
        for (const auto& r : sc->roots()) n += CountObjects(*r);
    return n;
}

// The player record's login count once the host has started, "-" before.
std::string Logins() {
    auto* host = engine::FindObjectOfType<game::GameManager>();
    if (!host || !host->IsStarted() || !host->saveManager) return "-";
    return std::to_string(host->saveManager->SaveData().Player().LoginCount());
}

// The saved current map group and the clears of all groups, "-" before the host has started.
std::string Progress() {
    auto* host = engine::FindObjectOfType<game::GameManager>();
    if (!host || !host->IsStarted() || !host->saveManager) return "group=- clears=-";
    const game::SaveData& save = host->saveManager->SaveData();
    return fmt::format("group={} clears={}", save.CurrentMapGroupID().value_or("-"), save.GetTotalClearCount());
}

// A "group" line whenever the current group or the clear count changes: the tour's order of
// groups and clears, without waiting for the next status line. `last` is what was printed last.
void ReportGroupChange(game::GameManager* host, std::string& lastGroup, int& lastClears) {
    if (!host || !host->IsStarted() || !host->saveManager) return;
    const game::SaveData& save = host->saveManager->SaveData();
    const std::optional<std::string>& group = save.CurrentMapGroupID();
    const int clears = save.GetTotalClearCount();
    if (clears == lastClears && group.value_or("-") == lastGroup) return;
    lastGroup = group.value_or("-");
    lastClears = clears;
    fmt::print("group t={:.2f}s group={} clears={} scenes={}\n", engine::Time::time(), lastGroup, clears, SceneList());
    std::fflush(stdout);
}

// "quest" lines from the bar: a quest when it is shown first and when it is shown complete, so
// the order in which the tour meets and finishes the quests (also the last one of a won group,
// whose records are forgotten at once). Hooked on every new bus; `last` is what was printed last.
void HookQuestLines(game::GameEvent& bus, std::string& last) {
    bus.OnShowQuestUI += [&last](const game::QuestUIData& d) {
        const bool complete = d.CurrentCount >= d.MaxCount;
        std::string now = fmt::format("title=\"{}\" {}", d.Text, complete ? "complete" : "open");
        if (now == last) return;
        last = std::move(now);
        fmt::print("quest t={:.2f}s {} count={}/{}\n", engine::Time::time(), last, d.CurrentCount, d.MaxCount);
        std::fflush(stdout);
    };
}

// The quest records of the last save, as id:count:rewarded, and the endgame record.
void SavedQuests(game::GameManager* host) {
    if (!host || !host->IsStarted() || !host->saveManager) return;
    const game::SaveData& save = host->saveManager->SaveData();
    std::string list;
    for (const auto& q : save.Quests()) {
        if (!list.empty()) list += ",";
        list += fmt::format("{}:{}:{}", q.ID(), q.CurrentCount(), q.IsRewardApplied() ? 1 : 0);
    }
    const auto& endgame = save.QuestsEndgame();
    fmt::print("summary quests={} endgame={}\n", list.empty() ? "-" : list,
               endgame.ID().empty() ? "-"
                                    : fmt::format("{}:{}:{}", endgame.ID(), endgame.CurrentCount(),
                                                  endgame.IsRewardApplied() ? 1 : 0));
}

game::GameEvent* Bus() {
    auto* host = engine::FindObjectOfType<game::GameManager>();
    return host && host->MasterSystem() ? host->MasterSystem()->gameEvent.get() : nullptr;
}

// The player's position on the ground, "-" until the player entity is in play.
std::string PlayerPos(game::GameEvent* bus) {
    game::PlayerComponent* player = bus && bus->GetPlayer ? bus->GetPlayer() : nullptr;
    if (!player || !player->owner()) return "-";
    engine::Vector3 p = player->owner()->transform->position();
    return fmt::format("({:.2f},{:.2f})", p.x, p.z);
}

// What the player carries, as id:count pairs.
std::string Carried(game::GameEvent* bus) {
    if (!bus || !bus->GetPlayerResCollector || !bus->GetCollectorAllResCounts) return "-";
    game::ResCollectorComponent* collector = bus->GetPlayerResCollector();
    if (!collector) return "-";
    std::string out;
    for (const auto& rc : bus->GetCollectorAllResCounts(collector)) {
        if (!rc.item || rc.count == 0) continue;
        if (!out.empty()) out += ",";
        out += fmt::format("{}:{}", rc.item->ID(), rc.count);
    }
    return out.empty() ? "none" : out;
}

// What the presentation and the service stand-ins did over the run.
void Presentation() {
    auto& analytics = engine::Services::analytics();
    auto& ads = engine::Services::ads();
    std::string events;
    for (const char* name :
         {"MapCleared", "Progress", "Interstitial", "InterstitialReceived", "Reward", "RewardReceived"})
        events += fmt::format("{}{}:{}", events.empty() ? "" : ",", name, analytics.Count(name));
    fmt::print(
        "summary sounds={} popups={} vibrations={} analytics={} ads={} events={} banner={} interstitialMoney={}\n",
        engine::AudioSource::playedCount(), game::PopUpUISystem::spawnedCount,
        engine::Services::vibrator().vibrations().size(), analytics.events().size(), ads.shownCount(), events,
        ads.IsBannerShowing(ads.unitId(engine::AdFormat::Banner)) ? "shown" : "hidden",
        game::MaxBridgeSystem::paidInterstitialMoney);
}

// The store's orders not yet confirmed, and the transactions the save's ledger holds.
void StoreSummary(game::GameManager* host) {
    const std::size_t granted =
        host && host->IsStarted() && host->saveManager ? host->saveManager->SaveData().IAP().GrantedTransactions().size() : 0;
    fmt::print("summary store pending={} granted={}\n", engine::Services::store().PendingOrders().size(), granted);
}

void SeedRandom() {
    const std::int64_t ticks = engine::DeviceClock::Now().ticks();
    engine::Random::InitState(static_cast<int>(ticks ^ (ticks >> 32)));
}

void Status(const char* label) {
    game::GameEvent* bus = Bus();
    fmt::print("{} t={:.2f}s frame={} scenes={} objects={} routines={} logins={} {} player={} carried={}\n", label,
               engine::Time::time(), engine::Time::frameCount(), SceneList(), ObjectCount(), engine::Routines::count(),
               Logins(), Progress(), PlayerPos(bus), Carried(bus));
    std::fflush(stdout);
}

// "where PATH=(x,y) active=0|1" in screen pixels, or "where PATH=-" when no loaded scene has it.
void Where(const std::string& path) {
    const auto slash = path.find('/');
    const std::string_view root = std::string_view(path).substr(0, slash);
    for (const auto& sc : engine::SceneManager::loadedScenes())
        for (const auto& r : sc->roots()) {
            if (r->name() != root) continue;
            engine::Transform* t = &r->transform();
            if (slash != std::string::npos) t = t->Find(std::string_view(path).substr(slash + 1));
            const auto* rt = t ? t->gameObject().GetComponent<engine::RectTransform>() : nullptr;
            if (!rt) continue;
            const engine::Rect rect = rt->WorldRect();
            fmt::print("where {}=({:.1f},{:.1f}) active={}\n", path, rect.x + rect.width / 2, rect.y + rect.height / 2,
                       t->gameObject().activeInHierarchy() ? 1 : 0);
            return;
        }
    fmt::print("where {}=-\n", path);
}

// Frames of `seconds` at `dt` each (at least one), or -1 when that is not a positive, finite
// time whose frames the counter holds.
long FramesOf(double seconds, float dt) {
    if (!std::isfinite(seconds) || seconds <= 0) return -1;
    const double frames = seconds / dt + 0.5;
    // 2^63 is exact as a double; anything from it up does not fit a long.
    if (!(frames < 9223372036854775808.0)) return -1;
    return std::max(1L, static_cast<long>(frames));
}

}  // namespace

int Play(const PlayOptions& o) {
    engine::Debug::SetConsoleLevel(ParseLevel(o.logLevel));
    if (o.frames < 0) {
        fmt::print(stderr, "zarvex: --frames: expected a whole number of 1 or more, got {}\n", o.frames);
        return 2;
    }
    if (!o.dataDir.empty()) engine::PersistentData::SetPath(o.dataDir);
    if (!o.crashAt.empty()) engine::CrashPoint::Arm(o.crashAt);
    if (!o.clock.empty()) {
        engine::DateTime start;
        if (!engine::DateTime::TryParseIso(o.clock, start)) {
            fmt::print(stderr, "zarvex: --clock: not a date and time: {}\n", o.clock);
            return 2;
        }
        engine::DeviceClock::SetLocal(start);
    }
    game::GameManager::SetSetup(game::registry::GameHostSetup());
    engine::Runtime runtime;
    const float dt = runtime.frameDeltaTime();
    const long frames = o.frames > 0 ? o.frames : FramesOf(o.secondsGiven ? o.seconds : 10.0, dt);
    if (frames < 1) {
        fmt::print(stderr, "zarvex: --seconds: expected a finite number of seconds above 0 whose frames fit {}, got {}\n",
                   std::numeric_limits<long>::max(), o.seconds);
        return 2;
    }
    const long statusFrames = FramesOf(o.statusEvery, dt);
    if (statusFrames < 0) {
        fmt::print(stderr, "zarvex: --status-every: expected a finite number of seconds above 0 whose frames fit {}, got {}\n",
                   std::numeric_limits<long>::max(), o.statusEvery);
        return 2;
    }
    // Ids and draws come from the engine's one random source; seeded from the device clock's
    // start, two runs with the same --clock and touches write the same save bytes.
    SeedRandom();
    try {
        const std::filesystem::path settings = engine::Services::SettingsFile(o.content);
        std::error_code ec;
        if (std::filesystem::exists(settings, ec)) {
            std::string error;
            if (!engine::Services::LoadSettings(settings, &error)) throw engine::ContentError(error);
        }
        engine::Content::SetRoot(o.content);
        engine::Content::ValidateAll();
        engine::Content::InstallBuildList();
        engine::SceneManager::LoadImmediately(0, engine::LoadSceneMode::Single);
    } catch (const engine::ContentError& e) {
        fmt::print(stderr, "zarvex: bad content: {}\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        fmt::print(stderr, "zarvex: start-up failed: {}\n", e.what());
        return 2;
    }

    if (!o.touches.empty()) {
        try {
            engine::InputSystem::Current().Play(engine::TouchScript::Load(o.touches));
        } catch (const std::runtime_error& e) {
            fmt::print(stderr, "zarvex: --touches: {}\n", e.what());
            return 2;
        }
    }

    auto start = std::chrono::steady_clock::now();
    engine::Ref<game::GameManager> host;
    std::string lastGroup;
    int lastClears = -1;
    std::string lastQuest;
    engine::Ref<game::GameManager> hooked;
    bool bought = o.buy.empty();
    for (long f = 1; f <= frames && !engine::Application::quitRequested(); ++f) {
        runtime.Frame(dt);
        if (!bought && host && host->IsStarted() && engine::Services::store().IsInitialized()) {
            if (game::GameEvent* bus = Bus(); bus && bus->OnIAP_Buy) {
                bus->OnIAP_Buy(o.buy);
                bought = true;
            }
        }
        if (!host) host = engine::FindObjectOfType<game::GameManager>();
        ReportGroupChange(host.get(), lastGroup, lastClears);
        if (host && host->IsStarted() && hooked.get() != host.get()) {
            if (game::GameEvent* bus = Bus()) {
                HookQuestLines(*bus, lastQuest);
                hooked = host;
            }
        }
        if (f % statusFrames == 0) Status("status");
        if (o.realtime) {
            std::this_thread::sleep_until(start + std::chrono::duration<double>(f * dt));
        } else {
            game::WaitForOffThreadWork(host.get());
        }
    }
    auto wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Status("summary");
    for (const std::string& path : o.where) Where(path);
    Presentation();
    SavedQuests(host.get());
    StoreSummary(host.get());
    fmt::print("summary frames={} wall={:.3f}s ({:.0f} frames/s)\n", engine::Time::frameCount(), wall,
               wall > 0 ? static_cast<double>(engine::Time::frameCount()) / wall : 0.0);
    return 0;
}

}  // namespace zarvex
