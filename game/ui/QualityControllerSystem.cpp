/*
 * Picks a default graphics quality for the device and carries out quality changes. At setup the
 * default is only stored in the record. A change event then stores the new value and applies it to
 * the engine's level, the frame rate and the render scale, before telling the settings button and
 * the post-processing.
 */
#include "game/ui/QualityControllerSystem.h"

#include <filesystem>
#include <system_error>

#include "engine/render/QualitySettings.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Content.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"
#include "game/services/DeviceInfo.h"
#include "game/ui/SettingsUIComponent.h"

namespace game {

namespace {

// Medium leaves the switch and shares the final return, which also catches a value outside the
// enumeration.
SettingsUIComponent::GraphicsQuality ToSettings(QualityControllerComponent::Quality q) {
    using G = SettingsUIComponent::GraphicsQuality;
    switch (q) {
        case QualityControllerComponent::Quality::Low: return G::Low;
        case QualityControllerComponent::Quality::High: return G::High;
        case QualityControllerComponent::Quality::Medium: break;
    }
    return G::Medium;
}

}  // namespace

int QualityControllerSystem::TargetFrameRate(Quality quality) { return quality == Quality::Low ? 30 : 60; }

float QualityControllerSystem::RenderScale(Quality quality) {
    switch (quality) {
        case Quality::Low: return 0.66f;
        case Quality::Medium: return 0.9f;
        case Quality::High: break;
    }
    return 1.0f;
}

void QualityControllerSystem::SetupEvents() {
    Connect(gameEvent->OnSetupEntity, engine::Bind<&QualityControllerSystem::OnSetupEntity>(this));
    Assign(gameEvent->OnChangeQualitySettings, engine::Bind<&QualityControllerSystem::OnChangeQualitySettings>(this));
    Assign(gameEvent->GetOptimalQuality, engine::Bind<&QualityControllerSystem::GetOptimalQuality>(this));
    // The quality numbers are indices of the project's levels (a run without content keeps the
    // engine's own three).
    std::error_code missing;
    // The empty root is ruled out first, as the path would otherwise become a bare build.json in
    // the working directory. Passing an error code makes a failed lookup count as absent instead
    // of throwing.
    if (!engine::Content::root().empty() && std::filesystem::exists(engine::Content::root() / "build.json", missing))
        engine::QualitySettings::LoadProjectLevels();
}

void QualityControllerSystem::OnSetupEntity(Entity* entity) {
    QualityControllerComponent* record = nullptr;
    if (!entity->TryGetComponent(record)) return;
    qualityControllerComponent = record;
    Disconnect(gameEvent->OnSetupEntity);
    // Known, not applied: the settings panel applies the quality at start.
    record->currentQuality = GetOptimalQuality();
}

// Android 11 gives Low and Android 12 gives Medium. Where no Android version can be read the
// answer is Medium too; High is never chosen here and has to be asked for.
QualityControllerSystem::Quality QualityControllerSystem::GetOptimalQuality() const {
    int version = 0;
    if (DeviceInfo::TryGetAndroidVersion(version) &&
        version <= QualityControllerComponent::LOW_QUALITY_ANDROID_VERSION_THRESHOLD)
        return Quality::Low;
    return Quality::Medium;
}

void QualityControllerSystem::OnChangeQualitySettings(Quality quality) {
    // The record is optional: a change that arrives before it is bound still reaches the engine,
    // but is not remembered here.
    if (qualityControllerComponent) qualityControllerComponent->currentQuality = quality;
    // The enumeration value is passed directly as the level index, so reordering Quality would
    // select other levels.
    engine::QualitySettings::SetQualityLevel(static_cast<int>(quality), true);
    engine::Application::set_targetFrameRate(TargetFrameRate(quality));
    const float scale = RenderScale(quality);
    engine::ScalableBufferManager::ResizeBuffers(scale, scale);
    // Both events are tested before the call, so a quality change also works when nothing has been
    // assigned to them.
    if (gameEvent->OnUpdateGraphicsButton) gameEvent->OnUpdateGraphicsButton(ToSettings(quality));
    if (gameEvent->OnPostProcessToQuality) gameEvent->OnPostProcessToQuality(quality);
}

}  // namespace game
