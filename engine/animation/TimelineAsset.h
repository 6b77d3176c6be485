#pragma once
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/EnumValues.h"

namespace engine {

enum class TrackType { Activation = 0, Animation = 1, Audio = 2, VirtualCamera = 3, Signal = 4, Control = 5 };
ZX_ENUM_VALUES(TrackType, Activation, Animation, Audio, VirtualCamera, Signal, Control);
enum class TimelineClipAsset { None = 0, Activation = 1, Animation = 2, Audio = 3, VirtualCameraShot = 4 };
ZX_ENUM_VALUES(TimelineClipAsset, None, Activation, Animation, Audio, VirtualCameraShot);

// A span of a track, in seconds of timeline time. A virtual-camera shot names its camera by an
// exposed reference (`shotReference`) that each PlayableDirector resolves to a scene object.
struct TimelineClip {
    static constexpr bool zxRegisteredStruct = true;
    std::string displayName;
    double start = 0.0;
    double duration = 1.0;
    TimelineClipAsset asset = TimelineClipAsset::None;
    std::string shotReference;

    double end() const { return start + duration; }
    // Covers [start, end).
    bool Covers(double time) const { return time >= start && time < end(); }
};

// An output track; a PlayableDirector binds it by name to a scene object.
struct TrackAsset {
    static constexpr bool zxRegisteredStruct = true;
    std::string name;
    TrackType type = TrackType::Activation;
    bool muted = false;
    std::vector<TimelineClip> clips;
};

class TimelineAsset : public Asset {
public:
    TimelineAsset() = default;
    TimelineAsset(const TimelineAsset&) = default;

    std::vector<TrackAsset> tracks;
    double fixedDuration = 0.0;  // above 0: the duration; otherwise the end of the last clip

    double duration() const;
    const std::vector<TrackAsset>& GetOutputTracks() const { return tracks; }
};

}  // namespace engine
