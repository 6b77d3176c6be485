/*
 * Blends the volume's colour filter towards that of a state's profile. The constructor looks up
 * the target settings, Init notes the starting colour and rewinds the clock, and Update writes the
 * mix on each step.
 */
#include "game/ui/PostProcessComponent.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/Volume.h"

namespace game {

PostProcessState::PostProcessState(engine::PostProcessProfile* profile) : thisProfile(profile) {
    if (!profile) return;
    thisDOF = profile->TryGetSettings("DepthOfField");
    thisColorGrading = profile->TryGetSettings("ColorGrading");
}

void PostProcessState::Init(engine::Volume& volume) {
    time = 0.0f;
    runtimeColorGrading = volume.profile().TryGetSettings("ColorGrading");
    // Reads the filter as it stands, so a switch in the middle of a blend goes on from the colour
    // on screen.
    initialColorGrading_Color =
        runtimeColorGrading ? runtimeColorGrading->GetColor(COLOR_FILTER) : engine::Color::white();
}

void PostProcessState::Update(float deltaTime) {
    // Tested before the time is added, so the step that crosses the end still writes: 0.32 s plus
    // 0.02 s gives 0.34 s, clamped to a ratio of 1, and the next call returns here.
    if (time > DURATION) return;
    time += deltaTime;
    if (!runtimeColorGrading || !thisColorGrading) return;
    const float r = std::clamp(time / DURATION, 0.0f, 1.0f);
    const engine::Color target = thisColorGrading->GetColor(COLOR_FILTER);
    const engine::Color& from = initialColorGrading_Color;
    // from + (target - from) r, written so that r = 1 lands exactly on the target.
    const float k = 1.0f - r;
    runtimeColorGrading->SetColor(COLOR_FILTER, engine::Color(from.r * k + target.r * r, from.g * k + target.g * r,
                                                              from.b * k + target.b * r, from.a * k + target.a * r));
}

ZX_REGISTER(PostProcessComponent, ZX_BASES(game::IComponent), volume, inGameProfile, uiProfile);

}  // namespace game
