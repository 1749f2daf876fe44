/*
 * Runs the sound page: a press on a minus or plus button arrives here with its volume type, the
 * volume service is asked to step that volume, and the view is redrawn only if the service answers
 * true. Initialize has to run before a press can be handled, since it makes the service and gives
 * the view its callbacks. Back, destruction and an app pause each save through the same service.
 */
#include "Scenes/Setting/Sound/SoundSettingController.h"

#include <utility>

#include "Common/Sounds/SoundManager.h"
#include "Scenes/Setting/SettingPage.h"

namespace Zavel::Scenes::Setting::Sound {

using Zavel::Common::Sounds::SoundType;

void SoundSettingController::Create(Zavel::Common::Utility::LoadChecker* checker,
                                    engine::SceneObject* parent, OnViewCreated onCreate,
                                    std::function<void()> onBack) {
    LoadPage<SoundSettingController>(
        Common::Dialog::AssetBundleItem::Scenes__Setting__UITemplates__SettingSound, checker,
        parent, [onBack](SoundSettingController& page) { page.Initialize(onBack); },
        std::move(onCreate), onBack);
}

void SoundSettingController::Initialize(std::function<void()> onBack) {
    onBackAction = std::move(onBack);
    soundVolumeService = std::make_unique<Zavel::Common::Sounds::SoundVolumeService>();
    // The button closures test this reference before they touch the page, so a press that comes
    // after the page is gone does nothing.
    engine::Ref<SoundSettingController> self(this);
    soundSettingView->Initialize(
        soundVolumeService->VolumeDatas(),
        [self](SoundType type) {
            if (self) {
                self->onMinus(type);
            }
        },
        [self](SoundType type) {
            if (self) {
                self->onPlus(type);
            }
        });
}

void SoundSettingController::onMinus(SoundType type) {
    if (soundVolumeService->DecreaseVolume(type)) {
        redraw(type);
    }
}

void SoundSettingController::onPlus(SoundType type) {
    if (soundVolumeService->IncreaseVolume(type)) {
        redraw(type);
    }
}

void SoundSettingController::redraw(SoundType type) {
    // at() throws for a type without an entry, so the type must be one the service holds.
    soundSettingView->Redraw(soundVolumeService->VolumeDatas().at(type));
    if (type == SoundType::Voice) {
        // A sample at the new volume.
        Zavel::Common::Sounds::SoundManager::Instance()->LoadAndPlayVoice(
            Zavel::Common::Sounds::InBuildSoundCueName::zvl_vo_title_davren, nullptr);
    }
}

void SoundSettingController::OnBackToPrevious() {
    // The service is null until Initialize has run. Saving comes before the callback, which may
    // take the page away.
    if (soundVolumeService) {
        soundVolumeService->SaveVolumeData();
    }
    if (onBackAction) {
        onBackAction();
    }
}

void SoundSettingController::OnDestroy() {
    if (soundVolumeService) {
        soundVolumeService->SaveVolumeData();
    }
}

void SoundSettingController::OnApplicationPause(bool paused) {
    if (paused && soundVolumeService) {
        soundVolumeService->SaveVolumeData();
    }
}

void SoundSettingController::OnCloned(const engine::CloneMap& map) {
    soundSettingView = map.Remap(soundSettingView);
}

}  // namespace Zavel::Scenes::Setting::Sound
