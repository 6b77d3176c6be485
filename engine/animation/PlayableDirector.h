#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/TimelineAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/EnumValues.h"

namespace engine {

enum class PlayState { Paused = 0, Playing = 1 };
enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };
ZX_ENUM_VALUES(DirectorWrapMode, Hold, Loop, None);
enum class DirectorUpdateMode { GameTime = 1, UnscaledGameTime = 2, Manual = 3 };
ZX_ENUM_VALUES(DirectorUpdateMode, GameTime, UnscaledGameTime, Manual);

struct TimelineBinding {
    static constexpr bool zxRegisteredStruct = true;
    std::string track;
    Ref<Object> target;
};

struct ExposedReference {
    static constexpr bool zxRegisteredStruct = true;
    std::string name;
    Ref<Object> value;
};

// Plays a TimelineAsset: its time advances in step 4 while playing. At the end, Hold keeps the
// last frame and stays playing, Loop starts over, None stops (time back to 0, `stopped` raised).
//
// What the tracks do while playing: an activation track shows its bound object while one of its
// clips covers the time and hides it otherwise; a virtual-camera track points its bound
// CameraBrain at the virtual camera of the covering shot (through the shot's exposed reference),
// and gives the choice back outside shots and on Stop. Other tracks only keep their bindings.
class PlayableDirector final : public Behaviour {
public:
    PlayableDirector() = default;
    PlayableDirector(const PlayableDirector& other);
    ~PlayableDirector() override;

    TimelineAsset* playableAsset = nullptr;
    bool playOnAwake = true;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    double initialTime = 0.0;
    std::vector<TimelineBinding> bindings;
    std::vector<ExposedReference> references;

    Delegate<void(PlayableDirector&)> played;
    Delegate<void(PlayableDirector&)> paused;
    Delegate<void(PlayableDirector&)> stopped;

    void Play();
    void Play(TimelineAsset* asset);
    void Pause();
    void Resume();
    void Stop();
    // Applies the tracks at the current time.
    void Evaluate();

    PlayState state() const { return state_; }
    double time() const { return time_; }
    void set_time(double t) { time_ = t; }
    double duration() const { return playableAsset ? playableAsset->duration() : 0.0; }

    void SetGenericBinding(std::string_view track, Object* target);
    Object* GetGenericBinding(std::string_view track) const;
    void SetReferenceValue(std::string_view name, Object* value);
    // The value and whether the name is bound.
    Object* GetReferenceValue(std::string_view name, bool* isValid = nullptr) const;
    void ClearReferenceValue(std::string_view name);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick(float deltaTime, float unscaledDeltaTime);

private:
    void ReleaseCameras();
    PlayState state_ = PlayState::Paused;
    double time_ = 0.0;
    bool started_ = false;  // Play was called and Stop has not been since
};

}  // namespace engine
