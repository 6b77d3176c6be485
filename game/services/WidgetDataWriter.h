#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/runtime/DateTime.h"

namespace game {

// What the home-screen widget shows: the login streak, in "widget_data.json".
struct WidgetData {
    std::string lastLoginDate;  // the effective day, "yyyy-MM-dd"
    int streak = 1;             // consecutive effective days with a start, at least 1
};

// Records the login day and streak for the widget at every start and asks it to refresh.
class WidgetDataWriter : public engine::Behaviour {
public:
    static constexpr const char* FILE_NAME = "widget_data.json";
    // A day runs from 06:00 to 06:00 local time.
    static constexpr int DAY_BOUNDARY_HOUR = 6;

    void Start() override { RecordLogin(); }

    // Rewrites the file whole (a reader never sees half of it), then requests the widget update;
    // a failed write is logged and the update is still requested.
    void RecordLogin();
    int LoadCurrentStreak(const std::filesystem::path& path, engine::DateTime effectiveDay) const;

    static engine::DateTime EffectiveDay(engine::DateTime localNow);
    static std::filesystem::path FilePath();
};

}  // namespace game
