// Runs the save-file load path (version probe, model read, conversion with validation) on
// arbitrary bytes. A document is either rejected with SaveFormatError, which the store turns into
// a backup and a fresh tree, or it yields a tree whose dates all exist and that writes and reads
// back to the same bytes. Either way the store's streaming read must give what the read through a
// whole document gives: the same error, or the same version, model and tree. Anything else
// (another exception, a crash) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "game/save/SaveDataModel_v3_Converter.h"
#include "game/save/SaveFormatError.h"
#include "game/save/SaveJSONUtility.h"

namespace {

using game::SaveData;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "save_load_fuzz: %s\n", what);
    std::abort();
}

void CheckDate(const SaveData::DateTimeRaw& date) {
    if (!date.IsValid()) Fail("a loaded date is not a date");
    if (date.year != 0) (void)date.ToDateTime();
}

void CheckUsable(const SaveData& s) {
    const auto& p = s.Player();
    for (const auto* d : {&p.LastLoginDate(), &p.LastLogoutDate(), &p.CurrentLoginDate(), &p.CurrentLogoutDate()})
        CheckDate(*d);
    for (const auto& e : s.IAP().PurchasedNonConsumables()) CheckDate(e.PurchasedDate());
    for (const auto& g : s.IAP().Grants()) {
        CheckDate(g.FirstGrantedDate());
        CheckDate(g.LastGrantedDate());
        CheckDate(g.EndDate());
    }
    const auto& ledger = s.IAP().GrantedTransactions();
    if (ledger.size() > SaveData::IAPData::kMaxGrantedTransactions) Fail("the ledger holds more than its cap");
    for (std::size_t i = 0; i < ledger.size(); ++i)
        for (std::size_t j = i + 1; j < ledger.size(); ++j)
            if (ledger[i] == ledger[j]) Fail("the ledger holds a transaction twice");
    for (const auto& c : s.Shop().ShopWatchedCountDatas()) CheckDate(c.LastWatchedDate());
    for (const auto& c : s.Shop().ShopSaleDatas()) {
        CheckDate(c.EndDate());
        CheckDate(c.LastStartedDate());
    }
    CheckDate(s.Ads().DisableAdsUntil());
    CheckDate(s.VehicleFuel().InfiniteFuelUntil());
    for (const auto& a : s.BuffAppliers())
        for (const auto& b : a.BuffRuntimes()) CheckDate(b.Until());
    for (const auto& g : s.MapGroups())
        if (!g.Healths().empty() || !g.BranchActivators().empty()) Fail("runtime-only lists were loaded");
}

// What the read through a whole document gives, for the streaming read to match.
struct Documented {
    bool failed = false;
    std::string error;
    int version = 0;
    std::string model;
    std::string tree;
};

Documented ReadThroughDocument(std::string_view text) {
    Documented d;
    SaveData tree;
    game::SaveDataModel_v3 model;
    try {
        game::SaveJSONUtility::ReadSaveThroughDocument(text, tree, model, d.version);
    } catch (const game::SaveFormatError& e) {
        d.failed = true;
        d.error = e.what();
        return d;
    }
    d.model = game::SaveJSONUtility::ToJson(model);
    game::SaveDataModel_v3_Converter::ConvertTo(tree, model);
    d.tree = game::SaveJSONUtility::ToJson(model);
    return d;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleLevel(engine::Debug::Level::Silent);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const Documented documented = ReadThroughDocument(text);
    SaveData tree;
    game::SaveDataModel_v3 model;
    int version = 0;
    try {
        game::SaveJSONUtility::ReadSave(text, tree, model, version);
    } catch (const game::SaveFormatError& e) {
        if (!documented.failed) Fail("the read failed where the read through a document did not");
        if (documented.error != e.what()) Fail("the read failed with another error than through a document");
        return 0;
    }
    if (documented.failed) Fail("the read succeeded where the read through a document failed");
    if (version != documented.version) Fail("the read gave another version than through a document");
    if (game::SaveJSONUtility::ToJson(model) != documented.model)
        Fail("the read gave another model than through a document");
    if (version < 1 || version > 3) Fail("an unsupported version was accepted");
    if (model.version != 3) Fail("the store's model is not version 3");
    CheckUsable(tree);

    // What the store would write next must load again and reproduce itself byte for byte.
    game::SaveDataModel_v3_Converter::ConvertTo(tree, model);
    const std::string first = game::SaveJSONUtility::ToJson(model);
    if (first != documented.tree) Fail("the read gave another tree than through a document");
    SaveData again;
    game::SaveDataModel_v3 againModel;
    try {
        game::SaveJSONUtility::ReadSave(first, again, againModel, version);
    } catch (const game::SaveFormatError&) {
        Fail("a written file does not load");
    }
    game::SaveDataModel_v3_Converter::ConvertTo(again, againModel);
    if (game::SaveJSONUtility::ToJson(againModel) != first) Fail("a second write differs from the first");
    return 0;
}
