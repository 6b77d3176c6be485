// Save (tree -> file) and load (file -> tree) of a large save tree: many map groups, every list
// filled. The save steps are also measured apart, since the file write includes two syncs.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "game/save/SaveData.h"
#include "game/save/SaveDataModel_v3_Converter.h"
#include "game/save/SaveJSONUtility.h"

namespace {

using game::SaveData;
using Raw = SaveData::DateTimeRaw;

void FillLargeTree(SaveData& s, int groups) {
    const Raw date(2024, 5, 6, 7, 8, 9);
    s.Player().set_ID("3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    for (int i = 0; i < 200; ++i) {
        s.Res().emplace_back("item-" + std::to_string(i), i * 37);
        s.PlayerUpgrades().emplace_back("upgrade-" + std::to_string(i), i % 10, i % 3);
        s.Quests().emplace_back("quest-" + std::to_string(i), i, i % 2 == 0);
        s.Tutorial().AddTutorial("tutorial-" + std::to_string(i));
        s.IAP().AddPurchasedNonConsumable({"product-" + std::to_string(i), date});
        s.Shop().ShopWatchedCountDatas().emplace_back("watch-" + std::to_string(i), i, date);
        s.Shop().ShopSaleDatas().emplace_back("sale-" + std::to_string(i), date, date);
        s.Collections().emplace_back(i, 1, 2, "{\"cards\":[1,2,3]}");
        auto& applier = s.BuffAppliers().emplace_back("applier-" + std::to_string(i));
        applier.BuffRuntimes().emplace_back("speed", date);
    }
    for (int g = 0; g < groups; ++g) {
        const std::string id = "group-" + std::to_string(g);
        s.GetMapGroupOuterData(id).set_ClearCount(g);
        auto& group = s.GetMapGroupData(id);
        group.Progress().Set(g * 10);
        for (int i = 0; i < 20; ++i) {
            const std::string n = std::to_string(i);
            group.Upgrades().emplace_back("machine-" + n, i, 0);
            group.BuildingTransactors().emplace_back(
                "site-" + n, std::vector<SaveData::ResCountData>{{"money", i}, {"wood", 2 * i}}, i % 2 == 0);
            group.BuildingBuilders().emplace_back("house-" + n, 0.05f * static_cast<float>(i));
            group.ResConverters().emplace_back("converter-" + n, std::vector<SaveData::ResCountData>{{"log", i}},
                                               std::vector<SaveData::ResCountData>{{"plank", i}}, 0.1f * i, 1.0f / 3.0f);
            group.ResConverterTreasures().emplace_back("chest-" + n, std::vector<std::string>{"gem", "coin"}, 2.5f);
            std::vector<SaveData::ResKeeperItemData> items;
            for (int k = 0; k < 5; ++k) items.emplace_back("item-" + std::to_string(k), k, k == 0);
            group.ResKeepers().emplace_back("pile-" + n, std::move(items));
            group.BuffDropperParkingLots().emplace_back(i, i % 4);
        }
        for (int i = 0; i < 100; ++i) {
            group.ResDrops().emplace_back(i, i % 2 == 0);
            group.SplitObjs().emplace_back(i, i % 3 == 0);
            group.PollutionAreas().emplace_back(i, i % 5 == 0);
        }
    }
}

std::filesystem::path BenchFolder() {
    auto path = std::filesystem::temp_directory_path() / ("zx-bench-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
}

void BM_SaveConvert(benchmark::State& state) {
    SaveData tree;
    FillLargeTree(tree, static_cast<int>(state.range(0)));
    game::SaveDataModel_v3 model;
    for (auto _ : state) {
        game::SaveDataModel_v3_Converter::ConvertTo(tree, model);
        benchmark::DoNotOptimize(model);
    }
}

void BM_SaveToJson(benchmark::State& state) {
    SaveData tree;
    FillLargeTree(tree, static_cast<int>(state.range(0)));
    game::SaveDataModel_v3 model;
    game::SaveDataModel_v3_Converter::ConvertTo(tree, model);
    // Into one reused buffer, as the store writes it.
    std::string json;
    std::size_t bytes = 0;
    for (auto _ : state) {
        game::SaveJSONUtility::ToJson(model, json);
        bytes = json.size();
        benchmark::DoNotOptimize(json);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// As the store serialises between two saves of a game in play: the play time and one map group
// changed (a different one each time), every other part copied from the text cache.
void BM_SaveToJsonOneGroupChanged(benchmark::State& state) {
    const int groups = static_cast<int>(state.range(0));
    SaveData tree;
    FillLargeTree(tree, groups);
    game::SaveDataModel_v3 model;
    game::SaveDataModel_v3_Converter::ConvertTo(tree, model);
    game::SaveJSONUtility::TextCache cache;
    std::string json;
    game::SaveJSONUtility::ToJson(model, json, cache);
    int i = 0;
    for (auto _ : state) {
        model.player.playTime += 1;
        model.mapGroups[static_cast<std::size_t>(i++ % groups)].progress.currentProgress += 1;
        game::SaveJSONUtility::ToJson(model, json, cache);
        benchmark::DoNotOptimize(json);
    }
    state.counters["file_bytes"] = static_cast<double>(json.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}

// What SaveManager::Save did, all on this thread: convert into the reused model, serialise the
// whole model into the reused buffer, replace the file atomically.
void BM_SaveTreeToFile(benchmark::State& state) {
    SaveData tree;
    FillLargeTree(tree, static_cast<int>(state.range(0)));
    game::SaveDataModel_v3 model;
    std::string json;
    const auto file = BenchFolder() / "vt_zx_sd.dat";
    for (auto _ : state) {
        game::SaveDataModel_v3_Converter::ConvertTo(tree, model);
        game::SaveJSONUtility::ToJson(model, json);
        if (!game::SaveJSONUtility::TrySaveJSONToFile(json, file, {})) state.SkipWithError("write failed");
    }
    std::filesystem::remove_all(file.parent_path());
}

// What SaveManager::Save does now, all on this thread, with one map group changed between saves:
// convert, serialise through the text cache, replace the file atomically.
void BM_SaveTreeToFileOneGroupChanged(benchmark::State& state) {
    const int groups = static_cast<int>(state.range(0));
    SaveData tree;
    FillLargeTree(tree, groups);
    game::SaveDataModel_v3 model;
    game::SaveJSONUtility::TextCache cache;
    std::string json;
    const auto file = BenchFolder() / "vt_zx_sd.dat";
    int i = 0;
    for (auto _ : state) {
        tree.Player().set_PlayTime(i);
        tree.GetMapGroupData("group-" + std::to_string(i % groups)).Progress().Set(i);
        ++i;
        game::SaveDataModel_v3_Converter::ConvertTo(tree, model);
        game::SaveJSONUtility::ToJson(model, json, cache);
        if (!game::SaveJSONUtility::TrySaveJSONToFile(json, file, {})) state.SkipWithError("write failed");
    }
    std::filesystem::remove_all(file.parent_path());
}

// The raw atomic replace of the same bytes a save writes, for comparison with the whole save.
void BM_RawAtomicWrite(benchmark::State& state) {
    SaveData tree;
    FillLargeTree(tree, static_cast<int>(state.range(0)));
    game::SaveDataModel_v3 model;
    game::SaveDataModel_v3_Converter::ConvertTo(tree, model);
    const std::string json = game::SaveJSONUtility::ToJson(model);
    const auto file = BenchFolder() / "vt_zx_sd.dat";
    for (auto _ : state)
        if (!engine::Files::WriteAllTextAtomic(file, json)) state.SkipWithError("write failed");
    std::filesystem::remove_all(file.parent_path());
}

// What SaveManager::Load does after the file exists: read, probe, parse, convert with validation.
void BM_LoadFileToTree(benchmark::State& state) {
    SaveData tree;
    FillLargeTree(tree, static_cast<int>(state.range(0)));
    game::SaveDataModel_v3 model;
    game::SaveDataModel_v3_Converter::ConvertTo(tree, model);
    const auto file = BenchFolder() / "vt_zx_sd.dat";
    game::SaveJSONUtility::TrySaveJSONToFile(game::SaveJSONUtility::ToJson(model), file, {});
    for (auto _ : state) {
        auto text = engine::Files::ReadAllText(file);
        SaveData loaded;
        game::SaveDataModel_v3 loadedModel;
        int version = 0;
        game::SaveJSONUtility::ReadSave(*text, loaded, loadedModel, version);
        benchmark::DoNotOptimize(loaded);
    }
    std::filesystem::remove_all(file.parent_path());
}

// The load path's steps apart, on the text in memory: the whole read (ReadSave: the text into
// the file model and the model into a new tree), the text into the model alone, the model into a
// tree alone, and a plain parse of the text into a document for comparison.
std::string LargeSaveText(int groups) {
    SaveData tree;
    FillLargeTree(tree, groups);
    game::SaveDataModel_v3 model;
    game::SaveDataModel_v3_Converter::ConvertTo(tree, model);
    return game::SaveJSONUtility::ToJson(model);
}

void BM_LoadTextToTree(benchmark::State& state) {
    const std::string text = LargeSaveText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SaveData loaded;
        game::SaveDataModel_v3 loadedModel;
        int version = 0;
        game::SaveJSONUtility::ReadSave(text, loaded, loadedModel, version);
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["file_bytes"] = static_cast<double>(text.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_LoadTextToModel(benchmark::State& state) {
    const std::string text = LargeSaveText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto model = game::SaveJSONUtility::FromJson<game::SaveDataModel_v3>(text);
        benchmark::DoNotOptimize(model);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_LoadTextToDocument(benchmark::State& state) {
    const std::string text = LargeSaveText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        nlohmann::ordered_json doc;
        if (!engine::JsonParse(text, doc)) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_LoadModelToTree(benchmark::State& state) {
    const auto model =
        game::SaveJSONUtility::FromJson<game::SaveDataModel_v3>(LargeSaveText(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        SaveData loaded;
        game::SaveDataModel_v3_Converter::ConvertTo(model, loaded);
        benchmark::DoNotOptimize(loaded);
    }
}

}  // namespace

BENCHMARK(BM_SaveConvert)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveToJson)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveToJsonOneGroupChanged)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveTreeToFile)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveTreeToFileOneGroupChanged)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawAtomicWrite)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFileToTree)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTextToTree)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTextToModel)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTextToDocument)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadModelToTree)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
