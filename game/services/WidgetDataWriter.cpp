/*
 * Keeps the login streak in a small JSON file. RecordLogin works out the effective day, has
 * LoadCurrentStreak judge the old file against it, rewrites the file and asks the widget to
 * refresh. The read must come before the write, which replaces the date the streak is judged by. A
 * missing or unusable file counts as a first login, with a streak of 1.
 */
#include "game/services/WidgetDataWriter.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/PersistentData.h"
#include "game/save/SaveClock.h"
#include "game/services/WidgetUtility.h"

namespace game {

// Shifting back by the boundary hour lets the calendar date decide: 05:30 on the 10th becomes
// 23:30 on the 9th and counts as the 9th, while 06:00 becomes midnight of the 10th.
engine::DateTime WidgetDataWriter::EffectiveDay(engine::DateTime localNow) {
    return localNow.AddHours(-DAY_BOUNDARY_HOUR).date();
}

std::filesystem::path WidgetDataWriter::FilePath() { return engine::PersistentData::path() / FILE_NAME; }

int WidgetDataWriter::LoadCurrentStreak(const std::filesystem::path& path, engine::DateTime effectiveDay) const {
    if (!engine::Files::Exists(path)) return 1;
    std::string error;
    std::string text;
    // The widget file is a few dozen bytes; anything far larger is not ours.
    const auto status = engine::Files::ReadRegularFile(path, 64 * 1024, text, &error);
    if (status != engine::Files::ReadStatus::Read) {
        // Gives the warning a reason when the read was refused without an error text.
        if (error.empty()) error = "not a readable file";
        engine::Debug::LogWarning("[WidgetDataWriter] Could not read existing data: " + error);
        return 1;
    }
    nlohmann::ordered_json doc;
    if (!engine::JsonParse(text, doc, &error)) {
        engine::Debug::LogWarning("[WidgetDataWriter] Could not read existing data: " + error);
        return 1;
    }
    const auto date = doc.is_object() ? doc.find("lastLoginDate") : doc.end();
    const auto streak = doc.is_object() ? doc.find("streak") : doc.end();
    engine::DateTime last;
    if (date == doc.end() || !date->is_string() || !engine::DateTime::TryParseIso(date->get<std::string>(), last) ||
        streak == doc.end() || !streak->is_number_integer()) {
        engine::Debug::LogWarning("[WidgetDataWriter] Could not read existing data: no valid lastLoginDate and streak");
        return 1;
    }
    // Read as a wide integer first, so the range check sees a value beyond an int before it is
    // narrowed.
    const long long stored = streak->get<long long>();
    // A streak the game never writes (0, negative, beyond an int) starts over rather than overflow.
    const int kept = stored >= 1 && stored < 0x7fffffff ? static_cast<int>(stored) : 0;
    if (kept == 0) {
        engine::Debug::LogWarning("[WidgetDataWriter] Could not read existing data: streak out of range");
        return 1;
    }
    // With a streak of 4 stored for the 9th, a start on the 9th keeps 4, one on the 10th gives 5
    // and one on the 11th gives 1. A stored day later than the current one also gives 1.
    if (last.date().ticks() == effectiveDay.ticks()) return kept;
    if (last.date().ticks() == effectiveDay.AddDays(-1).ticks()) return kept + 1;
    return 1;
}

void WidgetDataWriter::RecordLogin() {
    const engine::DateTime day = EffectiveDay(SaveClock::Now());
    const std::filesystem::path path = FilePath();
    WidgetData data;
    data.lastLoginDate = day.Format("yyyy-MM-dd");
    data.streak = LoadCurrentStreak(path, day);

    nlohmann::ordered_json doc;
    doc["lastLoginDate"] = data.lastLoginDate;
    doc["streak"] = data.streak;
    std::string error;
    // Replaced whole: the widget's process may read the file at any moment.
    if (engine::Files::WriteAllTextAtomic(path, engine::JsonDumpPretty(doc), &error))
        engine::Debug::Log("[WidgetDataWriter] Saved widget data to " + path.string());
    else
        engine::Debug::LogWarning("[WidgetDataWriter] Could not save widget data: " + error);
    WidgetUtility::RequestWidgetUpdate();
}

ZX_REGISTER(WidgetDataWriter, ZX_BASES(engine::Behaviour));

}  // namespace game
