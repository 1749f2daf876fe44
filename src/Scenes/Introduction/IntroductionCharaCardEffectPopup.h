#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Common/Network/Http/Protocol/IntroductionData.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/Popup/ContentsWrapPopup.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Introduction {

// Presents the starter card: the large card and its mascot block, tilted by their areas. The
// popup's own animation plays the sounds and voice and at last opens the tap area, whose tap
// closes the popup.
class IntroductionCharaCardEffectPopup : public engine::Component {
public:
    using IntroductionData = Zavel::Common::Network::Http::Protocol::IntroductionData;
    static constexpr std::string_view TemplatePath =
        "InBuild/Scenes/Introduction/UITemplates/IntroCharaCard";

    static IntroductionCharaCardEffectPopup* Create(const IntroductionData& data,
                                                    std::function<void()> onTapAreaTapped);

    // Called by the animation at its keyed moments.
    void PlayNewCardSound();
    void PlayNewCardVoice();
    void PlayFuboSound();
    void ActivateTapArea();

    // Template.
    engine::Ref<engine::SceneObject> tapObject;
    engine::Ref<Zavel::Common::UIComponents::UITouchArea> tapArea;
    std::string_view cardTemplate;
    engine::Ref<engine::SceneObject> cardArea;
    std::string_view fuboTemplate;
    engine::Ref<engine::SceneObject> fuboArea;
    // Runs the presentation once the popup shows.
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> effectPlayer;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void initWith(const IntroductionData& data, std::function<void()> onTapped);
    engine::Task waitForReady();

    std::shared_ptr<Zavel::Common::Utility::LoadChecker> initChecker;
    engine::Ref<Scenes::Common::Popup::ContentsWrapPopup> popupImpl;
    IntroductionData introData;
};

}  // namespace Zavel::Scenes::Introduction
