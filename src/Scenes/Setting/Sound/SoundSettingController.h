#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Common/Sounds/SoundVolumeService.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Setting/SettingViewControllerBase.h"
#include "Scenes/Setting/Sound/UISoundSetting.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Setting::Sound {

// The sound page: the three volumes, heard at once. They are stored when the page is left,
// by back or with the scene, and when the app is paused, so a change is never lost.
class SoundSettingController : public SettingViewControllerBase {
public:
    static void Create(Zavel::Common::Utility::LoadChecker* checker, engine::SceneObject* parent,
                       OnViewCreated onCreate, std::function<void()> onBack);

    void Initialize(std::function<void()> onBack);

    std::string GetTitleTextMsgId() const override { return "G_setting_title_005"; }
    SettingViewType GetViewType() const override { return SettingViewType::Sound; }
    void OnBackToPrevious() override;

    // Template.
    engine::Ref<UISoundSetting> soundSettingView;

protected:
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void onMinus(Zavel::Common::Sounds::SoundType type);
    void onPlus(Zavel::Common::Sounds::SoundType type);
    void redraw(Zavel::Common::Sounds::SoundType type);

    std::unique_ptr<Zavel::Common::Sounds::SoundVolumeService> soundVolumeService;
    std::function<void()> onBackAction;
};

}  // namespace Zavel::Scenes::Setting::Sound
