#pragma once
#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace engine {
class AudioClip;
}

namespace game {

class Entity;
struct SFXComponent;

// Every sound effect is a pooled one-shot source that returns to its pool when its clip has
// played; five burst-prone sounds play at most once per 0.05 s each.
class SFXSystem : public AGameSystem, public IUpdateSystem {
public:
    SFXComponent* component = nullptr;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    // Nothing plays for an unset clip. The source stays for the clip's length divided by the
    // pitch, so a slowed sound is not cut off before its end.
    void PlaySFX(engine::AudioClip* clip, engine::Vector3 position, bool changePitch);
    void ChangeVolume(float volume);

private:
    void OnSetupEntity(Entity* entity);
    // Plays `clip` at the sound entity when `cooldown` is below 0, then holds it for 0.05 s.
    void PlayLimited(engine::AudioClip* clip, engine::Vector3 position, bool changePitch, float& cooldown);
    engine::Vector3 EntityPosition() const;

    void PlayHit(engine::Vector3 position);
    void PlayLastHit(engine::Vector3 position);
    void PlaySuccessClean(engine::Vector3 position);
    void PlayCrumble(engine::Vector3 position);
    void PlayGet();
    void PlayGive();
    void PlayComplete();
    void PlaySuccess();
    void PlaySuccessCleanYey();
    void PlayGetMoney();
    void PlayClick();
    void PlayUpgrade();
    void PlayGetBuff();
    void PlayLoseBuff();
};

}  // namespace game
