#pragma once

#include <functional>
#include <string_view>

#include "Common/Network/Http/Protocol/IntroductionData.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/Popup/ContentsWrapPopup.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Introduction {

// The tutorial puzzle's setup: the area, the target, the starter deck and its card; the start
// button takes taps only a moment after the popup shows, so a tap meant for the card-get popup
// before it cannot start the play. It stays until the scene changes.
class IntroductionPuzzleSetupPopup : public engine::Component {
public:
    using IntroductionData = Zavel::Common::Network::Http::Protocol::IntroductionData;
    static constexpr std::string_view TemplatePath =
        "InBuild/Scenes/Introduction/UITemplates/IntroPuzzleSetUp";
    static constexpr double StartButtonDelaySeconds = 1.75;

    static IntroductionPuzzleSetupPopup* Create(const IntroductionData& data,
                                                std::function<void()> onGameStartButtonTapped);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> areaNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> clearConditionText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> deckNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> fuboScoreText;
    engine::Ref<engine::Image> charaCardImage;
    engine::Ref<engine::Image> charaCardFrameImage;
    engine::Ref<engine::Image> fuboImage;
    engine::Ref<Zavel::Common::UIComponents::UIButton> gameStartButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void initWith(const IntroductionData& data, std::function<void()> onGameStartButtonTapped);
    engine::Task waitForReady();

    Zavel::Common::Utility::LoadChecker initChecker;
    engine::Ref<Scenes::Common::Popup::ContentsWrapPopup> popupImpl;
};

}  // namespace Zavel::Scenes::Introduction
